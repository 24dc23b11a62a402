// Sky sun: when it falls and how the gaps grow, where none falls; the sun purse with its cap and
// the sun in flight; refused purchases; loot drops of a killed zombie.
#include <gtest/gtest.h>

#include "framework/util/MTRand.h"
#include "game/objects/Coin.h"
#include "tests/game/board/BoardFixture.h"

namespace {

// Checks sun, purse and loot by setting the board's counters and calling the method concerned
// directly, without stepping the board. Setting up a board first kills the one before, so a test
// can go through several modes and levels, but it must take the new pointer each time. Coins,
// purchases and achievements live in the profile, which outlasts the boards, so tests put them
// back by hand between cases. Coin counts are read from the application's current board and start
// afresh with it.
class BoardSun : public BoardFixture {
protected:
    Board* Playing(int mode, int level, int finished)
    {
        mApp->KillBoard();
        Board* board = SetUp(mode, level, finished);
        mApp->mGameScene = SCENE_PLAYING;
        return board;
    }
    int CoinsOfType(CoinType type) { return mApp->mBoard->CountCoinByType(type); }
    Coin* OnlyCoin()
    {
        Coin* coin = nullptr;
        mApp->mBoard->IterateCoins(coin);
        return coin;
    }
};

TEST_F(BoardSun, SkySunGapsGrowByTenUntilTheCap)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 3, 0);
    struct Case {
        int fallen;
        int base;
    };
    // The base grows by 10 for each fallen sun: 435 + 51 * 10 = 945. The next would be 955 and is
    // held at 950. A random part of up to 274 comes on top.
    for (const Case& c : {Case{0, 435}, Case{51, 945}, Case{52, 950}, Case{80, 950}}) {
        SCOPED_TRACE(c.fallen);
        board->mNumSunsFallen = c.fallen;
        board->mSunCountdown = 1;
        // Suns from earlier cases stay on the board, so the count is compared with the one before
        // the call.
        const int coins = CoinsOfType(COIN_SUN);
        board->UpdateSunSpawning();
        EXPECT_EQ(board->mNumSunsFallen, c.fallen + 1);
        EXPECT_GE(board->mSunCountdown, c.base);
        EXPECT_LE(board->mSunCountdown, c.base + 274);
        EXPECT_EQ(CoinsOfType(COIN_SUN), coins + 1);
    }
    board->mSunCountdown = 2;
    board->UpdateSunSpawning();
    EXPECT_EQ(board->mSunCountdown, 1) << "nothing falls while the countdown is above 0";
}

TEST_F(BoardSun, WhereNoSkySunFalls)
{
    struct Case {
        int mode;
        int level;
        const char* why;
    };
    const Case cases[] = {
        {GAMEMODE_ADVENTURE, 11, "night"},
        {GAMEMODE_ADVENTURE, 10, "conveyor belt"},
        {31, 1, "last stand"},
        {GAMEMODE_CHALLENGE_ZEN_GARDEN, 1, "Zen garden"},
        {60, 1, "I, Zombie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Board* board = Playing(c.mode, c.level, c.level == 10 ? 0 : 1);
        // With 1 left, a sun would fall on this very call wherever sky sun is allowed.
        board->mSunCountdown = 1;
        board->UpdateSunSpawning();
        EXPECT_EQ(board->mNumSunsFallen, 0);
    }
    Board* board = Playing(GAMEMODE_ADVENTURE, 3, 0);
    board->mSunCountdown = 1;
    board->mLevelAwardSpawned = true;
    board->UpdateSunSpawning();
    EXPECT_EQ(board->mNumSunsFallen, 0) << "the award has dropped";
    board->mLevelAwardSpawned = false;
    board->mTutorialState = TUTORIAL_STEP_L1_PLACE_ON_GRASS;
    board->UpdateSunSpawning();
    EXPECT_EQ(board->mNumSunsFallen, 0) << "the first tutorial steps with no plant";
    // With the award and the tutorial step both lifted, the same board drops its sun, so it was
    // they that held it back.
    board->mTutorialState = TUTORIAL_STEP_NONE;
    board->UpdateSunSpawning();
    EXPECT_EQ(board->mNumSunsFallen, 1);

    // In mode 37 the sky drops a large sun in place of the usual one.
    board = Playing(37, 1, 1);
    board->mSunCountdown = 1;
    board->UpdateSunSpawning();
    EXPECT_EQ(CoinsOfType(COIN_LARGE_SUN), 1);
}

TEST_F(BoardSun, ThePurseIsCappedAndBigSavingsEarnAnAchievement)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 3, 0);
    board->mSunMoney = 9980;
    // 9980 + 25 would be 10005; the purse stops at 9990.
    board->AddSunMoney(25);
    EXPECT_EQ(board->mSunMoney, 9990);
    mProfile.mAchievementEarned[9] = false;
    board->mSunMoney = 7990;
    // 7995 is still too little for the achievement, while the 8015 reached by the next call earns
    // it.
    board->AddSunMoney(5);
    EXPECT_FALSE(mProfile.mAchievementEarned[9]);
    board->AddSunMoney(20);
    EXPECT_EQ(board->mSunMoney, 8015);
    EXPECT_TRUE(mProfile.mAchievementEarned[9]);

    // The profile keeps the mark from the first half, which would make the last check fail.
    mProfile.mAchievementEarned[9] = false;
    board = Playing(23, 1, 1);
    board->mSunMoney = 7990;
    // This reaches the same 8015 that earned the achievement above, so only the mode makes the
    // difference.
    board->AddSunMoney(25);
    EXPECT_FALSE(mProfile.mAchievementEarned[9]) << "not in mode 23";
}

