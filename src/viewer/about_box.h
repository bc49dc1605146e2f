// The about box: the program's name and version, the way to the terms page
// and two mail links.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>

#include <functional>

#include "platform/built_on_show.h"
#include "platform/controls.h"

class QGroupBox;
class QPushButton;

namespace marivond {

class TAboutBox : public platform::BuiltOnFirstShow<QDialog> {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* owner = nullptr);

  // The window the box centres on and the request its red link makes: the
  // main window's terms page. Every box shares them; CreateForms sets them.
  static void SetMainWindow(QWidget* window, std::function<void()> open_terms);

  // The controls, made when the box is first shown (see Build).
  QGroupBox* sGroupBox1 = nullptr;
  QLabel *sLabel1 = nullptr, *sLabel2 = nullptr, *sLabel3 = nullptr, *sLabel4 = nullptr, *sLabel6 = nullptr;
  ClickLabel *sLabel5 = nullptr, *sLabel7 = nullptr;
  WebLabel* sWebLabel1 = nullptr;
  QPushButton* sButton1 = nullptr;

  // Shows the box modally, centred on the main window.
  int ShowModal();

  void sLabel5Click();
  void sWebLabel1Click();
  void sLabel7Click();
  void sButton1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build() override;

  QString second_address_;
};

extern TAboutBox* AboutBox;

}  // namespace marivond
