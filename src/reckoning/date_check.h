// The check of the six date fields that starts every date request: what it
// announces, what it counts, and the numbers it reads.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace marivond {

// Birth year, month, day, then forecast year, month, day.
inline constexpr std::size_t kDateFieldCount = 6;
using DateTexts = std::array<std::string_view, kDateFieldCount>;  // as typed, cp1251

struct DateValues {
  std::int32_t by = 0, bm = 0, bd = 0;  // birth year, month, day
  std::int32_t cy = 0, cm = 0, cd = 0;  // forecast year, month, day
};

// Messages of the check (cp1251).
extern const std::string_view kEmptyFieldMessage;  // a box; the request ends
extern const std::string_view kZeroFieldMessage;   // a box for each birth field holding 0

struct DateCheck {
  // A field is empty: the request ends after kEmptyFieldMessage.
  bool empty_field = false;
  // The first field that is no whole number: the request ends with the
  // conversion error of its text, after the zero boxes of the fields before it.
  std::optional<std::size_t> not_a_number;
  // The birth fields holding 0, in field order: one zero box each.
  std::vector<std::size_t> zero_fields;
  DateValues values;
  // Range errors counted; the status line shows the last one's message.
  int errors = 0;
  std::string_view last_message;  // cp1251; empty when errors is 0
};

// Empty fields first, then the numbers in field order, then the range tests
// in their fixed order. A zero or a range error does not stop the request.
DateCheck CheckDates(const DateTexts& texts);

}  // namespace marivond
