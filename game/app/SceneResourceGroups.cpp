// The resource groups each scene holds, loaded when it needs them and freed when it ends, with
// the animation definitions that go with them; the preloading of the current player's plants
// and zombies on the loading thread; the build's version id and the first-launch reset of the
// promotion content.
#include <initializer_list>
#include <malloc.h>

#include "framework/app/KovaAppBase.h"
#include "framework/ios/ContentUpdateDriver.h"
#include "framework/ios/DeviceServices.h"
#include "game/app/GameModuleHooks.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ProfileMgr.h"
#include "game/app/TurvApp.h"
#include "game/app/VersionInfo.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"

namespace {

// The loading bar's counter advances this much per preloading task.
constexpr int kPreloadTaskUnits = 390;
constexpr int kPreloadSeedTypes = 53;
constexpr int kPreloadZombieTypes = 33;
constexpr int kMarigold = 38;

void FreeDefinitions(std::initializer_list<ReanimationType> types)
{
    for (ReanimationType type : types)
        if (gReanimatorDefArray && type < gReanimatorDefCount)
            ReanimationFreeDefinition(&gReanimatorDefArray[type]);
}

void EnsureDefinitions(std::initializer_list<ReanimationType> types)
{
    for (ReanimationType type : types)
        ReanimatorEnsureDefinitionLoaded(type, true);
}

// Frost carts, diggers, catapults, gargantuars and the boss have no preloading task.
bool PreloadsZombie(int type)
{
    return type != 12 && type != 17 && type != 22 && type != 23 && type != 25;
}

} // namespace

bool TurvApp::IsGroupLoaded(const std::string& group)
{
    return mResourceManager->IsGroupLoaded(group);
}

void TurvApp::LoadInGameImages(GameMode mode, bool preload)
{
    if (mode == GAMEMODE_CHALLENGE_ZEN_GARDEN) {
        ZelLoadResources(*mResourceManager, "ZenGarden", false);
        Kova::UnpackZenGardenAtlasImages(mResourceManager);
        FreeDefinitions({27, 103, 104, 107, 105, 106, 110, 70});
        if (preload) {
            if (gGameModuleHooks.mPreloadPlantResources)
                gGameModuleHooks.mPreloadPlantResources(kMarigold);
            EnsureDefinitions({103, 104, 107, 105, 106, 110, 70});
        }
        return;
    }
    if (!IsGroupLoaded("SeedPackets")) {
        ZelLoadResources(*mResourceManager, "SeedPackets", false);
        Kova::UnpackSeedAtlasAtlasImages(mResourceManager);
    }
    if (mode >= GAMEMODE_CHALLENGE_FIRST && mode <= GAMEMODE_CHALLENGE_LAST)
        ZelLoadResources(*mResourceManager, "Challenge", false);
}

void TurvApp::loadMenuResources()
{
    if (IsGroupLoaded("Selector_Backgrounds"))
        return;
    FreeDefinitions({118, 119});
    ZelLoadResources(*mResourceManager, "Selector_Backgrounds", false);
    ZelLoadResources(*mResourceManager, "QuickPlay_Backgrounds", false);
    Kova::UnpackMAINMENUATLAS1AtlasImages(mResourceManager);
    Kova::UnpackQUICKPLAYAtlasImages(mResourceManager);
    EnsureDefinitions({118, 119});
}

void TurvApp::UnloadMenuResources()
{
    for (const char* group :
         {"Selector_Backgrounds", "QuickPlay_Backgrounds", "Selector_Achievements_Hole"})
        mResourceManager->DeleteResources(group);
    CleanSharedImages();
    FreeDefinitions({118, 119});
    // The first menu's textures were made on the loading thread: freed, they would stay resident
    // in its heap arena under the level that follows.
    malloc_trim(0);
}

void TurvApp::UnloadInGameResources()
{
    UnloadBackgroundResource();
    mResourceManager->DeleteResources("SeedPackets");
    mResourceManager->DeleteResources("ZenGarden");
    FreeDefinitions({104, 107, 105, 106, 110, 70, 103});
    for (const char* group :
         {"DelayLoad_ZombieFinalNote", "DelayLoad_ZombieNote", "DelayLoad_ZombieNote1",
          "DelayLoad_ZombieNote2", "DelayLoad_ZombieNote3", "DelayLoad_ZombieNote4",
          "DelayLoad_ZombieNoteHelp"})
        mResourceManager->DeleteResources(group);
    CleanSharedImages();
}

