// The board's pools: their sizes, the stored block, iteration past flagged items, the delete
// queue, the lookups of mowers, grid items and zombies, and adding to a full pool.
#include <gtest/gtest.h>

#include "game/objects/Coin.h"
#include "game/objects/Plant.h"
#include "game/zombies/Zombie.h"
#include "tests/game/board/BoardFixture.h"

namespace {

using BoardPools = BoardFixture;

// The board is made without SetUp, so these are the values it has before a level is prepared.
TEST_F(BoardPools, PoolsHaveTheirSizesAndNamesAndTheBlockItsInitialValues)
{
    mApp->MakeNewBoard();
    Board* board = mApp->mBoard;
    // The block is stored as a whole, so a field added, removed or resized without making up for
    // it in the padding changes this size and fails here.
    EXPECT_EQ(sizeof(BoardState), 22124u);
    // The name in each pair serves only to label a failure; the real names of two pools are
    // checked further down.
    const std::tuple<uint32_t, const char*> pools[] = {
        {board->mZombies.mSlotCount, "zombies"},
        {board->mPlants.mSlotCount, "plants"},
        {board->mProjectiles.mSlotCount, "projectiles"},
        {board->mCoins.mSlotCount, "coins"},
        {board->mDoziMowers.mSlotCount, "dozimowers"},
        {board->mGridItems.mSlotCount, "griditems"},
    };
    // In the same order as the pools above; mowers and grid items have the smaller ones.
    const uint32_t sizes[] = {1024, 1024, 1024, 1024, 32, 128};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(std::get<0>(pools[i]), sizes[i]) << std::get<1>(pools[i]);
    EXPECT_STREQ(board->mZombies.mName, "zombies");
    EXPECT_STREQ(board->mGridItems.mName, "griditems");

    EXPECT_EQ(board->mReserved1, -1);
    // Here -1 stands for a timer that is not running, since 0 would be a valid count.
    EXPECT_EQ(board->mTutorialTimer, -1);
    EXPECT_EQ(board->mAdviceType, ADVICE_NONE);
    EXPECT_EQ(board->mLevelEndCountdown, -1);
    EXPECT_FLOAT_EQ(board->mMinFPS, 1000.0f);
    EXPECT_TRUE(board->mOnlyMushrooms);
    EXPECT_TRUE(board->mNoMowerOrChomperKills);
    EXPECT_FALSE(board->mClip);
    // A new board takes over the application's seed, from which the level seeds are then built.
    EXPECT_EQ(board->mBoardRandSeed, mApp->mAppRandSeed);
    for (int column = 0; column < 9; ++column) {
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(board->mGridSquareType[column][row], GRIDSQUARE_GRASS);
            // The look and the offsets are random, so only their ranges can be tested: a look from
            // 0 to 19, and ten possible offsets from -5 to 4 on either axis.
            EXPECT_GE(board->mGridCelLook[column][row], 0);
            EXPECT_LT(board->mGridCelLook[column][row], 20);
            for (int axis = 0; axis < 2; ++axis) {
                EXPECT_GE(board->mGridCelOffset[column][row][axis], -5);
                EXPECT_LE(board->mGridCelOffset[column][row][axis], 4);
            }
        }
    }
    // Padding bytes of the stored block are zero.
    EXPECT_EQ(board->mPadding0[0] | board->mPadding7[0], 0);
    const Kova::TRect<int> inset = board->GetInsetRect();
    EXPECT_EQ(inset.mX, 0);
    EXPECT_EQ(inset.mY, 0);
    EXPECT_EQ(inset.mWidth, board->mWidth);
    EXPECT_EQ(inset.mHeight, board->mHeight);
}

