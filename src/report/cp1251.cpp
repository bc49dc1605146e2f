#include "report/cp1251.h"

#include <iconv.h>

#include <cerrno>

namespace marivond {
namespace {

bool Convert(const char* to, const char* from, std::string_view in, std::string& out) {
  out.clear();
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string buffer(in.size() * 3 + 4, '\0');
  char* src = const_cast<char*>(in.data());
  std::size_t src_left = in.size();
  char* dst = buffer.data();
  std::size_t dst_left = buffer.size();
  const std::size_t rc = iconv(cd, &src, &src_left, &dst, &dst_left);
  iconv_close(cd);
  if (rc == static_cast<std::size_t>(-1) || src_left != 0) return false;
  out.assign(buffer.data(), buffer.size() - dst_left);
  return true;
}

}  // namespace

bool Utf8ToCp1251(std::string_view utf8, std::string& out) {
  return Convert("CP1251", "UTF-8", utf8, out);
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  if (!Convert("UTF-8", "CP1251", cp1251, out)) {
    // Only the byte 0x98 has no character; show it as a replacement mark.
    out.clear();
    for (char c : cp1251) {
      std::string one;
      if (Convert("UTF-8", "CP1251", std::string_view(&c, 1), one)) out += one;
      else out += "\xEF\xBF\xBD";
    }
  }
  return out;
}

}  // namespace marivond
