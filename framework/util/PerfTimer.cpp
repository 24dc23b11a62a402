// A stopwatch over the high-resolution clock.
#include "framework/util/PerfTimer.h"

#include <mutex>

#include "platform/Clock.h"

// Start notes the clock, and Elapsed converts the ticks since then to seconds through the shared
// mTimeBase ratio. Stop freezes the result in mDuration, while GetDuration refreshes it as long as
// the timer runs.
PerfTimer::TimeBase PerfTimer::mTimeBase = {0, 0};

namespace {
std::once_flag gTimeBaseOnce;
// The process clock already counts nanoseconds.
uint64_t MachineTicks() { return uint64_t(platform::ClockNanos()); }
} // namespace

PerfTimer::PerfTimer()
    : mStart(0)
    , mDuration(0)
    , mRunning(false)
{
    // Elapsed divides by denom, which is 0 until this has run; call_once covers timers first made
    // on several threads.
    std::call_once(gTimeBaseOnce, [] { mTimeBase = TimeBase{1, 1}; });
}

void PerfTimer::Start()
{
    mRunning = true;
    mStart = MachineTicks();
}

void PerfTimer::Stop()
{
    // A second Stop keeps the first measurement.
    if (!mRunning)
        return;
    mDuration = Elapsed();
    mRunning = false;
}

double PerfTimer::GetDuration()
{
    if (mRunning)
        mDuration = Elapsed();
    return mDuration;
}

double PerfTimer::Elapsed() const
{
    int64_t ticks = int64_t(MachineTicks() - mStart);
    int64_t nanos = ticks * int64_t(mTimeBase.numer) / int64_t(mTimeBase.denom);
    return double(nanos) / 1e9;
}
