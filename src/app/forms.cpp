// The one place that knows every window: it creates them and carries what one
// asks of another.
#include "app/forms.h"

#include "app/main_window.h"
#include "socionics/ui/socionics_window.h"
#include "viewer/about_box.h"
#include "viewer/report_viewer.h"

namespace marivond {

// The main window comes first because SetMainWindow takes it. The callback reads Form111 when it
// runs, so once FreeForms has cleared it, the callback does nothing.
void CreateForms() {
  Form111 = new TForm111();
  AboutBox = new TAboutBox();
  TAboutBox::SetMainWindow(Form111, [] {
    if (Form111 != nullptr) Form111->N3Click();
  });
  Form2 = new TForm2();
  Form4 = new TForm4();
}

// Frees in the reverse order of creation and nulls each pointer, so ShowAboutBox and the about
// box's callback treat a freed window as absent.
void FreeForms() {
  delete Form4;
  Form4 = nullptr;
  delete Form2;
  Form2 = nullptr;
  delete AboutBox;
  AboutBox = nullptr;
  delete Form111;
  Form111 = nullptr;
}

// `order` decides whether the caption is set before or after LoadReport; either way the viewer is
// shown modally last.
void ShowReport(const std::string& file_name, const QString& caption, ReportOrder order, WorkFileOrigin origin) {
  if (order == ReportOrder::CaptionThenLoad) Form2->setWindowTitle(caption);
  Form2->LoadReport(file_name, origin);
  if (order == ReportOrder::LoadThenCaption) Form2->setWindowTitle(caption);
  Form2->ShowModal();
}

void CaptionReport(const QString& caption) { Form2->setWindowTitle(caption); }

void ShowAboutBox() {
  if (AboutBox != nullptr) AboutBox->ShowModal();
}

void ShowSocionicsWindow() { Form4->Show(); }

}  // namespace marivond
