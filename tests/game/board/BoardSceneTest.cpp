// The road of a level through the application's update steps: from the title into a level, the
// intro skipped, play with its counters and tutorial, the end-of-level check, and back to the
// menu.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/widgets/Dialog.h"
#include "game/app/DialogIds.h"
#include "game/app/GameMode.h"
#include "game/app/TurvCommon.h"
#include "game/menus/GameSelector.h"
#include "game/screens/AwardScreen.h"
#include "game/screens/CutScene.h"
#include "game/screens/SeedChooserScreen.h"
#include "game/screens/TitleScreen.h"
#include "platform/DamagedFiles.h"
#include "platform/Log.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/DamagedCopies.h"

namespace {

class BoardScene : public BoardFixture {
protected:
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            mApp->UpdateFrames();
    }
    // The seed chooser of the intro filled from its first grid places and started, confirming
    // any start warning, as a player does; the next step starts play.
    void ChooseSeedsAndStart()
    {
        mApp->mBoard->mDrawCount = std::max(mApp->mBoard->mDrawCount, 1);
        mApp->mBoard->mCutScene->CancelIntro();
        for (int i = 0; i < 10 && !mApp->mBoard->mCutScene->mSeedChooserOpen; ++i)
            Frames(1);
        SeedChooserScreen* chooser = mApp->mSeedChooserScreen;
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(mApp->mBoard->mCutScene->mSeedChooserOpen);
        for (int seed = 0; seed < 6; ++seed)
            chooser->SeedSelected(SeedType(seed));
        chooser->LandAllFlyingSeeds();
        chooser->OnStartButton();
        for (int i = 0; i < 20 && mApp->GetDialog(DIALOG_REPICK_WARNING); ++i) {
            mApp->ButtonDepress(2000 + DIALOG_REPICK_WARNING);
            chooser->Update();
        }
        // The intro pans back to the house and starts play.
        for (int i = 0; i < 1000 && mApp->mGameScene == SCENE_LEVEL_INTRO; ++i)
            Frames(1);
    }
    // The intro of a level without seed choice skipped after the board's first drawn frame;
    // returns after the step that started play, counting the steps.
    int SkipIntro()
    {
        mApp->mBoard->mDrawCount = std::max(mApp->mBoard->mDrawCount, 1);
        mApp->mBoard->mCutScene->CancelIntro();
        int steps = 0;
        while (mApp->mGameScene == SCENE_LEVEL_INTRO && steps < 100) {
            Frames(1);
            ++steps;
        }
        return steps;
    }
    // A level won: the board says so and the application's next step ends it.
    void WinLevel()
    {
        mApp->mBoard->mLevelComplete = true;
        mApp->CheckForGameEnd();
        mApp->ProcessSafeDeleteList();
    }
};

