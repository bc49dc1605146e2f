/*
 * Writes the opening of the horoscope report: birth date, today's stamp, forecast date, zodiac
 * sign, days lived, weekday and twelve-year animal, then lets the biorhythm code append its block.
 * StartWorkFile starts the result file afresh, and each write is skipped when it could not be
 * opened. The best and bad day scan and the biorhythm block still run in that case, since they
 * open files of their own. The line tables hold fixed cp1251 text, indexed by month, zodiac row,
 * weekday and cycle position.
 */
#include "reckoning/base_report.h"

#include <optional>

#include "reckoning/biorhythms.h"
#include "reckoning/calendar.h"
#include "reckoning/clock.h"
#include "report/cp1251.h"
#include "report/report_file.h"
#include "report/work_files.h"

namespace marivond {
namespace {

// Indexed by birth month minus one; the day and year go in as doubles to %2.0f and %9.0f.
constexpr std::string_view kBirthLines[12] = {
    " %2.0f Января  %9.0f Года "_cp,  " %2.0f Февраля %9.0f Года "_cp,
    " %2.0f Марта %9.0f Года "_cp,    " %2.0f Апреля %9.0f Года "_cp,
    " %2.0f Мая %9.0f Года "_cp,      " %2.0f Июня %9.0f Года "_cp,
    " %2.0f Июля %9.0f Года "_cp,     " %2.0f Августа %9.0f Года "_cp,
    " %2.0f Сентября %9.0f Года "_cp, " %2.0f Октября %9.0f Года "_cp,
    " %2.0f Ноября %9.0f Года "_cp,   " %2.0f Декабря %9.0f Года "_cp,
};

// Thirteen rows to match ZodiacRow: Козерог is both row 0 (days 1..20) and row 12 (days 357..366),
// since its range wraps the year end.
constexpr std::string_view kSignLines[13] = {
    "\n Ваш знак зодиака Козерог\n"_cp,  "\n Ваш знак зодиака Водолей\n"_cp,
    "\n Ваш знак зодиака Рыбы\n"_cp,     "\n Ваш знак зодиака Овен\n"_cp,
    "\n Ваш знак зодиака Телец\n"_cp,    "\n Ваш знак зодиака Близнецы\n"_cp,
    "\n Ваш знак зодиака Рак\n"_cp,      "\n Ваш знак зодиака Лев\n"_cp,
    "\n Ваш знак зодиака Дева\n"_cp,     "\n Ваш знак зодиака Весы\n"_cp,
    "\n Ваш знак зодиака Скорпион\n"_cp, "\n Ваш знак зодиака Стрелец\n"_cp,
    "\n Ваш знак зодиака Козерог\n"_cp,
};

// Indexed by WeekdayOf minus one, Monday first.
constexpr std::string_view kWeekdayLines[7] = {
    "\n родились в Понедельник  \n"_cp, "\n родились во Вторник  \n"_cp,
    "\n родились в Среду  \n"_cp,       "\n родились в Четверг  \n"_cp,
    "\n родились в Пятницу  \n"_cp,     "\n родились в Субботу  \n"_cp,
    "\n родились в Воскресенье  \n"_cp,
};

// The cat's line spells "Кoта" with a Latin "o": the report's fixed spelling,
// kept byte for byte in every report.
constexpr std::string_view kChineseYearLines[12] = {
    "\n Вы родились в год Петуха \n"_cp,  "\n Вы родились в год Собаки\n"_cp,
    "\n Вы родились в год Свиньи\n"_cp,   "\n Вы родились в год Крысы\n"_cp,
    "\n Вы родились в год Быка \n"_cp,    "\n Вы родились в год Тигра\n"_cp,
    "\n Вы родились в год Кoта \n"_cp,    "\n Вы родились в год Дракона \n"_cp,
    "\n Вы родились в год Змеи \n"_cp,    "\n Вы родились в год Лошади \n"_cp,
    "\n Вы родились в год Овцы \n"_cp,    "\n Вы родились в год Обезьяны\n"_cp,
};

}  // namespace

std::string_view ZodiacSignLine(int zodiac_row) {
  // A row outside 0..12 gives an empty view instead of reading past the table.
  return (zodiac_row >= 0 && zodiac_row < 13) ? kSignLines[zodiac_row] : std::string_view{};
}

std::int64_t WriteBaseReport(std::int32_t birth_year, std::int32_t birth_month, std::int32_t birth_day,
                             std::int32_t year, std::int32_t month, std::int32_t day, int biorhythms,
                             int best_days, int bad_days) {
  auto file = StartWorkFile(kResultFile);

  // A month outside 1..12 has no line, so no birth line is written; day and year are not
  // range-checked here.
  if (file && birth_month >= 1 && birth_month <= 12)
    file->WriteFormatted(kBirthLines[birth_month - 1],
                         {static_cast<double>(birth_day), static_cast<double>(birth_year)});

  const LocalDateTime now = LocalNow();
  if (file)
    file->WriteFormatted("\n Сегодня %02d:%02d:%02d - %02d:%02d:%02d"_cp,
                         {std::int64_t{now.day}, std::int64_t{now.month}, std::int64_t{now.year},
                          std::int64_t{now.hour}, std::int64_t{now.minute}, std::int64_t{now.second}});
  if (file)
    file->WriteFormatted("\n Прогноз на %02.0f:%02.0f:%0004.0f "_cp,
                         {static_cast<double>(day), static_cast<double>(month), static_cast<double>(year)});

  // 15 March gives 59 + 15 = 74 by the non-leap table even in a leap year; ZodiacRow puts it in
  // row 2, since 49 < 74 <= 79.
  const std::int64_t day_of_year = BirthDayOfYear(birth_month, birth_day);
  const std::int64_t birth_number = DayNumber(birth_year, birth_month, birth_day);
  // Negative when the forecast date precedes birth; BiorhythmLevel then uses it unreduced.
  const std::int64_t lived = DaysLived(birth_year, birth_month, birth_day, year, month, day);

  if (file) {
    // A day of year outside 1..366 gets no sign line.
    if (auto row = ZodiacRow(day_of_year)) file->WritePiece(kSignLines[*row]);
    file->WriteFormatted("\n Вы прожили %8.0f дней"_cp, {static_cast<double>(lived)});
  }

  // Runs whether or not the report opened, walking from the forecast date with its day count.
  ScanYearDays(lived, year, month, day, best_days, bad_days);

  if (file) {
    // Skipped for a birth day number or year below 1.
    if (auto w = WeekdayOf(birth_number)) file->WritePiece(kWeekdayLines[*w - 1]);
    // 1990 gives (1989 mod 12) + 1 = 10, the Лошади line.
    if (auto position = CyclePosition(birth_year, 12)) file->WritePiece(kChineseYearLines[*position - 1]);
    // Closed before the biorhythm block reopens the file to append, so that block lands after
    // these lines.
    file->Close();
  }

  if (biorhythms != 0) WriteBiorhythmLevels(lived);
  return day_of_year;
}

}  // namespace marivond
