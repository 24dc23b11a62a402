// The wall clock and calendar seam: the system's answers, replacement and restoring.
#include "platform/WallClock.h"

#include <gtest/gtest.h>

#include "tests/support/FakeWallClock.h"

namespace {

TEST(WallClockTest, SystemClockIsAfter2020AndSplitsConsistently)
{
    // Read once, so that the calendar fields and the remainder below describe the same second.
    const int64_t now = platform::WallClockSeconds();
    EXPECT_GT(now, 1577836800); // 1 January 2020
    const platform::LocalTime utc = platform::UtcTime(now);
    EXPECT_GE(utc.year, 2020);
    // Unix time gives every day 86400 seconds, so the remainder is the time since midnight UTC.
    EXPECT_EQ(int64_t(utc.hour) * 3600 + utc.minute * 60 + utc.second, now % 86400);
}

TEST(WallClockTest, UtcCalendarOfKnownDays)
{
    struct Case {
        int64_t seconds;
        int year, month, monthDay, yearDay, weekDay;
    };
    // Months, days of the year and weekdays count from 0, with Sunday as 0, but days of the month
    // from 1. 1 March 2004 is day 31 + 29 = 60; the last row is the final second of a leap year,
    // day 365.
    const Case cases[] = {
        {0, 1970, 0, 1, 0, 4},
        {946684800, 2000, 0, 1, 0, 6},   // 1 January 2000
        {1078099200, 2004, 2, 1, 60, 1}, // 1 March 2004, after 29 February
        {978307199, 2000, 11, 31, 365, 0},
    };
    for (const Case& c : cases) {
        const platform::LocalTime t = platform::UtcTime(c.seconds);
        EXPECT_EQ(t.year, c.year) << c.seconds;
        EXPECT_EQ(t.month, c.month) << c.seconds;
        EXPECT_EQ(t.monthDay, c.monthDay) << c.seconds;
        EXPECT_EQ(t.yearDay, c.yearDay) << c.seconds;
        EXPECT_EQ(t.weekDay, c.weekDay) << c.seconds;
    }
}

TEST(WallClockTest, FakeReplacesClockAndCalendarAndRestores)
{
    {
        testsupport::FakeWallClock clock(946684800 + 3600);
        EXPECT_EQ(platform::WallClockSeconds(), 946684800 + 3600);
        // One hour past midnight UTC reads as hour 1, so the fake's local time has no offset.
        EXPECT_EQ(platform::LocalNow().hour, 1);
        clock.Advance(86400);
        EXPECT_EQ(platform::LocalNow().yearDay, 1);
        clock.Set(5);
        EXPECT_EQ(platform::WallClockSeconds(), 5);
    }
    // The fake went out of scope with the block, so the system's time is back.
    EXPECT_GT(platform::WallClockSeconds(), 1577836800);
    const int64_t now = platform::WallClockSeconds();
    const platform::LocalTime a = platform::ToLocalTime(now);
    const platform::LocalTime b = platform::SystemLocalTime(now);
    EXPECT_EQ(a.yearDay, b.yearDay);
    EXPECT_EQ(a.hour, b.hour);
}

} // namespace
