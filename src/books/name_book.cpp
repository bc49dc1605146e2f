#include "books/name_book.h"

#include <algorithm>

#include "books/book_lookup.h"
#include "content_tables.h"

namespace marivond {

int WriteNameMeaning(std::string_view key) {
  // Every entry is compared: the one key standing twice writes both readings.
  return WriteBookEntries("name.txt", content::names, key, Matches::kEvery) ? 1 : 0;
}

std::vector<std::string_view> NameKeysSorted() {
  std::vector<std::string_view> keys;
  keys.reserve(content::names.size());
  for (const auto& entry : content::names) keys.push_back(entry.key);
  // char_traits<char> orders as unsigned char, so this is cp1251 byte order.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

}  // namespace marivond
