// The end of a level: the won level's sequence of mower coins, the zombies reaching the house,
// the saving and booking of a stop during the level end, achievements; and the tutorial's steps
// and the advice messages' one-shot rule.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "game/app/DialogIds.h"
#include "game/app/TurvCommon.h"
#include "game/board/SavedGame.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/StoreItem.h"
#include "game/objects/Coin.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/screens/CutScene.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieDefinitions.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/board/ReadyMowers.h"

namespace {

// Brings a level into play, ends it in one of several ways and checks what is paid, booked, saved
// and shown. Playing does the set-up; a test then calls FadeOutLevel, ZombiesWon or TryToSaveGame,
// or kills the last zombie, and steps the board by hand where time matters. Results are read from
// the board, the application and the profile. The profile outlives the boards of a test, so coins,
// records and achievements carry over from one board to the next. The tutorial and advice tests
// use the same set-up and read the board's message widget.
class BoardLevelEnd : public BoardFixture {
protected:
    // The definitions must be loaded before a board makes particles; the tutorial arrow is one of
    // them.
    BoardLevelEnd() { ZelParticleLoadDefinitions(gTurvParticleArray, kTurvParticleCount); }
    ~BoardLevelEnd() override
    {
        // The order matters: the board goes first, then the effects still alive, and last the
        // definitions that those effects were made from.
        mApp->KillBoard();
        mEffects.EffectSystemFreeAll();
        ZelParticleFreeDefinitions();
    }

    // A level in play with its mowers.
    Board* Playing(int mode, int level, int finished)
    {
        // SetUp leaves the intro out, so the mowers and the start of the level are done by hand
        // here. The mowers have to exist before they can be made ready, and the scene must be the
        // playing one, since NeedSaveGame refuses during the intro.
        Board* board = SetUp(mode, level, finished);
        board->InitDoziMowers();
        ReadyMowers(board);
        board->StartLevel();
        mApp->mGameScene = SCENE_PLAYING;
        return board;
    }

    // Tests compare this label with Text of the expected key, so they do not depend on the wording
    // of the strings.
    static KovaString Shown(Board* board) { return board->mAdvice->mLabel; }
    static KovaString Text(const wchar_t* key) { return ZelStringTranslate(key); }
};

TEST_F(BoardLevelEnd, AWonLevelTurnsItsMowersIntoCoinsBottomRowFirstThenEnds)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 3, 1);
    ASSERT_EQ(board->CountUntriggerDoziMowers(), 5);
    board->FadeOutLevel();
    EXPECT_EQ(board->mLevelEndCountdown, 600);
    EXPECT_EQ(board->mDoziMowerCoinCountdown, 200);
    EXPECT_EQ(mApp->mLastLevelStats->mUnusedDoziMowers, 5);

    // (step, mowers left) at each coin; the step where the countdown passes 300 plays the
    // light-fill and pays nothing.
    std::vector<std::pair<int, int>> coins;
    std::vector<int> rows;
    int step = 0;
    // The limit of 700 lies above the expected 600, so a sequence that never completes fails the
    // test and does not hang it.
    while (!board->mLevelComplete && step < 700) {
        ++step;
        const int before = board->CountCoinByType(COIN_GOLD);
        // Fetched before the step, because the step that pays a coin uses up its mower and the
        // next one would be found afterwards.
        DoziMower* bottom = board->GetBottomDoziMower();
        board->UpdateLevelEndSequence();
        board->ProcessDeleteQueue();
        if (board->CountCoinByType(COIN_GOLD) != before) {
            coins.emplace_back(step, board->CountUntriggerDoziMowers());
            rows.push_back(bottom->mRow);
        }
    }
    EXPECT_EQ(step, 600);
    // The first coin comes after 200 steps and the others 40 apart. The light-fill falls between
    // the third and fourth and costs one step, so the fourth comes at 321 and not at 320, and the
    // fifth 40 later at 361.
    const std::vector<std::pair<int, int>> expected = {
        {200, 4}, {240, 3}, {280, 2}, {321, 1}, {361, 0}};
    EXPECT_EQ(coins, expected);
    EXPECT_EQ(rows, (std::vector<int>{4, 3, 2, 1, 0}));
}

