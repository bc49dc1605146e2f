// The three requests of the main window that start from the date fields.
#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/main_window.h"
#include "horoscopes/horoscopes.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "reckoning/base_report.h"
#include "reckoning/biorhythms.h"
#include "reckoning/calendar.h"
#include "report/cp1251.h"
#include "report/report_file.h"
#include "viewer/report_viewer.h"

namespace marivond {
namespace {

constexpr std::string_view kErrorNote =
    "\n \n \t\tЭти результаты не верны, \n \t  вы видимо ошиблись при вводе данных!\n \n"_cp;

// A day the month does not have: 30 or 31 February of a leap year, or the
// 31st of a 30-day month (the other impossible days have their own checks).
bool BeyondMonthEnd(std::int32_t year, std::int32_t month, std::int32_t day) {
  if (month == 2) return (day == 30 || day == 31) && IsGregorianLeapYear(year);
  return (month == 4 || month == 6 || month == 9 || month == 11) && day == 31;
}

}  // namespace

TForm111::DateFields TForm111::CheckDateFields() {
  for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}) {
    if (field->text().isEmpty()) {
      platform::ShowMessage(QStringLiteral("нее....:) Необходимо заполнить всеее поля !!! :)"));
      platform::Abort();
    }
  }

  DateFields f;
  const QCheckBox* boxes[8] = {sCheckBox1, sCheckBox2, sCheckBox3, sCheckBox4,
                               sCheckBox5, sCheckBox6, sCheckBox7, sCheckBox8};
  for (int i = 0; i < 8; ++i) f.flags[i] = boxes[i]->isChecked() ? 1 : 0;

  auto birth_number = [](const QLineEdit* field) {
    const std::int32_t value = platform::StrToInt(field->text());
    if (value == 0) platform::ShowMessage(QStringLiteral("Нолика быть не должно :)"));
    return value;
  };
  f.by = birth_number(Edit1);
  f.bm = birth_number(Edit2);
  f.bd = birth_number(Edit3);
  f.cy = platform::StrToInt(Edit4->text());
  f.cm = platform::StrToInt(Edit5->text());
  f.cd = platform::StrToInt(Edit6->text());

  // Every failing test counts; the status line keeps the last one's message.
  auto fail = [&](const QString& message) {
    Edit7->setText(message);
    ++f.n;
  };
  const QString bad_year = QStringLiteral("Введите Корректный год!");
  const QString bad_month = QStringLiteral("Введите корректный месяц!");
  const QString bad_day = QStringLiteral("Введите корректный день месяца!");
  if (f.by <= 0) fail(bad_year);
  if (f.cy <= 0) fail(bad_year);
  if (f.bm < 1 || f.bm > 12) fail(bad_month);
  if (f.cm < 1 || f.cm > 12) fail(bad_month);
  if (f.bd < 1 || f.bd > 31) fail(bad_day);
  if (f.cd < 1 || f.cd > 31) fail(bad_day);
  if (f.bm == 2 && f.bd >= 29 && !IsGregorianLeapYear(f.by))
    fail(QStringLiteral("В годе рождения не может быть больше 28 дней февраля!"));
  if (f.cm == 2 && f.cd >= 29 && !IsGregorianLeapYear(f.cy))
    fail(QStringLiteral("В годе\"сегодня\"не может быть больше 28 дней февраля!"));
  if (BeyondMonthEnd(f.by, f.bm, f.bd)) fail(bad_day);
  if (BeyondMonthEnd(f.cy, f.cm, f.cd)) fail(bad_day);
  return f;
}

// The check's outcome: green with `ok_text`, or yellow with the error note
// appended to the report.
void TForm111::ReportCheck(const DateFields& fields, const QString& ok_text) {
  if (fields.n > 0) {
    SetStatusColor(QColor(255, 255, 0));
    if (auto file = ReportFile::Open("result.txt", "a")) {
      file->WritePiece(kErrorNote);
      file->Close();
    }
  } else {
    SetStatusColor(QColor(0, 128, 0));
    Edit7->setText(ok_text);
  }
}

void TForm111::CallHoroscopes(const DateFields& fields, std::int64_t day_of_year) {
  // A day beyond the 32-bit range must stay beyond every table, never wrap.
  const auto day = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      day_of_year, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  const auto& flag = fields.flags;
  WriteSelectedHoroscopes(static_cast<float>(fields.by), day, flag[0], flag[1], flag[2], flag[3], flag[5]);
  if (flag[6] == 1) WriteZodiacHoroscope(static_cast<float>(day));
  if (flag[4] == 1) WriteDruidHoroscope(static_cast<float>(day));
}

void TForm111::sButton1Click() {
  BeginWorkFileRequest();
  platform::DeleteWorkFile("best.txt");
  platform::DeleteWorkFile("bad.txt");
  Button1Click();
  sButton8Click();
}

void TForm111::Button1Click() {
  const DateFields f = CheckDateFields();
  std::int64_t day = WriteBaseReport(f.by, f.bm, f.bd, f.cy, f.cm, f.cd, f.flags[7], 0, 0);
  ReportCheck(f, QStringLiteral("Отлично!!! "));
  if (f.bm == 2 && f.bd == 29) --day;  // 29 February counts as 28 February
  CallHoroscopes(f, day);
  ShowReport("result.txt", QStringLiteral("Ваш Гороскоп"), ReportOrder::LoadThenCaption,
             WorkFileOrigin::OpenedThisRequest);
}

void TForm111::sButton5Click() { DayListRequest(true); }

void TForm111::sButton6Click() { DayListRequest(false); }

void TForm111::DayListRequest(bool best) {
  BeginWorkFileRequest();
  const std::string file = best ? "best.txt" : "bad.txt";
  platform::DeleteWorkFile(file.c_str());
  WriteDayListHeader(file, best ? "Лучшие дни %s года\n"_cp : "Худшие дни %s года\n"_cp,
                     platform::ToCp(Edit1->text()), platform::ToCp(Edit2->text()), platform::ToCp(Edit3->text()),
                     platform::ToCp(Edit4->text()));
  const DateFields f = CheckDateFields();
  std::int64_t day = WriteBaseReport(f.by, f.bm, f.bd, f.cy, 1, 1, f.flags[7], 1, 1);
  ReportCheck(f, QStringLiteral("Отлично!!!"));
  if (f.bm == 2 && f.bd == 29) --day;
  CallHoroscopes(f, day);
  ShowReport(file, best ? QStringLiteral("Ваши Лучшие Дни Года") : QStringLiteral("Ваши Плохие Дни Года"),
             ReportOrder::LoadThenCaption, WorkFileOrigin::OpenedThisRequest);
}

}  // namespace marivond
