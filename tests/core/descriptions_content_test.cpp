// The type descriptions as stored: each whole text checked line by line
// against its entry's layout (fixed lines, labels, trailing blanks, counts of
// prose lines and empty lines), and its size reported against the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content_tables.h"
#include "test_support.h"

namespace marivond {
namespace {

using testing::Cp;

// Walks the lines of one stored text, each of which must end with a line
// feed. The first fault is reported with the entry and the line number; the
// walk stops there, so one fault gives one message.
class Layout {
 public:
  // Both members are set before the body runs, so even a fault found here is reported with the
  // entry's key and its "@@ " line. At this point no line has been taken and the line number is 0.
  Layout(std::span<const content::Entry> table, std::string_view key, std::string_view text)
      : key_(Cp1251ToUtf8(key)), where_(WhereIs(table, key)) {
    // Fail here sets failed_, so every later Line, Prose and End call on this object returns at
    // once. A text without its final line feed gives only this message, even if it also holds a
    // "%", tab or carriage return.
    if (!text.ends_with('\n')) Fail("the text does not end with a line feed");
    std::size_t start = 0;
    // Each pass takes the bytes from start up to the next line feed, without the feed, and moves
    // start just past it. Bytes after the last line feed are never kept as a line. Example:
    // "a\n\nb\n" gives the lines "a", "" and "b".
    for (std::size_t lf; (lf = text.find('\n', start)) != std::string_view::npos; start = lf + 1)
      lines_.emplace_back(text.substr(start, lf - start));
    // The scan covers the whole text, not the split lines. Because Fail reports only the first
    // fault, a missing final line feed hides this message.
    if (text.find_first_of("%\t\r") != std::string_view::npos) Fail("a \"%\", tab or carriage return");
  }

  // The next line is exactly `expected` (cp1251).
  void Line(const std::string& expected) {
    // Next's argument only describes what was wanted, for the message when the text runs out. A
    // null result, after an earlier fault or at the end of the lines, skips the comparison.
    if (const auto* line = Next("\"" + Cp1251ToUtf8(expected) + "\""); line && *line != expected)
      Fail("\"" + Cp1251ToUtf8(*line) + "\" where \"" + Cp1251ToUtf8(expected) + "\" belongs");
  }
  // A count of 0 or less checks nothing, which lets callers pass computed counts such as breaks -
  // 2.
  void Empty(int count = 1) {
    for (int i = 0; i < count; ++i) Line("");
  }
  // A line of prose: not empty, no blank at either end; optionally after a
  // fixed opening such as a trait's number.
  std::string Prose(const std::string& opening = "") {
    // Prose takes its line whether or not it passes, so a fault here does not shift the lines that
    // later calls check.
    const auto* line = Next("a line of prose");
    if (!line) return {};
    // The min keeps substr from throwing when the line is shorter than the opening. That case
    // leaves rest empty and fails below. Example: opening "3. " and line "3. Word" give rest
    // "Word". The line "3.  Word" gives " Word", which fails because rest opens with a blank.
    const std::string_view rest = std::string_view(*line).substr(std::min(opening.size(), line->size()));
    if (!line->starts_with(opening) || rest.empty() || rest.front() == ' ' || rest.back() == ' ')
      Fail("\"" + Cp1251ToUtf8(*line) + "\" is no line of prose" +
           (opening.empty() ? "" : " after \"" + Cp1251ToUtf8(opening) + "\""));
    // The line is returned even when it failed the check, so callers can run their own checks on
    // it. It is empty only when no line was left or an earlier fault stopped the walk.
    return *line;
  }
  void End() {
    // Extra lines are looked for only if the layout matched so far. Otherwise the first fault
    // already explains the mismatch.
    if (!failed_ && next_ < lines_.size()) {
      // Advancing first makes next_ the 1-based number of the first surplus line, both in the
      // message and in the reported file line.
      ++next_;
      Fail("more lines than the layout has, from \"" + Cp1251ToUtf8(lines_[next_ - 1]) + "\"");
    }
  }

  // Only the first fault of a Layout is added. The file line is the entry's "@@ " line plus next_,
  // the 1-based number of the line last taken. Example: a fault on the third text line of an entry
  // whose "@@ " stands at 120 is reported at 123.
  void Fail(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    ADD_FAILURE() << where_.first << ":" << where_.second + next_ << " (" << key_ << ", line " << next_
                  << "): " << what;
  }

