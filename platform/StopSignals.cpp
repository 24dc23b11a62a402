// The handlers only note the signal; everything else happens on the main thread.
#include "platform/StopSignals.h"

#include <signal.h>

namespace platform {

namespace {

volatile sig_atomic_t gStopSignalled = 0;

void NoteStop(int) { gStopSignalled = 1; }

} // namespace

void InstallStopSignals()
{
    struct sigaction action = {};
    action.sa_handler = &NoteStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool StopSignalled() { return gStopSignalled != 0; }

} // namespace platform
