/*
 * Supplies the local time the reports stamp, from the system clock or a function a test installs
 * in one static slot.
 */
#include "reckoning/clock.h"

#include <ctime>
#include <utility>

namespace marivond {
namespace {
ClockSource& Source() {
  // Built on first use, so the slot exists before any caller reaches it.
  static ClockSource source;
  return source;
}
}  // namespace

LocalDateTime SystemLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  LocalDateTime t;
  // struct tm counts years from 1900 and months from 0.
  t.year = static_cast<std::uint16_t>(tm.tm_year + 1900);
  t.month = static_cast<std::uint16_t>(tm.tm_mon + 1);
  t.day = static_cast<std::uint16_t>(tm.tm_mday);
  t.hour = static_cast<std::uint16_t>(tm.tm_hour);
  t.minute = static_cast<std::uint16_t>(tm.tm_min);
  t.second = static_cast<std::uint16_t>(tm.tm_sec);
  return t;
}

LocalDateTime LocalNow() { return Source() ? Source()() : SystemLocalTime(); }

void SetClockSource(ClockSource source) { Source() = std::move(source); }

}  // namespace marivond
