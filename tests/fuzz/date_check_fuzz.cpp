// The check of the six date fields: any texts, and any six numbers typed as
// plain decimals, against the calendar library's idea of a real date.
//
// Input: byte 0 picks the part. Texts: six fields separated by line feeds.
// Numbers: six 32-bit numbers, written into the fields in decimal.
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "reckoning/date_check.h"
#include "report/cp1251.h"

namespace {

using namespace marivond::literals;

constexpr std::string_view kBirthFebruary = "В годе рождения не может быть больше 28 дней февраля!"_cp;

// A date of the Gregorian calendar carried back before its start; the leap
// years repeat every 400 years, which keeps the year within the library's range.
bool IsRealDate(std::int32_t y, std::int32_t m, std::int32_t d) {
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > 31) return false;
  const std::chrono::year_month_day date{std::chrono::year(2000 + y % 400), std::chrono::month(m),
                                         std::chrono::day(d)};
  return date.ok();
}

bool IsLeap(std::int32_t y) { return std::chrono::year(2000 + y % 400).is_leap(); }

void CheckShape(const marivond::DateCheck& check) {
  FUZZ_CHECK((check.errors == 0) == check.last_message.empty());
  FUZZ_CHECK(check.errors >= 0 && check.errors <= 10);
  for (std::size_t k = 0; k < check.zero_fields.size(); ++k) {
    FUZZ_CHECK(check.zero_fields[k] < 3);
    if (k > 0) FUZZ_CHECK(check.zero_fields[k - 1] < check.zero_fields[k]);
  }
}

void CheckTexts(std::string_view input) {
  const auto fields = fuzz::Split(input, '\n', marivond::kDateFieldCount);
  marivond::DateTexts texts{};
  for (std::size_t k = 0; k < fields.size(); ++k) texts[k] = fields[k];
  const marivond::DateCheck check = marivond::CheckDates(texts);
  bool any_empty = false;
  for (std::string_view t : texts) any_empty = any_empty || t.empty();
  FUZZ_CHECK(check.empty_field == any_empty);
  if (any_empty || check.not_a_number) {
    FUZZ_CHECK(check.errors == 0);
    if (check.not_a_number) FUZZ_CHECK(*check.not_a_number < marivond::kDateFieldCount);
  }
  CheckShape(check);
}

void CheckNumbers(const unsigned char* data, std::size_t size) {
  std::int32_t n[6] = {};
  std::memcpy(n, data, size < sizeof n ? size : sizeof n);
  std::string typed[6];
  marivond::DateTexts texts{};
  for (int k = 0; k < 6; ++k) {
    typed[k] = std::to_string(n[k]);
    texts[k] = typed[k];
  }
  const marivond::DateCheck check = marivond::CheckDates(texts);
  FUZZ_CHECK(!check.empty_field && !check.not_a_number);
  const marivond::DateValues& v = check.values;
  FUZZ_CHECK(v.by == n[0] && v.bm == n[1] && v.bd == n[2] && v.cy == n[3] && v.cm == n[4] && v.cd == n[5]);
  std::vector<std::size_t> zeros;
  for (std::size_t k = 0; k < 3; ++k)
    if (n[k] == 0) zeros.push_back(k);
  FUZZ_CHECK(check.zero_fields == zeros);
  CheckShape(check);

  const bool birth_real = IsRealDate(n[0], n[1], n[2]), forecast_real = IsRealDate(n[3], n[4], n[5]);
  FUZZ_CHECK((check.errors == 0) == (birth_real && forecast_real));
  // A 29 February of a year without one, everything else right: one error, its own message.
  if (forecast_real && n[0] >= 1 && n[1] == 2 && n[2] == 29 && !IsLeap(n[0])) {
    FUZZ_CHECK(check.errors == 1);
    FUZZ_CHECK(check.last_message == kBirthFebruary);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  if (size == 0) return 0;
  if (data[0] % 2 == 0)
    CheckTexts(fuzz::AsText(data + 1, size - 1));
  else
    CheckNumbers(data + 1, size - 1);
  return 0;
}
