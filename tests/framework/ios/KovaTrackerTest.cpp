/*
 * Checks launch counting, rating flags, device support and Game Center sign-in against real
 * preference files in the test folder. The fixture gives each of its tests a folder of its own, a
 * bundle version and no earlier preferences, so counts start from nothing. Results are read both
 * through the Kova functions and straight from the stored keys. The device and Game Center tests
 * do without the fixture: they set the hardware model, the system version and the shared Game
 * Center object themselves, and clear the device cache after each such change.
 */
#include "framework/ios/KovaTracker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "framework/ios/DeviceServices.h"
#include "framework/ios/KovaDevice.h"
#include "framework/ios/KovaGameCenter.h"
#include "platform/Device.h"
#include "platform/Folders.h"
#include "platform/GameCenter.h"
#include "platform/Preferences.h"
#include "platform/ReplacingFile.h"
#include "tests/support/FakeWallClock.h"

namespace {

class KovaTrackerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The running test's name is part of the path, so two tests of this fixture never share a
        // bundle or a preferences file.
        dir = ::testing::TempDir() + "tracker_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        platform::MakeDirs(dir + "bundle");
        platform::SetBundleDir(dir + "bundle");
        SetBundleVersion(7);
        // A first start: neither the file nor its previous copy.
        std::remove((dir + "prefs.dat").c_str());
        std::remove(platform::BackupName(dir + "prefs.dat").c_str());
        platform::SetPreferencesFile(dir + "prefs.dat");
    }
    void SetBundleVersion(int v)
    {
        // The temporary stream is destroyed at the end of the statement, which closes the file, so
        // the version is on disk before the next call. Opening it truncates, so version 8 replaces
        // 7 instead of following it.
        std::ofstream(dir + "bundle/Info.txt") << "CFBundleVersion=" << v << "\n";
    }
    // A missing key gives -999, so a check for 0 also proves that the key was written.
    int32_t Stored(const char* key)
    {
        auto v = platform::AppPreferences().Get(key);
        return v ? v->integer : -999;
    }
    void Launch()
    {
        // Counting may still be going on when appLaunched() returns, so the wait has to come
        // before any count is read.
        Kova::KovaTracker::appLaunched();
        Kova::KovaTracker::waitForCounting();
    }
    std::string dir;
};

TEST_F(KovaTrackerTest, CountsLaunchesPerVersion)
{
    testsupport::FakeWallClock clock(1234567890);
    Launch();
    EXPECT_EQ(Kova::GetAppLaunchCount(), 1);
    EXPECT_EQ(Stored("kKovaAppExecutionsNoReset"), 1);
    EXPECT_EQ(Stored("kKovaAppRated"), 0);
    EXPECT_EQ(Stored("kKovaAppDeclinedToRate"), 0);
    auto date = platform::AppPreferences().Get("kKovaAppFirstLaunchDate");
    // The date is stored as text, which is why it is parsed with stod. The assertion ends the test
    // here if the key is missing, before it is dereferenced.
    ASSERT_TRUE(date);
    EXPECT_EQ(std::stod(date->bytes), 1234567890.0); // the first launch's wall-clock time

    Launch();
    Launch();
    EXPECT_EQ(Kova::GetAppLaunchCount(), 3);
    Kova::ResetAppLaunchCount();
    EXPECT_EQ(Kova::GetAppLaunchCount(), 0);
    Launch();
    EXPECT_EQ(Kova::GetAppLaunchCount(), 1);
    // One launch, two more and one after the reset make 4, while the resettable count is back at
    // 1.
    EXPECT_EQ(Stored("kKovaAppExecutionsNoReset"), 4); // not cleared by the reset

    // A new bundle version starts over and forgets the rating answer.
    Kova::AppDidDeclineToRate();
    EXPECT_FALSE(Kova::IsAppReadyToRate());
    SetBundleVersion(8);
    Launch();
    EXPECT_EQ(Kova::GetAppLaunchCount(), 1);
    // The total that survived the reset does restart with a new version: it goes from 4 to 1.
    EXPECT_EQ(Stored("kKovaAppExecutionsNoReset"), 1);
    EXPECT_EQ(Stored("kKovaAppEventCount"), 0);
    EXPECT_TRUE(Kova::IsAppReadyToRate());
}

TEST_F(KovaTrackerTest, ConcurrentLaunchesEachCountOnce)
{
    // Sixteen launches are started with no wait in between, so their counting may overlap. A lost
    // update would leave the total below 16.
    for (int i = 0; i < 16; ++i)
        Kova::KovaTracker::appLaunched();
    Kova::KovaTracker::waitForCounting();
    EXPECT_EQ(Kova::GetAppLaunchCount(), 16);
    EXPECT_EQ(Stored("kKovaAppLaunchCount"), 16);
}

