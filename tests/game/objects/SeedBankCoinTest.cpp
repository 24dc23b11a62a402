// Packet recharge and refusals, the conveyor belt, and coin motion and collection on a board.
#include "game/app/LayoutConstants.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/SeedBank.h"
#include "tests/game/objects/BoardObjectsFixture.h"

namespace {

class SeedBankCoinTest : public BoardObjectsFixture {
protected:
    // Makes a board and puts it into play. The app must point to this board and be in the playing
    // scene, as plants, for one, do not advance outside it. A second call in the same test gives a
    // new board.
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
    // Same order as in play: picking up the packet makes it inactive, and only planting starts the
    // recharge.
    packet.Deactivate();
    packet.WasPlanted();
    const int time = packet.mRefreshTime;
    ASSERT_GT(time, 0);
    // The packet comes back once its count has passed the refresh time, not when it reaches it.
    // With a time of 750 it would still be inactive after 750 updates and active after the 751st.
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
    // Set by hand so that the refusal cannot come from an inactive packet. Sun is plentiful too,
    // so what stops the gatling pea is that this board has no plant for it to go on.
    packet.mActive = true;
    packet.MouseDown(0, 0, 1);
    EXPECT_EQ(board->mCursorObject->mCursorType, CURSOR_TYPE_NORMAL);

    // The same tap with the same sun now succeeds, which shows that the two refusals above came
    // from their own causes. A packet in the cursor is inactive from the pick-up on.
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
    // A packet type of -1 marks an empty slot, and AddSeed fills the first of them.
    for (int i = 0; i < 9; ++i)
        bank->mSeedPackets[i].mPacketType = -1;
    for (int i = 0; i < 3; ++i)
        bank->AddSeed(SEED_PEASHOOTER);
    // Each new packet trails the one before it by 40 units while the first has not moved.
    EXPECT_EQ(bank->mSeedPackets[0].mOffsetY, Kova::InvertAndScale(400));
    EXPECT_EQ(bank->mSeedPackets[1].mOffsetY, bank->mSeedPackets[0].mOffsetY + 40);
    const int before = bank->mSeedPackets[0].mOffsetY;
    // The belt moves one unit every mConveyorStepFrames updates, so five times that many lower the
    // offset by 5.
    for (int i = 0; i < bank->mConveyorStepFrames * 5; ++i)
        bank->UpdateConveyorBelt();
    EXPECT_EQ(bank->mSeedPackets[0].mOffsetY, before - 5);

