// The report viewer: every report of the main window is read here.
#pragma once

#include <QDialog>
#include <QFont>
#include <QColor>

#include <optional>
#include <string>

#include "platform/colors.h"
#include "platform/platform.h"
#include "report/report_file.h"

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;

namespace marivond {

class TForm2 : public QDialog {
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
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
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
  std::optional<QColor> text_color_;  // the font step's colour, for the run only
  bool dressed_ = false;
};

extern TForm2* Form2;

// In which order a request sets the caption and loads the file.
enum class ReportOrder { LoadThenCaption, CaptionThenLoad };

// Loads `file_name` into Form2, captions it and shows it modally. A request
// passes OpenedThisRequest, so that only the file its writer opened is shown.
void ShowReport(const std::string& file_name, const QString& caption, ReportOrder order,
                WorkFileOrigin origin = WorkFileOrigin::Any);

}  // namespace marivond
