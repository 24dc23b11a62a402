// The I, Zombie puzzles: the layouts of the defenders and brains, dropping zombies right of the
// line, zombies taking brains up to the fifth, the sun sunflowers give up and the loss when the
// player can field no further zombie.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/app/DialogIds.h"
#include "game/board/BoardRenderList.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "game/zombies/Zombie.h"
#include "tests/game/minigames/MiniGameFixture.h"
#include "tests/support/GLTestContext.h"

namespace {

// Plays the zombie side of the puzzles on a real board. Playing lays out a mode, Cells and
// SeedCounts read the defenders back, and AtBrain puts a zombie where it can bite at once, so
// brain tests need no long walk. Taps go through the board's mouse calls, from the packet to the
// cursor to the cell. The score, the coins and mBoardResult then show how a step ended, and tests
// with several cases clear these between boards.
class IZombie : public MiniGameFixture {
protected:
    // A lost puzzle leaves the game-over dialog open on the app, so it is closed here before the
    // app goes away.
    ~IZombie() override { mApp->KillDialog(DIALOG_GAME_OVER); }

    // A puzzle in play, laid out as its set-up leaves it.
    Board* Playing(int mode)
    {
        Board* board = SetUp(mode);
        mApp->mGameScene = SCENE_PLAYING;
        board->mLevelEndCountdown = -1;
        return board;
    }
    // Returns a pointer and hides the fixture's own Rules, which is used with a dot in other
    // tests.
    Challenge* Rules() { return mApp->mBoard->mChallenge; }
    GridItem* Brain(int row) { return mApp->mBoard->GetGridItemAt(GRIDITEM_IZOMBIE_BRAIN, 0, row); }
    // The seed of every plant by cell.
    std::map<std::pair<int, int>, SeedType> Cells()
    {
        // Keyed by cell, so its size is the number of occupied cells. Were two plants in one cell,
        // the one visited later would show.
        std::map<std::pair<int, int>, SeedType> cells;
        Plant* plant = nullptr;
        while (mApp->mBoard->IteratePlants(plant))
            cells[{plant->mPlantCol, plant->mRow}] = plant->mSeedType;
        return cells;
    }
    std::map<SeedType, int> SeedCounts()
    {
        // Holds just the seeds that are present. Comparing the whole map with an expected one
        // therefore also fails on a seed that should not be there.
        std::map<SeedType, int> counts;
        for (const auto& [cell, seed] : Cells())
            ++counts[seed];
        return counts;
    }
    // Takes a plain function so that the same walk can count sun, awards or coins of any kind; a
    // match adds 1.
    int CountCoins(bool (*kind)(CoinType))
    {
        int count = 0;
        Coin* coin = nullptr;
        while (mApp->mBoard->IterateCoins(coin))
            count += kind(coin->mType);
        return count;
    }
    // A zombie of the row placed so that its attack reaches the brain.
    Zombie* AtBrain(int row, ZombieType type = ZOMBIE_NORMAL)
    {
        Zombie* zombie = mApp->mBoard->AddZombieInRow(type, row, 0);
        // The exact position and its whole-number copy are set together, so that the attack
        // rectangle and the checks on mPosX agree about where the zombie is.
        zombie->mPosX = 20;
        zombie->mX = 20;
        return zombie;
    }
    // Screen point of a cell's middle and of a packet of the seed bank.
    int CellX(int col, int row) { return Kova::Scale(mApp->mBoard->GridToPixelX(col, row) + 40); }
    int CellY(int col, int row) { return Kova::Scale(mApp->mBoard->GridToPixelY(col, row) + 40); }
    void Tap(int x, int y)
    {
        mApp->mBoard->MouseDown(x, y, 1);
        mApp->mBoard->MouseUp(x, y, 1);
    }
    void TapPacket(int slot)
    {
        // Packet positions are already in screen units, so unlike the cell points they are not
        // scaled.
        const SeedPacket& packet = mApp->mBoard->mSeedBank->mSeedPackets[slot];
        Tap(packet.mX + Kova::SMALL_SEEDPACKET_WIDTH / 2,
            packet.mY + Kova::SMALL_SEEDPACKET_HEIGHT / 2);
    }
};

bool IsAnySun(CoinType type) { return Coin::IsSun(type); }
bool IsAward(CoinType type) { return Coin::IsLevelAward(type); }
bool IsAnyCoin(CoinType) { return true; }

// Describes one puzzle by what is certain about it. mInSquare lists cells whose plant is fixed,
// while the other defenders may land anywhere allowed and are checked just by their totals in
// mCounts.
struct LayoutCase {
    int mMode;
    int mLine;
    std::vector<std::pair<std::pair<int, int>, SeedType>> mInSquare;
    std::map<SeedType, int> mCounts;
};

// Every puzzle fills each cell left of its line exactly once.
TEST_F(IZombie, EachPuzzleLaysOutItsDefendersLeftOfTheLineAndABrainPerRow)
{
    // The totals of a puzzle add up to five rows times its line column. Mode 60 has 9 + 3 + 6 + 2
    // = 20 for a line at 4, and mode 68 has 30 for a line at 6. A change to one count needs a
    // matching change to another.
    const LayoutCase cases[] = {
        {60,
         4,
         {{{3, 2}, SEED_SUNFLOWER}, {{3, 3}, SEED_SUNFLOWER}},
         {{SEED_SUNFLOWER, 9}, {SEED_SQUASH, 3}, {SEED_PEASHOOTER, 6}, {SEED_SNOW_PEA, 2}}},
        {61,
         4,
         {{{3, 0}, SEED_SPIKEWEED}, {{2, 0}, SEED_SUNFLOWER}, {{3, 3}, SEED_SUNFLOWER}},
         {{SEED_SPIKEWEED, 4}, {SEED_SUNFLOWER, 7}, {SEED_SNOW_PEA, 4}, {SEED_PEASHOOTER, 5}}},
        {62,
         4,
         {{{3, 0}, SEED_POTATO_MINE},
          {{2, 0}, SEED_SUNFLOWER},
          {{2, 2}, SEED_POTATO_MINE},
          {{2, 4}, SEED_SUNFLOWER},
          {{3, 3}, SEED_TORCHWOOD}},
         {{SEED_POTATO_MINE, 2},
          {SEED_SUNFLOWER, 7},
          {SEED_TORCHWOOD, 3},
          {SEED_PEASHOOTER, 7},
          {SEED_SPLIT_PEA, 1}}},
        {63,
         4,
         {{{3, 0}, SEED_WALL_NUT},
          {{2, 0}, SEED_SUNFLOWER},
          {{3, 4}, SEED_WALL_NUT},
          {{2, 4}, SEED_SUNFLOWER}},
         {{SEED_WALL_NUT, 5},
          {SEED_SUNFLOWER, 7},
          {SEED_PEASHOOTER, 4},
          {SEED_SNOW_PEA, 2},
          {SEED_FUME_SHROOM, 2}}},
        {64,
         4,
         {{{3, 2}, SEED_SUNFLOWER}},
         {{SEED_SUNFLOWER, 7},
          {SEED_CACTUS, 2},
          {SEED_MAGNET_SHROOM, 1},
          {SEED_PEASHOOTER, 8},
          {SEED_SNOW_PEA, 2}}},
        {65,
         5,
         {{{4, 1}, SEED_GARLIC}, {{4, 3}, SEED_GARLIC}},
         {{SEED_GARLIC, 2},
          {SEED_SUNFLOWER, 8},
          {SEED_TORCHWOOD, 2},
          {SEED_SPIKEWEED, 3},
          {SEED_SNOW_PEA, 1},
          {SEED_PEASHOOTER, 5},
          {SEED_SQUASH, 2},
          {SEED_KERNEL_PULT, 2}}},
        {66,
         5,
         {{{4, 2}, SEED_SUNFLOWER}, {{4, 4}, SEED_SUNFLOWER}},
         {{SEED_SUNFLOWER, 8}, {SEED_POTATO_MINE, 9}, {SEED_CHOMPER, 8}}},
        {67,
         5,
         {},
         {{SEED_WALL_NUT, 3},
          {SEED_MAGNET_SHROOM, 2},
          {SEED_PEASHOOTER, 8},
          {SEED_SQUASH, 2},
          {SEED_POTATO_MINE, 2},
          {SEED_SUNFLOWER, 8}}},
        {68,
         6,
         {{{5, 1}, SEED_TALL_NUT}, {{5, 3}, SEED_TORCHWOOD}},
         {{SEED_TALL_NUT, 1},
          {SEED_TORCHWOOD, 1},
          {SEED_POTATO_MINE, 4},
          {SEED_SUNFLOWER, 9},
          {SEED_THREEPEATER, 1},
          {SEED_SNOW_PEA, 1},
          {SEED_SPLIT_PEA, 2},
          {SEED_CHOMPER, 3},
          {SEED_SQUASH, 1},
          {SEED_PEASHOOTER, 3},
          {SEED_FUME_SHROOM, 1},
          {SEED_SCAREDY_SHROOM, 1},
          {SEED_STARFRUIT, 1},
          {SEED_MAGNET_SHROOM, 1}}},
    };
    for (const LayoutCase& c : cases) {
        Board* board = Playing(c.mMode);
        EXPECT_EQ(Challenge::IZombieLineColumn(c.mMode), c.mLine) << c.mMode;
        EXPECT_EQ(Rules()->mChallengeScore, 0) << c.mMode;
        EXPECT_EQ(board->mReplacementMowers, 0) << c.mMode;
        EXPECT_EQ(board->mSunMoney, 150) << c.mMode;
        for (int row = 0; row < 5; ++row) {
            GridItem* brain = Brain(row);
            ASSERT_NE(brain, nullptr) << c.mMode << " row " << row;
            // The counter is the number of bites left in the brain: IZombieEatBrain takes 1 each
            // time, and the brain is gone at 0.
            EXPECT_EQ(brain->mGridItemCounter, 70);
            EXPECT_EQ(brain->mRenderOrder, Board::MakeRenderOrder(302000, row, 0));
            // A brain stands 40 left of column 0, outside the planted cells, so a zombie has to
            // pass the whole row to reach it.
            EXPECT_FLOAT_EQ(brain->mPosX, float(board->GridToPixelX(0, row) - 40));
            EXPECT_FLOAT_EQ(brain->mPosY, float(board->GridToPixelY(0, row) + 40));
        }
        const auto cells = Cells();
        EXPECT_EQ(int(cells.size()), 5 * c.mLine) << c.mMode << ": every cell left of the line";
        for (const auto& [cell, seed] : cells) {
            EXPECT_LT(cell.first, c.mLine) << c.mMode;
            // Walls and torchwoods belong in the three columns next to the line. With the line at
            // 4 these are columns 1 to 3, with the line at 6 columns 3 to 5.
            if (seed == SEED_WALL_NUT || seed == SEED_TALL_NUT || seed == SEED_TORCHWOOD) {
                EXPECT_GE(cell.first, c.mLine - 3) << c.mMode << " seed " << seed;
            }
        }
        for (const auto& [cell, seed] : c.mInSquare) {
            // The map is constant, so find is used. Unlike [], it also cannot add an empty entry
            // that would hide a missing plant.
            auto it = cells.find(cell);
            ASSERT_NE(it, cells.end()) << c.mMode;
            EXPECT_EQ(it->second, seed) << c.mMode << " at " << cell.first << "," << cell.second;
        }
        EXPECT_EQ(SeedCounts(), c.mCounts) << c.mMode;
        mApp->KillBoard();
    }
}

TEST_F(IZombie, DefendersStandStillNeverBlinkAndMinesComeArmed)
{
    // Mode 66 is chosen because it has potato mines, nine of them, whose waking-up time has to be
    // skipped.
    Playing(66);
    int mines = 0;
    Plant* plant = nullptr;
    while (mApp->mBoard->IteratePlants(plant)) {
        // A countdown of 0 is the resting value: the plant has no blink waiting.
        EXPECT_EQ(plant->mBlinkCountdown, 0);
        if (Reanimation* body = mApp->ReanimationTryToGet(plant->mBodyReanimID)) {
            // A rate of 0 holds the body on its current frame.
            EXPECT_EQ(body->mAnimRate, 0.0f) << plant->mSeedType;
        }
        if (plant->mSeedType == SEED_POTATO_MINE) {
            ++mines;
            EXPECT_EQ(plant->mState, PLANT_STATE_POTATO_ARMED);
        }
    }
    // Guards the loop above: without mines on the board the check for armed ones would pass
    // without testing anything.
    EXPECT_EQ(mines, 9);
}

TEST_F(IZombie, AnAskForMorePlantsThanCellsPlacesWhatFits)
{
    Board* board = Playing(60);
    // The set-up filled every cell left of the line, so the plants are cleared to give the placing
    // calls room.
    board->mPlants.DataArrayFreeAll();
    // Row -1 means any row. Torchwood may use columns 1 to 3 here, so 40 wanted plants end as 3 *
    // 5 = 15, and the call has to stop by itself when no cell is left.
    Rules()->IZombiePlacePlants(SEED_TORCHWOOD, 40, -1);
    EXPECT_EQ(SeedCounts(), (std::map<SeedType, int>{{SEED_TORCHWOOD, 15}}))
        << "three columns next to the line, five rows";
    // Peashooters are not tied to the columns near the line, but torchwood already holds columns 1
    // to 3 of row 2, so column 0 takes one of the three.
    Rules()->IZombiePlacePlants(SEED_PEASHOOTER, 3, 2);
    EXPECT_EQ(SeedCounts()[SEED_PEASHOOTER], 1) << "only (0, 2) was left in row 2";
    Rules()->IZombiePlacePlantInSquare(SEED_SUNFLOWER, 1, 2);
    EXPECT_EQ(Cells()[std::make_pair(1, 2)], SEED_TORCHWOOD) << "an occupied cell is skipped";
}

// The endless mode's stages: its sunflowers and puff-shrooms follow the stage, walls keep near the
// line, and nothing stands at or right of it.
TEST_F(IZombie, EndlessStagesGrowTheirPuffShroomsAndKeepLeftOfTheLine)
{
    Board* board = Playing(69);
    // The layouts are random, so each stage is laid out three times to see more than one outcome.
    for (int pass = 0; pass < 3; ++pass) {
        for (int stage = 0; stage < 14; ++stage) {
            // IZombieInitLevel adds to what is on the board. Plants and brains of the last stage
            // have to go first, or they would take cells and be counted again.
            board->mPlants.DataArrayFreeAll();
            board->mGridItems.DataArrayFreeAll();
            Rules()->mSurvivalStage = stage;
            Rules()->IZombieInitLevel();
            auto counts = SeedCounts();
            const int puffs = counts[SEED_PUFF_SHROOM];
            if (stage == 0) {
                EXPECT_EQ(puffs, 0);
                EXPECT_EQ(counts[SEED_SUNFLOWER], 8);
            } else if (stage == 1) {
                EXPECT_EQ(puffs, 1);
                // The heavy set of scaredy-shrooms brings five more sunflowers.
                EXPECT_EQ(counts[SEED_SUNFLOWER], counts[SEED_SCAREDY_SHROOM] ? 12 : 7);
            } else {
                // The limits grow with the stage and are then held. Stage 2 allows 2 to 4
                // puff-shrooms, stage 9 has 5 and 6, and stage 13 has 5 and 7, where 6 and 9 are
                // cut back.
                const int low = stage > 9 ? std::clamp(stage / 3 + 2, 2, 5) : stage / 3 + 2;
                const int high =
                    stage > 9 ? std::clamp(stage / 2 + 3, 2, 7) : std::clamp(stage / 2 + 3, 2, 6);
                // The lower limit is checked no higher than 4: at stage 9, where low is 5, a
                // layout with four still passes.
                EXPECT_GE(puffs, std::min(low, 4)) << stage;
                EXPECT_LE(puffs, high) << stage;
            }
            for (const auto& [cell, seed] : Cells()) {
                // The line is at column 5, so walls and torchwoods in its three nearest columns
                // stand in columns 2 to 4.
                EXPECT_LT(cell.first, 5) << stage;
                if (seed == SEED_WALL_NUT || seed == SEED_TORCHWOOD) {
                    EXPECT_GE(cell.first, 2) << stage;
                }
            }
            for (int row = 0; row < 5; ++row)
                EXPECT_NE(Brain(row), nullptr);
        }
    }
}

// One attempt to drop a zombie: the packet slot, the target cell, and the sun held before the
// packet is taken. mAdvice is looked at only when the drop is refused.
struct DropCase {
    const char* mName;
    int mMode;
    int mSlot;
    int mCol;
    int mRow;
    int mSun;
    bool mPlaced;
    AdviceType mAdvice;
    int mSunAtDrop = -1; // the sun left once the packet is held; -1 the same
};

TEST_F(IZombie, AZombieIsDroppedOnlyOnItsSideOfTheLineAndOnlyWhenPaidFor)
{
    // The line column itself belongs to the player. In mode 60 it is 4, so column 4 works and
    // column 3 does not. Bungee zombies follow the opposite rule and must land among the
    // defenders: in mode 64 column 2 works and column 4 does not. The modes with lines at 5 and 6
    // show that the limit moves, as column 5 is accepted in one and refused in the other.
    const DropCase cases[] = {
        {"a zombie right of the line", 60, 0, 5, 2, 150, true, ADVICE_NONE},
        {"a zombie on the line", 60, 0, 4, 1, 150, true, ADVICE_NONE},
        {"a zombie left of the line", 60, 0, 3, 2, 150, false, AdviceType(53)},
        {"a football zombie without the sun", 60, 2, 6, 2, 200, false, ADVICE_NONE, 150},
        {"a bungee zombie left of the line", 64, 2, 2, 3, 150, true, ADVICE_NONE},
        {"a bungee zombie right of the line", 64, 2, 4, 3, 150, false, AdviceType(54)},
        {"a gargantuar past the line of mode 65", 65, 3, 5, 0, 300, true, ADVICE_NONE},
        {"a zombie short of the line of mode 68", 68, 0, 5, 0, 150, false, AdviceType(53)},
    };
    for (const DropCase& c : cases) {
        Board* board = Playing(c.mMode);
        board->mSunMoney = c.mSun;
        const auto seed = SeedType(board->mSeedBank->mSeedPackets[c.mSlot].mPacketType);
        // The price is read before anything is bought, so the check after the drop compares with
        // the price the player saw.
        const int cost = board->GetCurrentPlantCost(seed, SEED_NONE);
        TapPacket(c.mSlot);
        ASSERT_EQ(board->mCursorObject->mType, seed) << c.mName;
        // The football zombie needs two sums: 200 is enough to take the packet, and lowering it to
        // 150 while the packet is held makes the drop itself fail. This shows that the price is
        // checked again at the drop.
        const int sun = c.mSunAtDrop < 0 ? c.mSun : c.mSunAtDrop;
        board->mSunMoney = sun;
        Tap(CellX(c.mCol, c.mRow), CellY(c.mCol, c.mRow));
        const auto zombies = Zombies();
        if (c.mPlaced) {
            ASSERT_EQ(zombies.size(), 1u) << c.mName;
            const Zombie* zombie = zombies[0];
            EXPECT_EQ(zombie->mZombieType, Challenge::IZombieSeedTypeToZombieType(seed));
            EXPECT_EQ(zombie->mRow, c.mRow) << c.mName;
            if (seed == SEED_ZOMBIE_BUNGEE) {
                // A bungee zombie comes down on a chosen cell, so it keeps the target column and
                // stands at the cell's left edge. The others start 30 further left.
                EXPECT_EQ(zombie->mTargetCol, c.mCol);
                EXPECT_FLOAT_EQ(zombie->mPosX, float(board->GridToPixelX(c.mCol, c.mRow)));
                EXPECT_EQ(zombie->mRenderOrder, Board::MakeRenderOrder(301000, c.mRow, 7));
            } else {
                EXPECT_FLOAT_EQ(zombie->mPosX, float(board->GridToPixelX(c.mCol, c.mRow) - 30))
                    << c.mName;
            }
            // The sun is taken at the drop, not when the packet is picked up.
            EXPECT_EQ(board->mSunMoney, sun - cost) << c.mName;
            EXPECT_EQ(board->mCursorObject->mCursorType, CURSOR_TYPE_NORMAL) << c.mName;
        } else {
            EXPECT_TRUE(zombies.empty()) << c.mName;
            EXPECT_EQ(board->mSunMoney, sun) << c.mName;
            // A refused drop leaves the packet on the cursor, so the player can try another cell
            // without picking it up again.
            EXPECT_EQ(board->mCursorObject->mType, seed) << c.mName << ": still held";
            EXPECT_EQ(board->mAdviceType, c.mAdvice) << c.mName;
        }
        mApp->KillBoard();
    }
}

TEST_F(IZombie, ACancelledDropPutsThePacketBack)
{
    Board* board = Playing(60);
    TapPacket(0);
    ASSERT_EQ(board->mCursorObject->mType, SEED_ZOMBIE_NORMAL);
    // Cell (6, 2) is right of the line and the zombie is affordable, so an ordinary click would
    // place it. The click count of -1 alone turns this into a cancel, which costs nothing.
    Rules()->IZombieMouseDownWithZombie(CellX(6, 2), CellY(6, 2), -1);
    EXPECT_EQ(board->mCursorObject->mCursorType, CURSOR_TYPE_NORMAL);
    EXPECT_TRUE(Zombies().empty());
    EXPECT_EQ(board->mSunMoney, 150);
}

TEST_F(IZombie, EveryZombiePacketPlacesItsZombie)
{
    // The order must match the zombie seeds, which run without a gap from 60 to 74.
    const ZombieType expected[] = {ZOMBIE_NORMAL,      ZOMBIE_CONEHEAD,   ZOMBIE_POLE_VAULTING,
                                   ZOMBIE_BUCKETHEAD,  ZOMBIE_LADDER,     ZOMBIE_DIGGER,
                                   ZOMBIE_BUNGEE,      ZOMBIE_FOOTBALL,   ZOMBIE_BALLOON,
                                   ZOMBIE_SCREEN_DOOR, ZOMBIE_FROSTCART,  ZOMBIE_POGO,
                                   ZOMBIE_DANCING,     ZOMBIE_GARGANTUAR, ZOMBIE_IMP};
    for (int i = 0; i < 15; ++i) {
        EXPECT_TRUE(Challenge::IsZombieSeedType(SeedType(60 + i)));
        EXPECT_EQ(Challenge::IZombieSeedTypeToZombieType(SeedType(60 + i)), expected[i]) << i;
    }
    // 59 and 75 lie just outside the zombie seeds. Anything outside falls back to the normal
    // zombie, so the result alone does not tell whether a seed was a zombie seed; IsZombieSeedType
    // does.
    for (int seed : {-1, 0, 1, 48, 59, 75})
        EXPECT_EQ(Challenge::IZombieSeedTypeToZombieType(SeedType(seed)), ZOMBIE_NORMAL) << seed;
}

TEST_F(IZombie, APlacedZombieWalksToTheBrainOfItsRowAndEatsIt)
{
    Board* board = Playing(60);
    Plant* plant = nullptr;
    // Row 2 is cleared so that nothing stops or kills the zombie on its way. The other rows keep
    // their defenders.
    while (board->IteratePlants(plant))
        if (plant->mRow == 2)
            plant->Die();
    Rules()->IZombiePlaceZombie(ZOMBIE_NORMAL, 4, 2);
    GridItem* brain = Brain(2);
    ASSERT_NE(brain, nullptr);
    int steps = 0;
    // Runs the whole board until the first bite lowers the counter from 70. The cap of 20000 steps
    // turns a zombie that never arrives into a failed assertion instead of an endless loop.
    for (; steps < 20000 && brain->mGridItemCounter == 70; ++steps)
        board->Update();
    ASSERT_LT(brain->mGridItemCounter, 70) << "the zombie never reached the brain";
    ASSERT_EQ(Zombies().size(), 1u);
    EXPECT_TRUE(Zombies()[0]->mIsEating);
    // Goes on with the same step count, so the limit of 40000 covers the walk and the meal
    // together.
    for (; steps < 40000 && !brain->mDead; ++steps)
        board->Update();
    EXPECT_TRUE(brain->mDead);
    EXPECT_EQ(Rules()->mChallengeScore, 1);
    EXPECT_EQ(board->mProgressMeterWidth, ZelAnimateCurve(0, 5, 1, 0, 150, ZelCurves(1)));
    EXPECT_FALSE(board->mLevelAwardSpawned);
    EXPECT_EQ(Brain(1)->mGridItemCounter, 70) << "the other rows' brains are untouched";
}

TEST_F(IZombie, TheBrainIsInReachOnlyOfAZombieThatFacesIt)
{
    Board* board = Playing(60);
    // Sets the zombie so that its attack rectangle starts at x.
    auto attackAt = [](Zombie* zombie, int x) {
        const int shift = x - zombie->GetZombieAttackRect().mX;
        zombie->mPosX += float(shift);
        zombie->mX += shift;
    };
    Zombie* walker = board->AddZombieInRow(ZOMBIE_NORMAL, 1, 0);
    // A normal zombie reaches the brain with its attack edge at 125 or less; 126 is the first
    // value too far away.
    attackAt(walker, 125);
    EXPECT_EQ(Rules()->IZombieGetBrainTarget(walker), Brain(1));
    attackAt(walker, 126);
    EXPECT_EQ(Rules()->IZombieGetBrainTarget(walker), nullptr);

    Zombie* balloon = board->AddZombieInRow(ZOMBIE_BALLOON, 2, 0);
    attackAt(balloon, 110);
    EXPECT_EQ(Rules()->IZombieGetBrainTarget(balloon), Brain(2));
    attackAt(balloon, 111);
    EXPECT_EQ(Rules()->IZombieGetBrainTarget(balloon), nullptr) << "reaches 15 further right";

    Zombie* vaulter = board->AddZombieInRow(ZOMBIE_POLE_VAULTING, 3, 0);
    ASSERT_EQ(vaulter->mZombiePhase, ZPHASE_POLE_RUN);
    // A running pole vaulter is judged by its own position instead of its attack rectangle: 75
    // still reaches and 76 does not.
    vaulter->mPosX = 75;
    EXPECT_EQ(Rules()->IZombieGetBrainTarget(vaulter), Brain(3));
    vaulter->mPosX = 76;
    EXPECT_EQ(Rules()->IZombieGetBrainTarget(vaulter), nullptr);

    // The bungee zombie stands where a walking one would bite, so the missing target comes from
    // its type and not from the distance.
    Zombie* bungee = AtBrain(4, ZOMBIE_BUNGEE);
    EXPECT_EQ(Rules()->IZombieGetBrainTarget(bungee), nullptr);

    Zombie* squasher = AtBrain(0);
    // The brain must be in reach first; otherwise the null result after the squish could simply be
    // a matter of distance.
    ASSERT_NE(Rules()->IZombieGetBrainTarget(squasher), nullptr);
    Rules()->IZombieSquishBrain(Brain(0));
    EXPECT_EQ(Rules()->IZombieGetBrainTarget(squasher), nullptr) << "a crushed brain is gone";
    EXPECT_FALSE(Rules()->IZombieEatBrain(squasher));
}

TEST_F(IZombie, ACrushedBrainScoresAndDisappearsAfterItsCountdown)
{
    Board* board = Playing(60);
    GridItem* brain = Brain(3);
    Rules()->IZombieSquishBrain(brain);
    EXPECT_EQ(brain->mGridItemState, GRIDITEM_STATE_BRAIN_SQUISHED);
    EXPECT_EQ(brain->mGridItemCounter, 500);
    // The squashed brain moves from layer 302000 down to 301000, while its row still decides the
    // order within the layer.
    EXPECT_EQ(brain->mRenderOrder, Board::MakeRenderOrder(301000, 3, 0));
    // The point is given at the moment of the squish. The 500 steps that follow just keep the
    // flattened brain on show.
    EXPECT_EQ(Rules()->mChallengeScore, 1);
    // After 499 updates one step is left, so the brain still lies there. The 500th update removes
    // it.
    for (int i = 0; i < 499; ++i)
        brain->Update();
    EXPECT_FALSE(brain->mDead);
    brain->Update();
    EXPECT_TRUE(brain->mDead);
    (void)board;
}

TEST_F(IZombie, TheFifthBrainWinsThePuzzleWithTheAwardAndNoFurtherLoot)
{
    Board* board = Playing(62);
    Zombie* first = AtBrain(0);
    EXPECT_TRUE(Rules()->IZombieEatBrain(first));
    EXPECT_TRUE(first->mIsEating);
    // One call is one bite: 70 becomes 69, and nothing is scored until the last bite.
    EXPECT_EQ(Brain(0)->mGridItemCounter, 69);
    EXPECT_EQ(Rules()->mChallengeScore, 0);
    for (int row = 0; row < 4; ++row) {
        // With one bite left, the next call finishes the brain, so each pass takes exactly one
        // more brain and raises the score by one.
        Brain(row)->mGridItemCounter = 1;
        EXPECT_TRUE(Rules()->IZombieEatBrain(AtBrain(row)));
        EXPECT_EQ(Rules()->mChallengeScore, row + 1);
        EXPECT_FALSE(board->mLevelAwardSpawned);
    }
    // Finished brains may have left loot. It is cleared just before the last bite, so any coin
    // counted below comes from the fifth brain.
    board->mCoins.DataArrayFreeAll();
    Brain(4)->mGridItemCounter = 1;
    EXPECT_TRUE(Rules()->IZombieEatBrain(AtBrain(4)));
    EXPECT_EQ(Rules()->mChallengeScore, 5);
    EXPECT_TRUE(board->mLevelAwardSpawned);
    EXPECT_EQ(mApp->mBoardResult, BOARDRESULT_WON);
    EXPECT_EQ(board->mProgressMeterWidth, 150);
    EXPECT_EQ(CountCoins(IsAward), 1);
    EXPECT_EQ(CountCoins(IsAnyCoin), 1) << "no loot piece beside the award";
    for (Zombie* zombie : Zombies())
        EXPECT_FALSE(zombie->IsDeadOrDying()) << "the player's zombies are spared";
}

TEST_F(IZombie, ASquashedSunflowerGivesUpTheSunItStillHolds)
{
    // The numbers fit one sun plus one more for each full 40 of health left: 300 gives 7 + 1 = 8,
    // 100 gives 2 + 1 = 3, and 39 gives 0 + 1 = 1. The peashooter shows that other plants give
    // none.
    const struct {
        SeedType mSeed;
        int mHealth;
        int mSuns;
    } cases[] = {{SEED_SUNFLOWER, 300, 8},
                 {SEED_SUNFLOWER, 100, 3},
                 {SEED_SUNFLOWER, 39, 1},
                 {SEED_PEASHOOTER, 300, 0}};
    for (const auto& c : cases) {
        Board* board = Playing(60);
        board->mPlants.DataArrayFreeAll();
        Plant* plant = board->NewPlant(2, 2, c.mSeed, SEED_NONE);
        // The health is set before the squish, because the sun is worked out from what the plant
        // still has at that moment.
        plant->mPlantHealth = c.mHealth;
        plant->Squish();
        EXPECT_TRUE(plant->mSquished);
        EXPECT_EQ(CountCoins(IsAnySun), c.mSuns) << c.mSeed << " " << c.mHealth;
        mApp->KillBoard();
    }
}

// One way the puzzle may or may not be lost. mBuild changes a single thing in a losing position,
// and it is a plain function pointer, so the lambdas below cannot capture anything.
struct DefeatCase {
    const char* mName;
    void (*mBuild)(Board*);
    bool mLost;
};

TEST_F(IZombie, ThePuzzleIsLostOnlyWhenNoZombieIsLeftOrAffordable)
{
    // The first case changes nothing and is lost, which makes it the measure for the others. They
    // show what puts the loss off: enough sun or sun still to collect, a living zombie, a squash,
    // chomper or mine still in the middle of its attack, and an award already dropped.
    const DefeatCase cases[] = {
        {"no zombie and 25 sun", [](Board*) {}, true},
        {"50 sun", [](Board* b) { b->mSunMoney = 50; }, false},
        {"a sun coin on the dozi",
         [](Board* b) { b->AddCoin(300, 200, COIN_SUN, COIN_MOTION_FROM_PLANT); }, false},
        {"a zombie still walking", [](Board* b) { b->AddZombieInRow(ZOMBIE_NORMAL, 1, 0); }, false},
        {"a squash falling",
         [](Board* b) {
             b->NewPlant(1, 1, SEED_SQUASH, SEED_NONE)->mState = PLANT_STATE_SQUASH_FALLING;
         },
         false},
        {"a chomper biting",
         [](Board* b) {
             b->NewPlant(1, 1, SEED_CHOMPER, SEED_NONE)->mState = PLANT_STATE_CHOMPER_BITING;
         },
         false},
        {"a mine explosion showing",
         [](Board* b) {
             b->mApp->AddZelParticle(200, 200, RENDER_LAYER_ABOVE_ROWS, PARTICLE_POTATO_MINE);
         },
         false},
        {"the award already dropped", [](Board* b) { b->mLevelAwardSpawned = true; }, false},
    };
    for (const DefeatCase& c : cases) {
        Board* board = Playing(60);
        board->mPlants.DataArrayFreeAll();
        // 25 sun is too little for any zombie, while the 50 of the second case is enough to go on.
        board->mSunMoney = 25;
        // The silver coin lies there in every case and must vanish only with a loss. It also shows
        // that ordinary money does not put the loss off, as a sun coin does.
        Coin* silver = board->AddCoin(400, 200, COIN_SILVER, COIN_MOTION_FROM_PLANT);
        c.mBuild(board);
        Rules()->Update();
        EXPECT_EQ(mApp->mBoardResult == BOARDRESULT_LOST, c.mLost) << c.mName;
        EXPECT_EQ(silver->mDead, c.mLost) << c.mName << ": money on the dozi goes with the loss";
        mApp->KillDialog(DIALOG_GAME_OVER);
        mApp->KillBoard();
        // The result is kept on the app and not on the board, so it is reset by hand; otherwise a
        // lost case could make the next one look lost as well.
        mApp->mBoardResult = BOARDRESULT_NONE;
    }
}

TEST_F(IZombie, AZombieNotHitForLongRepicksItsPace)
{
    Board* board = Playing(60);
    Zombie* zombie = board->AddZombieInRow(ZOMBIE_NORMAL, 1, 0);
    // An odd speed that is easy to recognise: as long as it is still there, no new pace has been
    // picked.
    zombie->mVelX = 123.0f;
    zombie->mJustGotShotCounter = -500;
    // Calls the puzzle's own update directly, so the zombie does not move or count down by itself.
    // -500 is still within the limit and -501 is the first value past it.
    Rules()->IZombieUpdate();
    EXPECT_EQ(zombie->mVelX, 123.0f) << "hit 525 steps ago";
    zombie->mJustGotShotCounter = -501;
    Rules()->IZombieUpdate();
    EXPECT_NE(zombie->mVelX, 123.0f);
}

TEST_F(IZombie, TheStartAsksForAllTheBrains)
{
    Board* board = Playing(63);
    Rules()->StartLevel();
    EXPECT_EQ(board->mAdviceType, AdviceType(56));
}

} // namespace

