// Model codes and reachability.
#include "framework/ios/KovaDevice.h"

#include <atomic>
#include <cstring>

#include "platform/Device.h"

namespace Kova {
namespace {

// Maps the host's hardware model and system version strings to small integer codes, each being the
// string's index in a table. The model code is cached in this atomic, where -1 means not looked up
// yet; the version is looked up on every call.
std::atomic<int> gModel{-1};

// The order is part of the contract: KovaGameCenter compares these codes by size, so inserting an
// entry would shift its limit.
const char* const kModels[] = {"iPod1,1", "iPhone1,1", "iPhone1,2", "iPod2,1",
                               "iPod3,1", "iPhone2,1", "iPad1,1",   "iPhone3,1",
                               "iPod4,1", "iPhone4,1", "iPad2,1",   "i386"};

const char* const kVersions[] = {"3.1.3", "3.2",   "3.2.1", "3.2.2", "4.0",
                                 "4.0.1", "4.0.2", "4.1",   "4.2"};

} // namespace

int KovaDevice::modelCodeFor(const std::string& model)
{
    for (int i = 0; i < int(sizeof kModels / sizeof kModels[0]); ++i)
        if (model == kModels[i])
            return i;
    // One past the last index, so it must grow with the table.
    return 12;
}

int KovaDevice::getDeviceModel()
{
    int code = gModel.load();
    if (code < 0) {
        code = modelCodeFor(platform::HardwareModel());
        gModel.store(code);
    }
    return code;
}

bool KovaDevice::connectedToNetwork() { return platform::NetworkReachable(); }

int KovaDevice::getSystemVersion()
{
    const std::string v = platform::SystemVersion();
    for (int i = 0; i < int(sizeof kVersions / sizeof kVersions[0]); ++i)
        if (v == kVersions[i])
            return i;
    // Likewise the length of kVersions; matching is exact, so "4.2.1" gives 9.
    return 9;
}

void KovaDevice::resetCacheForTests() { gModel.store(-1); }

} // namespace Kova