TEST_F(BoardScene, FromTheTitleIntoTheFirstLevelAThousandStepsAndBackToTheMenu)
{
    mApp->mTitleScreen = new TitleScreen(mApp.get());
    mApp->mWidgetManager->AddWidget(mApp->mTitleScreen);
    mApp->FastLoad(GAMEMODE_ADVENTURE);
    EXPECT_EQ(mApp->mTitleScreen, nullptr);
    ASSERT_NE(mApp->mBoard, nullptr);
    EXPECT_EQ(mApp->mGameScene, SCENE_LEVEL_INTRO);
    EXPECT_NE(mApp->mSeedChooserScreen, nullptr);
    EXPECT_EQ(mApp->mBoardResult, BOARDRESULT_NONE);
    Board* board = mApp->mBoard;
    EXPECT_EQ(board->mLevel, 1);

    // The intro waits for the board's first drawn frame.
    Frames(3);
    EXPECT_EQ(mApp->mGameScene, SCENE_LEVEL_INTRO);
    EXPECT_EQ(board->mCutScene->mClock, 0);
    // Skipped, it places the mowers and hands over to play at its second step.
    EXPECT_EQ(SkipIntro(), 2);
    EXPECT_EQ(mApp->mGameScene, SCENE_PLAYING);
    EXPECT_EQ(mApp->mSeedChooserScreen, nullptr);
    EXPECT_EQ(board->CountUntriggerDoziMowers(), 1);
    EXPECT_EQ(board->mLevelNameCountdown, 999);

    // The counters also ran in the four intro frames before play: three before the first drawn
    // frame and the skip's first.
    Frames(899);
    EXPECT_EQ(board->mMainCounter, 904);
    EXPECT_EQ(board->mTutorialState, TUTORIAL_STEP_L1_TAKE_PACKET);
    Frames(100);
    EXPECT_EQ(mApp->mAppCounter, 1004);
    EXPECT_EQ(board->mMainCounter, 1004);
    EXPECT_EQ(board->mEffectCounter, 1004);
    EXPECT_EQ(board->mLevelNameCountdown, 0);
    EXPECT_EQ(board->mTutorialState, TUTORIAL_STEP_L1_TAKE_PACKET);

    mApp->DoBackToMain(false);
    EXPECT_EQ(mApp->mBoard, nullptr);
    EXPECT_EQ(mApp->mGameScene, SCENE_MENU);
    ASSERT_NE(mApp->mGameSelector, nullptr);
    EXPECT_EQ(mApp->mGameSelector->mX, -Kova::MAIN_MENU_ORIGIN_X);
    Frames(1);
}

TEST_F(BoardScene, TheSecondLevelShowsTheSunflowerAdviceAtFrame900)
{
    mProfile.mLevel = 2;
    mApp->PreNewGame(GAMEMODE_ADVENTURE, false);
    SkipIntro();
    Frames(897);
    Board* board = mApp->mBoard;
    EXPECT_EQ(board->mMainCounter, 899);
    EXPECT_EQ(board->mTutorialState, TUTORIAL_STEP_NONE);
    Frames(1);
    EXPECT_EQ(board->mTutorialState, TUTORIAL_STEP_L2_TAKE_SUNFLOWER);
    EXPECT_EQ(board->mTutorialTimer, 500);
    EXPECT_EQ(board->mAdviceType, ADVICE_NONE);
    Frames(100);
    EXPECT_EQ(board->mTutorialState, TUTORIAL_STEP_L2_TAKE_SUNFLOWER);
}

TEST_F(BoardScene, AFinishedAdventureGoesStraightToTheNextLevelExceptAtAwardLevels)
{
    mProfile.mFinishedAdventure = 1;
    mProfile.mLevel = 5;
    mApp->PreNewGame(GAMEMODE_ADVENTURE, false);
    WinLevel();
    EXPECT_EQ(mProfile.mLevel, 6);
    ASSERT_NE(mApp->mBoard, nullptr);
    EXPECT_EQ(mApp->mBoard->mLevel, 6);
    EXPECT_EQ(mApp->mGameScene, SCENE_LEVEL_INTRO);

    mProfile.mLevel = 9;
    mApp->PreNewGame(GAMEMODE_ADVENTURE, false);
    WinLevel();
    EXPECT_EQ(mApp->mBoard, nullptr);
    EXPECT_EQ(mApp->mGameScene, SCENE_AWARD);
    ASSERT_NE(mApp->mAwardScreen, nullptr);
    EXPECT_EQ(mApp->mAwardScreen->mAwardType, AWARD_FORLEVEL);
    EXPECT_EQ(mProfile.mLevel, 10);
}

