// The process clock: monotonic by default, replaceable by a hand-advanced fake.
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include "tests/support/FakeClock.h"

namespace {

TEST(ClockTest, SystemClockNeverGoesBack)
{
    int64_t previous = platform::ClockNanos();
    for (int i = 0; i < 1000; ++i) {
        int64_t now = platform::ClockNanos();
        EXPECT_GE(now, previous);
        previous = now;
    }
}

TEST(ClockTest, FakeClockReplacesAndRestores)
{
    {
        testsupport::FakeClock clock(50.0);
        EXPECT_DOUBLE_EQ(platform::ClockSeconds(), 50.0);
        clock.Advance(1.25);
        EXPECT_EQ(platform::ClockNanos(), 51250000000);
        clock.Advance(-10);
        EXPECT_DOUBLE_EQ(platform::ClockSeconds(), 41.25);
    }
    int64_t system = platform::SystemClockNanos();
    EXPECT_GE(platform::ClockNanos(), system);
}

// The origin is the reading at installation, so counters from program start begin there.
TEST(ClockTest, TheOriginIsTheReadingWhenTheSourceWasInstalled)
{
    const int64_t before = platform::SystemClockNanos();
    {
        testsupport::FakeClock clock(42.0);
        clock.Advance(5.0);
        EXPECT_EQ(platform::ClockOriginNanos(), 42000000000LL);
    }
    EXPECT_LE(platform::ClockOriginNanos(), platform::SystemClockNanos());
    EXPECT_GE(platform::ClockOriginNanos(), before); // taken again when the system clock came back
}

} // namespace
