// The mode rules object: its stored 192-byte record, an ordinary level passing through every
// hook, the planting refusals by mode, the one-time level award and the small services.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/board/SavedGameRecords.h"
#include "game/objects/CursorObject.h"
#include "game/objects/ObjectImage.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/zombies/ZombieDefinitions.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

// Checks the rules object from several sides: its byte layout when stored, the values it is built
// with, and the answers its hooks give for a mode and level. SetUp makes a board for a mode, a
// profile level and a number of finished runs, and the board owns the Challenge under test. The
// table tests build a fresh board for each case and kill it afterwards, so no state carries over.
// The record test writes through an ObjectImageSync over a byte vector and reads the same bytes
// back into a second object.
int32_t IntAt(const std::vector<unsigned char>& bytes, size_t at)
{
    int32_t value = 0;
    // Copying the bytes avoids reading an int through a pointer that may not be aligned for it.
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

class ChallengeHooks : public MiniGameFixture {};

TEST_F(ChallengeHooks, TheStoredRecordHasEachFieldAtItsOffsetAndReadsBack)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE);
    Challenge& c = *board->mChallenge;
    // The fields get mostly different values, so that two fields swapped in the record show up as
    // a wrong offset.
    c.mJumblixDragging = true;
    c.mJumblixDragX = 11;
    c.mJumblixDragY = 12;
    c.mJumblixCraters[2][3] = true;
    c.mJumblixUpgrades[1] = true;
    c.mJumblixChain = 13;
    c.mChallengeState = STATECHALLENGE_SCARY_POTTER_MALLETING;
    c.mChallengeStateCounter = 14;
    c.mConveyorBeltCounter = 15;
    c.mChallengeScore = 16;
    c.mShowBowlingLine = true;
    c.mLastConveyorSeedType = SEED_SQUASH;
    c.mSurvivalStage = 18;
    c.mSlotMachineRollCount = 19;
    c.mReanimChallenge = 0x10002;
    // The reserved fields are set to non-zero values to show that the writer stores zeros for them
    // and not their contents.
    c.mReserved[0] = 77;
    c.mChallengeGridX = 4;
    c.mChallengeGridY = 3;
    c.mScaryPotterPots = 22;
    c.mRainCounter = 23;
    c.mReserved2 = 78;

    std::vector<unsigned char> bytes;
    ObjectImageSync writer(bytes);
    SyncChallengeRecord(writer, c);
    ASSERT_EQ(bytes.size(), kStoredChallengeSize);

    // Whole 32-bit fields by byte offset. The flags are single bytes and are checked below; the
    // gaps after them, such as 13 to 15, align the next integer.
    const struct {
        size_t mOffset;
        int32_t mValue;
    } ints[] = {{0, 0},    {4, 0},         {8, 0},   {16, 11},  {20, 12},           {84, 13},
                {88, 9},   {92, 14},       {96, 15}, {100, 16}, {108, SEED_SQUASH}, {112, 18},
                {116, 19}, {120, 0x10002}, {124, 0}, {172, 4},  {176, 3},           {180, 22},
                {184, 23}, {188, 0}};
    for (const auto& field : ints)
        EXPECT_EQ(IntAt(bytes, field.mOffset), field.mValue) << "offset " << field.mOffset;
    EXPECT_EQ(bytes[12], 1);
    // The craters start at 24 and take one byte each, six to a column: [2][3] is at 24 + 12 + 3 =
    // 39. Nine columns make 54 bytes, which puts the upgrades at 24 + 54 = 78.
    EXPECT_EQ(bytes[24 + 2 * 6 + 3], 1);
    EXPECT_EQ(bytes[24 + 2 * 6 + 4], 0);
    EXPECT_EQ(bytes[78 + 1], 1);
    EXPECT_EQ(bytes[104], 1);
    // This stretch is stored as zeros, up to the grid position at 172.
    for (size_t at = 148; at < 172; ++at)
        EXPECT_EQ(bytes[at], 0) << at;

    Challenge back;
    ObjectImageSync reader(bytes.data(), bytes.size());
    SyncChallengeRecord(reader, back);
    EXPECT_FALSE(reader.Failed());
    EXPECT_TRUE(back.mJumblixDragging);
    EXPECT_TRUE(back.mJumblixCraters[2][3]);
    EXPECT_TRUE(back.mJumblixUpgrades[1]);
    EXPECT_TRUE(back.mShowBowlingLine);
    EXPECT_EQ(back.mChallengeState, STATECHALLENGE_SCARY_POTTER_MALLETING);
    EXPECT_EQ(back.mLastConveyorSeedType, SEED_SQUASH);
    EXPECT_EQ(back.mReanimChallenge, 0x10002u);
    EXPECT_EQ(back.mChallengeGridX, 4);
    EXPECT_EQ(back.mScaryPotterPots, 22);
    EXPECT_EQ(back.mRainCounter, 23);
    // The 77 set above never reached the bytes, so the object read back has zero here.
    EXPECT_EQ(back.mReserved[0], 0);
    EXPECT_TRUE(ChallengeRecordValid(back));
    // The record just passed with state 9; changing the state alone to 12 is enough to have it
    // rejected.
    back.mChallengeState = 12;
    EXPECT_FALSE(ChallengeRecordValid(back));
}

