// The date check: which fields end the request, which birth fields are
// announced as zero, how many range errors count and which message is left.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "reckoning/date_check.h"
#include "report/cp1251.h"
#include "test_support.h"

namespace marivond {
namespace {

using testing::Cp;

// not_a_number is the 0-based index of the field that stops reading. zero_fields lists the birth
// fields read as zero. errors counts every range error, and last_message holds the message of the
// last error counted.
struct Case {
  DateTexts texts;  // birth year, month, day, forecast year, month, day
  bool empty_field;
  std::optional<std::size_t> not_a_number;
  std::vector<std::size_t> zero_fields;
  int errors;
  const char* last_message;  // UTF-8; "" when nothing counted
};

TEST(DateCheck, FieldsZerosAndRangeErrorsInTheirOrder) {
  const char* const year = "Введите Корректный год!";
  const char* const month = "Введите корректный месяц!";
  const char* const day = "Введите корректный день месяца!";
  const char* const birth_february = "В годе рождения не может быть больше 28 дней февраля!";
  const char* const forecast_february = "В годе\"сегодня\"не может быть больше 28 дней февраля!";
  // The empty-field test runs before number parsing, so "x" with an empty last field reports only
  // empty_field. "2147483648" is one past the int maximum and stops at field 5. Leading blanks and
  // signs parse, so "-0" counts as a zero birth day. In "1980","13","32","-1","0","0" the month,
  // day, year, month and day errors make 5, and the last is the day. A 29 February in a non-leap
  // year gives the February message, while 30 February gives the day message even in a leap year.
  const Case cases[] = {
      {{"1980", "3", "15", "2026", "12", "13"}, false, {}, {}, 0, ""},
      {{"", "3", "15", "2026", "12", "13"}, true, {}, {}, 0, ""},
      {{"x", "3", "15", "2026", "12", ""}, true, {}, {}, 0, ""},  // the empty test comes first
      {{"0", "0", "0", "2026", "12", "13"}, false, {}, {0, 1, 2}, 3, day},
      {{"0", "x", "0", "2026", "12", "13"}, false, 1, {0}, 0, ""},  // zero boxes only before the bad field
      {{"1980", "3", "15", "2026", "12", "2147483648"}, false, 5, {}, 0, ""},
      {{" 1980", "+3", "-0", "2026", "12", "13"}, false, {}, {2}, 1, day},
      {{"1980", "2", "29", "2024", "2", "29"}, false, {}, {}, 0, ""},
      {{"1981", "2", "29", "2026", "12", "13"}, false, {}, {}, 1, birth_february},
      {{"1900", "2", "29", "2026", "12", "13"}, false, {}, {}, 1, birth_february},  // no leap year
      {{"1980", "3", "15", "2100", "2", "30"}, false, {}, {}, 1, forecast_february},
      {{"1980", "2", "30", "2026", "12", "13"}, false, {}, {}, 1, day},  // 30 February of a leap year
      {{"1980", "4", "31", "2026", "6", "30"}, false, {}, {}, 1, day},
      {{"1980", "3", "31", "2026", "11", "31"}, false, {}, {}, 1, day},
      {{"1981", "2", "31", "2026", "6", "31"}, false, {}, {}, 2, day},
      {{"1981", "2", "31", "2026", "2", "29"}, false, {}, {}, 2, forecast_february},
      {{"1980", "13", "32", "-1", "0", "0"}, false, {}, {}, 5, day},
      {{"1980", "13", "1", "2026", "12", "13"}, false, {}, {}, 1, month},
      {{"-7", "1", "1", "0", "1", "1"}, false, {}, {}, 2, year},
  };
  // The trace joins all six fields with "|" to show which case failed.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.texts[0]) + "|" + std::string(c.texts[1]) + "|" + std::string(c.texts[2]) + "|" +
                 std::string(c.texts[3]) + "|" + std::string(c.texts[4]) + "|" + std::string(c.texts[5]));
    const DateCheck check = CheckDates(c.texts);
    EXPECT_EQ(check.empty_field, c.empty_field);
    EXPECT_EQ(check.not_a_number, c.not_a_number);
    EXPECT_EQ(check.zero_fields, c.zero_fields);
    EXPECT_EQ(check.errors, c.errors);
    // Both sides go through Cp, so the comparison happens in the tables' encoding and "" stays "".
    EXPECT_EQ(check.last_message, Cp(c.last_message));
  }
}

TEST(DateCheck, ReadsTheNumbersInFieldOrder) {
  const DateCheck check = CheckDates({"1980", "3", "15", "2026", "12", "13"});
  EXPECT_EQ(check.values.by, 1980);
  EXPECT_EQ(check.values.bm, 3);
  EXPECT_EQ(check.values.bd, 15);
  EXPECT_EQ(check.values.cy, 2026);
  EXPECT_EQ(check.values.cm, 12);
  EXPECT_EQ(check.values.cd, 13);
  // These two messages are pinned byte for byte, including their odd spelling and smileys.
  EXPECT_EQ(kEmptyFieldMessage, Cp("нее....:) Необходимо заполнить всеее поля !!! :)"));
  EXPECT_EQ(kZeroFieldMessage, Cp("Нолика быть не должно :)"));
}

}  // namespace
}  // namespace marivond