 private:
  // The pointer points into lines_. lines_ is filled only in the constructor, so the pointer stays
  // valid for the object's life.
  const std::string* Next(const std::string& wanted) {
    if (failed_) return nullptr;
    if (next_ == lines_.size()) {
      // Counting the missing line as taken makes the report name the line number where it was
      // expected.
      ++next_;
      Fail("the text ends where " + wanted + " belongs");
      return nullptr;
    }
    return &lines_[next_++];
  }

  // The file of the table and the line of the entry's "@@ ".
  static std::pair<std::string, unsigned> WhereIs(std::span<const content::Entry> table, std::string_view key) {
    // The table is matched by its data pointer, not by content, so only the very span from
    // AllTables counts. The first entry with an equal key wins. An unknown table or key gives "?"
    // and 0, and messages still print.
    for (const auto& t : content::AllTables())
      if (t.entries.data() == table.data())
        for (std::size_t i = 0; i < t.entries.size(); ++i)
          if (t.entries[i].key == key) return {std::string(t.file), t.lines[i]};
    return {"?", 0};
  }

  // The key as UTF-8, kept only for messages.
  std::string key_;
  std::pair<std::string, unsigned> where_;
  // The text's lines, without their line feeds.
  std::vector<std::string> lines_;
  // Index of the next line to take; after each Next it equals the 1-based number of the line just
  // taken.
  std::size_t next_ = 0;
  // Once set, no further check runs and no further message is added.
  bool failed_ = false;
};

// The table's keys are exactly these, in this order; a text per key.
std::vector<std::string_view> TextsInOrder(std::span<const content::Entry> table, std::span<const char* const> keys) {
  // Both lists are written as quoted keys, each followed by a blank, so one string comparison
  // checks the set of keys and their order together. On a mismatch both lists are shown.
  std::string stored, wanted;
  for (const auto& e : table) stored += "\"" + Cp1251ToUtf8(e.key) + "\" ";
  for (const char* k : keys) wanted += "\"" + std::string(k) + "\" ";
  if (stored != wanted) ADD_FAILURE() << "keys stored: " << stored << "\nkeys in order: " << wanted;
  std::vector<std::string_view> texts;
  // Texts are looked up key by key, so texts[i] belongs to keys[i] even when the table's order is
  // wrong. A missing key gives an empty text, which its Layout then reports as lacking a final
  // line feed.
  for (const char* k : keys) texts.push_back(content::Find(table, Cp(k)).value_or(""));
  return texts;
}

void ReportSize(const char* what, std::size_t total, std::size_t target) {
  // The size is printed on every run, whether or not it is within range.
  std::printf("%s: %zu of about %zu characters\n", what, total, target);
  // The tolerance is 5% of the target. For 77000 that accepts totals from 73150 to 80850.
  EXPECT_NEAR(static_cast<double>(total), static_cast<double>(target), 0.05 * static_cast<double>(target)) << what;
}

// ---- female descriptions ----

struct FemaleLayout {
  // Must equal a stored key, in table order, since TextsInOrder compares the full key list.
  const char* key;
  const char* title;
  const char* pseudonym;  // nullptr: another pseudonym of the type, written with the prose
  const char* role;
  // epigraph: prose lines before the attribution, with no empty lines between them. paragraphs:
  // prose lines separated by one empty line each. end: extra empty lines after the last paragraph.
  int epigraph, paragraphs, end;
};

// The order here is the stored order. TextsInOrder fails if the table's keys differ from it in any
// way.
constexpr FemaleLayout kFemale[] = {
    {"Алиса", "БЕСКОНЕЧНОЕ ОЖИДАНИЕ: Интуитивно-логический экстраверт", "Дон Кихот", "Искатель", 4, 6, 0},
    {"Душечка", "ЛЕНИВАЯ СТРАСТЬ: Сенсорно-этический интроверт", "Дюма", "Посредник", 1, 7, 1},
    {"Вера Павловна", "АБСТРАКТНАЯ СПРАВЕДЛИВОСТЬ: Логико-интуитивный интроверт", nullptr, "Аналитик", 4, 7, 1},
    {"Таис", "АГРЕССИВНАЯ ДОБРОДЕТЕЛЬ: Этико-сенсорный экстраверт", "Гюго", "Энтузиаст", 3, 6, 1},
    {"Маргарита", "ОЧАРОВАТЕЛЬНЫЙ КОШМАР: Этико-интуитивный экстраверт", "Гамлет", "Наставник", 4, 10, 1},
    {"Мальвина", "ПРАВИЛА ВЕРНОСТИ: Логико-сенсорный интроверт", "Максим Горький", "Инспектор", 4, 8, 2},
    {"Ассоль", "РОМАНТИЧЕСКИЕ КАПРИЗЫ: Интуитивно-этический интроверт", "Есенин", "Лирик", 4, 6, 0},
    {"Васса", "ЭКСПАНСИЯ СТРАСТИ: Сенсорно-логический экстраверт", nullptr, "Маршал", 3, 6, 2},
    {"Скарлетт О'Хара", "НЕЖНАЯ РАСЧЕТЛИВОСТЬ: Логико-интуитивный экстраверт", "Джек Лондон", "Предприниматель", 4, 7, 2},
    {"Герда", "ИРОНИЧНАЯ ПРЕДАННОСТЬ: Этико-сенсорный интроверт", "Драйзер", "Хранитель", 1, 9, 3},
    {"Мисс Марпл", "ВОСПОМИНАНИЯ И РАЗМЫШЛЕНИЯ: Интуитивно-логический интроверт", "Бальзак", "Критик", 3, 6, 2},
    {"Лолита", "ПОСТОЯНСТВО РАЗНООБРАЗИЯ: Сенсорно-этический экстраверт", nullptr, "Политик", 5, 7, 1},
    {"Джулия Ламберт", "ОБАЯТЕЛЬНОЕ РАВНОДУШИЕ: Интуитивно-этический экстраверт", "Гексли", "Советчик", 3, 6, 3},
    {"Консуэло", "ПОСТЫЛЫЙ КОМФОРТ: Сенсорно-логический интроверт", "Габен", "Мастер", 5, 6, 4},
    {"Мэри Поппинс", "СТРОГАЯ ЛЮБОВЬ: Логико-сенсорный экстраверт", "Штирлиц", "Администратор", 3, 6, 2},
    {"Золушка", "ТИХИЙ ОМУТ: Этико-интуитивный интроверт", "Достоевский", "Гуманист", 3, 7, 3},
};

// The male pseudonyms, in the order of the male tables.
constexpr const char* kMaleKeys[] = {"Джек Лондон", "Штирлиц", "Гамлет",   "Гюго",    "Робеспьер", "Максим Горький",
                                     "Достоевский", "Драйзер", "Дон Кихот", "Жуков",   "Гексли",    "Наполеон",
                                     "Бальзак",     "Габен",   "Есенин",    "Дюма"};

TEST(DescriptionContent, FemaleTextsFollowTheirLayout) {
  std::vector<const char*> keys;
  for (const auto& f : kFemale) keys.push_back(f.key);
  // texts follows kFemale's order, which lets the loop pair texts[i] with kFemale[i].
  const auto texts = TextsInOrder(content::socionics_female, keys);
  std::size_t total = 0;
  for (std::size_t i = 0; i < std::size(kFemale); ++i) {
    const FemaleLayout& f = kFemale[i];
    Layout text(content::socionics_female, Cp(f.key), texts[i]);
    text.Line(Cp(f.title));
    text.Empty();
    // With a pseudonym given, the whole line is fixed. Without one, the name inside the quotes is
    // checked below.
    if (f.pseudonym) {
      text.Line(Cp("Псевдонимы: \"" + std::string(f.pseudonym) + "\", \"" + f.role + "\""));
    } else {
      // Another pseudonym: a name of its own, none of the sixteen male ones.
      const std::string line = text.Prose(Cp("Псевдонимы: \""));
      // The tail closes the name's quote and holds the role from the layout, so the role must
      // match exactly.
      const std::string tail = Cp("\", \"" + std::string(f.role) + "\"");
      const std::size_t open = Cp("Псевдонимы: \"").size();
      // The size check keeps substr from underflowing when the line is too short to hold the
      // opening and the tail. Such a line yields an empty name, which fails below.
      const std::string name = line.size() > open + tail.size() ? line.substr(open, line.size() - open - tail.size()) : "";
      bool male = false;
      // The comparison goes through Cp, as the stored key does, so equal names compare equal as
      // stored bytes.
      for (const char* k : kMaleKeys) male = male || name == Cp(k);
      // A name with a quote inside is rejected, so a line that packs more than one quoted name
      // between the opening and the tail does not pass.
      if (!line.ends_with(tail) || name.empty() || name.find('"') != std::string::npos || male)
        text.Fail("\"" + Cp1251ToUtf8(line) + "\" names no other pseudonym with the role " + f.role);
    }
    text.Empty();
    text.Line(Cp("Наш вариант: \"" + std::string(f.key) + "\""));
    text.Empty();
    for (int e = 0; e < f.epigraph; ++e) text.Prose();
    text.Empty();
    const std::string attribution = text.Prose();  // the author, then the work in quotes
    // The attribution must contain a comma, a blank and an opening quote, and it must end with a
    // quote.
    if (attribution.find(", \"") == std::string::npos || !attribution.ends_with('"'))
      text.Fail("\"" + Cp1251ToUtf8(attribution) + "\" is no attribution");
    text.Empty();
    // Paragraphs are separated by exactly one empty line. None follows the last one here, since
    // f.end counts the trailing ones.
    for (int p = 1; p <= f.paragraphs; ++p) {
      text.Prose();
      if (p < f.paragraphs) text.Empty();
    }
    // Together with End, this fixes the number of trailing empty lines exactly. Example: end 2
    // means the text ends with three line feeds after its last paragraph.
    text.Empty(f.end);
    text.End();
    // The bounds are on the stored bytes of each text.
    EXPECT_GE(texts[i].size(), 4400u) << f.key;
    EXPECT_LE(texts[i].size(), 7200u) << f.key;
    total += texts[i].size();
  }
  ReportSize("female descriptions", total, 77000);
}

// ---- male descriptions ----

enum class SectionBlanks { kNone, kFirstOnly, kAllFive };

struct MaleLayout {
  const char* key;
  const char* type_name;
  // brief
  const char* short_name;
  // Number of numbered trait lines in the brief text.
  int traits;
  // With 0 and 0 no trait is tight, since trait numbers start at 1. With 2 and 4, traits 2, 3 and
  // 4 open "2.", "3." and "4." with no blank before the word.
  int tight_first, tight_last;  // traits whose first word follows the point directly
  // The count includes the line feed that ends the last trait line. Example: 3 means the brief
  // text ends with three line feeds.
  int breaks;                   // line breaks after the last trait's words
  // full
  const char* role;
  const char* code;
  const char* functions;  // letters in label order; "*": written Cyrillic
  // When true, every function label ends with one blank.
  bool labels_blank;
  // Which section labels end with a blank: none; only "Описание по функциям"; or that label and
  // the four other section labels, five in all.
  SectionBlanks sections;
  // Number of recommendation prose lines.
  int recommendations;
  int hyphen_without_blank;  // the label whose hyphen has no blank before it, or 0
};

// Short names, so the rows of kMale fit on one line.
constexpr SectionBlanks kNo = SectionBlanks::kNone, kFirst = SectionBlanks::kFirstOnly,
                        kAll = SectionBlanks::kAllFive;

// The row order must equal kMaleKeys, because both male tests pair texts[i], fetched in kMaleKeys
// order, with kMale[i].
constexpr MaleLayout kMale[] = {
    {"Джек Лондон", "Логико-интуитивный экстраверт", "Джек", 5, 2, 4, 2, "Предприниматель", "ENTJ", "P* T* E* S R F L I", false, kFirst, 8, 0},
    {"Штирлиц", "Логико-сенсорный экстраверт", "Штирлиц", 5, 0, 0, 2, "Администратор", "ESTJ", "P* S E* T* R I L F", true, kAll, 8, 5},
    {"Гамлет", "Этико-интуитивный экстраверт", "Гамлет", 7, 0, 0, 2, "Наставник", "ENFJ", "E* T* P* S L F R I", false, kNo, 9, 0},
    {"Гюго", "Этико-сенсорный экстраверт", "Гюго", 6, 0, 0, 2, "Энтузиаст", "ESFJ", "E S P T L I R F", false, kFirst, 8, 0},
    {"Робеспьер", "Логико-интуитивный интроверт", "Робеспьер", 5, 0, 0, 3, "Аналитик", "INTJ", "L I R F E* S P T", true, kAll, 7, 0},
    {"Максим Горький", "Логико-сенсорный интроверт", "Максим", 6, 0, 0, 2, "Инспектор", "ISTJ", "L F R I E* T* P* S", true, kAll, 12, 0},
    {"Достоевский", "Этико-интуитивный интроверт", "Достоевский", 5, 0, 0, 3, "Гуманист", "INFJ", "R I L F P* S E* T*", true, kAll, 7, 0},
    {"Драйзер", "Этико-сенсорный интроверт", "Драйзер", 6, 1, 6, 2, "Хранитель", "ISFJ", "R F L I P* T* E* S", true, kAll, 7, 0},
    {"Дон Кихот", "Интуитивно-логический экстраверт", "Дон Кихот", 7, 0, 0, 3, "Искатель", "ENTP", "I L F R S E T P", false, kFirst, 8, 0},
    {"Жуков", "Сенсорно-логический экстраверт", "Жуков", 6, 1, 5, 3, "Маршал", "ESTP", "F L I R T* E S P*", false, kAll, 8, 0},
    {"Гексли", "Интуитивно-этический экстраверт", "Гексли", 7, 0, 0, 3, "Советчик", "ENFP", "I R F L S P* T* E*", false, kFirst, 8, 0},
    {"Наполеон", "Сенсорно-этический экстраверт", "Наполеон", 6, 0, 0, 3, "Политик", "ESFP", "F R I L T* P* S E", false, kFirst, 8, 0},
    {"Бальзак", "Интуитивно-логический интроверт", "Бальзак", 5, 1, 5, 2, "Критик", "INTP", "T* P* S E* F R I L", true, kAll, 8, 0},
    {"Габен", "Сенсорно-логический интроверт", "Габен", 4, 0, 0, 3, "Мастер", "ISTP", "S P* T* E* I R F L", false, kAll, 8, 0},
    {"Есенин", "Интуитивно-этический интроверт", "Есенин", 5, 0, 0, 3, "Лирик", "INFP", "T* E* S P* F L I R", true, kAll, 7, 8},
    {"Дюма", "Сенсорно-этический интроверт", "Дюма", 7, 0, 0, 2, "Посредник", "ISFP", "S E T* P I L F R", false, kAll, 7, 7},
};

struct Function {
  char letter;
  const char* cyrillic;  // the look-alike written where a label's letter is marked "*"
  const char* name;
};
// Only P, T and E have a look-alike. A "*" after any other letter fails the check in
// FunctionLabels.
constexpr Function kFunctions[] = {
    {'P', "Р", "деловая логика"},     {'T', "Т", "интуиция времени"},   {'E', "Е", "этика эмоций"},
    {'S', nullptr, "сенсорика ощущений"}, {'R', nullptr, "этика отношений"}, {'F', nullptr, "силовая сенсорика"},
    {'L', nullptr, "структурная логика"}, {'I', nullptr, "интуиция возможностей"},
};

// The eight labels of an entry, as UTF-8: "1. Р - деловая логика" and so on.
std::vector<std::string> FunctionLabels(const MaleLayout& m) {
  std::vector<std::string> labels;
  const std::string_view order = m.functions;
  // Blanks and stars are skipped. A letter counts as marked when the very next character is "*".
  // Example: "P* T* E* S ..." marks P, T and E.
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == ' ' || order[i] == '*') continue;
    const bool cyrillic = i + 1 < order.size() && order[i + 1] == '*';
    const Function* f = nullptr;
    // A letter missing from kFunctions leaves f null. It is reported and then skipped, so the
    // remaining labels are still numbered without a gap.
    for (const auto& candidate : kFunctions)
      if (candidate.letter == order[i]) f = &candidate;
    EXPECT_TRUE(f && (!cyrillic || f->cyrillic)) << m.key << ": " << order;
    if (!f) continue;
    // The position counts the labels built so far, so the blanks and stars in the order string do
    // not affect numbering.
    const int position = static_cast<int>(labels.size()) + 1;
    // Example: an entry with hyphen_without_blank 5 and labels_blank true, whose fifth letter is
    // R, gets "5. R- этика отношений " with its trailing blank.
    labels.push_back(std::to_string(position) + ". " + (cyrillic ? f->cyrillic : std::string(1, f->letter)) +
                     (position == m.hyphen_without_blank ? "- " : " - ") + f->name + (m.labels_blank ? " " : ""));
  }
  // With fewer than eight labels the list is still returned, so the layout walk below continues
  // with the labels it has.
  EXPECT_EQ(labels.size(), 8u) << m.key;
  return labels;
}

