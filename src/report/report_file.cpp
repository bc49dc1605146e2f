/*
 * Opens, buffers, formats and reads the program's work files. ReportFile::Open admits only a
 * regular file reached without a symbolic link and, for writing, with a single name; it empties
 * the file only after those checks and records its device and inode in a map shared by the whole
 * request. ReadWorkFile with OpenedThisRequest compares against that map, so a read gets the very
 * file that was written, and BeginWorkFileRequest clears the map. Writes gather in a per-file
 * buffer, with line feeds turned into CR LF in text modes, and go out at 64 KiB or at Close.
 * FormatReportLine is a printf-like formatter that takes typed values from an initializer list.
 */
#include "report/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace marivond {
namespace {

// Opens a work file for `flags` only when it is a regular file reached by no
// symbolic link; -1 otherwise. For writing it must also have no other name: a
// hard link would carry the report into a file outside the working folder.
// Non-blocking only matters for what waits (a FIFO, a device); reads and
// writes of a regular file ignore it, so the flag stays.
int OpenRegular(const std::string& name, int flags, struct stat& info) {
  int fd;
  // The open is retried while a signal interrupts it. O_NOFOLLOW makes it fail on a symbolic link
  // in the last component, and O_CLOEXEC keeps the descriptor out of child processes.
  do {
    fd = ::open(name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  const bool writing = (flags & O_ACCMODE) != O_RDONLY;
  // fstat works on the descriptor, not the name, so the checks cover the file actually opened. A
  // file with st_nlink 2 opens for reading but not for writing.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (writing && info.st_nlink != 1)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The files ReportFile::Open has opened in the current request, by name: the
// device and inode each name stood for then.
std::map<std::string, std::pair<dev_t, ino_t>>& OpenedThisRequest() {
  // This is a function-local static, so it lasts the whole run. A later Open of the same name
  // replaces its entry, and only BeginWorkFileRequest empties it.
  static std::map<std::string, std::pair<dev_t, ino_t>> opened;
  return opened;
}

// One conversion of a format: its flags, width, precision and letter.
struct Conversion {
  bool left = false, plus = false, space = false, alt = false, zero = false;
  int width = 0;
  // -1 means no precision was given, which several conversions treat differently from an explicit
  // 0.
  int precision = -1;
  char letter = 0;
};

bool IsConversionLetter(char c) {
  // strchr also matches the string's terminating zero, so without the extra test a NUL byte would
  // count as a letter.
  return std::strchr("diouxXeEfFgGaAcspn", c) != nullptr && c != 0;
}

// Parses a conversion that starts after a "%"; returns the index after it or
// 0 when the bytes form no complete conversion.
std::size_t ParseConversion(std::string_view f, std::size_t i, Conversion& conv) {
  for (; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '-') conv.left = true;
    else if (c == '+') conv.plus = true;
    else if (c == ' ') conv.space = true;
    else if (c == '#') conv.alt = true;
    else if (c == '0') conv.zero = true;
    else break;
  }
  auto digits = [&](int& value) {
    value = 0;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
      // Digits past the cap are consumed but no longer added, which keeps the int from
      // overflowing; a long run ends between 100000 and 999999.
      if (value < 100000) value = value * 10 + (f[i] - '0');
      ++i;
    }
  };
  digits(conv.width);
  // A lone "." leaves precision 0, so "%.f" rounds to no decimals.
  if (i < f.size() && f[i] == '.') {
    ++i;
    digits(conv.precision);
  }
  // One size letter (two for hh and ll).
  if (i < f.size() && std::strchr("hlLqjzt", f[i]) != nullptr) {
    const char size = f[i++];
    // Size letters are accepted and dropped, because every integer is formatted from its 64-bit
    // form.
    if ((size == 'h' || size == 'l') && i < f.size() && f[i] == size) ++i;
  }
  // A missing or unknown letter, as in "%5k" or a "%" at the end, gives 0, and the caller then
  // copies the rest of the format verbatim.
  if (i >= f.size() || !IsConversionLetter(f[i])) return 0;
  conv.letter = f[i];
  return i + 1;
}

std::int64_t AsInteger(const FormatValue* v) {
  if (v == nullptr) return 0;
  if (const auto* n = std::get_if<std::int64_t>(v)) return *n;
  if (const auto* d = std::get_if<double>(v)) {
    // A non-finite or out-of-range double becomes 0 instead of an undefined cast, since 9.2e18
    // lies below the int64 limit of about 9.22e18. Other doubles truncate toward zero, so 3.9
    // gives 3.
    if (!std::isfinite(*d) || std::fabs(*d) >= 9.2e18) return 0;
    return static_cast<std::int64_t>(*d);
  }
  return 0;
}

double AsDouble(const FormatValue* v) {
  if (v == nullptr) return 0.0;
  if (const auto* d = std::get_if<double>(v)) return *d;
  if (const auto* n = std::get_if<std::int64_t>(v)) return static_cast<double>(*n);
  return 0.0;
}

void Pad(std::string& out, const Conversion& conv, std::string_view sign, std::string_view body,
         bool zero_fill_allowed) {
  const std::size_t len = sign.size() + body.size();
  const std::size_t width = conv.width > 0 ? static_cast<std::size_t>(conv.width) : 0;
  // For width 5, sign "-" and body "42" this gives "  -42", or "-0042" with zero fill, or "-42  "
  // left-aligned. Left alignment overrides zero fill.
  const std::size_t fill = width > len ? width - len : 0;
  if (conv.left) {
    out += sign;
    out += body;
    out.append(fill, ' ');
  } else if (conv.zero && zero_fill_allowed) {
    out += sign;
    out.append(fill, '0');
    out += body;
  } else {
    out.append(fill, ' ');
    out += sign;
    out += body;
  }
}

void FormatOne(std::string& out, const Conversion& conv, const FormatValue* value) {
  char buf[1024];
  switch (conv.letter) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X': {
      const std::int64_t n = AsInteger(value);
      // Only %d and %i carry a sign. For u, o and x a negative value shows its 64-bit
      // two's-complement form, so -1 with %x prints ffffffffffffffff.
      const bool negative = n < 0 && (conv.letter == 'd' || conv.letter == 'i');
      const std::uint64_t magnitude =
          negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
      const int base = conv.letter == 'o' ? 8 : (conv.letter == 'x' || conv.letter == 'X') ? 16 : 10;
      auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude, base);
      std::string body(buf, end);
      if (conv.letter == 'X')
        for (char& c : body) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // Precision is a minimum digit count, so %.3d of 7 gives 007.
      if (conv.precision >= 0 && body.size() < static_cast<std::size_t>(conv.precision))
        body.insert(0, static_cast<std::size_t>(conv.precision) - body.size(), '0');
      // Precision 0 with the value 0 prints no digits at all.
      if (conv.precision == 0 && magnitude == 0) body.clear();
      std::string_view sign = negative ? "-" : conv.plus ? "+" : conv.space ? " " : "";
      if (conv.letter != 'd' && conv.letter != 'i') sign = "";
      // Zero fill applies only when no precision was given.
      Pad(out, conv, sign, body, conv.precision < 0);
      break;
    }
    case 'c': {
      const char c = static_cast<char>(AsInteger(value));
      Pad(out, conv, "", std::string_view(&c, 1), false);
      break;
    }
    case 's': {
      std::string_view text;
      if (value != nullptr) {
        // Any non-text value prints as empty text. Precision limits bytes, not characters.
        if (const auto* s = std::get_if<std::string_view>(value)) text = *s;
      }
      if (conv.precision >= 0 && text.size() > static_cast<std::size_t>(conv.precision))
        text = text.substr(0, static_cast<std::size_t>(conv.precision));
      Pad(out, conv, "", text, false);
      break;
    }
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case 'a':
    case 'A': {
      const double d = AsDouble(value);
      // Precision defaults to 6 and is capped at 300.
      const int precision = conv.precision < 0 ? 6 : std::min(conv.precision, 300);
      // signbit is used instead of d < 0, so -0.0 still prints a minus sign.
      const bool negative = std::signbit(d);
      const double magnitude = std::fabs(d);
      std::string body;
      if (std::isnan(d)) {
        body = "nan";
      } else if (std::isinf(d)) {
        body = "inf";
      } else {
        std::chars_format fmt = std::chars_format::fixed;
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(conv.letter)));
        if (lower == 'e') fmt = std::chars_format::scientific;
        if (lower == 'g') fmt = std::chars_format::general;
        if (lower == 'a') fmt = std::chars_format::hex;
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude, fmt, precision);
        // When to_chars reports an error, the body becomes a single "0".
        body = ec == std::errc() ? std::string(buf, end) : std::string(1, '0');
        // With '#', a %f result that has no point keeps a trailing one, so %#.0f of 3 gives "3.".
        if (conv.alt && body.find('.') == std::string::npos && lower == 'f') body += '.';
      }
      if (std::isupper(static_cast<unsigned char>(conv.letter)))
        for (char& c : body) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const std::string_view sign = negative ? "-" : conv.plus ? "+" : conv.space ? " " : "";
      // Infinity and NaN are only space-padded, never zero-filled.
      Pad(out, conv, sign, body, std::isfinite(d));
      break;
    }
    default:  // "%p" and "%n" print nothing: no address leaves, nothing is stored
      break;
  }
}

}  // namespace

