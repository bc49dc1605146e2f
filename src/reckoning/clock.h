// The local date and time the reports stamp, behind a switch tests can set.
#pragma once

#include <cstdint>
#include <functional>

namespace marivond {

struct LocalDateTime {
  std::uint16_t year = 0, month = 0, day = 0;
  std::uint16_t hour = 0, minute = 0, second = 0;
};

using ClockSource = std::function<LocalDateTime()>;

// The system's local calendar date and time of day.
LocalDateTime SystemLocalTime();

// Reads the current source (the system clock unless a test set another).
LocalDateTime LocalNow();

// Replaces the source; an empty function restores the system clock.
void SetClockSource(ClockSource source);

}  // namespace marivond
