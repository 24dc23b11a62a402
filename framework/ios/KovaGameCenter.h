// Game Center: signs the local player in, keeps the achievements already earned there and
// reports new ones at 100 percent.
#pragma once

#include <map>
#include <mutex>
#include <string>

namespace Kova {

class KovaGameCenter {
public:
    static KovaGameCenter* sharedInstance();
    static bool isGameCenterAvailable();

    void authenticateLocalPlayer();
    void loadAchievements();
    void reportAchievementWithIdentifier(const std::string& identifier);
    bool isGameCenterAchievementAvailable() const;
    bool isGameCenterAchievementAvailable(const std::string& identifier) const;
    bool isAuthenticated() const;
    double getAchievementFromIdentifier(const std::string& identifier);
    void resetAchievements();

    // Identifier -> percent complete of what Game Center said the player earned.
    std::map<std::string, double> achievementsDictionary;

private:
    mutable std::mutex mLock;
};

} // namespace Kova
