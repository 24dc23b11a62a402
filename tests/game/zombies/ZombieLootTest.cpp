// The loot of killed zombies and the level award: once per zombie, only from the last enemy of
// the last wave, and which award each adventure level gives.
#include "tests/game/objects/BattleFixture.h"

namespace {

using ZombieLoot = BattleFixture;

TEST_F(ZombieLoot, TheAwardComesFromWhicheverEnemyOfTheLastWaveDiesLast)
{
    Board* board = Level(12);
    board->mCurrentWave = board->mNumWaves;
    Zombie* yeti = AddZombie(ZOMBIE_YETI, 0, 400);
    Zombie* other = AddZombie(ZOMBIE_NORMAL, 1, 400);
    yeti->mHasHead = false; // doomed, as when its head falls
    // Calling DropLoot directly leaves the yeti on the board, so the DieWithLoot below is a second
    // drop by the same zombie. The diamond count must stay at 4, and the award must wait because
    // the normal zombie is still alive.
    yeti->DropLoot();
    EXPECT_EQ(CountCoins(COIN_DIAMOND), 4);
    EXPECT_TRUE(board->mKilledYeti);
    EXPECT_FALSE(board->mLevelAwardSpawned);
    yeti->DieWithLoot(); // its later death drops nothing more
    EXPECT_EQ(CountCoins(COIN_DIAMOND), 4);
    EXPECT_FALSE(board->mLevelAwardSpawned);

    other->DieWithLoot();
    EXPECT_TRUE(board->mLevelAwardSpawned);
    EXPECT_EQ(mApp->mBoardResult, BOARDRESULT_WON);
    EXPECT_EQ(CountCoins(COIN_MONEY_BAG), 1);
    EXPECT_EQ(mProfile.mLevelAwardCoinType, COIN_MONEY_BAG);
}

TEST_F(ZombieLoot, NoAwardBeforeTheLastWave)
{
    Board* board = Level(12);
    // One wave short of mNumWaves, so killing the only zombie added here must not end the level.
    board->mCurrentWave = board->mNumWaves - 1;
    AddZombie(ZOMBIE_NORMAL, 1, 400)->DieWithLoot();
    EXPECT_FALSE(board->mLevelAwardSpawned);
}

TEST_F(ZombieLoot, EachAdventureLevelDropsItsAward)
{
    struct Case {
        int level;
        bool finished;
        CoinType award;
    };
    // Level 12 changes from a seed packet to a money bag once the adventure is finished, while
    // level 19 gives its note either way.
    const Case cases[] = {
        {4, false, COIN_SHOVEL},        {14, false, COIN_ALMANAC},
        {24, true, COIN_MONEY_BAG},     {34, false, COIN_TACO},
        {44, false, COIN_WATERING_CAN}, {19, false, COIN_ZOMBIE_NOTE},
        {19, true, COIN_ZOMBIE_NOTE},   {12, false, COIN_AWARD_SEED_PACKET},
        {12, true, COIN_MONEY_BAG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << (c.finished ? " finished" : ""));
        // The zombie note and the money bag each appear in two rows, so a count of exactly one
        // needs a board without coins from earlier rows.
        Board* board = Level(c.level, c.finished);
        board->mCurrentWave = board->mNumWaves;
        Zombie* zombie = AddZombie(ZOMBIE_NORMAL, 1, 400);
        zombie->DieWithLoot();
        EXPECT_EQ(CountCoins(c.award), 1);
        EXPECT_EQ(mProfile.mLevelAwardCoinType, c.award);
    }
}

TEST_F(ZombieLoot, ZombiesOffTheBoardDropNothing)
{
    Board* board = Level(12);
    board->mCurrentWave = board->mNumWaves;
    Zombie* street = board->mZombies.DataArrayAlloc();
    // The street wave is what keeps this zombie off the board. It is otherwise a headless yeti,
    // like the one that drops four diamonds above.
    street->ZombieInitialize(1, ZOMBIE_YETI, false, nullptr, Zombie::kFromWaveStreet);
    street->mHasHead = false;
    street->DieWithLoot();
    EXPECT_EQ(CountCoins(COIN_DIAMOND), 0);
    EXPECT_FALSE(board->mLevelAwardSpawned);
}

} // namespace
