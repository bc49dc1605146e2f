// The per-user store of the viewer's look, $XDG_CONFIG_HOME/Marivond/Setting.ini:
// named values, strings or 4-byte little-endian binary data, in the INI form
// Qt's settings use.
//
// The files are read and written here rather than by Qt's settings: a file
// that is no regular file of ours is taken for absent instead of blocking or
// filling the memory, and a save goes to a new file that replaces the old one
// only once every byte of it is on disk.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

namespace marivond::platform {

// Far above any settings file of ours; a larger one is taken for absent.
inline constexpr qsizetype kMaxSettingsFileBytes = 1 << 20;

// The values of a settings file's general section, as they stand in the file.
using IniValues = QMap<QString, QByteArray>;

// Nothing when the file is missing, is no regular file (a FIFO, a device),
// is reached by a symbolic link, has a second name or is larger than
// kMaxSettingsFileBytes.
IniValues ReadIniFile(const QString& path);

class SettingStore {
 public:
  SettingStore();
  ~SettingStore();
  SettingStore(const SettingStore&) = delete;
  SettingStore& operator=(const SettingStore&) = delete;

  static QString Path();

  // A missing value reads as an empty text; a value that is no string raises
  // SettingsError "Invalid data type for '<name>'".
  QString ReadString(const char* name) const;

  // Fills `size` bytes of `buffer` and returns true; a missing or shorter value
  // leaves the buffer as it was and returns false. A value that is no binary
  // data, or is longer than the buffer, raises SettingsError.
  bool ReadBinary(const char* name, void* buffer, int size) const;

  void WriteString(const char* name, const QString& value);
  void WriteBinary(const char* name, const void* data, int size);

  // Writes everything out; a failure raises SettingsError
  // "Failed to set data for '<name>'" naming the first value written, and
  // leaves the file as it was.
  void Flush();

 private:
  QVariant Value(const char* name) const;

  IniValues values_;
  QString first_written_;
};

// A contact address or page address of $XDG_CONFIG_HOME/Marivond/Contacts.ini,
// kept apart from the viewer's store; `fallback` when the value is unset or blank.
QString ContactSetting(const char* name, const QString& fallback);

// The same from the values ReadContactSettings read, for several addresses
// out of one reading of the file.
IniValues ReadContactSettings();
QString ContactSetting(const IniValues& contacts, const char* name, const QString& fallback);

}  // namespace marivond::platform
