// The wall clock and the local calendar: seconds since 1970 and their split into local date and
// time. Both are replaceable, so tests and scripted runs choose the day and the time zone.
#pragma once

#include <cstdint>

namespace platform {

// A local date and time; the fields mean what the C calendar's do, with the full year.
struct LocalTime {
    int year = 1970;
    int month = 0; // 0 = January
    int monthDay = 1;
    int yearDay = 0; // 0 = 1 January
    int weekDay = 4; // 0 = Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Seconds since 1 January 1970 UTC.
int64_t WallClockSeconds();

// The given time split in the local time zone.
LocalTime ToLocalTime(int64_t seconds);

// The present local time: ToLocalTime(WallClockSeconds()).
LocalTime LocalNow();

// Replace the wall clock and the calendar for the whole process; null restores the system's.
// Sources must be callable from any thread.
using WallClockSource = int64_t (*)();
using LocalTimeSource = LocalTime (*)(int64_t seconds);
void SetWallClockSource(WallClockSource source);
void SetLocalTimeSource(LocalTimeSource source);

// The system's own answers, whatever source is installed.
int64_t SystemWallClockSeconds();
LocalTime SystemLocalTime(int64_t seconds);

// The calendar without a time zone: the time taken as UTC.
LocalTime UtcTime(int64_t seconds);

} // namespace platform
