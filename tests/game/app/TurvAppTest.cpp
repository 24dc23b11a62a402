// The application object before it starts: its version from the bundle, the profile code's
// hooks, and the shortcuts that must do nothing when their target is missing or muted.
#include <gtest/gtest.h>

#include <fstream>

#include "framework/graphics/MemoryImage.h"
#include "game/app/GameModuleHooks.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/app/VersionInfo.h"
#include "game/effects/EffectSystem.h"
#include "game/objects/Coin.h"
#include "game/zombies/ZombieDefinitions.h"
#include "platform/Application.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessHost.h"
#include "tests/support/GameWorld.h"
#include "tests/support/GeneratedBundle.h"

class Board;

namespace {

// The application object as the platform makes it, before its loading made the effect system,
// with no current profile and an empty bundle of its own.
class TurvAppTest : public ::testing::Test, protected testsupport::GameWorld {
protected:
    TurvAppTest()
        : GameWorld(testsupport::WorldProfile::None, 480, 320, testsupport::WorldBundle::Own)
    {
        mApp->mEffectSystem = nullptr;
        mEffects.EffectSystemDispose();
    }
    // A test's stand-in board is no board to kill.
    void TearDown() override
    {
        if (mApp)
            mApp->mBoard = nullptr;
    }
};

void WriteShortVersion(const std::string& bundle, const char* version)
{
    std::ofstream(bundle + "Info.txt")
        << "CFBundleVersion=100\nCFBundleShortVersionString=" << version << "\n";
}

TEST_F(TurvAppTest, TheVersionComesFromTheBundlesShortVersionThroughTheTable)
{
    const std::string bundle = mEnvironment.Dir() + "/bundle/";
    WriteShortVersion(bundle, "1.5.1");
    EXPECT_EQ(TurvApp::GetVersionID(), 64);
    {
        // Not in the table: the newest row's id, with one warning however often it is asked.
        platform::LogCapture log;
        WriteShortVersion(bundle, "1.8");
        EXPECT_EQ(TurvApp::GetVersionID(), 83);
        EXPECT_EQ(TurvApp::GetVersionID(), 83);
        int warnings = 0;
        for (const auto& line : log.Lines())
            warnings += line.text.find("unknown bundle version \"1.8\"") != std::string::npos;
        EXPECT_EQ(warnings, 1) << log.Text();
    }
    WriteShortVersion(bundle, "1.7 "); // no near match either
    EXPECT_EQ(TurvApp::GetVersionID(), 83);
    std::remove((bundle + "Info.txt").c_str());
    EXPECT_EQ(TurvApp::GetVersionID(), 83);

    platform::SetBundleDir(testsupport::GeneratedBundleDir());
    EXPECT_EQ(TurvApp::GetVersionID(), 83); // the generated bundle is "1.7"
    EXPECT_EQ(GetVersionIDForString(L"1.7"), 83);
}

// The application object installs the zombie table's first levels and the plants' and zombies'
// preloading, so that a second play-through meets the yeti from level 40 on.
TEST_F(TurvAppTest, TheGameModuleHooksAreInstalledWithTheApplication)
{
    ASSERT_NE(gGameModuleHooks.mZombieFirstLevel, nullptr);
    EXPECT_NE(gGameModuleHooks.mPreloadPlantResources, nullptr);
    EXPECT_NE(gGameModuleHooks.mPreloadZombieResources, nullptr);
    EXPECT_EQ(gGameModuleHooks.mZombieFirstLevel(ZOMBIE_YETI), 40);
    EXPECT_EQ(gGameModuleHooks.mZombieFirstLevel(ZOMBIE_NORMAL), 1);
    PlayerInfo profile;
    profile.mFinishedAdventure = 1;
    mApp->mPlayerInfo = &profile;
    profile.SetLevel(39);
    EXPECT_FALSE(mApp->CanSpawnYetis());
    profile.SetLevel(40);
    EXPECT_TRUE(mApp->CanSpawnYetis());
    EndApp();
    EXPECT_EQ(gGameModuleHooks.mZombieFirstLevel, nullptr);
}

TEST_F(TurvAppTest, TheOrderlyStopFreesTheCoinsSeedPacketPicture)
{
    gSeedPacketImage = new Kova::MemoryImage();
    mApp->mLoadingThreadCompleted = true;
    mApp->Shutdown();
    EXPECT_EQ(gSeedPacketImage, nullptr);
}

TEST_F(TurvAppTest, TheProfileCodeAsksTheApplicationObject)
{
    ASSERT_NE(gPlayerInfoHost.mInZenGardenBoard, nullptr);
    EXPECT_FALSE(gPlayerInfoHost.mInZenGardenBoard());
    int board = 0;
    mApp->mBoard = reinterpret_cast<Board*>(&board);
    mApp->mGameMode = GAMEMODE_CHALLENGE_ZEN_GARDEN;
    EXPECT_TRUE(gPlayerInfoHost.mInZenGardenBoard());
    mApp->mGameMode = GAMEMODE_CHALLENGE_ICE_LEVEL;
    EXPECT_FALSE(gPlayerInfoHost.mInZenGardenBoard());
    ASSERT_NE(gPlayerInfoHost.mRunningVersion, nullptr);
    EXPECT_EQ(gPlayerInfoHost.mRunningVersion(), TurvApp::GetVersionID());
    gPlayerInfoHost.mProfileMigrated(73);
    EXPECT_EQ(mApp->mVersionID, 73);
    mApp->mBoard = nullptr;
    EndApp();
    EXPECT_EQ(gPlayerInfoHost.mInZenGardenBoard, nullptr); // gone with the object
}

TEST_F(TurvAppTest, TheLibrarysHooksAnswerFromTheApplicationObject)
{
    EXPECT_FALSE(TurvHasUsedCheatKeys()); // no current profile
    PlayerInfo profile;
    profile.mHasUsedCheatKeys = 0;
    mApp->mPlayerInfo = &profile;
    EXPECT_FALSE(TurvHasUsedCheatKeys());
    profile.mHasUsedCheatKeys = 1;
    EXPECT_TRUE(TurvHasUsedCheatKeys());
    mApp->mPlayerInfo = nullptr;

    EXPECT_FALSE(TurvGetCloseRequest());
    mApp->CloseRequestAsync();
    EXPECT_TRUE(TurvGetCloseRequest());
    EndApp();
    EXPECT_FALSE(TurvGetCloseRequest());
    EXPECT_FALSE(TurvHasUsedCheatKeys());
}

TEST_F(TurvAppTest, AdaptiveFramesOnlyInASurvivalLevelWithTheSwitch)
{
    int board = 0;
    mApp->mAdaptiveFrameRate = true;
    mApp->mGameMode = GAMEMODE_SURVIVAL_NORMAL_STAGE_3;
    EXPECT_EQ(mApp->GetAdaptiveFrames(5), 5); // no board: the main menu
    EXPECT_FLOAT_EQ(mApp->GetAdaptiveFrameRate(true), 0.01f);
    mApp->mBoard = reinterpret_cast<Board*>(&board);
    EXPECT_EQ(mApp->GetAdaptiveFrames(5), 15);
    EXPECT_FLOAT_EQ(mApp->GetAdaptiveFrames(0.5f), 1.5f);
    EXPECT_FLOAT_EQ(mApp->GetAdaptiveFrameRate(true), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(mApp->GetAdaptiveFrameRate(false), 30.0f);
    mApp->mGameMode = GAMEMODE_ADVENTURE; // adventure
    EXPECT_EQ(mApp->GetAdaptiveFrames(5), 5);
    mApp->mGameMode = GAMEMODE_SURVIVAL_NORMAL_STAGE_3;
    mApp->mAdaptiveFrameRate = false;
    EXPECT_EQ(mApp->GetAdaptiveFrames(5), 5);
}

TEST_F(TurvAppTest, SlowAndFastMotionExcludeEachOther)
{
    gSlowMoCounter = 3;
    mApp->ToggleFastMo();
    EXPECT_TRUE(gFastMo);
    mApp->ToggleSlowMo();
    EXPECT_TRUE(gSlowMo);
    EXPECT_FALSE(gFastMo);
    EXPECT_EQ(gSlowMoCounter, 0);
    mApp->ToggleSlowMo();
    EXPECT_FALSE(gSlowMo);
    EXPECT_FALSE(gFastMo);
}

TEST_F(TurvAppTest, ShortcutsDoNothingWithoutTheirTargetOrWhileMuted)
{
    // No effect system yet, and again after it was disposed.
    mApp->RemoveReanimation(0);
    mApp->RemoveParticle(0x10001);
    mEffects.EffectSystemInitialize();
    mApp->mEffectSystem = &mEffects;
    EXPECT_EQ(mApp->ReanimationTryToGet(0), nullptr);
    EXPECT_EQ(mApp->ReanimationTryToGet(0x10000 | 1023), nullptr);
    EXPECT_EQ(mApp->ParticleTryToGet(0x10005), nullptr);
    mApp->RemoveReanimation(0x10003);
    mEffects.EffectSystemDispose();
    mApp->RemoveReanimation(0x10003);
    mApp->RemoveParticle(0x10003);
    // The intro show's mute reaches no sound player at all.
    mApp->mMuteSoundsForCutscene = true;
    mApp->PlayFoley(FOLEY_TAP);
    mApp->PlayFoleyPitch(FOLEY_TAP, 1.0f);
    mApp->PlaySample(0);
    // Vibration needs a profile that allows it.
    mApp->Vibrate();
}

TEST_F(TurvAppTest, AVibrationReachesTheDeviceOnlyWhileTheProfileAllowsIt)
{
    // A headless device, which logs each vibration.
    platform::Options options;
    options.headless = true;
    platform::HeadlessHost device(options);
    platform::Host* before = platform::CurrentHost();
    platform::SetCurrentHost(&device);
    PlayerInfo profile;
    profile.mVibrate = true;
    mApp->mPlayerInfo = &profile;
    {
        platform::LogCapture log;
        mApp->Vibrate();
        EXPECT_TRUE(log.Contains("vibrate: frame 0")) << log.Text();
    }
    profile.mVibrate = false;
    {
        platform::LogCapture log;
        mApp->Vibrate();
        EXPECT_FALSE(log.Contains("vibrate")) << log.Text();
    }
    mApp->mPlayerInfo = nullptr;
    platform::SetCurrentHost(before);
}

} // namespace
