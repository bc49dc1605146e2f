#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "report/cp1251.h"
#include "report/report_file.h"
#include "test_support.h"

namespace marivond {
namespace {

using testing::Cp;

TEST(Cp1251Literal, ConvertsAtCompileTime) {
  static_assert("Год"_cp.size() == 3);
  static_assert("Год"_cp[0] == '\xC3');
  static_assert("ё№"_cp == std::string_view("\xB8\xB9"));
  EXPECT_EQ("Кoта ПЕТУХ"_cp, Cp("Кoта ПЕТУХ"));
}

TEST(Cp1251Text, RunTimeConversionsAndWhatHasNoForm) {
  std::string out;
  EXPECT_FALSE(Utf8ToCp1251("日本", out));
  EXPECT_EQ(Utf8ToCp1251Lossy("Сон 日本 №1"), Cp("Сон ?? №1"));
  EXPECT_EQ(Cp1251ToUtf8(Cp("Ёлка №5")), "Ёлка №5");
  EXPECT_EQ(Cp1251ToUtf8("a\x98" "b"), "a\xEF\xBF\xBD" "b");  // the one byte with no character
  const std::string big(10000, '\xC0');  // longer than one conversion buffer
  EXPECT_EQ(Utf8ToCp1251Lossy(Cp1251ToUtf8(big)), big);
}

// A broken sequence costs only its own bytes: a lead byte and the continuation
// bytes that may still follow it become one "?", and the next byte starts anew.
TEST(Cp1251Text, LossySkipsOnlyTheBrokenSequence) {
  const std::pair<const char*, const char*> cases[] = {
      {"\xC2\x20\x41", "? A"},                  // lead before a blank
      {"A\xE2\x82", "A?"},                      // three-byte lead cut short at the end
      {"\xE2\x82\x41", "?A"},                   // ... and in the middle
      {"\xF0\x9F\x98 \xD0\xAF", "? \xDF"},      // four-byte lead cut short, then "Я"
      {"\xC0\xAF\x41", "??A"},                   // overlong: C0 never leads
      {"\xE0\x80\xAF\x41", "???A"},              // overlong three-byte form
      {"\xED\xA0\x80\x41", "???A"},              // a surrogate
      {"\xF4\x90\x80\x80\x41", "????A"},         // past U+10FFFF
      {"\xF5\x80\x41", "??A"},                   // no such lead
      {"\x80\x41\xBF", "?A?"},                   // stray continuation bytes
      {"\xC2\xE6\x97\xA5\x41", "??A"},           // broken lead, then a whole character with no form
  };
  for (const auto& [utf8, cp1251] : cases) {
    EXPECT_EQ(Utf8ToCp1251Lossy(utf8), cp1251) << utf8;
    std::string out;
    EXPECT_FALSE(Utf8ToCp1251(utf8, out)) << utf8;
  }
}

struct FormatCase {
  const char* format;
  std::vector<FormatValue> values;
  const char* expected;
};

// The conversions the reports use, and the "%" that begins no conversion.
TEST(FormatReportLine, ConversionsAndPercentRule) {
  const FormatCase cases[] = {
      {"%d|%d", {std::int64_t{-17}, std::int64_t{2147483647}}, "-17|2147483647"},
      {"%02d:%02d", {std::int64_t{5}, std::int64_t{2026}}, "05:2026"},
      {"[%s]", {std::string_view("")}, "[]"},
      {"[%s]", {std::string_view("%d%n%s")}, "[%d%n%s]"},
      {"%f", {12.5}, "12.500000"},
      {"%f", {-56.4157114}, "-56.415711"},
      {"%2.0f|%8.0f|%9.0f", {5.0, -365.0, 1980.0}, " 5|    -365|     1980"},
      {"%02.0f:%0004.0f", {1.0, 5.0}, "01:0005"},
      {"%0004.0f", {2026.0}, "2026"},
      {"%9.0f", {2147483647.0}, "2147483647"},
      {"100%%", {}, "100%"},
      // a "%" that begins no conversion: the rest of the format goes out
      // unchanged, later conversions too
      {"a %f %\n", {1.0}, "a 1.000000 %\n"},
      {"a %f %", {1.0}, "a 1.000000 %"},
      {"a %f % \n", {1.0}, "a 1.000000 % \n"},
      {"%y %d", {std::int64_t{1}}, "%y %d"},
      {"x %5", {}, "x %5"},
      {"%\xC0%d", {std::int64_t{1}}, "%\xC0%d"},
      // more conversions than values print nothing for the missing ones
      {"<%d>", {}, "<>"},
  };
  for (const auto& c : cases) {
    std::string got;
    switch (c.values.size()) {
      case 0: got = FormatReportLine(c.format, {}); break;
      case 1: got = FormatReportLine(c.format, {c.values[0]}); break;
      case 2: got = FormatReportLine(c.format, {c.values[0], c.values[1]}); break;
      default: got = FormatReportLine(c.format, {c.values[0], c.values[1], c.values[2]}); break;
    }
    EXPECT_EQ(got, c.expected) << "format: " << c.format;
  }
}

class ReportFileTest : public testing::InScratchDir {};

TEST_F(ReportFileTest, TextModesStoreCrLfBinaryModesDoNot) {
  struct Case { const char* mode; const char* expected; };
  const Case cases[] = {{"w", "a\r\nb\r\n%"}, {"wb", "a\nb\n%"}};
  for (const auto& c : cases) {
    testing::WriteFile("f.txt", "old text that must go");
    auto f = ReportFile::Open("f.txt", c.mode);
    ASSERT_TRUE(f);
    f->WritePiece("a\nb");
    f->WriteChar('\n');
    f->WritePiece("%");
    f->Close();
    EXPECT_EQ(Read("f.txt"), c.expected) << c.mode;
  }
}

// Pieces with line feeds at either end, together, after a carriage return and
// beyond one buffer of the file; a piece without one after a piece with them.
TEST_F(ReportFileTest, TextModeTranslatesEveryLineFeedOfEachPiece) {
  std::string big, big_stored;
  for (int i = 0; i < 40000; ++i) {
    big += "ab\n";
    big_stored += "ab\r\n";
  }
  auto f = ReportFile::Open("f.txt", "w");
  ASSERT_TRUE(f);
  f->WritePiece("\n\nx\n");
  f->WritePiece("yz");
  f->WritePiece("\r\n");
  f->WriteFormatted("%d\n%s", {std::int64_t{7}, std::string_view("\n")});
  f->WritePiece(big);
  f->WritePiece("end");
  f->Close();
  const std::string file = Read("f.txt");
  const std::string expected = "\r\n\r\nx\r\nyz\r\r\n7\r\n\r\n" + big_stored + "end";
  EXPECT_EQ(file.size(), expected.size());
  // Compared whole, the difference shown by its first byte: a diff of 160 kB takes minutes.
  const auto differ = std::mismatch(file.begin(), file.end(), expected.begin(), expected.end());
  EXPECT_TRUE(file == expected) << "first difference at byte " << (differ.first - file.begin());
}

TEST_F(ReportFileTest, AppendModesKeepContentAndWriteAtTheEnd) {
  struct Case { const char* mode; const char* expected; };
  const Case cases[] = {{"a", "old\r\nx\r\n"}, {"a+", "old\r\nx\r\n"}, {"ab", "old\r\nx\n"}};
  for (const auto& c : cases) {
    testing::WriteFile("f.txt", "old\r\n");
    auto f = ReportFile::Open("f.txt", c.mode);
    ASSERT_TRUE(f);
    f->WriteFormatted("%s\n", {std::string_view("x")});
    f->Close();
    EXPECT_EQ(Read("f.txt"), c.expected) << c.mode;
  }
  EXPECT_FALSE(Exists("never.txt"));
  ASSERT_TRUE(ReportFile::Open("never.txt", "a"));
  EXPECT_TRUE(Exists("never.txt"));
}

TEST_F(ReportFileTest, OpenFailsOnADirectoryOrAnUnknownMode) {
  std::filesystem::create_directory("result.txt");
  EXPECT_FALSE(ReportFile::Open("result.txt", "w"));
  EXPECT_FALSE(ReportFile::Open("result.txt", "a+"));
  EXPECT_FALSE(ReportFile::Open("other.txt", "r+"));
  EXPECT_FALSE(Exists("other.txt"));
}

}  // namespace
}  // namespace marivond
