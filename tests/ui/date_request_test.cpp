// The date requests of the main window: the check of the six fields, the
// status line, the report and what the viewer is given.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <span>
#include <string>
#include <vector>

#include "content_tables.h"
#include "ui_fixture.h"

namespace marivond::testing {
namespace {

// The status line's two colours as StatusColor() reports them: green when every date check passes,
// yellow when one fails, even though the viewer still opens.
const QColor kGreen(0, 128, 0);
const QColor kYellow(255, 255, 0);

// The note that closes a report whose fields failed a check, already in cp1251 with CRLF line
// ends, so it compares directly with the file's raw bytes.
std::string ErrorNote() {
  return Cp("\r\n \r\n \t\tЭти результаты не верны, \r\n \t  вы видимо ошиблись при вводе данных!\r\n \r\n");
}

// The stored entry of a section, as a text mode writes it.
std::string Entry(std::span<const content::Entry> table, const char* key) {
  // Table keys here are plain digits, so the key needs no Cp conversion; a missing key is flagged
  // but yields "(none)", so the test goes on and fails on the content instead.
  const auto text = content::Find(table, key);
  EXPECT_TRUE(text) << key;
  return Crlf(std::string(text.value_or("(none)")));
}

// Each piece occurs in `report`, in this order and without overlapping.
void ExpectInOrder(const std::string& report, const std::vector<std::string>& pieces) {
  // Each search starts just past the previous match. For pieces "A", "B" and the report "BA", "A"
  // is found at byte 1 and "B" is then searched for from byte 2, so the call fails. The ASSERT
  // only leaves this helper, not the calling test.
  std::size_t at = 0;
  for (const auto& piece : pieces) {
    const std::size_t found = report.find(piece, at);
    ASSERT_NE(found, std::string::npos) << "missing after byte " << at << ": " << piece.substr(0, 60);
    at = found + piece.size();
  }
}

// Runs date requests and records, while the viewer is open, what it shows. The report file must be
// read there, because it no longer exists once the viewer closes.
class DateRequestTest : public UiTest {
 protected:
  // Presses the horoscope button and keeps what the viewer was shown.
  void RequestHoroscope() {
    on_modal = [this](QDialog& viewer) {
      caption = viewer.windowTitle();
      memo = Form2->result->toPlainText();
      report = Read("result.txt");
      status = form->Edit7->text();
      color = StatusColor();
    };
    form->sButton1->click();
  }

