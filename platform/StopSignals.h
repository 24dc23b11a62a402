// SIGTERM and SIGINT as a request to stop: the hosts see it between frames and take the
// application's own road (the background's save, then the stop), so the program exits 0
// without losing the play since the last save.
#pragma once

namespace platform {

// Installs the handlers (before the window library, which then leaves them in place).
void InstallStopSignals();

// True once either signal has arrived.
bool StopSignalled();

} // namespace platform
