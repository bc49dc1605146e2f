// Values written to the store, flushed and read back.
//
// Input: up to eight records, each a kind byte, a name length byte, the name,
// a value length byte and the value. Kind bit 0: binary data (else a text, the
// value's bytes read as UTF-8); bit 1: the name is one of the viewer's own
// ("font", "cool", "color", "size", by the name's first byte).
//
// Oracles: every value reads back from a new store as written (bar the one
// loss of the form, see ReadsBackAs), the last write of a name winning, of
// the same kind and length; Qt's settings read
// the flushed file to the same values; and Qt's settings, given the same
// values, write the very same bytes (for names Qt keeps in the general
// section: no slash).
#include <QSettings>

#include <map>
#include <vector>

#include "fuzz_qt.h"
#include "platform/platform.h"
#include "platform/settings_store.h"

namespace {

using marivond::platform::SettingsError;
using marivond::platform::SettingStore;

QString g_folder;

struct Value {
  bool binary = false;
  QByteArray bytes;  // binary data
  QString text;
};

std::map<QByteArray, Value> Records(const unsigned char* data, std::size_t size) {
  static const char* const kViewerNames[] = {"font", "cool", "color", "size"};
  std::map<QByteArray, Value> out;
  std::vector<QByteArray> order;
  std::size_t at = 0;
  const auto take = [&](std::size_t n) {
    n = std::min(n, size - at);
    QByteArray b(reinterpret_cast<const char*>(data + at), static_cast<qsizetype>(n));
    at += n;
    return b;
  };
  for (int record = 0; record < 8 && at < size; ++record) {
    const unsigned char kind = data[at++];
    QByteArray name = take(at < size ? data[at++] : 0);
    name.replace('\0', "");  // a name is a C string
    // Qt's settings never write a name ending in a slash (its "\" would
    // escape the "="); the program's names have none.
    while (name.endsWith('/')) name.chop(1);
    name = QString::fromUtf8(name).toUtf8();  // the store's names are UTF-8: one name, one key
    if (kind & 2) name = kViewerNames[(name.isEmpty() ? 0 : static_cast<unsigned char>(name[0])) % 4];
    const QByteArray value = take(at < size ? data[at++] : 0);
    Value v;
    v.binary = kind & 1;
    if (v.binary) v.bytes = value;
    else v.text = QString::fromUtf8(value);
    out[name] = v;
  }
  return out;
}

// What a text reads back as. The form loses one thing, in Qt's settings as in
// the store: a byte order mark that is the first character written as it is
// (not as an escape) is dropped on reading. A text starting with "@" is
// stored behind a marker and keeps it.
QString ReadsBackAs(const QString& text) {
  if (text.startsWith(u'@') || text.contains(QChar::Null)) return text;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < 0x20 || c == u'"' || c == u'\\') continue;  // written as escapes
    if (c == 0xFEFF) return QString(text).remove(i, 1);
    break;
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = fuzz::UseOwnConfigFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::map<QByteArray, Value> values = Records(data, size);
  const QString path = SettingStore::Path();
  ::unlink(QFile::encodeName(path).constData());
  {
    SettingStore store;
    for (const auto& [name, v] : values) {
      if (v.binary) store.WriteBinary(name.constData(), v.bytes.constData(), static_cast<int>(v.bytes.size()));
      else store.WriteString(name.constData(), v.text);
    }
    store.Flush();
  }
  const QByteArray file = fuzz::ReadWholeFile(path);

  const SettingStore store;
  for (const auto& [name, v] : values) {
    if (v.binary) {
      std::vector<unsigned char> buffer(static_cast<std::size_t>(v.bytes.size()) + 1, 0xA5);
      FUZZ_CHECK(store.ReadBinary(name.constData(), buffer.data(), static_cast<int>(v.bytes.size())));
      FUZZ_CHECK(QByteArray(reinterpret_cast<const char*>(buffer.data()), v.bytes.size()) == v.bytes);
      FUZZ_CHECK(buffer.back() == 0xA5);
      FUZZ_CHECK(!store.ReadBinary(name.constData(), buffer.data(), static_cast<int>(v.bytes.size()) + 1));
      bool raised = false;
      try {
        store.ReadString(name.constData());
      } catch (const SettingsError&) {
        raised = true;
      }
      FUZZ_CHECK(raised);
    } else {
      const QString got = store.ReadString(name.constData());
      if (got != ReadsBackAs(v.text))
        std::fprintf(stderr, "%s: wrote %s, read %s\n", name.constData(), v.text.toUtf8().toPercentEncoding().constData(),
                     got.toUtf8().toPercentEncoding().constData());
      FUZZ_CHECK(got == ReadsBackAs(v.text));
      unsigned char none = 0;
      bool raised = false;
      try {
        store.ReadBinary(name.constData(), &none, 0);
      } catch (const SettingsError&) {
        raised = true;
      }
      FUZZ_CHECK(raised);
    }
  }

  // Qt's settings: the names it keeps as they are (no slash; not empty).
  std::map<QByteArray, Value> general;
  for (const auto& [name, v] : values)
    if (!name.isEmpty() && !name.contains('/')) general[name] = v;
  {
    const QString read_back = fuzz::FreshName(g_folder);
    fuzz::WriteFile(read_back, file);
    QSettings qt(read_back, QSettings::IniFormat);
    for (const auto& [name, v] : general) {
      const QVariant got = qt.value(QString::fromUtf8(name));
      if (v.binary) {
        FUZZ_CHECK(got.typeId() == QMetaType::QByteArray && got.toByteArray() == v.bytes);
      } else {
        FUZZ_CHECK(got.typeId() == QMetaType::QString && got.toString() == ReadsBackAs(v.text));
      }
    }
    FUZZ_CHECK(qt.status() == QSettings::NoError);
    ::unlink(QFile::encodeName(read_back).constData());
  }
  if (general.size() == values.size()) {
    const QString written = fuzz::FreshName(g_folder);
    {
      QSettings qt(written, QSettings::IniFormat);
      for (const auto& [name, v] : general)
        qt.setValue(QString::fromUtf8(name), v.binary ? QVariant(v.bytes) : QVariant(v.text));
      qt.sync();
      FUZZ_CHECK(qt.status() == QSettings::NoError);
    }
    const QByteArray qt_bytes = QFile::exists(written) ? fuzz::ReadWholeFile(written) : QByteArray();
    // Qt writes nothing at all for no values.
    const QByteArray expected = general.empty() && qt_bytes.isEmpty() ? QByteArray("[General]\n") : qt_bytes;
    if (file != expected)
      std::fprintf(stderr, "store wrote:\n%s\nQt wrote:\n%s\n", file.toPercentEncoding(" =[]\n").constData(),
                   expected.toPercentEncoding(" =[]\n").constData());
    FUZZ_CHECK(file == expected);
    ::unlink(QFile::encodeName(written).constData());
  }
  return 0;
}
