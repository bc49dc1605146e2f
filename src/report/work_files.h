// The work files of the program, one table: each file's name in the current
// directory, the mode its first writer opens it with, and when the program
// deletes it.
#pragma once

#include <optional>
#include <string_view>

#include "report/report_file.h"

namespace marivond {

// When the program clears work files away; every deletion ignores its outcome.
enum WorkFileDeletion : unsigned {
  kDeletedAtStart = 1,   // the main window is created: leftovers of an earlier run
  kDeletedByViewer = 2,  // the report viewer closes, whichever request showed it
  kDeletedAtExit = 4,    // the main window closes
};

struct WorkFile {
  const char* name;       // as it stands on disk (UTF-8, as Linux names are)
  std::string_view mode;  // the mode of the writer that starts the file
  unsigned deleted;       // WorkFileDeletion flags
};

inline constexpr unsigned kDeletedAlways = kDeletedAtStart | kDeletedByViewer | kDeletedAtExit;

// The horoscope report: the base report starts it, the biorhythm block ("ab"),
// the error note ("a") and the horoscope sections ("a+", "a") append to it.
inline constexpr WorkFile kResultFile{"result.txt", "w", kDeletedAlways};
// The day lists: the header and every record are appended.
inline constexpr WorkFile kBestFile{"best.txt", "a+", kDeletedAlways};
inline constexpr WorkFile kBadFile{"bad.txt", "a+", kDeletedAlways};
inline constexpr WorkFile kSquareFile{"pif.txt", "wb", kDeletedAlways};
inline constexpr WorkFile kNameFile{"name.txt", "wb", kDeletedAtStart | kDeletedAtExit};
inline constexpr WorkFile kDreamFile{"son.txt", "wb", kDeletedAtStart | kDeletedAtExit};
inline constexpr WorkFile kHelpFile{"help.htm", "wb", kDeletedAtStart | kDeletedAtExit};
// The terms page's name is Cyrillic; on disk it is UTF-8 (the page's bytes stay cp1251).
inline constexpr WorkFile kTermsFile{"Лицензия.htm", "w", kDeletedAtExit};
// The socionics window's texts; every writer starts it afresh.
inline constexpr WorkFile kSocioFile{"socio.txt", "w", kDeletedAtExit};

// All of them, in the order they are deleted.
inline constexpr const WorkFile* kWorkFiles[] = {&kBestFile, &kBadFile,  &kResultFile, &kDreamFile, &kNameFile,
                                                 &kHelpFile, &kTermsFile, &kSquareFile, &kSocioFile};

// Opens the file with the mode of its first writer.
std::optional<ReportFile> StartWorkFile(const WorkFile& file);

// Deletes the file; a missing one is no error, and a folder of that name is
// no work file and stays.
void DeleteWorkFile(const WorkFile& file);

// Deletes every work file whose flags name `when`.
void DeleteWorkFiles(WorkFileDeletion when);

}  // namespace marivond
