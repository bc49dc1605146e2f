#include "socionics/descriptions.h"

#include <span>

#include "content_tables.h"
#include "report/report_file.h"
#include "report/work_files.h"

namespace marivond {
namespace {

// Opening empties the file whether or not the key names an entry; a key that
// names none leaves it empty. The keys of a table are distinct, so one lookup
// finds the only text that can match.
void WriteDescription(std::span<const content::Entry> table, std::string_view key) {
  auto file = StartWorkFile(kSocioFile);
  if (!file) return;
  if (const auto text = content::Find(table, key)) file->WritePiece(*text);
  file->Close();
}

}  // namespace

void WriteFemaleTypeText(std::string_view key) { WriteDescription(content::socionics_female, key); }
void WriteMaleTypeTextFull(std::string_view key) { WriteDescription(content::socionics_male_full, key); }
void WriteMaleTypeTextBrief(std::string_view key) { WriteDescription(content::socionics_male_brief, key); }

}  // namespace marivond
