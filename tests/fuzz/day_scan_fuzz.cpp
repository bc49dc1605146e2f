// The best and bad day scan over a year, against a walk of our own over the
// calendar. Writes best.txt and bad.txt in the current directory.
//
// Input: decimal numbers "days year month day flags" separated by blanks;
// flags 1 asks for the best days, 2 for the bad days.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "fuzz_check.h"
#include "reckoning/biorhythms.h"
#include "reckoning/calendar.h"
#include "report/cp1251.h"

namespace {

using namespace marivond::literals;

std::int64_t Next(std::string_view& text) {
  while (!text.empty() && text[0] == ' ') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  if (ec != std::errc()) text = {};
  return value;
}

std::string Level(std::string_view label, double level, std::string_view end) {
  char number[64];
  std::snprintf(number, sizeof number, "%f", level);
  return std::string("\r\n ").append(label).append(" ").append(number).append(" %").append(end);
}

// The list file a pass writes: from the first month to December, in every
// month from the first day to its last, one day number per date.
std::string Expected(bool best, std::int64_t days, int year, int first_month, int first_day) {
  std::string out;
  for (int m = first_month; m <= 12; ++m) {
    for (int d = first_day; d <= marivond::DaysInMonth(year, m); ++d, ++days) {
      const double p = marivond::BiorhythmLevel(days, marivond::kPhysicalPeriod);
      const double e = marivond::BiorhythmLevel(days, marivond::kEmotionalPeriod);
      const double i = marivond::BiorhythmLevel(days, marivond::kIntellectualPeriod);
      if (best ? (p < 20 || e < 20 || i < 20) : (p > -25 || e > -25 || i > -25)) continue;
      out.append("\r\n ").append("Дата"_cp).append(" ");
      out.append(std::to_string(d) + ":" + std::to_string(m) + ":" + std::to_string(year));
      out += Level("Ваш Физический Уровень равен"_cp, p, "");
      out += Level("Ваш Эмоциональный Уровень равен"_cp, e, "");
      out += Level("Ваш Интеллектуальный Уровень равен"_cp, i, " \r\n");
    }
  }
  return out;
}

// Every record names a real date of the year, no date twice, dates ascending.
void CheckRecordDates(std::string_view list, int year) {
  const std::string head = std::string("\r\n ").append("Дата"_cp).append(" ");
  int records = 0, last = 0;
  for (std::size_t at = list.find(head); at != std::string_view::npos; at = list.find(head, at + 1)) {
    std::string_view rest = list.substr(at + head.size());
    const std::int64_t d = Next(rest);
    FUZZ_CHECK(!rest.empty() && rest[0] == ':');
    rest.remove_prefix(1);
    const std::int64_t m = Next(rest);
    FUZZ_CHECK(!rest.empty() && rest[0] == ':');
    rest.remove_prefix(1);
    FUZZ_CHECK(Next(rest) == year);
    FUZZ_CHECK(m >= 1 && m <= 12);
    FUZZ_CHECK(d >= 1 && d <= marivond::DaysInMonth(year, m));
    FUZZ_CHECK(m * 100 + d > last);
    last = static_cast<int>(m * 100 + d);
    ++records;
  }
  FUZZ_CHECK(records <= 366);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  std::string_view text = fuzz::AsText(data, size);
  // Any day count the date arithmetic gives for 32-bit years stays well within 2^41.
  const std::int64_t days = Next(text) % (std::int64_t{1} << 41);
  const auto year = static_cast<std::int32_t>(Next(text));
  const auto month = static_cast<std::int32_t>(Next(text));
  const auto day = static_cast<std::int32_t>(Next(text));
  const std::int64_t flags = Next(text);
  const int best = (flags & 1) != 0, bad = (flags & 2) != 0;
  // A start below the calendar walks from its first month or day; one past
  // December or the 31st walks nothing and opens no list.
  const int from_month = std::max(month, 1), from_day = std::max(day, 1);
  const bool walks = from_month <= 12 && from_day <= 31;

  ::unlink("best.txt");
  ::unlink("bad.txt");
  marivond::ScanYearDays(days, year, month, day, best, bad);

  std::string list;
  for (const bool is_best : {true, false}) {
    const bool asked = is_best ? best : bad;
    const bool exists = fuzz::ReadWhole(is_best ? "best.txt" : "bad.txt", list);
    if (!asked) {
      FUZZ_CHECK(!exists);
      continue;
    }
    CheckRecordDates(list, year);
    FUZZ_CHECK(exists == walks);  // every walk meets a real date, so it opens its list
    if (walks) FUZZ_CHECK(list == Expected(is_best, days, year, from_month, from_day));
  }
  return 0;
}
