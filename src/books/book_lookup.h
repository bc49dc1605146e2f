// Shared lookup of the two books: find an entry by exact key, write its text.
#pragma once

#include <span>
#include <string_view>

#include "content_tables.h"
#include "report/work_files.h"

namespace marivond {

// Starts `file` (mode "wb") and writes the text of the first entry of `book`
// whose key equals `key` byte for byte; the file stays empty when none does.
// Returns false, writing nothing, when the file cannot be opened.
bool WriteBookEntry(const WorkFile& file, std::span<const content::Entry> book, std::string_view key);

}  // namespace marivond
