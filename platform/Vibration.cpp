// Vibration through the current host.
#include "platform/Vibration.h"

#include "platform/Application.h"
#include "platform/Host.h"

namespace platform {

void Vibrate()
{
    if (Host* host = CurrentHost())
        host->Vibrate();
}

} // namespace platform
