#include "socionics/relations.h"

#include "content_tables.h"
#include "report/cp1251.h"
#include "report/report_file.h"
#include "report/work_files.h"
#include "socionics/types.h"

namespace marivond {
// The male list is the types in their own order, the female list has an order of its own.
const std::array<std::string_view, kTypeCount> kRelationRows = [] {
  std::array<std::string_view, kTypeCount> list;
  for (std::size_t i = 0; i < kTypeCount; ++i) list[i] = kSocionicsTypes[i].male;
  return list;
}();
const std::array<std::string_view, kTypeCount> kRelationColumns = [] {
  std::array<std::string_view, kTypeCount> list;
  for (std::size_t i = 0; i < kTypeCount; ++i) list[i] = TypeOf(kFemaleListOrder[i]).female;
  return list;
}();

namespace {

// Row: the man's type in TypeId order; column: the woman's type in the
// order of the female list (kFemaleListOrder).
constexpr std::string_view kRelationTable[16][16] = {
    {"кт"_cp, "К"_cp, "пп"_cp, "сэ"_cp, "д"_cp, "М"_cp, "Р"_cp, "П"_cp, "Т"_cp, "Д"_cp, "З"_cp, "А"_cp, "п"_cp, "р"_cp, "ро"_cp, "пД"_cp},  // Джек Лондон
    {"З"_cp, "А"_cp, "Т"_cp, "Д"_cp, "пД"_cp, "ро"_cp, "п"_cp, "р"_cp, "пп"_cp, "сэ"_cp, "кт"_cp, "К"_cp, "Р"_cp, "П"_cp, "М"_cp, "д"_cp},  // Робеспьер
    {"П"_cp, "Р"_cp, "М"_cp, "д"_cp, "сэ"_cp, "пп"_cp, "К"_cp, "кт"_cp, "ро"_cp, "пД"_cp, "р"_cp, "п"_cp, "А"_cp, "З"_cp, "Т"_cp, "Д"_cp},  // Штирлиц
    {"р"_cp, "п"_cp, "ро"_cp, "пД"_cp, "Д"_cp, "Т"_cp, "А"_cp, "З"_cp, "М"_cp, "д"_cp, "П"_cp, "Р"_cp, "К"_cp, "кт"_cp, "пп"_cp, "сэ"_cp},  // Максим Горький
    {"п"_cp, "р"_cp, "пД"_cp, "ро"_cp, "Т"_cp, "Д"_cp, "З"_cp, "А"_cp, "д"_cp, "М"_cp, "Р"_cp, "П"_cp, "кт"_cp, "К"_cp, "сэ"_cp, "пп"_cp},  // Гамлет
    {"Р"_cp, "П"_cp, "д"_cp, "М"_cp, "пп"_cp, "сэ"_cp, "кт"_cp, "К"_cp, "пД"_cp, "ро"_cp, "п"_cp, "р"_cp, "З"_cp, "А"_cp, "Д"_cp, "Т"_cp},  // Достоевский
    {"А"_cp, "З"_cp, "Д"_cp, "Т"_cp, "ро"_cp, "пД"_cp, "р"_cp, "п"_cp, "сэ"_cp, "пп"_cp, "К"_cp, "кт"_cp, "П"_cp, "Р"_cp, "д"_cp, "М"_cp},  // Гюго
    {"К"_cp, "кт"_cp, "сэ"_cp, "пп"_cp, "М"_cp, "д"_cp, "П"_cp, "Р"_cp, "Д"_cp, "Т"_cp, "А"_cp, "З"_cp, "р"_cp, "п"_cp, "пД"_cp, "ро"_cp},  // Драйзер
    {"Т"_cp, "Д"_cp, "З"_cp, "А"_cp, "П"_cp, "Р"_cp, "М"_cp, "д"_cp, "кт"_cp, "К"_cp, "пп"_cp, "сэ"_cp, "ро"_cp, "пД"_cp, "п"_cp, "р"_cp},  // Дон Кихот
    {"пп"_cp, "сэ"_cp, "кт"_cp, "К"_cp, "р"_cp, "п"_cp, "ро"_cp, "пД"_cp, "З"_cp, "А"_cp, "Т"_cp, "Д"_cp, "М"_cp, "д"_cp, "Р"_cp, "П"_cp},  // Бальзак
    {"ро"_cp, "пД"_cp, "р"_cp, "п"_cp, "кт"_cp, "К"_cp, "пп"_cp, "сэ"_cp, "П"_cp, "Р"_cp, "М"_cp, "д"_cp, "Т"_cp, "Д"_cp, "А"_cp, "З"_cp},  // Гексли
    {"М"_cp, "д"_cp, "П"_cp, "Р"_cp, "З"_cp, "А"_cp, "Т"_cp, "Д"_cp, "р"_cp, "п"_cp, "ро"_cp, "пД"_cp, "пп"_cp, "сэ"_cp, "К"_cp, "кт"_cp},  // Есенин
    {"д"_cp, "М"_cp, "Р"_cp, "П"_cp, "А"_cp, "З"_cp, "Д"_cp, "Т"_cp, "п"_cp, "р"_cp, "пД"_cp, "ро"_cp, "сэ"_cp, "пп"_cp, "кт"_cp, "К"_cp},  // Жуков
    {"пД"_cp, "ро"_cp, "п"_cp, "р"_cp, "К"_cp, "кт"_cp, "сэ"_cp, "пп"_cp, "Р"_cp, "П"_cp, "д"_cp, "М"_cp, "Д"_cp, "Т"_cp, "З"_cp, "А"_cp},  // Габен
    {"сэ"_cp, "пп"_cp, "К"_cp, "кт"_cp, "п"_cp, "р"_cp, "пД"_cp, "ро"_cp, "А"_cp, "З"_cp, "Д"_cp, "Т"_cp, "д"_cp, "М"_cp, "П"_cp, "Р"_cp},  // Наполеон
    {"Д"_cp, "Т"_cp, "А"_cp, "З"_cp, "Р"_cp, "П"_cp, "д"_cp, "М"_cp, "К"_cp, "кт"_cp, "сэ"_cp, "пп"_cp, "пД"_cp, "ро"_cp, "р"_cp, "п"_cp},  // Дюма
};

}  // namespace

std::string_view LookUpRelation(std::string_view male, std::string_view female) {
  const auto man = TypeByMale(male);
  const auto woman = TypeByFemale(female);
  if (!man || !woman) return "error";
  std::size_t column = 0;
  while (kFemaleListOrder[column] != *woman) ++column;
  return kRelationTable[static_cast<std::size_t>(*man)][column];
}

namespace {

// The keys in the order they are compared; "п" and "р" share the texts of
// "П" and "Р", so the content file holds fourteen texts and "error".
struct RelationKey {
  std::string_view key;
  std::string_view stored_as;
};

constexpr RelationKey kRelationKeys[] = {
    {"Т"_cp, "Т"_cp},   {"Д"_cp, "Д"_cp},   {"А"_cp, "А"_cp},   {"З"_cp, "З"_cp},   {"П"_cp, "П"_cp},
    {"Р"_cp, "Р"_cp},   {"д"_cp, "д"_cp},   {"М"_cp, "М"_cp},   {"сэ"_cp, "сэ"_cp}, {"пп"_cp, "пп"_cp},
    {"кт"_cp, "кт"_cp}, {"К"_cp, "К"_cp},   {"п"_cp, "П"_cp},   {"р"_cp, "Р"_cp},   {"ро"_cp, "ро"_cp},
    {"пД"_cp, "пД"_cp}, {"error", "error"},
};

}  // namespace

void WriteRelationText(std::string_view key) {
  auto file = StartWorkFile(kSocioFile);
  if (!file) return;
  for (const auto& k : kRelationKeys) {
    if (k.key != key) continue;
    file->WritePiece(content::Find(content::relations, k.stored_as).value_or(""));
    break;
  }
  file->Close();
}

}  // namespace marivond