// The board takes these settings while it is being made, so each part of the test changes the
// application first and calls MakeNewBoard afterwards.
TEST_F(BoardPools, TheHiddenModesAndTheMenuButtonsComeFromTheApplication)
{
    mApp->mDanceMode = true;
    mApp->mGameMode = static_cast<GameMode>(31);
    mApp->MakeNewBoard();
    Board* board = mApp->mBoard;
    EXPECT_TRUE(board->mDanceMode);
    EXPECT_FALSE(board->mDaisyMode);
    ASSERT_NE(board->mMenuButton, nullptr);
    EXPECT_EQ(board->mMenuButton->mX, Kova::UIMenuButtonPosition.mX);
    // This mode does create the store button but keeps it undrawn and disabled, whereas an
    // adventure board has none. Code that uses the pointer has to allow for null.
    ASSERT_NE(board->mStoreButton, nullptr);
    EXPECT_TRUE(board->mStoreButton->mBtnNoDraw);
    EXPECT_TRUE(board->mStoreButton->mDisabled);
    mApp->mGameMode = GAMEMODE_ADVENTURE;
    mApp->MakeNewBoard();
    EXPECT_EQ(mApp->mBoard->mStoreButton, nullptr);
    mApp->mGameMode = GAMEMODE_CHALLENGE_ZEN_GARDEN;
    mApp->MakeNewBoard();
    // The pointer is fetched again because MakeNewBoard has replaced the board it pointed to.
    board = mApp->mBoard;
    ASSERT_NE(board->mStoreButton, nullptr);
    EXPECT_EQ(board->mMenuButton->mY, Kova::MENU_BUTTON_TOP_OFFSET_ZEN_GARDEN);
    // The store button's right edge plus the padding meets the menu button's left edge, so the two
    // stay side by side if either width changes.
    EXPECT_EQ(board->mStoreButton->mX + board->mStoreButton->mWidth + Kova::ZEN_BUTTON_PAD,
              board->mMenuButton->mX);
}

// Removal takes two steps: setting mDead hides an item from iteration and counts at once, and
// ProcessDeleteQueue later frees its slot.
TEST_F(BoardPools, IteratorsSkipFlaggedItemsAndTheDeleteQueueFreesThem)
{
    // Not a first adventure: its level 5 starts with three peashooters.
    Board* board = SetUp(GAMEMODE_ADVENTURE, 5, 1);
    Plant* none = nullptr;
    EXPECT_FALSE(board->IteratePlants(none));
    Plant* a = board->AddPlant(1, 1, SEED_PEASHOOTER, SEED_NONE);
    Plant* b = board->AddPlant(2, 1, SEED_SUNFLOWER, SEED_NONE);
    Plant* c = board->AddPlant(3, 1, SEED_SUNFLOWER, SEED_NONE);
    ASSERT_TRUE(a && b && c);
    b->mDead = true;
    std::vector<Plant*> seen;
    // Null asks for the first item, and each call moves the pointer on to the next one that is not
    // flagged, in the order of the slots.
    for (Plant* p = nullptr; board->IteratePlants(p);)
        seen.push_back(p);
    EXPECT_EQ(seen, (std::vector<Plant*>{a, c}));
    EXPECT_EQ(board->CountPlantByType(SEED_SUNFLOWER), 1);
    // The flagged plant still occupies its slot, so the live count stays 3 until the queue runs.
    // After that the pointer to it must not be used.
    EXPECT_EQ(board->mPlants.mLiveCount, 3u);
    board->ProcessDeleteQueue();
    EXPECT_EQ(board->mPlants.mLiveCount, 2u);

    Coin* coin = board->AddCoin(300, 200, COIN_SUN, COIN_MOTION_FROM_SKY);
    ASSERT_NE(coin, nullptr);
    coin->mType = COIN_SUN;
    EXPECT_EQ(board->CountCoinByType(COIN_SUN), 1);
    // For coins too the flag alone is enough to drop out of the count.
    coin->mDead = true;
    EXPECT_EQ(board->CountCoinByType(COIN_SUN), 0);
}

