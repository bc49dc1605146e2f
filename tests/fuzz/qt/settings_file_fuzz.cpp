// The settings files as any bytes: the same bytes as the viewer's look
// (Setting.ini) and as the contacts (Contacts.ini).
//
// Oracles: Qt's own settings reader of the same file, wherever it reads it
// without a format error (the store keeps that format): the same keys in the
// general section, each of the same kind (text, binary data, other) and
// value; the look's parts only as saved and within their bounds; a contact
// value trimmed or its fallback, a terms address only when plain by an own
// grammar. No value is longer than the file; a file one byte over the size
// bound reads as absent, one at the bound as without its padding (for one in
// eight of the inputs that start with "~").
//
// Qt's reader is not asked about a file that may hold a "@Variant(...)" or
// "@DateTime(...)" value: it would unpack any binary data there with its
// stream reader, which is not the code under test.
#include <QSettings>
#include <QStringList>

#include <climits>
#include <set>
#include <vector>

#include "fuzz_qt.h"
#include "platform/contacts.h"
#include "platform/platform.h"
#include "platform/saved_look.h"
#include "platform/settings_store.h"

namespace {

using marivond::platform::SettingsError;
using marivond::platform::SettingStore;

QString g_folder;

enum class Kind { kAbsent, kText, kBytes, kOther };

struct Seen {
  Kind kind = Kind::kAbsent;
  QString text;
  QByteArray bytes;
  bool operator==(const Seen&) const = default;
};

Seen FromQt(const QSettings& qt, const QString& key) {
  const QVariant v = qt.value(key);
  if (!v.isValid()) return {};
  if (v.typeId() == QMetaType::QString) return {Kind::kText, v.toString(), {}};
  if (v.typeId() == QMetaType::QByteArray) return {Kind::kBytes, {}, v.toByteArray()};
  return {Kind::kOther, {}, {}};
}

// The kind and value of a store value, through the store's own reads: a text
// reads as one, binary data of length n fills a buffer of n bytes exactly.
Seen FromStore(const SettingStore& store, const char* name, qsizetype file_size) {
  Seen seen;
  std::vector<unsigned char> buffer(static_cast<std::size_t>(file_size) + 1);
  try {
    seen.text = store.ReadString(name);
    FUZZ_CHECK(seen.text.size() <= file_size);
    try {
      FUZZ_CHECK(!store.ReadBinary(name, buffer.data(), 0));
      FUZZ_CHECK(seen.text.isEmpty());
      return {};
    } catch (const SettingsError&) {
      seen.kind = Kind::kText;
      return seen;
    }
  } catch (const SettingsError&) {
  }
  // Binary data of any length fits INT_MAX bytes; any other kind raises.
  try {
    FUZZ_CHECK(!store.ReadBinary(name, buffer.data(), INT_MAX));
  } catch (const SettingsError&) {
    return {Kind::kOther, {}, {}};
  }
  FUZZ_CHECK(!store.ReadBinary(name, buffer.data(), static_cast<int>(file_size) + 1));
  int low = 0, high = static_cast<int>(file_size);
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    try {
      if (store.ReadBinary(name, buffer.data(), mid)) {
        return {Kind::kBytes, {}, QByteArray(reinterpret_cast<const char*>(buffer.data()), mid)};
      }
      high = mid - 1;
    } catch (const SettingsError&) {
      low = mid + 1;
    }
  }
  FUZZ_CHECK(false && "binary data of no length");
  return {};
}

// Whether Qt's reader could meet a value it unpacks with its stream reader
// (a value that reads as "@Variant(...)" or "@DateTime(...)"): only among the
// values the store takes for another kind, and only when their text is not
// plain enough to tell.
bool QtMayUnpack(const marivond::platform::IniValues& raw, const SettingStore& store, qsizetype file_size) {
  for (auto it = raw.constBegin(); it != raw.constEnd(); ++it) {
    const QByteArray name = it.key().toUtf8();
    const QByteArray& v = it.value();
    const bool plain = !v.contains('\\') && !v.contains('"');
    if (name.contains('\0') || QString::fromUtf8(name) != it.key()) {
      if (!plain || v.contains('@')) return true;
      continue;
    }
    if (FromStore(store, name.constData(), file_size).kind != Kind::kOther) continue;
    if (!plain || v.contains("Variant(") || v.contains("DateTime(")) return true;
  }
  return false;
}

