// Biorhythm levels, the biorhythm block of the report and the best/bad day lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "report/work_files.h"

namespace marivond {

inline constexpr double kPhysicalPeriod = 23.6884;
inline constexpr double kEmotionalPeriod = 28.4261;
inline constexpr double kIntellectualPeriod = 33.1638;

// 100 * sin of the phase angle; a negative day count is used unreduced.
double BiorhythmLevel(std::int64_t days, double period);

// Appends the biorhythm block to "result.txt" ("ab"); 1 when opened, else 0.
int WriteBiorhythmLevels(std::int64_t days);

// Append one record to "best.txt" / "bad.txt" ("a+") when the day qualifies;
// 1 when the file was opened, else 0.
int AppendBestDay(std::int64_t days, int day, int month, int year);
int AppendBadDay(std::int64_t days, int day, int month, int year);

// How a scan opens its list file (tests give one that fails).
using ListOpener = std::optional<ReportFile> (*)(const WorkFile& list);

// Walks the dates from (first_month, first_day) to the year's end, once for
// the best days when `best` is set and once for the bad days when `bad` is set.
// A start month or day below 1 walks from the first month or day. A list that
// cannot be opened costs that date only: the next date tries again.
void ScanYearDays(std::int64_t first_days, int year, int first_month, int first_day, int best, int bad,
                  ListOpener open = StartWorkFile);

// The two header lines of a day list, from the four field texts as typed.
void WriteDayListHeader(const WorkFile& list, std::string_view title_format,
                        std::string_view birth_year_text, std::string_view birth_month_text,
                        std::string_view birth_day_text, std::string_view forecast_year_text);

}  // namespace marivond
