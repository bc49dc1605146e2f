// Calendar arithmetic of the reports: whole numbers, 64-bit where days are counted.
#pragma once

#include <cstdint>
#include <optional>

namespace marivond {

// Days before the month by the non-leap table; a month outside 1..12 counts 0.
std::int64_t DaysBeforeMonth(std::int64_t month);

bool IsGregorianLeapYear(std::int64_t year);

// Days of the month by the Gregorian calendar; 0 for a month outside 1..12.
int DaysInMonth(std::int64_t year, std::int64_t month);

// Day number with 1 January of year 1 as day 1, Gregorian leap rule.
std::int64_t DayNumber(std::int64_t year, std::int64_t month, std::int64_t day);

std::int64_t DaysLived(std::int32_t birth_year, std::int32_t birth_month, std::int32_t birth_day,
                       std::int32_t year, std::int32_t month, std::int32_t day);

// Days before the birth month (non-leap) plus the birth day, in 64 bits: a
// huge day field must not wrap into a plausible day of the year.
std::int64_t BirthDayOfYear(std::int32_t birth_month, std::int32_t birth_day);

// 1 = Monday ... 7 = Sunday; nothing for day numbers below 1.
std::optional<int> WeekdayOf(std::int64_t day_number);

// ((year - 1) mod n) + 1 for a year of at least 1; nothing below 1.
std::optional<int> CyclePosition(std::int64_t year, int n);

// The row of the zodiac ranges (lower < day <= upper) holding the day:
// 0 Козерог, 1 Водолей, ... 11 Стрелец, 12 Козерог again; nothing outside 1..366.
std::optional<int> ZodiacRow(std::int64_t day_of_year);

// The upper bounds of the thirteen zodiac rows; the lower bound of row 0 is 0.
inline constexpr int kZodiacBounds[14] = {0, 20, 49, 79, 110, 141, 172, 204, 235, 266, 296, 326, 356, 366};

}  // namespace marivond
