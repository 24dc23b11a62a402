// Stopwatch states on a hand-advanced clock.
#include "framework/util/PerfTimer.h"

#include <gtest/gtest.h>

#include "tests/support/FakeClock.h"

namespace {

// Checks that the stopwatch reads zero before Start, counts live while running and keeps its last
// reading after Stop.
TEST(PerfTimerTest, RunsOnlyBetweenStartAndStop)
{
    testsupport::FakeClock clock(10.0);
    PerfTimer timer;
    EXPECT_EQ(PerfTimer::mTimeBase.denom, 1u);
    EXPECT_EQ(timer.GetDuration(), 0.0);
    clock.Advance(1);
    EXPECT_EQ(timer.GetDuration(), 0.0); // not started
    timer.Start();
    clock.Advance(0.5);
    EXPECT_DOUBLE_EQ(timer.GetDuration(), 0.5);
    clock.Advance(0.25);
    timer.Stop();
    EXPECT_DOUBLE_EQ(timer.GetDuration(), 0.75);
    clock.Advance(3);
    // A second Stop must keep 0.75, not stretch it to 3.75.
    timer.Stop();
    EXPECT_DOUBLE_EQ(timer.GetDuration(), 0.75);
    // Starting again counts from zero instead of adding to 0.75.
    timer.Start();
    clock.Advance(2);
    EXPECT_DOUBLE_EQ(timer.GetDuration(), 2.0);
}

} // namespace
