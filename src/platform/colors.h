// Colours as the saved look keeps them: 0x00BBGGRR for a plain colour, or
// 0x80000000 plus a system colour index for a colour of the desktop theme.
#pragma once

#include <QColor>

#include <cstdint>

namespace marivond::platform {

using ColorValue = std::uint32_t;

inline constexpr ColorValue kSystemColor = 0x80000000u;
inline constexpr ColorValue kInfoBackground = kSystemColor + 24;  // tooltip background

// System colours come from the application's palette.
QColor ToQColor(ColorValue value);
ColorValue FromQColor(const QColor& color);

}  // namespace marivond::platform
