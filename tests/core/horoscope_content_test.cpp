// The horoscope texts: every entry present, its line shapes, headings, years and
// endings, and each table's size against its target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content_tables.h"
#include "horoscopes/horoscope_tables.h"
#include "horoscopes/horoscopes.h"
#include "reckoning/base_report.h"
#include "reckoning/calendar.h"
#include "test_support.h"

namespace marivond {
namespace {

using testing::Cp;

// A blank line as it appears in a piece: two blanks, the line feed, and the blank that opens the
// next line. It ends with "\n ", so Pieces always cuts right after it.
const std::string kBlank = "  \n ";
// It begins with a line feed and is matched only where a piece begins. Matching it whole keeps
// Pieces from cutting it at its own "\n ".
const std::string kStarsPiece = "\n " + std::string(43, '*') + "\n";  // inside Chinese position 1
// Matched whole at a piece start, like the stars piece. It has no line feed, so the next piece
// starts right after the last asterisk.
const std::string kSeparator(56, '*');                              // inside the Козерог text
// Its tab would fail LineFault, so callers must skip it before that check.
const std::string kTabPiece = " \t \n ";

using content::Find;

// Cuts a stored text into its pieces: each ends after a line feed and the blank
// that opens the next line; the asterisk pieces stand whole.
std::vector<std::string_view> Pieces(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0, i = 0;
  while (i < text.size()) {
    // The whole-piece patterns are tried only where a piece begins, never in the middle of a line.
    if (i == start) {
      bool whole = false;
      for (const std::string& w : {kStarsPiece, kSeparator}) {
        if (text.substr(i).starts_with(w)) {
          out.push_back(text.substr(i, w.size()));
          start = i += w.size();
          whole = true;
          break;
        }
      }
      if (whole) continue;
    }
    // A cut falls after a line feed that is followed by a blank, and the blank stays in the ending
    // piece. Example: " A \n  B \n " gives " A \n " and " B \n ". A line feed at the very end of
    // the text makes no cut.
    if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == ' ') {
      out.push_back(text.substr(start, i + 2 - start));
      start = i += 2;
      continue;
    }
    ++i;
  }
  // Bytes after the last cut form the final, open piece. A text that ends exactly with "\n "
  // leaves none.
  if (start < text.size()) out.push_back(text.substr(start));
  return out;
}

std::size_t LineFeeds(std::string_view s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n')); }
// True when the piece ends with a line feed and the blank that opens the next line.
bool EndsLine(std::string_view p) { return p.ends_with("\n "); }

// Whether `p` is a line piece: a blank, the words (single blanks between them),
// one or two blanks, a line feed and a blank; or, when `open_end` allows, the
// same without the line feed and the blank. Returns the fault, or "".
std::string LineFault(std::string_view p, bool open_end, std::string_view allowed_specials = "") {
  // The blank-line piece is accepted before the other checks. Its body of two blanks would
  // otherwise fail the one-blank opening.
  if (p == kBlank) return "";
  for (char c : p) {
    const auto b = static_cast<unsigned char>(c);
    // Control bytes other than a line feed are faults, and so are tabs and carriage returns. "%"
    // and "\\" pass only when allowed_specials lists them.
    if ((b < 0x20 && c != '\n') || ((c == '%' || c == '\\') && allowed_specials.find(c) == std::string_view::npos))
      return "forbidden byte " + std::to_string(b);
  }
  std::string_view body;
  if (EndsLine(p)) {
    // The body is the piece without its final line feed and blank. All shape checks below run on
    // the body.
    body = p.substr(0, p.size() - 2);
  } else if (open_end) {
    body = p;
  } else {
    return "does not end with a line feed and a blank";
  }
  if (body.find('\n') != std::string_view::npos) return "line feed inside the line";
  // Every line opens with exactly one blank. The blank that closes the previous piece does not
  // count toward it.
  if (!body.starts_with(" ") || body.starts_with("  ")) return "does not begin with one blank";
  const std::size_t words_end = body.find_last_not_of(' ');
  if (words_end == std::string_view::npos) return "no words";
  // The number of blanks after the last word. Example: " word  \n " has a body of " word  " and
  // gives 2, which passes. " word\n " gives 0, which fails.
  const std::size_t trailing = body.size() - 1 - words_end;
  if (trailing < 1 || trailing > 2) return "needs one or two blanks at the end";
  // substr(1, words_end) spans from index 1 through the last word character, so double blanks are
  // looked for only between words.
  if (body.substr(1, words_end).find("  ") != std::string_view::npos) return "double blank inside";
  return "";
}

std::string Show(std::string_view cp1251) {
  // Used only in failure messages. Line feeds and tabs are shown escaped so the piece's shape can
  // be read on one line.
  std::string s = Cp1251ToUtf8(cp1251);
  std::string out;
  for (char c : s) out += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
  return "\"" + out + "\"";
}

// Four-digit numbers of the pieces [from, to).
std::vector<int> YearsIn(const std::vector<std::string_view>& pieces, std::size_t from, std::size_t to) {
  std::vector<int> years;
  for (std::size_t i = from; i < to && i < pieces.size(); ++i) {
    const std::string_view p = pieces[i];
    // Every window of four bytes is tried. A match must be all digits and must not touch another
    // digit on either side, so "19201" yields nothing.
    for (std::size_t k = 0; k + 4 <= p.size(); ++k) {
      const bool digits = std::all_of(p.begin() + k, p.begin() + k + 4, [](char c) { return c >= '0' && c <= '9'; });
      const bool alone = (k == 0 || !std::isdigit(static_cast<unsigned char>(p[k - 1]))) &&
                         (k + 4 == p.size() || !std::isdigit(static_cast<unsigned char>(p[k + 4])));
      if (digits && alone) {
        years.push_back(std::stoi(std::string(p.substr(k, 4))));
        // Together with the loop's own increment, this resumes the scan right after the four
        // digits. Example: " Год ТИГРА - 1926, 1938, \n " gives 1926 and 1938.
        k += 3;
      }
    }
  }
  return years;
}

std::vector<int> CycleYears(int position) {
  // The years are collected in ascending order. The tests compare them with YearsIn as vectors, so
  // a text's years must appear in ascending order with none missing.
  std::vector<int> years;
  for (int y = 1920; y <= 2015; ++y)
    if (CyclePosition(y, 12) == position) years.push_back(y);
  return years;
}

// ---------------------------------------------------------------- targets

struct EntryLayout {
  const char* key;
  // The heading strings are passed through Cp before they are compared with the stored pieces.
  std::vector<const char*> heading;  // the first pieces as stored (UTF-8); empty: checked elsewhere
  // Targets for the entry: its number of pieces and bytes. SizesAgainstTargets requires the bytes
  // within 10% and only lists entries that miss either value exactly.
  std::size_t pieces, bytes;
  bool open_end;  // the last piece has no line feed
};

struct IntroLayout {
  // The introduction's piece and byte targets. Only the bytes are required to be within 10%.
  std::size_t pieces, bytes;
  std::size_t two_blank_piece;  // 1-based; 0: every line ends with one blank
  std::size_t blank_piece;      // 1-based blank line of the introduction; 0: none
  // The last piece must end with this string, with no blank right before it. " " therefore means
  // exactly one trailing blank, and ": " means a colon directly after a word.
  const char* last_end;         // how its last piece ends
};

struct TableLayout {
  const char* name;
  std::span<const content::Entry> table;
  // When set, the table is also expected to hold an "intro" key.
  std::optional<IntroLayout> intro;
  // Upper bound, in bytes, on any piece of the table.
  std::size_t max_piece;
  std::vector<EntryLayout> entries;
  // The byte total must be within 5% of the sum over all entries. The piece total is only printed.
  std::size_t pieces, bytes;  // all entries
};

const TableLayout& Chinese() {
  // A function-local static: the layout is built on first use and then shared by every test.
  static const TableLayout t{
      "chinese", content::chinese, std::nullopt, 60,
      {{"1", {" ПЕТУХ (фанфарон) \n "}, 188, 5082, true},
       {"2", {" СОБАКА (справедливость) \n "}, 156, 4274, true},
       {"3", {" СВИНЬЯ (добрая старина) \n "}, 196, 5197, true},
       {"4", {" КРЫСА (агрессивность) \n "}, 156, 4158, true},
       {"5", {" БЫК (работа, семья, родина) \n "}, 197, 5097, true},
       {"6", {" ТИГР (энергия) \n "}, 186, 4956, true},
       {"7", {" КОТ (спокойный человек) \n "}, 170, 4450, true},
       {"8", {" ДРАКОН (*не все золото, \n ", " что блестит*) \n "}, 172, 4415, true},
       {"9", {" ЗМЕЯ (мудрость) \n "}, 173, 4539, true},
       {"10", {" ЛОШАДЬ (честный человек) \n "}, 202, 5496, true},
       {"11", {" КОЗА (капризная) \n "}, 189, 5093, true},
       {"12", {" ОБЕЗЬЯНА (хитрость) \n "}, 169, 4646, true}},
      2154, 57403};
  return t;
}

const TableLayout& Japanese() {
  // Entries 6 and 10 split "Год" onto a line of its own. JapaneseYears counts one more heading
  // line for them.
  static const TableLayout t{
      "japanese", content::japanese, IntroLayout{18, 533, 0, 0, " "}, 60,
      {{"1", {" Год ПЕТУХА - 1921, \n "}, 41, 1112, true},
       {"2", {" Год СОБАКИ - 1922, \n "}, 31, 850, true},
       {"3", {" Год КАБАНА - 1923, \n "}, 42, 1141, true},
       {"4", {" Год КРЫСЫ - 1924, \n "}, 31, 882, true},
       {"5", {" Год ВОЛА - 1925, \n "}, 32, 862, false},
       {"6", {" Год \n ", " ТИГРА - 1926, 1938, \n "}, 29, 729, false},
       {"7", {" Год КРОЛИКА - \n "}, 34, 988, false},
       {"8", {" Год ДРАКОНА - 1928, \n "}, 33, 905, false},
       {"9", {" Год ЗМЕИ - 1929, \n "}, 33, 914, false},
       {"10", {" Год \n ", " ЛОШАДИ - 1930, 1942, \n "}, 38, 1015, false},
       {"11", {" Год ОВЦЫ - \n "}, 33, 903, true},
       {"12", {" Год ОБЕЗЬЯНЫ - 1920, \n "}, 35, 949, true}},
      412, 11250};
  return t;
}

// Totem names of the 32 positions (the heading names the totem; 17 opens "Год Сокола -").
const char* const kTotems[32] = {
    "Верблюд", "Еж",    "Лань",      "Слон",   "Конь",  "Гепард", "Павлин", "Лебедь", "Рысь / Соловей", "Осел",
    "Белый Медведь", "Орел", "Лиса", "Дельфин", "Вепрь", "Сова", "Год Сокола -", "Олень", "Баран", "Мангуст",
    "Волк",    "Аист",  "Паук",      "Змея (уж)", "Бобер", "Черепаха", "Сорока", "Белка", "Ворон", "Петух",
    "Тур (Бык)", "Барсук"};

const TableLayout& Zoroastrian() {
  // Built by a lambda because all 32 entries take their counts from the two arrays below. Their
  // headings are left empty and are checked in ZoroastrianHeadingsAndYears instead.
  static const TableLayout t = [] {
    const std::size_t pieces[32] = {39, 41, 41, 42, 40, 38, 44, 42, 40, 38, 39, 40, 38, 40, 40, 40,
                                    38, 40, 44, 43, 39, 42, 43, 41, 38, 40, 42, 42, 42, 42, 41, 41};
    const std::size_t bytes[32] = {1093, 1103, 1098, 1101, 1081, 1059, 1130, 1110, 1094, 1093, 1018,
                                   1090, 1029, 1083, 1109, 1062, 1041, 1108, 1088, 1100, 1066, 1108,
                                   1146, 1098, 1078, 1103, 1124, 1107, 1108, 1088, 1078, 1116};
    // Static, so the c_str pointers stored as entry keys stay valid after the lambda returns.
    static const std::vector<std::string> keys = [] {
      std::vector<std::string> k;
      for (int p = 1; p <= 32; ++p) k.push_back(std::to_string(p));
      return k;
    }();
    // The entries are appended below, in position order.
    TableLayout s{"zoroastrian", content::zoroastrian, IntroLayout{35, 1108, 0, 0, " "}, 60, {}, 1300, 34910};
    for (int p = 0; p < 32; ++p) s.entries.push_back({keys[p].c_str(), {}, pieces[p], bytes[p], false});
    return s;
  }();
  return t;
}

const TableLayout& Mythological() {
  // The introduction's 14th piece must be a blank line.
  static const TableLayout t{
      "mythological", content::mythological, IntroLayout{25, 694, 14, 0, " "}, 52,
      {{"1", {" Минотавр (1 декабря \n "}, 14, 414, true},
       {"2", {" Кентавр (8 января - \n "}, 12, 372, false},
       {"3", {" Гарпия (13 \n "}, 11, 331, false},
       {"4", {" Пегас \n "}, 16, 436, false},
       {"5", {" Цербер (25 апреля - \n "}, 13, 377, false},
       {"6", {" Сатир \n "}, 17, 498, false},
       {"7", {" Сирена (4 июля - \n "}, 15, 507, false},
       {"8", {" Грифон (11 \n "}, 14, 396, false},
       {"9", {" Химера \n "}, 10, 250, false},
       {"10", {" Сфинкс (23 октября \n "}, 10, 300, false}},
      132, 3881};
  return t;
}

const TableLayout& Flower() {
  // There is no introduction. Only the last entry ends open.
  static const TableLayout t{
      "flower", content::flower, std::nullopt, 52,
      {{"1", {" ГОРЕЧАВКА ЖЕЛТАЯ \n "}, 15, 411, false}, {"2", {" ЧЕРТОПОЛОХ \n "}, 20, 492, false},
       {"3", {" БЕССМЕРТНИК \n "}, 13, 314, false},      {"4", {" ОМЕЛА \n "}, 16, 447, false},
       {"5", {" КРАСАВКА \n "}, 16, 371, false},         {"6", {" МИМОЗА \n "}, 14, 383, false},
       {"7", {" МАК \n "}, 17, 359, false},              {"8", {" ЛИЛИЯ \n "}, 11, 247, false},
       {"9", {" НАПЕРСТЯНКА \n "}, 15, 368, false},      {"10", {" МАГНОЛИЯ \n "}, 11, 244, false},
       {"11", {" ГОРТЕНЗИЯ \n "}, 9, 195, false},        {"12", {" ГЕОРГИН \n "}, 13, 315, false},
       {"13", {" ЛАНДЫШ \n "}, 16, 400, false},          {"14", {" ПОРТУЛАК \n "}, 11, 217, false},
       {"15", {" РОМАШКА \n "}, 13, 298, false},         {"16", {" КОЛОКОЛЬЧИК \n "}, 13, 285, false},
       {"17", {" МАРГАРИТКА \n "}, 11, 227, false},      {"18", {" ТЮЛЬПАН \n "}, 12, 255, false},
       {"19", {" КУВШИНКА \n "}, 12, 244, false},        {"20", {" ФИАЛКА \n "}, 13, 217, false},
       {"21", {" ШИПОВНИК \n "}, 10, 182, false},        {"22", {" ПОДСОЛНУХ \n "}, 10, 202, false},
       {"23", {" РОЗА \n "}, 15, 346, false},            {"24", {" ДЕЛЬФИНИУМ \n "}, 11, 248, false},
       {"25", {" ГВОЗДИКА \n "}, 13, 285, false},        {"26", {" АСТРА \n "}, 13, 311, false},
       {"27", {" ВЕРЕСК \n "}, 10, 242, false},          {"28", {" КАМЕЛИЯ \n "}, 8, 172, false},
       {"29", {" СИРЕНЬ \n "}, 10, 241, false},          {"30", {" ФРЕЗИЯ \n "}, 12, 299, false},
       {"31", {" ОРХИДЕЯ \n "}, 13, 282, false},         {"32", {" ПИОН \n "}, 12, 274, false},
       {"33", {" ГЛАДИОЛУС \n "}, 10, 229, false},       {"34", {" ОДУВАНЧИК \n "}, 15, 370, false},
       {"35", {" ЛОТОС \n "}, 15, 333, false},           {"36", {" ЭДЕЛЬВЕЙС \n "}, 12, 285, true}},
      460, 10590};
  return t;
}

const TableLayout& Druid() {
  // The introduction has a blank line as its 22nd piece, and its last piece ends with a colon and
  // a blank.
  static const TableLayout t{
      "druid", content::druid, IntroLayout{31, 917, 0, 22, ": "}, 65,
      {{"1", {" Яблоня \n "}, 71, 1974, false},
       {"2", {" Пихта \n "}, 64, 1813, false},
       {"3", {" Вяз \n "}, 67, 1831, false},
       {"4", {" Кипарис \n "}, 73, 2025, false},
       {"5", {" Тополь \n "}, 78, 2211, false},
       {"6", {" Картас \n ", " южный \n "}, 82, 2469, false},
       {"7", {" Сосна \n "}, 69, 1895, false},
       {"8", {" Ива \n "}, 75, 2122, false},
       {"9", {" Липа \n "}, 54, 1573, false},
       {"10", {" Орешник \n "}, 78, 2130, false},
       {"11", {" Рябина \n "}, 59, 1691, false},
       {"12", {" Клен \n "}, 62, 1723, false},
       {"13", {" Орех \n "}, 69, 1964, false},
       {"14", {" Жасмин \n "}, 72, 2027, false},
       {"15", {" Каштан \n "}, 76, 2289, false},
       {"16", {" Ясень \n "}, 74, 1991, false},
       {"17", {" Граб \n "}, 50, 1418, false},
       {"18", {" Фиговое дерево (Инжир) \n "}, 72, 2084, false},
       {"19", {" Дуб \n "}, 81, 2294, false},
       {"20", {" Береза \n "}, 68, 1930, false},
       {"21", {" Оливковое дерево \n ", " (Маслина) \n "}, 84, 2371, false},
       {"22", {" Бук \n "}, 56, 1595, false}},
      1534, 43420};
  return t;
}

const std::vector<const TableLayout*>& LineTables() {
  // The zodiac table is not listed; it has its own layout and checks further down.
  static const std::vector<const TableLayout*> all = {&Chinese(), &Japanese(), &Zoroastrian(),
                                                    &Mythological(), &Flower(), &Druid()};
  return all;
}

// ---------------------------------------------------------------- the tables of lines

TEST(HoroscopeContent, FilesHoldOnlyTheirKeys) {
  // Only keys that should not be there are caught here. Missing keys are reported by
  // EntriesFollowTheLayout and SizesAgainstTargets.
  for (const TableLayout* t : LineTables()) {
    std::set<std::string> keys;
    for (const auto& e : t->entries) keys.insert(e.key);
    if (t->intro) keys.insert("intro");
    for (const auto& e : t->table) EXPECT_TRUE(keys.count(std::string(e.key))) << t->name << ": key " << e.key;
  }
}

TEST(HoroscopeContent, IntroductionsFollowTheLayout) {
  for (const TableLayout* t : LineTables()) {
    if (!t->intro) continue;
    const auto text = Find(t->table, "intro");
    ASSERT_TRUE(text) << t->name << ": no introduction";
    const IntroLayout& in = *t->intro;
    const auto pieces = Pieces(*text);
    EXPECT_EQ(pieces.size(), in.pieces) << t->name << " introduction: lines";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      const std::string_view p = pieces[i];
      const bool last = i + 1 == pieces.size();
      const std::string where = std::string(t->name) + " introduction, line " + std::to_string(i + 1) + " " + Show(p);
      // Only the last piece of an introduction may stay open.
      EXPECT_EQ(LineFault(p, last), "") << where;
      EXPECT_LE(p.size(), t->max_piece) << where;
      // The blank line's position is fixed, and no other piece of the introduction may be a blank
      // line.
      if (i + 1 == in.blank_piece) {
        EXPECT_EQ(p, kBlank) << where;
        continue;
      }
      EXPECT_NE(p, kBlank) << where;
      if (last) {
        EXPECT_TRUE(p.ends_with(in.last_end) && !p.ends_with(std::string(" ") + in.last_end)) << where;
        EXPECT_EQ(p.find('\n'), std::string_view::npos) << where;
      } else {
        // Only the piece at two_blank_piece may end with two blanks before its line feed; each
        // other piece ends with exactly one.
        const char* end = i + 1 == in.two_blank_piece ? "  \n " : " \n ";
        EXPECT_TRUE(p.ends_with(end) && (i + 1 == in.two_blank_piece || !p.ends_with("  \n "))) << where;
      }
    }
  }
}

// The checks every entry of a line table shares: line shapes, the longest line,
// the stored heading, and how the entry ends.
void CheckLines(const TableLayout& t, const EntryLayout& e, const std::vector<std::string_view>& pieces) {
  const std::string name = std::string(t.name) + " " + e.key;
  ASSERT_FALSE(pieces.empty()) << name;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string_view p = pieces[i];
    const std::string where = name + ", line " + std::to_string(i + 1) + " " + Show(p);
    // The stars piece starts with a line feed and would fail LineFault, so it is exempt from the
    // shape and length checks.
    if (p == kStarsPiece) continue;
    // An open end is allowed only for the last piece, and only when the entry is marked open_end.
    EXPECT_EQ(LineFault(p, i + 1 == pieces.size() && e.open_end), "") << where;
    EXPECT_LE(p.size(), t.max_piece) << where;
  }
  for (std::size_t i = 0; i < e.heading.size(); ++i)
    EXPECT_EQ(i < pieces.size() ? std::string(pieces[i]) : "", Cp(e.heading[i])) << name << " heading";
  const std::string_view last = pieces.back();
  if (e.open_end)
    EXPECT_TRUE(!last.ends_with("\n ") && last.ends_with(" ") && last != " ") << name << " should end open";
  else
    EXPECT_TRUE(last.ends_with("\n ")) << name << " should end with a line feed and a blank";
}

