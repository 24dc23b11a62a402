// Launch and event counters of the current application version and the player's answer to the
// rating prompt, kept in the preferences store.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

namespace Kova {

class KovaTracker {
public:
    static KovaTracker* sharedInstance();

    // Count on a short-lived thread and return at once; counts never interleave.
    static void appLaunched();
    static void eventTriggered();
    // Waits until every count started so far has been stored (tests, shutdown).
    static void waitForCounting();

    static void resetLaunchCount();
    static void appDidRate();
    static void appDidDeclineToRate();
    static bool isAppReadyToRate();
    static void appDidLoadGameCenterAchievements();
    static void appDidSyncWithGameCenterAchievements();
    static bool isGameCenterAchievementsLoaded();

    void increaseLaunchCount();
    void increaseEventCount();

    int32_t launchCount = 0;
    int32_t eventCount = 0;
    int32_t executionCount = 0;

private:
    std::mutex mCountLock;
};

} // namespace Kova
