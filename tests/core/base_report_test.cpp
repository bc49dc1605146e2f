/*
 * Tests for the base report writer, the calendar helpers, the biorhythm levels and the best and
 * bad day lists, all in a scratch directory with the clock fixed. WriteBaseReport takes a birth
 * date, a forecast date and three flags: the biorhythm block, the best-day scan and the bad-day
 * scan. It writes result.txt and returns a day-of-year figure. ScanYearDays walks a year from a
 * start date with a running day count and appends qualifying days to best.txt and bad.txt, opening
 * each list through a replaceable opener. The expected text is compared byte for byte after
 * passing through the test support's Cp and Crlf helpers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <cstdio>
#include <string>
#include <utility>

#include "reckoning/base_report.h"
#include "reckoning/biorhythms.h"
#include "reckoning/calendar.h"
#include "reckoning/clock.h"
#include "report/report_file.h"
#include "report/work_files.h"
#include "test_support.h"

namespace marivond {
namespace {

using testing::Cp;
using testing::Crlf;
using testing::kWorkedExampleBaseReport;

// Each report test runs in its own scratch directory, so files left by one case, such as best.txt,
// are removed by hand inside a test where a later case depends on them.
class BaseReportTest : public testing::InScratchDir {
 protected:
  void SetUp() override {
    InScratchDir::SetUp();
    // The report's "today" comes from this source, so the dated lines stay the same on every run.
    SetClockSource([] { return LocalDateTime{2026, 12, 13, 14, 5, 9}; });
  }
  void TearDown() override {
    // An empty source is installed before the scratch directory goes, so no later test sees the
    // fixed clock.
    SetClockSource({});
    InScratchDir::TearDown();
  }
};

TEST_F(BaseReportTest, WorkedExampleByteForByte) {
  // The returned 74 is a common-year count: 31 + 28 days before March plus the 15th, even though
  // 1980 has a 29 February. All three flags are clear, so neither day list is made.
  EXPECT_EQ(WriteBaseReport(1980, 3, 15, 2026, 12, 13, 0, 0, 0), 74);
  EXPECT_EQ(Read("result.txt"), Crlf(Cp(kWorkedExampleBaseReport)));
  EXPECT_FALSE(Exists("best.txt"));
  EXPECT_FALSE(Exists("bad.txt"));
}

TEST_F(BaseReportTest, BiorhythmBlockKeepsBareLineFeeds) {
  WriteBaseReport(1980, 3, 15, 2026, 12, 13, 1, 0, 0);
  const std::string block =
      "\n =======Ваши БИОРИТМЫ на прогнозируемый день===\n"
      "\n Ваш Физический Уровень равен -98.795715 %\n"
      "\n Ваш Эмоциональный Уровень равен -79.085377 %\n"
      "\n Ваш Интеллектуальный Уровень равен -84.944560 %\n"
      "\n ========================================\n";
  // The block is appended after the converted body, so its line ends stay single line feeds while
  // the rest of the file has CR LF.
  EXPECT_EQ(Read("result.txt"), Crlf(Cp(kWorkedExampleBaseReport)) + Cp(block));
}

TEST(Calendar, GregorianDayNumbersAndWeekdays) {
  // Day 1 is the first of January of year 1.
  EXPECT_EQ(DayNumber(1, 1, 1), 1);
  struct Case { int y, m, d, weekday; };
  const Case cases[] = {
      {2001, 1, 1, 1}, {1980, 3, 15, 6}, {1900, 2, 28, 3}, {1900, 3, 1, 4},
      {2000, 2, 29, 2}, {2100, 3, 1, 1}, {1, 1, 1, 1}, {2026, 12, 13, 7},
  };
  // Weekdays run 1 to 7 from Monday, as the first case, a Monday, gives 1.
  for (const auto& c : cases) EXPECT_EQ(WeekdayOf(DayNumber(c.y, c.m, c.d)), c.weekday) << c.y;
  // 1900 and 2100 are no leap years; 2000 is.
  EXPECT_EQ(DaysLived(1899, 3, 1, 1900, 3, 1), 365);
  EXPECT_EQ(DaysLived(1999, 3, 1, 2000, 3, 1), 366);
  EXPECT_EQ(DaysLived(2099, 3, 1, 2100, 3, 1), 365);
  EXPECT_EQ(DaysLived(1980, 3, 15, 2026, 12, 13), 17074);
  // At the largest int year the day numbers still differ by one common year, so DayNumber does not
  // overflow there.
  EXPECT_EQ(DayNumber(2147483647, 12, 31) - DayNumber(2147483646, 12, 31), 365);
}

TEST(Calendar, CyclePositionAndZodiacRows) {
  // The position is ((year - 1) mod period) + 1: 1980 - 1 = 1979, 1979 mod 12 = 11, giving 12.
  EXPECT_EQ(CyclePosition(1921, 12), 1);
  EXPECT_EQ(CyclePosition(1980, 12), 12);
  EXPECT_EQ(CyclePosition(12, 12), 12);
  EXPECT_EQ(CyclePosition(13, 12), 1);
  EXPECT_EQ(CyclePosition(2147483647, 12), 7);  // 2147483646 = 12 * 178956970 + 6
  // A year of zero or below has no position, whatever the period.
  EXPECT_EQ(CyclePosition(0, 12), std::nullopt);
  EXPECT_EQ(CyclePosition(-5, 32), std::nullopt);
  EXPECT_EQ(ZodiacRow(0), std::nullopt);
  // Rows are 0 to 12 over day counts 1 to 366; 0 and anything past 366 have no row.
  EXPECT_EQ(ZodiacRow(1), 0);
  EXPECT_EQ(ZodiacRow(20), 0);
  EXPECT_EQ(ZodiacRow(21), 1);
  EXPECT_EQ(ZodiacRow(356), 11);
  EXPECT_EQ(ZodiacRow(357), 12);
  EXPECT_EQ(ZodiacRow(366), 12);
  EXPECT_EQ(ZodiacRow(367), std::nullopt);
}

// Lines of the report that depend on the edges of the inputs.
TEST_F(BaseReportTest, ExtremeInputsWriteOnlyTheLinesTheyShould) {
  struct Case {
    int by, bm, bd, fy, fm, fd;
    long long day_of_year;
    std::vector<std::string> present, absent;
  };
  // The day counts follow the common-year rule: December is 334 plus the day, so 31 gives 365, 32
  // gives 366 and 33 gives 367, which has no zodiac row. A month past 12 adds nothing before the
  // day, giving 5. An int-sized day is counted without overflow.
  const Case cases[] = {
      {1980, 2, 29, 2026, 12, 13, 60, {"Рыбы"}, {}},
      {1980, 12, 31, 2026, 12, 13, 365, {"Козерог"}, {}},
      {1980, 12, 32, 2026, 12, 13, 366, {"Козерог"}, {}},
      {1980, 12, 33, 2026, 12, 13, 367, {}, {"знак зодиака"}},
      {1980, 13, 5, 2026, 12, 13, 5, {"Сегодня"}, {"Года"}},
      {1927, 1, 1, 2026, 12, 13, 1, {"год Кoта \n"}, {}},
      {2147483647, 1, 1, 2026, 12, 13, 1, {"2147483647 Года", "Вы прожили -"}, {}},
      {1980, 12, 2147483647, 2026, 12, 13, 2147483647LL + 334, {}, {"знак зодиака"}},
      {0, 1, 1, 2026, 12, 13, 1, {}, {"Вы родились в год", "родились в"}},
      {1981, 3, 15, 1980, 3, 15, 74, {"Вы прожили     -365 дней"}, {}},
      {1980, 3, 15, 2026, 1, 1, 74, {"Прогноз на 01:01:2026 "}, {}},
      {1980, 3, 15, 5, 1, 1, 74, {"Прогноз на 01:01:0005 "}, {}},
  };
  for (const auto& c : cases) {
    // The biorhythm flag is set and both scans are off, so only result.txt is written.
    EXPECT_EQ(WriteBaseReport(c.by, c.bm, c.bd, c.fy, c.fm, c.fd, 1, 0, 0), c.day_of_year) << c.by;
    const std::string text = Read("result.txt");
    // A present line is searched for after the same conversion as the whole report, so one with a
    // trailing line feed must end a line in the file.
    for (const auto& s : c.present)
      EXPECT_NE(text.find(Crlf(Cp(s))), std::string::npos) << c.by << "/" << c.bm << "/" << c.bd << ": " << s;
    // Absent words are searched for without the line-end conversion, so a word anywhere in the
    // file fails the case.
    for (const auto& s : c.absent)
      EXPECT_EQ(text.find(Cp(s)), std::string::npos) << c.by << "/" << c.bm << "/" << c.bd << ": " << s;
  }
}

// result.txt is a directory here, so the report cannot be opened; the return value and the
// best-day scan do not depend on it.
TEST_F(BaseReportTest, UnopenableReportStillReturnsTheDayAndScans) {
  std::filesystem::create_directory("result.txt");
  EXPECT_EQ(WriteBaseReport(1980, 3, 15, 2026, 1, 1, 1, 1, 0), 74);
  EXPECT_TRUE(std::filesystem::is_directory("result.txt"));
  EXPECT_TRUE(Exists("best.txt"));
}

// Levels are printed with %f, six decimals, as the report lines show them.
TEST(Biorhythms, LevelsToSixDecimals) {
  struct Case { long long d; const char* p; const char* e; const char* i; };
  const Case cases[] = {
      {0, "0.000000", "0.000000", "0.000000"},
      {6, "99.978655", "97.023865", "90.727347"},
      {30, "99.466808", "34.091323", "-56.415711"},
      {-10, "-46.988626", "-80.235782", "-94.803488"},
  };
  auto six = [](double v) { return FormatReportLine("%f", {v}); };
  for (const auto& c : cases) {
    EXPECT_EQ(six(BiorhythmLevel(c.d, kPhysicalPeriod)), c.p) << c.d;
    EXPECT_EQ(six(BiorhythmLevel(c.d, kEmotionalPeriod)), c.e) << c.d;
    EXPECT_EQ(six(BiorhythmLevel(c.d, kIntellectualPeriod)), c.i) << c.d;
  }
  // A day count near the largest years is reduced as a remainder, not left
  // whole (which would give -67.474363) nor counted down a period at a time.
  EXPECT_EQ(six(BiorhythmLevel(800'000'000'000LL, kPhysicalPeriod)), "-55.461406");
}

// The day-list tests call the list writers directly, with no clock fixed.
class DayListTest : public testing::InScratchDir {};

// The arguments are the birth year, month and day, then the year put into the heading.
TEST_F(DayListTest, HeaderUsesTheFieldsAsTyped) {
  WriteDayListHeader(kBestFile, Cp("Лучшие дни %s года\n"), "1980", "03", "15", "2026");
  EXPECT_EQ(Read("best.txt"), Cp("Дата рождения 15:03:1980 \r\nЛучшие дни 2026 года\r\n"));
  WriteDayListHeader(kBadFile, Cp("Худшие дни %s года\n"), "", "", "", "%s%d");
  // Empty fields leave only the separators, and a year holding format signs is written as typed,
  // not read as a format.
  EXPECT_EQ(Read("bad.txt"), Cp("Дата рождения :: \r\nХудшие дни %s%d года\r\n"));
}

// Day count 6 (all three levels high) falls on 29 February when the year has
// one, otherwise on 1 March, as skipped dates do not advance the count.
TEST_F(DayListTest, LeapDayListedOnlyInGregorianLeapYears) {
  // The third line ends in a space before its line end, as in every record of both lists.
  const std::string record =
      " Ваш Физический Уровень равен 99.978655 %\r\n"
      " Ваш Эмоциональный Уровень равен 97.023865 %\r\n"
      " Ваш Интеллектуальный Уровень равен 90.727347 % \r\n";
  // The count starts at -53 on 1 January; 29 February is the 59th date after it, so it reaches -53
  // + 59 = 6.
  ScanYearDays(-53, 2024, 1, 1, 1, 0);
  EXPECT_NE(Read("best.txt").find(Cp("\r\n Дата 29:2:2024\r\n" + record)), std::string::npos);
  std::filesystem::remove("best.txt");
  // Without a 29 February the 59th date after 1 January is 1 March, which then carries count 6.
  ScanYearDays(-53, 2100, 1, 1, 1, 0);
  const std::string text = Read("best.txt");
  EXPECT_EQ(text.find(":2:2100\r\n Ваш Физический Уровень равен 99.978655"), std::string::npos);
  EXPECT_NE(text.find(Cp("\r\n Дата 1:3:2100\r\n" + record)), std::string::npos);
  // No 29 February of any year is listed, so the skipped date did not advance the count or get
  // written.
  EXPECT_EQ(text.find("29:2:"), std::string::npos);
  EXPECT_FALSE(Exists("bad.txt"));
}

// The bad days of 2026 counted from 1 January as day 0, worked out apart from
// the program from the period table and the thresholds: every real date is
// walked once, no date that does not exist advances the count.
const char* const kBadDays2026 =
      "\n Дата 19:1:2026"
      "\n Ваш Физический Уровень равен -99.807946 %"
      "\n Ваш Эмоциональный Уровень равен -74.267129 %"
      "\n Ваш Интеллектуальный Уровень равен -26.545065 % \n"
      "\n Дата 20:1:2026"
      "\n Ваш Физический Уровень равен -94.693651 %"
      "\n Ваш Эмоциональный Уровень равен -87.141837 %"
      "\n Ваш Интеллектуальный Уровень равен -44.227209 % \n"
      "\n Дата 21:1:2026"
      "\n Ваш Физический Уровень равен -82.956255 %"
      "\n Ваш Эмоциональный Уровень равен -95.776379 %"
      "\n Ваш Интеллектуальный Уровень равен -60.326571 % \n"
      "\n Дата 22:1:2026"
      "\n Ваш Физический Уровень равен -65.416702 %"
      "\n Ваш Эмоциональный Уровень равен -99.750614 %"
      "\n Ваш Интеллектуальный Уровень равен -74.266995 % \n"
      "\n Дата 23:1:2026"
      "\n Ваш Физический Уровень равен -43.301749 %"
      "\n Ваш Эмоциональный Уровень равен -98.871163 %"
      "\n Ваш Интеллектуальный Уровень равен -85.549589 % \n"
      "\n Дата 8:6:2026"
      "\n Ваш Физический Уровень равен -87.609815 %"
      "\n Ваш Эмоциональный Уровень равен -35.800836 %"
      "\n Ваш Интеллектуальный Уровень равен -99.600521 % \n"
      "\n Дата 9:6:2026"
      "\n Ваш Физический Уровень равен -97.184810 %"
      "\n Ваш Эмоциональный Уровень равен -55.400701 %"
      "\n Ваш Интеллектуальный Уровень равен -96.136618 % \n"
      "\n Дата 10:6:2026"
      "\n Ваш Физический Уровень равен -99.962468 %"
      "\n Ваш Эмоциональный Уровень равен -72.304868 %"
      "\n Ваш Интеллектуальный Уровень равен -89.232225 % \n"
      "\n Дата 11:6:2026"
      "\n Ваш Физический Уровень равен -95.748513 %"
      "\n Ваш Эмоциональный Уровень равен -85.690810 %"
      "\n Ваш Интеллектуальный Уровень равен -79.134433 % \n"
      "\n Дата 12:6:2026"
      "\n Ваш Физический Уровень равен -84.837679 %"
      "\n Ваш Эмоциональный Уровень равен -94.907191 %"
      "\n Ваш Интеллектуальный Уровень равен -66.204616 % \n"
      "\n Дата 13:6:2026"
      "\n Ваш Физический Уровень равен -67.993096 %"
      "\n Ваш Эмоциональный Уровень равен -99.505558 %"
      "\n Ваш Интеллектуальный Уровень равен -50.905500 % \n"
      "\n Дата 14:6:2026"
      "\n Ваш Физический Уровень равен -46.392914 %"
      "\n Ваш Эмоциональный Уровень равен -99.262164 %"
      "\n Ваш Интеллектуальный Уровень равен -33.784603 % \n"
      "\n Дата 6:7:2026"
      "\n Ваш Физический Уровень равен -80.177643 %"
      "\n Ваш Эмоциональный Уровень равен -26.861092 %"
      "\n Ваш Интеллектуальный Уровень равен -63.025501 % \n"
      "\n Дата 7:7:2026"
      "\n Ваш Физический Уровень равен -61.707388 %"
      "\n Ваш Эмоциональный Уровень равен -47.325879 %"
      "\n Ваш Интеллектуальный Уровень равен -76.519279 % \n"
      "\n Дата 8:7:2026"
      "\n Ваш Физический Уровень равен -38.921171 %"
      "\n Ваш Эмоциональный Уровень равен -65.487873 %"
      "\n Ваш Интеллектуальный Уровень равен -87.274622 % \n"
      "\n Дата 15:8:2026"
      "\n Ваш Физический Уровень равен -25.194130 %"
      "\n Ваш Эмоциональный Уровень равен -30.638823 %"
      "\n Ваш Интеллектуальный Уровень равен -91.860297 % \n"
      "\n Дата 9:9:2026"
      "\n Ваш Физический Уровень равен -56.676877 %"
      "\n Ваш Эмоциональный Уровень равен -87.656934 %"
      "\n Ваш Интеллектуальный Уровень равен -41.719411 % \n"
      "\n Дата 10:9:2026"
      "\n Ваш Физический Уровень равен -76.292245 %"
      "\n Ваш Эмоциональный Уровень равен -74.972821 %"
      "\n Ваш Интеллектуальный Уровень равен -58.088444 % \n"
      "\n Дата 11:9:2026"
      "\n Ваш Физический Уровень равен -90.571553 %"
      "\n Ваш Эмоциональный Уровень равен -58.640664 %"
      "\n Ваш Интеллектуальный Уровень равен -72.378636 % \n"
      "\n Дата 12:9:2026"
      "\n Ваш Физический Уровень равен -98.516070 %"
      "\n Ваш Эмоциональный Уровень равен -39.455157 %"
      "\n Ваш Интеллектуальный Уровень равен -84.078577 % \n"
      "\n Дата 26:11:2026"
      "\n Ваш Физический Уровень равен -64.391662 %"
      "\n Ваш Эмоциональный Уровень равен -44.765506 %"
      "\n Ваш Интеллектуальный Уровень равен -47.924513 % \n"
      "\n Дата 27:11:2026"
      "\n Ваш Физический Уровень равен -42.083297 %"
      "\n Ваш Эмоциональный Уровень равен -63.281006 %"
      "\n Ваш Интеллектуальный Уровень равен -30.537796 % \n";

TEST_F(DayListTest, ScanListsAWholeYearByteForByteAfterWhatTheFileHeld) {
  testing::WriteFile("bad.txt", "keep\r\n");
  // Count 0 on 1 January with only the bad flag set: the list is appended to, and the best list is
  // never made.
  ScanYearDays(0, 2026, 1, 1, 0, 1);
  EXPECT_EQ(Read("bad.txt"), "keep\r\n" + Crlf(Cp(kBadDays2026)));
  EXPECT_FALSE(Exists("best.txt"));
  // Both flags clear: no file at all.
  std::filesystem::remove("bad.txt");
  // With both flags clear the scan opens neither list.
  ScanYearDays(0, 2026, 1, 1, 0, 0);
  EXPECT_FALSE(Exists("bad.txt"));
  EXPECT_FALSE(Exists("best.txt"));
}

// An opener that fails for the first `failures` calls, then opens as the scan would.
int failures_left = 0;
// Both counters are reset at the start of the test that uses them.
int open_calls = 0;
// Called once for each date while its list is still closed; after a success the scan keeps the
// list it got.
std::optional<ReportFile> FailingOpen(const WorkFile& list) {
  ++open_calls;
  if (failures_left > 0) {
    --failures_left;
    return std::nullopt;
  }
  return StartWorkFile(list);
}

// A list that cannot be opened costs the dates it failed on and no more: the
// next date tries again, and the count went on meanwhile. The first three bad
// days of 2026 fall on 19 to 21 January, the 19th to the 21st dates of the year.
TEST_F(DayListTest, ScanTriesAFailedListAgainAtTheNextDate) {
  // Twenty failures cover the first twenty dates, so the list first opens on the 21st date.
  failures_left = 20;  // 1 to 20 January
  open_calls = 0;
  ScanYearDays(0, 2026, 1, 1, 0, 1, FailingOpen);
  const std::string whole = Crlf(Cp(kBadDays2026));
  const std::string from_21st = whole.substr(whole.find(Cp("\r\n Дата 21:1:2026")));
  EXPECT_EQ(Read("bad.txt"), from_21st);
  // Twenty failed opens plus the one that succeeded; the entries for the 19th and 20th dates are
  // lost.
  EXPECT_EQ(open_calls, 21);  // once the list is open it stays open for the pass
}

TEST(Calendar, DaysInMonth) {
  struct Case { int year, month, days; };
  const Case cases[] = {
      {2026, 1, 31}, {2026, 2, 28}, {2026, 3, 31}, {2026, 4, 30}, {2026, 5, 31}, {2026, 6, 30},
      {2026, 7, 31}, {2026, 8, 31}, {2026, 9, 30}, {2026, 10, 31}, {2026, 11, 30}, {2026, 12, 31},
      {2024, 2, 29}, {2000, 2, 29}, {1900, 2, 28}, {2100, 2, 28}, {0, 2, 29}, {-4, 2, 29}, {-100, 2, 28},
      {2026, 0, 0}, {2026, 13, 0}, {2024, -2, 0},
  };
  // A month outside 1 to 12 has zero days; years at or below zero keep the same leap rule, so 0
  // and -4 are leap and -100 is not.
  for (const auto& c : cases) EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

// A start month or day below 1 is no date: skipped like 30 February, so the
// walk gives what it gives from the first real month or day. Past December or
// the 31st there is nothing to walk. Either way the scan ends at once.
TEST_F(DayListTest, StartOutsideTheCalendarIsBounded) {
  struct Case {
    int month, day;
    // Each out-of-range start is checked against the output of the in-range start it should equal.
    int same_month, same_day;  // the in-range start it equals; 0 for no lists at all
  };
  const Case cases[] = {
      {0, 1, 1, 1},       {-5, 1, 1, 1},       {INT_MIN, 1, 1, 1}, {1, 0, 1, 1},
      {3, -7, 3, 1},      {1, INT_MIN, 1, 1},  {INT_MIN, INT_MIN, 1, 1},
      {13, 1, 0, 0},      {INT_MAX, 1, 0, 0},  {1, 32, 0, 0},     {12, INT_MAX, 0, 0},
  };
  // Both lists are removed before each scan, so an existing file is never mistaken for fresh
  // output.
  const auto scan = [this](int month, int day) {
    std::filesystem::remove("best.txt");
    std::filesystem::remove("bad.txt");
    ScanYearDays(0, 2026, month, day, 1, 1);
    return std::pair{Exists("best.txt") ? Read("best.txt") : "(none)", Exists("bad.txt") ? Read("bad.txt") : "(none)"};
  };
  for (const Case& c : cases) {
    const auto lists = scan(c.month, c.day);
    // A zero month means both lists must be missing, that is, the scan wrote nothing at all.
    const auto expected = c.same_month == 0 ? std::pair<std::string, std::string>{"(none)", "(none)"}
                                            : scan(c.same_month, c.same_day);
    EXPECT_EQ(lists, expected) << "start " << c.month << ":" << c.day;
  }
}

TEST_F(DayListTest, AppendOneDayReportsTheOpen) {
  // The arguments are the day count, then the day, month and year. The return value is 1 when the
  // list opened, even when the day does not qualify and nothing is written.
  EXPECT_EQ(AppendBestDay(0, 1, 1, 2026), 1);  // opened, nothing qualifies at D = 0
  EXPECT_EQ(Read("best.txt"), "");
  EXPECT_EQ(AppendBadDay(-10, 5, 1, 2026), 1);
  EXPECT_EQ(Read("bad.txt"), Cp("\r\n Дата 5:1:2026\r\n"
                                " Ваш Физический Уровень равен -46.988626 %\r\n"
                                " Ваш Эмоциональный Уровень равен -80.235782 %\r\n"
                                " Ваш Интеллектуальный Уровень равен -94.803488 % \r\n"));
  std::filesystem::create_directory("x");
  std::filesystem::remove("best.txt");
  std::filesystem::create_directory("best.txt");
  // A directory named best.txt cannot be opened, so the call returns 0 even though count 6
  // qualifies.
  EXPECT_EQ(AppendBestDay(6, 1, 1, 2026), 0);
}

}  // namespace
}  // namespace marivond
