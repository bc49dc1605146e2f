// The sixteen socionics types and the scoring of the 28-pair type test.
#pragma once

#include <array>
#include <string_view>

namespace marivond {

enum class Answer { kNone, kFirst, kSecond };
enum class TestSex { kMen, kWomen };

// The 28 pairs of one test, in pair order.
using TypeTestAnswers = std::array<Answer, 28>;

struct TestWordPair {
  std::string_view first, second;  // cp1251, as captioned (trailing blanks kept)
  bool first_on_right;             // where the first word stands in its row
};

// Pairs 1-7 rational/irrational, 8-14 logic/ethics, 15-21 sensing/intuition,
// 22-28 extravert/introvert; the first word counts for the first side.
extern const std::array<TestWordPair, 28> kTestWordPairs;

struct SocionicsType {
  bool rational, logic, sensing, extravert;
  std::string_view code;          // e.g. "ENTJ"
  std::string_view type_name;     // cp1251
  std::string_view role;          // cp1251
  std::string_view male;          // pseudonym, cp1251
  std::string_view female;        // pseudonym, cp1251
};

// In the order the scoring tries them, which is also the male list's order.
extern const std::array<SocionicsType, 16> kSocionicsTypes;

// The male or female pseudonym of the scored type, or "Ошибка" (cp1251) when
// a pair is unanswered or a scale ties.
std::string_view ScoreTypeTest(const TypeTestAnswers& answers, TestSex sex);

}  // namespace marivond
