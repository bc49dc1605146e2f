#include "reckoning/biorhythms.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "reckoning/calendar.h"
#include "report/cp1251.h"
#include "report/report_file.h"
#include "report/work_files.h"

namespace marivond {

double BiorhythmLevel(std::int64_t days, double period) {
  const double d = static_cast<double>(days);
  const double phase = days >= 0 ? std::fmod(d, period) : d;
  // Pi as 3.141592, not the full pi: the printed levels and the best and bad
  // days are reckoned with this value.
  const double angle = phase * (1.0 / period) * 2.0 * 3.141592;
  return 100.0 * std::sin(angle);
}

int WriteBiorhythmLevels(std::int64_t days) {
  auto file = ReportFile::Open(kResultFile.name, "ab");
  if (!file) return 0;
  file->WritePiece("\n =======Ваши БИОРИТМЫ на прогнозируемый день===\n"_cp);
  file->WriteFormatted("\n Ваш Физический Уровень равен %f %\n"_cp, {BiorhythmLevel(days, kPhysicalPeriod)});
  file->WriteFormatted("\n Ваш Эмоциональный Уровень равен %f %\n"_cp, {BiorhythmLevel(days, kEmotionalPeriod)});
  file->WriteFormatted("\n Ваш Интеллектуальный Уровень равен %f %\n"_cp,
                       {BiorhythmLevel(days, kIntellectualPeriod)});
  file->WritePiece("\n ========================================\n"_cp);
  file->Close();
  return 1;
}

namespace {

enum class DayKind { kBest, kBad };

bool Qualifies(DayKind kind, double level) { return kind == DayKind::kBest ? level >= 20 : level <= -25; }

// The levels are worked out one at a time: most days fail on the first or the
// second, and then the others are not needed.
void WriteDayRecord(ReportFile& file, std::int64_t days, int day, int month, int year, DayKind kind) {
  const double p = BiorhythmLevel(days, kPhysicalPeriod);
  if (!Qualifies(kind, p)) return;
  const double e = BiorhythmLevel(days, kEmotionalPeriod);
  if (!Qualifies(kind, e)) return;
  const double i = BiorhythmLevel(days, kIntellectualPeriod);
  if (!Qualifies(kind, i)) return;
  file.WriteFormatted("\n Дата %d:%d:%d"_cp,
                      {std::int64_t{day}, std::int64_t{month}, std::int64_t{year}});
  file.WriteFormatted("\n Ваш Физический Уровень равен %f %"_cp, {p});
  file.WriteFormatted("\n Ваш Эмоциональный Уровень равен %f %"_cp, {e});
  file.WriteFormatted("\n Ваш Интеллектуальный Уровень равен %f % \n"_cp, {i});
}

const WorkFile& ListFileOf(DayKind kind) { return kind == DayKind::kBest ? kBestFile : kBadFile; }

int AppendDay(DayKind kind, std::int64_t days, int day, int month, int year) {
  auto file = StartWorkFile(ListFileOf(kind));
  if (!file) return 0;
  WriteDayRecord(*file, days, day, month, year, kind);
  file->Close();
  return 1;
}

// One pass keeps the list open throughout; a file that cannot be opened is
// tried again at the next date, as when every date opens it anew.
void ScanPass(DayKind kind, std::int64_t first_days, int year, int first_month, int first_day,
              ListOpener open) {
  std::optional<ReportFile> file;
  std::int64_t i = first_days;
  // A month or day below 1 is no date: skipped like 30 February, without
  // advancing the count, so the walk starts at the first one that can be.
  for (int m = std::max(first_month, 1); m <= 12; ++m) {
    // The month's own length ends it: no 30 February, no 31 April.
    for (int d = std::max(first_day, 1), last = DaysInMonth(year, m); d <= last; ++d) {
      if (!file) file = open(ListFileOf(kind));
      if (file) WriteDayRecord(*file, i, d, m, year, kind);
      ++i;
    }
  }
}

}  // namespace

int AppendBestDay(std::int64_t days, int day, int month, int year) {
  return AppendDay(DayKind::kBest, days, day, month, year);
}

int AppendBadDay(std::int64_t days, int day, int month, int year) {
  return AppendDay(DayKind::kBad, days, day, month, year);
}

void ScanYearDays(std::int64_t first_days, int year, int first_month, int first_day, int best, int bad,
                  ListOpener open) {
  if (best != 0) ScanPass(DayKind::kBest, first_days, year, first_month, first_day, open);
  if (bad != 0) ScanPass(DayKind::kBad, first_days, year, first_month, first_day, open);
}

void WriteDayListHeader(const WorkFile& list, std::string_view title_format,
                        std::string_view birth_year_text, std::string_view birth_month_text,
                        std::string_view birth_day_text, std::string_view forecast_year_text) {
  auto file = StartWorkFile(list);
  if (!file) return;
  file->WriteFormatted("Дата рождения %s:%s:%s \n"_cp,
                       {birth_day_text, birth_month_text, birth_year_text});
  file->WriteFormatted(title_format, {forecast_year_text});
  file->Close();
}

}  // namespace marivond
