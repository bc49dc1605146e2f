#include "socionics/descriptions.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "content_tables.h"
#include "report/cp1251.h"
#include "report/report_file.h"
#include "report/work_files.h"
#include "socionics/types.h"

namespace marivond {
namespace {

// Prose of a description, stored under "<pseudonym>|<slot>"; a slot not yet
// written is simply absent and its line is left out.
class Slots {
 public:
  explicit Slots(std::span<const content::Entry> table) {
    for (const auto& e : table) slots_.emplace(std::string(e.key), e.text);
  }
  std::string_view operator()(std::string_view key, std::string_view slot) const {
    std::string name(key);
    name += '|';
    name += slot;
    const auto it = slots_.find(name);
    return it == slots_.end() ? std::string_view{} : it->second;
  }

 private:
  std::unordered_map<std::string, std::string_view> slots_;
};

std::string Quoted(std::string_view s) {
  std::string quoted(1, '"');
  quoted.append(s).push_back('"');
  return quoted;
}

// The slot of a numbered piece of prose: "f3", "r12", "t1".
std::string Numbered(char kind, int n) { return std::string(1, kind).append(std::to_string(n)); }

// ---- female descriptions ----

struct FemaleEntry {
  TypeId type;
  std::string_view heading;  // the capitals before the colon
  bool other_pseudonym;      // the pseudonym line names another pseudonym (content)
  int end_lines;             // empty lines after the last paragraph
  int paragraphs;
};

const FemaleEntry kFemaleTable[kTypeCount] = {
    {TypeId::kEntp, "БЕСКОНЕЧНОЕ ОЖИДАНИЕ"_cp, false, 0, 6},
    {TypeId::kIsfp, "ЛЕНИВАЯ СТРАСТЬ"_cp, false, 1, 7},
    {TypeId::kIntj, "АБСТРАКТНАЯ СПРАВЕДЛИВОСТЬ"_cp, true, 1, 7},
    {TypeId::kEsfj, "АГРЕССИВНАЯ ДОБРОДЕТЕЛЬ"_cp, false, 1, 6},
    {TypeId::kEnfj, "ОЧАРОВАТЕЛЬНЫЙ КОШМАР"_cp, false, 1, 10},
    {TypeId::kIstj, "ПРАВИЛА ВЕРНОСТИ"_cp, false, 2, 8},
    {TypeId::kInfp, "РОМАНТИЧЕСКИЕ КАПРИЗЫ"_cp, false, 0, 6},
    {TypeId::kEstp, "ЭКСПАНСИЯ СТРАСТИ"_cp, true, 2, 6},
    {TypeId::kEntj, "НЕЖНАЯ РАСЧЕТЛИВОСТЬ"_cp, false, 2, 7},
    {TypeId::kIsfj, "ИРОНИЧНАЯ ПРЕДАННОСТЬ"_cp, false, 3, 9},
    {TypeId::kIntp, "ВОСПОМИНАНИЯ И РАЗМЫШЛЕНИЯ"_cp, false, 2, 6},
    {TypeId::kEsfp, "ПОСТОЯНСТВО РАЗНООБРАЗИЯ"_cp, true, 1, 7},
    {TypeId::kEnfp, "ОБАЯТЕЛЬНОЕ РАВНОДУШИЕ"_cp, false, 3, 6},
    {TypeId::kIstp, "ПОСТЫЛЫЙ КОМФОРТ"_cp, false, 4, 6},
    {TypeId::kEstj, "СТРОГАЯ ЛЮБОВЬ"_cp, false, 2, 6},
    {TypeId::kInfj, "ТИХИЙ ОМУТ"_cp, false, 3, 7},
};

std::string FemaleText(const FemaleEntry& e, const DescriptionProse& slots) {
  const SocionicsType* type = &TypeOf(e.type);
  const std::string_view key = type->female;
  const std::string_view pseudonym = e.other_pseudonym ? slots(key, "pseudonym") : type->male;
  std::vector<std::string> lines = {
      std::string(e.heading) + ": " + std::string(type->type_name),
      "",
      std::string("Псевдонимы: "_cp) + Quoted(pseudonym) + ", " + Quoted(type->role),
      "",
      std::string("Наш вариант: "_cp) + Quoted(key),
  };
  const std::string_view epigraph = slots(key, "epigraph");
  if (!epigraph.empty()) {
    lines.emplace_back();
    lines.emplace_back(epigraph);  // its own inner line feeds stay
    lines.emplace_back();
    lines.emplace_back(slots(key, "author"));
  }
  for (int p = 1; p <= e.paragraphs; ++p) {
    const std::string_view paragraph = slots(key, Numbered('p', p));
    if (paragraph.empty()) continue;
    lines.emplace_back();
    lines.emplace_back(paragraph);
  }
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += lines[i] + "\n";
  text.append(static_cast<std::size_t>(e.end_lines), '\n');
  return text;
}

// ---- male descriptions ----

struct FunctionName {
  char letter;
  std::string_view name;
};

// Latin letter and name; P, T and E may be written with Cyrillic look-alikes.
const FunctionName kFunctions[] = {
    {'P', "деловая логика"_cp},   {'T', "интуиция времени"_cp},   {'E', "этика эмоций"_cp},
    {'S', "сенсорика ощущений"_cp}, {'R', "этика отношений"_cp},    {'F', "силовая сенсорика"_cp},
    {'L', "структурная логика"_cp}, {'I', "интуиция возможностей"_cp},
};

enum class SectionBlanks { kNone, kFirstOnly, kAllFive };

struct MaleEntry {
  TypeId type;
  std::string_view short_name;
  int traits;
  int brief_breaks;          // line breaks after the last trait's words: 2 or 3
  const char* functions;     // eight letters; '*' after P, T or E: Cyrillic look-alike
  bool labels_blank;         // function labels end with a blank
  SectionBlanks sections;
  int recommendations;
  int label_without_blank;   // 1-based label whose hyphen has no blank before it, or 0
  const char* brief_tight;   // traits whose number is followed by no blank ("1234567")
};

const MaleEntry kMaleTable[kTypeCount] = {
    {TypeId::kEntj, "Джек"_cp, 5, 2, "P*T*E*SRFLI", false, SectionBlanks::kFirstOnly, 8, 0, "234"},
    {TypeId::kEstj, "Штирлиц"_cp, 5, 2, "P*SE*T*RILF", true, SectionBlanks::kAllFive, 8, 5, ""},
    {TypeId::kEnfj, "Гамлет"_cp, 7, 2, "E*T*P*SLFRI", false, SectionBlanks::kNone, 9, 0, ""},
    {TypeId::kEsfj, "Гюго"_cp, 6, 2, "ESPTLIRF", false, SectionBlanks::kFirstOnly, 8, 0, ""},
    {TypeId::kIntj, "Робеспьер"_cp, 5, 3, "LIRFE*SPT", true, SectionBlanks::kAllFive, 7, 0, ""},
    {TypeId::kIstj, "Максим"_cp, 6, 2, "LFRIE*T*P*S", true, SectionBlanks::kAllFive, 12, 0, ""},
    {TypeId::kInfj, "Достоевский"_cp, 5, 3, "RILFP*SE*T*", true, SectionBlanks::kAllFive, 7, 0, ""},
    {TypeId::kIsfj, "Драйзер"_cp, 6, 2, "RFLIP*T*E*S", true, SectionBlanks::kAllFive, 7, 0, "123456"},
    {TypeId::kEntp, "Дон Кихот"_cp, 7, 3, "ILFRSETP", false, SectionBlanks::kFirstOnly, 8, 0, ""},
    {TypeId::kEstp, "Жуков"_cp, 6, 3, "FLIRT*ESP*", false, SectionBlanks::kAllFive, 8, 0, "12345"},
    {TypeId::kEnfp, "Гексли"_cp, 7, 3, "IRFLSP*T*E*", false, SectionBlanks::kFirstOnly, 8, 0, ""},
    {TypeId::kEsfp, "Наполеон"_cp, 6, 3, "FRILT*P*SE", false, SectionBlanks::kFirstOnly, 8, 0, ""},
    {TypeId::kIntp, "Бальзак"_cp, 5, 2, "T*P*SE*FRIL", true, SectionBlanks::kAllFive, 8, 0, "12345"},
    {TypeId::kIstp, "Габен"_cp, 4, 3, "SP*T*E*IRFL", false, SectionBlanks::kAllFive, 8, 0, ""},
    {TypeId::kInfp, "Есенин"_cp, 5, 3, "T*E*SP*FLIR", true, SectionBlanks::kAllFive, 7, 8, ""},
    {TypeId::kIsfp, "Дюма"_cp, 7, 2, "SET*PILFR", false, SectionBlanks::kAllFive, 7, 7, ""},
};

std::string LetterOf(char latin, bool cyrillic) {
  if (!cyrillic) return std::string(1, latin);
  switch (latin) {
    case 'P': return std::string("Р"_cp);
    case 'T': return std::string("Т"_cp);
    default: return std::string("Е"_cp);
  }
}

std::string_view FunctionNameOf(char letter) {
  for (const auto& f : kFunctions)
    if (f.letter == letter) return f.name;
  return {};
}

bool IsHamlet(const MaleEntry& e) { return e.type == TypeId::kEnfj; }

// A label or paragraph block: the line, an empty line, and the prose with its
// empty line when it has been written.
void Block(std::string& text, const std::string& label, std::string_view prose) {
  text += label + "\n\n";
  if (!prose.empty()) text += std::string(prose) + "\n\n";
}

std::string MaleFullText(const MaleEntry& e, const DescriptionProse& slots) {
  const SocionicsType* type = &TypeOf(e.type);
  const std::string_view key = type->male;
  std::string text = std::string(type->type_name) + " - " + Quoted(type->role) + " (" + std::string(key) +
                     ", " + std::string(type->code) + ")\n\n";
  const bool hamlet = IsHamlet(e);
  const std::string first_blank = e.sections == SectionBlanks::kNone ? "" : " ";
  const std::string other_blank = e.sections == SectionBlanks::kAllFive ? " " : "";

  text += std::string("Описание по функциям"_cp) + first_blank + (hamlet ? "\n" : "\n\n");
  int position = 0;
  for (const char* f = e.functions; *f != 0; ++f) {
    if (*f == '*') continue;
    ++position;
    const bool cyrillic = f[1] == '*';
    std::string label = std::to_string(position) + ". " + LetterOf(*f, cyrillic) +
                        (position == e.label_without_blank ? "- " : " - ") + std::string(FunctionNameOf(*f));
    if (e.labels_blank) label += " ";
    Block(text, label, slots(key, Numbered('f', position)));
  }
  Block(text, std::string("Внешние признаки"_cp) + other_blank, slots(key, "look"));
  Block(text, std::string("Манера общения"_cp) + other_blank, slots(key, "manner"));
  Block(text, std::string("Особенности поведения"_cp) + other_blank, slots(key, "behaviour"));

  text += std::string("Рекомендации"_cp) + other_blank + "\n\n";
  const bool last_without_empty_line = e.type == TypeId::kEnfp || e.type == TypeId::kIsfp;
  bool any = false;
  for (int r = 1; r <= e.recommendations; ++r) {
    const std::string_view paragraph = slots(key, Numbered('r', r));
    if (paragraph.empty()) continue;
    any = true;
    text += std::string(paragraph) + "\n";
    if (!hamlet && !(last_without_empty_line && r == e.recommendations)) text += "\n";
  }
  if (hamlet && any) text += "\n";
  return text;
}

std::string MaleBriefText(const MaleEntry& e, const DescriptionProse& slots) {
  const SocionicsType* type = &TypeOf(e.type);
  const std::string_view key = type->male;
  std::string text = std::string(type->type_name) + " - " + Quoted(e.short_name) + "\n\n";
  const std::string_view tight = e.brief_tight;
  for (int t = 1; t <= e.traits; ++t) {
    const std::string_view trait = slots(key, Numbered('t', t));
    if (trait.empty()) continue;
    const bool no_blank = tight.find(static_cast<char>('0' + t)) != std::string_view::npos;
    text += std::to_string(t) + "." + (no_blank ? "" : " ") + std::string(trait) + "\n\n";
  }
  if (e.brief_breaks == 3) text += "\n";
  return text;
}

template <typename Entry, typename Make>
std::optional<std::string> Describe(std::optional<TypeId> type, const Entry (&table)[kTypeCount],
                                    const DescriptionProse& slots, Make make) {
  if (type)
    for (const auto& entry : table)
      if (entry.type == *type) return make(entry, slots);
  return std::nullopt;
}

void WriteDescription(const std::optional<std::string>& text) {
  auto file = StartWorkFile(kSocioFile);
  if (!file) return;
  if (text) file->WritePiece(*text);
  file->Close();
}

const DescriptionProse& FemaleProse() {
  static const DescriptionProse prose = Slots(content::socionics_female);
  return prose;
}
const DescriptionProse& MaleFullProse() {
  static const DescriptionProse prose = Slots(content::socionics_male_full);
  return prose;
}
const DescriptionProse& MaleBriefProse() {
  static const DescriptionProse prose = Slots(content::socionics_male_brief);
  return prose;
}

}  // namespace

std::optional<std::string> FemaleTypeText(std::string_view key, const DescriptionProse& prose) {
  return Describe(TypeByFemale(key), kFemaleTable, prose, FemaleText);
}
std::optional<std::string> MaleTypeTextFull(std::string_view key, const DescriptionProse& prose) {
  return Describe(TypeByMale(key), kMaleTable, prose, MaleFullText);
}
std::optional<std::string> MaleTypeTextBrief(std::string_view key, const DescriptionProse& prose) {
  return Describe(TypeByMale(key), kMaleTable, prose, MaleBriefText);
}

// Opening empties the file whether or not the key names an entry.
void WriteFemaleTypeText(std::string_view key) { WriteDescription(FemaleTypeText(key, FemaleProse())); }
void WriteMaleTypeTextFull(std::string_view key) { WriteDescription(MaleTypeTextFull(key, MaleFullProse())); }
void WriteMaleTypeTextBrief(std::string_view key) { WriteDescription(MaleTypeTextBrief(key, MaleBriefProse())); }

}  // namespace marivond
