// The slot machine: its handle animation, the paid pull, what three reels pay when they stop, the
// reminder to spin again, and the win at 2000 sun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelStringFile.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

// These tests drive the slot machine level through its rules object and read back sun, reel
// countdowns, advice, coins and the progress meter. Level() has to run first in each case: it puts
// a fresh board into the app and starts the level, and the other helpers reach everything through
// that board. From there a test either sends a press to the board or writes the state it wants
// straight into the rules and reels, then calls the rules' Update() to take one step. Quiet()
// comes after Level() wherever the goal's message would get in the way.
class SlotMachine : public MiniGameFixture {
protected:
    Board* Level()
    {
        Board* board = SetUp(18);
        mApp->mGameScene = SCENE_PLAYING;
        board->mLevelEndCountdown = -1;
        board->mChallenge->StartLevel();
        return board;
    }
    // Read from the app on each call, so that loops which call Level() again for every case work
    // on the newest board and not on one from the case before.
    Board* B() { return mApp->mBoard; }
    Challenge* Rules() { return mApp->mBoard->mChallenge; }
    SeedPacket& Reel(int i) { return B()->mSeedBank->mSeedPackets[i]; }
    Reanimation* Handle() { return mApp->ReanimationTryToGet(Rules()->mReanimChallenge); }
    // Compares the whole label with the translated text, so it does not suit a message that has a
    // number filled in, such as the sun goal.
    bool Says(const wchar_t* key) { return B()->mAdvice->mLabel == ZelStringTranslate(key); }
    void PressAt(int x, int y)
    {
        B()->MouseDown(x, y, 1);
        B()->MouseUp(x, y, 1);
    }
    // A press in the middle of the machine's frame.
    void PressHandle()
    {
        // For the frame at (137, 283, 292, 36) the press lands at (283, 301).
        const Kova::TRect<int> rect = Rules()->SlotMachineGetHandleRect();
        PressAt(rect.mX + rect.mWidth / 2, rect.mY + rect.mHeight / 2);
    }
    // Update() shows the sun goal while advice 44 is not yet marked as shown. Marking it here
    // keeps that message from covering the advice a test is about.
    void Quiet()
    {
        B()->ClearAdviceImmediately();
        B()->mAdviceShown[44] = true;
    }
};

TEST_F(SlotMachine, TheHandleIsMadeWithTheRulesAndSteppedOnlyByThem)
{
    Level();
    Reanimation* handle = Handle();
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->mIsAttachment);
    EXPECT_EQ(handle->mAnimRate, 0.0f);
    EXPECT_EQ(handle->mRenderOrder, 700000);
    const Kova::TRect<int> rect = Rules()->SlotMachineGetHandleRect();
    EXPECT_EQ(rect.mX, Kova::Challenge_Slot_Machine_X);
    EXPECT_EQ(rect.mY, mApp->mHeight - Kova::InvertAndScale(37));
    // At the frame's right end, moved by the handle's own offsets in layout units.
    EXPECT_EQ(handle->mOverlayMatrix.m02, float(137 + 292 - 6));
    // The two sums come to 423 and 483. The second is below the 320-unit screen, so this is the
    // place the animation is drawn from and not a point where the handle is seen.
    EXPECT_EQ(handle->mOverlayMatrix.m12, float(320 - 37 + 200));
    // State 13 holds until the first paid pull, which moves it to 14 in the next test.
    EXPECT_EQ(B()->mTutorialState, TutorialState(13));
    // Not on other levels.
    SetUp(0);
    // An id of 0 means that no handle was made for this board.
    EXPECT_EQ(mApp->mBoard->mChallenge->mReanimChallenge, 0u);
}

