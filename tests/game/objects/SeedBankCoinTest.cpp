// Packet recharge and refusals, the conveyor belt, and coin motion and collection on a board.
#include "game/app/LayoutConstants.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/SeedBank.h"
#include "tests/game/objects/BoardObjectsFixture.h"

namespace {

class SeedBankCoinTest : public BoardObjectsFixture {
protected:
    Board* Playing()
    {
        Board* board = MakeBoard();
        mApp->mBoard = board;
        mApp->mGameScene = SCENE_PLAYING;
        return board;
    }
};

TEST_F(SeedBankCoinTest, PacketRechargesAfterItsRefreshTimePlusOne)
{
    Board* board = Playing();
    SeedPacket& packet = board->mSeedBank->mSeedPackets[0];
    packet.SetPacketType(SEED_PEASHOOTER, SEED_NONE);
    ASSERT_TRUE(packet.mActive);
    packet.Deactivate();
    packet.WasPlanted();
    const int time = packet.mRefreshTime;
    ASSERT_GT(time, 0);
    for (int i = 0; i < time; ++i)
        packet.Update();
    EXPECT_FALSE(packet.mActive);
    packet.Update();
    EXPECT_TRUE(packet.mActive);
    EXPECT_FALSE(packet.mRefreshing);
}

TEST_F(SeedBankCoinTest, RefusedTapsBuzzAndLeaveTheCursorEmpty)
{
    Board* board = Playing();
    SeedPacket& packet = board->mSeedBank->mSeedPackets[0];
    packet.SetPacketType(SEED_PEASHOOTER, SEED_NONE);
    board->mSunMoney = 0;
    packet.MouseDown(0, 0, 1);
    EXPECT_EQ(board->mOutOfSunCounter, 70);
    EXPECT_EQ(board->mCursorObject->mCursorType, CURSOR_TYPE_NORMAL);

    board->mSunMoney = 1000;
    packet.SetPacketType(SEED_GATLING_PEA, SEED_NONE);
    packet.mActive = true;
    packet.MouseDown(0, 0, 1);
    EXPECT_EQ(board->mCursorObject->mCursorType, CURSOR_TYPE_NORMAL);

    packet.SetPacketType(SEED_PEASHOOTER, SEED_NONE);
    packet.MouseDown(0, 0, 1);
    EXPECT_EQ(board->mCursorObject->mCursorType, CURSOR_TYPE_PLANT_FROM_BANK);
    EXPECT_EQ(board->mCursorObject->mType, SEED_PEASHOOTER);
    EXPECT_FALSE(packet.mActive);
}

TEST_F(SeedBankCoinTest, ConveyorBeltAddsTrailsMovesAndCloses)
{
    Board* board = Playing();
    SeedBank* bank = board->mSeedBank;
    bank->mNumPackets = 9;
    for (int i = 0; i < 9; ++i)
        bank->mSeedPackets[i].mPacketType = -1;
    for (int i = 0; i < 3; ++i)
        bank->AddSeed(SEED_PEASHOOTER);
    // Each new packet trails the one before it by 40 units while the first has not moved.
    EXPECT_EQ(bank->mSeedPackets[0].mOffsetY, Kova::InvertAndScale(400));
    EXPECT_EQ(bank->mSeedPackets[1].mOffsetY, bank->mSeedPackets[0].mOffsetY + 40);
    const int before = bank->mSeedPackets[0].mOffsetY;
    for (int i = 0; i < bank->mConveyorStepFrames * 5; ++i)
        bank->UpdateConveyorBelt();
    EXPECT_EQ(bank->mSeedPackets[0].mOffsetY, before - 5);

    bank->mSeedPackets[1].mPacketType = SEED_SUNFLOWER;
    bank->RemoveSeed(0);
    EXPECT_EQ(bank->mSeedPackets[0].mPacketType, SEED_SUNFLOWER);
    EXPECT_EQ(bank->mSeedPackets[2].mPacketType, -1);
    EXPECT_EQ(bank->GetNumSeedsOnConveyorBelt(), 2);
    for (int i = 0; i < 9; ++i)
        bank->AddSeed(SEED_PEASHOOTER);
    EXPECT_EQ(bank->AddSeed(SEED_PEASHOOTER), nullptr);
}

TEST_F(SeedBankCoinTest, SkySunFallsIsTappedAndCounted)
{
    Board* board = Playing();
    board->mSunMoney = 50;
    Coin* sun = board->AddCoin(300, 0, COIN_SUN, COIN_MOTION_FROM_SKY);
    ASSERT_NE(sun, nullptr);
    EXPECT_GE(sun->mGroundY, 150);
    EXPECT_LT(sun->mGroundY, 400 * Kova::SEED_PACKET_VERT_GAP);
    for (int i = 0; i < 1000 && !sun->mLanded; ++i)
        sun->Update();
    EXPECT_TRUE(sun->mLanded);
    EXPECT_EQ(sun->mPosY, float(sun->mGroundY));
    sun->MouseDown(0, 0, 1);
    EXPECT_TRUE(sun->mCollected);
    for (int i = 0; i < 1000 && !sun->mDead; ++i)
        sun->Update();
    EXPECT_TRUE(sun->mDead);
    EXPECT_EQ(board->mSunMoney, 75);
}

TEST_F(SeedBankCoinTest, CollectedMoneyAddsToTheProfileAndTheStreak)
{
    Board* board = Playing();
    Coin* gold = board->AddCoin(400, 300, COIN_GOLD, COIN_MOTION_COLLECT_NOW);
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->mCollected);
    for (int i = 0; i < 1000 && !gold->mDead; ++i)
        gold->Update();
    EXPECT_TRUE(gold->mDead);
    EXPECT_EQ(board->mCoinsCollected, 5);
    EXPECT_EQ(board->mCoinStreak, 1);
}

TEST_F(SeedBankCoinTest, CoinFromZombieLandsClampedAndLyingCoinFades)
{
    Board* board = Playing();
    Coin* silver = board->AddCoin(400, 500, COIN_SILVER, COIN_MOTION_FROM_ZOMBIE);
    ASSERT_NE(silver, nullptr);
    EXPECT_EQ(silver->mGroundY, 440);
    Coin* left = board->AddCoin(100, 300, COIN_SUN, COIN_MOTION_FROM_SKY);
    EXPECT_EQ(left->mPosX, float(Kova::DOZI_XMIN + left->mWidth));
    board->mCoinStreak = 4;
    for (int i = 0; i < 2000 && !silver->mDead; ++i)
        silver->Update();
    EXPECT_TRUE(silver->mDead);
    EXPECT_EQ(board->mCoinStreak, 0);
}

} // namespace
