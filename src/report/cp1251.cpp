#include "report/cp1251.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace marivond {
namespace {

// Length of the UTF-8 sequence a lead byte opens (1 for a stray byte).
std::size_t Utf8Length(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

enum class Direction { kToCp1251, kToUtf8 };

// Converts with one descriptor per direction, opened once (the windows convert
// every book key at start-up). A character with no form in the target becomes
// `replacement` when one is given; without one the conversion fails.
bool Convert(Direction direction, std::string_view in, std::string& out, std::string_view replacement) {
  out.clear();
  static const iconv_t to_cp1251 = iconv_open("CP1251", "UTF-8");
  static const iconv_t to_utf8 = iconv_open("UTF-8", "CP1251");
  const bool from_utf8 = direction == Direction::kToCp1251;
  iconv_t cd = from_utf8 ? to_cp1251 : to_utf8;
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh state for every text
  char* src = const_cast<char*>(in.data());
  std::size_t src_left = in.size();
  char buffer[4096];
  while (src_left > 0) {
    char* dst = buffer;
    std::size_t dst_left = sizeof buffer;
    const std::size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
    out.append(buffer, sizeof buffer - dst_left);
    if (rc != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    if (replacement.empty() || (errno != EILSEQ && errno != EINVAL)) return false;
    out.append(replacement);
    const std::size_t skip = from_utf8 ? std::min(Utf8Length(static_cast<unsigned char>(*src)), src_left) : 1;
    src += skip;
    src_left -= skip;
  }
  return true;
}

}  // namespace

bool Utf8ToCp1251(std::string_view utf8, std::string& out) {
  return Convert(Direction::kToCp1251, utf8, out, {});
}

std::string Utf8ToCp1251Lossy(std::string_view utf8) {
  std::string out;
  Convert(Direction::kToCp1251, utf8, out, "?");
  return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  // Only the byte 0x98 has no character; it shows as a replacement mark.
  Convert(Direction::kToUtf8, cp1251, out, "\xEF\xBF\xBD");
  return out;
}

}  // namespace marivond
