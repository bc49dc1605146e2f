// Shared lookup of the two books: find entries by exact key, write their texts.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "content_tables.h"

namespace marivond {

enum class Matches { kEvery, kFirst };

// Opens `file_name` with "wb" and writes the text of each entry of `book` whose
// key equals `key` byte for byte (only the first one for Matches::kFirst).
// Returns false, writing nothing, when the file cannot be opened.
bool WriteBookEntries(const std::string& file_name, std::span<const content::Entry> book,
                      std::string_view key, Matches matches);

}  // namespace marivond
