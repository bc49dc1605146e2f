// The three requests of the main window that start from the date fields.
#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/forms.h"
#include "app/main_window.h"
#include "horoscopes/horoscopes.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "reckoning/base_report.h"
#include "reckoning/biorhythms.h"
#include "reckoning/date_check.h"
#include "report/cp1251.h"
#include "report/report_file.h"
#include "report/work_files.h"

namespace marivond {
namespace {

// Appended to the result file by ReportCheck whenever the check counted errors.
constexpr std::string_view kErrorNote =
    "\n \n \t\tЭти результаты не верны, \n \t  вы видимо ошиблись при вводе данных!\n \n"_cp;

}  // namespace

// The six date fields are converted to single-byte text and checked together. An empty field shows
// its message and goes to platform::Abort before any box or value is read.
TForm111::DateFields TForm111::CheckDateFields() {
  QLineEdit* const fields[kDateFieldCount] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
  std::string texts[kDateFieldCount];
  for (std::size_t i = 0; i < kDateFieldCount; ++i) texts[i] = platform::ToCp(fields[i]->text());
  const DateCheck check = CheckDates({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
  if (check.empty_field) {
    platform::ShowMessage(platform::FromCp(kEmptyFieldMessage));
    platform::Abort();
  }

  DateFields f;
  const QCheckBox* boxes[8] = {sCheckBox1, sCheckBox2, sCheckBox3, sCheckBox4,
                               sCheckBox5, sCheckBox6, sCheckBox7, sCheckBox8};
  // Box i gives flags[i] as 0 or 1. flags[7] comes from the biorhythm box and is passed to
  // WriteBaseReport; the others select horoscopes in CallHoroscopes.
  for (int i = 0; i < 8; ++i) f.flags[i] = boxes[i]->isChecked() ? 1 : 0;

  // A box for each birth field holding 0, then the conversion error of the
  // first field that is no number, raised by converting its text.
  for ([[maybe_unused]] std::size_t field : check.zero_fields)
    platform::ShowMessage(platform::FromCp(kZeroFieldMessage));
  if (check.not_a_number) platform::StrToInt(fields[*check.not_a_number]->text());

  // Copies only the DateValues part of f: the birth and current year, month and day. n then
  // carries the error count that ReportCheck tests.
  static_cast<DateValues&>(f) = check.values;
  f.n = check.errors;
  // The last message is shown only when errors were found; with none, ReportCheck later puts the
  // ok text in Edit7.
  if (check.errors > 0) Edit7->setText(platform::FromCp(check.last_message));
  return f;
}

// The check's outcome: green with `ok_text`, or yellow with the error note
// appended to the report.
void TForm111::ReportCheck(const DateFields& fields, const QString& ok_text) {
  // With errors, the status turns yellow and the note is appended to the result file. If that file
  // does not open, the note is skipped and no message is shown.
  if (fields.n > 0) {
    SetStatusColor(QColor(255, 255, 0));
    if (auto file = ReportFile::Open(kResultFile.name, "a")) {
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
  // Flags 0–3 and 5 choose among the selected horoscopes, flag 6 the zodiac one and flag 4 the
  // druid one; year and day are passed as floats.
  WriteSelectedHoroscopes(static_cast<float>(fields.by), day, flag[0], flag[1], flag[2], flag[3], flag[5]);
  if (flag[6] == 1) WriteZodiacHoroscope(static_cast<float>(day));
  if (flag[4] == 1) WriteDruidHoroscope(static_cast<float>(day));
}

// Clears both day lists before writing the full report, then hands on to sButton8Click.
void TForm111::sButton1Click() {
  BeginWorkFileRequest();
  DeleteWorkFile(kBestFile);
  DeleteWorkFile(kBadFile);
  Button1Click();
  sButton8Click();
}

void TForm111::Button1Click() {
  const DateFields f = CheckDateFields();
  // The current date comes from the fields and the last two arguments are 0. The returned day is
  // the birth day used by the horoscopes.
  std::int64_t day = WriteBaseReport(f.by, f.bm, f.bd, f.cy, f.cm, f.cd, f.flags[7], 0, 0);
  ReportCheck(f, QStringLiteral("Отлично!!! "));
  if (f.bm == 2 && f.bd == 29) --day;  // 29 February counts as 28 February
  CallHoroscopes(f, day);
  ShowReport(kResultFile.name, QStringLiteral("Ваш Гороскоп"), ReportOrder::LoadThenCaption,
             WorkFileOrigin::OpenedThisRequest);
}

void TForm111::sButton5Click() { DayListRequest(true); }

void TForm111::sButton6Click() { DayListRequest(false); }

// The header is written from the raw field texts before CheckDateFields runs, so it goes into the
// list file before any check of those fields.
void TForm111::DayListRequest(bool best) {
  BeginWorkFileRequest();
  const WorkFile& list = best ? kBestFile : kBadFile;
  DeleteWorkFile(list);
  WriteDayListHeader(list, best ? "Лучшие дни %s года\n"_cp : "Худшие дни %s года\n"_cp,
                     platform::ToCp(Edit1->text()), platform::ToCp(Edit2->text()), platform::ToCp(Edit3->text()),
                     platform::ToCp(Edit4->text()));
  const DateFields f = CheckDateFields();
  // Counts from 1 January of the current year, and the last two arguments are 1, where
  // Button1Click passes 0.
  std::int64_t day = WriteBaseReport(f.by, f.bm, f.bd, f.cy, 1, 1, f.flags[7], 1, 1);
  ReportCheck(f, QStringLiteral("Отлично!!!"));
  if (f.bm == 2 && f.bd == 29) --day;
  CallHoroscopes(f, day);
  // Shows the chosen list file, not the result file.
  ShowReport(list.name, best ? QStringLiteral("Ваши Лучшие Дни Года") : QStringLiteral("Ваши Плохие Дни Года"),
             ReportOrder::LoadThenCaption, WorkFileOrigin::OpenedThisRequest);
}

}  // namespace marivond