TEST_F(BoardLevelEnd, TheLevelEndIsShorterOnTheLevelsBeforeAnAward)
{
    // These levels count down from 500, against 600 on level 3 in the test above.
    for (int level : {9, 19, 29, 39, 49}) {
        Board* board = Playing(GAMEMODE_ADVENTURE, level, 1);
        board->FadeOutLevel();
        EXPECT_EQ(board->mLevelEndCountdown, 500) << level;
        mApp->KillBoard();
    }
}

TEST_F(BoardLevelEnd, ZombiesInTheHouseEndTheLevelByMode)
{
    const struct {
        int mode;
        bool dialog; // a game-over dialog instead of the cut scene
    } cases[] = {{GAMEMODE_ADVENTURE, false}, {23, true}, {60, true}, {69, true}};
    for (const auto& c : cases) {
        Board* board = Playing(c.mode, 5, 1);
        mApp->mGameScene = SCENE_PLAYING;
        Zombie* zombie = board->AddZombieInRow(ZOMBIE_NORMAL, 1, 0);
        Zombie* offLeft = board->AddZombieInRow(ZOMBIE_NORMAL, 2, 0);
        ASSERT_NE(zombie, nullptr);
        // This second zombie has gone far past the left edge; losing must remove it, though it is
        // not the one that won.
        offLeft->mPosX = -200;
        // A running stage counter must be stopped by the loss, or a lost battle could still go on
        // to its next stage.
        board->mNextSurvivalStageCounter = 300;
        board->ZombiesWon(zombie);
        EXPECT_EQ(mApp->mBoardResult, BOARDRESULT_LOST) << c.mode;
        EXPECT_EQ(board->mNextSurvivalStageCounter, 0) << c.mode;
        EXPECT_TRUE(offLeft->mDead) << c.mode;
        EXPECT_EQ(mApp->GetDialog(DIALOG_GAME_OVER) != nullptr, c.dialog) << c.mode;
        // The modes with a dialog stay in the playing scene behind it; the others change to the
        // scene of the zombies' win.
        EXPECT_EQ(mApp->mGameScene, c.dialog ? SCENE_PLAYING : SCENE_ZOMBIES_WON) << c.mode;
        // Closed before the next case, or a dialog left over from this one would satisfy its
        // check.
        mApp->KillDialog(DIALOG_GAME_OVER);
        mApp->KillBoard();
    }
}

TEST_F(BoardLevelEnd, ALostSurvivalRunKeepsItsBestFlags)
{
    Board* board = Playing(1, 1, 1);
    // No flag count is as low as -1, so even a run with 0 flags shows that the record was written.
    mProfile.mChallengeRecords[0] = -1;
    board->ZombiesWon(board->AddZombieInRow(ZOMBIE_NORMAL, 1, 0));
    EXPECT_EQ(mProfile.mChallengeRecords[0], board->GetSurvivalFlagsCompleted());
    EXPECT_EQ(mApp->mGameScene, SCENE_ZOMBIES_WON);
}

TEST_F(BoardLevelEnd, AStopDuringTheLevelEndBooksTheWinOnceAndLeavesNoFile)
{
    // Without this purchase level 50 on the roof would have no mowers, and the coins below would
    // have nothing to count.
    mProfile.mPurchases[STORE_ITEM_ROOF_CLEANER] = 1;
    Board* board = Playing(GAMEMODE_ADVENTURE, 50, 1);
    const int mowers = board->CountUntriggerDoziMowers();
    ASSERT_GT(mowers, 0);
    // The 7 has to be the profile's id: TryToSaveGame is given no name and must arrive at this
    // same file.
    const std::string file = GetSavedGameName(GAMEMODE_ADVENTURE, 7);
    // A real save is written first, so that its absence later proves a removal and not just that
    // nothing was saved.
    ASSERT_TRUE(board->SaveGame(file));
    board->FadeOutLevel();
    const int coins = mProfile.mCoins;
    // Once the level end has begun this does not save. It books the win at once: the finished
    // count goes from 1 to 2, each mower left pays one gold coin, and the old file is removed so
    // that the won level cannot be resumed.
    board->TryToSaveGame();
    EXPECT_EQ(std::fopen(file.c_str(), "rb"), nullptr);
    EXPECT_EQ(mProfile.mFinishedAdventure, 2);
    EXPECT_EQ(mProfile.mCoins - coins, mowers * Coin::GetCoinValue(COIN_GOLD));
    // The mowers are used up by the payment, which keeps a later call from paying for them again.
    EXPECT_EQ(board->CountUntriggerDoziMowers(), 0);
    // A second stop and the level's own end book nothing more.
    board->TryToSaveGame();
    board->mLevelComplete = true;
    mApp->CheckForGameEnd();
    EXPECT_EQ(mProfile.mFinishedAdventure, 2);
    EXPECT_EQ(mProfile.mCoins - coins, mowers * Coin::GetCoinValue(COIN_GOLD));
}

