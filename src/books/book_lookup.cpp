#include "books/book_lookup.h"

#include "report/report_file.h"

namespace marivond {

bool WriteBookEntry(const WorkFile& file, std::span<const content::Entry> book, std::string_view key) {
  auto out = StartWorkFile(file);
  if (!out) return false;
  for (const auto& entry : book) {
    if (entry.key != key) continue;
    out->WritePiece(entry.text);
    break;
  }
  out->Close();
  return true;
}

}  // namespace marivond