TEST_F(ChallengeHooks, AFreshObjectHoldsTheValuesOfConstruction)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE);
    // Built on its own, without being handed a board, yet it finds the running app and its current
    // board.
    Challenge fresh;
    EXPECT_EQ(fresh.mApp, mApp.get());
    EXPECT_EQ(fresh.mBoard, board);
    EXPECT_EQ(fresh.mLastConveyorSeedType, -1);
    EXPECT_EQ(fresh.mChallengeState, STATECHALLENGE_NORMAL);
    EXPECT_EQ(fresh.mReanimChallenge, 0u);
    // The last cell of the nine by six craters, so clearing only part of the array would not be
    // enough.
    EXPECT_FALSE(fresh.mJumblixCraters[8][5]);
}

TEST_F(ChallengeHooks, AnOrdinaryLevelPassesThroughEveryHook)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 3, 1);
    mApp->mGameScene = SCENE_PLAYING;
    Challenge& c = *board->mChallenge;
    // Taken before StartLevel, so that a change by either StartLevel or Update shows.
    const int countdown = board->mZombieCountdown;
    c.StartLevel();
    c.Update();
    HitResult nothing;
    EXPECT_FALSE(c.MouseDown(200, 150, 1, &nothing));
    EXPECT_FALSE(c.MouseMove(200, 150));
    EXPECT_FALSE(c.MouseUp(200, 150));
    EXPECT_EQ(c.CanPlantAt(8, 2, SEED_PEASHOOTER), 0);
    EXPECT_EQ(board->mZombieCountdown, countdown);
    EXPECT_EQ(board->mChallenge->mChallengeState, STATECHALLENGE_NORMAL);
    EXPECT_EQ(board->mGridItems.mLiveCount, 0u);
}

TEST_F(ChallengeHooks, PlantingIsRefusedByTheModesLines)
{
    // A code of 0 allows planting and other values are the reasons for refusal. The cases come in
    // pairs on both sides of a line: level 5 takes a wall-nut in column 2 but answers 7 in column
    // 3, while mode 60 takes seed 60 only from column 4 on and the bungee only before it. In mode
    // 68 the line binds seed 61 but not the peashooter.
    const struct {
        int mMode;
        int mProfileLevel;
        int mColumn;
        int mSeed;
        int mCode;
    } cases[] = {
        {GAMEMODE_ADVENTURE, 5, 2, SEED_WALL_NUT, 0},
        {GAMEMODE_ADVENTURE, 5, 3, SEED_WALL_NUT, 7},
        {60, 1, 3, 60, 1},
        {60, 1, 4, 60, 0},
        {60, 1, 3, SEED_ZOMBIE_BUNGEE, 0},
        {60, 1, 4, SEED_ZOMBIE_BUNGEE, 1},
        {65, 1, 4, 61, 1},
        {69, 1, 5, 61, 0},
        {68, 1, 5, 61, 1},
        {68, 1, 6, 61, 0},
        {68, 1, 2, SEED_PEASHOOTER, 0},
        {GAMEMODE_ADVENTURE, 50, 8, SEED_PEASHOOTER, 1},
        {GAMEMODE_ADVENTURE, 50, 7, SEED_PEASHOOTER, 0},
    };
    for (const auto& c : cases) {
        Board* board = SetUp(c.mMode, c.mProfileLevel, 1);
        EXPECT_EQ(board->mChallenge->CanPlantAt(c.mColumn, 2, SeedType(c.mSeed)), c.mCode)
            << "mode " << c.mMode << " level " << c.mProfileLevel << " column " << c.mColumn
            << " seed " << c.mSeed;
        mApp->KillBoard();
    }
}

