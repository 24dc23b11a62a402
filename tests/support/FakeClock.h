// A hand-advanced replacement for the process clock, for tests that must not depend on real time.
#pragma once

#include <cstdint>

namespace testsupport {

// Installs itself as the process clock for its lifetime; one at a time.
class FakeClock {
public:
    explicit FakeClock(double startSeconds = 1000.0);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Advance(double seconds); // negative values set the clock back
    void Set(double seconds);
    double Now() const;
};

} // namespace testsupport
