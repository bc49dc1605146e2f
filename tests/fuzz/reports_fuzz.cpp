// The horoscope report with any field values: the base report and every
// horoscope writer, as the date requests call them. Writes result.txt (and
// the biorhythm block) in the current directory.
//
// Input: six 32-bit numbers (birth year, month, day, forecast year, month,
// day), a flag byte, the birth year as a float, the birth day of the year as a
// 32-bit number and as a float; missing bytes are zero.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <unistd.h>

#include "content_tables.h"
#include "fuzz_check.h"
#include "horoscopes/horoscopes.h"
#include "reckoning/base_report.h"
#include "report/cp1251.h"

namespace {

using namespace marivond::literals;
namespace content = marivond::content;

constexpr std::string_view kLivedLead = "\r\n Вы прожили "_cp;
constexpr std::string_view kLivedTail = " дней"_cp;

// The result file's bytes, nothing when there is none.
std::string ReadResult() {
  std::string out;
  fuzz::ReadWhole("result.txt", out);
  return out;
}

std::string AsWritten(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Days before the month in a year without 29 February; 0 outside 1..12.
std::int64_t DaysBefore(std::int64_t month) {
  constexpr std::int64_t kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return month >= 1 && month <= 12 ? kBefore[month - 1] : 0;
}

// The day count of the reports: the Gregorian calendar carried back before its
// start, 1 January of year 1 being day 1; months and days outside the calendar
// count on in a straight line. Years come down to one 400-year cycle, which
// has 146097 days, so the calendar library can place them.
std::int64_t Day(std::int64_t y, std::int64_t m, std::int64_t d) {
  namespace chrono = std::chrono;
  const std::int64_t cycles = (y - 1 >= 0 ? (y - 1) / 400 : -((400 - y) / 400));
  const int in_cycle = static_cast<int>(y - cycles * 400);  // 1..400
  const chrono::year year(in_cycle);
  const auto first = chrono::sys_days(year / 1 / 1) - chrono::sys_days(chrono::year(1) / 1 / 1);
  const bool leap_day = m > 2 && year.is_leap();
  return cycles * 146097 + first.count() + 1 + DaysBefore(m) + (leap_day ? 1 : 0) + d - 1;
}

std::string Printed(const char* format, double value) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// The position of a year in a cycle of n, 1 for year 1; none before year 1
// and for years too large to count exactly.
int Position(float year, int n) {
  if (!(year >= 1.0f) || !(year < 9.0e15f)) return 0;
  const auto whole = static_cast<std::int64_t>(year);
  return static_cast<int>((whole - 1) % n) + 1;
}

void CheckStoredText(std::string_view appended, std::span<const content::Entry> table, int position) {
  if (position == 0) return;
  const auto text = content::Find(table, std::to_string(position));
  FUZZ_CHECK(text.has_value());
  FUZZ_CHECK(appended.find(AsWritten(*text)) != std::string_view::npos);
}

// What a day writer appended: nothing, or one of the table's texts. A text is
// known by its first line feeds' worth of bytes, as written.
void CheckDaySection(std::string_view appended, std::span<const content::Entry> table, float day) {
  FUZZ_CHECK(fuzz::EveryLineEndIsCrLf(appended));
  bool found = false;
  for (const content::Entry& e : table)
    if (e.key != "intro" && appended.find(AsWritten(e.text.substr(0, 160))) != std::string_view::npos) found = true;
  if (!(day > 0.0f && day <= 366.0f)) FUZZ_CHECK(!found);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  unsigned char bytes[37] = {};
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
  std::int32_t f[6];
  std::memcpy(f, bytes, sizeof f);
  const unsigned flags = bytes[24];
  float birth_year;
  std::int32_t day_of_year;
  float day_float;
  std::memcpy(&birth_year, bytes + 25, 4);
  std::memcpy(&day_of_year, bytes + 29, 4);
  std::memcpy(&day_float, bytes + 33, 4);

  ::unlink("result.txt");
  const std::int64_t returned = marivond::WriteBaseReport(f[0], f[1], f[2], f[3], f[4], f[5], flags & 1, 0, 0);
  FUZZ_CHECK(returned == DaysBefore(f[1]) + f[2]);
  const std::string base = ReadResult();
  if ((flags & 1) == 0) FUZZ_CHECK(fuzz::EveryLineEndIsCrLf(base));  // the biorhythm block keeps bare line feeds
  const std::int64_t lived = Day(f[3], f[4], f[5]) - Day(f[0], f[1], f[2]);
  std::string lived_line(kLivedLead);
  lived_line.append(Printed("%8.0f", static_cast<double>(lived))).append(kLivedTail);
  FUZZ_CHECK(base.find(lived_line) != std::string::npos);
  if (f[1] >= 1 && f[1] <= 12) FUZZ_CHECK(base.rfind(Printed(" %2.0f ", f[2]), 0) == 0);

  const auto flag = [&](int bit) { return (flags >> bit) & 1; };
  FUZZ_CHECK(marivond::WriteSelectedHoroscopes(birth_year, day_of_year, flag(1), flag(2), flag(3), flag(4),
                                               flag(5)) == 1);
  std::string all = ReadResult();
  const std::string_view selected = std::string_view(all).substr(base.size());
  FUZZ_CHECK(fuzz::EveryLineEndIsCrLf(selected));
  if (flag(1)) CheckStoredText(selected, content::chinese, Position(birth_year, 12));
  if (flag(2)) CheckStoredText(selected, content::japanese, Position(birth_year, 12));
  if (flag(5)) CheckStoredText(selected, content::zoroastrian, Position(birth_year, 32));
  if (flag(3)) CheckDaySection(selected, content::mythological, static_cast<float>(day_of_year));

  std::size_t before = all.size();
  marivond::WriteZodiacHoroscope(day_float);
  all = ReadResult();
  CheckDaySection(std::string_view(all).substr(before), content::zodiac, day_float);
  before = all.size();
  FUZZ_CHECK(marivond::WriteDruidHoroscope(day_float) == 1);
  all = ReadResult();
  CheckDaySection(std::string_view(all).substr(before), content::druid, day_float);
  return 0;
}