TEST(DescriptionContent, FullMaleTextsFollowTheirLayout) {
  // The texts come in kMaleKeys order, and kMale[i] is the row for texts[i].
  const auto texts = TextsInOrder(content::socionics_male_full, kMaleKeys);
  std::size_t total = 0;
  for (std::size_t i = 0; i < std::size(kMale); ++i) {
    const MaleLayout& m = kMale[i];
    // Гамлет alone: no empty line after the first section label nor between
    // its recommendations; Гексли and Дюма: none after the last recommendation.
    const bool hamlet = std::string_view(m.key) == "Гамлет";
    // When set, the text ends with the last recommendation's own line feed, and no empty line
    // follows it.
    const bool no_end = std::string_view(m.key) == "Гексли" || std::string_view(m.key) == "Дюма";
    // first_blank is a blank for both kFirstOnly and kAllFive; blank is one only for kAllFive.
    // Example: a kFirstOnly entry has "Описание по функциям " with its blank, but "Внешние
    // признаки" without one.
    const std::string first_blank = m.sections == kNo ? "" : " ";
    const std::string blank = m.sections == kAll ? " " : "";
    Layout text(content::socionics_male_full, Cp(m.key), texts[i]);
    // The title line has the form: type name, " - ", the role in quotes, then the key and the code
    // in parentheses.
    text.Line(Cp(std::string(m.type_name) + " - \"" + m.role + "\" (" + m.key + ", " + m.code + ")"));
    text.Empty();
    text.Line(Cp("Описание по функциям" + first_blank));
    if (!hamlet) text.Empty();
    // Each of the eight labels is followed by an empty line, one prose line and an empty line, so
    // a function description is a single paragraph.
    for (const std::string& label : FunctionLabels(m)) {
      text.Line(Cp(label));
      text.Empty();
      text.Prose();
      text.Empty();
    }
    // The three sections use the same shape as the function labels: label, empty line, one prose
    // line, empty line.
    for (const char* section : {"Внешние признаки", "Манера общения", "Особенности поведения"}) {
      text.Line(Cp(section + blank));
      text.Empty();
      text.Prose();
      text.Empty();
    }
    text.Line(Cp("Рекомендации" + blank));
    text.Empty();
    // Recommendations are separated by one empty line, except in the hamlet case where they follow
    // one another directly.
    for (int r = 1; r <= m.recommendations; ++r) {
      text.Prose();
      if (r < m.recommendations && !hamlet) text.Empty();
    }
    // Without no_end the text ends with two line feeds; with it, one.
    text.Empty(no_end ? 0 : 1);
    text.End();
    EXPECT_GE(texts[i].size(), 11160u) << m.key;
    EXPECT_LE(texts[i].size(), 13608u) << m.key;
    total += texts[i].size();
  }
  ReportSize("full male descriptions", total, 198000);
}

