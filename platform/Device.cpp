// Device facts held as settable values.
#include "platform/Device.h"

#include <sys/utsname.h>

#include <atomic>
#include <mutex>

namespace platform {
namespace {

// Keeps the device's answers in process-wide values that setters may replace at any time. The
// strings are copied out under gLock, so a caller's copy is untouched by later changes; the
// network flag is a lone atomic and needs no lock.
std::mutex gLock;
std::string gModel;
bool gModelSet = false;
std::string gVersion = "4.2";
std::atomic<bool> gReachable{false};

} // namespace

std::string HardwareModel()
{
    std::lock_guard<std::mutex> lock(gLock);
    // The machine is asked once and the answer kept. A separate flag, not an empty string, marks
    // the model as known, so even an empty model set by SetHardwareModel is not overwritten here.
    if (!gModelSet) {
        utsname u{};
        gModel = uname(&u) == 0 ? u.machine : "unknown";
        gModelSet = true;
    }
    return gModel;
}

void SetHardwareModel(const std::string& model)
{
    std::lock_guard<std::mutex> lock(gLock);
    gModel = model;
    gModelSet = true;
}

std::string SystemVersion()
{
    std::lock_guard<std::mutex> lock(gLock);
    return gVersion;
}

void SetSystemVersion(const std::string& version)
{
    std::lock_guard<std::mutex> lock(gLock);
    gVersion = version;
}

bool NetworkReachable() { return gReachable.load(); }
void SetNetworkReachable(bool reachable) { gReachable.store(reachable); }

} // namespace platform