// A survival stage's last zombie, the fifth stage's as any other's: no trophy, but the stage
// transition, which saves the battle a step before it ends and so books the flags; the next stage
// begins on the same board, and the battle saved at the hand-over stays on disk. Five flags beat
// normal survival.
TEST_F(BoardLevelEnd, AWonSurvivalStageAlwaysLeadsToTheNext)
{
    const std::string file =
        GetSavedGameName(GAMEMODE_SURVIVAL_NORMAL_STAGE_1, static_cast<int>(mProfile.mId));
    // A reference, so each check below sees the record as it stands at that moment.
    const int& record =
        mProfile.mChallengeRecords[TurvApp::GetChallengeIndex(GAMEMODE_SURVIVAL_NORMAL_STAGE_1)];
    // Stages count from 0, so winning stage 3 makes four flags and winning stage 4 makes the five
    // that beat the mode.
    for (int stage : {3, 4}) {
        Board* board = Playing(GAMEMODE_SURVIVAL_NORMAL_STAGE_1, 1, 1);
        board->mChallenge->mSurvivalStage = stage;
        // With every wave already come, the zombie added next is the last one, and its death ends
        // the stage.
        board->mCurrentWave = board->mNumWaves;
        Zombie* last = board->AddZombieInRow(ZOMBIE_NORMAL, 2, 0);
        last->mPosX = 500;
        last->DieWithLoot();
        bool trophy = false;
        Coin* coin = nullptr;
        while (board->IterateCoins(coin))
            trophy = trophy || coin->mType == COIN_TROPHY;
        EXPECT_FALSE(trophy) << stage;
        // The ordinary level end must not have started; the stage counter runs in its place, from
        // 500.
        EXPECT_LT(board->mLevelEndCountdown, 0) << stage;
        ASSERT_EQ(board->mNextSurvivalStageCounter, 500) << stage;
        int steps = 0;
        while (!board->mLevelComplete && steps < 600) {
            board->UpdateLevelEndSequence();
            ++steps;
        }
        EXPECT_EQ(steps, 500) << stage;
        EXPECT_EQ(record, stage + 1);
        EXPECT_EQ(mApp->HasBeatenChallenge(GAMEMODE_SURVIVAL_NORMAL_STAGE_1), stage == 4);

        mApp->CheckForGameEnd();
        // Going on to the next stage keeps the board object, so pointers to it stay good across
        // CheckForGameEnd.
        ASSERT_EQ(mApp->mBoard, board) << stage;
        EXPECT_EQ(board->mChallenge->mSurvivalStage, stage + 1);
        EXPECT_EQ(mApp->mGameScene, SCENE_LEVEL_INTRO);
        EXPECT_FALSE(board->mLevelComplete);

        // The hand-over's battle: the won stage with every wave come, one step before the next.
        mApp->MakeNewBoard();
        // The save is loaded into a new board, as the one played has already moved on to the next
        // stage. From here mApp->mBoard is the restored one.
        Board* restored = mApp->mBoard;
        ASSERT_TRUE(TurvLoadGame(restored, file)) << stage;
        EXPECT_EQ(restored->mChallenge->mSurvivalStage, stage);
        // The battle was saved with one step left on the counter, still in the won stage but with
        // its flags counted: for stage 3 that is 3 + 1 = 4.
        EXPECT_EQ(restored->mNextSurvivalStageCounter, 1);
        EXPECT_EQ(restored->GetSurvivalFlagsCompleted(), stage + 1);
        mApp->KillBoard();
        mApp->ProcessSafeDeleteList();
        // Removed so that the next round cannot load this round's battle by mistake.
        std::remove(file.c_str());
    }
}

