// The Pythagoras square: its fill from three field texts and the row sums.
//
// Input: lines "day", "month", "year" as typed, then up to nine counts
// (decimal) for the row sums; missing counts are those of the fill.
#include <array>
#include <charconv>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "reckoning/numbers.h"
#include "reckoning/pythagoras.h"

namespace {

using marivond::SquareFill;

void CheckRowSums(const std::array<std::int32_t, 9>& counts) {
  const auto rows = marivond::RowSums(counts);
  for (int r = 0; r < 3; ++r) {
    const std::int64_t want = std::int64_t{counts[r]} + counts[r + 3] + counts[r + 6];
    FUZZ_CHECK(static_cast<std::int64_t>(rows[r]) == want);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  auto fields = fuzz::Split(fuzz::AsText(data, size), '\n', 12);
  fields.resize(12);
  const std::string_view day = fields[0], month = fields[1], year = fields[2];

  const SquareFill fill = marivond::FillSquare(day, month, year);
  if (day.empty() || month.empty() || year.empty()) {
    FUZZ_CHECK(fill.status == SquareFill::Status::kEmptyField);
    return 0;
  }
  const std::string date_text = std::string(day).append(month).append(year);
  FUZZ_CHECK(fill.date_text == date_text);
  const bool number = marivond::ParseWholeNumber(date_text).has_value();
  FUZZ_CHECK(fill.status == (number ? SquareFill::Status::kDone : SquareFill::Status::kNotANumber));
  if (!number) return 0;

  // Every digit of the date text is counted; the four working numbers add at
  // most eleven characters each.
  for (int k = 1; k <= 9; ++k) {
    std::int32_t typed = 0;
    for (char c : date_text) typed += c == '0' + k ? 1 : 0;
    FUZZ_CHECK(fill.counts[k - 1] >= typed);
    FUZZ_CHECK(fill.counts[k - 1] <= typed + 44);
  }
  CheckRowSums(fill.counts);

  std::array<std::int32_t, 9> counts = fill.counts;
  for (int k = 0; k < 9; ++k) {
    const std::string_view text = fields[3 + k];
    std::from_chars(text.data(), text.data() + text.size(), counts[k]);
  }
  CheckRowSums(counts);
  return 0;
}
