// Controls and control set-ups more than one window uses.
#pragma once

#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QString>

class QComboBox;
class QFrame;
class QWidget;

namespace marivond {

// A bar that moves its window when dragged.
class DragBar : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool dragging_ = false;
  QPoint grab_offset_;
};

// A label that reports a left click: a link that opens a page or a mail.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A link label that changes its look while the mouse is over it. It shows a
// setting, so its text is never taken for markup.
class WebLabel : public ClickLabel {
  Q_OBJECT
 public:
  WebLabel(const QString& text, QWidget* parent);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void Hover(bool over);
};

}  // namespace marivond

namespace marivond::platform {

// The sans-serif face of the layouts, at a size in pixels.
QFont SansSerif(int pixels, bool bold = false);

// A raised edge at `place` that lies under the controls made after it and
// lets their clicks through.
QFrame* Bevel(QWidget* parent, const QString& name, QRect place);

// Makes `list` a list the user may type a key into that never grows. Keys
// compare with their case, so its completion keeps the case as typed.
void SetUpKeyList(QComboBox* list);

}  // namespace marivond::platform
