// Level set-up for a table of levels and modes: background, row kinds, starting sun, grave
// stones and fixed packets; the same graves on a replay; the seed bank's questions; mowers and
// the rake the intro places.
#include <gtest/gtest.h>

#include "game/objects/Plant.h"
#include "game/objects/SeedBank.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using BoardLevelSetup = BoardFixture;

// Row kinds as letters: D dirt, N normal, P pool.
std::string Rows(Board* board)
{
    std::string rows;
    // The numeric value of the kind picks the letter, so the letters must stay in the order of the
    // enum. A value of 4 would append the literal's terminator, and a larger one would read
    // outside it. Row 0 comes first: "DDNDDD" means that row 2 alone is normal ground.
    for (PlantRowType kind : board->mPlantRow)
        rows += "DNPH"[kind];
    return rows;
}

TEST_F(BoardLevelSetup, BackgroundRowsSunAndGravesByLevelAndMode)
{
    // The first three fields are the arguments of SetUp and the rest is what the board must show
    // afterwards. The profile's level and the board's level are kept apart because a mode can
    // replace it: mode 81 with a level 1 profile yields a board of level 10, and mode 31 yields
    // level 0.
    struct Case {
        int mode, profileLevel, finished;
        int level;
        BackgroundType background;
        const char* rows;
        int sun;
        int graves;
    };
    // Neighbouring entries isolate one input at a time. Adventure level 1 and mode 72 share a
    // level 1 profile, yet the first has one normal row and 150 sun while the second has five
    // normal rows and 50 sun.
    const Case cases[] = {
        {0, 1, 0, 1, BACKGROUND_1_DAY, "DDNDDD", 150, 0},
        {0, 2, 0, 2, BACKGROUND_1_DAY, "DNNNDD", 50, 0},
        {72, 1, 0, 1, BACKGROUND_1_DAY, "NNNNND", 50, 0},
        {0, 10, 0, 10, BACKGROUND_1_DAY, "NNNNND", 50, 0},
        {0, 11, 0, 11, BACKGROUND_2_NIGHT, "NNNNND", 50, 4},
        {0, 14, 0, 14, BACKGROUND_2_NIGHT, "NNNNND", 50, 7},
        {0, 17, 0, 17, BACKGROUND_2_NIGHT, "NNNNND", 50, 11},
        {0, 20, 0, 20, BACKGROUND_2_NIGHT, "NNNNND", 50, 13},
        {0, 15, 0, 15, BACKGROUND_2_NIGHT, "NNNNND", 0, 9}, // whack-a-zombie: its own nine graves
        {0, 30, 0, 30, BACKGROUND_3_POOL, "NNPPNN", 50, 0},
        {0, 31, 0, 31, BACKGROUND_4_FOG, "NNPPNN", 50, 0},
        {0, 35, 0, 35, BACKGROUND_2_NIGHT, "NNNNND", 0, 0},
        {0, 40, 0, 40, BACKGROUND_4_FOG, "NNPPNN", 50, 0},
        {0, 41, 0, 41, BACKGROUND_5_ROOF, "NNNNND", 50, 0},
        {0, 49, 1, 49, BACKGROUND_5_ROOF, "NNNNND", 50, 0},
        {0, 50, 0, 50, BACKGROUND_6_BOSS, "NNNNND", 50, 0},
        {81, 1, 0, 10, BACKGROUND_1_DAY, "NNNNND", 50, 0},
        {31, 1, 0, 0, BACKGROUND_3_POOL, "NNPPNN", 5000, 0},
        {2, 1, 0, 0, BACKGROUND_2_NIGHT, "NNNNND", 50, 5},
        {7, 1, 0, 0, BACKGROUND_2_NIGHT, "NNNNND", 50, 9},
        {20, 1, 0, 0, BACKGROUND_2_NIGHT, "NNNNND", 0, 0},
        {35, 1, 0, 0, BACKGROUND_6_BOSS, "NNNNND", 50, 0},
        {38, 1, 0, 0, BACKGROUND_1_DAY, "DNNNDD", 50, 0},
        {43, 1, 0, 0, BACKGROUND_GREENHOUSE, "NNNNND", 50, 0},
        {23, 1, 0, 0, BACKGROUND_AQUARIUM, "NNPPNN", 50, 0},
        {60, 1, 0, 0, BACKGROUND_2_NIGHT, "NNNNND", 150, 0},
    };
    for (const Case& c : cases) {
        Board* board = SetUp(c.mode, c.profileLevel, c.finished);
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.profileLevel);
        EXPECT_EQ(board->mLevel, c.level);
        EXPECT_EQ(board->mBackground, c.background);
        EXPECT_EQ(Rows(board), c.rows);
        EXPECT_EQ(board->mSunMoney, c.sun);
        EXPECT_EQ(board->GetGraveStoneCount(), c.graves);
        // The pattern is indexed by row, so each one needs six letters. Column 3 stands in for the
        // whole row, and a letter other than D or P expects grass: for "NNPPNN" rows 2 and 3 must
        // be pool squares and the other four grass.
        for (int row = 0; row < 6; ++row) {
            const GridSquareType ground = board->mGridSquareType[3][row];
            const GridSquareType expected = c.rows[row] == 'D'   ? GRIDSQUARE_DIRT
                                            : c.rows[row] == 'P' ? GRIDSQUARE_POOL
                                                                 : GRIDSQUARE_GRASS;
            EXPECT_EQ(ground, expected) << row;
        }
        // The count alone would not notice a misplaced grave, so each position is checked too: the
        // three leftmost columns stay free and the square beneath is grass. Entries without graves
        // skip this loop.
        for (auto [column, row] : Graves()) {
            EXPECT_GE(column, 3);
            EXPECT_EQ(board->mGridSquareType[column][row], GRIDSQUARE_GRASS);
        }
    }
}