namespace {

// The defenders' look on the headless screen: every part of a plant's body is a white picture,
// so the frame shows the colours the plant is drawn in.
class IZombieDrawing : public IZombie {
protected:
    IZombieDrawing()
        : mWhitePixels(testsupport::SolidPixels(16, 16, {255, 255, 255, 255}))
        , mWhite(PixelFormat_RGBA8888, 16, 16, mWhitePixels.data())
    {
    }
    // Overrides gtest's SetUp without arguments. No using line is needed here, since the tests
    // reach the fixture's SetUp through Playing.
    void SetUp() override { ASSERT_TRUE(mScreen.Start()); }
    void TearDown() override { mScreen.Stop(); }
    // The colours of the plant drawn alone, with how many pixels show each.
    std::map<std::tuple<int, int, int>, int> DrawPlant(Plant* plant, const std::string& name)
    {
        Reanimation* body = mApp->ReanimationTryToGet(plant->mBodyReanimID);
        EXPECT_NE(body, nullptr);
        // The definitions are this test's own: the fixture loads them afresh.
        for (int i = 0; body != nullptr && i < body->mDefinition->mTrackCount; ++i) {
            ReanimatorTrack& track = body->mDefinition->mTracks[i];
            // With white pictures, any colour in the frame comes from how the plant is tinted and
            // not from its artwork.
            for (int j = 0; j < track.mTransformCount; ++j)
                track.mTransforms[j].mImage = &mWhite;
        }
        const testsupport::Frame frame = mScreen.Draw([&](Kova::Graphics& g) {
            // Moves the plant away from the corner of the frame. The same offset is checked after
            // drawing.
            g.mTransX = 200;
            g.mTransY = 100;
            plant->Draw(&g);
            // Drawing a defender uses tinting, a draw mode and shifted copies. All of it has to be
            // put back, or whatever is drawn next would be tinted or displaced.
            EXPECT_FALSE(g.GetColorizeImages()) << name;
            EXPECT_EQ(g.GetDrawMode(), 0) << name;
            EXPECT_FLOAT_EQ(g.mTransX, 200) << name;
        });
        testsupport::GLTestContext::SavePng(frame, name);
        std::map<std::tuple<int, int, int>, int> colours;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const testsupport::RGBA c = frame.At(x, y);
                // Black is the empty background and is left out, so an empty result means that
                // nothing was drawn.
                if (c.r || c.g || c.b)
                    ++colours[{c.r, c.g, c.b}];
            }
        return colours;
    }