TEST_F(BoardLevelEnd, SavingNeedsAPlayedLevelOutsideTheGardenAndTheIntroShow)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 3, 1);
    EXPECT_TRUE(board->NeedSaveGame());
    mApp->mGameScene = SCENE_LEVEL_INTRO;
    EXPECT_FALSE(board->NeedSaveGame());
    mApp->mGameScene = SCENE_PLAYING;
    // The scene is the playing one again, so it is the mode alone that refuses the save here.
    for (int mode : {42, 43, 71}) {
        mApp->mGameMode = GameMode(mode);
        EXPECT_FALSE(board->NeedSaveGame()) << mode;
    }
}

TEST_F(BoardLevelEnd, AchievementsAreEarnedOnceAndShownOnlyWhenTold)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 3, 1);
    // The result tells whether the achievement is new, and the second argument whether to show it.
    // A repeated grant returns false and shows nothing even when told to, so one earned silently
    // stays unshown.
    EXPECT_TRUE(board->GrantAchievement(5, false));
    EXPECT_TRUE(mProfile.mAchievementEarned[5]);
    EXPECT_FALSE(mProfile.mAchievementShown[5]);
    EXPECT_FALSE(board->GrantAchievement(5, true));
    EXPECT_FALSE(mProfile.mAchievementShown[5]);
    EXPECT_TRUE(board->GrantAchievement(6, true));
    EXPECT_TRUE(mProfile.mAchievementShown[6]);
    // The announcement goes through the advice widget, which is why its label is filled now.
    EXPECT_FALSE(Shown(board).empty());

    // A day level won with only mushrooms and no mower or chomper kills.
    board->mOnlyMushrooms = true;
    board->mNoMowerOrChomperKills = true;
    EXPECT_TRUE(board->CheckForPostGameAchievements());
    EXPECT_TRUE(mProfile.mAchievementEarned[11]);
    EXPECT_TRUE(mProfile.mAchievementEarned[16]);
    EXPECT_FALSE(mProfile.mAchievementEarned[12]);
    // The conditions still hold, but both achievements are already earned, so the second check
    // reports nothing new.
    EXPECT_FALSE(board->CheckForPostGameAchievements());
}

TEST_F(BoardLevelEnd, TheFirstLessonWaitsForSunThenPointsAtThePacket)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 1, 0);
    // With a peashooter already on the lawn, the step starts with a wait for sun and no arrow.
    board->AddPlant(0, 2, SEED_PEASHOOTER, SeedType(-1));
    board->SetTutorialState(TUTORIAL_STEP_L1_TAKE_PACKET);
    EXPECT_EQ(Shown(board), Text(L"[ADVICE_ENOUGH_SUN]"));
    EXPECT_EQ(board->mTutorialArrowID, 0u);
    // The wait lasts 400 updates: 399 change nothing, and the next one swaps the text and puts up
    // the arrow. The timer then rests at -1, so the change does not come a second time.
    for (int i = 0; i < 399; ++i)
        board->UpdateTutorial();
    EXPECT_EQ(Shown(board), Text(L"[ADVICE_ENOUGH_SUN]"));
    board->UpdateTutorial();
    EXPECT_EQ(Shown(board), Text(L"[ADVICE_CLICK_PEASHOOTER]"));
    EXPECT_NE(mApp->ParticleTryToGet(board->mTutorialArrowID), nullptr);
    EXPECT_EQ(board->mTutorialTimer, -1);
    board->SetTutorialState(TUTORIAL_STEP_L1_PLACE_ON_GRASS);
    // Leaving the packet step must take its arrow away, and an id of 0 stands for no arrow.
    EXPECT_EQ(board->mTutorialArrowID, 0u);
}

