// The dream book: dream-subject readings in book order.
#pragma once

#include <string_view>
#include <vector>

namespace marivond {

// Writes into "son.txt" (mode "wb") the reading of the first book entry whose
// key equals `key` byte for byte; leaves the file empty when none does, and
// writes nothing when the file cannot be opened.
void WriteDreamMeaning(std::string_view key);

// All keys of the dream book in book order, repeated keys included, as the
// main window's dream list shows them.
std::vector<std::string_view> DreamKeys();

}  // namespace marivond
