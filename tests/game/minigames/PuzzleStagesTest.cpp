// The puzzle runs' stages: which stages give loot, the loot drawn, the wipe between stages, the
// board's countdown that lays out the next vases, and a battle saved between clear and layout.
#include <gtest/gtest.h>

#include <set>

#include "framework/util/MTRand.h"
#include "game/board/SavedGame.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/zombies/ZombieDefinitions.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

// Drives the stage cycle of the puzzle modes on a real board: whether a finished stage pays loot,
// what drops, how the board is cleared and when the next vases appear. The tests write
// mSurvivalStage and mNextSurvivalStageCounter by hand, so a late stage or the last tick of a
// countdown is reached without playing up to it. One challenge or board call then moves the state
// on, and the checks read the result from the same board.
class PuzzleStages : public MiniGameFixture {};

TEST_F(PuzzleStages, AwardStagesComeEveryPeriodOfTheEndlessRuns)
{
    // Stages count from zero, so the vase run pays when stage + 1 is a multiple of 10 (9, 19, 29)
    // and the other endless run when it is a multiple of 3 (2, 5, 8). Modes 50 and 63 pay at stage
    // 0 already, while mode 106 pays at neither stage tried.
    const struct {
        int mMode;
        int mStage;
        bool mAward;
    } cases[] = {
        {GAMEMODE_SCARY_POTTER_ENDLESS, 9, true},
        {GAMEMODE_SCARY_POTTER_ENDLESS, 19, true},
        {GAMEMODE_SCARY_POTTER_ENDLESS, 29, true},
        {GAMEMODE_SCARY_POTTER_ENDLESS, 10, false},
        {GAMEMODE_SCARY_POTTER_ENDLESS, 0, false},
        {GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS, 2, true},
        {GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS, 5, true},
        {GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS, 8, true},
        {GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS, 3, false},
        {50, 0, true},
        {63, 0, true},
        {GAMEMODE_ADVENTURE, 9, false},
        {106, 9, false},
        {106, 0, false},
    };
    for (const auto& c : cases) {
        Board* board = SetUp(c.mMode, c.mMode == GAMEMODE_ADVENTURE ? 35 : 1, 1);
        board->mChallenge->mSurvivalStage = c.mStage;
        EXPECT_EQ(board->mChallenge->PuzzleIsAwardStage(), c.mAward)
            << "mode " << c.mMode << " stage " << c.mStage;
        mApp->KillBoard();
    }
}

TEST_F(PuzzleStages, AnAwardStageDropsLootAndAnotherStageEndsAtOnce)
{
    Board* board = SetUp(GAMEMODE_SCARY_POTTER_ENDLESS, 1, 1);
    mApp->mGameScene = SCENE_PLAYING;
    Challenge& c = *board->mChallenge;
    // Stage 3 is the fourth, not a tenth, so the countdown of 500 starts at once and no coin
    // falls.
    c.mSurvivalStage = 3;
    c.PuzzlePhaseComplete(4, 2);
    EXPECT_EQ(board->mNextSurvivalStageCounter, 500);
    EXPECT_TRUE(board->mLevelAwardSpawned);
    EXPECT_EQ(board->mCoins.mLiveCount, 0u);

    // A garden that takes neither plants nor chocolate turns those rolls into money bags.
    std::set<int> kinds;
    // The loot is drawn at random, so the generator is reseeded until both kinds have turned up;
    // fixed seeds keep the run repeatable.
    for (unsigned long seed = 1; seed < 200 && kinds.size() < 2; ++seed) {
        Kova::gCommonMTRand = Kova::MTRand(seed);
        // With the pool emptied, a live count of 1 can only be the coin of this pass.
        board->mCoins.DataArrayFreeAll();
        c.mSurvivalStage = 9;
        c.PuzzlePhaseComplete(4, 2);
        ASSERT_EQ(board->mCoins.mLiveCount, 1u);
        Coin* coin = nullptr;
        board->IterateCoins(coin);
        kinds.insert(coin->mType);
        EXPECT_EQ(coin->mPosX, float(board->GridToPixelX(4, 2) + 40));
    }
    EXPECT_EQ(kinds, (std::set<int>{COIN_MONEY_BAG, COIN_AWARD_DIAMOND_BAG}));
}

