#include "platform/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstring>

#include "platform/platform.h"

namespace marivond::platform {
namespace {

RegistryError WrongType(const char* name) {
  return RegistryError(QStringLiteral("Invalid data type for '%1'").arg(QString::fromUtf8(name)));
}

}  // namespace

SettingStore::SettingStore() : settings_(std::make_unique<QSettings>(Path(), QSettings::IniFormat)) {}

SettingStore::~SettingStore() = default;

QString SettingStore::Path() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Marivond/Setting.ini");
}

QString SettingStore::ReadString(const char* name) const {
  const QVariant value = settings_->value(QString::fromUtf8(name));
  if (!value.isValid()) return {};
  if (value.typeId() != QMetaType::QString) throw WrongType(name);
  return value.toString();
}

bool SettingStore::ReadBinary(const char* name, void* buffer, int size) const {
  const QVariant value = settings_->value(QString::fromUtf8(name));
  if (!value.isValid()) return false;
  if (value.typeId() != QMetaType::QByteArray) throw WrongType(name);
  const QByteArray bytes = value.toByteArray();
  if (bytes.size() > size) throw WrongType(name);
  if (bytes.size() < size) return false;
  std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(size));
  return true;
}

void SettingStore::WriteString(const char* name, const QString& value) {
  if (first_written_.isEmpty()) first_written_ = QString::fromUtf8(name);
  settings_->setValue(QString::fromUtf8(name), value);
}

void SettingStore::WriteBinary(const char* name, const void* data, int size) {
  if (first_written_.isEmpty()) first_written_ = QString::fromUtf8(name);
  settings_->setValue(QString::fromUtf8(name), QByteArray(static_cast<const char*>(data), size));
}

void SettingStore::Flush() {
  QDir().mkpath(QFileInfo(Path()).absolutePath());
  settings_->sync();
  if (settings_->status() != QSettings::NoError)
    throw RegistryError(QStringLiteral("Failed to set data for '%1'").arg(first_written_));
}

QString ContactSetting(const char* name, const QString& fallback) {
  const QSettings settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                               QStringLiteral("/Marivond/Contacts.ini"),
                           QSettings::IniFormat);
  const QString value = settings.value(QString::fromLatin1(name)).toString().trimmed();
  return value.isEmpty() ? fallback : value;
}

}  // namespace marivond::platform
