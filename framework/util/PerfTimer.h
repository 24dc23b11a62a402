// A stopwatch over the high-resolution clock, for timing loading steps and frame hesitations.
#pragma once

#include <cstdint>

class PerfTimer {
public:
    PerfTimer();

    void Start();
    void Stop();
    // Seconds; while running, the time so far.
    double GetDuration();

    // Converts clock ticks to nanoseconds; zero until the first timer is made.
    struct TimeBase {
        uint32_t numer;
        uint32_t denom;
    };
    static TimeBase mTimeBase;

    uint64_t mStart;
    double mDuration;
    bool mRunning;

private:
    double Elapsed() const;
};
