#include "platform/look.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QFont>
#include <QWidget>

#include "platform/widgets.h"

static void InitResources() { Q_INIT_RESOURCE(marivond); }

namespace marivond::platform {
namespace {

// The desktop's own style, but for the menu bar's overflow arrow, which every
// menu bar asks for when it is made: read as PNG outright (see LoadPng), it
// spares the start-up the loading of every image plug-in.
class Style : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
      return QProxyStyle::standardIcon(which, option, widget);
    const bool horizontal = which == SP_ToolBarHorizontalExtensionButton;
    const bool rtl = horizontal && (widget ? widget->isRightToLeft() : QGuiApplication::isRightToLeft());
    const QString name = horizontal ? (rtl ? QStringLiteral("toolbar-ext-h-rtl-%1") : QStringLiteral("toolbar-ext-h-%1"))
                                    : QStringLiteral("toolbar-ext-v-%1");
    static constexpr int kSizes[2][3] = {{5, 10, 20}, {8, 16, 32}};
    QIcon icon;
    for (int size : kSizes[horizontal])
      icon.addPixmap(LoadPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1.png").arg(name.arg(size))));
    return icon;
  }
};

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
  QApplication::setStyle(new Style);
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