// The graves of a level are random but repeatable, so a player who restarts it meets the same
// layout. Survival boards are the opposite and draw a new board seed on each set-up.
TEST_F(BoardLevelSetup, TheSameProfileAndLevelGetTheSameGravesASurvivalBoardANewSeed)
{
    SetUp(GAMEMODE_ADVENTURE, 20);
    // Positions and seed are kept as values, because the next SetUp replaces the board they were
    // read from.
    const auto first = Graves();
    const int firstSeed = mApp->mBoard->mBoardRandSeed;
    SetUp(GAMEMODE_ADVENTURE, 20);
    EXPECT_EQ(Graves(), first);
    EXPECT_EQ(mApp->mBoard->mBoardRandSeed, firstSeed);
    // Another profile id may move the graves, so the positions are not compared here; the number
    // of graves depends on the level and must stay equal.
    mProfile.mId = 8;
    SetUp(GAMEMODE_ADVENTURE, 20);
    EXPECT_EQ(Graves().size(), first.size());

    SetUp(GAMEMODE_SURVIVAL_NORMAL_STAGE_1 + 1);
    const int survivalSeed = mApp->mBoard->mBoardRandSeed;
    SetUp(GAMEMODE_SURVIVAL_NORMAL_STAGE_1 + 1);
    EXPECT_NE(mApp->mBoard->mBoardRandSeed, survivalSeed);
}

// The level seed is a plain sum, checked term by term so that a change to the formula, which would
// move the graves of existing levels, shows up here.
TEST_F(BoardLevelSetup, LevelSeedCountsTheProfileTheLevelAndTheStage)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 12, 2);
    // The terms after the board seed are 7 for the profile, 12 for the level and 202 for two
    // finished adventures, which is 2 * 101.
    EXPECT_EQ(board->GetLevelRandSeed(), board->mBoardRandSeed + 7 + 12 + 202);
    board = SetUp(45);
    // The stage is written after the set-up, so the seed has to be worked out at the time of the
    // call. Stage 3 gives 3 * 101 = 303, and the mode number 45 stands where an adventure board
    // has its level.
    board->mChallenge->mSurvivalStage = 3;
    EXPECT_EQ(board->GetLevelRandSeed(), board->mBoardRandSeed + 7 + 45 + 303);
}

