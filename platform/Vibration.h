// The device's one vibration, as the system's vibration sound gives it: the host's rumble where
// it has a device that can, a log line in a scripted run, nothing elsewhere.
#pragma once

namespace platform {

void Vibrate();

} // namespace platform
