#include "platform/controls.h"

#include <QComboBox>
#include <QCompleter>
#include <QEnterEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QWindow>

#include "platform/look.h"

namespace marivond {

void DragBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  QWidget* top = window();
  if (top->windowHandle() && top->windowHandle()->startSystemMove()) return;
  dragging_ = true;
  grab_offset_ = event->globalPosition().toPoint() - top->pos();
}

void DragBar::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) window()->move(event->globalPosition().toPoint() - grab_offset_);
  else QLabel::mouseMoveEvent(event);
}

void DragBar::mouseReleaseEvent(QMouseEvent* event) {
  dragging_ = false;
  QLabel::mouseReleaseEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

// Sized once, to hold the text in either look: a size that followed the look
// would move the label's edge under a resting mouse and flip the look at every
// step of it.
WebLabel::WebLabel(const QString& text, QWidget* parent) : ClickLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  QSize size;
  for (bool over : {true, false}) {
    Hover(over);
    size = size.expandedTo(sizeHint());
  }
  resize(size);
}

void WebLabel::enterEvent(QEnterEvent* event) {
  ClickLabel::enterEvent(event);
  Hover(true);
}

void WebLabel::leaveEvent(QEvent* event) {
  ClickLabel::leaveEvent(event);
  Hover(false);
}

// Blue and underlined at rest; plain window text while the mouse is over it.
void WebLabel::Hover(bool over) {
  QFont font = platform::SansSerif(over ? 11 : 13);
  font.setUnderline(!over);
  setFont(font);
  QPalette colours;  // the desktop's, whose window text stands under the mouse
  colours.setColor(QPalette::WindowText, over ? colours.color(QPalette::WindowText) : QColor(Qt::blue));
  setPalette(colours);
}

}  // namespace marivond

namespace marivond::platform {

QFont SansSerif(int pixels, bool bold) { return WindowFace(QStringLiteral("MS Sans Serif"), pixels, bold); }

QFrame* Bevel(QWidget* parent, const QString& name, QRect place) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(name);
  SetRole(bevel, Role::kBevel);
  bevel->setFrameShape(QFrame::Box);
  bevel->setGeometry(place);
  bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
  return bevel;
}

void SetUpKeyList(QComboBox* list) {
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  if (QCompleter* completer = list->completer()) completer->setCaseSensitivity(Qt::CaseSensitive);
}

}  // namespace marivond::platform
