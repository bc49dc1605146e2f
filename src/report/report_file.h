// Work files of the program: a fixed name in the current directory, cp1251 bytes.
//
// The text modes ("w", "a", "a+") store each line feed as CR LF themselves, so
// the files come out the same on every system; "wb" and "ab" store bytes as given.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace marivond {

// One value of a formatted line: a whole number, a double or a text.
using FormatValue = std::variant<std::int64_t, double, std::string_view>;

// Formats `format` with `values` by the report rules: our own conversions,
// "%%" as one percent sign, and a "%" that begins no complete conversion
// printed with the rest of the format unchanged. Texts given for "%s" are
// copied, never read as formats.
std::string FormatReportLine(std::string_view format, std::initializer_list<FormatValue> values);

// Far above any report the program writes; a larger file is none of ours.
inline constexpr std::uint64_t kMaxWorkFileBytes = 64u << 20;

// Which file of a name a read takes: any work file, or only the very file
// that ReportFile::Open opened under that name in the current request.
enum class WorkFileOrigin { Any, OpenedThisRequest };

// The whole of a work file, by the rules of ReportFile::Open; nothing when it
// is no regular file, is reached by a symbolic link or holds more than
// kMaxWorkFileBytes, and for OpenedThisRequest also when the current request
// has not opened that file (a planted file, one left from an earlier request,
// one swapped in since) or it has gained a second name.
std::optional<std::string> ReadWorkFile(const std::string& name, WorkFileOrigin origin = WorkFileOrigin::Any);

// Starts a request: the files opened so far no longer count as its own.
void BeginWorkFileRequest();

namespace detail {
// Everything from `fd` to its end (`expected` is a size hint), or nothing when
// a read fails or more than `bound` bytes come: the file may have grown since
// its size was looked at.
std::optional<std::string> ReadAll(int fd, std::size_t expected, std::uint64_t bound = kMaxWorkFileBytes);
}  // namespace detail

// Writes are gathered in the file's own buffer, line feeds already translated
// for a text mode, and go out in one write at Close (or whenever 64 KiB have
// gathered); a file that is dropped without Close is written out all the same.
class ReportFile {
 public:
  // Opens `name` with "w", "wb", "a", "a+" or "ab"; nothing when it cannot be
  // opened (or the mode is none of these). Only a regular file is ours: a
  // symbolic link, a FIFO, a device or a file with a second name (a hard
  // link) cannot be opened.
  static std::optional<ReportFile> Open(const std::string& name, std::string_view mode);

  ReportFile(ReportFile&& other) noexcept;
  ReportFile& operator=(ReportFile&& other) noexcept;
  ~ReportFile() { Close(); }

  void WritePiece(std::string_view piece);
  void WriteFormatted(std::string_view format, std::initializer_list<FormatValue> values);
  void WriteChar(char byte);
  void Close();

 private:
  ReportFile(int fd, bool text) : fd_(fd), text_(text) {}
  void WriteBytes(std::string_view bytes);
  void Flush();

  int fd_ = -1;
  bool text_ = false;
  std::string buffer_;  // bytes as they will stand in the file, not written yet
};

}  // namespace marivond
