#include "books/name_book.h"

#include <algorithm>

#include "books/book_lookup.h"
#include "content_tables.h"

namespace marivond {

int WriteNameMeaning(std::string_view key) {
  return WriteBookEntry(kNameFile, content::names, key) ? 1 : 0;
}

std::vector<std::string_view> NameKeysSorted() {
  std::vector<std::string_view> keys;
  keys.reserve(content::names.size());
  for (const auto& entry : content::names) keys.push_back(entry.key);
  // char_traits<char> orders as unsigned char, so this is cp1251 byte order.
  std::sort(keys.begin(), keys.end());
  return keys;
}

}  // namespace marivond
