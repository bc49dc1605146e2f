// The socionics test and texts: scoring of any answers, the relation lookup
// and the description and relation writers with any key. Writes socio.txt in
// the current directory.
//
// Input: byte 0 picks the part. Scoring: 28 answer bytes (0 none, 1 first,
// 2 second, by remainder) and a sex byte. Lookup and writers: two bytes pick a
// man and a woman (16 or more: the text that follows), then the texts, a man's
// and a woman's on their own lines.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "fuzz_check.h"
#include "report/cp1251.h"
#include "socionics/descriptions.h"
#include "socionics/relations.h"
#include "socionics/types.h"

namespace {

using namespace marivond::literals;

// The sixteen types by their four scales, written out here rather than taken
// from the program's table, so the checks do not lean on it.
struct Type {
  bool rational, logic, sensing, extravert;
  std::string_view type_name, male, female;
};
constexpr std::array<Type, 16> kTypes = {{
    {true, true, false, true, "Логико-интуитивный экстраверт"_cp, "Джек Лондон"_cp, "Скарлетт О'Хара"_cp},
    {true, true, false, false, "Логико-интуитивный интроверт"_cp, "Робеспьер"_cp, "Вера Павловна"_cp},
    {true, true, true, true, "Логико-сенсорный экстраверт"_cp, "Штирлиц"_cp, "Мэри Поппинс"_cp},
    {true, true, true, false, "Логико-сенсорный интроверт"_cp, "Максим Горький"_cp, "Мальвина"_cp},
    {true, false, false, true, "Этико-интуитивный экстраверт"_cp, "Гамлет"_cp, "Маргарита"_cp},
    {true, false, false, false, "Этико-интуитивный интроверт"_cp, "Достоевский"_cp, "Золушка"_cp},
    {true, false, true, true, "Этико-сенсорный экстраверт"_cp, "Гюго"_cp, "Таис"_cp},
    {true, false, true, false, "Этико-сенсорный интроверт"_cp, "Драйзер"_cp, "Герда"_cp},
    {false, true, false, true, "Интуитивно-логический экстраверт"_cp, "Дон Кихот"_cp, "Алиса"_cp},
    {false, true, false, false, "Интуитивно-логический интроверт"_cp, "Бальзак"_cp, "Мисс Марпл"_cp},
    {false, false, false, true, "Интуитивно-этический экстраверт"_cp, "Гексли"_cp, "Джулия Ламберт"_cp},
    {false, false, false, false, "Интуитивно-этический интроверт"_cp, "Есенин"_cp, "Ассоль"_cp},
    {false, true, true, true, "Сенсорно-логический экстраверт"_cp, "Жуков"_cp, "Васса"_cp},
    {false, true, true, false, "Сенсорно-логический интроверт"_cp, "Габен"_cp, "Консуэло"_cp},
    {false, false, true, true, "Сенсорно-этический экстраверт"_cp, "Наполеон"_cp, "Лолита"_cp},
    {false, false, true, false, "Сенсорно-этический интроверт"_cp, "Дюма"_cp, "Душечка"_cp},
}};

constexpr std::array<std::string_view, 16> kRelationCodes = {
    "Т"_cp, "Д"_cp, "А"_cp, "З"_cp, "П"_cp, "Р"_cp, "д"_cp, "М"_cp,
    "сэ"_cp, "пп"_cp, "кт"_cp, "К"_cp, "ро"_cp, "пД"_cp, "п"_cp, "р"_cp};

const Type* ByScales(bool rational, bool logic, bool sensing, bool extravert) {
  for (const Type& t : kTypes)
    if (t.rational == rational && t.logic == logic && t.sensing == sensing && t.extravert == extravert) return &t;
  return nullptr;
}

int IndexOf(std::string_view Type::*name, std::string_view text) {
  for (std::size_t k = 0; k < kTypes.size(); ++k)
    if (kTypes[k].*name == text) return static_cast<int>(k);
  return -1;
}

void CheckScoring(const unsigned char* data, std::size_t size) {
  marivond::TypeTestAnswers answers{};
  std::array<int, 4> first{}, second{};
  bool all_answered = true;
  for (std::size_t k = 0; k < 28; ++k) {
    const int pick = k < size ? data[k] % 3 : 0;
    answers[k] = pick == 1 ? marivond::Answer::kFirst : pick == 2 ? marivond::Answer::kSecond : marivond::Answer::kNone;
    all_answered = all_answered && pick != 0;
    (pick == 1 ? first : second)[k / 7] += pick != 0;
  }
  const bool women = size > 28 && (data[28] & 1);
  const std::string_view got =
      marivond::ScoreTypeTest(answers, women ? marivond::TestSex::kWomen : marivond::TestSex::kMen);
  if (!all_answered) {
    FUZZ_CHECK(got == "Ошибка"_cp);
    return;
  }
  // Seven answers a scale: a strict majority always settles it.
  const Type* type = ByScales(first[0] > second[0], first[1] > second[1], first[2] > second[2], first[3] > second[3]);
  FUZZ_CHECK(type != nullptr);
  FUZZ_CHECK(got == (women ? type->female : type->male));
}

void CheckLookupAndWriters(std::string_view man, std::string_view woman) {
  const int m = IndexOf(&Type::male, man), w = IndexOf(&Type::female, woman);
  const std::string_view code = marivond::LookUpRelation(man, woman);
  if (m < 0 || w < 0) {
    FUZZ_CHECK(code == "error");
  } else {
    FUZZ_CHECK(std::find(kRelationCodes.begin(), kRelationCodes.end(), code) != kRelationCodes.end());
    const Type& a = kTypes[m];
    const Type& b = kTypes[w];
    // Each code stands once in every row and once in every column.
    std::array<std::string_view, 16> row, column;
    for (std::size_t k = 0; k < 16; ++k) {
      row[k] = marivond::LookUpRelation(a.male, kTypes[k].female);
      column[k] = marivond::LookUpRelation(kTypes[k].male, kTypes[w].female);
    }
    for (auto* codes : {&row, &column}) {
      std::sort(codes->begin(), codes->end());
      FUZZ_CHECK(std::adjacent_find(codes->begin(), codes->end()) == codes->end());
    }
    if (m == w) FUZZ_CHECK(code == "Т"_cp);
    // Duals differ on every scale but the rational one; conflictors on all four.
    if (a.rational == b.rational && a.logic != b.logic && a.sensing != b.sensing && a.extravert != b.extravert)
      FUZZ_CHECK(code == "Д"_cp);
    if (a.rational != b.rational && a.logic != b.logic && a.sensing != b.sensing && a.extravert != b.extravert)
      FUZZ_CHECK(code == "К"_cp);
  }

  // A relation text for every code and for "error"; nothing for any other key.
  marivond::WriteRelationText(code);
  const std::string relation = fuzz::TakeFile("socio.txt");
  FUZZ_CHECK(!relation.empty() && fuzz::EveryLineEndIsCrLf(relation));
  marivond::WriteRelationText(man);
  const bool man_is_code = man == "error" ||
                           std::find(kRelationCodes.begin(), kRelationCodes.end(), man) != kRelationCodes.end();
  FUZZ_CHECK(fuzz::TakeFile("socio.txt").empty() != man_is_code);

  // The descriptions: the type's name heads the text of a listed key, and any
  // other key leaves the file empty.
  const auto check_description = [](void (*write)(std::string_view), std::string_view key, int index) {
    write(key);
    const std::string text = fuzz::TakeFile("socio.txt");
    if (index < 0) {
      FUZZ_CHECK(text.empty());
      return;
    }
    FUZZ_CHECK(fuzz::EveryLineEndIsCrLf(text));
    FUZZ_CHECK(text.find(kTypes[index].type_name) < text.find('\n'));
  };
  check_description(marivond::WriteMaleTypeTextFull, man, m);
  check_description(marivond::WriteMaleTypeTextBrief, man, m);
  check_description(marivond::WriteFemaleTypeText, woman, w);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  if (size == 0) return 0;
  if (data[0] % 2 == 0) {
    CheckScoring(data + 1, size - 1);
    return 0;
  }
  if (size < 3) return 0;
  const auto texts = fuzz::Split(fuzz::AsText(data + 3, size - 3), '\n', 2);
  const std::string_view man = data[1] < 16 ? kTypes[data[1]].male : texts[0];
  const std::string_view woman = data[2] < 16 ? kTypes[data[2]].female : texts.size() > 1 ? texts[1] : std::string_view{};
  CheckLookupAndWriters(man, woman);
  return 0;
}
