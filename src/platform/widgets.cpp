#include "platform/widgets.h"

#include <QFile>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "platform/platform.h"
#include "platform/text.h"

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

QString LoadReportText(const std::string& file_name) {
  QFile file(QString::fromStdString(file_name));
  if (!file.open(QIODevice::ReadOnly))
    throw FileOpenError(QStringLiteral("Cannot open file %1").arg(QString::fromStdString(file_name)));
  const QByteArray bytes = file.readAll();
  QString text = FromCp(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar(u'\r'), QChar(u'\n'));
  if (text.endsWith(u'\n')) text.chop(1);  // the last line end opens no new line
  return text;
}

}  // namespace marivond::platform
