#include "report/cp1251.h"

#include <iconv.h>

#include <cerrno>

namespace marivond {
namespace {

// Bytes of the UTF-8 unit that starts at `p`: a whole character, or for a
// broken sequence its lead and the continuation bytes that could still follow
// it (the maximal subpart), so the byte that breaks it starts anew. At least 1.
std::size_t Utf8Unit(const char* p, std::size_t left) {
  const auto lead = static_cast<unsigned char>(p[0]);
  std::size_t need = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the first continuation byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  }
  std::size_t n = 1;
  for (; n <= need && n < left; ++n) {
    const auto b = static_cast<unsigned char>(p[n]);
    if (b < low || b > high) break;
    low = 0x80;
    high = 0xBF;
  }
  return n;
}

enum class Direction { kToCp1251, kToUtf8 };

// Converts with one descriptor per direction, opened once (a book list converts
// a key every time it shows or searches one). A character with no form in the
// target becomes `replacement` when one is given; without one the conversion
// fails.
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
    const int error = errno;
    out.append(buffer, sizeof buffer - dst_left);
    if (rc != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    if (replacement.empty() || (error != EILSEQ && error != EINVAL)) return false;
    out.append(replacement);
    const std::size_t skip = from_utf8 ? Utf8Unit(src, src_left) : 1;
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