// A group that failed to load stays the current one, so its loaded part is freed with it, but
// the next request for it tries again.
void TurvApp::DelayLoadBackgroundResource(const char* group)
{
    if (mLoadedBackgroundGroup == group && IsGroupLoaded(group))
        return;
    UnloadBackgroundResource();
    ZelLoadResources(*mResourceManager, group, false);
    mLoadedBackgroundGroup = group;
}

void TurvApp::UnloadBackgroundResource()
{
    if (mLoadedBackgroundGroup.empty())
        return;
    mResourceManager->DeleteResources(mLoadedBackgroundGroup);
    CleanSharedImages();
    mLoadedBackgroundGroup.clear();
}

namespace {

// Whether the current player meets a zombie type: always once the adventure is finished,
// otherwise from the level that brings it in.
bool KnowsZombie(TurvApp& app, int type)
{
    if (app.HasFinishedAdventure())
        return true;
    const int first =
        gGameModuleHooks.mZombieFirstLevel ? gGameModuleHooks.mZombieFirstLevel(type) : 99;
    return first <= app.mPlayerInfo->mLevel;
}

bool PreloadsSeed(TurvApp& app, int seed)
{
    return app.HasFinishedAdventure() || app.HasSeedType(SeedType(seed));
}

} // namespace

int TurvApp::GetNumPreloadingTasks()
{
    int tasks = 10;
    if (mPlayerInfo) {
        for (int seed = 0; seed < kPreloadSeedTypes; ++seed)
            tasks += PreloadsSeed(*this, seed);
        for (int type = 0; type < kPreloadZombieTypes; ++type)
            tasks += PreloadsZombie(type) && KnowsZombie(*this, type);
    }
    return tasks * kPreloadTaskUnits;
}

void TurvApp::PreloadForUser()
{
    const int target = mCompletedLoadingThreadTasks + GetNumPreloadingTasks();
    EnsureDefinitions({69, 96, 9});
    mCompletedLoadingThreadTasks += kPreloadTaskUnits;
    EnsureDefinitions({3, 22, 98});
    mCompletedLoadingThreadTasks += kPreloadTaskUnits;
    EnsureDefinitions({21});
    mCompletedLoadingThreadTasks += kPreloadTaskUnits;
    EnsureDefinitions({30});
    mCompletedLoadingThreadTasks += kPreloadTaskUnits;
    mCompletedLoadingThreadTasks += kPreloadTaskUnits;
    EnsureDefinitions({118, 119});
    mCompletedLoadingThreadTasks += kPreloadTaskUnits;

    if (mPlayerInfo) {
        // One step of the bar per item; false when loading must stop.
        auto step = [&](void (*preload)(int), int type) {
            if (preload)
                preload(type);
            if (mCompletedLoadingThreadTasks < target)
                mCompletedLoadingThreadTasks += kPreloadTaskUnits;
            return !mShutdown && !mCloseRequested;
        };
        for (int seed = 0; seed < kPreloadSeedTypes; ++seed)
            if (PreloadsSeed(*this, seed) && !step(gGameModuleHooks.mPreloadPlantResources, seed))
                return;
        for (int type = 0; type < kPreloadZombieTypes; ++type)
            if (PreloadsZombie(type) && KnowsZombie(*this, type) &&
                !step(gGameModuleHooks.mPreloadZombieResources, type))
                return;
    }
    // The preload's file reads and the key frames it shared away are freed by now; their pages
    // would stay resident between the live blocks.
    malloc_trim(0);
    mCompletedLoadingThreadTasks = target;
}

int TurvApp::GetVersionID() { return GetRunningVersionID(); }

void TurvApp::CheckToResetMoreGames()
{
    if (Kova::GetAppLaunchCount() != 1 || GetVersionID() < 53)
        return;
    // A live copy installed by this launch is the stock already: a second copy changes nothing.
    if (mContentUpdateDriver && !mContentUpdateDriver->InstalledStock())
        mContentUpdateDriver->ResetToStock();
    if (mProfileMgr) {
        mProfileMgr->mUpdateTime = mLoadingStartTime;
        mProfileMgr->Save();
    }
}