TEST_F(SlotMachine, APaidPullSpinsTheReelsAndAPressWithoutTheSunDoesNothing)
{
    const struct {
        // A pull costs 25 sun: 24 is one short, 25 is spent to nothing, and 100 leaves 75.
        int mSun;
        bool mPulled;
    } cases[] = {{24, false}, {25, true}, {100, true}};
    for (const auto& c : cases) {
        // A paid pull leaves the reels rolling, and a rolling machine ignores presses, so each
        // case needs a level of its own.
        Level();
        B()->mSunMoney = c.mSun;
        PressHandle();
        EXPECT_EQ(B()->mSunMoney, c.mPulled ? c.mSun - 25 : c.mSun) << c.mSun;
        EXPECT_EQ(Rules()->mChallengeState,
                  c.mPulled ? STATECHALLENGE_SLOT_MACHINE_ROLLING : STATECHALLENGE_NORMAL);
        EXPECT_EQ(Rules()->mSlotMachineRollCount, c.mPulled ? 1 : 0);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Reel(i).mSlotMachineCountdown, c.mPulled ? 400 : 0);
        EXPECT_EQ(B()->mTutorialState, TutorialState(c.mPulled ? 14 : 13));
        EXPECT_EQ(Handle()->IsAnimPlaying(ReanimatorTrackNameToId("anim_pull")), c.mPulled);
    }
    // While the reels spin the handle does not react.
    B()->mSunMoney = 100;
    // The board is still that of the last case, whose pull set the reels rolling. With the sun
    // back at 100, a second charge would show as 75 and a second roll as a count of 2.
    PressHandle();
    EXPECT_EQ(B()->mSunMoney, 100);
    EXPECT_EQ(Rules()->mSlotMachineRollCount, 1);
}

