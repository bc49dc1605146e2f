#include "app/forms.h"

#include "app/main_window.h"
#include "socionics/ui/socionics_window.h"
#include "viewer/about_box.h"
#include "viewer/report_viewer.h"

namespace marivond {

void CreateForms() {
  Form111 = new TForm111();
  AboutBox = new TAboutBox();
  Form2 = new TForm2();
  Form4 = new TForm4();
}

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

}  // namespace marivond
