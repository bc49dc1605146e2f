#include "platform/look.h"

#include <QApplication>
#include <QFile>
#include <QFont>

static void InitResources() { Q_INIT_RESOURCE(marivond); }

namespace marivond::platform {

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

  QFile sheet(QStringLiteral(":/marivond/winter.qss"));
  if (sheet.open(QIODevice::ReadOnly)) qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

}  // namespace marivond::platform
