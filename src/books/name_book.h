// The name book: first-name readings keyed by the name as the user picks it.
#pragma once

#include <string_view>
#include <vector>

namespace marivond {

// Writes into "name.txt" (mode "wb") the reading of the book entry whose key
// equals `key` byte for byte (every name stands once); nothing when none does.
// Returns 1 when the file opened, 0 when it did not (then nothing is written).
int WriteNameMeaning(std::string_view key);

// The keys of the name book in ascending cp1251 byte order, as the
// main window's name list shows them.
std::vector<std::string_view> NameKeysSorted();

}  // namespace marivond
