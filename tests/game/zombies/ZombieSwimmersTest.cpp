// The snorkel zombie under water and the Fishgrave swimmers' hunt for brains, hunger and sun.
#include <algorithm>

#include "game/objects/GridItem.h"
#include "tests/game/zombies/ZombieFixture.h"

class ZombieSwimmers : public ZombieFixture {
protected:
    // A Fishgrave swimmer drifting in the tank with its point at (350, 240).
    Zombie* Swimmer(int health)
    {
        // Placed at x 300 and, below, y 200, so the swimmer's point lies 50 right of and 40 below
        // its position.
        Zombie* swimmer = AddZombie(ZOMBIE_NORMAL, 2, 300);
        swimmer->mZombieHeight = ZHEIGHT_FISHGRAVE;
        swimmer->mZombiePhase = ZPHASE_FISHGRAVE_IDLE;
        swimmer->mPhaseCounter = 200;
        swimmer->mPosY = 200;
        swimmer->mBodyHealth = health;
        return swimmer;
    }
};

TEST_F(ZombieSwimmers, ASnorkelDiesHeadlessUnderWaterAndSinksBackWhenItsPreyIsGone)
{
    Level(21);
    Zombie* headless = AddZombie(ZOMBIE_SNORKEL, 2, 500);
    headless->mZombiePhase = ZPHASE_SNORKEL_SWIM;
    headless->mInPool = true;
    headless->mHasHead = false;
    headless->UpdateZombieSnorkel();
    EXPECT_TRUE(headless->IsDeadOrDying());

    Zombie* eater = AddZombie(ZOMBIE_SNORKEL, 3, 500);
    eater->mZombiePhase = ZPHASE_SNORKEL_EAT;
    eater->mInPool = true;
    // The eating phase with mIsEating false stands for prey that has gone. One update is enough to
    // start the dive.
    eater->mIsEating = false;
    eater->UpdateZombieSnorkel();
    EXPECT_EQ(eater->mZombiePhase, ZPHASE_SNORKEL_DOWN);
    // The rise to the surface plays backwards.
    ASSERT_NE(eater->BodyReanim(), nullptr);
    EXPECT_LT(eater->BodyReanim()->mAnimRate, 0);
}

TEST_F(ZombieSwimmers, ABackwardsDolphinRiderDoesNotDive)
{
    Level(21);
    Zombie* rider = AddZombie(ZOMBIE_DOLPHIN_RIDER, 2, 810);
    // Only the mind control differs between the two updates. The rider stays at the same place, so
    // the dive after the flag is cleared shows that the position was already right for it.
    rider->mMindControlled = true;
    rider->UpdateZombieDolphinRider();
    EXPECT_EQ(rider->mZombiePhase, ZPHASE_DOLPHIN_WALK);
    rider->mMindControlled = false;
    rider->UpdateZombieDolphinRider();
    EXPECT_EQ(rider->mZombiePhase, ZPHASE_DOLPHIN_INTO_POOL);
}

TEST_F(ZombieSwimmers, AHungrySwimmerHeadsForTheNearestRipeBrainAndEatsItInReach)
{
    struct Case {
        int mHealth;
        float mBrainX;
        int mBrainAge;
        bool mAwardDropped;
        int mPhaseAfter;
        bool mEaten;
    };
    // Each row moves one condition across its limit: health 150 is hungry and 151 is not, and a
    // brain is ripe at age 15 but not at 14. A brain at 355 is within reach of the swimmer's point
    // at 350, and a dropped award stops the hunt. Phase 63 is heading for the brain, 64 is
    // ignoring it and 66 is eating.
    for (Case c : {Case{150, 600, 15, false, 63, false}, Case{151, 600, 15, false, 64, false},
                   Case{150, 600, 14, false, 64, false}, Case{150, 355, 15, false, 66, true},
                   Case{150, 600, 15, true, 64, false}}) {
        SCOPED_TRACE(testing::Message() << c.mHealth << " " << c.mBrainX << " " << c.mBrainAge);
        Board* board = Level(21);
        Zombie* swimmer = Swimmer(c.mHealth);
        swimmer->mZombieAge = 1; // not a hungry step
        GridItem* brain = board->mGridItems.DataArrayAlloc();
        brain->mGridItemType = GRIDITEM_BRAIN;
        brain->mGridItemCounter = c.mBrainAge;
        // The brain's point is 15 right of and below its position. With y 225 it lies at 240,
        // level with the swimmer, which is why the heading must be 0.
        brain->mPosX = c.mBrainX - 15;
        brain->mPosY = 225;
        board->mLevelAwardSpawned = c.mAwardDropped;
        swimmer->UpdateFishgrave();
        EXPECT_EQ(swimmer->mZombiePhase, c.mPhaseAfter);
        EXPECT_EQ(brain->mDead, c.mEaten);
        if (c.mPhaseAfter == 63) {
            EXPECT_NEAR(swimmer->mVelZ, 0.0f, 0.001f); // straight to the right
        }
        if (c.mEaten) {
            // Health was 150 before the meal, so 350 is a gain of 200, capped at the swimmer's
            // maximum.
            EXPECT_EQ(swimmer->mBodyHealth, std::min(swimmer->mBodyMaxHealth, 350));
        }
        mApp->KillBoard();
    }
}

TEST_F(ZombieSwimmers, ASwimmerStarvesEveryHundredStepsAndDropsSunWhenItsTimerRunsOut)
{
    Board* board = Level(21);
    Zombie* swimmer = Swimmer(200);
    // Age 100 makes this a hungry step that costs 10 health. The sun timer, at 1, runs out in the
    // same step, drops one coin and starts again at 1000 or more.
    swimmer->mZombieAge = 100;
    swimmer->mSummonCounter = 1;
    const int coins = board->mCoins.mLiveCount;
    swimmer->UpdateFishgrave();
    EXPECT_EQ(swimmer->mBodyHealth, 190);
    EXPECT_EQ(board->mCoins.mLiveCount, coins + 1);
    EXPECT_GE(swimmer->mSummonCounter, 1000);
    // The age is set by hand. At 101 no health is lost, so hunger strikes on the hundredth step
    // and not on each one after it.
    swimmer->mZombieAge = 101;
    swimmer->UpdateFishgrave();
    EXPECT_EQ(swimmer->mBodyHealth, 190);
}