TEST_F(BoardLevelEnd, EnteringATutorialStepDoesItsOneThing)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 2, 0);
    board->mCurrentWave = 0;
    board->SetTutorialState(TUTORIAL_STEP_L2_THREE_SUNFLOWERS);
    // The countdown is set only while no wave has come. With the first wave out, the same step
    // leaves the 7 alone, so a running attack is not put off.
    EXPECT_EQ(board->mZombieCountdown, 1000);
    board->mCurrentWave = 1;
    board->mZombieCountdown = 7;
    board->SetTutorialState(TUTORIAL_STEP_L2_THREE_SUNFLOWERS);
    EXPECT_EQ(board->mZombieCountdown, 7);

    // In this language the slot machine's message is moved up by 30.
    mApp->mLanguage = "ja";
    board->SetTutorialState(TUTORIAL_STEP_SLOT_PULL);
    EXPECT_EQ(board->mAdvice->mOffsetY, -30);
    EXPECT_EQ(board->mAdviceType, AdviceType(40));
    board->SetTutorialState(TUTORIAL_STEP_SLOT_PULLED);
    EXPECT_EQ(board->mAdviceType, ADVICE_NONE);

    board->SetTutorialState(TUTORIAL_STEP_SHOVEL_TAKE);
    EXPECT_NE(board->mTutorialArrowID, 0u);
    board->SetTutorialState(TUTORIAL_STEP_SHOVEL_DIG);
    EXPECT_EQ(board->mTutorialArrowID, 0u);
    // Some advice is put up first, so that the duration of 0 below shows that the last shovel step
    // cleared it.
    board->DisplayAdvice(L"[ADVICE_HUGE_WAVE]", MESSAGE_STYLE_TUTORIAL_LEVEL_2, AdviceType(41));
    board->SetTutorialState(TUTORIAL_STEP_SHOVEL_DONE);
    EXPECT_EQ(board->mAdvice->mDuration, 0);
    EXPECT_EQ(board->mCutScene->mClock, 1500);
    EXPECT_EQ(board->mCutScene->mZeduTalkStart, 2410);
}

TEST_F(BoardLevelEnd, AdviceIsShownOncePerBoardAndClearedOnlyByItsOwner)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 3, 1);
    board->DisplayAdvice(L"[ADVICE_CLICK_SHOVEL]", MESSAGE_STYLE_HINT_STAYS, ADVICE_NONE);
    // Clearing names the type it means to remove. Type 23 does not own the message on screen, so
    // the message stays; ADVICE_NONE, under which it was posted, removes it.
    board->ClearAdvice(AdviceType(23));
    EXPECT_GT(board->mAdvice->mDuration, 0);
    board->ClearAdvice(ADVICE_NONE);
    EXPECT_EQ(board->mAdvice->mDuration, 0);

    board->DisplayAdvice(L"[ADVICE_SEED_REFRESH]", MESSAGE_STYLE_TUTORIAL_LEVEL_2, AdviceType(3));
    board->ClearAdvice(AdviceType(3));
    // The type was used on this board before, so the second call is ignored even though the first
    // message is gone. DisplayAdviceAgain passes over that rule.
    board->DisplayAdvice(L"[ADVICE_SEED_REFRESH]", MESSAGE_STYLE_TUTORIAL_LEVEL_2, AdviceType(3));
    EXPECT_EQ(board->mAdvice->mDuration, 0);
    board->DisplayAdviceAgain(L"[ADVICE_SEED_REFRESH]", MESSAGE_STYLE_TUTORIAL_LEVEL_2,
                              AdviceType(3));
    EXPECT_GT(board->mAdvice->mDuration, 0);
}

TEST_F(BoardLevelEnd, TheMoreSunflowersHintComesOnceOnItsLevels)
{
    const struct {
        int level;
        int sunflowersPlanted;
        bool shownBefore;
        bool hint;
    } cases[] = {{3, 0, false, true},
                 {5, 0, false, false},
                 {6, 5, false, false},
                 {7, 4, false, true},
                 {4, 0, true, false}};
    for (const auto& c : cases) {
        Board* board = Playing(GAMEMODE_ADVENTURE, c.level, 0);
        // The flag is global and outlives the boards, so each case sets it anew.
        gShownMoreSunTutorial = c.shownBefore;
        // The wave and the sun are the same in all cases, so the differences come from the table
        // alone.
        board->mCurrentWave = 5;
        board->mSunMoney = 500;
        board->mSunflowersPlanted = c.sunflowersPlanted;
        board->UpdateTutorial();
        EXPECT_EQ(board->mTutorialState == TUTORIAL_STEP_MORE_SUN_TAKE_SUNFLOWER, c.hint)
            << c.level;
        EXPECT_EQ(gShownMoreSunTutorial, c.hint || c.shownBefore) << c.level;
        mApp->KillBoard();
    }
    // Put back for the tests that run after this one in the same process.
    gShownMoreSunTutorial = false;
}

} // namespace
