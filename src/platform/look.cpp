#include "platform/look.h"

#include <QFile>
#include <QFont>
#include <QWidget>

static void InitResources() { Q_INIT_RESOURCE(marivond); }

namespace marivond::platform {
namespace {

const QString& WinterSheet() {
  static const QString sheet = [] {
    QFile file(QStringLiteral(":/marivond/winter.qss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }();
  return sheet;
}

}  // namespace

void InstallLook() {
  InitResources();
  QFont::insertSubstitutions(QStringLiteral("Arial Narrow"),
                             {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow")});
  QFont::insertSubstitutions(QStringLiteral("Courier New"),
                             {QStringLiteral("Liberation Mono"), QStringLiteral("Nimbus Mono PS")});
  QFont::insertSubstitutions(QStringLiteral("Lucida Console"),
                             {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")});
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  // Z003 has no Cyrillic letters; Qt falls back per character to a face that has them.
  QFont::insertSubstitutions(QStringLiteral("Monotype Corsiva"),
                             {QStringLiteral("Z003"), QStringLiteral("URW Chancery L")});
}

QFont LayoutFace(const QString& family, int pixels, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  if (family != QLatin1String("Monotype Corsiva")) font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

void ApplyLook(QWidget* window, const QString& own_rules) {
  window->setStyleSheet(own_rules.isEmpty() ? WinterSheet() : WinterSheet() + u'\n' + own_rules);
}

}  // namespace marivond::platform