TEST_F(BoardPools, MowerLookups)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 5);
    EXPECT_EQ(board->GetBottomDoziMower(), nullptr);
    // Allocates straight from the pool, which lets two mowers share a row and puts each into the
    // state the lookups have to tell apart.
    auto mower = [board](int row, DoziMowerState state) {
        DoziMower* m = board->mDoziMowers.DataArrayAlloc();
        m->mRow = row;
        m->mMowerState = state;
        return m;
    };
    mower(0, MOWER_STATE_READY);
    DoziMower* row4 = mower(4, MOWER_STATE_READY);
    mower(4, MOWER_STATE_READY);
    mower(2, MOWER_STATE_READY);
    DoziMower* mowing = mower(5, MOWER_STATE_MOWING);
    mower(5, MOWER_STATE_SQUISHED);
    // The bottom mower is the ready one with the highest row. Row 5 is passed over because its
    // mowers are mowing and squished, and of the two in row 4 the first one made is returned.
    EXPECT_EQ(board->GetBottomDoziMower(), row4);
    // Four of the six mowers are ready; the other two do not count as untriggered.
    EXPECT_EQ(board->CountUntriggerDoziMowers(), 4);
    // The lookup by row does accept a mower that is already moving, unlike the one for the bottom
    // mower.
    EXPECT_EQ(board->FindDoziMowerInRow(5), mowing);
    EXPECT_EQ(board->FindDoziMowerInRow(3), nullptr);
}

TEST_F(BoardPools, GridItemLookupsAndWhereGravesMayGo)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 30); // pool rows 2 and 3
    EXPECT_TRUE(board->CanAddGraveStoneAt(4, 1));
    EXPECT_FALSE(board->CanAddGraveStoneAt(4, 2));
    // The square type is overwritten in place to show that the answer follows the ground: dirt
    // refuses a grave, high ground accepts it.
    board->mGridSquareType[4][1] = GRIDSQUARE_DIRT;
    EXPECT_FALSE(board->CanAddGraveStoneAt(4, 1));
    board->mGridSquareType[4][1] = GRIDSQUARE_HIGH_GROUND;
    EXPECT_TRUE(board->CanAddGraveStoneAt(4, 1));
    GridItem* crater = board->AddACrater(5, 1);
    ASSERT_NE(crater, nullptr);
    EXPECT_EQ(crater->mRenderOrder, 210001);
    // A crater blocks the cell for graves even though the ground beneath it would allow one.
    EXPECT_FALSE(board->CanAddGraveStoneAt(5, 1));
    EXPECT_EQ(board->GetCraterAt(5, 1), crater);
    EXPECT_EQ(board->GetCraterAt(5, 0), nullptr);
    GridItem* ladder = board->AddALadder(6, 0);
    EXPECT_EQ(ladder->mRenderOrder, 302800);
    EXPECT_EQ(board->GetLadderAt(6, 0), ladder);
    GridItem* grave = board->AddAGraveStone(7, 4);
    EXPECT_EQ(grave->mRenderOrder, Board::MakeRenderOrder(301000, 4, 3));
    // The counter starts at a random value from -49 to 0, so graves made together do not run in
    // step.
    EXPECT_LE(grave->mGridItemCounter, 0);
    EXPECT_GT(grave->mGridItemCounter, -50);
    EXPECT_EQ(board->GetGraveStoneAt(7, 4), grave);
    EXPECT_EQ(board->GetGraveStoneCount(), 1);
    // The flag alone removes the grave from the count and frees its cell for another, before the
    // delete queue has run.
    grave->mDead = true;
    EXPECT_EQ(board->GetGraveStoneCount(), 0);
    EXPECT_TRUE(board->CanAddGraveStoneAt(7, 4));
    EXPECT_EQ(board->GetRake(), nullptr);
}

