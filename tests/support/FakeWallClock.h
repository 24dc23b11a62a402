// A settable replacement for the wall clock whose calendar is UTC, so days and dates in tests
// depend neither on the real date nor on the machine's time zone.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/WallClock.h"

namespace testsupport {

// Installs itself as the wall clock and calendar for its lifetime; one at a time.
class FakeWallClock {
public:
    explicit FakeWallClock(int64_t seconds = 1000000000)
    {
        Now().store(seconds);
        platform::SetWallClockSource(&Read);
        platform::SetLocalTimeSource(&platform::UtcTime);
    }
    ~FakeWallClock()
    {
        platform::SetWallClockSource(nullptr);
        platform::SetLocalTimeSource(nullptr);
    }
    FakeWallClock(const FakeWallClock&) = delete;
    FakeWallClock& operator=(const FakeWallClock&) = delete;

    void Set(int64_t seconds) { Now().store(seconds); }
    void Advance(int64_t seconds) { Now().fetch_add(seconds); }

private:
    static std::atomic<int64_t>& Now()
    {
        static std::atomic<int64_t> now{0};
        return now;
    }
    static int64_t Read() { return Now().load(); }
};

} // namespace testsupport