// Covers both the number of packets and whether the player chooses them, since a level can fix the
// packets, offer a choice or feed a belt.
TEST_F(BoardLevelSetup, FixedPacketsAndBankSizes)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 1);
    EXPECT_EQ(board->mSeedBank->mNumPackets, 1);
    EXPECT_EQ(board->mSeedBank->mSeedPackets[0].mPacketType, 0);
    // A packet type of -1 marks an empty slot; type 0 is a real seed, so zero can't be used to
    // test for emptiness.
    EXPECT_EQ(board->mSeedBank->mSeedPackets[1].mPacketType, -1);
    EXPECT_FALSE(board->ChooseSeedsOnCurrentLevel());

    board = SetUp(GAMEMODE_ADVENTURE, 3);
    EXPECT_EQ(board->GetNumSeedsInBank(), 3);
    board = SetUp(GAMEMODE_ADVENTURE, 8);
    EXPECT_TRUE(board->ChooseSeedsOnCurrentLevel());
    // The purchase is written before SetUp so that the new board is built with the extra slots
    // already owned.
    mProfile.mPurchases[13] = 3;
    board = SetUp(GAMEMODE_ADVENTURE, 30, 1);
    EXPECT_EQ(board->GetNumSeedsInBank(), 9);
    // A profile claiming more slots than exist still gets a bank of nine.
    mProfile.mPurchases[13] = 1000;
    EXPECT_EQ(board->GetNumSeedsInBank(), 9);
    // The profile outlives the boards, so the purchase is taken back before the fixed banks below
    // are checked.
    mProfile.mPurchases[13] = 0;

    board = SetUp(67);
    // The order matters as well as the set: the last three packets are 66, 65, 64, which a sorted
    // bank would get wrong.
    const int expected[] = {74, 61, 63, 66, 65, 64};
    EXPECT_EQ(board->mSeedBank->mNumPackets, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(board->mSeedBank->mSeedPackets[i].mPacketType, expected[i]) << i;
    // For this mode and the next two the third packet is enough to tell the banks apart: 5, 14 and
    // 2.
    board = SetUp(18);
    EXPECT_EQ(board->mSeedBank->mSeedPackets[2].mPacketType, 5);
    EXPECT_FALSE(board->ChooseSeedsOnCurrentLevel());
    board = SetUp(30);
    EXPECT_EQ(board->mSeedBank->mSeedPackets[2].mPacketType, 14);
    board = SetUp(86);
    EXPECT_EQ(board->mSeedBank->mSeedPackets[2].mPacketType, 2);
    // A belt bank reports nine places whatever lies on it, so the size must not be read as the
    // number of packets present. Here slot 2 is still empty.
    board = SetUp(21);
    EXPECT_TRUE(board->HasConveyorBeltSeedBank());
    EXPECT_EQ(board->GetNumSeedsInBank(), 9);
    // The belt starts with the packets the mode rules put on it.
    EXPECT_EQ(board->mSeedBank->mSeedPackets[0].mPacketType, SEED_PEASHOOTER);
    EXPECT_EQ(board->mSeedBank->mSeedPackets[2].mPacketType, -1);
    // A mode without packets has a bank of size zero, and it must not open the seed choice either.
    board = SetUp(19);
    EXPECT_EQ(board->GetNumSeedsInBank(), 0);
    EXPECT_FALSE(board->ChooseSeedsOnCurrentLevel());
}

TEST_F(BoardLevelSetup, PacketPlacesInTheBank)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 1);
    const int height = Kova::SMALL_SEEDPACKET_HEIGHT;
    // Pairs of packet count and the pixels left between packets. The gap shrinks as the bank
    // fills: with 8 packets, packet 3 starts at 3 * (height + 5), and with 9 the packets touch.
    const std::pair<int, int> gaps[] = {{7, 8}, {8, 5}, {9, 0}};
    for (auto [packets, gap] : gaps) {
        // Overwriting the count on the same board is enough, because the position is worked out
        // from the current count on each call.
        board->mSeedBank->mNumPackets = packets;
        EXPECT_EQ(board->GetSeedPacketPositionY(0), 0);
        EXPECT_EQ(board->GetSeedPacketPositionY(3), 3 * (height + gap)) << packets;
    }
}

// The recommendation answer is a set of flags in which 0 means no objection and each other value
// expected here is a single bit. It depends on level and seed together: seed 35 gets 0 on level 5
// and 128 on level 12.
TEST_F(BoardLevelSetup, RecommendationsAndAcceleratedPricing)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 5);
    EXPECT_EQ(board->SeedNotRecommendedForLevel(SeedType(35)), 0u);
    EXPECT_EQ(board->SeedNotRecommendedForLevel(SeedType(16)), 2u);
    EXPECT_EQ(board->SeedNotRecommendedForLevel(SeedType(25)), 8u);
    board = SetUp(GAMEMODE_ADVENTURE, 12);
    EXPECT_EQ(board->SeedNotRecommendedForLevel(SeedType(35)), 128u);
    EXPECT_EQ(board->SeedNotRecommendedForLevel(SeedType(11)), 0u);
    board = SetUp(GAMEMODE_ADVENTURE, 45);
    EXPECT_EQ(board->SeedNotRecommendedForLevel(SeedType(21)), 32u);

    const SeedType gatling = SeedType(40);
    board = SetUp(GAMEMODE_SURVIVAL_ENDLESS_STAGE_1);
    EXPECT_TRUE(board->PlantUsesAcceleratedPricing(gatling));
    // The undiscounted base cost is asked separately, so the expectation below holds even if the
    // price of the plant changes.
    const int base = Plant::GetCost(gatling, SEED_NONE);
    ASSERT_NE(board->AddPlant(2, 1, gatling, SEED_NONE), nullptr);
    ASSERT_NE(board->AddPlant(3, 1, gatling, SEED_NONE), nullptr);
    // Two plants of the kind on the board add 100, that is 50 for each one already standing.
    EXPECT_EQ(board->GetCurrentPlantCost(gatling, SEED_NONE), base + 100);
    board = SetUp(GAMEMODE_SURVIVAL_NORMAL_STAGE_1);
    EXPECT_FALSE(board->PlantUsesAcceleratedPricing(gatling));
}