TEST(HoroscopeContent, EntriesFollowTheLayout) {
  for (const TableLayout* t : LineTables()) {
    for (const EntryLayout& e : t->entries) {
      const auto text = Find(t->table, e.key);
      // Skipped after the report, because CheckLines on an empty text would only add an assertion
      // about empty pieces.
      if (!text || text->empty()) {
        ADD_FAILURE() << t->name << " " << e.key << ": missing or empty";
        continue;
      }
      CheckLines(*t, e, Pieces(*text));
    }
  }
}

// Heading, a blank line, three lines of the eight years 1920..2015 of the
// position, a blank line; position 1 draws a line of asterisks as its 60th piece.
TEST(HoroscopeContent, ChineseYearsAndAsterisks) {
  for (const EntryLayout& e : Chinese().entries) {
    const auto text = Find(content::chinese, e.key);
    ASSERT_TRUE(text) << "missing";
    const auto p = Pieces(*text);
    const int position = std::stoi(e.key);
    // The number of heading pieces is 1, or 2 where the heading spans two lines. Every index below
    // counts from it.
    const std::size_t h = e.heading.size();
    // At least the heading, a blank line, three lines of years and another blank line.
    ASSERT_GE(p.size(), h + 5) << e.key;
    EXPECT_EQ(p[h], kBlank) << e.key;
    EXPECT_EQ(YearsIn(p, h + 1, h + 4), CycleYears(position)) << e.key;
    for (std::size_t i = h + 1; i < h + 4; ++i) EXPECT_NE(p[i], kBlank) << e.key;
    EXPECT_EQ(p[h + 4], kBlank) << e.key;
    // The stars piece must be exactly the 60th piece of position 1; anywhere else, or in any other
    // position, it fails.
    for (std::size_t i = 0; i < p.size(); ++i)
      EXPECT_EQ(p[i] == kStarsPiece, position == 1 && i == 59) << e.key << " piece " << i + 1;
  }
}

