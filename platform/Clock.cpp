// The process clock on CLOCK_MONOTONIC, with a hook for a replacement source.
#include "platform/Clock.h"

#include <atomic>
#include <ctime>

namespace platform {

// Reads the time from an installed source, or from CLOCK_MONOTONIC when the source is null.
// Installing a source also takes its first reading as the new origin.
int64_t SystemClockNanos()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

namespace {
std::atomic<ClockSource> gSource{nullptr};
std::atomic<int64_t> gOrigin{SystemClockNanos()};
} // namespace

int64_t ClockNanos()
{
    ClockSource source = gSource.load(std::memory_order_acquire);
    return source ? source() : SystemClockNanos();
}

double ClockSeconds() { return double(ClockNanos()) / 1e9; }

void SetClockSource(ClockSource source)
{
    gSource.store(source, std::memory_order_release);
    // The origin is read from the source just installed, since readings of two sources have no
    // common zero and their difference would mean nothing.
    gOrigin.store(source ? source() : SystemClockNanos());
}

int64_t ClockOriginNanos() { return gOrigin.load(); }

} // namespace platform
