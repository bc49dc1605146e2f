/*
 * Reads the viewer's saved look from the settings store and keeps only the parts that are present
 * and within bounds.
 */
#include "platform/saved_look.h"

#include <QtEndian>

#include <cstdint>

#include "platform/settings_store.h"

namespace marivond::platform {
namespace {

std::int32_t FromLittleEndian(const unsigned char (&bytes)[4]) {
  // Four stored bytes, lowest first, read as a signed number: 0C 00 00 00 gives 12, FF FF FF FF
  // gives -1.
  return static_cast<std::int32_t>(qFromLittleEndian<quint32>(bytes));
}

}  // namespace

std::optional<SavedLook> ReadSavedLook() {
  unsigned char color[4] = {};
  unsigned char size[4] = {};
  const SettingStore store;
  // All four values are read before the "cool" check, so a value of the wrong kind raises even
  // when no look was saved.
  const bool has_color = store.ReadBinary("color", color, 4);
  const bool has_size = store.ReadBinary("size", size, 4);
  const QString cool = store.ReadString("cool");
  const QString face = store.ReadString("font");
  if (cool != QStringLiteral("true")) return std::nullopt;
  SavedLook look;
  if (has_color) look.background = static_cast<ColorValue>(FromLittleEndian(color));
  look.face = face;
  const std::int32_t points = FromLittleEndian(size);
  // A stored 600 or 0 leaves points empty; 12 is kept.
  if (has_size && points >= kMinLookPoints && points <= kMaxLookPoints) look.points = points;
  return look;
}

}  // namespace marivond::platform