// The eight years over the first three lines (four where "Год" stands alone);
// positions 7 and 11 then have a blank line.
TEST(HoroscopeContent, JapaneseYears) {
  for (const EntryLayout& e : Japanese().entries) {
    const auto text = Find(content::japanese, e.key);
    ASSERT_TRUE(text) << "missing";
    const auto p = Pieces(*text);
    const int position = std::stoi(e.key);
    // Where "Год" stands alone, the years span four heading lines instead of three.
    const std::size_t lines = (position == 6 || position == 10) ? 4 : 3;
    ASSERT_GT(p.size(), lines) << e.key;
    EXPECT_EQ(YearsIn(p, 0, lines), CycleYears(position)) << e.key;
    // The piece after the heading lines must hold no four-digit number, so all of the years are in
    // the heading.
    EXPECT_EQ(YearsIn(p, lines, lines + 1), std::vector<int>{}) << e.key << ": years beyond the heading lines";
    if (position == 7 || position == 11) {
      EXPECT_EQ(p[lines], kBlank) << e.key;
    }
  }
}

// The heading names the totem, the years in parentheses (on its line or the
// next) belong to the position, then a blank line; 17 runs straight on.
TEST(HoroscopeContent, ZoroastrianHeadingsAndYears) {
  for (int position = 1; position <= 32; ++position) {
    const auto text = Find(content::zoroastrian, std::to_string(position));
    ASSERT_TRUE(text) << "missing";
    const auto p = Pieces(*text);
    ASSERT_GE(p.size(), 3u) << position;
    const std::string totem = Cp(kTotems[position - 1]);
    // Position 17 has its own opening: its first piece starts with a blank and kTotems[16], and
    // neither of the next two pieces is a blank line or holds a year.
    if (position == 17) {
      EXPECT_TRUE(p[0].starts_with(" " + totem)) << Show(p[0]);
      EXPECT_TRUE(p[1] != kBlank && p[2] != kBlank) << "17 runs on into its reading";
      EXPECT_EQ(YearsIn(p, 0, 2), std::vector<int>{});
      continue;
    }
    EXPECT_NE(p[0].find(totem), std::string_view::npos) << position << " " << Show(p[0]);
    // The index of the first blank line. With none it equals p.size() and the assertion below
    // fails.
    const std::size_t blank = static_cast<std::size_t>(std::find(p.begin(), p.end(), kBlank) - p.begin());
    ASSERT_TRUE(blank == 1 || blank == 2) << position << ": the blank line after the heading";
    const auto years = YearsIn(p, 0, blank);
    EXPECT_FALSE(years.empty()) << position;
    // Each year found in the heading lines must map to this position in a cycle of 32.
    for (int y : years) EXPECT_EQ(CyclePosition(y, 32), position) << position << ": year " << y;
    // The parentheses may be on the heading's first or second line. When blank is 1, both halves
    // are p[0].
    const std::string heading = std::string(p[0]) + std::string(p[blank - 1]);
    EXPECT_TRUE(heading.find('(') != std::string::npos && heading.find(')') != std::string::npos) << position;
  }
}