  QString caption, memo, status;
  QColor color;
  std::string report;
};

TEST_F(DateRequestTest, TypedHoroscopeRequestShowsBaseReportAndTickedSections) {
  TypeDigits(form->Edit1, "1980");
  TypeDigits(form->Edit2, "3");
  TypeDigits(form->Edit3, "15");
  form->sCheckBox1->setChecked(true);  // Chinese
  form->sCheckBox3->setChecked(true);  // mythological
  form->sCheckBox7->setChecked(true);  // zodiac
  // Leftover files from earlier requests; the request removes the first two but must leave the
  // name reading alone.
  WriteFile(dir_ / "pif.txt", "x");
  WriteFile(dir_ / "best.txt", "x");
  WriteFile(dir_ / "name.txt", "kept");

  RequestHoroscope();

  ASSERT_EQ(shown, 1);
  EXPECT_EQ(caption, U("Ваш Гороскоп"));
  EXPECT_EQ(status, U("Отлично!!! "));
  EXPECT_EQ(color, kGreen);
  EXPECT_TRUE(boxes.empty());
  // The request's own file and the stale ones are all gone after the viewer closes.
  for (const char* name : {"best.txt", "bad.txt", "result.txt", "pif.txt"}) EXPECT_FALSE(Exists(name)) << name;
  EXPECT_TRUE(Exists("name.txt"));

  // The base report of the fields, then the ticked sections in their fixed
  // order: the birth year 1980 is the twelfth of its cycle, 15 March day 74.
  EXPECT_TRUE(report.starts_with(Crlf(Cp(kWorkedExampleBaseReport))));
  ExpectInOrder(report, {Cp("КИТАЙСКИЙ ГОРОСКОП"), Entry(content::chinese, "12"), Cp("МИФОЛОГИЧЕСКИЙ ГОРОСКОП"),
                         Entry(content::mythological, "3"), Cp("Общая характеристика знака Рыбы."),
                         Entry(content::zodiac, "3")});
  // Sections that are not ticked leave no heading in the report.
  for (const char* absent : {"ЯПОНСКИЙ", "Цветочный", "ЗОРОАСТРИЙСКИЙ", "ДРУИДОВ", "БИОРИТМЫ"})
    EXPECT_EQ(report.find(Cp(absent)), std::string::npos) << absent;
  // The zodiac text comes last, with nothing appended after it.
  EXPECT_TRUE(report.ends_with(Entry(content::zodiac, "3")));
  // The viewer shows bare line feeds where the file stores CRLF.
  EXPECT_TRUE(memo.startsWith(U(" 15 Марта      1980 Года \n Сегодня 13:12:2026 - 14:05:09")))
      << memo.left(80).toStdString();
}

// 29 February is day 60 of the birth year; the sections see it as day 59, the
// day of 28 February (the flower table tells the two apart: 59 is its sixth
// text, 60 its seventh).
TEST_F(DateRequestTest, TwentyNinthOfFebruaryReachesTheSectionsAsDay59) {
  SetDates("1980", "2", "29", "2026", "12", "13");
  for (QCheckBox* box : {form->sCheckBox1, form->sCheckBox2, form->sCheckBox3, form->sCheckBox4, form->sCheckBox5,
                         form->sCheckBox6, form->sCheckBox7})
    box->setChecked(true);
  RequestHoroscope();

  EXPECT_TRUE(report.starts_with(Crlf(Cp(" 29 Февраля      1980 Года "))));
  // With every box ticked, all seven sections follow the zodiac line in their fixed order, each
  // picked by the birth year or by day 59.
  ExpectInOrder(report, {Cp(" Ваш знак зодиака Рыбы\r\n"), Entry(content::chinese, "12"), Entry(content::japanese, "12"),
                         Entry(content::mythological, "3"), Entry(content::flower, "6"),
                         Entry(content::zoroastrian, "28"), Entry(content::zodiac, "3"), Entry(content::druid, "7")});
  // The seventh flower text would mean that day 60 got through.
  EXPECT_EQ(report.find(Entry(content::flower, "7")), std::string::npos);
  EXPECT_EQ(status, U("Отлично!!! "));
}

// errors: a yellow status and the error note are expected. zero_boxes: how many "no zero" message
// boxes the fields raise, one for each field typed as "0".
struct CheckCase {
  const char* fields[6];
  const char* status;  // UTF-8
  bool errors;
  int zero_boxes;
};

TEST_F(DateRequestTest, DateCheckTable) {
  const CheckCase cases[] = {
      {{"1980", "3", "15", "2026", "12", "13"}, "Отлично!!! ", false, 0},
      {{"0", "3", "15", "2026", "12", "13"}, "Введите Корректный год!", true, 1},
      {{"1981", "2", "29", "2026", "12", "13"}, "В годе рождения не может быть больше 28 дней февраля!", true, 0},
      {{"1980", "2", "29", "2026", "12", "13"}, "Отлично!!! ", false, 0},
      {{"1980", "13", "40", "2026", "12", "13"}, "Введите корректный день месяца!", true, 0},
      {{"1980", "3", "15", "2025", "2", "29"}, "В годе\"сегодня\"не может быть больше 28 дней февраля!", true, 0},
      {{"1980", "3", "0", "2026", "12", "13"}, "Введите корректный день месяца!", true, 1},
      // A day the month does not have.
      {{"1980", "4", "31", "2026", "12", "13"}, "Введите корректный день месяца!", true, 0},
      {{"1980", "2", "30", "2026", "12", "13"}, "Введите корректный день месяца!", true, 0},
      {{"1980", "3", "15", "2026", "6", "31"}, "Введите корректный день месяца!", true, 0},
      {{"1980", "3", "15", "2024", "2", "31"}, "Введите корректный день месяца!", true, 0},
      {{"1980", "4", "31", "2025", "2", "29"}, "Введите корректный день месяца!", true, 0},
      {{"1980", "10", "31", "2026", "12", "31"}, "Отлично!!! ", false, 0},
      // February by the Gregorian rule.
      {{"1900", "2", "29", "2026", "12", "13"}, "В годе рождения не может быть больше 28 дней февраля!", true, 0},
      {{"2000", "2", "29", "2026", "12", "13"}, "Отлично!!! ", false, 0},
      {{"1980", "3", "15", "2100", "2", "29"}, "В годе\"сегодня\"не может быть больше 28 дней февраля!", true, 0},
  };
  // The row text labels each failure, since all cases share one test.
  for (const CheckCase& c : cases) {
    const std::string row = std::string(c.fields[0]) + "-" + c.fields[1] + "-" + c.fields[2] + " / " + c.fields[3] +
                            "-" + c.fields[4] + "-" + c.fields[5];
    // Counters and the captured report are reset so each case is judged only on its own request.
    boxes.clear();
    shown = 0;
    report.clear();
    // A prior text in the status field shows whether each request rewrites it.
    form->Edit7->setText(U("прежний текст"));
    SetDates(c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4], c.fields[5]);
    RequestHoroscope();
    EXPECT_EQ(shown, 1) << row;
    EXPECT_EQ(status, U(c.status)) << row;
    EXPECT_EQ(color, c.errors ? kYellow : kGreen) << row;
    EXPECT_EQ(report.find(ErrorNote()) != std::string::npos, c.errors) << row;
    if (c.errors) {
      EXPECT_TRUE(report.ends_with(ErrorNote())) << row;  // no section is ticked
    }
    ASSERT_EQ(boxes.size(), static_cast<std::size_t>(c.zero_boxes)) << row;
    for (const auto& box : boxes) EXPECT_EQ(box.text, U("Нолика быть не должно :)")) << row;
  }
}

// An empty field stops the request before any file is touched: the earlier result.txt survives and
// the status line gets its waiting text.
TEST_F(DateRequestTest, EmptyFieldShowsTheBoxAndWritesNothing) {
  WriteFile(dir_ / "result.txt", "earlier");
  SetDates("1980", "3", "15", "2026", "", "13");
  form->sButton1->click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, platform::BoxKind::Message);
  EXPECT_EQ(boxes[0].caption, U("Marivond v 2.0"));
  EXPECT_EQ(boxes[0].text, U("нее....:) Необходимо заполнить всеее поля !!! :)"));
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(Read("result.txt"), "earlier");
  EXPECT_EQ(form->Edit7->text(), U("Торопитесь жить ребята, время не ждет...."));
}