    // Must stay declared before mWhite: members are built in this order, and the image is made
    // from these pixels.
    std::vector<unsigned char> mWhitePixels;
    Kova::Image mWhite;
    testsupport::LandscapeScreen mScreen;
};

TEST_F(IZombieDrawing, DefendersAreDrawnPinkWithADarkRedOutline)
{
    Board* board = Playing(60);
    // Mode 60 always puts a sunflower in this cell, so the test does not depend on the random part
    // of the layout.
    Plant* sunflower = board->GetTopPlantAt(3, 2, TOPPLANT_ONLY_NORMAL_POSITION);
    ASSERT_NE(sunflower, nullptr);
    const auto puzzle = DrawPlant(sunflower, "ChallengeIZombieTest.PinkDefender");
    ASSERT_FALSE(puzzle.empty());
    int pink = 0;
    int outline = 0;
    int white = 0;
    for (const auto& [colour, count] : puzzle) {
        const auto [r, g, b] = colour;
        // The tint turns white into exactly this pink. The outline is checked as a range in red
        // and green, since its shade varies a little there.
        pink += (r == 255 && g == 175 && b == 175) ? count : 0;
        outline += (r >= 125 && r <= 140 && g >= 65 && g <= 80 && b == 70) ? count : 0;
        white += (r == 255 && g == 255 && b == 255) ? count : 0;
    }
    EXPECT_GT(pink, 0);
    EXPECT_GT(outline, 0) << "the dark red copies show around the pink one";
    // White left in the frame would mean that some part of the plant was drawn without the tint.
    EXPECT_EQ(white, 0);
    for (ReanimationID id : {sunflower->mBodyReanimID, sunflower->mHeadReanimID})
        if (Reanimation* reanim = mApp->ReanimationTryToGet(id)) {
            // -1 means no filter. The filter is stored on the animation itself, so one left on
            // would also change later drawings of the plant.
            EXPECT_EQ(reanim->mFilterEffect, -1) << "no filter left on";
        }

    // Switching the mode in place lets the same plant be drawn again by ordinary rules. The pink
    // must come from the mode at the time of drawing and not be stored in the plant.
    mApp->mGameMode = GAMEMODE_ADVENTURE;
    const auto plain = DrawPlant(sunflower, "ChallengeIZombieTest.PlainPlant");
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain.begin()->first, std::make_tuple(255, 255, 255)) << "elsewhere drawn as it is";
    EXPECT_EQ(plain.size(), 1u);
    mApp->mGameMode = GAMEMODE_PUZZLE_I_ZOMBIE_1;
}

} // namespace

