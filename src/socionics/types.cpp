/*
 * Holds the fixed data of the socionics test and the type tables, and turns a test's answers into
 * a type. The 28 word pairs fall into four scales of seven, and each scale votes for one of a
 * type's four flags. ScoreTypeTest counts the votes, then tries each entry of kSocionicsTypes in
 * TypeId order until one has the winning side on every scale. The type table is indexed by TypeId,
 * which a compile-time check enforces, while kFemaleListOrder gives the separate order of the
 * female list and of the relation table's columns.
 */
#include "socionics/types.h"

#include "report/cp1251.h"

namespace marivond {

// Zero-based pairs 0-6, 7-13, 14-20 and 21-27 make the four scales that ScoreTypeTest finds by
// pair / 7. first_on_right only moves the first word to the right of its row; it does not change
// which side the word counts for.
const std::array<TestWordPair, 28> kTestWordPairs = {{
    {"Систематический"_cp, "Спонтанный"_cp, true},
    {"Структура"_cp, "Течение"_cp, false},
    {"План"_cp, "Импровизация"_cp, true},
    {"Решение"_cp, "Импульс"_cp, false},
    {"Систематичность"_cp, "Случайность"_cp, true},
    {"Организованный"_cp, "Импульсивный"_cp, false},
    {"Подготовка"_cp, "Экспромт"_cp, true},
    {"Решительный"_cp, "Преданный"_cp, true},
    {"Твердый"_cp, "Мягкосердечный"_cp, false},
    {"Склонный к критике"_cp, "Доброжелательный"_cp, true},
    {"Преимущество"_cp, "Удача"_cp, false},
    {"Голова "_cp, "Сердце"_cp, true},
    {"Мысли "_cp, "Чувства"_cp, false},
    {"Анализировать"_cp, "Симпатизировать"_cp, true},
    {"Фактический"_cp, "Теоретический"_cp, true},
    {"Применяем на практике"_cp, "Поиск скрытого смысла"_cp, false},
    {"Опыт"_cp, "Теории"_cp, true},
    {"Рассудительный"_cp, "Удивительный"_cp, false},
    {"Практик"_cp, "Фантазер"_cp, true},
    {"Реалист"_cp, "Мечтатель"_cp, false},
    {"Реальность"_cp, "Перспективность"_cp, true},
    {"Шумный"_cp, "Тихий"_cp, true},
    {"Оживленный"_cp, "Спокойный"_cp, false},
    {"Общительность"_cp, "Сосредоточенность"_cp, true},
    {"Расходование энергии"_cp, "Сохранение энергии"_cp, false},
    {"Ориентированный во внешний мир"_cp, "Ориентированный внутрь"_cp, true},
    {"Высказываться в слух"_cp, "Переживать в себе"_cp, false},
    {"Отважный "_cp, "Хладнокровный"_cp, true},
}};

// The four flags of the sixteen entries are all distinct, so once no scale ties exactly one entry
// matches. The entries stand in TypeId order, as the check below requires.
constexpr std::array<SocionicsType, kTypeCount> kSocionicsTypes = {{
    {TypeId::kEntj, true, true, false, true, "ENTJ", "Логико-интуитивный экстраверт"_cp, "Предприниматель"_cp, "Джек Лондон"_cp, "Скарлетт О'Хара"_cp},
    {TypeId::kIntj, true, true, false, false, "INTJ", "Логико-интуитивный интроверт"_cp, "Аналитик"_cp, "Робеспьер"_cp, "Вера Павловна"_cp},
    {TypeId::kEstj, true, true, true, true, "ESTJ", "Логико-сенсорный экстраверт"_cp, "Администратор"_cp, "Штирлиц"_cp, "Мэри Поппинс"_cp},
    {TypeId::kIstj, true, true, true, false, "ISTJ", "Логико-сенсорный интроверт"_cp, "Инспектор"_cp, "Максим Горький"_cp, "Мальвина"_cp},
    {TypeId::kEnfj, true, false, false, true, "ENFJ", "Этико-интуитивный экстраверт"_cp, "Наставник"_cp, "Гамлет"_cp, "Маргарита"_cp},
    {TypeId::kInfj, true, false, false, false, "INFJ", "Этико-интуитивный интроверт"_cp, "Гуманист"_cp, "Достоевский"_cp, "Золушка"_cp},
    {TypeId::kEsfj, true, false, true, true, "ESFJ", "Этико-сенсорный экстраверт"_cp, "Энтузиаст"_cp, "Гюго"_cp, "Таис"_cp},
    {TypeId::kIsfj, true, false, true, false, "ISFJ", "Этико-сенсорный интроверт"_cp, "Хранитель"_cp, "Драйзер"_cp, "Герда"_cp},
    {TypeId::kEntp, false, true, false, true, "ENTP", "Интуитивно-логический экстраверт"_cp, "Искатель"_cp, "Дон Кихот"_cp, "Алиса"_cp},
    {TypeId::kIntp, false, true, false, false, "INTP", "Интуитивно-логический интроверт"_cp, "Критик"_cp, "Бальзак"_cp, "Мисс Марпл"_cp},
    {TypeId::kEnfp, false, false, false, true, "ENFP", "Интуитивно-этический экстраверт"_cp, "Советчик"_cp, "Гексли"_cp, "Джулия Ламберт"_cp},
    {TypeId::kInfp, false, false, false, false, "INFP", "Интуитивно-этический интроверт"_cp, "Лирик"_cp, "Есенин"_cp, "Ассоль"_cp},
    {TypeId::kEstp, false, true, true, true, "ESTP", "Сенсорно-логический экстраверт"_cp, "Маршал"_cp, "Жуков"_cp, "Васса"_cp},
    {TypeId::kIstp, false, true, true, false, "ISTP", "Сенсорно-логический интроверт"_cp, "Мастер"_cp, "Габен"_cp, "Консуэло"_cp},
    {TypeId::kEsfp, false, false, true, true, "ESFP", "Сенсорно-этический экстраверт"_cp, "Политик"_cp, "Наполеон"_cp, "Лолита"_cp},
    {TypeId::kIsfp, false, false, true, false, "ISFP", "Сенсорно-этический интроверт"_cp, "Посредник"_cp, "Дюма"_cp, "Душечка"_cp},
}};

namespace {
// Checks the table at compile time so that TypeOf may index it by the enum's value.
constexpr bool InIdOrder() {
  for (std::size_t i = 0; i < kTypeCount; ++i)
    if (static_cast<std::size_t>(kSocionicsTypes[i].id) != i) return false;
  return true;
}
static_assert(InIdOrder(), "the type table is indexed by TypeId");
}  // namespace

const std::array<TypeId, kTypeCount> kFemaleListOrder = {
    TypeId::kEntp, TypeId::kIsfp, TypeId::kIntj, TypeId::kEsfj, TypeId::kEnfj, TypeId::kIstj,
    TypeId::kInfp, TypeId::kEstp, TypeId::kEntj, TypeId::kIsfj, TypeId::kIntp, TypeId::kEsfp,
    TypeId::kEnfp, TypeId::kIstp, TypeId::kEstj, TypeId::kInfj,
};

// A linear search that returns the first entry whose male pseudonym equals the text byte for byte;
// the pseudonyms are distinct, so it is the only one. A text in another encoding, or with extra
// blanks, finds none.
std::optional<TypeId> TypeByMale(std::string_view male) {
  for (const auto& type : kSocionicsTypes)
    if (type.male == male) return type.id;
  return std::nullopt;
}

// The same search over the female pseudonyms.
std::optional<TypeId> TypeByFemale(std::string_view female) {
  for (const auto& type : kSocionicsTypes)
    if (type.female == female) return type.id;
  return std::nullopt;
}

std::string_view ScoreTypeTest(const TypeTestAnswers& answers, TestSex sex) {
  // first[s] / second[s]: the counters of the two sides of scale s.
  int first[4] = {0, 0, 0, 0};
  int second[4] = {0, 0, 0, 0};
  // Each pair adds at most one vote, to scale pair / 7; an unanswered pair adds none.
  for (std::size_t pair = 0; pair < answers.size(); ++pair) {
    const std::size_t scale = pair / 7;
    if (answers[pair] == Answer::kFirst) ++first[scale];
    if (answers[pair] == Answer::kSecond) ++second[scale];
  }
  std::string_view result = "Ошибка"_cp;
  // Seven pairs per scale is an odd number, so a fully answered scale never ties. A tie, possible
  // only with gaps, makes every type fail and leaves the error text. Example: every pair answered
  // with its first word gives 7 to 0 on each scale, so all four flags are true, which is the ESTJ
  // entry and the male pseudonym Штирлиц.
  for (const auto& type : kSocionicsTypes) {
    const bool sides[4] = {type.rational, type.logic, type.sensing, type.extravert};
    bool matches = true;
    for (int s = 0; s < 4; ++s) {
      const bool first_wins = first[s] > second[s];
      const bool second_wins = second[s] > first[s];
      matches = matches && (sides[s] ? first_wins : second_wins);
    }
    if (matches) {
      result = sex == TestSex::kMen ? type.male : type.female;
      break;
    }
  }
  // The total is the number of answered pairs, so any gap yields the error text even when every
  // scale still has a winner, such as 6 to 0.
  int total = 0;
  for (int s = 0; s < 4; ++s) total += first[s] + second[s];
  if (total < 28) result = "Ошибка"_cp;
  return result;
}

}  // namespace marivond
