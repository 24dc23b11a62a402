// Wrappers over KovaDevice, KovaTracker and KovaGameCenter.
#include "framework/ios/DeviceServices.h"

#include "framework/ios/KovaDevice.h"
#include "framework/ios/KovaGameCenter.h"
#include "framework/ios/KovaTracker.h"

namespace Kova {

// Forwards each request to the class that holds the answer, keeping no state of its own. The
// device and tracker calls pass straight through, while the Game Center calls first ask whether
// the service is available. Where it is not, queries answer false and requests do nothing, so
// callers need no check of their own.
int GetDeviceModel() { return KovaDevice::getDeviceModel(); }
bool IsConnectedToNetwork() { return KovaDevice::connectedToNetwork(); }
int GetAppLaunchCount() { return KovaTracker::sharedInstance()->launchCount; }
void ResetAppLaunchCount() { KovaTracker::resetLaunchCount(); }
bool IsAppReadyToRate() { return KovaTracker::isAppReadyToRate(); }
void AppDidRate() { KovaTracker::appDidRate(); }
void AppDidDeclineToRate() { KovaTracker::appDidDeclineToRate(); }
bool IsGameCenterAchievementsLoaded() { return KovaTracker::isGameCenterAchievementsLoaded(); }
void AppDidSyncWithGameCenterAchievements() { KovaTracker::appDidSyncWithGameCenterAchievements(); }

bool GameCenter_IsGameCenterAvailable()
{
    return KovaGameCenter::isGameCenterAvailable() && KovaGameCenter::isGameCenterAvailable();
}

void GameCenter_AuthenticateLocalPlayer()
{
    // The shared instance is fetched only after the availability test has passed.
    if (KovaGameCenter::isGameCenterAvailable())
        KovaGameCenter::sharedInstance()->authenticateLocalPlayer();
}

bool GameCenter_IsGameCenterAchievementAvailable()
{
    // The && stops at a false first test, so the instance is not asked when the service is
    // unavailable.
    return KovaGameCenter::isGameCenterAvailable() &&
           KovaGameCenter::sharedInstance()->isGameCenterAchievementAvailable();
}

bool GameCenter_IsGameCenterAchievementAvailable(const std::string& id)
{
    return KovaGameCenter::isGameCenterAvailable() &&
           KovaGameCenter::sharedInstance()->isGameCenterAchievementAvailable(id);
}

void GameCenter_ReportAchievementIdentifier(const std::string& id)
{
    // Without Game Center the report is dropped: nothing is queued here and the caller is not
    // told.
    if (KovaGameCenter::isGameCenterAvailable())
        KovaGameCenter::sharedInstance()->reportAchievementWithIdentifier(id);
}

} // namespace Kova
