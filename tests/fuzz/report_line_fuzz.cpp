// The report line formatter: any format with up to four values of any kind.
//
// Input: the format, then up to four values, separated by zero bytes. A value
// "i<decimal>" is a whole number, "f<decimal>" a double, anything else a text.
// The first twelve bytes also pick one conversion that is checked against the
// C library's printf.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "report/report_file.h"

namespace {

using marivond::FormatReportLine;
using marivond::FormatValue;

// A copy in a buffer of exactly its size, so reading past it is an ASan report.
struct ExactCopy {
  explicit ExactCopy(std::string_view text)
      : bytes(new char[text.size() == 0 ? 1 : text.size()]), size(text.size()) {
    std::memcpy(bytes.get(), text.data(), text.size());
  }
  std::string_view view() const { return {bytes.get(), size}; }
  std::unique_ptr<char[]> bytes;
  std::size_t size;
};

FormatValue ValueOf(std::string_view field, std::vector<ExactCopy>& texts) {
  if (!field.empty() && field[0] == 'i') {
    std::int64_t n = 0;
    std::from_chars(field.data() + 1, field.data() + field.size(), n);
    return n;
  }
  if (!field.empty() && field[0] == 'f') {
    double d = 0;
    std::from_chars(field.data() + 1, field.data() + field.size(), d);
    return d;
  }
  texts.emplace_back(field);
  return texts.back().view();
}

std::string Format(std::string_view format, const std::vector<FormatValue>& v) {
  switch (v.size()) {
    case 0: return FormatReportLine(format, {});
    case 1: return FormatReportLine(format, {v[0]});
    case 2: return FormatReportLine(format, {v[0], v[1]});
    case 3: return FormatReportLine(format, {v[0], v[1], v[2]});
    default: return FormatReportLine(format, {v[0], v[1], v[2], v[3]});
  }
}

std::string Printf(const std::string& format, auto value) {
  const int n = std::snprintf(nullptr, 0, format.c_str(), value);
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(out.data(), out.size(), format.c_str(), value);
  out.pop_back();
  return out;
}

// One conversion with the flags, width and precision the reports rely on
// prints as printf prints it; a size letter changes nothing.
void CheckAgainstPrintf(const unsigned char* data, std::size_t size) {
  if (size < 12) return;
  static constexpr char kFlags[] = "-+ 0";
  static constexpr char kLetters[] = "diuoxXfFeEgG";
  std::string shape;
  for (int bit = 0; bit < 4; ++bit)
    if (data[0] & (1 << bit)) shape += kFlags[bit];
  if (const int width = data[1] % 41; width > 0) shape += std::to_string(width);
  if (const int precision = data[2] % 42 - 1; precision >= 0) shape += "." + std::to_string(precision);
  const char letter = kLetters[data[3] % 12];
  static constexpr const char* kSizes[] = {"", "l", "ll", "h"};
  const std::string ours = "%" + shape + kSizes[(data[0] >> 4) % 4] + letter;
  std::uint64_t bits = 0;
  std::memcpy(&bits, data + 4, sizeof bits);
  std::string got, want;
  if (std::strchr("diuoxX", letter) != nullptr) {
    const auto n = static_cast<std::int64_t>(bits);
    got = FormatReportLine(ours, {n});
    want = letter == 'd' || letter == 'i'
               ? Printf("%" + shape + "ll" + letter, static_cast<long long>(n))
               : Printf("%" + shape + "ll" + letter, static_cast<unsigned long long>(bits));
  } else {
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    got = FormatReportLine(ours, {d});
    want = Printf("%" + shape + letter, d);
  }
  if (got != want) std::fprintf(stderr, "%s: got \"%s\", printf \"%s\"\n", ours.c_str(), got.c_str(), want.c_str());
  FUZZ_CHECK(got == want);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const auto fields = fuzz::Split(fuzz::AsText(data, size), '\0', 5);
  const ExactCopy format(fields[0]);
  std::vector<ExactCopy> texts;
  texts.reserve(4);
  std::vector<FormatValue> values;
  std::size_t value_bytes = 0;
  for (std::size_t k = 1; k < fields.size(); ++k) {
    values.push_back(ValueOf(fields[k], texts));
    value_bytes += fields[k].size();
  }

  const std::string out = Format(format.view(), values);
  // A width or a precision stops growing at six digits; nothing else widens a value.
  FUZZ_CHECK(out.size() <= format.size + value_bytes + values.size() * 1'001'100);

  // Bytes before the first "%" go out as they are.
  const std::string_view f = format.view();
  const std::size_t percent = f.find('%');
  FUZZ_CHECK(out.compare(0, percent == std::string_view::npos ? f.size() : percent, f, 0, percent) == 0);
  if (percent == std::string_view::npos) FUZZ_CHECK(out == f);
  // A "%" at the end, before a line feed or before a byte above 127 begins no
  // conversion: it and the rest print unchanged.
  if (percent != std::string_view::npos &&
      (percent + 1 == f.size() || f[percent + 1] == '\n' || static_cast<unsigned char>(f[percent + 1]) >= 128))
    FUZZ_CHECK(out == f);

  // A text is copied, never read as a format.
  FUZZ_CHECK(FormatReportLine("[%s]", {f}) == "[" + std::string(f) + "]");

  CheckAgainstPrintf(data, size);
  return 0;
}
