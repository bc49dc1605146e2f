#include "platform/widgets.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/look.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "report/report_file.h"

namespace marivond::platform {

WrapButton::WrapButton(const QString& caption, QWidget* parent, int margin)
    : QPushButton(caption, parent), margin_(margin) {
  setAutoDefault(false);
  setDefault(false);
}

void WrapButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setPen(palette().color(QPalette::ButtonText));
  // One pixel above and below: three lines of the 8-point face fill a 41-pixel button.
  painter.drawText(rect().adjusted(margin_, 1, -margin_, -1), Qt::AlignCenter | Qt::TextWordWrap, caption);
}

FontColorDialog::FontColorDialog(const FontChoice& initial, QWidget* parent)
    : QDialog(parent), face_(initial.font.family()), shown_face_(QFontInfo(initial.font).family()),
      color_(initial.color) {
  setWindowTitle(QStringLiteral("Шрифт"));
  // The chooser lists the faces the system has; given a face it does not list,
  // it would open on its own default face and size instead.
  QFont start = initial.font;
  start.setFamily(shown_face_);
  if (start.pointSize() <= 0) start.setPointSize(QFontInfo(initial.font).pointSize());
  fonts_ = new QFontDialog(start, this);
  fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts_->setWindowFlags(Qt::Widget);
  fonts_->setSizeGripEnabled(false);
  fonts_->setCurrentFont(start);
  // Enter and Esc typed in the chooser answer the whole dialog; left to the
  // chooser and its lists, they would close the chooser alone and leave the
  // rest of the dialog empty, or do nothing.
  fonts_->installEventFilter(this);
  for (QWidget* part : fonts_->findChildren<QWidget*>()) part->installEventFilter(this);
  sample_ = fonts_->findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
  if (sample_ != nullptr) sample_->setReadOnly(true);  // drawn here, with no caret

  auto* color_label = new QLabel(QStringLiteral("Цвет:"), this);
  color_button_ = new QPushButton(this);
  color_button_->setAutoDefault(false);
  color_button_->setMinimumWidth(96);
  SetRole(color_button_, Role::kSwatch);
  connect(color_button_, &QPushButton::clicked, this, [this] {
    if (const auto color = ChooseColor(this, color_)) {
      color_ = *color;
      ShowColor();
    }
  });
  ShowColor();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* color_row = new QHBoxLayout;
  color_row->addWidget(color_label);
  color_row->addWidget(color_button_);
  color_row->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fonts_);
  layout->addLayout(color_row);
  layout->addWidget(buttons);
}

FontChoice FontColorDialog::Choice() const {
  QFont font = fonts_->currentFont();
  if (font.family() == shown_face_) font.setFamily(face_);
  return {font, color_};
}

// The sample is drawn by PaintSample. A key in an open list of the chooser
// (its writing systems) stays there.
bool FontColorDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sample_ && event->type() == QEvent::Paint) {
    PaintSample();
    return true;
  }
  auto* part = qobject_cast<QWidget*>(watched);
  if (part != nullptr && part->window() == this && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        accept();
        return true;
      case Qt::Key_Escape:
        reject();
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The button, and the dialog's sample text, are painted in the chosen colour.
void FontColorDialog::ShowColor() {
  if (sample_ != nullptr) sample_->update();
  QPalette swatch = color_button_->palette();
  swatch.setColor(QPalette::Button, color_);
  color_button_->setPalette(swatch);
  color_button_->setToolTip(color_.name());
}

// The sample is drawn here, its text in the chosen colour. Drawn by the field
// itself, the text would take the ink the style gives a field of a window with
// the winter look at its first showing, whatever palette it was given before.
void FontColorDialog::PaintSample() {
  QPainter painter(sample_);
  QStyleOptionFrame panel;
  panel.initFrom(sample_);
  panel.lineWidth = sample_->hasFrame() ? sample_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, sample_) : 0;
  panel.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
  sample_->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, sample_);
  const QRect room = sample_->style()->subElementRect(QStyle::SE_LineEditContents, &panel, sample_);
  painter.setClipRect(room);
  painter.setFont(sample_->font());
  painter.setPen(color_);
  painter.drawText(room, static_cast<int>(sample_->alignment()), sample_->text());
}

QPixmap LoadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

QString LoadReportText(const std::string& file_name, WorkFileOrigin origin) {
  const std::optional<std::string> bytes = ReadWorkFile(file_name, origin);
  if (!bytes) throw FileOpenError(QStringLiteral("Cannot open file %1").arg(QString::fromStdString(file_name)));
  QString text = FromCp(*bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar(u'\r'), QChar(u'\n'));
  if (text.endsWith(u'\n')) text.chop(1);  // the last line end opens no new line
  return text;
}

}  // namespace marivond::platform
