// The application object before it starts: its version from the bundle, the profile code's
// hooks, and the shortcuts that must do nothing when their target is missing or muted.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/app/VersionInfo.h"
#include "game/effects/EffectSystem.h"
#include "platform/Folders.h"
#include "tests/support/GeneratedBundle.h"
#include "tests/support/TestApp.h"

class Board;

namespace {

class TurvAppTest : public ::testing::Test {
protected:
    void SetUp() override { mApp = std::make_unique<TurvApp>(); }
    void TearDown() override
    {
        if (mApp)
            mApp->mBoard = nullptr;
        mApp.reset();
    }

    testsupport::AppEnvironment mEnv;
    std::unique_ptr<TurvApp> mApp;
};

void WriteShortVersion(const std::string& bundle, const char* version)
{
    std::ofstream(bundle + "Info.txt")
        << "CFBundleVersion=100\nCFBundleShortVersionString=" << version << "\n";
}

TEST_F(TurvAppTest, TheVersionComesFromTheBundlesShortVersionThroughTheTable)
{
    const std::string bundle = mEnv.Dir() + "/bundle/";
    WriteShortVersion(bundle, "1.5.1");
    EXPECT_EQ(TurvApp::GetVersionID(), 64);
    WriteShortVersion(bundle, "1.8"); // not in the table: the first row's id
    EXPECT_EQ(TurvApp::GetVersionID(), 13);
    WriteShortVersion(bundle, "1.7 "); // no near match either
    EXPECT_EQ(TurvApp::GetVersionID(), 13);
    std::remove((bundle + "Info.txt").c_str());
    EXPECT_EQ(TurvApp::GetVersionID(), 13);

    platform::SetBundleDir(testsupport::GeneratedBundleDir());
    EXPECT_EQ(TurvApp::GetVersionID(), 83); // the generated bundle is "1.7"
    EXPECT_EQ(GetVersionIDForString(L"1.7"), 83);
}

TEST_F(TurvAppTest, TheProfileCodeAsksTheApplicationObject)
{
    ASSERT_NE(gPlayerInfoHost.mInZenGardenBoard, nullptr);
    EXPECT_FALSE(gPlayerInfoHost.mInZenGardenBoard());
    int board = 0;
    mApp->mBoard = reinterpret_cast<Board*>(&board);
    mApp->mGameMode = GameMode(43);
    EXPECT_TRUE(gPlayerInfoHost.mInZenGardenBoard());
    mApp->mGameMode = GameMode(42);
    EXPECT_FALSE(gPlayerInfoHost.mInZenGardenBoard());
    ASSERT_NE(gPlayerInfoHost.mRunningVersion, nullptr);
    EXPECT_EQ(gPlayerInfoHost.mRunningVersion(), TurvApp::GetVersionID());
    gPlayerInfoHost.mProfileMigrated(73);
    EXPECT_EQ(mApp->mVersionID, 73);
    mApp->mBoard = nullptr;
    mApp.reset();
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
    mApp.reset();
    EXPECT_FALSE(TurvGetCloseRequest());
    EXPECT_FALSE(TurvHasUsedCheatKeys());
}

TEST_F(TurvAppTest, AdaptiveFramesOnlyInASurvivalLevelWithTheSwitch)
{
    int board = 0;
    mApp->mAdaptiveFrameRate = true;
    mApp->mGameMode = GameMode(3);
    EXPECT_EQ(mApp->GetAdaptiveFrames(5), 5); // no board: the main menu
    EXPECT_FLOAT_EQ(mApp->GetAdaptiveFrameRate(true), 0.01f);
    mApp->mBoard = reinterpret_cast<Board*>(&board);
    EXPECT_EQ(mApp->GetAdaptiveFrames(5), 15);
    EXPECT_FLOAT_EQ(mApp->GetAdaptiveFrames(0.5f), 1.5f);
    EXPECT_FLOAT_EQ(mApp->GetAdaptiveFrameRate(true), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(mApp->GetAdaptiveFrameRate(false), 30.0f);
    mApp->mGameMode = GameMode(0); // adventure
    EXPECT_EQ(mApp->GetAdaptiveFrames(5), 5);
    mApp->mGameMode = GameMode(3);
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
    mApp->mEffectSystem = new EffectSystem;
    mApp->mEffectSystem->EffectSystemInitialize();
    EXPECT_EQ(mApp->ReanimationTryToGet(0), nullptr);
    EXPECT_EQ(mApp->ReanimationTryToGet(0x10000 | 1023), nullptr);
    EXPECT_EQ(mApp->ParticleTryToGet(0x10005), nullptr);
    mApp->RemoveReanimation(0x10003);
    mApp->mEffectSystem->EffectSystemDispose();
    mApp->RemoveReanimation(0x10003);
    mApp->RemoveParticle(0x10003);
    // The intro show's mute reaches no sound player at all.
    mApp->mMuteSoundsForCutscene = true;
    mApp->PlayFoley(static_cast<FoleyType>(9));
    mApp->PlayFoleyPitch(static_cast<FoleyType>(9), 1.0f);
    mApp->PlaySample(0);
    // Vibration needs a profile that allows it.
    mApp->Vibrate();
}

} // namespace
