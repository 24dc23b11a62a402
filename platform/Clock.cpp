// The process clock on CLOCK_MONOTONIC, with a hook for a replacement source.
#include "platform/Clock.h"

#include <atomic>
#include <ctime>

namespace platform {

namespace {
std::atomic<ClockSource> gSource{nullptr};
}

int64_t SystemClockNanos()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int64_t ClockNanos()
{
    ClockSource source = gSource.load(std::memory_order_acquire);
    return source ? source() : SystemClockNanos();
}

double ClockSeconds() { return double(ClockNanos()) / 1e9; }

void SetClockSource(ClockSource source) { gSource.store(source, std::memory_order_release); }

} // namespace platform
