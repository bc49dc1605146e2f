// The run-time cp1251 conversions against our own UTF-8 reading and the
// compile-time cp1251 table: the input is read both as UTF-8 and as cp1251.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "report/cp1251.h"

namespace {

using marivond::cp1251_detail::ByteFor;
using marivond::cp1251_detail::CodePointOf;

// The well-formed UTF-8 sequence at `at`: its code point and length, or length 0.
struct Decoded {
  char32_t cp = 0;
  std::size_t length = 0;
};

Decoded DecodeAt(std::string_view s, std::size_t at) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[at + k]); };
  const std::size_t left = s.size() - at;
  const unsigned char lead = b(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t cp = 0, min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) { length = 2; cp = lead & 0x1F; min = 0x80; }
  else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; cp = lead & 0x0F; min = 0x800; }
  else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; cp = lead & 0x07; min = 0x10000; }
  else return {};
  if (left < length) return {};
  for (std::size_t k = 1; k < length; ++k) {
    if ((b(k) & 0xC0) != 0x80) return {};
    cp = (cp << 6) | (b(k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
  return {cp, length};
}

// What the conversions must agree with: each well-formed character as its
// cp1251 byte ("?" when it has none), and where bytes form no character.
struct Reading {
  std::string bytes;
  bool valid = true;        // well-formed throughout
  bool representable = true;
  std::size_t broken_runs = 0, broken_bytes = 0;
};

Reading Read(std::string_view s) {
  Reading r;
  bool in_broken = false;
  for (std::size_t at = 0; at < s.size();) {
    const Decoded d = DecodeAt(s, at);
    if (d.length == 0) {
      r.valid = false;
      r.broken_runs += in_broken ? 0 : 1;
      ++r.broken_bytes;
      in_broken = true;
      ++at;
      continue;
    }
    in_broken = false;
    const int byte = ByteFor(d.cp);
    if (byte < 0) r.representable = false;
    r.bytes += byte < 0 ? '?' : static_cast<char>(byte);
    at += d.length;
  }
  return r;
}

std::string WithoutMarks(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != '?') out += c;
  return out;
}

std::size_t Marks(std::string_view s) { return s.size() - WithoutMarks(s).size(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string_view in = fuzz::AsText(data, size);
  const Reading reading = Read(in);

  // Strict: succeeds exactly when the text is well-formed and every character
  // has a cp1251 byte, and then gives those bytes; back to UTF-8 gives the input.
  std::string strict = "stale";
  const bool ok = marivond::Utf8ToCp1251(in, strict);
  FUZZ_CHECK(ok == (reading.valid && reading.representable));
  if (ok) {
    FUZZ_CHECK(strict == reading.bytes);
    FUZZ_CHECK(marivond::Cp1251ToUtf8(strict) == in);
  }

  // Lossy: never longer than the input; every character that reads keeps its
  // byte in order, a broken sequence takes no valid byte with it, and each
  // broken stretch shows as one "?" or more (at most one per byte).
  const std::string lossy = marivond::Utf8ToCp1251Lossy(in);
  FUZZ_CHECK(lossy.size() <= in.size());
  if (ok) FUZZ_CHECK(lossy == strict);
  if (WithoutMarks(lossy) != WithoutMarks(reading.bytes))
    std::fprintf(stderr, "lossy kept \"%s\" of the characters \"%s\"\n", WithoutMarks(lossy).c_str(),
                 WithoutMarks(reading.bytes).c_str());
  FUZZ_CHECK(WithoutMarks(lossy) == WithoutMarks(reading.bytes));
  FUZZ_CHECK(Marks(lossy) >= Marks(reading.bytes) + reading.broken_runs);
  FUZZ_CHECK(Marks(lossy) <= Marks(reading.bytes) + reading.broken_bytes);

  // cp1251 to UTF-8: each byte becomes its character of the table (the one
  // unused byte a replacement mark), and back again byte for byte.
  const std::string utf8 = marivond::Cp1251ToUtf8(in);
  std::size_t at = 0;
  bool has_unused = false;
  for (unsigned char byte : in) {
    FUZZ_CHECK(at < utf8.size());
    const Decoded d = DecodeAt(utf8, at);
    FUZZ_CHECK(d.length != 0);
    const char32_t want = CodePointOf(byte);
    has_unused = has_unused || (want == 0 && byte != 0);
    FUZZ_CHECK(d.cp == (want == 0 && byte != 0 ? U'\uFFFD' : want));
    at += d.length;
  }
  FUZZ_CHECK(at == utf8.size());
  std::string back;
  FUZZ_CHECK(marivond::Utf8ToCp1251(utf8, back) == !has_unused);
  if (!has_unused) FUZZ_CHECK(back == in);
  return 0;
}
