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

// The Windows faces of the layout tables and the Linux faces that stand in for
// them, with whether the stand-ins hold every letter the windows show.
struct Substitute {
  const char* face;
  const char* first;
  const char* second;
  bool covers_cyrillic;
};
constexpr Substitute kSubstitutes[] = {
    {"Arial Narrow", "Liberation Sans Narrow", "Nimbus Sans Narrow", true},
    {"Courier New", "Liberation Mono", "Nimbus Mono PS", true},
    {"Lucida Console", "DejaVu Sans Mono", "Liberation Mono", true},
    {"MS Sans Serif", "Liberation Sans", "DejaVu Sans", true},
    // Z003 has no Cyrillic letters; Qt falls back per character to a face that has them.
    {"Monotype Corsiva", "Z003", "URW Chancery L", false},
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
  for (const Substitute& substitute : kSubstitutes)
    QFont::insertSubstitutions(QLatin1String(substitute.face),
                               {QLatin1String(substitute.first), QLatin1String(substitute.second)});
}

void SkipFallbackSearch(QFont& font) {
  for (const Substitute& substitute : kSubstitutes)
    if (font.family() == QLatin1String(substitute.face) && substitute.covers_cyrillic)
      font.setStyleStrategy(QFont::NoFontMerging);
}

QFont LayoutFace(const QString& family, int pixels, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  SkipFallbackSearch(font);
  return font;
}

void ApplyLook(QWidget* window, const QString& own_rules) {
  window->setStyleSheet(own_rules.isEmpty() ? WinterSheet() : WinterSheet() + u'\n' + own_rules);
}

}  // namespace marivond::platform
