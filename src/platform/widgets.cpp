#include "platform/widgets.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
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
    : QDialog(parent), color_(initial.color) {
  setWindowTitle(QStringLiteral("Шрифт"));
  fonts_ = new QFontDialog(initial.font, this);
  fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
  fonts_->setWindowFlags(Qt::Widget);
  fonts_->setSizeGripEnabled(false);
  fonts_->setCurrentFont(initial.font);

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

FontChoice FontColorDialog::Choice() const { return {fonts_->currentFont(), color_}; }

// The button, and the dialog's sample text, are painted in the chosen colour.
void FontColorDialog::ShowColor() {
  if (auto* sample = fonts_->findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"))) {
    QPalette colors = sample->palette();
    colors.setColor(QPalette::Text, color_);
    sample->setPalette(colors);
  }
  QPalette swatch = color_button_->palette();
  swatch.setColor(QPalette::Button, color_);
  color_button_->setPalette(swatch);
  color_button_->setToolTip(color_.name());
}

QPixmap LoadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

QString LoadReportText(const std::string& file_name) {
  const std::optional<std::string> bytes = ReadWorkFile(file_name);
  if (!bytes) throw FileOpenError(QStringLiteral("Cannot open file %1").arg(QString::fromStdString(file_name)));
  QString text = FromCp(*bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar(u'\r'), QChar(u'\n'));
  if (text.endsWith(u'\n')) text.chop(1);  // the last line end opens no new line
  return text;
}

}  // namespace marivond::platform
