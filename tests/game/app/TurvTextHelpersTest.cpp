// Coin amounts, singular and plural choice, stage names from the string table (also one whose
// stage text is not a safe format), and the level name handed to the support library.
#include "game/app/GameModuleHooks.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/effects/ZelStringFile.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameWorld.h"
#include "tools/writers/StringTableWriter.h"

namespace {

// Checks the text helpers for money, plurals, stage names and the current level's name against a
// small string table that each test writes and loads for itself. SetUp loads a plain table and
// sets the comma separator; a test that needs other wording calls Strings again, and the helpers
// then answer from the new table. The level name also depends on the scene, the mode, the profile
// and this global, which the board level hook returns.
int gBoardLevel = 0;

// The helpers beside the application object of the game's world, over a string table of its own.
class TurvTextHelpersTest : public ::testing::Test, protected testsupport::GameWorld {
protected:
    TurvTextHelpersTest()
        : GameWorld(testsupport::WorldProfile::Current, 480, 320, testsupport::WorldBundle::Own)
    {
    }
    // The table must be loaded before a helper runs, since the expected texts are built from its
    // entries.
    void SetUp() override
    {
        gGameModuleHooks.mBoardLevel = [](const Board&) { return gBoardLevel; };
        Strings("%d-%d");
        Kova::SetCommaSeparator(L',');
    }
    // The hook and the separator are global, so both are put back for whatever test runs next.
    void TearDown() override
    {
        gGameModuleHooks.mBoardLevel = nullptr;
        Kova::SetCommaSeparator(L',');
    }
    // Writes over the same file and loads it again, which is how one test tries several wordings.
    // A failed write ends only this helper, before the load; the test itself runs on with the
    // table it had.
    void Strings(const std::string& stage,
                 const std::string& currency = "{CURRENCY_SYMBOL}{AMOUNT}")
    {
        const std::string path = mEnvironment.Dir() + "/TurvStrings.txt";
        ASSERT_TRUE(Writers::WriteStringTable(path, {{"STAGE_STRING", stage},
                                                     {"CURRENCY_STRING", currency},
                                                     {"CURRENCY_SYMBOL", "$"},
                                                     {"ONE_FLAG", "{COUNT} flag"},
                                                     {"COUNT_FLAGS", "{COUNT} flags"}}));
        ZelStringListLoad(path.c_str());
    }
};

TEST_F(TurvTextHelpersTest, MoneyAndPlurals)
{
    // Amounts are held in tens, so 150 shows as 1,500. Zero still gives a text, while a negative
    // amount gives an empty one.
    EXPECT_EQ(TurvApp::GetMoneyString(150, false), L"1,500");
    EXPECT_EQ(TurvApp::GetMoneyString(99999, false), L"999,990");
    EXPECT_EQ(TurvApp::GetMoneyString(0, false), L"0");
    EXPECT_EQ(TurvApp::GetMoneyString(-3, false), L"");
    EXPECT_EQ(TurvApp::GetMoneyString(150, true), L"$1,500");
    // The table decides where the symbol stands and the separator is looked up at each call: 12345
    // becomes 123.450 followed by the symbol.
    Strings("%d-%d", "{AMOUNT} {CURRENCY_SYMBOL}");
    Kova::SetCommaSeparator(L'.');
    EXPECT_EQ(TurvApp::GetMoneyString(12345, true), L"123.450 $");

    // Exactly 1 takes the singular; 0 and -1 take the plural.
    EXPECT_EQ(TurvApp::Pluralize(1, L"[ONE_FLAG]", L"[COUNT_FLAGS]"), L"1 flag");
    EXPECT_EQ(TurvApp::Pluralize(0, L"[ONE_FLAG]", L"[COUNT_FLAGS]"), L"0 flags");
    EXPECT_EQ(TurvApp::Pluralize(2, L"[ONE_FLAG]", L"[COUNT_FLAGS]"), L"2 flags");
    EXPECT_EQ(TurvApp::Pluralize(-1, L"[ONE_FLAG]", L"[COUNT_FLAGS]"), L"-1 flags");
}

TEST_F(TurvTextHelpersTest, StageNames)
{
    // Ten levels make an area, so 10 is still 1-10 and 11 starts 2-1. The sixth area has no end:
    // 61 gives 6-11 and not 7-1.
    EXPECT_EQ(TurvApp::GetStageString(1), L"1-1");
    EXPECT_EQ(TurvApp::GetStageString(10), L"1-10");
    EXPECT_EQ(TurvApp::GetStageString(11), L"2-1");
    EXPECT_EQ(TurvApp::GetStageString(50), L"5-10");
    EXPECT_EQ(TurvApp::GetStageString(61), L"6-11");
    EXPECT_EQ(TurvApp::GetStageString(0), L"1-0");
    Strings("Level %02d, part %d (100%%)");
    EXPECT_EQ(TurvApp::GetStageString(24), L"Level 03, part 4 (100%)");
    // A stage text that would read other arguments than the two numbers is not used as one.
    for (const char* unsafe : {"%s-%d", "%d-%d-%d", "%n%d", "%d-%ls", "%"}) {
        Strings(unsafe);
        // The fallback is the plain area and stage. Used as a format, %s would take a number for a
        // pointer, %n would write through one, and a third %d would have no argument.
        EXPECT_EQ(TurvApp::GetStageString(24), L"3-4") << unsafe;
    }
}

TEST_F(TurvTextHelpersTest, LevelNameForTheSupportLibrary)
{
    // There is no board yet, so even the playing scene has no level to name.
    const std::pair<GameScenes, const char*> scenes[] = {
        {SCENE_LOADING, "Game Loading"}, {SCENE_MENU, "Game Selector"},
        {SCENE_AWARD, "Award Screen"},   {SCENE_CHALLENGE, "Challenge Screen"},
        {SCENE_CREDIT, "Credits"},       {SCENE_PLAYING, "Not Playing"}};
    for (auto [scene, name] : scenes) {
        mApp->mGameScene = scene;
        EXPECT_EQ(TurvGetCurrentLevelName(), name) << scene;
    }

    static char standIn[16];
    mApp->mBoard = reinterpret_cast<Board*>(standIn);
    mApp->mGameScene = SCENE_PLAYING;
    gBoardLevel = 24;
    mApp->mGameMode = GAMEMODE_ADVENTURE;
    EXPECT_EQ(TurvGetCurrentLevelName(), "3-4");
    // A finished adventure puts F before the stage. It is cleared again below, so the F in quick
    // play comes from the mode.
    mProfile.mFinishedAdventure = 1;
    EXPECT_EQ(TurvGetCurrentLevelName(), "F3-4");
    mProfile.mFinishedAdventure = 0;
    mApp->mGameMode = GAMEMODE_QUICKPLAY_24;
    EXPECT_EQ(TurvGetCurrentLevelName(), "F3-4");
    mApp->mGameMode = GAMEMODE_SURVIVAL_NORMAL_STAGE_1;
    // The name is the challenge table's own text, brackets included, and is not looked up.
    EXPECT_EQ(TurvGetCurrentLevelName(), "[SURVIVAL_DAY_NORMAL]");
    mApp->mGameMode = GAMEMODE_CHALLENGE_SQUIRREL;
    EXPECT_EQ(TurvGetCurrentLevelName(), "Squirrel");
    // With a board present the lost scene still names the level, but the award scene names itself.
    mApp->mGameScene = SCENE_ZOMBIES_WON;
    EXPECT_EQ(TurvGetCurrentLevelName(), "Squirrel");
    mApp->mGameScene = SCENE_AWARD;
    EXPECT_EQ(TurvGetCurrentLevelName(), "Award Screen");
    mApp->mBoard = nullptr;

    // Without the application object: before it is made and once it is gone.
    EndApp();
    ASSERT_EQ(gTurvApp, nullptr);
    EXPECT_EQ(TurvGetCurrentLevelName(), "Before App");
}

} // namespace
