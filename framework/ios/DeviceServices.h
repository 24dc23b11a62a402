// One-call wrappers through which the framework and the game ask for device facts, launch and
// rating counters, and Game Center.
#pragma once

#include <string>

namespace Kova {

int GetDeviceModel();
bool IsConnectedToNetwork();
int GetAppLaunchCount();
void ResetAppLaunchCount();
bool IsAppReadyToRate();
void AppDidRate();
void AppDidDeclineToRate();
bool IsGameCenterAchievementsLoaded();
void AppDidSyncWithGameCenterAchievements();

bool GameCenter_IsGameCenterAvailable();
void GameCenter_AuthenticateLocalPlayer();
bool GameCenter_IsGameCenterAchievementAvailable();
bool GameCenter_IsGameCenterAchievementAvailable(const std::string& id);
void GameCenter_ReportAchievementIdentifier(const std::string& id);

} // namespace Kova
