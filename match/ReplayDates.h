#pragma once
// The local dates and times of replays: when a recorded round began, as the file's tick count
// (100-nanosecond intervals since 00:00:00 on 1 January of the year 1, proleptic Gregorian, local
// time without a zone offset), as the file name's text and as the replay list shows it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

using DateTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using LocalDateTime = std::chrono::local_time<DateTicks>;

namespace ReplayDates {

// The device's local time now.
LocalDateTime Now();

std::int64_t ToTicks(LocalDateTime when);
// None for a count before the year 1 or after the year 9999.
std::optional<LocalDateTime> FromTicks(std::int64_t ticks);

// The general date-and-time text: short date, then long time ("12/18/2026 00:16:49").
std::string GeneralText(LocalDateTime when);
// The hour without a leading zero and two-digit minutes ("9:05", "21:40").
std::string HourMinute(LocalDateTime when);
// The day without a leading zero, the short month name and the year ("7 Mar 2026").
std::string DayMonthYear(LocalDateTime when);

}  // namespace ReplayDates
