// The book lookups: a book made from the input, and the two real books (every
// listed key once per run, and the input's key). Writes name.txt, son.txt and
// book.txt in the current directory.
//
// Input: the first line is a key to look up; each further line (up to eight)
// is an entry, its key before the first tab and its text after it.
#include <cstdio>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

#include "books/book_lookup.h"
#include "books/dream_book.h"
#include "books/name_book.h"
#include "content_tables.h"
#include "fuzz_check.h"
#include "report/cp1251.h"

namespace {

using marivond::content::Entry;

// The text of the first entry with the key, or nothing.
std::string FirstText(std::span<const Entry> book, std::string_view key) {
  for (const Entry& e : book)
    if (e.key == key) return std::string(e.text);
  return {};
}

constexpr marivond::WorkFile kBookFile{"book.txt", "wb", 0};

void CheckLookup(std::span<const Entry> book, std::string_view key) {
  FUZZ_CHECK(marivond::WriteBookEntry(kBookFile, book, key));
  FUZZ_CHECK(fuzz::TakeFile("book.txt") == FirstText(book, key));
}

// A listed key survives the trip to the window's text and back.
void CheckListedKey(std::string_view key) {
  std::string back;
  FUZZ_CHECK(marivond::Utf8ToCp1251(marivond::Cp1251ToUtf8(key), back));
  FUZZ_CHECK(back == key);
}

// The name list: every key once, in cp1251 byte order, each finding its
// reading; the dream list: the book's keys in book order, each finding its
// first reading.
void CheckTheLists() {
  const std::vector<std::string_view> names = marivond::NameKeysSorted();
  FUZZ_CHECK(names.size() == marivond::content::names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) FUZZ_CHECK(names[i - 1] < names[i]);
    CheckListedKey(names[i]);
    FUZZ_CHECK(marivond::WriteNameMeaning(names[i]) == 1);
    const std::string text = fuzz::TakeFile("name.txt");
    FUZZ_CHECK(!text.empty());
    FUZZ_CHECK(text == FirstText(marivond::content::names, names[i]));
  }
  const std::vector<std::string_view> dreams = marivond::DreamKeys();
  FUZZ_CHECK(dreams.size() == marivond::content::dreams.size());
  for (std::size_t i = 0; i < dreams.size(); ++i) {
    FUZZ_CHECK(dreams[i] == marivond::content::dreams[i].key);
    CheckListedKey(dreams[i]);
    marivond::WriteDreamMeaning(dreams[i]);
    const std::string text = fuzz::TakeFile("son.txt");
    FUZZ_CHECK(!text.empty());
    FUZZ_CHECK(text == FirstText(marivond::content::dreams, dreams[i]));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const auto lines = fuzz::Split(fuzz::AsText(data, size), '\n', 10);
  const std::string_view key = lines[0];

  std::vector<Entry> book;
  for (std::size_t k = 1; k < lines.size() && k <= 8; ++k) {
    const std::size_t tab = lines[k].find('\t');
    book.push_back({lines[k].substr(0, tab),
                    tab == std::string_view::npos ? std::string_view{} : lines[k].substr(tab + 1)});
  }
  // The first two bytes pick a key of the input's book.
  const std::size_t pick = size >= 2 ? data[0] | data[1] << 8 : size;
  CheckLookup(book, key);
  if (!book.empty()) CheckLookup(book, book[pick % book.size()].key);

  // Every listed key, once per run: the lists and their readings do not
  // depend on the input, and writing them at every input made the run slow.
  static const bool lists_checked = (CheckTheLists(), true);
  (void)lists_checked;

  // A key of the input: the book's reading when it names an entry, else nothing.
  FUZZ_CHECK(marivond::WriteNameMeaning(key) == 1);
  FUZZ_CHECK(fuzz::TakeFile("name.txt") == FirstText(marivond::content::names, key));
  marivond::WriteDreamMeaning(key);
  FUZZ_CHECK(fuzz::TakeFile("son.txt") == FirstText(marivond::content::dreams, key));
  return 0;
}