// Mythological: name and dates over two or three lines, no blank line before the
// reading. Flower: name, two lines of dates, a blank line.
TEST(HoroscopeContent, DayTableOpenings) {
  for (const EntryLayout& e : Mythological().entries) {
    const auto text = Find(content::mythological, e.key);
    ASSERT_TRUE(text) << "missing";
    const auto p = Pieces(*text);
    ASSERT_GE(p.size(), 4u) << e.key;
    // Pieces 2 to 4 are all text, so neither the two- or three-line opening nor the reading starts
    // with a blank line.
    EXPECT_TRUE(p[1] != kBlank && p[2] != kBlank && p[3] != kBlank) << "mythological " << e.key;
  }
  for (const EntryLayout& e : Flower().entries) {
    const auto text = Find(content::flower, e.key);
    ASSERT_TRUE(text) << "missing";
    const auto p = Pieces(*text);
    ASSERT_GE(p.size(), 5u) << e.key;
    EXPECT_TRUE(p[1] != kBlank && p[2] != kBlank) << "flower " << e.key;
    // In flower entries, the fourth piece is the blank line after the name and the two date lines,
    // and the fifth starts the reading.
    EXPECT_EQ(p[3], kBlank) << "flower " << e.key;
    EXPECT_NE(p[4], kBlank) << "flower " << e.key;
  }
}

