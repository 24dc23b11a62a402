// A hand-advanced replacement for the process clock.
#include "tests/support/FakeClock.h"

#include <atomic>
#include <cmath>

#include "platform/Clock.h"

namespace testsupport {

namespace {
// Time is one process-wide atomic nanosecond count that the installed source reads, so it moves
// only when a FakeClock is made, set or advanced.
std::atomic<int64_t> gFakeNanos{0};
int64_t FakeNanos() { return gFakeNanos.load(); }
int64_t ToNanos(double seconds) { return int64_t(std::llround(seconds * 1e9)); }
} // namespace

FakeClock::FakeClock(double startSeconds)
{
    // Stored before the source is installed, so no reader sees an earlier clock's time.
    gFakeNanos.store(ToNanos(startSeconds));
    platform::SetClockSource(&FakeNanos);
}

FakeClock::~FakeClock() { platform::SetClockSource(nullptr); }

void FakeClock::Advance(double seconds) { gFakeNanos.fetch_add(ToNanos(seconds)); }

void FakeClock::Set(double seconds) { gFakeNanos.store(ToNanos(seconds)); }

double FakeClock::Now() const { return double(gFakeNanos.load()) / 1e9; }

} // namespace testsupport