// The zero box for "0" comes before the conversion error for "1x", and the conversion error ends
// the request without a report.
TEST_F(DateRequestTest, PastedNonNumberShowsTheConversionError) {
  SetDates("0", "1x", "15", "2026", "12", "13");
  form->sButton1->click();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, U("Нолика быть не должно :)"));
  EXPECT_EQ(boxes[1].kind, platform::BoxKind::Error);
  EXPECT_EQ(boxes[1].caption, U("Marivond v 2.0"));
  EXPECT_EQ(boxes[1].text, U("'1x' is not a valid integer value"));
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(Exists("result.txt"));
}

// A forecast month of 13 only sets a yellow status: the list is still written and shown, with the
// birth month as typed ("03").
TEST_F(DateRequestTest, BestDaysRequestListsTheForecastYear) {
  SetDates("1980", "03", "15", "2026", "13", "13");
  on_modal = [this](QDialog& viewer) {
    caption = viewer.windowTitle();
    report = Read("best.txt");
    status = form->Edit7->text();
    color = StatusColor();
  };
  form->sButton5->click();
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(caption, U("Ваши Лучшие Дни Года"));
  EXPECT_EQ(status, U("Введите корректный месяц!"));
  EXPECT_EQ(color, kYellow);
  const std::string header = Cp("Дата рождения 15:03:1980 \r\nЛучшие дни 2026 года\r\n");
  EXPECT_TRUE(report.starts_with(header));
  EXPECT_GT(report.size(), header.size());
  // Both day lists are removed once the viewer closes.
  EXPECT_FALSE(Exists("best.txt"));
  EXPECT_FALSE(Exists("bad.txt"));

  SetDates("1980", "3", "15", "2026", "12", "13");
  on_modal = [this](QDialog& viewer) {
    caption = viewer.windowTitle();
    status = form->Edit7->text();
  };
  form->sButton6->click();
  EXPECT_EQ(caption, U("Ваши Плохие Дни Года"));
  // The bad-days request's success text has no trailing space, unlike the horoscope's.
  EXPECT_EQ(status, U("Отлично!!!"));
}

// An empty birth year ends the request with no viewer, but the header written before the stop
// stays in bad.txt, with an empty year after "15:3:".
TEST_F(DateRequestTest, DayRequestEndedByAnEmptyFieldKeepsItsHeader) {
  SetDates("", "3", "15", "2026", "12", "13");
  form->sButton6->click();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(Read("bad.txt"), Cp("Дата рождения 15:3: \r\nХудшие дни 2026 года\r\n"));
}

}  // namespace
}  // namespace marivond::testing