TEST(DescriptionContent, BriefMaleTextsFollowTheirLayout) {
  const auto texts = TextsInOrder(content::socionics_male_brief, kMaleKeys);
  std::size_t total = 0;
  for (std::size_t i = 0; i < std::size(kMale); ++i) {
    const MaleLayout& m = kMale[i];
    Layout text(content::socionics_male_brief, Cp(m.key), texts[i]);
    // The brief title line is the type name, then " - " and the short name in quotes.
    text.Line(Cp(std::string(m.type_name) + " - \"" + m.short_name + "\""));
    text.Empty();
    for (int t = 1; t <= m.traits; ++t) {
      // A tight trait's opening has no blank after the point. Prose then rejects a line where a
      // blank follows the point, so in these traits the word must follow the point directly.
      const bool tight = t >= m.tight_first && t <= m.tight_last;
      text.Prose(std::to_string(t) + (tight ? "." : ". "));
      text.Empty();
    }
    // Each trait already ends with one empty line, so only breaks - 2 more are expected. breaks 2
    // adds none, breaks 3 adds one.
    text.Empty(m.breaks - 2);
    text.End();
    EXPECT_GE(texts[i].size(), 2250u) << m.key;
    EXPECT_LE(texts[i].size(), 2883u) << m.key;
    total += texts[i].size();
  }
  ReportSize("brief male descriptions", total, 40000);
}

}  // namespace
}  // namespace marivond
