// The horoscope sections appended to "result.txt" after the base report.
//
// The date requests pass the birth year and the birth day of the year as
// 32-bit floats that hold whole numbers; the writers compare them as floats.
#pragma once

#include <cstdint>

namespace marivond {

// Appends ("a+") the Chinese, Japanese, mythological, flower and Zoroastrian
// sections in this order, each only when its flag equals 1. Returns 1 when
// "result.txt" was opened, 0 when it could not be.
int WriteSelectedHoroscopes(float birth_year, std::int32_t birth_day_of_year, int chinese, int japanese,
                            int mythological, int flower, int zoroastrian);

// Appends ("a") the text of the zodiac sign whose range holds the day.
void WriteZodiacHoroscope(float birth_day_of_year);

// Appends ("a") the druid banner and the text of the tree whose range holds
// the day. Returns 1 when "result.txt" was opened, 0 when it could not be.
int WriteDruidHoroscope(float birth_day_of_year);

}  // namespace marivond
