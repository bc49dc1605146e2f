// Windows-1251 text from readable UTF-8 literals.
//
// The program's fixed texts are written in the source as UTF-8 and turned into
// cp1251 bytes at compile time: "Ваш знак"_cp is a std::string_view over
// constant cp1251 storage. A character with no cp1251 form does not compile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace marivond {

namespace cp1251_detail {

// Unicode code points of the bytes 0x80..0xFF; 0 marks the one unused byte.
inline constexpr char32_t kHighHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

constexpr int ByteFor(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(cp - 0x0410 + 0xC0);
  for (int i = 0; i < 64; ++i)
    if (kHighHalf[i] == cp && cp != 0) return 0x80 + i;
  return -1;
}

constexpr char32_t CodePointOf(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kHighHalf[byte - 0x80];
}

template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

template <std::size_t N>
struct Bytes {
  char data[N]{};
  std::size_t size = 0;
};

template <std::size_t N>
constexpr Bytes<N> Encode(const char (&s)[N]) {
  Bytes<N> out;
  std::size_t i = 0;
  const std::size_t len = N - 1;  // drop the literal's terminating zero
  while (i < len) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    char32_t cp = 0;
    std::size_t extra = 0;
    if (b0 < 0x80) { cp = b0; }
    else if ((b0 & 0xE0) == 0xC0) { cp = b0 & 0x1F; extra = 1; }
    else if ((b0 & 0xF0) == 0xE0) { cp = b0 & 0x0F; extra = 2; }
    else if ((b0 & 0xF8) == 0xF0) { cp = b0 & 0x07; extra = 3; }
    else throw std::logic_error("invalid UTF-8 in a cp1251 literal");
    if (extra != 0 && i + extra >= len) throw std::logic_error("truncated UTF-8");
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) throw std::logic_error("invalid UTF-8 in a cp1251 literal");
      cp = (cp << 6) | (b & 0x3F);
    }
    i += extra + 1;
    const int byte = ByteFor(cp);
    if (byte < 0) throw std::logic_error("character has no Windows-1251 form");
    out.data[out.size++] = static_cast<char>(byte);
  }
  return out;
}

template <Utf8Literal L>
struct Holder {
  static constexpr auto bytes = Encode(L.text);
};

}  // namespace cp1251_detail

inline namespace literals {
// "текст"_cp: the cp1251 bytes of a UTF-8 literal, computed by the compiler.
template <cp1251_detail::Utf8Literal L>
constexpr std::string_view operator""_cp() {
  return {cp1251_detail::Holder<L>::bytes.data, cp1251_detail::Holder<L>::bytes.size};
}
}  // namespace literals

// Run-time conversions (iconv), for tests and tools of the core, which has no Qt.
// Utf8ToCp1251 returns false when a character has no cp1251 form or the UTF-8 is broken.
bool Utf8ToCp1251(std::string_view utf8, std::string& out);
// As above, with "?" for every character that has no cp1251 form and for
// every broken sequence; the bytes after a broken one still count.
std::string Utf8ToCp1251Lossy(std::string_view utf8);
std::string Cp1251ToUtf8(std::string_view cp1251);

}  // namespace marivond
