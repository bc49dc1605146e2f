// Small pieces the windows share: the wrapping button of the skinned look and
// the load of a report file into a text pane.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <QPushButton>
#include <QString>

#include <string>

#include "platform/platform.h"
#include "report/report_file.h"

class QFontDialog;
class QLineEdit;

namespace marivond::platform {

// A push button whose caption wraps onto more lines when it is too long for
// one, so that a long caption shows whole; text() keeps the caption unchanged.
class WrapButton : public QPushButton {
 public:
  WrapButton(const QString& caption, QWidget* parent, int margin = 4);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int margin_;
};

// Qt's font dialog with a colour for the text beside it, so one step picks
// both the face and the colour of the viewer's text. It opens on the face the
// initial font is drawn in, at its size.
class FontColorDialog : public QDialog {
 public:
  FontColorDialog(const FontChoice& initial, QWidget* parent);

  // A face left as it opened keeps the initial font's own name.
  FontChoice Choice() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowColor();
  void PaintSample();

  QString face_;        // the initial font's face, maybe one a window names ("Lucida Console")
  QString shown_face_;  // the face it is drawn in, which the chooser lists
  QFontDialog* fonts_;
  QLineEdit* sample_;
  QPushButton* color_button_;
  QColor color_;
};

// One of the program's own PNG pictures. Read as PNG outright: a picture
// whose format is guessed, or an icon made from a file name, makes Qt load and
// ask every image and icon plug-in first, a good part of the start-up.
QPixmap LoadPng(const QString& path);

// The text of a work file for a text pane: cp1251 bytes, CR LF, LF and CR all
// ending a line, the last line end opening no new line. Raises FileOpenError
// ("Cannot open file %s") when it cannot be read, is no regular file, is
// reached by a symbolic link or is larger than any report, and by `origin`
// when it is not the file the current request opened.
QString LoadReportText(const std::string& file_name, WorkFileOrigin origin = WorkFileOrigin::Any);

}  // namespace marivond::platform
