/*
 * Tests the Pythagoras-square code from date fields to written file: FillSquare turns the day,
 * month and year fields into nine digit counts, RowSums adds those counts into three 64-bit row
 * sums, and WritePythagorasReading takes both and writes pif.txt from blocks of
 * content::pythagoras. The helpers SumDigits, LeadingDigit and ParseWholeNumber are pinned on
 * their edges. A table of block shapes checks each stored block's key order, tag, line layout and
 * size. The writing tests run in a scratch directory and read back what was written.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content_tables.h"
#include "reckoning/numbers.h"
#include "reckoning/pythagoras.h"
#include "test_support.h"

namespace marivond {
namespace {

TEST(PythagorasSquare, CountsOfTheWorkedExamples) {
  struct Case {
    const char *day, *month, *year;
    std::array<std::int32_t, 9> counts;
  };
  // Counts index the digits 1 to 9. For 1 January 2000 they match the digits of 112000 with 4, 4,
  // 2 and 2 added: two ones, three twos and two fours.
  const Case cases[] = {
      {"1", "1", "2000", {2, 3, 0, 2, 0, 0, 0, 0, 0}},
      {"15", "3", "1985", {2, 1, 4, 0, 3, 0, 0, 1, 1}},
      {"9", "1", "1000", {4, 1, 0, 0, 0, 0, 1, 0, 1}},   // third number -7: fourth is 0
      {"05", "03", "1985", {3, 1, 3, 1, 2, 0, 0, 1, 1}},  // zeros typed stay in the text
      {"0", "0", "0", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const SquareFill fill = FillSquare(c.day, c.month, c.year);
    EXPECT_EQ(fill.status, SquareFill::Status::kDone) << c.day << c.month << c.year;
    EXPECT_EQ(fill.counts, c.counts) << c.day << c.month << c.year;
  }
}

TEST(PythagorasSquare, EmptyFieldsAndNumbersBeyondRange) {
  // An empty day or month field stops the fill with kEmptyField.
  EXPECT_EQ(FillSquare("1", "", "2000").status, SquareFill::Status::kEmptyField);
  EXPECT_EQ(FillSquare("", "1", "2000").status, SquareFill::Status::kEmptyField);
  // The joined text 3112999999 exceeds 2147483647, the largest value ParseWholeNumber accepts
  // below, and the fill reports kNotANumber while date_text still holds the join.
  const SquareFill big = FillSquare("31", "12", "999999");
  EXPECT_EQ(big.status, SquareFill::Status::kNotANumber);
  EXPECT_EQ(big.date_text, "3112999999");
  EXPECT_EQ(FillSquare("1", "1", "2x").status, SquareFill::Status::kNotANumber);
}

TEST(PythagorasSquare, HelpersOnTheirEdges) {
  EXPECT_EQ(SumDigits(""), 0);
  EXPECT_EQ(SumDigits("-7"), 0);
  // Summing stops at the first non-digit: "1985x9" gives 1+9+8+5 = 23 and ignores the final 9, and
  // "-7" gives 0 because it opens with a sign.
  EXPECT_EQ(SumDigits("1985x9"), 23);
  EXPECT_EQ(LeadingDigit(2147483647), 2);
  EXPECT_EQ(LeadingDigit(1000000000), 1);
  EXPECT_EQ(LeadingDigit(10), 1);
  EXPECT_EQ(LeadingDigit(9), 9);
  // A positive value yields its first digit; a negative value comes back unchanged.
  EXPECT_EQ(LeadingDigit(-500), -500);
  // Leading blanks and zeros are accepted but trailing blanks are not, and the value must fit 32
  // bits: 2147483648 fails while -2147483648 parses.
  EXPECT_EQ(ParseWholeNumber("2147483647"), 2147483647);
  EXPECT_EQ(ParseWholeNumber("2147483648"), std::nullopt);
  EXPECT_EQ(ParseWholeNumber("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(ParseWholeNumber("00012"), 12);
  EXPECT_EQ(ParseWholeNumber("  -7"), -7);
  EXPECT_EQ(ParseWholeNumber("7 "), std::nullopt);
  EXPECT_EQ(ParseWholeNumber(""), std::nullopt);
  EXPECT_EQ(ParseWholeNumber("-"), std::nullopt);
  // Rows group counts by index modulo 3: digits 1, 4 and 7 give 2+2+0 = 4, and digits 2, 5 and 8
  // give 3+0+0 = 3.
  EXPECT_EQ(RowSums({2, 3, 0, 2, 0, 0, 0, 0, 0}), (std::array<std::int64_t, 3>{4, 3, 0}));
}

TEST(PythagorasSquare, RowSumsOfHugeCountsDoNotWrap) {
  constexpr std::int32_t kMax = INT32_MAX;
  constexpr std::int64_t kMax64 = INT32_MAX;
  // Three INT32_MAX counts sum to 6442450941, which is past 32 bits; the second case's first row
  // is INT32_MAX + INT32_MAX + 1.
  const std::pair<std::array<std::int32_t, 9>, std::array<std::int64_t, 3>> cases[] = {
      {{kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax}, {3 * kMax64, 3 * kMax64, 3 * kMax64}},
      {{kMax, 1, 0, kMax, 0, 0, 1, kMax, 0}, {2 * kMax64 + 1, kMax64 + 1, 0}},
      {{kMax - 1, 0, 0, 1, 0, 0, 1, 0, 0}, {kMax64 + 1, 0, 0}},
  };
  for (const auto& [counts, sums] : cases) {
    const auto got = RowSums(counts);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(got[row], sums[row]) << "row " << row << " of " << counts[0];
  }
}

class PythagorasReadingTest : public testing::InScratchDir {};

TEST_F(PythagorasReadingTest, UnopenableFileReturnsZero) {
  // A directory named pif.txt makes the file unopenable, and the writer reports 0 even with
  // all-zero counts.
  std::filesystem::create_directory("pif.txt");
  EXPECT_EQ(WritePythagorasReading({}, {}), 0);
}

// Returns the first block with that key and fails the test softly on a missing one.
std::string_view Block(std::string_view key) {
  for (const auto& entry : content::pythagoras)
    if (entry.key == key) return entry.text;
  ADD_FAILURE() << "no block " << key;
  return {};
}

// Every tag in braces, in the order the text holds them.
std::vector<std::string> TagsOf(std::string_view text) {
  std::vector<std::string> tags;
  // Each '{' pairs with the next '}' after it, braces included, so "{1} x {22}" gives "{1}" and
  // "{22}"; an unclosed '{' ends the scan.
  for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const auto close = text.find('}', open);
    if (close == std::string_view::npos) break;
    tags.emplace_back(text.substr(open, close - open + 1));
  }
  return tags;
}

TEST_F(PythagorasReadingTest, WorkedExamplesWriteTheirBlocksInOrder) {
  struct Case {
    const char* date;
    std::array<std::int32_t, 9> counts;
    std::array<std::int64_t, 3> rows;
    std::vector<std::string> tags;
    std::vector<std::string_view> keys;  // every block written, rows included
    bool ends_with_line_feed;
  };
  // In the first case a ninth count of 0 writes block 9.1 tagged {9}, the same block that a count
  // of 1 writes in the second case; a third count of 4 writes no section-3 block at all.
  const Case cases[] = {
      {"1 January 2000", {2, 3, 0, 2, 0, 0, 0, 0, 0}, {4, 3, 0},
       {"{11}", "{222}", "{3=0}", "{44}", "{5=0}", "{6=0}", "{7=0}", "{8=0}", "{9}"},
       {"1.2", "2.4", "3.1", "4.2", "5.1", "6.1", "7.1", "8.1", "9.1", "10.5", "11.3", "12.1"},
       false},  // the bottom-row block for 0 or 1 puts its line feeds first
      {"3 March 1933 (four threes: no block)", {2, 2, 4, 1, 0, 1, 1, 0, 1}, {4, 2, 6},
       {"{11}", "{22}", "{4}", "{5=0}", "{6}", "{7}", "{8=0}", "{9}"},
       {"1.2", "2.3", "4.1", "5.1", "6.2", "7.2", "8.1", "9.1", "10.5", "11.2", "12.5"},
       true},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(WritePythagorasReading(c.counts, c.rows), 1) << c.date;
    const std::string file = Read("pif.txt");
    EXPECT_EQ(TagsOf(file), c.tags) << c.date;
    std::string expected;
    // The file is exactly the written blocks in order, each preceded by one line feed.
    for (auto key : c.keys) expected.append("\n").append(Block(key));
    EXPECT_EQ(file, expected) << c.date;
    ASSERT_FALSE(file.empty());
    // The last block decides the final byte: case one ends with 12.1, which puts its feeds first,
    // and case two ends with 12.5, which does not.
    EXPECT_EQ(file.back() == '\n', c.ends_with_line_feed) << c.date;
  }
}

// Counts past six all pick a section's last block, and so must the sums of
// their rows, however large.
TEST_F(PythagorasReadingTest, HugeCountsReadLikeSixOrMore) {
  constexpr std::int32_t kMax = INT32_MAX;
  const std::array<std::int32_t, 9> huge{kMax, kMax, kMax, kMax, kMax, kMax, 1, 1, 1};
  const std::array<std::int32_t, 9> six{6, 6, 6, 6, 6, 6, 1, 1, 1};
  // Counts of six with row sums of 13 each must write the same file as INT32_MAX counts whose row
  // sums are 2 * INT32_MAX + 1.
  ASSERT_EQ(WritePythagorasReading(six, RowSums(six)), 1);
  const std::string expected = Read("pif.txt");
  ASSERT_EQ(WritePythagorasReading(huge, RowSums(huge)), 1);
  EXPECT_EQ(Read("pif.txt"), expected);
}

// Pieces and cp1251 bytes of every block: sections 1 to 12, tests in writing
// order; row sections carry no tag.
struct BlockShape {
  // Must equal the key of the content entry at the same index.
  const char* key;
  // The one tag the block opens with; nullptr for sections 10 to 12.
  const char* tag;
  // The number of pieces PiecesOf must split the block into.
  int pieces;
  // The target size, which the block may miss by a tenth either way.
  std::size_t bytes;
};

constexpr BlockShape kBlocks[] = {
    {"1.1", "{1}", 4, 281},       {"1.2", "{11}", 4, 252},     {"1.3", "{111}", 4, 237},
    {"1.4", "{1111}", 4, 245},    {"1.5", "{11111}", 9, 580},  {"1.6", "{111111}", 4, 281},
    {"2.1", "{2=0}", 6, 424},     {"2.2", "{2}", 5, 289},      {"2.3", "{22}", 5, 305},
    {"2.4", "{222}", 3, 214},     {"2.5", "{2222}", 2, 145},   {"3.1", "{3=0}", 7, 506},
    {"3.2", "{3}", 3, 173},       {"3.3", "{33}", 1, 76},      {"3.4", "{333}", 3, 176},
    {"4.1", "{4}", 3, 155},       {"4.2", "{44}", 2, 103},     {"4.3", "{444}", 2, 122},
    {"5.1", "{5=0}", 5, 347},     {"5.2", "{5}", 2, 140},      {"5.3", "{55}", 5, 296},
    {"5.4", "{555}", 3, 194},     {"5.5", "{5555}", 4, 268},   {"6.1", "{6=0}", 4, 250},
    {"6.2", "{6}", 4, 248},       {"6.3", "{66}", 3, 167},     {"6.4", "{666}", 6, 392},
    {"6.5", "{6666}", 4, 275},    {"7.1", "{7=0}", 5, 321},    {"7.2", "{7}", 4, 245},
    {"7.3", "{77}", 8, 522},      {"7.4", "{777}", 5, 324},    {"7.5", "{7777}", 3, 155},
    {"8.1", "{8=0}", 5, 311},     {"8.2", "{8}", 2, 94},       {"8.3", "{88}", 5, 271},
    {"8.4", "{888}", 4, 215},     {"8.5", "{8888}", 2, 143},   {"9.1", "{9}", 4, 232},
    {"9.2", "{99}", 3, 206},      {"9.3", "{999}", 4, 226},    {"9.4", "{9999}", 6, 394},
    {"10.1", nullptr, 2, 155},    {"10.2", nullptr, 3, 209},   {"10.3", nullptr, 3, 190},
    {"10.4", nullptr, 3, 200},    {"10.5", nullptr, 4, 327},   {"10.6", nullptr, 4, 272},
    {"10.7", nullptr, 2, 158},    {"11.1", nullptr, 3, 181},   {"11.2", nullptr, 3, 171},
    {"11.3", nullptr, 3, 217},    {"11.4", nullptr, 2, 141},   {"11.5", nullptr, 4, 316},
    {"11.6", nullptr, 3, 179},    {"12.1", nullptr, 2, 160},   {"12.2", nullptr, 2, 89},
    {"12.3", nullptr, 4, 272},    {"12.4", nullptr, 3, 188},   {"12.5", nullptr, 3, 234},
};
// The target for all blocks together; the stored total may stray 5% from it, so 13737 to 15181
// bytes pass.
constexpr std::size_t kTableBytes = 14459;

// Splits a block into pieces. Most blocks are lines each ending with a line
// feed; the bottom-row blocks for 0 or 1 and for 3 put a line feed before every
// line instead, and one after their first line too. Empty on a malformed block.
std::vector<std::string_view> PiecesOf(std::string_view text, bool feeds_first) {
  std::vector<std::string_view> pieces;
  std::size_t at = 0;
  if (feeds_first) {
    // The search starts at 1 to skip the leading line feed; end equal to 1 would mean an empty
    // first line.
    const auto end = text.find('\n', 1);
    if (text.empty() || text[0] != '\n' || end == std::string_view::npos || end == 1) return {};
    pieces.push_back(text.substr(0, end + 1));
    // After the first piece, each piece runs from its line feed up to the next one: "\nA\n\nB\nC"
    // splits into "\nA\n", "\nB" and "\nC". A piece shorter than 2 bytes, left by doubled or
    // trailing line feeds, makes the block malformed.
    for (at = end + 1; at < text.size();) {
      const auto next = text.find('\n', at + 1);
      const auto piece = text.substr(at, next == std::string_view::npos ? next : next - at);
      if (piece.size() < 2 || piece[0] != '\n') return {};
      pieces.push_back(piece);
      at += piece.size();
    }
    return pieces;
  }
  // Empty text yields no pieces, which the piece count then rejects.
  while (at < text.size()) {
    const auto end = text.find('\n', at);
    if (end == std::string_view::npos || end == at) return {};  // unterminated or empty line
    pieces.push_back(text.substr(at, end + 1 - at));
    at = end + 1;
  }
  return pieces;
}

TEST(PythagorasContent, BlocksKeepTheirShapeTagsAndSizes) {
  ASSERT_EQ(content::pythagoras.size(), std::size(kBlocks));
  // Indexed by section number 1 to 12; index 0 stays unused.
  std::size_t section_bytes[13] = {}, section_target[13] = {}, total = 0;
  for (std::size_t i = 0; i < std::size(kBlocks); ++i) {
    const BlockShape& b = kBlocks[i];
    const std::string_view text = content::pythagoras[i].text;
    ASSERT_EQ(content::pythagoras[i].key, b.key) << "entry " << i;
    const std::string_view key = b.key;
    const bool feeds_first = key == "12.1" || key == "12.3";
    const auto pieces = PiecesOf(text, feeds_first);
    EXPECT_EQ(static_cast<int>(pieces.size()), b.pieces) << b.key << ": pieces (0: malformed lines)";
    for (auto piece : pieces) {
      // The limit of 96 counts the piece's line feeds in.
      EXPECT_LE(piece.size(), 96u) << b.key << ": " << piece;
    }
    EXPECT_EQ(text.find_first_of("%\t\r"), std::string_view::npos) << b.key;
    if (b.tag) {
      const std::string_view tag = b.tag;
      EXPECT_TRUE(text.starts_with(tag)) << b.key << " lacks " << tag;
      EXPECT_EQ(TagsOf(text), std::vector<std::string>{b.tag}) << b.key;
      // More than one character must follow the tag, and the first of them may not be a blank.
      EXPECT_GT(text.size(), tag.size() + 1) << b.key;
      if (text.size() > tag.size()) {
        EXPECT_NE(text[tag.size()], ' ') << b.key << ": the text follows the tag at once";
      }
    } else {
      EXPECT_TRUE(TagsOf(text).empty()) << b.key << ": row blocks carry no tag";
    }
    // Sizes may stray a tenth from the block's target.
    EXPECT_LE(text.size() * 10, b.bytes * 11) << b.key << ": " << text.size() << " bytes";
    EXPECT_GE(text.size() * 10, b.bytes * 9) << b.key << ": " << text.size() << " bytes";
    // The section is the number before the dot, so "10.3" counts toward section 10.
    const int section = std::stoi(std::string(key.substr(0, key.find('.'))));
    section_bytes[section] += text.size();
    section_target[section] += b.bytes;
    total += text.size();
  }
  for (int s = 1; s <= 12; ++s) {
    std::printf("[ size     ] pythagoras section %-2d %6zu bytes of %6zu (%5.1f%%)\n", s, section_bytes[s],
                section_target[s],
                100.0 * static_cast<double>(section_bytes[s]) / static_cast<double>(section_target[s]));
  }
  std::printf("[ size     ] pythagoras total      %6zu bytes of %6zu (%5.1f%%)\n", total, kTableBytes,
              100.0 * static_cast<double>(total) / static_cast<double>(kTableBytes));
  EXPECT_LE(total * 20, kTableBytes * 21);
  EXPECT_GE(total * 20, kTableBytes * 19);
}

}  // namespace
}  // namespace marivond
