// The name book: first-name readings keyed by the name as the user picks it.
#pragma once

#include <string_view>
#include <vector>

namespace marivond {

// Writes into "name.txt" (mode "wb") the reading of every book entry whose key
// equals `key` byte for byte, in book order; nothing when no key equals it.
// Returns 1 when the file opened, 0 when it did not (then nothing is written).
int WriteNameMeaning(std::string_view key);

// The distinct keys of the name book in ascending cp1251 byte order, as the
// main window's name list shows them.
std::vector<std::string_view> NameKeysSorted();

}  // namespace marivond