// ---------------------------------------------------------------- zodiac

const char* const kHeadings[27] = {
    "", "Общая характеристика знака", "Темперамент и характер", "Стихия знака", "Здоровье", "Профессии",
    "Психосексуальный гороскоп", "Несексуальные маневры", "Как удовлетворить", "Положительные черты",
    "Отрицательные черты", "Экономика любви", "Наиболее подходящие партнеры", "Оценка верности", "Вопросы к",
    "Эротический гороскоп", "Женщина", "Мужчина", "Опора в жизни", "Спутники жизни", "Любовный гороскоп",
    "Гороскоп для родителей", "Детский гороскоп", "Гастрономический гороскоп", "Гороскоп полезных продуктов",
    "Ароматический гороскоп", "Криминальный гороскоп"};

// How a sign's text ends: a final blank-line piece; an open last line; a last line ending with a
// line feed; or a line feed followed by a final piece of two blanks.
enum class Ending { kBlankPiece, kOpen, kLineFeed, kLineFeedThenBlanks };

struct ZodiacLayout {
  const char* sign;
  // Appended to heading 8 ("Как удовлетворить"). The dative is appended to heading 14 ("Вопросы
  // к").
  const char* accusative;
  const char* dative;
  const char* element;
  std::map<int, int> split;  // heading -> words in its first piece
  std::set<int> two_blanks;  // headings whose last piece ends with two blanks
  // Headings followed directly by their text, with no blank line in between.
  std::set<int> no_blank_after;
  int run_in;  // the heading that runs into its text (0: none)
  Ending ending;
};

// Index 0 is the text stored under key "1", and so on. CheckZodiac treats index 0 as the one with
// separators and the tab piece.
const ZodiacLayout kZodiac[12] = {
    {"Козерог", "Козерога", "Козерогу", "Земля", {{8, 1}, {11, 1}, {18, 1}, {21, 1}, {22, 1}, {24, 2}},
     {8, 9, 11, 13, 17}, {18}, 0, Ending::kBlankPiece},
    {"Водолей", "Водолея", "Водолею", "Воздух", {{3, 1}, {9, 1}, {10, 1}, {12, 1}, {15, 1}, {23, 1}, {24, 2}},
     {7, 9, 10, 11, 12, 13, 14, 16, 17}, {}, 8, Ending::kOpen},
    {"Рыбы", "Рыб", "Рыбам", "Вода", {{2, 2}, {3, 1}, {9, 1}, {18, 1}, {21, 2}, {22, 1}}, {7, 9, 10, 13, 17},
     {21, 24}, 0, Ending::kLineFeed},
    {"Овен", "Овна", "Овну", "Огонь", {{3, 1}, {7, 1}, {9, 1}, {12, 1}, {14, 2}, {18, 2}, {20, 1}, {22, 1}},
     {7, 9, 10, 12, 13, 14, 16, 17}, {}, 0, Ending::kOpen},
    {"Телец", "Тельца", "Тельцу", "Земля",
     {{6, 1}, {8, 2}, {10, 1}, {12, 1}, {18, 1}, {19, 1}, {20, 1}, {21, 2}, {23, 1}}, {7, 8, 9, 10, 12, 13, 14, 17},
     {}, 0, Ending::kOpen},
    {"Близнецы", "Близнецов", "Близнецам", "Воздух", {{7, 1}, {8, 2}, {12, 2}, {19, 1}, {25, 1}, {26, 1}},
     {7, 8, 9, 11, 12, 13, 16, 17}, {}, 0, Ending::kOpen},
    {"Рак", "Рака", "Раку", "Вода", {{7, 1}, {9, 1}, {12, 2}, {18, 2}, {21, 2}, {24, 2}},
     {7, 9, 11, 12, 13, 14, 16, 17}, {}, 0, Ending::kLineFeed},
    {"Лев", "Льва", "Льву", "Огонь", {{6, 1}, {8, 1}, {12, 1}, {14, 1}, {18, 2}, {21, 2}, {22, 1}, {26, 1}},
     {7, 8, 10, 12, 14, 16}, {}, 0, Ending::kLineFeed},
    {"Дева", "Деву", "Деве", "Земля", {{3, 1}, {8, 2}, {11, 1}, {18, 2}, {21, 1}, {22, 1}, {24, 1}},
     {8, 10, 11, 12, 17}, {}, 0, Ending::kOpen},
    {"Весы", "Весы", "Весам", "Воздух", {{2, 2}, {9, 1}, {12, 1}, {14, 1}, {18, 1}, {21, 1}},
     {8, 9, 10, 12, 13, 14, 16, 17}, {}, 0, Ending::kLineFeedThenBlanks},
    {"Скорпион", "Скорпиона", "Скорпиону", "Вода", {{8, 1}, {12, 2}, {14, 1}, {18, 1}, {21, 2}},
     {7, 8, 10, 12, 14, 17}, {}, 0, Ending::kOpen},
    {"Стрелец", "Стрельца", "Стрельцу", "Огонь", {{8, 1}, {15, 1}, {18, 1}}, {7, 8, 10, 11, 13, 16, 17}, {}, 14,
     Ending::kOpen},
};

