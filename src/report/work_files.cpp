#include "report/work_files.h"

#include <unistd.h>

namespace marivond {

std::optional<ReportFile> StartWorkFile(const WorkFile& file) { return ReportFile::Open(file.name, file.mode); }

// unlink, not remove: a folder of that name is left alone.
void DeleteWorkFile(const WorkFile& file) { ::unlink(file.name); }

void DeleteWorkFiles(WorkFileDeletion when) {
  for (const WorkFile* file : kWorkFiles)
    if ((file->deleted & when) != 0) DeleteWorkFile(*file);
}

}  // namespace marivond
