// Game Center on the host's local stand-in.
#include "framework/ios/KovaGameCenter.h"

#include "framework/ios/KovaDevice.h"
#include "framework/ios/KovaTracker.h"
#include "platform/Device.h"
#include "platform/GameCenter.h"

#include <cstdio>

namespace Kova {
namespace {

// Wraps the platform's Game Center: sign-in leads to loading the earned achievements, which fill a
// local map and then set a flag through KovaTracker. Results arrive in callbacks, so the methods
// here take mLock around the map. Reports and resets go straight to the platform and need a
// signed-in player. Availability depends on the platform, the system version and the device model
// together.
bool VersionAtLeast(const std::string& v, int major, int minor)
{
    int a = 0, b = 0;
    // One number is enough, with the minor part left at 0: "5" passes for 4.1, while "4.0.2" reads
    // as 4.0 and fails. Text without a leading number fails too.
    if (std::sscanf(v.c_str(), "%d.%d", &a, &b) < 1)
        return false;
    return a > major || (a == major && b >= minor);
}

} // namespace

KovaGameCenter* KovaGameCenter::sharedInstance()
{
    static KovaGameCenter instance; // made under the language's initialisation lock
    return &instance;
}

bool KovaGameCenter::isGameCenterAvailable()
{
    // Codes 0 to 2 are iPod1,1, iPhone1,1 and iPhone1,2; an unknown model has code 12 and passes.
    return platform::GameCenter::Shared().Available() &&
           VersionAtLeast(platform::SystemVersion(), 4, 1) && KovaDevice::getDeviceModel() > 2;
}

void KovaGameCenter::authenticateLocalPlayer()
{
    // The callback keeps a plain this pointer, so the object must outlive the request; the shared
    // instance lasts until exit.
    platform::GameCenter::Shared().AuthenticateLocalPlayer([this](bool ok) {
        if (ok)
            loadAchievements();
    });
}

void KovaGameCenter::loadAchievements()
{
    platform::GameCenter::Shared().LoadAchievements(
        [this](const std::map<std::string, double>& earned) {
            {
                // The inner block releases mLock before the tracker writes to the preferences.
                // Loaded values overwrite matching entries, and entries absent from the answer
                // stay.
                std::lock_guard<std::mutex> lock(mLock);
                for (const auto& [id, percent] : earned)
                    achievementsDictionary[id] = percent;
            }
            KovaTracker::appDidLoadGameCenterAchievements();
        });
}

void KovaGameCenter::reportAchievementWithIdentifier(const std::string& identifier)
{
    // Ignored when signed out, not queued. The local map does not change here.
    if (isAuthenticated())
        platform::GameCenter::Shared().ReportAchievement(identifier, 100.0);
}

bool KovaGameCenter::isGameCenterAchievementAvailable() const
{
    std::lock_guard<std::mutex> lock(mLock);
    return !achievementsDictionary.empty();
}

bool KovaGameCenter::isGameCenterAchievementAvailable(const std::string& identifier) const
{
    std::lock_guard<std::mutex> lock(mLock);
    return achievementsDictionary.count(identifier) != 0;
}

bool KovaGameCenter::isAuthenticated() const
{
    return platform::GameCenter::Shared().IsAuthenticated();
}

double KovaGameCenter::getAchievementFromIdentifier(const std::string& identifier)
{
    std::lock_guard<std::mutex> lock(mLock);
    // An identifier not in the map is added at 0.0, which is why this method is not const.
    return achievementsDictionary[identifier];
}

void KovaGameCenter::resetAchievements()
{
    if (isAuthenticated())
        platform::GameCenter::Shared().ResetAchievements();
}

} // namespace Kova
