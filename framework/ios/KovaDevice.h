// Device facts: the model code from the hardware model string, and network reachability.
#pragma once

#include <string>

namespace Kova {

class KovaDevice {
public:
    // Code of the hardware model string (0-11 the known devices, 12 anything else); cached.
    static int getDeviceModel();
    static int modelCodeFor(const std::string& hardwareModel);
    // Whether a route to the network exists. Nothing is sent: the host answers from a setting.
    static bool connectedToNetwork();
    // Small code of the system version (9 for a version not in the table).
    static int getSystemVersion();
    static void resetCacheForTests();
};

} // namespace Kova
