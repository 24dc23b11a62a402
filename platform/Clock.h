// The process clock: monotonic seconds, replaceable so tests and scripted runs control time.
#pragma once

#include <cstdint>

namespace platform {

// Nanoseconds on a monotonic clock with an arbitrary origin.
int64_t ClockNanos();

// The same clock in seconds.
double ClockSeconds();

// Replaces the clock for the whole process; null restores the system clock. The source must be
// callable from any thread.
using ClockSource = int64_t (*)();
void SetClockSource(ClockSource source);

// The clock's reading when the source in use was installed (program start for the system
// clock): the origin of counters that run from the start of the program.
int64_t ClockOriginNanos();

// The system's monotonic clock, whatever source is installed.
int64_t SystemClockNanos();

} // namespace platform