TEST_F(BoardSun, PurchasesCountSunInFlightAndRefusalsFlashTheCounter)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 3, 0);
    board->mSunMoney = 50;
    board->mOutOfSunCounter = 0;
    EXPECT_FALSE(board->CanTakeSunMoney(100));
    EXPECT_FALSE(board->TakeSunMoney(100));
    EXPECT_EQ(board->mSunMoney, 50);
    EXPECT_EQ(board->mOutOfSunCounter, 70);

    board->mOutOfSunCounter = 0;
    board->mSunMoney = 75;
    Coin* sun = board->AddCoin(300, 100, COIN_SUN, COIN_MOTION_FROM_SKY);
    ASSERT_NE(sun, nullptr);
    sun->mType = COIN_SUN;
    EXPECT_FALSE(board->CanTakeSunMoney(100)) << "a sun lying on the dozi is not yet owned";
    // Once collected, the sun counts as money although it has not reached the purse: 75 + 25
    // covers the price of 100.
    sun->mCollected = true;
    EXPECT_EQ(board->CountSunBeingCollected(), 25);
    EXPECT_TRUE(board->TakeSunMoney(100));
    // The full price leaves the purse at once, so it may stand below zero by as much as the sun
    // still in flight.
    EXPECT_EQ(board->mSunMoney, -25);
    EXPECT_EQ(board->mOutOfSunCounter, 0);

    Coin* gold = board->AddCoin(300, 100, COIN_GOLD, COIN_MOTION_FROM_ZOMBIE);
    gold->mType = COIN_GOLD;
    gold->mCollected = true;
    // Gold in flight counts 5 towards the coins and nothing towards the sun, which stays at 25.
    EXPECT_EQ(board->CountCoinsBeingCollected(), 5);
    EXPECT_EQ(board->CountSunBeingCollected(), 25);
}

TEST_F(BoardSun, LootOfAKilledZombie)
{
    // The first-play coin of level 11: certain after wave 5, until the seed slot is affordable.
    Board* board = Playing(GAMEMODE_ADVENTURE, 11, 0);
    EXPECT_TRUE(board->CanDropLoot());
    board->mCurrentWave = 6;
    mProfile.mCoins = 0;
    board->DropLootPiece(400, 300, 1);
    EXPECT_EQ(CoinsOfType(COIN_SILVER), 1);
    EXPECT_TRUE(board->mLootDropped);

    // A fresh board clears the silver coin and the loot mark of the first case.
    board = Playing(GAMEMODE_ADVENTURE, 11, 0);
    board->mCurrentWave = 6;
    mProfile.mCoins = 75;
    board->DropLootPiece(400, 300, 1);
    EXPECT_EQ(board->mCoins.mLiveCount, 0u) << "the player can already buy the slot";
    mProfile.mCoins = 0;

    // The feature present after wave 3 of later levels, but not on the fifth of a setting.
    board = Playing(GAMEMODE_ADVENTURE, 12, 0);
    board->mCurrentWave = 4;
    board->DropLootPiece(400, 300, 1);
    board->DropLootPiece(400, 300, 1);
    EXPECT_EQ(CoinsOfType(COIN_MORE_WAYS_PRESENT), 1) << "one at a time";
    board = Playing(GAMEMODE_ADVENTURE, 14, 0);
    board->mCurrentWave = 4;
    board->mDebugPresentLoot = true;
    board->DropLootPiece(400, 300, 1);
    EXPECT_EQ(CoinsOfType(COIN_MORE_WAYS_PRESENT), 0);
    EXPECT_EQ(CoinsOfType(COIN_PLANT_PRESENT), 1) << "the developer's present loot";

    // No loot after 70 waves; none on the first ten levels of a first play.
    board = Playing(GAMEMODE_SURVIVAL_ENDLESS_STAGE_1, 1, 1);
    board->mTotalSpawnedWaves = 71;
    // Loot is drawn at random, so a single empty call would prove little; 200 calls at a raised
    // factor would show a drop.
    for (int i = 0; i < 200; ++i)
        board->DropLootPiece(400, 300, 10);
    EXPECT_EQ(board->mCoins.mLiveCount, 0u);
    board = Playing(GAMEMODE_ADVENTURE, 10, 0);
    EXPECT_FALSE(board->CanDropLoot());
    board = Playing(GAMEMODE_ADVENTURE, 10, 1);
    EXPECT_TRUE(board->CanDropLoot());

    // With a large factor money always drops; a diamond is gold until a slot has been bought.
    board = Playing(GAMEMODE_ADVENTURE, 20, 1);
    mProfile.mPurchases[13] = 0;
    // Each of the 300 calls must leave exactly one coin, silver or gold, for the sum below to
    // hold; a call that dropped nothing or something else would break it.
    for (int i = 0; i < 300; ++i)
        board->DropLootPiece(400, 300, 20);
    EXPECT_EQ(CoinsOfType(COIN_DIAMOND), 0);
    EXPECT_GT(CoinsOfType(COIN_SILVER), 0);
    EXPECT_EQ(CoinsOfType(COIN_SILVER) + CoinsOfType(COIN_GOLD), 300);
}

} // namespace
