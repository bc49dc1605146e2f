/*
 * Appends horoscope sections to the result file. Each Section pairs a fixed banner (with an
 * optional stored introduction between head and tail) with a selection table and a content table.
 * WriteSection writes the banner, then passes each text the key selects to the section's
 * write_text hook. Keys are the 12- or 32-year cycle position from YearCyclePosition, or the day
 * of the year. WriteSelectedHoroscopes writes the five flagged sections in a fixed order.
 * WriteZodiacHoroscope and WriteDruidHoroscope each open the file on their own.
 */
#include "horoscopes/horoscopes.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content_tables.h"
#include "horoscopes/horoscope_tables.h"
#include "reckoning/base_report.h"
#include "report/cp1251.h"
#include "report/report_file.h"
#include "report/work_files.h"

namespace marivond {
namespace {

using Pieces = std::span<const std::string_view>;

// The two asterisk lines of the section banners.
constexpr std::string_view kStars = "\n *******************************************";
// Closes banners and introductions: its final line feed ends the last line.
constexpr std::string_view kStarsLf = "\n *******************************************\n";

// Each head has three asterisk lines, the title, then three more, and the last one ends with a
// line feed.
constexpr std::string_view kChineseHead[] = {
    kStars, kStars, kStars, "\n КИТАЙСКИЙ ГОРОСКОП\n "_cp, kStars, kStars, kStarsLf,
};
constexpr std::string_view kJapaneseHead[] = {
    kStars, kStars, kStars, "\n \n \n        ЯПОНСКИЙ ГОРОСКОП \n"_cp, kStars, kStars, kStarsLf,
};
constexpr std::string_view kMythologicalHead[] = {
    kStars, kStars, kStars, "\n \n МИФОЛОГИЧЕСКИЙ ГОРОСКОП \n"_cp, kStars, kStars, kStarsLf,
};
constexpr std::string_view kFlowerHead[] = {
    kStars, kStars, kStars, "       \n      Цветочный гороскоп \n "_cp, kStars, kStars, kStarsLf,
};
// The last three pieces are written out on their own rather than built from kStars or kStarsLf.
constexpr std::string_view kZoroastrianHead[] = {
    kStars,
    kStars,
    kStars,
    "\n           ЗОРОАСТРИЙСКИЙ ГОРОСКОП \n "_cp,
    " ********************************************\n ",
    " ********************************************\n",
    " ********************************************\n",
};
// The introductions are closed by the asterisk piece whose line feed ends their last line.
constexpr std::string_view kIntroTail[] = {kStarsLf};

constexpr std::string_view kDruidStars = "\n **********************************************\n ";
constexpr std::string_view kDruidStarsBlank = " **********************************************\n ";
// The Druid banner uses its own longer asterisk line and ends with a blank-padded line before the
// stored introduction.
constexpr std::string_view kDruidHead[] = {
    kDruidStars,      kDruidStarsBlank, kDruidStarsBlank, " ГОРОСКОП ДРУИДОВ \n "_cp,
    kDruidStarsBlank, kDruidStarsBlank, kDruidStarsBlank, "  \n ",
};
constexpr std::string_view kDruidTail[] = {kDruidStars, kDruidStarsBlank};

// The zodiac text: sign line, three asterisk lines, the first heading (which
// differs per row), the sign's stored text, and for row 13 a closing "  ".
constexpr std::string_view kZodiacStars = "********************************************************\n";
// Indexed by row - 1. Rows 1 and 13 both head Козерог and differ only by their leading line
// breaks.
constexpr std::string_view kZodiacFirstHeadings[13] = {
    " Общая характеристика знака Козерог \n "_cp,
    " \n Общая характеристика знака \n "_cp,
    " \n Общая характеристика знака Рыбы. \n "_cp,
    " \n Общая характеристика знака \n "_cp,
    " \n Общая характеристика знака Телец \n "_cp,
    " \n Общая характеристика знака Близнецы \n "_cp,
    " \n Общая характеристика знака РАК \n "_cp,
    "\n \n Общая характеристика знака ЛЕВ \n "_cp,
    "\n \n Общая характеристика знака \n "_cp,
    "\n \n Общая характеристика знака Весы \n "_cp,
    "\n  \n Общая характеристика знака Скорпион \n "_cp,
    "\n \n Общая характеристика знака Стрелец. \n "_cp,
    "\n \n Общая характеристика знака Козерог \n "_cp,
};

void WritePieces(ReportFile& file, Pieces pieces) {
  for (std::string_view piece : pieces) file.WritePiece(piece);
}

// An absent key writes nothing and raises no error.
void WriteStored(ReportFile& file, std::span<const content::Entry> table, std::string_view key) {
  if (auto text = content::Find(table, key)) file.WritePiece(*text);  // not written yet: nothing
}

// A section: its banner (fixed pieces, with the stored introduction between
// `head` and `tail` when it has one) and the texts its rows select. The
// content tables are reached through pointers since they are defined elsewhere.
struct Section {
  Pieces head;
  // Null means the banner has no introduction; otherwise the table's entry keyed "intro" is
  // written between head and tail.
  const std::span<const content::Entry>* intro_table;  // the entry "intro", if any
  Pieces tail;
  std::span<const SelectionRow> rows;
  const std::span<const content::Entry>* texts;
  // Receives the number SelectTexts returned. Every section uses WriteStoredText except the
  // zodiac, whose numbers are rows, not content keys.
  void (*write_text)(ReportFile&, const Section&, int text);
};

// The number becomes the decimal key, so text 7 looks up "7".
void WriteStoredText(ReportFile& file, const Section& section, int text) {
  WriteStored(file, *section.texts, std::to_string(text));
}

void WriteZodiacText(ReportFile& file, const Section& section, int row) {
  file.WritePiece(ZodiacSignLine(row - 1));
  for (int i = 0; i < 3; ++i) file.WritePiece(kZodiacStars);
  file.WritePiece(kZodiacFirstHeadings[row - 1]);
  WriteStored(file, *section.texts, std::to_string(row == 13 ? 1 : row));  // one Козерог text
  if (row == 13) file.WritePiece("  ");
}

// The banner is written whenever the section is; the rows only when there is a key.
void WriteSection(ReportFile& file, const Section& section, std::optional<double> key) {
  WritePieces(file, section.head);
  if (section.intro_table != nullptr) WriteStored(file, *section.intro_table, "intro");
  WritePieces(file, section.tail);
  // No key (a year below 1, NaN or infinity) leaves the banner alone.
  if (!key) return;
  // Example: Druid day 80 fails Range(80, 90), whose lower bound is excluded, and holds only
  // Exactly(80, 80), so it writes the Oak text "19".
  for (int text : SelectTexts(section.rows, *key)) section.write_text(file, section, text);
}

const Section kChinese{kChineseHead, nullptr, {}, ChineseSignTable, &content::chinese, WriteStoredText};
const Section kJapanese{kJapaneseHead, &content::japanese, kIntroTail,
                        JapaneseSignTable, &content::japanese, WriteStoredText};
const Section kMythological{kMythologicalHead, &content::mythological, kIntroTail,
                            MythologicalSignTable, &content::mythological, WriteStoredText};
const Section kFlower{kFlowerHead, nullptr, {}, FlowerSignTable, &content::flower, WriteStoredText};
const Section kZoroastrian{kZoroastrianHead, &content::zoroastrian, kIntroTail,
                           ZoroastrianTotemTable, &content::zoroastrian, WriteStoredText};
// No head and no tail, so a zodiac section writes only its selected texts.
const Section kZodiac{{}, nullptr, {}, ZodiacSignTable, &content::zodiac, WriteZodiacText};
const Section kDruid{kDruidHead, &content::druid, kDruidTail, DruidTreeTable, &content::druid, WriteStoredText};

// Turns a missing cycle position into a missing key, so the section keeps its banner.
std::optional<double> AsKey(std::optional<int> position) {
  if (!position) return std::nullopt;
  return static_cast<double>(*position);
}

}  // namespace

std::vector<int> SelectTexts(std::span<const SelectionRow> rows, double key) {
  std::vector<int> texts;
  for (const SelectionRow& row : rows) {
    // Ranges exclude the lower bound and include the upper: mythological day 7 holds in Range(0,
    // 7) but not Range(7, 43), and day 0 holds in none.
    const bool holds = row.exact ? (key == row.lower || key == row.upper) : (row.lower < key && key <= row.upper);
    if (holds) texts.push_back(row.text);
  }
  return texts;
}

std::optional<int> YearCyclePosition(float year, int n) {
  if (n < 1 || !std::isfinite(year) || !(year >= 1.0f)) return std::nullopt;
  // fmod is exact, so even the largest float year needs no integer conversion;
  // ((year - 1) mod n) + 1 is year mod n, with n in place of 0.
  const double remainder = std::fmod(std::trunc(static_cast<double>(year)), static_cast<double>(n));
  // The remainder lies in 0..n-1, so it fits an int.
  const int r = static_cast<int>(remainder);
  return r == 0 ? n : r;
}

int WriteSelectedHoroscopes(float birth_year, std::int32_t birth_day_of_year, int chinese, int japanese,
                            int mythological, int flower, int zoroastrian) {
  // Returns 0, writing nothing, when the file cannot be opened in append mode.
  auto file = ReportFile::Open(kResultFile.name, "a+");
  if (!file) return 0;
  // Computed once; the Chinese and Japanese sections share it.
  const auto twelve = AsKey(YearCyclePosition(birth_year, 12));
  const double day = birth_day_of_year;
  // A section is written only when its flag is exactly 1.
  if (chinese == 1) WriteSection(*file, kChinese, twelve);
  if (japanese == 1) WriteSection(*file, kJapanese, twelve);
  if (mythological == 1) WriteSection(*file, kMythological, day);
  if (flower == 1) WriteSection(*file, kFlower, day);
  if (zoroastrian == 1) WriteSection(*file, kZoroastrian, AsKey(YearCyclePosition(birth_year, 32)));
  file->Close();
  return 1;
}

void WriteZodiacHoroscope(float birth_day_of_year) {
  // A file that cannot be opened is passed over without any report.
  auto file = ReportFile::Open(kResultFile.name, "a");
  if (!file) return;
  WriteSection(*file, kZodiac, birth_day_of_year);
  file->Close();
}

// Returns 1 when the file opened, 0 when it did not.
int WriteDruidHoroscope(float birth_day_of_year) {
  auto file = ReportFile::Open(kResultFile.name, "a");
  if (!file) return 0;
  WriteSection(*file, kDruid, birth_day_of_year);
  file->Close();
  return 1;
}

}  // namespace marivond
