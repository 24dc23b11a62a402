// Achievements: the table's identifiers, the one judged at start, and the two-way sync with the
// Game Center stand-in, whose reports land in its store file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "framework/ios/DeviceServices.h"
#include "framework/ios/KovaDevice.h"
#include "framework/ios/PlatformServices.h"
#include "game/app/Achievements.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "platform/Device.h"
#include "platform/Folders.h"
#include "platform/GameCenter.h"
#include "tests/support/GameWorld.h"

namespace {

class AchievementsTest : public ::testing::Test, protected testsupport::GameWorld {
protected:
    AchievementsTest()
        : GameWorld(testsupport::WorldProfile::None)
    {
    }
    void SetUp() override
    {
        // The application works on the fixture's profile, so a test can set its fields directly
        // and read back what the application changed.
        mApp->mPlayerInfo = &mProfile;
        platform::SetHardwareModel("x86_64");
        platform::SetSystemVersion("4.2");
        // Follows the new model and system version, so that values cached for an earlier test are
        // not used in their place.
        Kova::KovaDevice::resetCacheForTests();
        mStore = mEnvironment.Dir() + "/gc_store.txt";
        auto& gc = platform::GameCenter::Shared();
        // The reset comes before the two settings, so that it cannot undo them.
        gc.ResetForTests();
        gc.SetAvailable(true);
        gc.SetStoreFile(mStore);
    }
    void TearDown() override
    {
        // The application ends while the service still has this test's settings; only then is the
        // service reset for the next test.
        EndApp();
        platform::GameCenter::Shared().ResetForTests();
    }
    // Reads the file anew at each call, white space included. A missing file gives an empty
    // string.
    std::string Store()
    {
        std::ifstream in(mStore);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::string mStore;
};

TEST_F(AchievementsTest, RowsAreNamedAfterTheirIdentifiers)
{
    // One name runs through a row: the identifier adds _ZOND to it, while the title and
    // description are bracketed string keys ending in _TITLE and _DESCRIPTION.
    EXPECT_EQ(TurvApp::GetAchievementGameCenterID(0), "ACHIEVEMENT_HOME_SECURITY_ZOND");
    EXPECT_EQ(TurvApp::GetAchievementGameCenterID(30), "ACHIEVEMENT_WALL_NUT_ATTACK_ZOND");
    EXPECT_EQ(gAchievementInfo[16].mTitle, L"[ACHIEVEMENT_JUDGEMENT_NIGHT_TITLE]");
    EXPECT_EQ(gAchievementInfo[16].mDescription, L"[ACHIEVEMENT_JUDGEMENT_NIGHT_DESCRIPTION]");
    // The icons the rows use are resources 6 to 38; 29 and 35 are spare icons.
    EXPECT_EQ(TurvApp::GetAchievementIcon(ACHIEVEMENT_BORN_SURVIVOR), 6);
    EXPECT_EQ(TurvApp::GetAchievementIcon(ACHIEVEMENT_ZOMBOLOGIST), 38);
    EXPECT_EQ(TurvApp::GetAchievementIcon(ACHIEVEMENT_WALL_NUT_ATTACK), 36);
    EXPECT_EQ(TurvApp::GetAchievementIcon(ACHIEVEMENT_JUDGEMENT_NIGHT), 26);
    // Goes over all rows, so a row added with an icon below 6, or with one of the spare icons,
    // fails here.
    for (int i = 0; i < NUM_ACHIEVEMENTS; ++i) {
        EXPECT_GE(TurvApp::GetAchievementIcon(i), 6);
        EXPECT_NE(TurvApp::GetAchievementIcon(i), 29);
        EXPECT_NE(TurvApp::GetAchievementIcon(i), 35);
    }
}

TEST_F(AchievementsTest, SecondOpinionIsEarnedAtStartAfterTheSecondAdventureOnly)
{
    mProfile.mFinishedAdventure = 1;
    EXPECT_FALSE(mApp->CheckAchievementsAppStart());
    mProfile.mFinishedAdventure = 2;
    EXPECT_TRUE(mApp->CheckAchievementsAppStart());
    EXPECT_TRUE(mProfile.mAchievementEarned[ACHIEVEMENT_SECOND_OPINION]);
    // The earned flag set by the call before makes this one return false, although the adventure
    // count still qualifies.
    EXPECT_FALSE(mApp->CheckAchievementsAppStart()); // once
    PlayerInfo shown;
    // In this profile only the shown flag is set, not the earned one. That alone is enough for the
    // check to return false, even with three finished adventures.
    shown.mFinishedAdventure = 3;
    shown.mAchievementShown[ACHIEVEMENT_SECOND_OPINION] = true;
    mApp->mPlayerInfo = &shown;
    EXPECT_FALSE(mApp->CheckAchievementsAppStart());
}

// Every profile write and sync reports each earned achievement again; the service keeps one
// entry per identifier, and takes over for the profile what it holds already.
TEST_F(AchievementsTest, EarnedAchievementsAreReportedOnceEachUnderTheirIdentifiers)
{
    {
        // The temporary stream is closed at the end of the statement, so the entry is on disk
        // before the service is given the file.
        std::ofstream(mStore) << "ACHIEVEMENT_SPUDOW_ZOND 100\n";
    }
    // SetUp() named this file before the entry was written, so it is named again now that there is
    // something to read.
    platform::GameCenter::Shared().SetStoreFile(mStore);
    ASSERT_TRUE(Kova::GameCenter_IsGameCenterAvailable());
    platform::MakeDirs(Kova::GetDocumentsDir()); // where the sign-in marker is kept
    mApp->ShowGameCenterLogin(false);            // the first start only leaves the marker
    EXPECT_FALSE(platform::GameCenter::Shared().IsAuthenticated());
    mApp->ShowGameCenterLogin(true); // as after a new profile
    ASSERT_TRUE(platform::GameCenter::Shared().IsAuthenticated());

    mProfile.mAchievementEarned[ACHIEVEMENT_HOME_SECURITY] = true;
    mProfile.mAchievementEarned[ACHIEVEMENT_WALL_NUT_ATTACK] = true;
    mApp->WriteCurrentUserConfig();
    mApp->WriteCurrentUserConfig();
    mApp->SyncGameCenterAchievements();
    // Two writes and a sync still leave one line for each identifier. The entry that was there
    // before is kept, and the lines are in alphabetical order.
    EXPECT_EQ(Store(), "ACHIEVEMENT_HOME_SECURITY_ZOND 100\n"
                       "ACHIEVEMENT_SPUDOW_ZOND 100\n"
                       "ACHIEVEMENT_WALL_NUT_ATTACK_ZOND 100\n");
    // This one came from the service and is marked both earned and shown. The one earned in the
    // profile stays unshown below: reporting it does not count as showing it.
    EXPECT_TRUE(mProfile.mAchievementEarned[ACHIEVEMENT_SPUDOW]);
    EXPECT_TRUE(mProfile.mAchievementShown[ACHIEVEMENT_SPUDOW]);
    EXPECT_FALSE(mProfile.mAchievementShown[ACHIEVEMENT_HOME_SECURITY]);
    for (int i = 0; i < NUM_ACHIEVEMENTS; ++i) {
        // The two set by the test and the one taken over are the only ones earned; the sync must
        // not touch another row.
        const bool expected = i == ACHIEVEMENT_HOME_SECURITY || i == ACHIEVEMENT_SPUDOW ||
                              i == ACHIEVEMENT_WALL_NUT_ATTACK;
        EXPECT_EQ(mProfile.mAchievementEarned[i], expected) << i;
    }
}

} // namespace
