// The wall clock on CLOCK_REALTIME and the calendar on localtime_r, each behind a replaceable hook.
#include "platform/WallClock.h"

#include <atomic>
#include <ctime>

namespace platform {

namespace {

// Null stands for the system's own source. The release store pairs with the acquire load, so data
// prepared before a source is installed is visible to the thread that calls it.
std::atomic<WallClockSource> gClock{nullptr};
std::atomic<LocalTimeSource> gCalendar{nullptr};

// Only the year is shifted: tm_year 124 becomes 2024, while months and days of the year still
// count from 0.
LocalTime FromTm(const tm& t)
{
    LocalTime out;
    out.year = t.tm_year + 1900;
    out.month = t.tm_mon;
    out.monthDay = t.tm_mday;
    out.yearDay = t.tm_yday;
    out.weekDay = t.tm_wday;
    out.hour = t.tm_hour;
    out.minute = t.tm_min;
    out.second = t.tm_sec;
    return out;
}

} // namespace

int64_t SystemWallClockSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t(ts.tv_sec);
}

LocalTime SystemLocalTime(int64_t seconds)
{
    const time_t t = time_t(seconds);
    tm parts{};
    // A time whose year does not fit gives the default LocalTime, midnight on 1 January 1970.
    if (!localtime_r(&t, &parts))
        return LocalTime();
    return FromTm(parts);
}

LocalTime UtcTime(int64_t seconds)
{
    const time_t t = time_t(seconds);
    tm parts{};
    if (!gmtime_r(&t, &parts))
        return LocalTime();
    return FromTm(parts);
}

int64_t WallClockSeconds()
{
    // Loaded once, so a source removed by another thread between the test and the call cannot turn
    // into a null call.
    WallClockSource source = gClock.load(std::memory_order_acquire);
    return source ? source() : SystemWallClockSeconds();
}

LocalTime ToLocalTime(int64_t seconds)
{
    LocalTimeSource source = gCalendar.load(std::memory_order_acquire);
    return source ? source(seconds) : SystemLocalTime(seconds);
}

LocalTime LocalNow() { return ToLocalTime(WallClockSeconds()); }

void SetWallClockSource(WallClockSource source) { gClock.store(source, std::memory_order_release); }

void SetLocalTimeSource(LocalTimeSource source)
{
    gCalendar.store(source, std::memory_order_release);
}

} // namespace platform