TEST_F(BoardScene, LevelFiftyFinishesTheAdventure)
{
    mProfile.mLevel = 50;
    mApp->PreNewGame(GAMEMODE_ADVENTURE, false);
    WinLevel();
    EXPECT_EQ(mProfile.mLevel, 1);
    EXPECT_EQ(mProfile.mFinishedAdventure, 1);
    EXPECT_EQ(mProfile.mFirstFinishSignPending, 1);
    AwardScreen* award = mApp->mAwardScreen;
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->mAwardType, AWARD_CREDITS_ZOMBIENOTE);
    mApp->KillAwardScreen();
    EXPECT_EQ(mApp->mAwardScreen, award);

    mProfile.mLevel = 50;
    mApp->PreNewGame(GAMEMODE_ADVENTURE, false);
    WinLevel();
    EXPECT_EQ(mProfile.mFinishedAdventure, 2);
    EXPECT_EQ(mApp->mAwardScreen, award) << "the award screen is made once and reused";
    EXPECT_EQ(award->mAwardType, AWARD_FORLEVEL);
}

TEST_F(BoardScene, AWonSurvivalStageLeadsToTheNextOnTheSameBoard)
{
    mApp->PreNewGame(GAMEMODE_SURVIVAL_NORMAL_STAGE_2, false);
    ChooseSeedsAndStart();
    Board* board = mApp->mBoard;
    EXPECT_EQ(mApp->mGameScene, SCENE_PLAYING);
    WinLevel();
    EXPECT_EQ(mApp->mBoard, board);
    EXPECT_EQ(board->mChallenge->mSurvivalStage, 1);
    EXPECT_FALSE(board->mLevelComplete);
    EXPECT_EQ(mApp->mGameScene, SCENE_LEVEL_INTRO);
    EXPECT_NE(mApp->mSeedChooserScreen, nullptr);
    ChooseSeedsAndStart();
    EXPECT_EQ(mApp->mGameScene, SCENE_PLAYING);
}

TEST_F(BoardScene, PuzzlesAndMiniGamesAwardOnlyTheirFirstWin)
{
    mProfile.mFinishedAdventure = 1;
    mApp->PreNewGame(GAMEMODE_SCARY_POTTER_2, false);
    WinLevel();
    EXPECT_EQ(mProfile.mChallengeRecords[50], 1);
    EXPECT_EQ(mProfile.mUnlockPendingVaseBreaker, 1);
    EXPECT_EQ(mApp->mGameScene, SCENE_AWARD);
    mApp->KillAwardScreen();

    mApp->PreNewGame(GAMEMODE_SCARY_POTTER_2, false);
    WinLevel();
    EXPECT_EQ(mProfile.mChallengeRecords[50], 2);
    EXPECT_EQ(mApp->mGameScene, SCENE_MENU);
    EXPECT_EQ(mApp->mGameSelector->mX, -Kova::QUICKPLAY_ORIGIN_X);

    // Before the adventure is finished puzzle 52 unlocks nothing.
    mProfile.mFinishedAdventure = 0;
    mApp->PreNewGame(GAMEMODE_SCARY_POTTER_3, false);
    EXPECT_FALSE(mApp->UpdatePlayerProfileForFinishingLevel());
    EXPECT_EQ(mProfile.mUnlockPendingPuzzle, 0);
}

TEST_F(BoardScene, QuickPlayReturnsToItsStripWithTheLevelHighlighted)
{
    mApp->PreNewGame(GAMEMODE_QUICKPLAY_5, false);
    WinLevel();
    GameSelector* menu = mApp->mGameSelector;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->mX, -Kova::QUICKPLAY_ORIGIN_X);
    EXPECT_EQ(menu->mQuickPlayArea, 16);

    const std::pair<int, int> buttons[] = {{73, 11}, {85, 12}, {99, 13}, {110, 14}, {120, 15}};
    for (auto [mode, button] : buttons) {
        mApp->mGameMode = static_cast<GameMode>(mode);
        mApp->ShowGameSelectorQuickPlay(false);
        EXPECT_EQ(mApp->mGameSelector->mQuickPlayArea, button) << mode;
    }
    // A mini-game returns to the strip of the mini-game packs.
    mApp->mGameMode = static_cast<GameMode>(20);
    mApp->ShowGameSelectorQuickPlay(false);
    EXPECT_EQ(mApp->mGameSelector->mQuickPlayArea, 17);
}

