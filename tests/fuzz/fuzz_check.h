// What the fuzz targets share: a check that stops the run with a message, so
// libFuzzer keeps the input, splitting an input into its fields, and reading
// back the work files the code under test wrote.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#define FUZZ_CHECK(cond)                                                             \
  do {                                                                               \
    if (!(cond)) {                                                                   \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                  \
    }                                                                                \
  } while (0)

namespace fuzz {

inline std::string_view AsText(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// At most `limit` fields separated by `separator`; the last one keeps the rest.
inline std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t limit) {
  std::vector<std::string_view> fields;
  while (fields.size() + 1 < limit) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) break;
    fields.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  fields.push_back(text);
  return fields;
}

// Whether the file exists, and its bytes.
inline bool ReadWhole(const char* name, std::string& out) {
  out.clear();
  std::FILE* f = std::fopen(name, "rb");
  if (f == nullptr) return false;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) out.append(buffer, n);
  std::fclose(f);
  return true;
}

// Reads a file the run must have written and removes it: truncating a file
// and writing it again makes ext4 write it out at every close, which halves
// the runs a second; and the next writer starts from nothing.
inline std::string TakeFile(const char* name) {
  std::string out;
  FUZZ_CHECK(ReadWhole(name, out));
  ::unlink(name);
  return out;
}

// Every line feed of a text-mode work file comes after a carriage return.
inline bool EveryLineEndIsCrLf(std::string_view text) {
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
    if (at == 0 || text[at - 1] != '\r') return false;
  return true;
}

}  // namespace fuzz