TEST_F(SlotMachine, TheHandleTakesPressesOnTheBarFromTheFrameTo50UnitsPastIt)
{
    // The frame is (137, 283, 292, 36) on the 320-unit screen; presses reach 50 units further.
    const struct {
        // The left and top edges count as inside, the right and bottom ones do not: 137 + 292 + 50
        // = 479, so 478 is the last column taken, and 283 + 36 = 319, so 318 is the last row.
        int x, y;
        bool pulled;
    } cases[] = {
        {137, 283, true},  {136, 300, false}, {300, 282, false}, {300, 318, true},
        {300, 319, false}, {478, 300, true},  {479, 300, false},
    };
    for (const auto& c : cases) {
        Level();
        // Enough for a pull, so that the place of the press alone decides the result.
        B()->mSunMoney = 100;
        PressAt(c.x, c.y);
        EXPECT_EQ(Rules()->mSlotMachineRollCount, c.pulled ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST_F(SlotMachine, StoppedReelsPayForPairsAndThreeOfAKind)
{
    const struct {
        // The pairs stand in each of the three possible positions: first and second, first and
        // third, second and third. In {3, 3, 57} the odd diamond pays nothing.
        int mReels[3];
        CoinType mCoin;
        int mCount;
        // The seed type a paid packet must carry, or -1 where the coin is not a packet and the
        // check is skipped.
        int mSeed;
        const wchar_t* mAdvice;
    } cases[] = {
        // The achievement's message follows the jackpot's.
        {{57, 57, 57}, COIN_DIAMOND, 5, -1, nullptr},
        {{56, 56, 56}, COIN_SUN, 20, -1, L"[ADVICE_SLOT_MACHINE_SUN_JACKPOT]"},
        {{0, 0, 0}, COIN_USABLE_SEED_PACKET, 3, 0, L"[ADVICE_SLOT_MACHINE_3_OF_A_KIND]"},
        {{57, 57, 1}, COIN_DIAMOND, 1, -1, L"[ADVICE_SLOT_MACHINE_2_DIAMONDS]"},
        {{56, 1, 56}, COIN_SUN, 4, -1, L"[ADVICE_SLOT_MACHINE_2_SUNS]"},
        {{1, 5, 5}, COIN_USABLE_SEED_PACKET, 1, 5, L"[ADVICE_SLOT_MACHINE_2_OF_A_KIND]"},
        {{3, 3, 57}, COIN_USABLE_SEED_PACKET, 1, 3, L"[ADVICE_SLOT_MACHINE_2_OF_A_KIND]"},
        {{0, 1, 5}, COIN_NONE, 0, -1, nullptr},
    };
    for (const auto& c : cases) {
        Level();
        // With no sun the reminder to spin again, which waits for 25, cannot replace the payout's
        // advice.
        B()->mSunMoney = 0;
        Quiet();
        // Cleared in each case so that the flag earned by the first row does not count for the
        // later ones.
        mProfile.mAchievementEarned[25] = false;
        Rules()->mChallengeState = STATECHALLENGE_SLOT_MACHINE_ROLLING;
        for (int i = 0; i < 3; ++i)
            Reel(i).mPacketType = c.mReels[i];
        // One reel still counting is enough to hold back the payout, even with all three types
        // already set. The test then writes the 0 itself, and the next update pays.
        Reel(0).mSlotMachineCountdown = 1;
        Rules()->Update();
        ASSERT_EQ(Rules()->mChallengeState, STATECHALLENGE_SLOT_MACHINE_ROLLING);
        Reel(0).mSlotMachineCountdown = 0;
        Rules()->Update();
        EXPECT_EQ(Rules()->mChallengeState, STATECHALLENGE_NORMAL);
        EXPECT_TRUE(Handle()->IsAnimPlaying(ReanimatorTrackNameToId("anim_return")));
        std::vector<Coin*> paid;
        // The paid coins are gathered before the reference coin is added below, which would
        // otherwise be counted with them.
        Coin* coin = nullptr;
        while (B()->IterateCoins(coin))
            paid.push_back(coin);
        const int coins = int(paid.size());
        // Where a coin of the kind dropped at (360, 600) starts.
        Coin* single = B()->AddCoin(360, 600, c.mCoin, COIN_MOTION_FROM_ZOMBIE);
        for (Coin* each : paid) {
            EXPECT_EQ(each->mType, c.mCoin);
            EXPECT_EQ(each->mMotion, COIN_MOTION_FROM_ZOMBIE);
            EXPECT_EQ(each->mPosY, single->mPosY);
            if (c.mSeed != -1) {
                EXPECT_EQ(each->mSeedType, c.mSeed);
            }
            // Only a lone coin starts at the reference x, because several are spread out to the
            // sides.
            if (c.mCount == 1) {
                EXPECT_EQ(each->mPosX, single->mPosX);
            }
        }
        EXPECT_EQ(coins, c.mCount) << c.mReels[0] << c.mReels[1] << c.mReels[2];
        // Five diamonds earn it; the single diamond of a pair must not.
        EXPECT_EQ(mProfile.mAchievementEarned[25], c.mCoin == COIN_DIAMOND && c.mCount == 5);
        // The diamond jackpot takes neither branch: it has no advice listed, but it did pay, so
        // silence is not expected either.
        if (c.mAdvice != nullptr) {
            EXPECT_TRUE(Says(c.mAdvice)) << c.mReels[0] << c.mReels[1] << c.mReels[2];
        } else if (c.mCount == 0) {
            EXPECT_EQ(B()->mAdvice->mDuration, 0);
        }
    }
}

TEST_F(SlotMachine, AJackpotOfSunsSpreadsItsCoinsOver60Units)
{
    Level();
    Quiet();
    Rules()->mChallengeState = STATECHALLENGE_SLOT_MACHINE_ROLLING;
    for (int i = 0; i < 3; ++i)
        Reel(i).mPacketType = SEED_SLOT_SUN;
    // The countdowns of a fresh level are 0, so the first update already finds the reels stopped
    // and pays.
    Rules()->Update();
    std::vector<int> xs;
    for (Coin* coin : Coins(COIN_SUN))
        xs.push_back(int(coin->mPosX));
    ASSERT_EQ(xs.size(), 20u);
    EXPECT_EQ(xs.front(), 320);
    EXPECT_EQ(xs[1], 323);
    // Coin i starts at 320 + 60 * i / 20: 3 units further for each coin, up to 377 for the last
    // one, i = 19.
    EXPECT_EQ(xs.back(), 320 + 60 * 19 / 20);
}

TEST_F(SlotMachine, TheSpinAgainReminderWaitsForSunAndRepeatsEvery500Steps)
{
    Level();
    Quiet();
    Rules()->mChallengeStateCounter = 0;
    B()->mSunMoney = 24;
    Rules()->Update();
    EXPECT_EQ(B()->mAdvice->mDuration, 0);
    B()->mSunMoney = 25;
    Rules()->Update();
    EXPECT_TRUE(Says(L"[ADVICE_SLOT_MACHINE_SPIN_AGAIN]"));
    EXPECT_EQ(Rules()->mChallengeStateCounter, 500);
    // While it shows, the counter waits.
    Rules()->Update();
    EXPECT_EQ(Rules()->mChallengeStateCounter, 500);
    B()->ClearAdviceImmediately();
    // The counter goes from 500 to 1 in silence, and the update after the loop brings the reminder
    // back.
    for (int i = 0; i < 499; ++i)
        Rules()->Update();
    EXPECT_EQ(B()->mAdvice->mDuration, 0);
    Rules()->Update();
    EXPECT_TRUE(Says(L"[ADVICE_SLOT_MACHINE_SPIN_AGAIN]"));
    // Not while the reels spin, nor once the award has dropped.
    for (int state : {int(STATECHALLENGE_SLOT_MACHINE_ROLLING), -1}) {
        // Sun is still 25 and the counter is set to 0, so the reminder would be due here but for
        // the rolling reels or the dropped award. The value -1 picks the award case, which runs in
        // the normal state 0.
        B()->ClearAdviceImmediately();
        Rules()->mChallengeStateCounter = 0;
        Rules()->mChallengeState = state == -1 ? 0 : state;
        B()->mLevelAwardSpawned = state == -1;
        // Keeps the rolling case from paying out in this update, which would show advice of its
        // own.
        Reel(0).mSlotMachineCountdown = 5;
        Rules()->Update();
        EXPECT_EQ(B()->mAdvice->mDuration, 0);
    }
}

TEST_F(SlotMachine, TheSunGoalShowsTheMeterWarnsAt1900AndWinsAt2000)
{
    const struct {
        int mSun;
        bool mAlmost;
        bool mWon;
        // The meter is 150 wide at 2000 sun and rounds to the nearest unit: 1899 gives 142.4 and
        // so 142, 1900 gives 142.5 and so 143. Sun below 0 or above 2000 is held to 0 and 150.
        int mMeter;
    } cases[] = {
        {1000, false, false, 75}, {1899, false, false, 142}, {1900, true, false, 143},
        {2000, true, true, 150},  {-50, false, false, 0},    {5000, true, true, 150},
    };
    for (const auto& c : cases) {
        Level();
        Quiet();
        B()->mSunMoney = c.mSun;
        Rules()->Update();
        EXPECT_EQ(B()->mAdviceShown[47], c.mAlmost) << c.mSun;
        EXPECT_EQ(B()->mLevelAwardSpawned, c.mWon) << c.mSun;
        EXPECT_EQ(B()->mProgressMeterWidth, c.mMeter) << c.mSun;
        if (c.mWon) {
            std::vector<Coin*> awards = Coins(COIN_TROPHY);
            // One trophy, however far the sun is past the goal.
            ASSERT_EQ(awards.size(), 1u);
            EXPECT_EQ(int(awards[0]->mPosX), B()->GridToPixelX(4, 2) + 40);
        }
    }
}

TEST_F(SlotMachine, TheCollectSunAdviceNamesTheGoalAndSitsHigherInJapanese)
{
    for (const char* language : {"en", "ja"}) {
        mApp->mLanguage = language;
        Level();
        // Quiet() would not do here, since it marks advice 44 as shown and that is the message
        // under test.
        B()->ClearAdviceImmediately();
        B()->mSunMoney = 0;
        Rules()->Update();
        EXPECT_TRUE(B()->mAdviceShown[44]);
        EXPECT_EQ(B()->mAdvice->mLabel,
                  ZelReplaceNumberString(ZelStringTranslate(L"[ADVICE_SLOT_MACHINE_COLLECT_SUN]"),
                                         L"{SCORE}", 2000));
        EXPECT_EQ(B()->mAdvice->mOffsetY, std::string(language) == "ja" ? -30 : 0);
    }
    mApp->mLanguage = "en";
}

} // namespace