    // A different seed in the second slot makes the shift visible: after slot 0 is removed it must
    // turn up there, and the last slot used becomes empty.
    bank->mSeedPackets[1].mPacketType = SEED_SUNFLOWER;
    bank->RemoveSeed(0);
    EXPECT_EQ(bank->mSeedPackets[0].mPacketType, SEED_SUNFLOWER);
    EXPECT_EQ(bank->mSeedPackets[2].mPacketType, -1);
    EXPECT_EQ(bank->GetNumSeedsOnConveyorBelt(), 2);
    // Two packets are left, so seven of these nine fill the belt and the other two are refused.
    // The check below then meets a belt that is certainly full.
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
    EXPECT_LT(sun->mGroundY, 400);
    // The limit of 1000 steps only keeps a sun that never lands from hanging the test; the check
    // after the loop reports it.
    for (int i = 0; i < 1000 && !sun->mLanded; ++i)
        sun->Update();
    EXPECT_TRUE(sun->mLanded);
    EXPECT_EQ(sun->mPosY, float(sun->mGroundY));
    // The tap only starts the collection. The sun then flies off and dies, and the total is read
    // after that: 50 + 25 = 75.
    sun->MouseDown(0, 0, 1);
    EXPECT_TRUE(sun->mCollected);
    for (int i = 0; i < 1000 && !sun->mDead; ++i)
        sun->Update();
    EXPECT_TRUE(sun->mDead);
    EXPECT_EQ(board->mSunMoney, 75);
}

// A sky sun's landing top is counted in seed-packet gaps and the touch margins of money and suns
// in units of the small screen: both double on the large screen.
TEST_F(SeedBankCoinTest, SkySunLandingAndTouchMarginsGrowWithTheScreen)
{
    Board* board = Playing();
    // These are globals shared with other tests, so the old values are kept here and put back at
    // the end.
    const int oldGap = Kova::SEED_PACKET_VERT_GAP;
    const int oldScale = Kova::SCALEUPMULTIPLIER;
    const float oldInverse = Kova::INVSCALE;
    Kova::INVSCALE = 1.0f; // touches given in board units
    for (const int factor : {1, 2}) {
        SCOPED_TRACE(factor);
        Kova::SEED_PACKET_VERT_GAP = factor;
        Kova::SCALEUPMULTIPLIER = factor;
        // The landing height varies from sun to sun, so forty are tried. Only the top of the range
        // grows with the factor, while its depth stays 250: 150 to 399 at factor 1, 300 to 549 at
        // factor 2.
        for (int i = 0; i < 40; ++i) {
            Coin* sun = board->AddCoin(300, 0, COIN_SUN, COIN_MOTION_FROM_SKY);
            ASSERT_NE(sun, nullptr);
            EXPECT_GE(sun->mGroundY, 150 * factor);
            EXPECT_LT(sun->mGroundY, 150 * factor + 250);
            sun->Die();
        }
        struct Case {
            CoinType type;
            int margin;
        };
        // A large sun gets no extra margin, so its touch area must begin at its own edge at both
        // sizes.
        for (const Case c : {Case{COIN_SUN, 50 * factor}, Case{COIN_SMALL_SUN, 50 * factor},
                             Case{COIN_GOLD, 40 * factor}, Case{COIN_MONEY_BAG, 40 * factor},
                             Case{COIN_LARGE_SUN, 0}}) {
            Coin* coin = board->AddCoin(300, 200, c.type, COIN_MOTION_FROM_SKY);
            ASSERT_NE(coin, nullptr);
            const int left = int(coin->mPosX);
            const int y = int(coin->mPosY) + coin->mHeight / 2;
            HitResult hit;
            // Tested one unit to either side of the border, at the coin's middle height so that
            // only the left margin counts. For a sun at factor 2 a touch 99 to the left hits and
            // one 101 to the left misses.
            EXPECT_TRUE(coin->MouseHitTest(left - c.margin + 1, y, &hit)) << c.type;
            EXPECT_FALSE(coin->MouseHitTest(left - c.margin - 1, y, &hit)) << c.type;
            coin->Die();
        }
    }
    Kova::SEED_PACKET_VERT_GAP = oldGap;
    Kova::SCALEUPMULTIPLIER = oldScale;
    Kova::INVSCALE = oldInverse;
}

// On a whack-a-zombie level every pickup takes touches 15 units of the small screen around it
// and 30 more below, twice that on the large screen; money keeps its own wider margin there.
TEST_F(SeedBankCoinTest, WhackAZombieTouchMarginsGrowWithTheScreen)
{
    Board* board = Playing();
    mApp->mGameMode = GAMEMODE_CHALLENGE_WHACK_A_ZOMBIE;
    ASSERT_TRUE(mApp->IsWhackAZombieLevel());
    const int oldScale = Kova::SCALEUPMULTIPLIER;
    const float oldInverse = Kova::INVSCALE;
    Kova::INVSCALE = 1.0f; // touches given in board units
    for (const int factor : {1, 2}) {
        SCOPED_TRACE(factor);
        Kova::SCALEUPMULTIPLIER = factor;
        struct Case {
            CoinType type;
            int side;  // the margin left of the coin
            int below; // the margin below it
        };
        // The 30 below come on top of whichever side margin applies: 15 + 30 = 45 for chocolate,
        // 40 + 30 = 70 for gold. At factor 2 these are 90 and 140.
        for (const Case c : {Case{COIN_CHOCOLATE, 15 * factor, 45 * factor},
                             Case{COIN_GOLD, 40 * factor, 70 * factor}}) {
            Coin* coin = board->AddCoin(300, 200, c.type, COIN_MOTION_FROM_SKY);
            ASSERT_NE(coin, nullptr);
            const int left = int(coin->mPosX);
            const int bottom = int(coin->mPosY) + coin->mHeight;
            const int x = left + coin->mWidth / 2;
            const int y = int(coin->mPosY) + coin->mHeight / 2;
            HitResult hit;
            EXPECT_TRUE(coin->MouseHitTest(left - c.side + 1, y, &hit)) << c.type;
            EXPECT_FALSE(coin->MouseHitTest(left - c.side - 1, y, &hit)) << c.type;
            EXPECT_TRUE(coin->MouseHitTest(x, bottom + c.below - 1, &hit)) << c.type;
            EXPECT_FALSE(coin->MouseHitTest(x, bottom + c.below + 1, &hit)) << c.type;
            coin->Die();
        }
    }
    Kova::SCALEUPMULTIPLIER = oldScale;
    Kova::INVSCALE = oldInverse;
}

// An unlocking present ends its flight 15 units of the small screen from its target, 30 on the
// large one: a present 21 units away has arrived only there.
TEST_F(SeedBankCoinTest, AnUnlockingPresentArrivesNearerOnTheSmallScreen)
{
    const int oldScale = Kova::SCALEUPMULTIPLIER;
    for (const int factor : {1, 2}) {
        SCOPED_TRACE(factor);
        Kova::SCALEUPMULTIPLIER = factor;
        // A new board for each factor, so the advice flag checked below starts out unset both
        // times.
        Board* board = Playing();
        Coin* present = board->AddCoin(400, 300, COIN_MINIGAMES_PRESENT, COIN_MOTION_FROM_SKY);
        ASSERT_NE(present, nullptr);
        // Collecting comes first, as it is what sends the present towards its target. It is then
        // moved by hand to 21 right of the target at the same height, between the arrival
        // distances of 15 and 30, so one Update decides.
        present->Collect();
        present->mPosX = 35.0f + 21.0f;
        present->mPosY = 487.0f;
        present->Update();
        EXPECT_EQ(board->mAdviceShown[ADVICE_UNLOCKED_MODE], factor == 2);
    }
    Kova::SCALEUPMULTIPLIER = oldScale;
}

TEST_F(SeedBankCoinTest, CollectedMoneyAddsToTheProfileAndTheStreak)
{
    Board* board = Playing();
    // With this motion the coin is collected as it is created, without a tap. A gold coin counts 5
    // towards the money but only one step in the streak.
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
    // Dropped at 500, the coin would land too low, so its ground is held at 440.
    EXPECT_EQ(silver->mGroundY, 440);
    Coin* left = board->AddCoin(100, 300, COIN_SUN, COIN_MOTION_FROM_SKY);
    // The asked x of 100 is too far left, and the coin is moved in to one coin width past the
    // field's minimum.
    EXPECT_EQ(left->mPosX, float(Kova::DOZI_XMIN + left->mWidth));
    // Starts above zero so that the reset shows: a coin that fades away uncollected ends the
    // streak.
    board->mCoinStreak = 4;
    for (int i = 0; i < 2000 && !silver->mDead; ++i)
        silver->Update();
    EXPECT_TRUE(silver->mDead);
    EXPECT_EQ(board->mCoinStreak, 0);
}

} // namespace