TEST_F(BoardScene, SlowAndFastMotion)
{
    mApp->PreNewGame(GAMEMODE_ADVENTURE, false);
    gSlowMo = true;
    Frames(8);
    EXPECT_EQ(mApp->mAppCounter, 2);
    gSlowMo = false;
    gFastMo = true;
    Frames(2);
    EXPECT_EQ(mApp->mAppCounter, 42);
    gFastMo = false;
}

TEST_F(BoardScene, RestartsCarryTheYetiMarkAndAPlayAgainBuildsAFreshBoard)
{
    mApp->PreNewGame(GAMEMODE_ADVENTURE, false);
    mApp->mBoard->mKilledYeti = true;
    mApp->FinishInGameRestartConfirmDialog(true);
    // The new board's wave plan takes the mark (it leaves the yeti out) and clears it.
    EXPECT_FALSE(mApp->mKilledYetiAndRestarted);
    EXPECT_EQ(mApp->mBoardResult, BOARDRESULT_NONE);
    EXPECT_EQ(mApp->mBoard->mLevelEntryKind, BOARDRESULT_RESTART);
    EXPECT_FALSE(mApp->mBoard->mKilledYeti);

    mApp->mKilledYetiAndRestarted = false;
    Board* before = mApp->mBoard;
    mApp->mBoardResult = BOARDRESULT_LOST;
    mApp->EndLevel();
    EXPECT_NE(mApp->mBoard, nullptr);
    EXPECT_NE(mApp->mBoard, before);
    EXPECT_EQ(mApp->mBoard->mLevelEntryKind, BOARDRESULT_LOST);
    EXPECT_EQ(mApp->mGameScene, SCENE_LEVEL_INTRO);
    EXPECT_FALSE(mApp->mKilledYetiAndRestarted);
}

TEST_F(BoardScene, NoSavedBattleStartsTheModeAfreshAndRestoreFails)
{
    EXPECT_FALSE(mApp->SaveFileExists());
    mApp->PreNewGame(GAMEMODE_ADVENTURE, true);
    EXPECT_NE(mApp->mBoard, nullptr);
    EXPECT_EQ(mApp->mGameScene, SCENE_LEVEL_INTRO);
    mApp->mRestoreGameMode = static_cast<GameMode>(3);
    EXPECT_FALSE(mApp->RestoreGame());
    EXPECT_EQ(mApp->mGameMode, GAMEMODE_ADVENTURE);
}

