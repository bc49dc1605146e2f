#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <utility>

#include "reckoning/base_report.h"
#include "reckoning/biorhythms.h"
#include "reckoning/calendar.h"
#include "reckoning/clock.h"
#include "report/report_file.h"
#include "test_support.h"

namespace marivond {
namespace {

using testing::Cp;
using testing::Crlf;

class BaseReportTest : public testing::InScratchDir {
 protected:
  void SetUp() override {
    InScratchDir::SetUp();
    SetClockSource([] { return LocalDateTime{2026, 12, 13, 14, 5, 9}; });
  }
  void TearDown() override {
    SetClockSource({});
    InScratchDir::TearDown();
  }
};

const char* const kWorkedExample =
    " 15 Марта      1980 Года \n"
    " Сегодня 13:12:2026 - 14:05:09\n"
    " Прогноз на 13:12:2026 \n"
    " Ваш знак зодиака Рыбы\n"
    "\n"
    " Вы прожили    17074 дней\n"
    " родились в Субботу  \n"
    "\n"
    " Вы родились в год Обезьяны\n";

TEST_F(BaseReportTest, WorkedExampleByteForByte) {
  EXPECT_EQ(WriteBaseReport(1980, 3, 15, 2026, 12, 13, 0, 0, 0), 74);
  EXPECT_EQ(Read("result.txt"), Crlf(Cp(kWorkedExample)));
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
  EXPECT_EQ(Read("result.txt"), Crlf(Cp(kWorkedExample)) + Cp(block));
}

TEST(Calendar, GregorianDayNumbersAndWeekdays) {
  EXPECT_EQ(DayNumber(1, 1, 1), 1);
  struct Case { int y, m, d, weekday; };
  const Case cases[] = {
      {2001, 1, 1, 1}, {1980, 3, 15, 6}, {1900, 2, 28, 3}, {1900, 3, 1, 4},
      {2000, 2, 29, 2}, {2100, 3, 1, 1}, {1, 1, 1, 1}, {2026, 12, 13, 7},
  };
  for (const auto& c : cases) EXPECT_EQ(WeekdayOf(DayNumber(c.y, c.m, c.d)), c.weekday) << c.y;
  // 1900 and 2100 are no leap years; 2000 is.
  EXPECT_EQ(DaysLived(1899, 3, 1, 1900, 3, 1), 365);
  EXPECT_EQ(DaysLived(1999, 3, 1, 2000, 3, 1), 366);
  EXPECT_EQ(DaysLived(2099, 3, 1, 2100, 3, 1), 365);
  EXPECT_EQ(DaysLived(1980, 3, 15, 2026, 12, 13), 17074);
  EXPECT_EQ(DayNumber(2147483647, 12, 31) - DayNumber(2147483646, 12, 31), 365);
}

TEST(Calendar, CyclePositionAndZodiacRows) {
  EXPECT_EQ(CyclePosition(1921, 12), 1);
  EXPECT_EQ(CyclePosition(1980, 12), 12);
  EXPECT_EQ(CyclePosition(12, 12), 12);
  EXPECT_EQ(CyclePosition(13, 12), 1);
  EXPECT_EQ(CyclePosition(2147483647, 12), 2147483647 % 12 == 0 ? 12 : ((2147483647 - 1) % 12) + 1);
  EXPECT_EQ(CyclePosition(0, 12), std::nullopt);
  EXPECT_EQ(CyclePosition(-5, 32), std::nullopt);
  EXPECT_EQ(ZodiacRow(0), std::nullopt);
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
    EXPECT_EQ(WriteBaseReport(c.by, c.bm, c.bd, c.fy, c.fm, c.fd, 1, 0, 0), c.day_of_year) << c.by;
    const std::string text = Read("result.txt");
    for (const auto& s : c.present)
      EXPECT_NE(text.find(Crlf(Cp(s))), std::string::npos) << c.by << "/" << c.bm << "/" << c.bd << ": " << s;
    for (const auto& s : c.absent)
      EXPECT_EQ(text.find(Cp(s)), std::string::npos) << c.by << "/" << c.bm << "/" << c.bd << ": " << s;
  }
}

TEST_F(BaseReportTest, UnopenableReportStillReturnsTheDayAndScans) {
  std::filesystem::create_directory("result.txt");
  EXPECT_EQ(WriteBaseReport(1980, 3, 15, 2026, 1, 1, 1, 1, 0), 74);
  EXPECT_TRUE(std::filesystem::is_directory("result.txt"));
  EXPECT_TRUE(Exists("best.txt"));
}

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
  // A day count near the largest years is reduced at once.
  const double far = BiorhythmLevel(800'000'000'000LL, kPhysicalPeriod);
  EXPECT_LE(far, 100.0);
  EXPECT_GE(far, -100.0);
}

class DayListTest : public testing::InScratchDir {};

TEST_F(DayListTest, HeaderUsesTheFieldsAsTyped) {
  WriteDayListHeader("best.txt", Cp("Лучшие дни %s года\n"), "1980", "03", "15", "2026");
  EXPECT_EQ(Read("best.txt"), Cp("Дата рождения 15:03:1980 \r\nЛучшие дни 2026 года\r\n"));
  WriteDayListHeader("bad.txt", Cp("Худшие дни %s года\n"), "", "", "", "%s%d");
  EXPECT_EQ(Read("bad.txt"), Cp("Дата рождения :: \r\nХудшие дни %s%d года\r\n"));
}

// Day count 6 (all three levels high) falls on 29 February when the year has
// one, otherwise on 1 March, as skipped dates do not advance the count.
TEST_F(DayListTest, LeapDayListedOnlyInGregorianLeapYears) {
  const std::string record =
      " Ваш Физический Уровень равен 99.978655 %\r\n"
      " Ваш Эмоциональный Уровень равен 97.023865 %\r\n"
      " Ваш Интеллектуальный Уровень равен 90.727347 % \r\n";
  ScanYearDays(-53, 2024, 1, 1, 1, 0);
  EXPECT_NE(Read("best.txt").find(Cp("\r\n Дата 29:2:2024\r\n" + record)), std::string::npos);
  std::filesystem::remove("best.txt");
  ScanYearDays(-53, 2100, 1, 1, 1, 0);
  const std::string text = Read("best.txt");
  EXPECT_EQ(text.find(":2:2100\r\n Ваш Физический Уровень равен 99.978655"), std::string::npos);
  EXPECT_NE(text.find(Cp("\r\n Дата 1:3:2100\r\n" + record)), std::string::npos);
  EXPECT_EQ(text.find("29:2:"), std::string::npos);
  EXPECT_FALSE(Exists("bad.txt"));
}

TEST_F(DayListTest, ScanWalksEveryRealDateOnceAndAppends) {
  // D0 = 0 at 1 January 2026: count the records of a whole year of bad days,
  // then check the pass appended after what the file held.
  testing::WriteFile("bad.txt", "keep\r\n");
  ScanYearDays(0, 2026, 1, 1, 0, 1);
  const std::string text = Read("bad.txt");
  EXPECT_EQ(text.rfind("keep\r\n", 0), 0u);
  EXPECT_EQ(text.find(Cp("Дата 31:4:")), std::string::npos);
  EXPECT_FALSE(Exists("best.txt"));
  // Both flags clear: no file at all.
  std::filesystem::remove("bad.txt");
  ScanYearDays(0, 2026, 1, 1, 0, 0);
  EXPECT_FALSE(Exists("bad.txt"));
  EXPECT_FALSE(Exists("best.txt"));
}

// A start month or day below 1 is no date: skipped like 30 February, so the
// walk gives what it gives from the first real month or day. Past December or
// the 31st there is nothing to walk. Either way the scan ends at once.
TEST_F(DayListTest, StartOutsideTheCalendarIsBounded) {
  struct Case {
    int month, day;
    int same_month, same_day;  // the in-range start it equals; 0 for no lists at all
  };
  const Case cases[] = {
      {0, 1, 1, 1},       {-5, 1, 1, 1},       {INT_MIN, 1, 1, 1}, {1, 0, 1, 1},
      {3, -7, 3, 1},      {1, INT_MIN, 1, 1},  {INT_MIN, INT_MIN, 1, 1},
      {13, 1, 0, 0},      {INT_MAX, 1, 0, 0},  {1, 32, 0, 0},     {12, INT_MAX, 0, 0},
  };
  const auto scan = [this](int month, int day) {
    std::filesystem::remove("best.txt");
    std::filesystem::remove("bad.txt");
    ScanYearDays(0, 2026, month, day, 1, 1);
    return std::pair{Exists("best.txt") ? Read("best.txt") : "(none)", Exists("bad.txt") ? Read("bad.txt") : "(none)"};
  };
  for (const Case& c : cases) {
    const auto lists = scan(c.month, c.day);
    const auto expected = c.same_month == 0 ? std::pair<std::string, std::string>{"(none)", "(none)"}
                                            : scan(c.same_month, c.same_day);
    EXPECT_EQ(lists, expected) << "start " << c.month << ":" << c.day;
  }
}

TEST_F(DayListTest, AppendOneDayReportsTheOpen) {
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
  EXPECT_EQ(AppendBestDay(6, 1, 1, 2026), 0);
}

}  // namespace
}  // namespace marivond
