// The viewer's look as the setting store keeps it, read and bounded: the
// memo's background colour, font face and size.
#pragma once

#include <QString>

#include <optional>

#include "platform/colors.h"

namespace marivond::platform {

// The memo's size, saved or zoomed, stays within these: the font dialog's own
// range, so every size picked there comes back next run; one letter of 512
// points is already taller than the viewer.
inline constexpr int kMinLookPoints = 1;
inline constexpr int kMaxLookPoints = 512;

// A part that is missing, short (an outside edit) or out of bounds is left out.
struct SavedLook {
  std::optional<ColorValue> background;
  QString face;  // empty: none saved
  std::optional<int> points;
};

// Nothing unless the look was saved ("cool" is "true"). A value of the wrong
// kind raises SettingsError.
std::optional<SavedLook> ReadSavedLook();

}  // namespace marivond::platform