TEST_F(PuzzleStages, TheClearWipesTheBoardAndCountsTheStageOnce)
{
    Board* board = SetUp(GAMEMODE_SCARY_POTTER_ENDLESS, 1, 1);
    mApp->mGameScene = SCENE_PLAYING;
    board->AddPlant(3, 1, SEED_PEASHOOTER, SEED_NONE);
    board->AddZombieInRow(ZOMBIE_NORMAL, 2, 0);
    Coin* sun = board->AddCoin(300, 200, COIN_SUN, COIN_MOTION_FROM_PLANT);
    board->AddCoin(320, 200, COIN_USABLE_SEED_PACKET, COIN_MOTION_FROM_PLANT);
    // These three fields get values other than their cleared ones, so the checks for false and
    // zero below show that the clear reset them.
    board->mLevelAwardSpawned = true;
    board->mNextSurvivalStageCounter = 7;
    board->mProgressMeterWidth = 80;
    ASSERT_GT(Vases().size(), 0u);

    Challenge& c = *board->mChallenge;
    c.PuzzleNextStageClear();
    EXPECT_EQ(c.mSurvivalStage, 1);
    EXPECT_TRUE(Vases().empty());
    GridItem* item = nullptr;
    EXPECT_FALSE(board->IterateGridItems(item));
    Plant* plant = nullptr;
    EXPECT_FALSE(board->IteratePlants(plant));
    // A wiped zombie may still be in the pool while it dies, so its state is checked instead of an
    // empty list.
    for (Zombie* zombie : Zombies())
        EXPECT_TRUE(zombie->IsDeadOrDying());
    EXPECT_FALSE(board->AreEnemyZombiesOnScreen());
    EXPECT_TRUE(Coins(COIN_USABLE_SEED_PACKET).empty());
    EXPECT_TRUE(sun->mCollected);
    EXPECT_FALSE(board->mLevelAwardSpawned);
    EXPECT_EQ(board->mNextSurvivalStageCounter, 0);
    EXPECT_EQ(board->mProgressMeterWidth, 0);
}

TEST_F(PuzzleStages, TheEndOfTheCountdownLaysOutTheNextEndlessStage)
{
    Board* board = SetUp(GAMEMODE_SCARY_POTTER_ENDLESS, 1, 1);
    mApp->mGameScene = SCENE_PLAYING;
    RemoveVases();
    // The first update leaves the counter at 1 and the board bare; the second brings it to 0,
    // which raises the stage to 1 and lays out 35 vases.
    board->mNextSurvivalStageCounter = 2;
    board->UpdateLevelEndSequence();
    EXPECT_TRUE(Vases().empty());
    board->UpdateLevelEndSequence();
    EXPECT_EQ(board->mChallenge->mSurvivalStage, 1);
    EXPECT_EQ(Vases().size(), 35u);
    EXPECT_FALSE(board->mLevelComplete);
}

TEST_F(PuzzleStages, TheAdventureRunClearsAtThreeHundredAndWaitsForRezuvZedu)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 35, 1);
    mApp->mGameScene = SCENE_PLAYING;
    RemoveVases();
    // One tick takes the counter from 301 to 300, where the clear runs, and the same update leaves
    // it at 100 instead of 300.
    board->mNextSurvivalStageCounter = 301;
    board->UpdateLevelEndSequence();
    EXPECT_EQ(board->mChallenge->mSurvivalStage, 1);
    EXPECT_EQ(board->mNextSurvivalStageCounter, 100);
    EXPECT_EQ(mApp->mRezuvZeduMessageIndex, 2700);
    EXPECT_TRUE(Vases().empty());
    // Counted down to the end, the adventure lays out nothing by itself.
    mApp->RezuvZeduDie();
    board->mNextSurvivalStageCounter = 1;
    board->UpdateLevelEndSequence();
    EXPECT_TRUE(Vases().empty());
}

TEST_F(PuzzleStages, ABattleSavedBetweenClearAndLayoutRepeatsTheClear)
{
    Board* board = SetUp(GAMEMODE_SCARY_POTTER_ENDLESS, 1, 1);
    mApp->mGameScene = SCENE_PLAYING;
    board->mChallenge->PuzzleNextStageClear();
    // The clear leaves the counter at 0, so a running countdown is set here to put the save
    // between clear and layout.
    board->mNextSurvivalStageCounter = 100;
    ASSERT_EQ(board->mChallenge->mSurvivalStage, 1);
    const std::vector<unsigned char> saved = TurvSaveGameBytes(board);
    mApp->KillBoard();
    mApp->MakeNewBoard();
    ASSERT_TRUE(TurvLoadGameBytes(mApp->mBoard, saved));
    // Loading turns 100 into 310 and takes the stage back from 1 to 0, so the repeated clear
    // counts up to 1 again and not on to 2.
    EXPECT_EQ(mApp->mBoard->mNextSurvivalStageCounter, 310);
    EXPECT_EQ(mApp->mBoard->mChallenge->mSurvivalStage, 0);
}

} // namespace