TEST_F(BoardPools, ZombieHandlesGoStaleWhenTheirSlotIsReused)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 5);
    // Zero is not a valid handle, so an id that was never filled in gives null and not the zombie
    // in the first slot.
    EXPECT_EQ(board->ZombieTryToGet(0), nullptr);
    Zombie* zombie = board->AddZombieInRow(ZOMBIE_NORMAL, 2, 0);
    ASSERT_NE(zombie, nullptr);
    // The handle is taken while the zombie is alive; from here on it is kept in place of the
    // pointer, which would dangle once the slot is freed.
    const ZombieID id = board->ZombieGetID(zombie);
    EXPECT_EQ(board->ZombieGet(id), zombie);
    EXPECT_EQ(board->ZombieTryToGet(id), zombie);
    Zombie* boss = board->AddZombieInRow(ZOMBIE_BOSS, 0, 0);
    EXPECT_EQ(board->GetBossZombie(), boss);
    zombie->mDead = true;
    board->ProcessDeleteQueue();
    EXPECT_EQ(board->ZombieTryToGet(id), nullptr);
    // The new zombie may move into the freed slot, yet the old handle must not find it. Only the
    // handle taken from the new zombie does.
    Zombie* again = board->AddZombieInRow(ZOMBIE_NORMAL, 1, 0);
    EXPECT_EQ(board->ZombieTryToGet(id), nullptr);
    EXPECT_EQ(board->ZombieTryToGet(board->ZombieGetID(again)), again);
}

// Adding to a full pool answers null, and the board's own adders stop there.
TEST_F(BoardPools, FullPoolsRefuseNewObjects)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 5);
    int graves = 0;
    // The remainders keep the cells inside columns 0 to 8 and rows 0 to 4. These are 45 cells for
    // a pool of 128, so craters repeat on a cell and the pool is what ends the loop.
    while (board->AddACrater(graves % 9, graves % 5))
        ++graves;
    EXPECT_EQ(graves, Board::kGridItemPoolSize);
    EXPECT_EQ(board->AddAGraveStone(1, 1), nullptr);
    EXPECT_EQ(board->AddALadder(1, 1), nullptr);
    mProfile.mPurchases[16] = 1;
    // No slot is left for the rake, so the purchase must stay at 1: a use is spent only on a rake
    // that was really placed.
    board->PlaceRake();
    EXPECT_EQ(board->GetRake(), nullptr);
    EXPECT_EQ(mProfile.mPurchases[16], 1);

    for (int i = 0; i < Board::kDoziMowerPoolSize; ++i)
        ASSERT_NE(board->mDoziMowers.DataArrayAlloc(), nullptr);
    // Every slot is taken by now, so InitDoziMowers has to cope with failed allocations and leave
    // the count at 32.
    board->InitDoziMowers();
    EXPECT_EQ(board->mDoziMowers.mLiveCount, 32u);

    int zombies = 0;
    while (board->AddZombieInRow(ZOMBIE_NORMAL, 2, 0))
        ++zombies;
    // Zombies stop one short of the pool size, at 1023 of 1024, whereas craters and coins run up
    // to the full size.
    EXPECT_EQ(zombies, Board::kZombiePoolSize - 1);
    int coins = 0;
    while (board->AddCoin(100, 100, COIN_SILVER, COIN_MOTION_FROM_ZOMBIE))
        ++coins;
    EXPECT_EQ(coins, Board::kCoinPoolSize);
}

TEST_F(BoardPools, DisposeUnlinksTheGardenAndFreesEveryEffect)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 5);
    // The garden is a local object with its links to the board set by hand, so that DisposeBoard
    // has something to undo.
    ZenGarden garden;
    garden.mBoard = board;
    garden.mBoardState = true;
    mApp->mZenGarden = &garden;
    ReanimationHolder* holder = mEffects.mReanimationHolder;
    ASSERT_NE(holder, nullptr);
    // One live effect is made first, otherwise the zero count after disposal would prove nothing.
    ASSERT_NE(holder->AllocReanimation(0, 0, 0, ReanimationType(5)), nullptr);
    board->DisposeBoard();
    EXPECT_EQ(garden.mBoard, nullptr);
    EXPECT_FALSE(garden.mBoardState);
    EXPECT_EQ(holder->mReanimations.mLiveCount, 0u);
    // The garden goes out of scope with the test, so the application must not keep a pointer to it
    // for the teardown.
    mApp->mZenGarden = nullptr;
}

} // namespace
