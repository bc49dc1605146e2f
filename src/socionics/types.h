// The sixteen socionics types and the scoring of the 28-pair type test.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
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

// The sixteen types, in the order the scoring tries them; the male list
// follows this order too.
enum class TypeId : std::uint8_t {
  kEntj, kIntj, kEstj, kIstj, kEnfj, kInfj, kEsfj, kIsfj,
  kEntp, kIntp, kEnfp, kInfp, kEstp, kIstp, kEsfp, kIsfp,
};
inline constexpr std::size_t kTypeCount = 16;

struct SocionicsType {
  TypeId id;
  bool rational, logic, sensing, extravert;
  std::string_view code;          // e.g. "ENTJ"
  std::string_view type_name;     // cp1251
  std::string_view role;          // cp1251
  std::string_view male;          // pseudonym, cp1251
  std::string_view female;        // pseudonym, cp1251
};

// Indexed by TypeId.
extern const std::array<SocionicsType, kTypeCount> kSocionicsTypes;

inline const SocionicsType& TypeOf(TypeId id) { return kSocionicsTypes[static_cast<std::size_t>(id)]; }

// The type a male or female pseudonym names (cp1251, byte for byte).
std::optional<TypeId> TypeByMale(std::string_view male);
std::optional<TypeId> TypeByFemale(std::string_view female);

// The order of the female list (and of the relation table's columns).
extern const std::array<TypeId, kTypeCount> kFemaleListOrder;

// The male or female pseudonym of the scored type, or "Ошибка" (cp1251) when
// a pair is unanswered or a scale ties.
std::string_view ScoreTypeTest(const TypeTestAnswers& answers, TestSex sex);

}  // namespace marivond
