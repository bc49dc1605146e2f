/*
 * Counts days by the Gregorian leap rule carried back before its adoption: DayNumber builds on the
 * month table and FloorDiv, and the weekday, cycle and zodiac lookups read those counts. Months
 * outside 1..12 add zero days instead of failing.
 */
#include "reckoning/calendar.h"

namespace marivond {

namespace {
// Days before each month of a non-leap year, and the year's length last: the
// one table of month lengths.
constexpr std::int64_t kDaysBefore[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
}  // namespace

std::int64_t DaysBeforeMonth(std::int64_t month) {
  // Index month minus one: March reads 59, the days of January and February.
  return (month >= 1 && month <= 12) ? kDaysBefore[month - 1] : 0;
}

bool IsGregorianLeapYear(std::int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(std::int64_t year, std::int64_t month) {
  if (month < 1 || month > 12) return 0;
  const int leap_day = month == 2 && IsGregorianLeapYear(year) ? 1 : 0;
  // April is 120 - 90 = 30; February gains one in 2000 but not in 1900.
  return static_cast<int>(kDaysBefore[month] - kDaysBefore[month - 1]) + leap_day;
}

namespace {
// Floor division, so the count stays one straight line through year 0 and below.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  // C++ division truncates toward zero; stepping down when a remainder exists and the signs differ
  // gives the floor, so -1 / 4 becomes -1, not 0.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}
}  // namespace

std::int64_t DayNumber(std::int64_t year, std::int64_t month, std::int64_t day) {
  const std::int64_t y = year - 1;
  // Leap days in the years before this one: year 2000 gives 499 - 19 + 4 = 484.
  const std::int64_t leap_days = FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400);
  const std::int64_t leap = (month > 2 && IsGregorianLeapYear(year)) ? 1 : 0;
  // 1 January of year 1 comes out as 0 + 0 + 0 + 1 + 0 = 1.
  return y * 365 + leap_days + DaysBeforeMonth(month) + day + leap;
}

std::int64_t DaysLived(std::int32_t birth_year, std::int32_t birth_month, std::int32_t birth_day,
                       std::int32_t year, std::int32_t month, std::int32_t day) {
  return DayNumber(year, month, day) - DayNumber(birth_year, birth_month, birth_day);
}

std::int64_t BirthDayOfYear(std::int32_t birth_month, std::int32_t birth_day) {
  return DaysBeforeMonth(birth_month) + birth_day;
}

std::optional<int> WeekdayOf(std::int64_t day_number) {
  if (day_number < 1) return std::nullopt;
  return static_cast<int>((day_number - 1) % 7) + 1;  // day 1 was a Monday
}

std::optional<int> CyclePosition(std::int64_t year, int n) {
  if (year < 1 || n < 1) return std::nullopt;
  // 1 for years 1, 13, 25 and so on when n is 12.
  return static_cast<int>((year - 1) % n) + 1;
}

std::optional<int> ZodiacRow(std::int64_t day_of_year) {
  for (int row = 0; row < 13; ++row)
    if (kZodiacBounds[row] < day_of_year && day_of_year <= kZodiacBounds[row + 1]) return row;
  return std::nullopt;
}

}  // namespace marivond