TEST_F(KovaTrackerTest, RatingAndAchievementFlags)
{
    Launch();
    EXPECT_TRUE(Kova::IsAppReadyToRate());
    Kova::AppDidRate();
    EXPECT_FALSE(Kova::IsAppReadyToRate());

    // The getter has to be asked before the stored value is checked, because asking is what writes
    // the 0. Without it Stored() would give -999.
    EXPECT_FALSE(Kova::IsGameCenterAchievementsLoaded());
    EXPECT_EQ(Stored("kGameCenterAchievementsLoaded"), 0); // stored on first ask
    Kova::KovaTracker::appDidLoadGameCenterAchievements();
    EXPECT_TRUE(Kova::IsGameCenterAchievementsLoaded());
    Kova::AppDidSyncWithGameCenterAchievements();
    EXPECT_FALSE(Kova::IsGameCenterAchievementsLoaded());
}

TEST(KovaDevice, ModelCodesAndGameCenterAvailability)
{
    EXPECT_EQ(Kova::KovaDevice::modelCodeFor("iPod1,1"), 0);
    EXPECT_EQ(Kova::KovaDevice::modelCodeFor("iPhone3,1"), 7);
    EXPECT_EQ(Kova::KovaDevice::modelCodeFor("i386"), 11);
    EXPECT_EQ(Kova::KovaDevice::modelCodeFor("x86_64"), 12);

    struct Case {
        const char* model;
        const char* version;
        bool available;
    };
    // Both conditions must hold: iPhone1,2 is refused even with 4.2, and iPhone3,1 is accepted
    // with 4.1 but not with 4.0.
    const Case cases[] = {{"iPhone1,2", "4.2", false},
                          {"iPhone3,1", "4.1", true},
                          {"iPhone3,1", "4.0", false},
                          {"x86_64", "4.2", true}};
    // With the service itself switched on, a false result can only come from the model or the
    // version.
    platform::GameCenter::Shared().SetAvailable(true);
    for (const Case& c : cases) {
        platform::SetHardwareModel(c.model);
        platform::SetSystemVersion(c.version);
        // Device details are cached, so without this a later case could be answered with the model
        // of an earlier one.
        Kova::KovaDevice::resetCacheForTests();
        EXPECT_EQ(Kova::GameCenter_IsGameCenterAvailable(), c.available) << c.model << c.version;
    }
    // The model and version of the last case, which was available, stay set. The false results
    // below therefore come from the service's own state.
    platform::GameCenter::Shared().ResetForTests();
    Kova::KovaDevice::resetCacheForTests();
    EXPECT_FALSE(Kova::GameCenter_IsGameCenterAvailable());
    EXPECT_FALSE(Kova::GameCenter_IsGameCenterAchievementAvailable("ANY"));
}

TEST(KovaGameCenter, SignInLoadsEarnedAchievementsAndMarksThemLoaded)
{
    const std::string dir = ::testing::TempDir() + "gc_kova/";
    platform::MakeDirs(dir);
    std::remove((dir + "prefs.dat").c_str());
    std::remove(platform::BackupName(dir + "prefs.dat").c_str());
    platform::SetPreferencesFile(dir + "prefs.dat");
    std::ofstream(dir + "store.txt") << "ACHIEVEMENT_ONE_ZOND 100\n";
    platform::SetHardwareModel("x86_64");
    platform::SetSystemVersion("4.2");
    Kova::KovaDevice::resetCacheForTests();
    auto& gc = platform::GameCenter::Shared();
    gc.ResetForTests();
    gc.SetAvailable(true);
    // Set after ResetForTests(), so that the reset cannot undo it, and before sign-in, which loads
    // the earned achievements from this file.
    gc.SetStoreFile(dir + "store.txt");

    Kova::GameCenter_AuthenticateLocalPlayer();
    EXPECT_TRUE(Kova::GameCenter_IsGameCenterAchievementAvailable());
    EXPECT_TRUE(Kova::GameCenter_IsGameCenterAchievementAvailable("ACHIEVEMENT_ONE_ZOND"));
    EXPECT_FALSE(Kova::GameCenter_IsGameCenterAchievementAvailable("ACHIEVEMENT_TWO_ZOND"));
    EXPECT_TRUE(Kova::IsGameCenterAchievementsLoaded());

    Kova::GameCenter_ReportAchievementIdentifier("ACHIEVEMENT_TWO_ZOND");
    // The file is read afresh to show that the report reached the store and not just memory.
    std::ifstream in(dir + "store.txt");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("ACHIEVEMENT_TWO_ZOND 100"), std::string::npos);
    // The shared object outlives this test, so its state is put back for the tests that follow.
    gc.ResetForTests();
}

} // namespace
