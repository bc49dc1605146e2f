// The first lines of the horoscope report "result.txt".
#pragma once

#include <cstdint>
#include <string_view>

namespace marivond {

// Rewrites "result.txt" from the date fields and returns the birth day of the
// year (64-bit: a huge day field must not wrap into a real day).
std::int64_t WriteBaseReport(std::int32_t birth_year, std::int32_t birth_month, std::int32_t birth_day,
                             std::int32_t year, std::int32_t month, std::int32_t day, int biorhythms,
                             int best_days, int bad_days);

// The sign line of the report, which the zodiac text repeats.
std::string_view ZodiacSignLine(int zodiac_row);

}  // namespace marivond
