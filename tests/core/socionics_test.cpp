/*
 * Tests the socionics part: scoring the 28 answers of the type test into a pseudonym for men or
 * women, the stored word-pair captions, the 16×16 relation table and the relation texts written to
 * socio.txt. ByPseudonym maps table names back to type records, so the table test can work out
 * which of the four scales differ for each pair. CrLfLines splits a written file into lines for
 * the layout checks. The relation-text tests run in a scratch directory because WriteRelationText
 * overwrites socio.txt there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "socionics/relations.h"
#include "socionics/types.h"
#include "test_support.h"

namespace marivond {
namespace {

using testing::Cp;

// Answers with `firsts[s]` first words chosen in block s, the rest second words.
TypeTestAnswers Answers(std::array<int, 4> firsts) {
  // Block s covers indices s*7 to s*7+6; for example, Answers({3, …}) sets indices 0–2 to kFirst
  // and 3–6 to kSecond.
  TypeTestAnswers a{};
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < 7; ++k) a[s * 7 + k] = k < firsts[s] ? Answer::kFirst : Answer::kSecond;
  return a;
}

TEST(TypeTest, ScoresByStrictMajorities) {
  struct Case {
    TypeTestAnswers answers;
    const char *men, *women;
  };
  // Every word is answered except the last one of the last block, and that single gap gives the
  // error pseudonym for both sexes.
  TypeTestAnswers missing_one = Answers({7, 7, 7, 7});
  missing_one[27] = Answer::kNone;
  // {4,4,4,4} scores like {7,7,7,7}, so four first words out of seven decide a block. In {3,3,4,2}
  // blocks 0, 1 and 3 lean to the second word and block 2 to the first.
  const Case cases[] = {
      {Answers({7, 7, 7, 7}), "Штирлиц", "Мэри Поппинс"},
      {Answers({0, 0, 0, 0}), "Есенин", "Ассоль"},
      {Answers({3, 3, 4, 2}), "Дюма", "Душечка"},
      {Answers({4, 4, 4, 4}), "Штирлиц", "Мэри Поппинс"},
      {Answers({7, 7, 0, 7}), "Джек Лондон", "Скарлетт О'Хара"},
      {missing_one, "Ошибка", "Ошибка"},
      {TypeTestAnswers{}, "Ошибка", "Ошибка"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreTypeTest(c.answers, TestSex::kMen), Cp(c.men));
    EXPECT_EQ(ScoreTypeTest(c.answers, TestSex::kWomen), Cp(c.women));
  }
}

TEST(TypeTest, WordPairsKeepTheirStoredCaptions) {
  // Captions are compared byte for byte, including trailing blanks and the spelling as stored.
  EXPECT_EQ(kTestWordPairs[11].first, Cp("Голова "));
  EXPECT_EQ(kTestWordPairs[12].first, Cp("Мысли "));
  EXPECT_EQ(kTestWordPairs[27].first, Cp("Отважный "));
  EXPECT_EQ(kTestWordPairs[26].first, Cp("Высказываться в слух"));
  // first_on_right holds at positions 0, 2, 4 and 6 of each block of seven. For example, k=9 gives
  // 9%7=2, which is true, and k=10 gives 3, which is false.
  for (std::size_t k = 0; k < 28; ++k) EXPECT_EQ(kTestWordPairs[k].first_on_right, (k % 7) % 2 == 0) << k;
}

// Linear search by the male or the female pseudonym. It returns nullptr when no type carries the
// name, and the callers assert against that.
const SocionicsType* ByPseudonym(std::string_view name, bool male) {
  for (const auto& t : kSocionicsTypes)
    if ((male ? t.male : t.female) == name) return &t;
  return nullptr;
}

// Every cell against the rule of differing scales and the man's J or P.
TEST(Relations, TableFollowsTheRuleAndIsALatinSquare) {
  // Index: bit 0 J/P, bit 1 T/F, bit 2 S/N, bit 3 E/I differ.
  const std::map<int, std::pair<const char*, const char*>> rule = {
      {0, {"Т", "Т"}},    {1, {"кт", "кт"}}, {2, {"д", "ро"}},   {4, {"ро", "д"}},
      {8, {"пп", "пп"}},  {3, {"п", "П"}},   {5, {"П", "п"}},    {9, {"З", "З"}},
      {6, {"сэ", "сэ"}},  {10, {"пД", "М"}}, {12, {"М", "пД"}},  {7, {"А", "А"}},
      {11, {"Р", "р"}},   {13, {"р", "Р"}},  {14, {"Д", "Д"}},   {15, {"К", "К"}},
  };
  // Each column gathers its codes across all rows. Together with in_row, 16 distinct codes in
  // every row and every column makes the table a Latin square.
  std::array<std::set<std::string_view>, 16> in_column;
  for (const auto& man_name : kRelationRows) {
    const SocionicsType* man = ByPseudonym(man_name, true);
    ASSERT_NE(man, nullptr);
    std::set<std::string_view> in_row;
    for (std::size_t c = 0; c < 16; ++c) {
      const SocionicsType* woman = ByPseudonym(kRelationColumns[c], false);
      ASSERT_NE(woman, nullptr);
      // For example, a pair that differs only in E/I gives 8, which is "пп". A pair that differs
      // in J/P and T/F gives 3, which is "п" for a rational man and "П" for an irrational one.
      const int differ = (man->rational != woman->rational) | (man->logic != woman->logic) << 1 |
                         (man->sensing != woman->sensing) << 2 | (man->extravert != woman->extravert) << 3;
      // The rule holds all 16 values from 0 to 15, so at() always finds a key.
      const auto& [if_j, if_p] = rule.at(differ);
      const std::string_view code = LookUpRelation(man_name, kRelationColumns[c]);
      EXPECT_EQ(code, Cp(man->rational ? if_j : if_p));
      in_row.insert(code);
      in_column[c].insert(code);
    }
    EXPECT_EQ(in_row.size(), 16u);
  }
  for (const auto& column : in_column) EXPECT_EQ(column.size(), 16u);
}

TEST(Relations, LookUpComparesWholeTextsExactly) {
  struct Case { const char *male, *female, *code; };
  const Case cases[] = {
      {"Джек Лондон", "Алиса", "кт"},     {"Дон Кихот", "Алиса", "Т"},
      {"Дон Кихот", "Душечка", "Д"},      {"Дон Кихот", "Васса", "д"},
      {"Дон Кихот", "Маргарита", "П"},    {"Гамлет", "Алиса", "п"},
      {"Дон Кихот", "Мальвина", "Р"},     {"Максим Горький", "Алиса", "р"},
      {"дон Кихот", "Алиса", "error"},    {"Дон Кихот ", "Алиса", "error"},
      {"Алиса", "Дон Кихот", "error"},    {"Ошибка", "Алиса", "error"},
      {"", "", "error"},
  };
  // The match is exact: a changed letter case, a trailing blank, swapped roles, "Ошибка" or empty
  // names all give "error".
  for (const auto& c : cases) EXPECT_EQ(LookUpRelation(Cp(c.male), Cp(c.female)), Cp(c.code)) << c.male;
}

class RelationTextTest : public testing::InScratchDir {};

TEST_F(RelationTextTest, ErrorAndUnknownKeys) {
  // "error" writes the internal-error sentence, and an unknown code leaves socio.txt reading as
  // empty.
  WriteRelationText("error");
  EXPECT_EQ(Read("socio.txt"), Cp("Внутренняя ошибка."));
  WriteRelationText(Cp("ХХ"));
  EXPECT_EQ(Read("socio.txt"), "");
  std::filesystem::remove("socio.txt");
  // With a directory in place of socio.txt the open fails, and the call must return without
  // touching it.
  std::filesystem::create_directory("socio.txt");
  WriteRelationText("error");  // cannot open: nothing happens
  EXPECT_TRUE(std::filesystem::is_directory("socio.txt"));
}

// The codes of a direction pair, "П"/"п" and "Р"/"р", write identical contents.
TEST_F(RelationTextTest, BothDirectionsShareOneText) {
  WriteRelationText(Cp("П"));
  const std::string upper = Read("socio.txt");
  WriteRelationText(Cp("п"));
  EXPECT_EQ(Read("socio.txt"), upper);
  WriteRelationText(Cp("Р"));
  const std::string revision = Read("socio.txt");
  WriteRelationText(Cp("р"));
  EXPECT_EQ(Read("socio.txt"), revision);
}


// The stored texts against their layout: heading, empty line, one line per
// paragraph, CR LF ends, and the sizes they were written to.
struct RelationLayout {
  const char* code;
  const char* heading;
  // Number of text lines after the heading and the blank line.
  std::size_t paragraphs;
  std::size_t bytes;  // target size of "socio.txt"
};

// "П" and "п" share their heading and size, as do "Р" and "р". These two shared pairs are why 16
// codes give 14 distinct texts.
constexpr RelationLayout kRelationLayouts[] = {
    {"Т", "  Тождественные отношения", 1, 1975},
    {"Д", "Дуальные отношения", 3, 2603},
    {"А", "Отношения активации", 1, 2444},
    {"З", "Зеркальные отношения", 1, 2118},
    {"П", "Отношения социального заказа", 1, 2591},
    {"Р", "Отношения социальной ревизии", 1, 2448},
    {"д", "Деловые отношения", 1, 1571},
    {"М", "Миражные отношения", 1, 1611},
    {"сэ", "Отношения суперэго", 1, 1708},
    {"пп", "Отношения полной противоположности", 1, 1700},
    {"кт", "Отношения квазитождества", 1, 1863},
    {"К", "Конфликтные отношения", 1, 1598},
    {"п", "Отношения социального заказа", 1, 2591},
    {"р", "Отношения социальной ревизии", 1, 2448},
    {"ро", "Родственные отношения", 1, 1889},
    {"пД", "Полудуальные отношения", 1, 1680},
};

// The lines of a CR LF file that ends with a line end; a bare LF or CR fails.
std::vector<std::string> CrLfLines(const std::string& file) {
  // For example, "A\r\n\r\nB\r\n" gives {"A", "", "B"}. "A\r\nB" reports a failure and returns
  // {"A"}, and an empty file gives no lines.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < file.size()) {
    const std::size_t end = file.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "no CR LF after the last line";
      break;
    }
    lines.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  // A bare CR or LF left inside a line means a mixed line end.
  for (const auto& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line end";
  return lines;
}

// In cp1251 the bytes 0xC0–0xFF are the letters А to я, 0xA8 is Ё and 0xB8 is ё.
bool IsCyrillic(unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; }

TEST_F(RelationTextTest, EveryTextKeepsItsLayout) {
  std::size_t total = 0;
  std::set<std::string> distinct;
  for (const auto& r : kRelationLayouts) {
    SCOPED_TRACE(r.code);
    WriteRelationText(Cp(r.code));
    const std::string file = Read("socio.txt");
    const std::vector<std::string> lines = CrLfLines(file);
    ASSERT_EQ(lines.size(), r.paragraphs + 2);
    EXPECT_EQ(lines[0], Cp(r.heading));
    EXPECT_EQ(lines[1], "");
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      EXPECT_EQ(line.find('\t'), std::string::npos) << "line " << i;
      if (i != 1) {
        ASSERT_FALSE(line.empty()) << "line " << i;
        EXPECT_NE(line.back(), ' ') << "line " << i;
      }
      if (i > 0 && !line.empty()) {
        EXPECT_NE(line.front(), ' ') << "line " << i;
      }
    }
    // Only the "З" text holds a percent sign. It holds exactly one, followed by a blank and a
    // Cyrillic letter.
    const std::size_t percent = file.find('%');
    if (std::string_view(r.code) == "З") {
      ASSERT_NE(percent, std::string::npos);
      EXPECT_EQ(file.find('%', percent + 1), std::string::npos);
      ASSERT_LT(percent + 2, file.size());
      EXPECT_EQ(file[percent + 1], ' ');
      EXPECT_TRUE(IsCyrillic(static_cast<unsigned char>(file[percent + 2])));
    } else {
      EXPECT_EQ(percent, std::string::npos);
    }
    // Sizes are only printed, not asserted. For example, 2000 bytes against 1975 prints +1.3%.
    std::printf("[ size     ] relation %-3s %5zu bytes of %5zu (%+5.1f%%)\n", r.code, file.size(), r.bytes,
                100.0 * (static_cast<double>(file.size()) - static_cast<double>(r.bytes)) / static_cast<double>(r.bytes));
    // Each distinct text is counted once, so the shared "П"/"п" and "Р"/"р" texts add their size a
    // single time.
    if (distinct.insert(file).second) total += file.size();
  }
  WriteRelationText("error");
  total += Read("socio.txt").size();
  EXPECT_EQ(distinct.size(), 14u);
  std::printf("[ size     ] relations: 14 texts and \"error\" %zu bytes of 27773 (%+5.1f%%)\n", total,
              100.0 * (static_cast<double>(total) - 27773.0) / 27773.0);
}

TEST_F(RelationTextTest, DualityPairGetsThreeParagraphs) {
  // Дон Кихот with Душечка looks up "Д", so this file must equal a direct write of "Д". Its five
  // lines are the heading, the blank line and three non-empty paragraphs.
  WriteRelationText(LookUpRelation(Cp("Дон Кихот"), Cp("Душечка")));
  const std::string file = Read("socio.txt");
  WriteRelationText(Cp("Д"));
  EXPECT_EQ(file, Read("socio.txt"));
  const std::vector<std::string> lines = CrLfLines(file);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], Cp("Дуальные отношения"));
  for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_FALSE(lines[i].empty()) << "line " << i;
}

}  // namespace
}  // namespace marivond
