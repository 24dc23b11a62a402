/*
 * Drives the one shared GameCenter through sign-in, achievement reports and loading, with its
 * store kept in a folder of the test's own. The fixture resets the shared object before and after
 * each test, since availability, sign-in and store file would otherwise carry over. The store
 * tests set availability and the store file, then sign in, and only then report or load.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/GameCenter.h"

namespace {

class GameCenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("gc_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an earlier run under the same seed and test name would otherwise be read as
        // stored achievements.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        platform::GameCenter::Shared().ResetForTests();
    }
    void TearDown() override
    {
        platform::GameCenter::Shared().ResetForTests();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(GameCenterTest, SignInOnlyWhenAvailableAndReportsNeedSignIn)
{
    auto& gc = platform::GameCenter::Shared();
    // Starts as true, so the false expected below can only come from the callback, which must run
    // before the call returns.
    bool result = true;
    gc.AuthenticateLocalPlayer([&](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_FALSE(gc.ReportAchievement("ACH_ONE", 100.0));
    gc.SetAvailable(true);
    gc.AuthenticateLocalPlayer([&](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    EXPECT_TRUE(gc.ReportAchievement("ACH_ONE", 100.0));
    EXPECT_FALSE(gc.ReportAchievement("BAD ID", 100.0));
}

TEST_F(GameCenterTest, AchievementsSurviveInTheStoreFile)
{
    const std::string store = (dir / "achievements.txt").string();
    auto& gc = platform::GameCenter::Shared();
    gc.SetAvailable(true);
    gc.SetStoreFile(store);
    gc.AuthenticateLocalPlayer(nullptr);
    ASSERT_TRUE(gc.ReportAchievement("ACH_A", 100.0));
    ASSERT_TRUE(gc.ReportAchievement("ACH_B", 100.0));

    // Stands in for a restart: after it, the two achievements have to come back from the file.
    gc.ResetForTests();
    gc.SetAvailable(true);
    gc.SetStoreFile(store);
    gc.AuthenticateLocalPlayer(nullptr);
    std::map<std::string, double> loaded;
    gc.LoadAchievements([&](const std::map<std::string, double>& m) { loaded = m; });
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_DOUBLE_EQ(loaded["ACH_B"], 100.0);
    EXPECT_FALSE(std::filesystem::exists(store + ".tmp"));
}

TEST_F(GameCenterTest, DamagedStoreLinesAreSkipped)
{
    const std::string store = (dir / "achievements.txt").string();
    {
        std::ofstream out(store);
        // The second line's value is no number; the third has a good value but a 5000-character
        // name, so its length alone rules it out.
        out << "ACH_OK 100\nnot-a-number x\n" << std::string(5000, 'z') << " 1\n";
    }
    auto& gc = platform::GameCenter::Shared();
    gc.SetAvailable(true);
    gc.SetStoreFile(store);
    gc.AuthenticateLocalPlayer(nullptr);
    std::map<std::string, double> loaded;
    gc.LoadAchievements([&](const std::map<std::string, double>& m) { loaded = m; });
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.begin()->first, "ACH_OK");
}

} // namespace
