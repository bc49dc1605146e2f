#include "reckoning/date_check.h"

#include "reckoning/calendar.h"
#include "reckoning/numbers.h"
#include "report/cp1251.h"

namespace marivond {

const std::string_view kEmptyFieldMessage = "нее....:) Необходимо заполнить всеее поля !!! :)"_cp;
const std::string_view kZeroFieldMessage = "Нолика быть не должно :)"_cp;

namespace {

constexpr std::string_view kBadYear = "Введите Корректный год!"_cp;
constexpr std::string_view kBadMonth = "Введите корректный месяц!"_cp;
constexpr std::string_view kBadDay = "Введите корректный день месяца!"_cp;
constexpr std::string_view kBirthFebruary = "В годе рождения не может быть больше 28 дней февраля!"_cp;
constexpr std::string_view kForecastFebruary = "В годе\"сегодня\"не может быть больше 28 дней февраля!"_cp;

// A 29th February or later in a year whose February has 28 days; it has a
// message of its own.
bool PastShortFebruary(std::int32_t year, std::int32_t month, std::int32_t day) {
  return month == 2 && day >= 29 && DaysInMonth(year, 2) == 28;
}

// Any other day past the month's end (30 February of a leap year, the 31st of
// a 30-day month); days outside 1..31 and months outside 1..12 have their own tests.
bool PastMonthEnd(std::int32_t year, std::int32_t month, std::int32_t day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  return day > DaysInMonth(year, month) && !PastShortFebruary(year, month, day);
}

}  // namespace

DateCheck CheckDates(const DateTexts& texts) {
  DateCheck check;
  for (std::string_view text : texts) {
    if (text.empty()) {
      check.empty_field = true;
      return check;
    }
  }

  std::int32_t numbers[kDateFieldCount] = {};
  for (std::size_t i = 0; i < kDateFieldCount; ++i) {
    const auto number = ParseWholeNumber(texts[i]);
    if (!number) {
      check.not_a_number = i;
      return check;
    }
    numbers[i] = *number;
    if (i < 3 && *number == 0) check.zero_fields.push_back(i);
  }
  DateValues& v = check.values;
  v = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};

  // Every failing test counts; the last one's message is the one shown.
  auto test = [&](bool fails, std::string_view message) {
    if (!fails) return;
    ++check.errors;
    check.last_message = message;
  };
  test(v.by <= 0, kBadYear);
  test(v.cy <= 0, kBadYear);
  test(v.bm < 1 || v.bm > 12, kBadMonth);
  test(v.cm < 1 || v.cm > 12, kBadMonth);
  test(v.bd < 1 || v.bd > 31, kBadDay);
  test(v.cd < 1 || v.cd > 31, kBadDay);
  test(PastShortFebruary(v.by, v.bm, v.bd), kBirthFebruary);
  test(PastShortFebruary(v.cy, v.cm, v.cd), kForecastFebruary);
  test(PastMonthEnd(v.by, v.bm, v.bd), kBadDay);
  test(PastMonthEnd(v.cy, v.cm, v.cd), kBadDay);
  return check;
}

}  // namespace marivond
