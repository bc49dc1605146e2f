#include "books/dream_book.h"

#include "books/book_lookup.h"
#include "content_tables.h"

namespace marivond {

void WriteDreamMeaning(std::string_view key) {
  // The first equal key wins; a repeated key's second entry is never written.
  WriteBookEntry(kDreamFile, content::dreams, key);
}

std::vector<std::string_view> DreamKeys() {
  std::vector<std::string_view> keys;
  keys.reserve(content::dreams.size());
  for (const auto& entry : content::dreams) keys.push_back(entry.key);
  return keys;
}

}  // namespace marivond