TEST_F(ChallengeHooks, TheLevelAwardDropsOnceAndFinishesTheZombies)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 3, 1);
    Zombie* zombie = board->AddZombieInRow(ZOMBIE_NORMAL, 2, 0);
    ASSERT_NE(zombie, nullptr);
    board->mChallenge->SpawnLevelAward(4, 2);
    // The second call has to do nothing; a single money bag is expected below.
    board->mChallenge->SpawnLevelAward(4, 2);
    EXPECT_TRUE(board->mLevelAwardSpawned);
    EXPECT_EQ(mApp->mBoardResult, BOARDRESULT_WON);
    ASSERT_EQ(Coins(COIN_MONEY_BAG).size(), 1u);
    // The award lies 40 pixels right of the cell's left edge.
    EXPECT_EQ(Coins(COIN_MONEY_BAG)[0]->mPosX, float(board->GridToPixelX(4, 2) + 40));
    EXPECT_TRUE(zombie->IsDeadOrDying());
}

TEST_F(ChallengeHooks, TheAwardKindAndItsAftermathFollowTheMode)
{
    // An unfinished adventure level gives a seed packet where a finished one gave a money bag.
    // Mode 23 collects its trophy at once, and modes 23 and 60 leave the zombie alive.
    const struct {
        int mMode;
        int mFinished;
        CoinType mKind;
        bool mCollected;
        bool mZombieSpared;
    } cases[] = {
        {GAMEMODE_ADVENTURE, 0, COIN_AWARD_SEED_PACKET, false, false},
        {50, 1, COIN_TROPHY, false, false},
        {23, 1, COIN_TROPHY, true, true},
        {60, 1, COIN_TROPHY, false, true},
    };
    for (const auto& c : cases) {
        Board* board = SetUp(c.mMode, 3, c.mFinished);
        Zombie* zombie = board->AddZombieInRow(ZOMBIE_NORMAL, 2, 0);
        ASSERT_NE(zombie, nullptr);
        board->mChallenge->SpawnLevelAward(3, 1);
        const std::vector<Coin*> award = Coins(c.mKind);
        ASSERT_EQ(award.size(), 1u) << "mode " << c.mMode;
        EXPECT_EQ(award[0]->mCollected, c.mCollected) << "mode " << c.mMode;
        EXPECT_EQ(!zombie->IsDeadOrDying(), c.mZombieSpared) << "mode " << c.mMode;
        mApp->KillBoard();
    }
}

TEST_F(ChallengeHooks, SmallServicesOfTheObject)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 3, 1);
    Challenge& c = *board->mChallenge;
    EXPECT_TRUE(c.TreeOfWisdomCanFeed());
    c.mChallengeState = STATECHALLENGE_TREE_JUST_GREW;
    EXPECT_FALSE(c.TreeOfWisdomCanFeed());
    // Back to the normal state, so that the next refusal can come only from the tool on the grid.
    c.mChallengeState = STATECHALLENGE_NORMAL;
    GridItem* tool = board->mGridItems.DataArrayAlloc();
    tool->mGridItemType = GRIDITEM_ZEN_TOOL;
    EXPECT_FALSE(c.TreeOfWisdomCanFeed());

    c.ShovelAddWallnuts();
    // One wall-nut for every cell of nine columns by five rows.
    EXPECT_EQ(board->CountPlantByType(SEED_WALL_NUT), 45);
}

TEST_F(ChallengeHooks, PlayStartsWithEachModesCountdownsAndBelt)
{
    // The same mode can start differently by level: adventure level 5 gets the bowling line and a
    // belt counter of 400, level 10 no line and 200. Mode 34 starts no belt, so its counter stays
    // 0.
    const struct {
        int mMode;
        int mProfileLevel;
        int mCountdown;
        int mBelt;
        bool mBowlingLine;
    } cases[] = {
        {GAMEMODE_ADVENTURE, 5, 200, 400, true},   // wall-nut bowling
        {GAMEMODE_ADVENTURE, 10, 100, 200, false}, // a mini-boss level
        {21, 1, 200, 200, false},
        {34, 1, 5500, 0, false},
    };
    for (const auto& c : cases) {
        Board* board = SetUp(c.mMode, c.mProfileLevel, 1);
        board->mChallenge->StartLevel();
        EXPECT_EQ(board->mZombieCountdown, c.mCountdown) << "mode " << c.mMode;
        EXPECT_EQ(board->mChallenge->mConveyorBeltCounter, c.mBelt) << "mode " << c.mMode;
        EXPECT_EQ(board->mChallenge->mShowBowlingLine, c.mBowlingLine) << "mode " << c.mMode;
        mApp->KillBoard();
    }
}

} // namespace
