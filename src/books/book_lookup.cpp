#include "books/book_lookup.h"

#include "report/report_file.h"

namespace marivond {

bool WriteBookEntries(const std::string& file_name, std::span<const content::Entry> book,
                      std::string_view key, Matches matches) {
  auto file = ReportFile::Open(file_name, "wb");
  if (!file) return false;
  for (const auto& entry : book) {
    if (entry.key != key) continue;
    file->WritePiece(entry.text);
    if (matches == Matches::kFirst) break;
  }
  file->Close();
  return true;
}

}  // namespace marivond
