/*
 * Tests how horoscope texts are selected and how the writers append sections to result.txt. The
 * selection tests check YearCyclePosition against 12- and 32-year cycles, and check SelectTexts
 * over the day tables at row edges and across a whole year. The writer tests follow one pattern.
 * First they call a writer with a year or day that selects nothing, which captures the banner
 * alone. Then they expect a later run to write that same banner followed by the stored entry.
 * Every writer test deletes result.txt before a run that must start from an empty file, because
 * the writers append.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "content_tables.h"
#include "horoscopes/horoscope_tables.h"
#include "horoscopes/horoscopes.h"
#include "test_support.h"

namespace marivond {
namespace {

using testing::Cp;
using testing::Crlf;

// The stored text under `key`; every text a writer selects must be there.
std::string Stored(std::span<const content::Entry> table, std::string_view key) {
  // A missing or empty text records a failure but still returns an empty string, so the caller's
  // comparison runs and fails as well.
  const auto text = content::Find(table, key);
  EXPECT_TRUE(text && !text->empty()) << "no text stored under " << key;
  return text ? std::string(*text) : std::string();
}

// Returns the text numbers of every row that matches `key`; an empty vector means no row matches.
std::vector<int> Select(std::span<const SelectionRow> rows, double key) { return SelectTexts(rows, key); }

// ---- selection ----

struct YearCase {
  // The year is a float so that fractional, infinite and NaN years can be tested; an empty
  // optional means the year has no position.
  float year;
  std::optional<int> twelve;
  std::optional<int> thirty_two;
};

// A whole positive year maps to year mod n, with remainder 0 mapped to n. For example, 1920 is 0
// mod 12 and 0 mod 32, so it gives 12 and 32; 1952 gives 8 and 32. Zero, negative, fractional,
// infinite and NaN years give no position.
TEST(HoroscopeSelection, YearCycles) {
  const YearCase cases[] = {
      {1921, 1, 1},   {1920, 12, 32}, {1926, 6, 6},  {1927, 7, 7},   {1952, 8, 32},
      {1953, 9, 1},   {12, 12, 12},   {13, 1, 13},   {32, 8, 32},    {33, 9, 1},
      {100000, 4, 32}, {1, 1, 1},     {0, {}, {}},   {-5, {}, {}},   {0.5f, {}, {}},
      {-std::numeric_limits<float>::infinity(), {}, {}},
      {std::numeric_limits<float>::infinity(), {}, {}},
      {std::numeric_limits<float>::quiet_NaN(), {}, {}},
      // 2^100 is 4 mod 12 and 0 mod 32; FLT_MAX (2^104 (2^24 - 1)) is 0 mod both
      {std::ldexp(1.0f, 100), 4, 32}, {FLT_MAX, 12, 32},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(YearCyclePosition(c.year, 12), c.twelve) << c.year;
    EXPECT_EQ(YearCyclePosition(c.year, 32), c.thirty_two) << c.year;
    // Every case sets both positions or neither, so `*c.thirty_two` is valid here. In each cycle
    // table, position p selects text p alone.
    if (c.twelve) {
      EXPECT_EQ(Select(ChineseSignTable, *c.twelve), std::vector<int>{*c.twelve});
      EXPECT_EQ(Select(JapaneseSignTable, *c.twelve), std::vector<int>{*c.twelve});
      EXPECT_EQ(Select(ZoroastrianTotemTable, *c.thirty_two), std::vector<int>{*c.thirty_two});
    }
  }
}

struct DayCase {
  double day;
  std::vector<int> texts;
};

void ExpectDays(std::span<const SelectionRow> table, std::initializer_list<DayCase> cases, const char* name) {
  for (const auto& c : cases) EXPECT_EQ(Select(table, c.day), c.texts) << name << " day " << c.day;
}

// The mythological table wraps around the year. Days 335 through 366 select row 1 again, just as
// days 1 to 7 do. Days past 366, or below 1, select nothing.
TEST(HoroscopeSelection, DayTablesAtTheirEdges) {
  ExpectDays(MythologicalSignTable,
             {{0, {}}, {-5, {}}, {1, {1}}, {7, {1}}, {8, {2}}, {43, {2}}, {44, {3}}, {77, {3}}, {78, {4}},
              {59, {3}}, {334, {10}}, {335, {1}}, {366, {1}}, {367, {}}, {1e9, {}}},
             "mythological");
  ExpectDays(FlowerSignTable,
             {{0, {}}, {1, {1}}, {10, {1}}, {11, {2}}, {59, {6}}, {60, {7}}, {365, {36}}, {366, {}}},
             "flower");
  ExpectDays(DruidTreeTable,
             {{0, {}}, {-1, {}}, {1, {kApple}}, {2, {kFir}}, {59, {kPine}}, {79, {kLime}}, {80, {kOak}},
              {81, {kHazel}}, {174, {kFig}}, {175, {kBirch}}, {176, {kApple}}, {265, {kLime}},
              {266, {kOlive}}, {267, {kHazel}}, {354, {kFig}}, {355, {kBeech}}, {356, {kBeech}},
              {357, {kApple}}, {366, {kApple}}, {367, {}}},
             "druid");
  // Day 20.5 selects row 2, so a fractional day beyond a row's last whole day falls into the next
  // row.
  ExpectDays(ZodiacSignTable, {{0, {}}, {-1, {}}, {59, {3}}, {365, {13}}, {367, {}}, {20.5, {2}}}, "zodiac");
  // Every bound belongs to its own row, the next whole day to the next row.
  for (int r = 0; r < 13; ++r) {
    EXPECT_EQ(Select(ZodiacSignTable, kZodiacBounds[r] + 1), std::vector<int>{r + 1}) << "row " << r + 1;
    EXPECT_EQ(Select(ZodiacSignTable, kZodiacBounds[r + 1]), std::vector<int>{r + 1}) << "row " << r + 1;
  }
}

// The day tables tile the year: each whole day meets exactly one row (the flower
// year ends at 365).
TEST(HoroscopeSelection, DayTablesCoverTheYearOnce) {
  for (int day = 1; day <= 366; ++day) {
    EXPECT_EQ(Select(MythologicalSignTable, day).size(), 1u) << day;
    // The flower table has no row for day 366.
    EXPECT_EQ(Select(FlowerSignTable, day).size(), day <= 365 ? 1u : 0u) << day;
    EXPECT_EQ(Select(ZodiacSignTable, day).size(), 1u) << day;
    EXPECT_EQ(Select(DruidTreeTable, day).size(), 1u) << day;
  }
  // Each tree has its two periods (the apple tree three), the four single days one.
  for (int tree = kApple; tree <= kBeech; ++tree) {
    const auto rows = std::count_if(std::begin(DruidTreeTable), std::end(DruidTreeTable),
                                    [&](const SelectionRow& r) { return r.text == tree; });
    // Apple needs three rows; every tree from kOak onward needs one; every other tree needs two.
    EXPECT_EQ(rows, tree == kApple ? 3 : tree >= kOak ? 1 : 2) << tree;
  }
}

// ---- the writers ----

std::string Stars() { return "\n " + std::string(43, '*'); }
std::string StarsLf() { return Stars() + "\n"; }
// Concatenates `s` n times; n of 0 or less yields an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}
// Counts only '\n', so a CR LF pair counts as one line end.
std::size_t LineFeeds(std::string_view s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')); }

struct BannerCase {
  const char* name;
  int flags[5];
  std::string head;  // fixed pieces before the introduction
  // An empty table means the section writes no introduction, and `tail` is then empty too.
  std::span<const content::Entry> intro_table;
  std::string tail;
  std::size_t bytes, line_feeds;        // the whole banner, a line end counted as one byte
  std::size_t intro_bytes, intro_feeds;  // its introduction (our own prose: only its line count is fixed)
};

// The banner as written, less its introduction: the fixed pieces' size (line
// ends of two bytes) and line ends; and the introduction's line ends.
void ExpectBannerSize(const std::string& file, const std::string& intro, std::size_t bytes, std::size_t line_feeds,
                      std::size_t intro_bytes, std::size_t intro_feeds, const char* name) {
  // Worked example for japanese: 882 bytes and 30 feeds, with an introduction of 533 bytes and 17
  // feeds. That leaves 13 fixed line ends. The file less its converted introduction must therefore
  // be 882 - 533 + 13 = 362 bytes.
  const std::size_t fixed_feeds = line_feeds - intro_feeds;
  EXPECT_EQ(file.size() - Crlf(intro).size(), bytes - intro_bytes + fixed_feeds) << name;
  EXPECT_EQ(LineFeeds(file) - LineFeeds(intro), fixed_feeds) << name;
  EXPECT_EQ(LineFeeds(intro), intro_feeds) << name;
}

class HoroscopeWriterTest : public testing::InScratchDir {};

// Year 0 and day 0 select nothing, so each section is its banner alone.
TEST_F(HoroscopeWriterTest, BannersByteForByte) {
  // The druid banner uses lines of 46 asterisks, unlike the 43 used by Stars, and it starts with a
  // bare line end.
  const std::string druid_stars = " " + std::string(46, '*') + "\n ";
  const BannerCase cases[] = {
      {"chinese", {1, 0, 0, 0, 0},
       Repeat(Stars(), 3) + Cp("\n КИТАЙСКИЙ ГОРОСКОП\n ") + Repeat(Stars(), 2) + StarsLf(), {}, "", 293, 9, 0, 0},
      {"japanese", {0, 1, 0, 0, 0},
       Repeat(Stars(), 3) + Cp("\n \n \n        ЯПОНСКИЙ ГОРОСКОП \n") + Repeat(Stars(), 2) + StarsLf(),
       content::japanese, StarsLf(), 882, 30, 533, 17},
      {"mythological", {0, 0, 1, 0, 0},
       Repeat(Stars(), 3) + Cp("\n \n МИФОЛОГИЧЕСКИЙ ГОРОСКОП \n") + Repeat(Stars(), 2) + StarsLf(),
       content::mythological, StarsLf(), 1040, 36, 694, 24},
      {"flower", {0, 0, 0, 1, 0},
       Repeat(Stars(), 3) + Cp("       \n      Цветочный гороскоп \n ") + Repeat(Stars(), 2) + StarsLf(), {}, "",
       306, 9, 0, 0},
      {"zoroastrian", {0, 0, 0, 0, 1},
       Repeat(Stars(), 3) + Cp("\n           ЗОРОАСТРИЙСКИЙ ГОРОСКОП \n ") + " " + std::string(44, '*') + "\n " +
           Repeat(" " + std::string(44, '*') + "\n", 2),
       content::zoroastrian, StarsLf(), 1466, 44, 1108, 34},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("result.txt");
    // The five flags are, in order: chinese, japanese, mythological, flower, zoroastrian. A
    // successful write returns 1.
    EXPECT_EQ(WriteSelectedHoroscopes(0, 0, c.flags[0], c.flags[1], c.flags[2], c.flags[3], c.flags[4]), 1);
    // The chinese and flower sections have no introduction, so for them the expected file is the
    // head alone.
    const std::string intro = c.intro_table.empty() ? "" : Stored(c.intro_table, "intro");
    const std::string file = Read("result.txt");
    EXPECT_EQ(file, Crlf(c.head + intro + c.tail)) << c.name;
    ExpectBannerSize(file, intro, c.bytes, c.line_feeds, c.intro_bytes, c.intro_feeds, c.name);
  }

  std::filesystem::remove("result.txt");
  EXPECT_EQ(WriteDruidHoroscope(0), 1);
  // The druid banner puts two spaces before its line end ahead of the introduction, and its tail
  // is a bare line end followed by two asterisk lines.
  const std::string head = "\n" + druid_stars + druid_stars + druid_stars + Cp(" ГОРОСКОП ДРУИДОВ \n ") +
                           druid_stars + druid_stars + druid_stars + "  \n ";
  const std::string tail = "\n" + druid_stars + druid_stars;
  const std::string intro = Stored(content::druid, "intro");
  const std::string file = Read("result.txt");
  EXPECT_EQ(file, Crlf(head + intro + tail));
  ExpectBannerSize(file, intro, 1335, 42, 917, 30, "druid");
}

// All five sections in their fixed order, each entry verbatim after its banner,
// appended after what the report already holds.
TEST_F(HoroscopeWriterTest, SectionsInOrderAfterTheReport) {
  // Text already in the file must survive, which shows the writer appends rather than truncates.
  testing::WriteFile("result.txt", "report\r\n");
  // Year 1921 is position 1 in both cycles, and day 7 is row 1 in both the mythological and flower
  // tables, so every section selects entry "1".
  ASSERT_EQ(WriteSelectedHoroscopes(1921, 7, 1, 1, 1, 1, 1), 1);
  const std::string all = Read("result.txt");

  std::filesystem::remove("result.txt");
  std::string expected = "report\r\n";
  const struct {
    int flags[5];
    std::span<const content::Entry> table;
    const char* key;
  } parts[] = {{{1, 0, 0, 0, 0}, content::chinese, "1"},
               {{0, 1, 0, 0, 0}, content::japanese, "1"},
               {{0, 0, 1, 0, 0}, content::mythological, "1"},
               {{0, 0, 0, 1, 0}, content::flower, "1"},
               {{0, 0, 0, 0, 1}, content::zoroastrian, "1"}};
  for (const auto& p : parts) {
    std::filesystem::remove("result.txt");
    // With the file deleted and year 0 and day 0, this writes only the banner for the one flagged
    // section.
    WriteSelectedHoroscopes(0, 0, p.flags[0], p.flags[1], p.flags[2], p.flags[3], p.flags[4]);
    expected += Read("result.txt") + Crlf(Stored(p.table, p.key));  // banner, then the entry
  }
  EXPECT_EQ(all, expected);
}

// The mythological and flower sections take the day; the cycle sections the year
// as passed (1952: 12-year position 8, 32-year position 32).
TEST_F(HoroscopeWriterTest, EachSectionWritesItsSelectedEntry) {
  struct Case {
    float year;
    std::int32_t day;
    int flags[5];
    std::span<const content::Entry> table;
    const char* key;
  };
  const Case cases[] = {
      {1952, 0, {1, 0, 0, 0, 0}, content::chinese, "8"},
      {1926, 0, {0, 1, 0, 0, 0}, content::japanese, "6"},
      {1952, 0, {0, 0, 0, 0, 1}, content::zoroastrian, "32"},
      {0, 366, {0, 0, 1, 0, 0}, content::mythological, "1"},
      {0, 59, {0, 0, 1, 0, 0}, content::mythological, "3"},
      {0, 59, {0, 0, 0, 1, 0}, content::flower, "6"},
      {0, 365, {0, 0, 0, 1, 0}, content::flower, "36"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("result.txt");
    // Year 0 and day -1 select nothing, which gives the section's banner alone to compare against.
    WriteSelectedHoroscopes(0, -1, c.flags[0], c.flags[1], c.flags[2], c.flags[3], c.flags[4]);
    const std::string banner = Read("result.txt");
    std::filesystem::remove("result.txt");
    WriteSelectedHoroscopes(c.year, c.day, c.flags[0], c.flags[1], c.flags[2], c.flags[3], c.flags[4]);
    EXPECT_EQ(Read("result.txt"), banner + Crlf(Stored(c.table, c.key))) << c.year << " " << c.day;
  }
}

TEST_F(HoroscopeWriterTest, OnlyAFlagOfOneSelects) {
  // With no section chosen, the call still succeeds and creates an empty file.
  EXPECT_EQ(WriteSelectedHoroscopes(1921, 7, 0, 0, 0, 0, 0), 1);
  EXPECT_TRUE(Exists("result.txt"));
  EXPECT_EQ(Read("result.txt"), "");
  // Only a value of exactly 1 chooses a section; 2 and -1 are ignored.
  EXPECT_EQ(WriteSelectedHoroscopes(1921, 7, 2, -1, 2, 2, 2), 1);
  EXPECT_EQ(Read("result.txt"), "");
  WriteSelectedHoroscopes(1921, 7, 0, 0, 0, 1, 0);
  const std::string flower = Read("result.txt");
  std::filesystem::remove("result.txt");
  // A flower flag of 1 among flags of 2 writes exactly what the flower section alone writes.
  WriteSelectedHoroscopes(1921, 7, 2, 2, 2, 1, 2);
  EXPECT_EQ(Read("result.txt"), flower);
}

TEST_F(HoroscopeWriterTest, UnopenableReportWritesNothing) {
  // A directory named result.txt makes the report impossible to open. Both counting writers then
  // return 0, and the directory is left in place.
  std::filesystem::create_directory("result.txt");
  EXPECT_EQ(WriteSelectedHoroscopes(1921, 7, 1, 1, 1, 1, 1), 0);
  EXPECT_EQ(WriteDruidHoroscope(1), 0);
  WriteZodiacHoroscope(1);
  EXPECT_TRUE(std::filesystem::is_directory("result.txt"));
}

TEST_F(HoroscopeWriterTest, DruidWritesBannerThenTree) {
  // Day 0 selects no tree, so this file is the druid banner alone.
  WriteDruidHoroscope(0);
  const std::string banner = Read("result.txt");
  const struct {
    float day;
    const char* key;
  } cases[] = {{1, "1"}, {80, "19"}, {355, "22"}, {356, "22"}, {366, "1"}, {59, "7"}, {367, nullptr}};
  for (const auto& c : cases) {
    std::filesystem::remove("result.txt");
    EXPECT_EQ(WriteDruidHoroscope(c.day), 1);
    EXPECT_EQ(Read("result.txt"), banner + (c.key ? Crlf(Stored(content::druid, c.key)) : "")) << c.day;
  }
}

// The sign line, three asterisk lines and the first heading come first; both
// Козерог rows write the one stored Козерог text, row 13 with its own first
// heading and a closing "  ".
TEST_F(HoroscopeWriterTest, ZodiacTextsAndTheTwoCapricornRows) {
  // The zodiac writer separates the sign line from the body with three lines of 56 asterisks.
  const std::string stars = Repeat(std::string(56, '*') + "\n", 3);
  const std::string capricorn = Crlf(Stored(content::zodiac, "1"));
  const std::string sign = Cp("\n Ваш знак зодиака Козерог\n") + stars;

  WriteZodiacHoroscope(20);
  // Day 20 falls in row 1. The heading follows the asterisk lines directly, and then comes the
  // stored Козерог text.
  EXPECT_EQ(Read("result.txt"), Crlf(sign + Cp(" Общая характеристика знака Козерог \n ")) + capricorn);
  std::filesystem::remove("result.txt");
  WriteZodiacHoroscope(357);
  // Day 357 falls in row 13. It writes the same stored text, with two extra line ends before its
  // heading and a trailing "  " that has no line end to convert.
  EXPECT_EQ(Read("result.txt"), Crlf(sign + Cp("\n \n Общая характеристика знака Козерог \n ")) + capricorn + "  ");

  const struct {
    float day;
    const char* key;
    const char* start;
  } cases[] = {
      {21, "2", "\n Ваш знак зодиака Водолей\n@ \n Общая характеристика знака \n "},
      {59, "3", "\n Ваш знак зодиака Рыбы\n@ \n Общая характеристика знака Рыбы. \n "},
      {235, "8", "\n Ваш знак зодиака Лев\n@\n \n Общая характеристика знака ЛЕВ \n "},
      {326, "11", "\n Ваш знак зодиака Скорпион\n@\n  \n Общая характеристика знака Скорпион \n "},
      {356, "12", "\n Ваш знак зодиака Стрелец\n@\n \n Общая характеристика знака Стрелец. \n "},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("result.txt");
    WriteZodiacHoroscope(c.day);
    std::string start = Cp(c.start);
    // '@' marks where the asterisk lines go, so each case's fixed start can stay on one line.
    start.replace(start.find('@'), 1, stars);
    EXPECT_EQ(Read("result.txt"), Crlf(start) + Crlf(Stored(content::zodiac, c.key))) << c.day;
  }

  // Days outside 1 to 366 still create the file, but write nothing into it.
  for (float day : {0.0f, -3.0f, 367.0f}) {
    std::filesystem::remove("result.txt");
    WriteZodiacHoroscope(day);
    EXPECT_TRUE(Exists("result.txt"));
    EXPECT_EQ(Read("result.txt"), "") << day;
  }
}

}  // namespace
}  // namespace marivond
