#include "reckoning/pythagoras.h"

#include <limits>
#include <string>

#include "content_tables.h"
#include "reckoning/numbers.h"
#include "report/report_file.h"
#include "report/work_files.h"

namespace marivond {

std::int32_t SumDigits(std::string_view text) {
  std::int32_t sum = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    sum += c - '0';  // at most 9 per byte of a field text: no overflow in practice
  }
  return sum;
}

std::int32_t LeadingDigit(std::int32_t value) {
  for (std::int32_t scale = 1'000'000'000; scale >= 10; scale /= 10)
    if (value >= scale) return value / scale;
  return value;
}

std::int32_t CountChar(std::string_view text, char c) {
  std::int32_t n = 0;
  for (char x : text) n += x == c ? 1 : 0;
  return n;
}

SquareFill FillSquare(std::string_view day_text, std::string_view month_text, std::string_view year_text) {
  SquareFill fill;
  if (year_text.empty() || month_text.empty() || day_text.empty()) {
    fill.status = SquareFill::Status::kEmptyField;
    return fill;
  }
  fill.date_text.append(day_text).append(month_text).append(year_text);
  const std::int32_t first = SumDigits(fill.date_text);
  const std::int32_t second = SumDigits(std::to_string(first));
  const auto number = ParseWholeNumber(fill.date_text);
  if (!number) {
    fill.status = SquareFill::Status::kNotANumber;
    return fill;
  }
  // A pasted date text can make the leading digit negative and large; keep the
  // difference in range rather than wrap.
  const std::int64_t third_wide = std::int64_t{first} - 2 * std::int64_t{LeadingDigit(*number)};
  const std::string third = std::to_string(third_wide);
  const std::int32_t fourth = SumDigits(third);  // a minus sign stops the sum at once
  const std::string counted =
      fill.date_text + std::to_string(first) + std::to_string(second) + third + std::to_string(fourth);
  for (int k = 1; k <= 9; ++k) fill.counts[k - 1] = CountChar(counted, static_cast<char>('0' + k));
  return fill;
}

std::array<std::int64_t, 3> RowSums(const std::array<std::int32_t, 9>& c) {
  const auto sum = [&c](int a, int b, int d) { return std::int64_t{c[a]} + c[b] + c[d]; };
  return {sum(0, 3, 6), sum(1, 4, 7), sum(2, 5, 8)};
}

namespace {

// A block is chosen when lower <= value <= upper.
struct BlockTest {
  std::int64_t lower, upper;
};

// Open ends wide enough for a row sum.
constexpr std::int64_t kMore = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLess = std::numeric_limits<std::int64_t>::min();

// Sections in writing order (digits 1..9, then the three rows), tests in order.
// The content file keeps the blocks under the keys "section.test".
constexpr BlockTest kSection1[] = {{kLess, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, kMore}};
constexpr BlockTest kSection2[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, kMore}};
constexpr BlockTest kSection3[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};  // four or more: no block
constexpr BlockTest kSection4[] = {{kLess, 1}, {2, 2}, {3, kMore}};
constexpr BlockTest kZeroToFourOrMore[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, kMore}};
constexpr BlockTest kSection9[] = {{kLess, 1}, {2, 2}, {3, 3}, {4, kMore}};
constexpr BlockTest kSection10[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, kMore}};
constexpr BlockTest kSection11[] = {{0, 0}, {1, 2}, {3, 3}, {4, 4}, {5, 5}, {6, kMore}};
constexpr BlockTest kSection12[] = {{0, 1}, {2, 2}, {3, 3}, {4, 5}, {6, kMore}};

struct Section {
  const BlockTest* tests;
  int count;
};

template <std::size_t N>
constexpr Section Of(const BlockTest (&tests)[N]) {
  return {tests, static_cast<int>(N)};
}

constexpr Section kSections[12] = {
    Of(kSection1),         Of(kSection2),         Of(kSection3),         Of(kSection4),
    Of(kZeroToFourOrMore), Of(kZeroToFourOrMore), Of(kZeroToFourOrMore), Of(kZeroToFourOrMore),
    Of(kSection9),         Of(kSection10),        Of(kSection11),        Of(kSection12),
};

std::string_view BlockText(int section, int test) {
  return content::Find(content::pythagoras, std::to_string(section) + "." + std::to_string(test)).value_or("");
}

}  // namespace

int WritePythagorasReading(const std::array<std::int32_t, 9>& counts, const std::array<std::int64_t, 3>& row_sums) {
  auto file = StartWorkFile(kSquareFile);
  if (!file) return 0;
  for (int s = 0; s < 12; ++s) {
    const std::int64_t value = s < 9 ? std::int64_t{counts[s]} : row_sums[s - 9];
    for (int t = 0; t < kSections[s].count; ++t) {
      const BlockTest& test = kSections[s].tests[t];
      if (value < test.lower || value > test.upper) continue;
      file->WriteChar('\n');
      file->WritePiece(BlockText(s + 1, t + 1));
    }
  }
  file->Close();
  return 1;
}

}  // namespace marivond
