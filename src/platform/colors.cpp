/*
 * Converts colours between the saved look's numbers and Qt colours. A plain value packs red in the
 * low byte, green next and blue above. A value with the system flag set names a desktop colour
 * index, read from the palette role it maps to. FromQColor always gives a plain value.
 */
#include "platform/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace marivond::platform {
namespace {

// The desktop colour indices mapped onto the roles of Qt's palette.
QPalette::ColorRole RoleOf(int index) {
  // Any index not listed falls back to the window role.
  switch (index) {
    case 4: return QPalette::Window;            // menu
    case 5: return QPalette::Base;              // window
    case 7: return QPalette::WindowText;        // menu text
    case 8: return QPalette::Text;              // window text
    case 9: return QPalette::HighlightedText;   // caption text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;
    case 16: return QPalette::Mid;              // button shadow
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;            // button highlight
    case 21: return QPalette::Shadow;
    case 22: return QPalette::Midlight;         // 3D light
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Window;
  }
}

}  // namespace

QColor ToQColor(ColorValue value) {
  // Only the low byte counts as the index: kInfoBackground, 0x80000018, gives 24, the tooltip
  // base.
  if (value & kSystemColor) return QGuiApplication::palette().color(RoleOf(static_cast<int>(value & 0xFF)));
  // For example, 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

ColorValue FromQColor(const QColor& color) {
  // A colour held as HSV or CMYK is turned to RGB first. Alpha is dropped, so the result never has
  // the system flag.
  const QColor c = color.toRgb();
  return static_cast<ColorValue>(c.red()) | (static_cast<ColorValue>(c.green()) << 8) |
         (static_cast<ColorValue>(c.blue()) << 16);
}

}  // namespace marivond::platform
