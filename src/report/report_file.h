// Work files of the program: a fixed name in the current directory, cp1251 bytes.
//
// The text modes ("w", "a", "a+") store each line feed as CR LF themselves, so
// the files come out the same on every system; "wb" and "ab" store bytes as given.
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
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

class ReportFile {
 public:
  // Opens `name` with "w", "wb", "a", "a+" or "ab"; nothing when it cannot be
  // opened (or the mode is none of these). Only a regular file is ours: a
  // symbolic link, a FIFO, a device or a file with a second name (a hard
  // link) cannot be opened.
  static std::optional<ReportFile> Open(const std::string& name, std::string_view mode);

  ReportFile(ReportFile&&) noexcept = default;
  ReportFile& operator=(ReportFile&&) noexcept = default;
  ~ReportFile() = default;

  void WritePiece(std::string_view piece);
  void WriteFormatted(std::string_view format, std::initializer_list<FormatValue> values);
  void WriteChar(char byte);
  void Close();

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  ReportFile(std::FILE* file, bool text) : file_(file), text_(text) {}
  void WriteBytes(std::string_view bytes);

  std::unique_ptr<std::FILE, Closer> file_;
  bool text_ = false;
};

}  // namespace marivond
