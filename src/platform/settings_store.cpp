#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "report/report_file.h"

namespace marivond::platform {
namespace {

SettingsError WrongType(const char* name) {
  return SettingsError(QStringLiteral("Invalid data type for '%1'").arg(QString::fromUtf8(name)));
}

QString ConfigFile(const char* name) {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Marivond/") +
         QString::fromLatin1(name);
}

// The bytes of a settings file, or nothing when there is none of ours: a
// FIFO or a device (which could block or never end), a file reached by a
// symbolic link or with a second name, or one larger than any we write.
std::optional<QByteArray> ReadSettingsBytes(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  int fd;
  do {
    fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 ||
      info.st_size > kMaxSettingsFileBytes) {
    ::close(fd);
    return std::nullopt;
  }
  const std::optional<std::string> bytes =
      marivond::detail::ReadAll(fd, static_cast<std::size_t>(info.st_size), kMaxSettingsFileBytes);
  ::close(fd);
  if (!bytes) return std::nullopt;
  return QByteArray::fromStdString(*bytes);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits the file into logical lines the way the INI reader of Qt's settings
// does: a quoted value may hold line ends, a backslash escapes the next byte,
// and ";" outside quotes starts a comment.
QList<QByteArray> IniLines(const QByteArray& data) {
  QList<QByteArray> lines;
  qsizetype i = 0;
  const qsizetype n = data.size();
  if (data.startsWith("\xEF\xBB\xBF")) i = 3;
  while (i < n) {
    while (i < n && (IsBlank(data[i]) || data[i] == '\n' || data[i] == '\r')) ++i;
    if (i >= n) break;
    if (data[i] == ';') {
      while (i < n && data[i] != '\n' && data[i] != '\r') ++i;
      continue;
    }
    const qsizetype start = i;
    bool quoted = false;
    while (i < n) {
      const char c = data[i];
      if (c == '\\') {
        i += 2;
        continue;
      }
      if (c == '"') quoted = !quoted;
      if (!quoted && (c == '\n' || c == '\r' || c == ';')) break;
      ++i;
    }
    if (i > n) i = n;
    lines.append(data.mid(start, i - start));
  }
  return lines;
}

// A key as it stands in the file: read as UTF-8, as Qt's settings read it,
// then "%XX" and "%UXXXX" decoded and "\" taken for "/".
QString UnescapedKey(QByteArrayView raw) {
  const QString key = QString::fromUtf8(raw);
  QString out;
  for (qsizetype i = 0; i < key.size(); ++i) {
    const QChar c = key[i];
    if (c == u'\\') {
      out += u'/';
      continue;
    }
    if (c == u'%' && i + 2 < key.size()) {
      const bool wide = key[i + 1] == u'U';
      const qsizetype first = i + (wide ? 2 : 1);
      const qsizetype digits = wide ? 4 : 2;
      bool ok = false;
      const int code = first + digits <= key.size() ? QStringView(key).sliced(first, digits).toInt(&ok, 16) : 0;
      if (ok) {
        out += QChar(static_cast<char16_t>(code));
        i = first + digits - 1;
        continue;
      }
    }
    out += c;
  }
  return out;
}

// A key written the way Qt's settings write it.
QByteArray EscapedKey(const QString& key) {
  QByteArray out;
  for (const QChar ch : key) {
    const char16_t c = ch.unicode();
    if (c == u'/') {
      out += '\\';
    } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
               c == u'-' || c == u'.') {
      out += static_cast<char>(c);
    } else if (c <= 0xFF) {
      out += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
    } else {
      out += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
  }
  return out;
}

void ChopTrailingBlanks(QString& text, qsizetype limit) {
  qsizetype n = text.size();
  while (n > limit && (text[n - 1] == u' ' || text[n - 1] == u'\t')) --n;
  text.truncate(n);
}

// A stored value as Qt's settings read it: escapes, quotes, and a comma
// outside quotes making a list. True when it is a list.
bool UnescapedValue(QByteArrayView str, QString& single, QStringList& list) {
  static const char codes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                  {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
  // One decoder for the whole value, as Qt's settings read it: a byte order
  // mark is dropped only before the value's first decoded text.
  QStringDecoder decoder(QStringDecoder::Utf8);
  bool is_list = false, in_quotes = false, value_quoted = false;
  qsizetype i = 0;
  qsizetype chop_limit = 0;
  const auto skip_blanks = [&] {
    while (i < str.size() && IsBlank(str[i])) ++i;
    chop_limit = single.size();
  };
  skip_blanks();
  while (i < str.size()) {
    const char c = str[i];
    if (c == '\\') {
      ++i;
      if (i >= str.size()) break;
      const char e = str[i++];
      bool done = false;
      for (const auto& code : codes) {
        if (e == code[0]) {
          single += QLatin1Char(code[1]);
          done = true;
          break;
        }
      }
      if (done) {
        chop_limit = single.size();  // an escaped blank at the end stays
        continue;
      }
      if (e == 'x' || (e >= '0' && e <= '7')) {
        const int base = e == 'x' ? 16 : 8;
        char16_t value = e == 'x' ? 0 : static_cast<char16_t>(e - '0');
        if (e == 'x' && (i >= str.size() || !std::isxdigit(static_cast<unsigned char>(str[i])))) continue;
        while (i < str.size()) {
          const char d = str[i];
          int digit = -1;
          if (d >= '0' && d <= '7') digit = d - '0';
          else if (base == 16 && d >= '8' && d <= '9') digit = d - '0';
          else if (base == 16 && d >= 'a' && d <= 'f') digit = d - 'a' + 10;
          else if (base == 16 && d >= 'A' && d <= 'F') digit = d - 'A' + 10;
          if (digit < 0) break;
          value = static_cast<char16_t>(value * base + digit);
          ++i;
        }
        single += QChar(value);
      } else if (e == '\n' || e == '\r') {
        if (i < str.size() && (str[i] == '\n' || str[i] == '\r') && str[i] != e) ++i;
      }
      chop_limit = single.size();
      continue;
    }
    if (c == '"') {
      ++i;
      value_quoted = true;
      in_quotes = !in_quotes;
      if (!in_quotes) skip_blanks();
      continue;
    }
    if (c == ',' && !in_quotes) {
      if (!value_quoted) ChopTrailingBlanks(single, chop_limit);
      is_list = true;
      list.append(single);
      single.clear();
      value_quoted = false;
      ++i;
      skip_blanks();
      continue;
    }
    qsizetype j = i + 1;
    while (j < str.size() && str[j] != '\\' && str[j] != '"' && str[j] != ',') ++j;
    single += decoder.decode(str.sliced(i, j - i));
    i = j;
  }
  if (!value_quoted) ChopTrailingBlanks(single, chop_limit);
  if (is_list) list.append(single);
  return is_list;
}

// The value a stored text stands for: a string, binary data, nothing, or a
// value of some other kind (any kind the store never writes).
QVariant ValueOf(const QString& s) {
  if (s.startsWith(u'@')) {
    if (s.endsWith(u')')) {
      if (s.startsWith(QLatin1String("@ByteArray("))) return QVariant(QStringView(s).sliced(11).chopped(1).toLatin1());
      if (s.startsWith(QLatin1String("@String("))) return QVariant(QStringView(s).sliced(8).chopped(1).toString());
      // A rectangle needs four numbers, a size or a point two (each blank or
      // ")" after the "(" ends one); with any other count it stays a text.
      const auto numbers = [&s](qsizetype open) {
        const QStringView args = QStringView(s).sliced(open + 1);
        return args.count(u' ') + args.count(u')');
      };
      if (s.startsWith(QLatin1String("@Variant(")) || s.startsWith(QLatin1String("@DateTime(")) ||
          (s.startsWith(QLatin1String("@Rect(")) && numbers(5) == 4) ||
          (s.startsWith(QLatin1String("@Size(")) && numbers(5) == 2) ||
          (s.startsWith(QLatin1String("@Point(")) && numbers(6) == 2))
        return QVariant(QVariantList());
      if (s == QLatin1String("@Invalid()")) return QVariant();
    }
    if (s.startsWith(QLatin1String("@@"))) return QVariant(s.sliced(1));
  }
  return QVariant(s);
}

QVariant ParseValue(const QByteArray& raw) {
  QString single;
  QStringList list;
  if (UnescapedValue(raw, single, list)) return QVariant(list);
  return ValueOf(single);
}

// A value written the way Qt's settings write it.
QByteArray EscapedValue(const QString& text) {
  const bool bytes = text.startsWith(QLatin1String("@ByteArray("));
  QByteArray out;
  bool needs_quotes = false;
  bool escape_next_if_digit = false;
  for (qsizetype at = 0; at < text.size(); ++at) {
    const QChar qc = text[at];
    const char16_t ch = qc.unicode();
    if (ch == u';' || ch == u',' || ch == u'=') needs_quotes = true;
    if (escape_next_if_digit && ((ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F'))) {
      out += "\\x" + QByteArray::number(ch, 16);
      continue;
    }
    escape_next_if_digit = false;
    switch (ch) {
      case u'\0': out += "\\0"; escape_next_if_digit = true; break;
      case u'\a': out += "\\a"; break;
      case u'\b': out += "\\b"; break;
      case u'\f': out += "\\f"; break;
      case u'\n': out += "\\n"; break;
      case u'\r': out += "\\r"; break;
      case u'\t': out += "\\t"; break;
      case u'\v': out += "\\v"; break;
      case u'"':
      case u'\\':
        out += '\\';
        out += static_cast<char>(ch);
        break;
      default:
        if (ch <= 0x1F || (ch >= 0x7F && bytes)) {
          out += "\\x" + QByteArray::number(ch, 16);
          escape_next_if_digit = true;
        } else if (!bytes) {
          const bool pair = qc.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
          out += text.sliced(at, pair ? 2 : 1).toUtf8();
          if (pair) ++at;
        } else {
          out += static_cast<char>(ch);
        }
    }
  }
  if (needs_quotes || (!out.isEmpty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
  return out;
}

// Writes `bytes` into a new file beside `path` and renames it into place,
// checking every write, the flush to disk and the rename; on any failure the
// old file stays as it was. A link or anything else of that name is replaced,
// never written through.
bool SaveFile(const QString& path, const QByteArray& bytes) {
  std::string temp = QFile::encodeName(path).toStdString() + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = true;
  qsizetype done = 0;
  while (ok && done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) ok = false;
    else done += put;
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.c_str(), QFile::encodeName(path).constData()) != 0) ok = false;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace

IniValues ReadIniFile(const QString& path) {
  IniValues values;
  const std::optional<QByteArray> bytes = ReadSettingsBytes(path);
  if (!bytes) return values;
  bool general = true;
  for (const QByteArray& line : IniLines(*bytes)) {
    if (line.startsWith('[')) {
      const qsizetype end = line.indexOf(']');
      const QByteArray section = line.mid(1, end < 0 ? -1 : end - 1).trimmed();
      general = section.compare("general", Qt::CaseInsensitive) == 0;
      continue;
    }
    const qsizetype equals = [&] {
      bool quoted = false;
      for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '\\') ++i;
        else if (line[i] == '"') quoted = !quoted;
        else if (line[i] == '=' && !quoted) return i;
      }
      return qsizetype(-1);
    }();
    if (!general || equals < 0) continue;
    values.insert(UnescapedKey(line.first(equals).trimmed()), line.sliced(equals + 1));
  }
  return values;
}

SettingStore::SettingStore() : values_(ReadIniFile(Path())) {}

SettingStore::~SettingStore() = default;

QString SettingStore::Path() { return ConfigFile("Setting.ini"); }

QVariant SettingStore::Value(const char* name) const {
  const auto it = values_.constFind(QString::fromUtf8(name));
  return it == values_.constEnd() ? QVariant() : ParseValue(*it);
}

QString SettingStore::ReadString(const char* name) const {
  const QVariant value = Value(name);
  if (!value.isValid()) return {};
  if (value.typeId() != QMetaType::QString) throw WrongType(name);
  return value.toString();
}

bool SettingStore::ReadBinary(const char* name, void* buffer, int size) const {
  const QVariant value = Value(name);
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
  // A text holding a NUL is marked as a text, the way Qt's settings write it.
  QString stored = value;
  if (value.contains(QChar::Null)) stored = QStringLiteral("@String(") + value + u')';
  else if (value.startsWith(u'@')) stored = u'@' + value;
  values_.insert(QString::fromUtf8(name), EscapedValue(stored));
}

void SettingStore::WriteBinary(const char* name, const void* data, int size) {
  if (first_written_.isEmpty()) first_written_ = QString::fromUtf8(name);
  const QByteArray bytes(static_cast<const char*>(data), size);
  values_.insert(QString::fromUtf8(name),
                 EscapedValue(QStringLiteral("@ByteArray(") + QString::fromLatin1(bytes) + u')'));
}

void SettingStore::Flush() {
  QByteArray text = "[General]\n";
  for (auto it = values_.constBegin(); it != values_.constEnd(); ++it)
    text += EscapedKey(it.key()) + '=' + it.value() + '\n';
  if (!QDir().mkpath(QFileInfo(Path()).absolutePath()) || !SaveFile(Path(), text))
    throw SettingsError(QStringLiteral("Failed to set data for '%1'").arg(first_written_));
}

IniValues ReadContactSettings() { return ReadIniFile(ConfigFile("Contacts.ini")); }

QString ContactSetting(const IniValues& contacts, const char* name, const QString& fallback) {
  const auto it = contacts.constFind(QString::fromLatin1(name));
  const QString value = it == contacts.constEnd() ? QString() : ParseValue(*it).toString().trimmed();
  return value.isEmpty() ? fallback : value;
}

QString ContactSetting(const char* name, const QString& fallback) {
  return ContactSetting(ReadContactSettings(), name, fallback);
}

}  // namespace marivond::platform