std::string FormatReportLine(std::string_view format, std::initializer_list<FormatValue> values) {
  std::string out;
  out.reserve(format.size() + 32);
  // Values are consumed strictly in order, one per conversion, and %p and %n take one too although
  // they print nothing. Extra values are ignored.
  const FormatValue* next = values.begin();
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c != '%') {
      out += c;
      ++i;
      continue;
    }
    // This is tested before parsing, so "%%" consumes no value.
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    Conversion conv;
    const std::size_t after = ParseConversion(format, i + 1, conv);
    if (after == 0) {
      // Begins no conversion: the rest of the format goes out as it stands.
      out.append(format.substr(i));
      break;
    }
    // A conversion with no value left prints nothing.
    if (next != values.end()) FormatOne(out, conv, next++);
    i = after;
  }
  return out;
}

std::optional<ReportFile> ReportFile::Open(const std::string& name, std::string_view mode) {
  bool text = false;
  int access = O_WRONLY;
  bool truncate = false;
  // "a+" opens for reading and writing, though ReportFile only writes. Every accepted mode creates
  // a missing file.
  if (mode == "w") { text = true; truncate = true; }
  else if (mode == "wb") { truncate = true; }
  else if (mode == "a") { text = true; access |= O_APPEND; }
  else if (mode == "a+") { text = true; access = O_RDWR | O_APPEND; }
  else if (mode == "ab") { access |= O_APPEND; }
  else return std::nullopt;
  // Not through a link, and without waiting on a FIFO or a device; emptied
  // only once it is known to be a file of our own kind.
  struct stat info {};
  const int fd = OpenRegular(name, access | O_CREAT, info);
  if (fd < 0) return std::nullopt;
  // When emptying fails, the descriptor is closed and nothing is recorded.
  if (truncate && ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return std::nullopt;
  }
  // The identity is recorded for append modes too. ReadWorkFile with OpenedThisRequest compares
  // against it later.
  OpenedThisRequest()[name] = {info.st_dev, info.st_ino};
  return ReportFile(fd, text);
}