// A saved battle that cannot be read whole is kept aside before a save can cover it, logged,
// and told once in the message box; the start goes on without it.
TEST_F(BoardScene, ADamagedSavedBattleIsKeptAsideAndToldOnce)
{
    mApp->PreNewGame(GAMEMODE_ADVENTURE, true);
    ASSERT_NE(mApp->mBoard, nullptr);
    const std::string file = GetSavedGameName(GAMEMODE_ADVENTURE, int(mApp->mPlayerInfo->mId));
    ASSERT_TRUE(mApp->mBoard->SaveGame(file));
    std::string good;
    {
        std::ifstream in(file, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    mApp->KillBoard();
    mApp->ProcessSafeDeleteList();
    // The zombie pool's used count follows the header block and the board block.
    constexpr size_t kZombiesUsed = 4 + 12 + 4 + 22124 + 4;
    ASSERT_GT(good.size(), kZombiesUsed + 4);
    for (const auto& [name, bytes] : testsupport::DamagedCopies(good, 4, kZombiesUsed)) {
        SCOPED_TRACE(name);
        testsupport::PutDamagedCopy(file, bytes);
        platform::TakeFileNotices();
        platform::LogCapture log;
        mApp->mRestoreGameMode = GAMEMODE_ADVENTURE;
        EXPECT_FALSE(mApp->RestoreGame());
        EXPECT_EQ(mApp->mBoard, nullptr);
        EXPECT_TRUE(log.Contains(platform::DamagedName(file)));
        EXPECT_TRUE(std::filesystem::exists(platform::DamagedName(file)));
        EXPECT_FALSE(mApp->SaveFileExists());

        mApp->ShowFileNotices();
        ASSERT_NE(mApp->GetDialog(DIALOG_DAMAGED_FILES), nullptr);
        mApp->ButtonDepress(2000 + DIALOG_DAMAGED_FILES);
        mApp->ProcessSafeDeleteList();
        EXPECT_EQ(mApp->GetDialog(DIALOG_DAMAGED_FILES), nullptr);
        mApp->ShowFileNotices();
        EXPECT_EQ(mApp->GetDialog(DIALOG_DAMAGED_FILES), nullptr);
    }
}

// A saved battle that stands under its name but cannot be read is never taken for no battle:
// the player is told its name and the system's reason, and it is kept aside where the next
// save of the level cannot write over it, or told that the next save will.
TEST_F(BoardScene, AnUnreadableSavedBattleIsToldWithItsReasonAndKept)
{
    const std::string file = GetSavedGameName(GAMEMODE_ADVENTURE, int(mApp->mPlayerInfo->mId));
    const std::string shown = "userdata/" + std::filesystem::path(file).filename().string();
    const struct {
        const char* what;
        const char* reason;
        void (*make)(const std::string& path);
    } cases[] = {
        {"a folder", "Is a directory",
         [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); }},
        {"a link to itself", "Too many levels of symbolic links",
         [](const std::string& path) { ASSERT_EQ(symlink(path.c_str(), path.c_str()), 0); }},
        // Root reads a file of any mode; the case holds for any other user.
        {"a file without read permission", "Permission denied",
         [](const std::string& path) {
             std::ofstream(path) << "battle";
             std::filesystem::permissions(path, std::filesystem::perms::none);
         }},
    };
    for (const auto& c : cases) {
        if (geteuid() == 0 && std::string(c.reason) == "Permission denied")
            continue;
        for (const bool setAside : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (setAside ? "" : ", not moved aside"));
            std::filesystem::remove_all(file);
            std::filesystem::remove_all(platform::DamagedName(file));
            c.make(file);
            platform::TakeFileNotices();
            platform::RefuseSettingAside(!setAside);
            mApp->mRestoreGameMode = GAMEMODE_ADVENTURE;
            EXPECT_FALSE(mApp->RestoreGame());
            mApp->mGameMode = GAMEMODE_ADVENTURE;
            EXPECT_FALSE(mApp->TryLoadGame());
            platform::RefuseSettingAside(false);
            EXPECT_EQ(mApp->mBoard, nullptr);
            const std::string told = "The saved battle " + shown + " could not be read (" +
                                     c.reason + "); " +
                                     (setAside ? "it is kept as " + shown + ".damaged."
                                               : "the next save of its level will replace it.");
            const std::vector<std::string> notices = platform::TakeFileNotices();
            EXPECT_EQ(notices, std::vector<std::string>{told});
            std::error_code error;
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(
                setAside ? platform::DamagedName(file) : file, error)));

            platform::AddFileNotice(told);
            mApp->ShowFileNotices();
            Kova::Dialog* box = mApp->GetDialog(DIALOG_DAMAGED_FILES);
            ASSERT_NE(box, nullptr);
            EXPECT_NE(box->mLinesText.find(L"could not be read"), KovaString::npos);
            mApp->ButtonDepress(2000 + DIALOG_DAMAGED_FILES);
            mApp->ProcessSafeDeleteList();
        }
    }
    std::filesystem::remove_all(file);
    std::filesystem::remove_all(platform::DamagedName(file));
}

} // namespace