// Qt's list of keys parses every section; only a file with no section but
// the general one is asked for it.
bool GeneralOnly(const QByteArray& file) {
  QByteArray lines = file;
  lines.replace('\r', '\n');
  for (const QByteArray& line : lines.split('\n')) {
    const QByteArray t = line.trimmed();
    if (t.contains('[') && t.compare("[General]", Qt::CaseInsensitive) != 0) return false;
  }
  return true;
}

const char* const kOurNames[] = {"font", "cool", "color", "size", "author", "second", "terms", "socionics"};

// Every general key of the file, as the store and as Qt see it.
void CheckAgainstQt(const QByteArray& file, const SettingStore& store) {
  const marivond::platform::IniValues raw = marivond::platform::ReadIniFile(SettingStore::Path());
  for (auto it = raw.constBegin(); it != raw.constEnd(); ++it) FUZZ_CHECK(it.value().size() <= file.size());

  // Qt's settings take a key with a slash for one within a group.
  std::set<QString> store_keys;
  for (const QString& key : raw.keys())
    if (!key.isEmpty() && !key.contains(u'/')) store_keys.insert(key);
  if (QtMayUnpack(raw, store, file.size())) return;
  const bool general_only = GeneralOnly(file);

  const QString qt_file = fuzz::FreshName(g_folder);
  fuzz::WriteFile(qt_file, file);
  {
    QSettings qt(qt_file, QSettings::IniFormat);
    const QStringList qt_list = general_only ? qt.childKeys() : QStringList();
    const std::set<QString> qt_keys(qt_list.begin(), qt_list.end());
    std::vector<std::pair<QByteArray, Seen>> qt_seen;
    for (const char* name : kOurNames) qt_seen.emplace_back(name, FromQt(qt, QString::fromLatin1(name)));
    int asked = 0;
    for (const QString& key : qt_keys) {
      const QByteArray name = key.toUtf8();
      if (asked++ == 16 || key.isEmpty() || name.contains('\0') || QString::fromUtf8(name) != key) continue;
      qt_seen.emplace_back(name, FromQt(qt, key));
    }
    if (qt.status() == QSettings::NoError) {
      std::set<QString> qt_named;
      for (const QString& k : qt_keys)
        if (!k.isEmpty()) qt_named.insert(k);
      if (general_only && qt_named != store_keys) {
        for (const QString& k : qt_named) std::fprintf(stderr, "Qt key: %s\n", k.toUtf8().toPercentEncoding().constData());
        for (const QString& k : store_keys)
          std::fprintf(stderr, "store key: %s\n", k.toUtf8().toPercentEncoding().constData());
      }
      if (general_only) FUZZ_CHECK(qt_named == store_keys);
      for (const auto& [name, seen] : qt_seen) {
        const Seen mine = FromStore(store, name.constData(), file.size());
        if (!(mine == seen))
          std::fprintf(stderr, "%s: store %d %s %s, Qt %d %s %s\n", name.toPercentEncoding().constData(),
                       int(mine.kind), mine.text.toUtf8().toPercentEncoding().constData(),
                       mine.bytes.toPercentEncoding().constData(), int(seen.kind),
                       seen.text.toUtf8().toPercentEncoding().constData(), seen.bytes.toPercentEncoding().constData());
        FUZZ_CHECK(mine == seen);
      }
    }
  }
  ::unlink(QFile::encodeName(qt_file).constData());
}

// The look the viewer takes, from the values as the store reads them (their
// agreement with Qt is checked above).
void CheckLook(const QByteArray& file, const SettingStore& store) {
  const Seen color = FromStore(store, "color", file.size());
  const Seen size = FromStore(store, "size", file.size());
  const Seen cool = FromStore(store, "cool", file.size());
  const Seen font = FromStore(store, "font", file.size());
  const auto bad_binary = [](const Seen& s) {
    return s.kind == Kind::kText || s.kind == Kind::kOther || (s.kind == Kind::kBytes && s.bytes.size() > 4);
  };
  const auto bad_text = [](const Seen& s) { return s.kind == Kind::kBytes || s.kind == Kind::kOther; };
  const bool raises = bad_binary(color) || bad_binary(size) || bad_text(cool) || bad_text(font);
  std::optional<marivond::platform::SavedLook> look;
  try {
    look = marivond::platform::ReadSavedLook();
    FUZZ_CHECK(!raises);
  } catch (const SettingsError&) {
    FUZZ_CHECK(raises);
    return;
  }
  const auto word = [](const QByteArray& b) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[i]);
    return v;
  };
  if (!(cool.kind == Kind::kText && cool.text == QStringLiteral("true"))) {
    FUZZ_CHECK(!look.has_value());
    return;
  }
  FUZZ_CHECK(look.has_value());
  const bool has_color = color.kind == Kind::kBytes && color.bytes.size() == 4;
  FUZZ_CHECK(look->background.has_value() == has_color);
  if (has_color) FUZZ_CHECK(*look->background == word(color.bytes));
  FUZZ_CHECK(look->face == font.text);
  const bool has_size = size.kind == Kind::kBytes && size.bytes.size() == 4;
  const std::int64_t points = has_size ? static_cast<std::int32_t>(word(size.bytes)) : 0;
  const bool in_bounds = has_size && points >= 1 && points <= 512;
  FUZZ_CHECK(look->points.has_value() == in_bounds);
  if (in_bounds) FUZZ_CHECK(*look->points == points);
}

