// The game's test world: the application object over a fresh preferences, Documents and bundle
// environment, the generated bundle's animations loaded, the effect system running and, when
// asked, a current profile. Every game test stands in it; the game's tests and benchmarks only
// include it (the support library links no game code).
#pragma once

#include <memory>
#include <string>

#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/effects/DefinitionTables.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/ReanimatorDefinition.h"
#include "platform/Folders.h"
#include "tests/support/GeneratedBundle.h"
#include "tests/support/TestApp.h"

namespace testsupport {

// Whether the world's application has a current profile.
enum class WorldProfile { None, Current };

// The bundle the world reads: the generated one with its animations loaded, or the
// environment's own empty folder, for tests that write the files they need.
enum class WorldBundle { Generated, Own };

class GameWorld {
public:
    explicit GameWorld(WorldProfile profile = WorldProfile::Current, int width = 480,
                       int height = 320, WorldBundle bundle = WorldBundle::Generated)
        : mOldBundle(platform::BundleDir())
        , mEnvironment(width, height)
        , mBundle(bundle)
    {
        if (mBundle == WorldBundle::Generated) {
            platform::SetBundleDir(GeneratedBundleDir());
            ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);
        }
        if (profile == WorldProfile::Current) {
            mProfile.mId = 7;
            mProfile.mLevel = 1;
        }
        MakeApp(profile);
        mEffects.EffectSystemInitialize();
    }
    // The board goes, then the effects, while the application object still lives.
    ~GameWorld()
    {
        if (mApp) {
            mApp->KillBoard();
            mApp->ProcessSafeDeleteList();
        }
        mEffects.EffectSystemDispose();
        EndApp();
        if (mBundle == WorldBundle::Generated)
            ReanimatorFreeDefinitions();
        platform::SetBundleDir(mOldBundle);
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // The application object's end (the effects keep running): its board killed and its
    // deletions done, then the object deleted without the world's effect system and profile,
    // which the world owns.
    void EndApp()
    {
        if (!mApp)
            return;
        mApp->KillBoard();
        mApp->ProcessSafeDeleteList();
        mApp->mEffectSystem = nullptr;
        mApp->mPlayerInfo = nullptr;
        mApp.reset();
    }

    // The next start: the application object ended and made anew over the same preferences,
    // Documents, bundle, effect system and profile.
    void RestartApp()
    {
        const bool current = mApp && mApp->mPlayerInfo == &mProfile;
        EndApp();
        MakeApp(current ? WorldProfile::Current : WorldProfile::None);
    }

    std::string mOldBundle;
    AppEnvironment mEnvironment;
    WorldBundle mBundle;
    std::unique_ptr<TurvApp> mApp;
    EffectSystem mEffects;
    PlayerInfo mProfile;

private:
    void MakeApp(WorldProfile profile)
    {
        mApp = std::make_unique<TurvApp>();
        mApp->mEffectSystem = &mEffects;
        if (profile == WorldProfile::Current)
            mApp->mPlayerInfo = &mProfile;
    }
};

} // namespace testsupport
