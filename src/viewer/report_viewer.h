// The report viewer: every report of the main window is read here.
#pragma once

#include <QDialog>
#include <QFont>
#include <QColor>

#include <optional>
#include <string>

#include "platform/built_on_show.h"
#include "platform/colors.h"
#include "platform/platform.h"
#include "report/report_file.h"

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;

namespace marivond {

class TForm2 : public platform::BuiltOnFirstShow<QDialog> {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* owner = nullptr);

  // Replaces the memo's lines with the file's (CR LF, LF and CR all end a
  // line; the bytes are cp1251). Raises FileOpenError when it cannot be read
  // (or, by `origin`, is not the file the current request opened).
  void LoadReport(const std::string& file_name, WorkFileOrigin origin = WorkFileOrigin::Any);

  // Shows the viewer modally; returns once it has closed.
  int ShowModal();

  // The memo's background as the store keeps it.
  platform::ColorValue Background() const { return background_; }

  // The controls, made at the first load or showing (see Build).
  QPlainTextEdit* result = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* N1 = nullptr;
  QAction* N2 = nullptr;
  QAction* N3 = nullptr;

  void done(int code) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build() override;
  void FormShow();
  void FormClose();
  void ApplySavedLook();
  void SaveLook();
  void N2Click();
  void N3Click();
  void FormMouseWheelDown();
  void FormMouseWheelUp();
  bool MouseWheel(int delta);
  void SetBackground(platform::ColorValue value);
  void SetFontSize(int points);

  platform::ColorValue background_ = platform::kInfoBackground;
  void ApplyMemoColors();

  QColor color_dialog_choice_ = Qt::black;
  std::optional<QColor> text_color_;  // the font dialog's text colour, for the run only
};

extern TForm2* Form2;

}  // namespace marivond