// Contacts.ini holds the same bytes.
void CheckContacts(const QByteArray& file, const SettingStore& store) {
  const auto expected = [&](const char* name, const QString& fallback) {
    const Seen s = FromStore(store, name, file.size());
    QString value;
    if (s.kind == Kind::kText) value = s.text.trimmed();
    if (s.kind == Kind::kBytes) value = QString::fromUtf8(s.bytes).trimmed();
    return value.isEmpty() ? fallback : value;
  };
  const QString fallback = QStringLiteral("fallback");
  for (const char* name : kOurNames) {
    const QString got = marivond::platform::ContactSetting(name, fallback);
    // A list or another kind reads as no text, bar a one-item list.
    if (got != fallback) FUZZ_CHECK(got.size() <= file.size() && got == got.trimmed());
    if (FromStore(store, name, file.size()).kind != Kind::kOther) FUZZ_CHECK(got == expected(name, fallback));
  }
  const marivond::platform::ContactAddresses contacts = marivond::platform::ReadContactAddresses();
  const QString terms = marivond::platform::ContactSetting("terms", QStringLiteral("licence@example.org"));
  FUZZ_CHECK(contacts.terms == (fuzz::OwnPlainMailAddress(terms) ? terms : QStringLiteral("licence@example.org")));
  FUZZ_CHECK(fuzz::OwnPlainMailAddress(contacts.terms));
  FUZZ_CHECK(contacts.author == marivond::platform::ContactSetting("author", QStringLiteral("marivond@example.org")));
  FUZZ_CHECK(contacts.second == marivond::platform::ContactSetting("second", QStringLiteral("feedback@example.org")));
}

// The file padded with a comment to the size bound reads as without it; one
// byte more and it reads as absent.
void CheckSizeBound(const QByteArray& file) {
  using marivond::platform::kMaxSettingsFileBytes;
  using marivond::platform::ReadIniFile;
  if (file.size() + 2 > kMaxSettingsFileBytes) return;
  const QString path = SettingStore::Path();
  const marivond::platform::IniValues plain = ReadIniFile(path);
  QByteArray padded = file + "\n;";
  padded.append(kMaxSettingsFileBytes - padded.size(), 'x');
  fuzz::WriteFile(path, padded);
  if (!file.contains('"') && !file.contains('\\')) FUZZ_CHECK(ReadIniFile(path) == plain);
  padded.append('x');
  fuzz::WriteFile(path, padded);
  FUZZ_CHECK(ReadIniFile(path).isEmpty());
  FUZZ_CHECK(!marivond::platform::ReadSavedLook().has_value());
  const SettingStore store;
  for (const char* name : kOurNames) {
    unsigned char none = 0;
    FUZZ_CHECK(store.ReadString(name).isEmpty() && !store.ReadBinary(name, &none, 0));
  }
  fuzz::WriteFile(path, file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = fuzz::UseOwnConfigFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  fuzz::WriteFile(g_folder + QStringLiteral("/Setting.ini"), file);
  fuzz::WriteFile(g_folder + QStringLiteral("/Contacts.ini"), file);
  const SettingStore store;
  CheckAgainstQt(file, store);
  CheckLook(file, store);
  CheckContacts(file, store);
  // A megabyte written and read twice: only for one input in eight of those
  // that ask for it with a first "~".
  unsigned sum = 0;
  for (std::size_t i = 0; i < size; ++i) sum += data[i];
  if (size > 0 && data[0] == '~' && sum % 8 == 0) CheckSizeBound(file);
  return 0;
}
