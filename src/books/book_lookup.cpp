/*
 * Writes the text of the book entry that matches a key into a work file, or leaves the file empty.
 */
#include "books/book_lookup.h"

#include "report/report_file.h"

namespace marivond {

bool WriteBookEntry(const WorkFile& file, std::span<const content::Entry> book, std::string_view key) {
  auto out = StartWorkFile(file);
  if (!out) return false;
  if (const auto text = content::Find(book, key)) out->WritePiece(*text);
  out->Close();
  return true;
}

}  // namespace marivond