TEST_F(BoardLevelSetup, MowersForEligibleRows)
{
    // The lambda reads the application's board at each call, so it works on whichever board the
    // last SetUp made. SetUp leaves the board without mowers, which is why they are placed here
    // before counting.
    auto mowers = [this] {
        mApp->mBoard->InitDoziMowers();
        return mApp->mBoard->CountUntriggerDoziMowers();
    };
    SetUp(GAMEMODE_ADVENTURE, 1);
    EXPECT_EQ(mowers(), 1);
    SetUp(GAMEMODE_ADVENTURE, 30);
    EXPECT_EQ(mowers(), 6);
    SetUp(GAMEMODE_ADVENTURE, 41);
    EXPECT_EQ(mowers(), 0);
    // On the roof this purchase turns no mowers into five. It stays in the profile for the
    // remaining set-ups.
    mProfile.mPurchases[15] = 1;
    SetUp(GAMEMODE_ADVENTURE, 41);
    EXPECT_EQ(mowers(), 5);
    // The number does not follow from the normal rows alone: level 35 has five of them but gets
    // six mowers, and mode 38 has three but gets five.
    SetUp(GAMEMODE_ADVENTURE, 35);
    EXPECT_EQ(mowers(), 6);
    SetUp(31);
    EXPECT_EQ(mowers(), 0);
    SetUp(38);
    EXPECT_EQ(mowers(), 5);
    // A null pointer starts the iteration, and the call moves it to the first live mower.
    DoziMower* mower = nullptr;
    ASSERT_TRUE(mApp->mBoard->IterateDoziMowers(mower));
    EXPECT_FALSE(mower->mVisible);
}

TEST_F(BoardLevelSetup, TheRakeLiesLeftOfTheLeftmostVaseOrInColumnSeven)
{
    // Builds a board holding nothing but the given pots, places the rake and returns its column,
    // or -1 if there is none. The purchase is refilled to 2 on each call so that every run can
    // afford a rake.
    auto rakeColumn = [this](std::initializer_list<int> potColumns) {
        mProfile.mPurchases[16] = 2;
        Board* board = SetUp(50);
        GridItem* laidOut = nullptr;
        // The mode's own grid items are retired first, otherwise one of them could decide the
        // rake's column instead of the pots given.
        while (board->IterateGridItems(laidOut))
            laidOut->GridItemDie();
        for (int column : potColumns) {
            GridItem* pot = board->mGridItems.DataArrayAlloc();
            pot->mGridItemType = GRIDITEM_SCARY_POT;
            pot->mGridX = column;
            pot->mGridY = 1;
        }
        board->PlaceRake();
        GridItem* rake = board->GetRake();
        // A use is spent exactly when a rake is laid: 2 becomes 1 with a rake and stays 2 without.
        EXPECT_EQ(mProfile.mPurchases[16], rake ? 1 : 2);
        return rake ? rake->mGridX : -1;
    };
    // The same columns in either order give 3, so the smallest column counts, not the first or
    // last pot found. A pot in column 0 leaves no room to its left, and the rake falls back to
    // column 7.
    EXPECT_EQ(rakeColumn({4, 6}), 3);
    EXPECT_EQ(rakeColumn({6, 4}), 3);
    EXPECT_EQ(rakeColumn({0}), 7);

    mProfile.mPurchases[16] = 1;
    Board* board = SetUp(GAMEMODE_ADVENTURE, 2);
    board->PlaceRake();
    GridItem* rake = board->GetRake();
    ASSERT_NE(rake, nullptr);
    EXPECT_EQ(rake->mGridX, 7);
    // Level 2 has normal ground in rows 1 to 3 only, which bounds the row the rake may take.
    EXPECT_GE(rake->mGridY, 1);
    EXPECT_LE(rake->mGridY, 3);
    EXPECT_EQ(rake->mGridItemState, GRIDITEM_STATE_RAKE_WAITING);
    EXPECT_FLOAT_EQ(rake->mPosX, 700.0f);
    // The last use is now spent, and the next board relies on this zero.
    EXPECT_EQ(mProfile.mPurchases[16], 0);
    // Without rake uses left nothing is placed.
    board = SetUp(GAMEMODE_ADVENTURE, 2);
    board->PlaceRake();
    EXPECT_EQ(board->GetRake(), nullptr);
}

} // namespace