void BeginWorkFileRequest() { OpenedThisRequest().clear(); }

namespace detail {

std::optional<std::string> ReadAll(int fd, std::size_t expected, std::uint64_t bound) {
  std::string bytes;
  bytes.reserve(expected);
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // An interrupted read is retried; any other failure gives nothing rather than part of the
    // file.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
    if (bytes.size() > bound) return std::nullopt;
  }
}

}  // namespace detail

std::optional<std::string> ReadWorkFile(const std::string& name, WorkFileOrigin origin) {
  struct stat info {};
  // The file is opened first and checked through its descriptor, so the identity comparison below
  // concerns the file actually read.
  const int fd = OpenRegular(name, O_RDONLY, info);
  if (fd < 0) return std::nullopt;
  if (origin == WorkFileOrigin::OpenedThisRequest) {
    const auto& opened = OpenedThisRequest();
    const auto it = opened.find(name);
    // Name, device and inode must match what Open recorded, and the file must still have one link.
    // A file renamed over this name since Open has a new inode and is refused.
    if (it == opened.end() || it->second != std::pair(info.st_dev, info.st_ino) || info.st_nlink != 1) {
      ::close(fd);
      return std::nullopt;
    }
  }
  std::optional<std::string> bytes;
  // An oversized file is refused before any read, and ReadAll's bound still catches a file that
  // grows afterward.
  if (static_cast<std::uint64_t>(info.st_size) <= kMaxWorkFileBytes)
    bytes = detail::ReadAll(fd, static_cast<std::size_t>(info.st_size));
  ::close(fd);
  return bytes;
}

// The other object is left with fd -1, so its destructor and Close do nothing.
ReportFile::ReportFile(ReportFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), text_(other.text_), buffer_(std::move(other.buffer_)) {}

ReportFile& ReportFile::operator=(ReportFile&& other) noexcept {
  if (this != &other) {
    // Closing first flushes and releases this object's own file before it takes the other's.
    Close();
    fd_ = std::exchange(other.fd_, -1);
    text_ = other.text_;
    buffer_ = std::move(other.buffer_);
  }
  return *this;
}

namespace {
constexpr std::size_t kFlushAt = 64 * 1024;
}  // namespace

void ReportFile::WriteBytes(std::string_view bytes) {
  // Writes after Close or after a move are dropped.
  if (fd_ < 0) return;
  if (!text_) {
    buffer_ += bytes;
  } else {
    // Each line feed becomes CR LF, so "a\nb" is stored as "a\r\nb".
    for (std::size_t start = 0; start < bytes.size();) {
      const std::size_t lf = bytes.find('\n', start);
      if (lf == std::string_view::npos) {
        buffer_ += bytes.substr(start);
        break;
      }
      buffer_ += bytes.substr(start, lf - start);
      buffer_ += "\r\n";
      start = lf + 1;
    }
  }
  if (buffer_.size() >= kFlushAt) Flush();
}

// A write that fails (a full disk, the file-size limit) loses the rest
// unnoticed, as any write of a report does.
void ReportFile::Flush() {
  // write may take fewer bytes than asked, so the loop resumes where it stopped; an interrupted
  // call is retried.
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t wrote = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
  // The buffer is cleared even after a failed write, so a later flush does not retry the lost
  // bytes.
  buffer_.clear();
}

void ReportFile::WritePiece(std::string_view piece) { WriteBytes(piece); }

void ReportFile::WriteFormatted(std::string_view format, std::initializer_list<FormatValue> values) {
  WriteBytes(FormatReportLine(format, values));
}

void ReportFile::WriteChar(char byte) { WriteBytes(std::string_view(&byte, 1)); }

void ReportFile::Close() {
  // Closing twice does nothing, because fd_ is -1 after the first time; the destructor relies on
  // this.
  if (fd_ < 0) return;
  Flush();
  ::close(fd_);
  fd_ = -1;
}

}  // namespace marivond
