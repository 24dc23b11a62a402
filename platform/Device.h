// Device facts the platform would answer: hardware model string, system version, network route.
// Here they come from the host's options, so nothing probes the network.
#pragma once

#include <string>

namespace platform {

// The hardware model string (the platform's "hw.machine"); this host reports its own machine.
std::string HardwareModel();
void SetHardwareModel(const std::string& model); // tests and options

// The system version string, e.g. "4.2".
std::string SystemVersion();
void SetSystemVersion(const std::string& version);

// Whether the default route is reachable. Answered from a setting (offline unless the host says
// otherwise); no request is ever sent.
bool NetworkReachable();
void SetNetworkReachable(bool reachable);

} // namespace platform