// Pieces, bytes and line feeds of the 13 written texts.
const std::size_t kZodiacTargets[13][3] = {
    {1247, 32539, 1245}, {1176, 30826, 1177}, {1211, 31542, 1213}, {1248, 32332, 1249}, {1257, 33043, 1258},
    {1195, 31471, 1196}, {1239, 32290, 1241}, {1117, 29307, 1120}, {1315, 34619, 1317}, {1199, 31032, 1201},
    {1122, 29306, 1124}, {1090, 28286, 1092}, {1248, 32544, 1247}};

// The pieces of heading k (2..26) as stored; a run-in heading gives its first piece.
std::vector<std::string> HeadingPieces(const ZodiacLayout& s, int k) {
  // Index 0 of kHeadings is empty and never used. Heading 1 is written by the program, not stored.
  std::string words = kHeadings[k];
  if (k == 8) words += std::string(" ") + s.accusative;
  if (k == 14) words += std::string(" ") + s.dative;
  std::vector<std::string> w;
  // The heading is split at each single blank into its words.
  for (std::size_t at = 0;;) {
    const std::size_t sp = words.find(' ', at);
    w.push_back(words.substr(at, sp - at));
    if (sp == std::string::npos) break;
    at = sp + 1;
  }
  auto join = [&](std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) out += (i > from ? " " : "") + w[i];
    return out;
  };
  const std::string end = s.two_blanks.count(k) ? "  \n " : " \n ";
  // A run-in heading contributes only its first word (heading 8) or first two words (any other) as
  // a piece of its own. Example: heading 14 with the dative appended gives " Вопросы к \n ".
  if (k == s.run_in) return {Cp(" " + join(0, k == 8 ? 1 : 2) + " \n ")};
  const auto split = s.split.find(k);
  if (split == s.split.end()) return {Cp(" " + words + end)};
  const auto cut = static_cast<std::size_t>(split->second);
  // A split heading is stored as two pieces, cut after the given number of words. Only the second
  // piece may end with two blanks. Example: heading 2 split at 2 gives " Общая характеристика \n "
  // and " знака \n ".
  return {Cp(" " + join(0, cut) + " \n "), Cp(" " + join(cut, w.size()) + end)};
}

// The pieces that carry no prose: a blank line, the tab piece, the separator and a lone pair of
// blanks.
bool IsFixed(std::string_view p) { return p == kBlank || p == kTabPiece || p == kSeparator || p == "  "; }
bool IsText(std::string_view p) { return !IsFixed(p); }

std::string Joined(const std::vector<std::string_view>& p, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    std::string_view s = p[i];
    // Each piece is trimmed of blanks and line feeds at both ends, and pieces with nothing else
    // are dropped. The rest are joined with one blank, so a lead phrase broken over two lines
    // still matches. Example: " Ваши \n " and " плюсы: \n " give "Ваши плюсы: ".
    const auto a = s.find_first_not_of(" \n"), b = s.find_last_not_of(" \n");
    if (a == std::string_view::npos) continue;
    out += std::string(s.substr(a, b - a + 1)) + " ";
  }
  return out;
}

