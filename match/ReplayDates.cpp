/*
 * Reads the local clock, maps it to and from tick counts and prints it as text. Now applies the
 * zone's offset once; from there on a date is plain local time, so the tick conversions are bare
 * subtraction and addition. The text functions share Split, which cuts a time into calendar date
 * and clock time.
 */
#include "match/ReplayDates.h"

#include <cstdio>
#include <ctime>

namespace {

using namespace std::chrono;

constexpr local_days kYearOne = local_days{year{1} / January / 1};
// The first moment past the range, so FromTicks excludes it.
constexpr local_days kAfterYear9999 = local_days{year{10000} / January / 1};

struct Parts {
    year_month_day date;
    hh_mm_ss<DateTicks> clock;
};

Parts Split(LocalDateTime when) {
    // floor rounds towards the past, so the time of day left over is not negative even before
    // 1970.
    const local_days day = floor<days>(when);
    return {year_month_day{day}, hh_mm_ss<DateTicks>{when - day}};
}

}  // namespace

namespace ReplayDates {

LocalDateTime Now() {
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = duration_cast<DateTicks>(now.time_since_epoch());
    // tm_gmtoff counts seconds east of UTC, daylight saving included: with 3600, 12:00 UTC becomes
    // 13:00.
    return LocalDateTime{sinceEpoch + duration_cast<DateTicks>(std::chrono::seconds(local.tm_gmtoff))};
}

std::int64_t ToTicks(LocalDateTime when) {
    // Midnight on 2 January of the year 1 gives 864,000,000,000.
    return (when - LocalDateTime{kYearOne}).count();
}

std::optional<LocalDateTime> FromTicks(std::int64_t ticks) {
    const std::int64_t last = (LocalDateTime{kAfterYear9999} - LocalDateTime{kYearOne}).count();
    // These bounds also keep the year within the four digits GeneralText prints.
    if (ticks < 0 || ticks >= last) return std::nullopt;
    return LocalDateTime{kYearOne} + DateTicks{ticks};
}

std::string GeneralText(LocalDateTime when) {
    const Parts p = Split(when);
    char text[32];
    std::snprintf(text, sizeof text, "%u/%u/%04d %02d:%02d:%02d", unsigned(p.date.month()),
                  unsigned(p.date.day()), int(p.date.year()), int(p.clock.hours().count()),
                  int(p.clock.minutes().count()), int(p.clock.seconds().count()));
    return text;
}

std::string HourMinute(LocalDateTime when) {
    const Parts p = Split(when);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", int(p.clock.hours().count()), int(p.clock.minutes().count()));
    return text;
}

std::string DayMonthYear(LocalDateTime when) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const Parts p = Split(when);
    char text[32];
    // Months count from 1 and the table from 0: March is 3 and takes entry 2.
    std::snprintf(text, sizeof text, "%u %s %d", unsigned(p.date.day()),
                  kMonths[unsigned(p.date.month()) - 1], int(p.date.year()));
    return text;
}

}  // namespace ReplayDates
