// The Pythagoras square of the main window: its fill and its reading.
#include <QLineEdit>

#include <array>
#include <cstdint>

#include "app/forms.h"
#include "app/main_window.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "reckoning/pythagoras.h"
#include "report/work_files.h"

namespace marivond {

// Fills the nine cells from the three date fields, passed to FillSquare as Edit3, Edit2, Edit1. An
// empty field stops with a silent abort. A non-number raises ConvertError naming the text
// FillSquare returned. Cell d gets counts[d - 1].
void TForm111::sButton8Click() {
  const SquareFill fill = FillSquare(platform::ToCp(Edit3->text()), platform::ToCp(Edit2->text()),
                                     platform::ToCp(Edit1->text()));
  if (fill.status == SquareFill::Status::kEmptyField) platform::Abort();
  if (fill.status == SquareFill::Status::kNotANumber)
    throw platform::ConvertError(
        QStringLiteral("'%1' is not a valid integer value").arg(platform::FromCp(fill.date_text)));
  for (int digit = 1; digit <= 9; ++digit) Cell(digit)->setText(QString::number(fill.counts[digit - 1]));
}

void TForm111::sButton9Click() {
  BeginWorkFileRequest();
  // The caption is set first, even when the request stops right after.
  CaptionReport(QStringLiteral("Квадрат Пифагора"));
  // Checked here so the user sees a message. The silent abort from sButton8Click would show none.
  if (Edit1->text().isEmpty() || Edit2->text().isEmpty() || Edit3->text().isEmpty()) {
    platform::ShowMessage(QStringLiteral("Заполните поля даты рождения!"));
    platform::Abort();
  }
  sButton8Click();
  std::array<std::int32_t, 9> counts{};
  // The counts are read back from the cells just filled, so the reading uses the numbers the
  // square shows.
  for (int digit = 1; digit <= 9; ++digit) counts[digit - 1] = platform::StrToInt(Cell(digit)->text());
  WritePythagorasReading(counts, RowSums(counts));
  ShowReport(kSquareFile.name, QStringLiteral("Квадрат Пифагора"), ReportOrder::CaptionThenLoad,
             WorkFileOrigin::OpenedThisRequest);
}

}  // namespace marivond