// Checks the stored text of one sign (it begins after the first heading line).
void CheckZodiac(int sign, std::string_view text) {
  const ZodiacLayout& s = kZodiac[sign];
  const bool capricorn = sign == 0;
  const std::string name = "zodiac " + std::to_string(sign + 1);
  const auto p = Pieces(text);
  ASSERT_FALSE(p.empty()) << name;

  // Every piece: a line piece of at most 68 bytes, the fixed pieces where they belong.
  const std::string specials = sign == 1 ? "%" : "";
  for (std::size_t i = 0; i < p.size(); ++i) {
    const std::string where = name + ", piece " + std::to_string(i + 1) + " " + Show(p[i]);
    EXPECT_LE(p[i].size(), 68u) << where;
    // The separator and the tab piece are allowed only in the index-0 text; they are exempt from
    // LineFault.
    if (p[i] == kSeparator || p[i] == kTabPiece) {
      EXPECT_TRUE(capricorn) << where;
      continue;
    }
    // A final piece of two blanks is accepted only where the ending requires it.
    if (p[i] == "  " && i + 1 == p.size() && s.ending == Ending::kLineFeedThenBlanks) continue;
    EXPECT_EQ(LineFault(p[i], i + 1 == p.size() && s.ending == Ending::kOpen, specials), "") << where;
  }
  if (sign == 1) {
    // The one percent sign stands as "80% " and a letter.
    const auto at = text.find('%');
    if (at != std::string_view::npos) {
      EXPECT_EQ(text.find('%', at + 1), std::string_view::npos) << name;
      // The only "%" must come right after "80", be followed by a blank, and then by a byte of
      // 0xC0 or above.
      EXPECT_TRUE(at >= 2 && text.substr(at - 2, 2) == "80" && at + 2 < text.size() && text[at + 1] == ' ' &&
                  static_cast<unsigned char>(text[at + 2]) >= 0xC0)
          << name << ": the percent sign";
    }
  }
  if (capricorn) {
    // Exactly three separators and one tab piece. Their positions are fixed by the closing rules
    // below.
    EXPECT_EQ(std::count(p.begin(), p.end(), kSeparator), 3) << name;
    EXPECT_EQ(std::count(p.begin(), p.end(), kTabPiece), 1) << name;
  }

  // Headings 2..26 in order; begin[k], end[k] bound heading k's pieces (heading 1
  // is written by the program, so its "end" is the start of the text).
  std::vector<std::size_t> begin(28, 0), end(28, 0);
  // Each heading is searched for from the end of the previous one, so headings out of order are
  // reported as missing.
  std::size_t at = 0;
  for (int k = 2; k <= 26; ++k) {
    const auto h = HeadingPieces(s, k);
    std::size_t i = at;
    for (; i + h.size() <= p.size(); ++i)
      if (std::equal(h.begin(), h.end(), p.begin() + static_cast<std::ptrdiff_t>(i))) break;
    // Not found from this point on: the remaining headings cannot be placed, so the check of this
    // sign stops here.
    ASSERT_LE(i + h.size(), p.size()) << name << ": heading " << k << " " << Show(h[0]) << " missing or out of order";
    begin[k] = i;
    end[k] = i + h.size();
    if (k == s.run_in) {
      // Its second line holds the rest of the heading and the first words of the text.
      const std::string rest = Cp(k == 8 ? std::string(" удовлетворить ") + s.accusative : std::string(" ") + s.dative);
      ASSERT_LT(end[k], p.size()) << name;
      EXPECT_TRUE(p[end[k]].starts_with(rest + " ")) << name << ": heading " << k << " runs on " << Show(p[end[k]]);
      // The run-in line is counted as part of the heading, so the text after the heading starts on
      // the next piece.
      ++end[k];
    }
    at = end[k];
  }
  // The last gap runs to the end of the text.
  begin[27] = p.size();

  // The gap after each heading: blank pieces after it, its text, and what
  // stands before the next heading (or ends the entry).
  for (int k = 1; k <= 26; ++k) {
    // For k = 1, end is 0, so the first gap covers everything from the start of the text to
    // heading 2.
    const std::size_t from = end[k], to = begin[k + 1];
    const std::string where = name + ", sub-section " + std::to_string(k);
    std::vector<std::string_view> gap(p.begin() + static_cast<std::ptrdiff_t>(from),
                                      p.begin() + static_cast<std::ptrdiff_t>(to));
    if (k == 15) {
      // Headings 15 and 16 are separated by exactly one blank line, with no text between them.
      EXPECT_EQ(gap, std::vector<std::string_view>{kBlank}) << where << ": one blank line, no text";
      continue;
    }
    // What must close the gap.
    std::vector<std::string> closing;
    // By default, the text before the next heading ends with one or two blank lines.
    std::size_t min_blanks = 1, max_blanks = 2;  // blank lines before the next heading
    if (capricorn && (k + 1 == 2 || k + 1 == 3 || k + 1 == 4)) {
      // In the index-0 text, the separator stands right before headings 2, 3 and 4, with no blank
      // line before it.
      closing = {kSeparator}, min_blanks = max_blanks = 0;
    } else if (capricorn && k + 1 == 6) {
      // Before heading 6, that text closes with two blank lines and then the tab piece.
      closing = {kBlank, kBlank, kTabPiece}, min_blanks = max_blanks = 0;
    } else if (capricorn && k + 1 == 23) {
      min_blanks = max_blanks = 0;
    } else if (k == 26) {
      // The last gap has no next heading. Its closing depends on the sign's ending.
      min_blanks = max_blanks = 0;
      if (s.ending == Ending::kBlankPiece) closing = {kBlank};
      if (s.ending == Ending::kLineFeedThenBlanks) closing = {"  "};
    }
    // No blank line may follow a heading listed in no_blank_after, nor a run-in heading. Any other
    // heading is followed by one or two.
    const std::size_t after_max = (s.no_blank_after.count(k) || k == s.run_in) ? 0 : 2;
    const std::size_t after_min = after_max == 0 ? 0 : 1;
    const bool closes = gap.size() >= closing.size() &&
                        std::equal(closing.begin(), closing.end(), gap.end() - static_cast<std::ptrdiff_t>(closing.size()));
    // A gap that does not end with its closing pieces stops the check of this sign.
    ASSERT_TRUE(closes) << where << ": does not close as it should";
    // The closing pieces are removed, so the blank-line counts below see only the gap's own
    // blanks.
    gap.resize(gap.size() - closing.size());
    std::size_t lead = 0, trail = 0;
    while (lead < gap.size() && gap[lead] == kBlank) ++lead;
    const bool has_text = std::any_of(gap.begin(), gap.end(), IsText);
    if (!has_text) {
      // Headings alone: the blank lines after one and before the next.
      EXPECT_TRUE(lead == gap.size() && gap.size() >= after_min + min_blanks && gap.size() <= after_max + max_blanks)
          << where << ": " << gap.size() << " blank lines between headings";
      continue;
    }
    while (trail < gap.size() && gap[gap.size() - 1 - trail] == kBlank) ++trail;
    EXPECT_TRUE(lead >= after_min && lead <= after_max) << where << ": " << lead << " blank lines after the heading";
    EXPECT_TRUE(trail >= min_blanks && trail <= max_blanks) << where << ": " << trail << " blank lines at its end";
    if (k == 3) {
      // The first text after heading 3 must be the element line, ending with one or two blanks.
      const std::string element = Cp(std::string(" Ваша стихия - ") + s.element + "!");
      EXPECT_TRUE(lead < gap.size() && (gap[lead] == element + " \n " || gap[lead] == element + "  \n "))
          << where << ": the element paragraph";
    }
    // The ending is checked only when the gap ends in text. A final blank-line piece has already
    // been checked as a closing.
    if (k == 26 && gap.back() != kBlank) {
      const std::string_view last = gap.back();
      switch (s.ending) {
        case Ending::kOpen:
          EXPECT_FALSE(last.ends_with("\n ")) << name << ": ends without a line feed";
          if (sign == 1) {
            // The open ending of the index-1 text must be a full stop followed by a blank.
            EXPECT_TRUE(last.ends_with(". ")) << name << ": ends with a full stop and a blank";
          }
          break;
        case Ending::kBlankPiece:
        case Ending::kLineFeed:
        case Ending::kLineFeedThenBlanks:
          EXPECT_TRUE(last.ends_with("\n ")) << name << ": its last text line ends with a line feed";
          break;
      }
    }
    // The lines that lead the fixed paragraphs, once the prose is in.
    std::vector<std::string> leads;
    if (k == 1) leads = {"Под этим знаком рождены:"};
    if (k == 3) {
      leads = {"Ваши плюсы:", "Ваши минусы:", "Благоприятные условия:"};
      // Indices 3, 7 and 11 also have a paragraph led by "Символ (талисман)".
      if (sign == 3 || sign == 7 || sign == 11) leads.push_back("Символ (талисман)");
    }
    if (k == 4 && (sign == 0 || sign == 1 || sign == 6 || sign == 8 || sign == 9)) leads = {"Превентивные меры:"};
    if (k == 23) leads = {"Рекомендации."};
    if (k == 25) leads = {"Женщинам рекомендуем:", "Мужчинам рекомендуем:"};
    // When heading 3's gap has only the element line, the lead paragraphs are not required.
    const bool only_element = k == 3 && std::count_if(gap.begin(), gap.end(), IsText) == 1;
    if (!only_element) {
      // The leads are searched in the joined text of the whole gap, including its closing pieces,
      // so a lead broken over lines is still found.
      const std::string joined = Joined(p, from, to);
      for (const std::string& l : leads)
        EXPECT_NE(joined.find(Cp(l)), std::string::npos) << where << ": no paragraph led by " << l;
    }
  }
}

