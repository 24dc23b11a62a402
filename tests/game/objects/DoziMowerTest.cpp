// The mowers: which kind a row gets, what starts a mower and what a moving one takes, its pace
// after each hit, the pool rows, the squish, and the mower achievement.
#include "game/objects/DoziMower.h"
#include "game/app/LayoutConstants.h"
#include "tests/game/objects/BattleFixture.h"

namespace {

// Puts mowers on a real board and steps them with Update, checking state, position and what
// happens to zombies after single steps. ReadyMower gives a row's mower its waiting position, and
// ZombieOverlapping then measures from that position, so it has to be called second. The kind of
// mower is settled in DoziMowerInitialize from stage, row and purchase slot 14, so the tests write
// that slot before a mower is initialised. Speeds are measured as the change of mPosX over one
// Update.
class DoziMowerTest : public BattleFixture {
protected:
    // The board's mower of a row, waiting where the level intro leaves it.
    DoziMower* ReadyMower(int row)
    {
        DoziMower* mower = mApp->mBoard->FindDoziMowerInRow(row);
        if (mower != nullptr) {
            mower->mVisible = true;
            mower->mPosX = float(Kova::BOARD_EXTRA_ROOM - 21);
        }
        return mower;
    }

    // A zombie in the mower's row whose hit rectangle overlaps the mower by that much.
    Zombie* ZombieOverlapping(DoziMower* mower, ZombieType type, int overlap)
    {
        Zombie* zombie = AddZombie(type, mower->mRow, 0);
        const Kova::TRect<int> attack = mower->GetDoziMowerAttackRect();
        // The hit rectangle starts some way from the zombie's own x, so that offset is taken out
        // of the target. With the attack rectangle ending at 100, an overlap of 10 and an offset
        // of 36, the zombie goes to 54 and its rectangle starts at 90.
        const int left = zombie->GetZombieRect().mX - zombie->mX;
        MoveTo(zombie, float(attack.mX + attack.mWidth - overlap - left));
        return zombie;
    }
};

TEST_F(DoziMowerTest, EachRowGetsTheMowerKindOfItsStage)
{
    struct Case {
        int level;
        int row;
        bool poolCleanerBought;
        DoziMowerType type;
    };
    // Level 30 appears with rows 0 and 2 because the purchase changes the kind in row 2 and leaves
    // row 0 with the ordinary mower.
    const Case cases[] = {
        {10, 0, false, MOWER_TYPE_DOZI_MOWER},   {30, 2, false, MOWER_TYPE_DOZI_MOWER},
        {30, 2, true, MOWER_TYPE_POOL_CLEANER},  {30, 0, true, MOWER_TYPE_DOZI_MOWER},
        {41, 0, false, MOWER_TYPE_ROOF_CLEANER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " row " << c.row);
        // Written on each pass, in both directions, so that a purchase from one case does not
        // carry over into the next.
        mProfile.mPurchases[14] = c.poolCleanerBought ? 1 : 0;
        Board* board = Level(c.level);
        DoziMower* mower = board->mDoziMowers.DataArrayAlloc();
        mower->DoziMowerInitialize(c.row);
        EXPECT_EQ(mower->mMowerType, c.type);
        EXPECT_EQ(mower->mMowerState, MOWER_STATE_READY);
        EXPECT_NE(Reanim(mower->mReanimID), nullptr);
    }
}

TEST_F(DoziMowerTest, AHeadlessZombieStartsNoMowerButAMovingOneTakesIt)
{
    Level(10);
    mApp->mBoard->InitDoziMowers();
    DoziMower* mower = ReadyMower(1);
    ASSERT_NE(mower, nullptr);
    // Both zombies overlap by the same 10, so the missing head is what separates the one that
    // leaves the mower waiting from the one that starts it.
    Zombie* headless = ZombieOverlapping(mower, ZOMBIE_NORMAL, 10);
    headless->mHasHead = false;
    mower->Update();
    EXPECT_EQ(mower->mMowerState, MOWER_STATE_READY);
    Zombie* walker = ZombieOverlapping(mower, ZOMBIE_NORMAL, 10);
    // A single Update both starts the mower and mows the walker. The headless zombie is taken by
    // the next one, and the count of 2 shows that the walker, already in its mowed phase, is not
    // counted twice.
    mower->Update();
    EXPECT_EQ(mower->mMowerState, MOWER_STATE_MOWING);
    EXPECT_EQ(walker->mZombiePhase, ZPHASE_MOWED);
    EXPECT_EQ(mApp->mBoard->mTriggeredDoziMowers, 1);
    EXPECT_EQ(mApp->mBoard->mRowMowedWave[1], mApp->mBoard->mCurrentWave);
    mower->Update();
    EXPECT_TRUE(headless->IsDeadOrDying());
    EXPECT_EQ(mower->mZombiesMowed, 2);
}

TEST_F(DoziMowerTest, ABalloonMustOverlapTheMowerByMoreThanTwenty)
{
    for (int overlap : {20, 21}) {
        SCOPED_TRACE(overlap);
        Level(10);
        mApp->mBoard->InitDoziMowers();
        DoziMower* mower = ReadyMower(1);
        Zombie* balloon = ZombieOverlapping(mower, ZOMBIE_BALLOON, overlap);
        // Confirms the exact overlap first, since the test turns on a single unit: 20 must leave
        // the mower waiting and 21 must start it.
        ASSERT_EQ(GetRectOverlap(mower->GetDoziMowerAttackRect(), balloon->GetZombieRect()),
                  overlap);
        mower->Update();
        EXPECT_EQ(mower->mMowerState == MOWER_STATE_MOWING, overlap == 21);
    }
}

TEST_F(DoziMowerTest, AMowerSetsOffSlowAndSlowsAgainForEachZombie)
{
    Level(10);
    mApp->mBoard->InitDoziMowers();
    DoziMower* mower = ReadyMower(1);
    ZombieOverlapping(mower, ZOMBIE_NORMAL, 10);
    float x = mower->mPosX;
    mower->Update();
    EXPECT_NEAR(mower->mPosX - x, 1.0f, 0.2f);
    // With the update that started it, the mower has had 25 updates before the next one is
    // measured at the full pace of 3.33.
    for (int i = 0; i < 24; ++i)
        mower->Update();
    x = mower->mPosX;
    mower->Update();
    EXPECT_NEAR(mower->mPosX - x, 3.33f, 0.01f);
    ZombieOverlapping(mower, ZOMBIE_NORMAL, 10);
    mower->Update();
    // A hit on a moving mower slows it for longer than the start does. After the same 25 updates
    // the counter has not run out, and the next step is still about 1.0 instead of 3.33.
    EXPECT_EQ(mower->mMowSlowdownCounter, 49);
    for (int i = 0; i < 24; ++i)
        mower->Update();
    x = mower->mPosX;
    mower->Update();
    EXPECT_NEAR(mower->mPosX - x, 1.0f, 0.2f);
    // It leaves the board at its right edge.
    for (int i = 0; i < 400 && !mower->mDead; ++i)
        mower->Update();
    EXPECT_TRUE(mower->mDead);
    EXPECT_GT(mower->mPosX, float(Kova::WIDE_BOARD_WIDTH));
}

TEST_F(DoziMowerTest, InAPoolRowTheMowerSinksAndThePoolCleanerDives)
{
    mProfile.mPurchases[14] = 0;
    Level(30);
    DoziMower* mower = mApp->mBoard->mDoziMowers.DataArrayAlloc();
    mower->DoziMowerInitialize(2);
    mower->mPosX = 0;
    mower->StartMower();
    // The limit of 100 ends the loop if the mower fails to sink, and the check on mDead then
    // reports it.
    while (!mower->mDead && mower->mPosX < 100)
        mower->Update();
    EXPECT_TRUE(mower->mDead);
    EXPECT_GT(mower->mPosX, 50.0f);
    // The mower moves before it is found to be past 50, so it may overshoot by up to one full step
    // of 3.33.
    EXPECT_LT(mower->mPosX, 50.0f + 3.34f);

    // Changing the purchase after the level was built is enough, because the new mower reads it
    // when it is initialised.
    mProfile.mPurchases[14] = 1;
    DoziMower* cleaner = mApp->mBoard->mDoziMowers.DataArrayAlloc();
    cleaner->DoziMowerInitialize(2);
    ASSERT_EQ(cleaner->mMowerType, MOWER_TYPE_POOL_CLEANER);
    cleaner->mPosX = 100;
    cleaner->StartMower();
    float dived = 0, surfaced = 0;
    while (!cleaner->mDead) {
        // The phase before the update is compared with the one after it, which catches the single
        // step of each change. If a change did not happen, its position would stay 0 and fail the
        // range checks.
        const MowerPoolPhase before = cleaner->mPoolPhase;
        cleaner->Update();
        if (before == POOL_PHASE_ON_LAND && cleaner->mPoolPhase == POOL_PHASE_DIVING)
            dived = cleaner->mPosX;
        if (before == POOL_PHASE_IN_WATER && cleaner->mPoolPhase == POOL_PHASE_SURFACING)
            surfaced = cleaner->mPosX;
        EXPECT_GE(cleaner->mAltitude, -28.0f);
    }
    // Diving starts once x is beyond 150 and surfacing once it reaches 770, hence the strict bound
    // here and the inclusive one below. The upper bounds allow for the overshoot of one step.
    EXPECT_GT(dived, 150.0f);
    EXPECT_LT(dived, 152.6f);
    EXPECT_GE(surfaced, 770.0f);
    EXPECT_LT(surfaced, 772.6f);
}

TEST_F(DoziMowerTest, APoolCleanerSwallowsZombiesWhole)
{
    mProfile.mPurchases[14] = 1;
    Level(30);
    mApp->mBoard->InitDoziMowers();
    DoziMower* cleaner = ReadyMower(2);
    ASSERT_EQ(cleaner->mMowerType, MOWER_TYPE_POOL_CLEANER);
    Zombie* zombie = ZombieOverlapping(cleaner, ZOMBIE_NORMAL, 10);
    cleaner->Update();
    EXPECT_TRUE(zombie->mDead);
    // The zombie dies at once with no mowing animation attached, unlike one hit by an ordinary
    // mower, yet its loot is still marked as dropped.
    EXPECT_EQ(zombie->mMoweredReanimID, 0u);
    EXPECT_TRUE(zombie->mDroppedLoot);
}

TEST_F(DoziMowerTest, ASquishedMowerIsGoneAfterFiveHundredSteps)
{
    Level(10);
    mApp->mBoard->InitDoziMowers();
    DoziMower* mower = ReadyMower(0);
    mower->SquishMower();
    for (int i = 0; i < 499; ++i)
        mower->Update();
    EXPECT_FALSE(mower->mDead);
    mower->Update();
    EXPECT_TRUE(mower->mDead);
}

TEST_F(DoziMowerTest, TheTenthZombieOfOneMowerGrantsItsAchievement)
{
    constexpr int kDoziMowerMan = 17;
    Level(10);
    mApp->mBoard->InitDoziMowers();
    DoziMower* mower = ReadyMower(0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(mProfile.mAchievementEarned[kDoziMowerMan]);
        // MowZombie is called directly, so the zombies need not touch the mower. The check before
        // each call would catch an achievement granted after nine or fewer.
        mower->MowZombie(AddZombie(ZOMBIE_NORMAL, 0, 600));
    }
    EXPECT_TRUE(mProfile.mAchievementEarned[kDoziMowerMan]);
    EXPECT_FALSE(mApp->mBoard->mNoMowerOrChomperKills);
}

} // namespace
