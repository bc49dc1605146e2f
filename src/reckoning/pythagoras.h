// The Pythagoras square: digit counts of the birth date as typed and of four
// working numbers derived from it, and the written reading of the square.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace marivond {

// Digit values from the start of the text up to the first non-digit.
std::int32_t SumDigits(std::string_view text);
// The first decimal digit of a value of 10 or more; smaller values unchanged.
std::int32_t LeadingDigit(std::int32_t value);
std::int32_t CountChar(std::string_view text, char c);

struct SquareFill {
  enum class Status { kDone, kEmptyField, kNotANumber };
  Status status = Status::kDone;
  std::string date_text;           // day, month and year texts joined
  std::array<std::int32_t, 9> counts{};  // how often each digit 1..9 occurs
};

// Counts the square from the three birth-date field texts as typed.
SquareFill FillSquare(std::string_view day_text, std::string_view month_text, std::string_view year_text);

// Row sums of the square: 1-4-7, 2-5-8, 3-6-9; wide, as three counts can
// pass the 32-bit range.
std::array<std::int64_t, 3> RowSums(const std::array<std::int32_t, 9>& counts);

// Writes "pif.txt" ("wb"): a block per section chosen by its count or sum.
// 1 when the file was opened, else 0.
int WritePythagorasReading(const std::array<std::int32_t, 9>& counts, const std::array<std::int64_t, 3>& row_sums);

}  // namespace marivond