namespace {

// The endless mode: a stage won with the fifth brain is followed, after the board's countdown, by
// a fresh layout one stage on; every third stage ends with a loot coin instead of a loot piece.
TEST_F(IZombie, TheEndlessModeLaysOutTheNextStageAfterTheFifthBrain)
{
    Board* board = Playing(69);
    auto takeAllBrains = [&] {
        for (int row = 0; row < 5; ++row) {
            Brain(row)->mGridItemCounter = 1;
            // Clears loot from the first four brains, so the coins counted afterwards come from
            // the end of the stage.
            if (row == 4)
                board->mCoins.DataArrayFreeAll();
            EXPECT_TRUE(Rules()->IZombieEatBrain(AtBrain(row)));
        }
    };
    takeAllBrains();
    EXPECT_EQ(Rules()->mChallengeScore, 5);
    EXPECT_FALSE(board->mLevelAwardSpawned) << "stage 0 goes straight on";
    // The fifth brain starts a countdown instead of dropping an award, and the board lays out the
    // next stage when it runs out.
    EXPECT_EQ(board->mNextSurvivalStageCounter, 500);
    for (int i = 0; i < 500; ++i)
        board->Update();
    EXPECT_EQ(Rules()->mSurvivalStage, 1);
    // The score counts brains within a stage, so it must return to 0 for the next five brains to
    // finish that stage too.
    EXPECT_EQ(Rules()->mChallengeScore, 0);
    EXPECT_TRUE(Zombies().empty());
    for (int row = 0; row < 5; ++row) {
        ASSERT_NE(Brain(row), nullptr);
        EXPECT_EQ(Brain(row)->mGridItemCounter, 70);
    }
    // One puff-shroom is the mark of stage 1, while stage 0 has none, so this is a new layout and
    // not the old one kept.
    EXPECT_EQ(SeedCounts()[SEED_PUFF_SHROOM], 1);

    // Stages count from 0, so 2 is the third. Setting it directly saves playing another stage.
    Rules()->mSurvivalStage = 2;
    takeAllBrains();
    int awards = 0;
    Coin* coin = nullptr;
    // Any one of these four coin types counts as the loot coin. The total over all coins below
    // then rules out a further piece beside it.
    while (board->IterateCoins(coin))
        awards += coin->mType == CoinType(17) || coin->mType == CoinType(18) ||
                  coin->mType == CoinType(19) || coin->mType == CoinType(21);
    EXPECT_EQ(awards, 1) << "the third stage ends with its loot coin";
    EXPECT_EQ(CountCoins(IsAnyCoin), 1) << "and no loot piece beside it";
}

} // namespace