TEST(HoroscopeContent, ZodiacTextsFollowTheLayout) {
  for (int sign = 0; sign < 12; ++sign) {
    const auto text = Find(content::zodiac, std::to_string(sign + 1));
    ASSERT_TRUE(text && !text->empty()) << "zodiac " << sign + 1 << ": missing or empty";
    CheckZodiac(sign, *text);
  }
}

// ---------------------------------------------------------------- sizes

struct Size {
  std::size_t entries = 0, pieces = 0, bytes = 0;
};

void Print(const char* name, const Size& got, std::size_t entries, std::size_t pieces, std::size_t bytes) {
  // The last column is the byte count as a percentage of the byte target.
  std::printf("[ size     ] %-14s %3zu/%3zu entries %6zu/%6zu pieces %7zu/%7zu bytes (%5.1f%%)\n", name, got.entries,
              entries, got.pieces, pieces, got.bytes, bytes,
              100.0 * static_cast<double>(got.bytes) / static_cast<double>(bytes));
  ::testing::Test::RecordProperty(std::string(name) + "_bytes", std::to_string(got.bytes) + "/" + std::to_string(bytes));
}

// Sizes against their targets: every entry within 10% of its size, every table
// within 5%.
TEST(HoroscopeContent, SizesAgainstTargets) {
  for (const TableLayout* t : LineTables()) {
    if (t->intro) {
      const auto text = Find(t->table, "intro");
      Size got;
      // A missing introduction is counted as zero pieces and zero bytes, so the size check below
      // fails for it.
      if (text) got = {1, Pieces(*text).size(), text->size()};
      Print((std::string(t->name) + " intro").c_str(), got, 1, t->intro->pieces, t->intro->bytes);
      EXPECT_NEAR(static_cast<double>(got.bytes), static_cast<double>(t->intro->bytes), 0.10 * t->intro->bytes)
          << t->name << " introduction";
    }
    Size total;
    std::string off;
    for (const EntryLayout& e : t->entries) {
      const auto text = Find(t->table, e.key);
      if (!text) {
        ADD_FAILURE() << t->name << " " << e.key << ": missing";
        continue;
      }
      const std::size_t pieces = Pieces(*text).size();
      // Each entry must be within 10% of its byte target. Exact misses of pieces or bytes are only
      // collected in off and printed.
      EXPECT_NEAR(static_cast<double>(text->size()), static_cast<double>(e.bytes), 0.10 * e.bytes)
          << t->name << " " << e.key;
      total.entries += 1, total.pieces += pieces, total.bytes += text->size();
      if (pieces != e.pieces || text->size() != e.bytes)
        off += " " + std::string(e.key) + " (" + std::to_string(pieces) + "/" + std::to_string(e.pieces) + " pieces, " +
               std::to_string(text->size()) + "/" + std::to_string(e.bytes) + " bytes)";
    }
    // Missing entries are left out of the totals but still counted in the expected entry count.
    Print(t->name, total, t->entries.size(), t->pieces, t->bytes);
    EXPECT_NEAR(static_cast<double>(total.bytes), static_cast<double>(t->bytes), 0.05 * t->bytes) << t->name;
    if (!off.empty()) std::printf("[ size     ]   off target:%s\n", off.c_str());
  }

}

// The zodiac texts as the writer puts them into the report: sign line, three
// asterisk lines, first heading, the stored text, and "  " closing row 13.
class HoroscopeContentSizes : public testing::InScratchDir {};

TEST_F(HoroscopeContentSizes, ZodiacAgainstTargets) {
  Size total;
  std::size_t pieces = 0, bytes = 0;
  for (int row = 1; row <= 13; ++row) {
    // Row 13 writes the text stored under key 1 again. Its bound comes from kZodiacBounds[13].
    const auto text = Find(content::zodiac, std::to_string(row == 13 ? 1 : row));
    const auto* target = kZodiacTargets[row - 1];
    pieces += target[0], bytes += target[1];
    ASSERT_TRUE(text) << "zodiac row " << row << ": missing";
    // The old output is removed first, so what is read back can only come from this row's call.
    std::filesystem::remove("result.txt");
    WriteZodiacHoroscope(static_cast<float>(kZodiacBounds[row]));
    std::string written = Read("result.txt");
    // Sizes are measured without carriage returns, in line with the targets.
    std::erase(written, '\r');
    // Five pieces are added for the lines the writer adds, plus one for row 13's closing blanks.
    // The piece totals are only printed, not checked.
    const std::size_t row_pieces = 5 + Pieces(*text).size() + (row == 13 ? 1 : 0);
    total.entries += 1, total.pieces += row_pieces, total.bytes += written.size();
    std::printf("[ size     ]   zodiac row %2d: %4zu/%4zu pieces %6zu/%6zu bytes %4zu/%4zu line feeds\n", row,
                row_pieces, target[0], written.size(), target[1], LineFeeds(written), target[2]);
    // Each row must be within 10% of its byte target, and the sum of all rows within 5%.
    EXPECT_NEAR(static_cast<double>(written.size()), static_cast<double>(target[1]), 0.10 * target[1]) << row;
  }
  Print("zodiac", total, 13, pieces, bytes);
  EXPECT_NEAR(static_cast<double>(total.bytes), static_cast<double>(bytes), 0.05 * bytes) << "zodiac";
}

}  // namespace
}  // namespace marivond
