// Chill, freeze, butter and mind control: how long each holds, whom it reaches, how it ends,
// and the zombie a turned zombie fights.
#include "tests/game/zombies/ZombieCombatFixture.h"

using ZombieCold = ZombieCombatFixture;

namespace {

// Updates this zombie alone, without the board or its other zombies, so a counter of n has run out
// after exactly n calls.
void Steps(Zombie* zombie, int steps)
{
    for (int i = 0; i < steps; ++i)
        zombie->Update();
}

} // namespace

TEST_F(ZombieCold, ChillLastsItsStepsAndIsNeverShortened)
{
    Zombie* zombie = AddZombie(ZOMBIE_NORMAL);
    // The flag picks the length: false gives 1000 steps, true gives 2000.
    zombie->ApplyChill(false);
    EXPECT_EQ(zombie->mChilledCounter, 1000);
    EXPECT_TRUE(zombie->IsMovingAtChilledSpeed());
    // A chill keeps the longer of the two times: 1500 stays against 1000 but gives way to 2000.
    zombie->mChilledCounter = 1500;
    zombie->ApplyChill(false);
    EXPECT_EQ(zombie->mChilledCounter, 1500);
    zombie->ApplyChill(true);
    EXPECT_EQ(zombie->mChilledCounter, 2000);

    // Cleared so that the next chill starts at exactly 1000. After 999 steps 1 is left and the
    // zombie is still slow; the next step ends it.
    zombie->mChilledCounter = 0;
    zombie->ApplyChill(false);
    Steps(zombie, 999);
    EXPECT_TRUE(zombie->IsMovingAtChilledSpeed());
    Steps(zombie, 1);
    EXPECT_FALSE(zombie->IsMovingAtChilledSpeed());
}

TEST_F(ZombieCold, ChillHalvesTheAnimationRate)
{
    Zombie* zombie = AddZombie(ZOMBIE_NORMAL);
    Reanimation* body = Reanim(zombie->mBodyReanimID);
    // Read before the chill, so the test compares ratios and does not depend on the rate the
    // zombie started with.
    const float rate = body->mAnimRate;
    // With a rate of 0 the halving below would hold without proving anything.
    ASSERT_GT(rate, 0.0f);
    zombie->ApplyChill(false);
    EXPECT_FLOAT_EQ(body->mAnimRate, rate * 0.5f);
    // Both the counter and the animation rate are put back at once, without waiting for an update.
    zombie->RemoveColdEffects();
    EXPECT_EQ(zombie->mChilledCounter, 0);
    EXPECT_FLOAT_EQ(body->mAnimRate, rate);
}

TEST_F(ZombieCold, TurnedOrDyingZombiesCannotBeChilled)
{
    Zombie* turned = AddZombie(ZOMBIE_NORMAL);
    // The flag is set directly, so only its effect on chilling is tested and not the rest of the
    // turning.
    turned->mMindControlled = true;
    turned->ApplyChill(false);
    EXPECT_EQ(turned->mChilledCounter, 0);
    Zombie* dying = AddZombie(ZOMBIE_NORMAL);
    dying->mZombiePhase = ZPHASE_DYING;
    // Even the longer chill is refused.
    dying->ApplyChill(true);
    EXPECT_EQ(dying->mChilledCounter, 0);
    Zombie* cart = AddZombie(ZOMBIE_FROSTCART);
    cart->ApplyChill(false);
    EXPECT_EQ(cart->mChilledCounter, 0);
}

TEST_F(ZombieCold, AnIceTrapFreezesForLongerWhenTheZombieWasNotYetSlowed)
{
    struct Case {
        const char* mName;
        bool mChilledBefore;
        bool mInPool;
        // Inclusive bounds on the freeze, whose length varies from zombie to zombie. Equal bounds,
        // as in the pool, demand exactly 300 steps.
        int mLow;
        int mHigh;
    };
    const Case cases[] = {
        {"fresh", false, false, 400, 600},
        {"already chilled", true, false, 300, 400},
        {"in the pool", false, true, 300, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        Zombie* zombie = AddZombie(ZOMBIE_SCREEN_DOOR);
        // State goes in before the trap strikes, because the length is chosen at that moment.
        zombie->mInPool = c.mInPool;
        if (c.mChilledBefore)
            zombie->ApplyChill(false);
        EXPECT_TRUE(zombie->HitIceTrap());
        EXPECT_GE(zombie->mIceTrapCounter, c.mLow);
        EXPECT_LE(zombie->mIceTrapCounter, c.mHigh);
        // The trap leaves the long chill in all three cases, replacing the 1000 of a zombie
        // chilled before. It outlasts a freeze of at most 600, so a thawed zombie is still slow.
        EXPECT_EQ(zombie->mChilledCounter, 2000);
        EXPECT_TRUE(zombie->IsImmobilizied());
        // The freeze's own hit goes past the door.
        EXPECT_EQ(zombie->mShieldHealth, 1100);
        // The trap deals 20, taking the body from 270 to 250 while the door keeps its full 1100.
        EXPECT_EQ(zombie->mBodyHealth, 250);
        zombie->mDead = true;
    }
}

TEST_F(ZombieCold, AFrozenZombieStandsUntilTheIceMeltsThenThaws)
{
    Zombie* zombie = AddZombie(ZOMBIE_NORMAL);
    ASSERT_TRUE(zombie->HitIceTrap());
    // The length is not fixed, so the test reads it back and counts from there.
    const int frozen = zombie->mIceTrapCounter;
    const float x = zombie->mPosX;
    // Forget pieces started by the freeze, so that the later call returns only what the thaw adds.
    NewPieces();
    Steps(zombie, frozen - 1);
    EXPECT_FLOAT_EQ(zombie->mPosX, x);
    EXPECT_TRUE(zombie->IsImmobilizied());
    // This step takes the counter from 1 to 0 and throws the melting piece. Movement is checked
    // only after one more step.
    Steps(zombie, 1);
    EXPECT_EQ(zombie->mIceTrapCounter, 0);
    EXPECT_FALSE(zombie->IsImmobilizied());
    EXPECT_EQ(NewPieces(), std::vector<int>{58});
    Steps(zombie, 1);
    EXPECT_LT(zombie->mPosX, x);
}

TEST_F(ZombieCold, ABalloonInTheAirIsChilledButNeitherFrozenNorHurt)
{
    Zombie* balloon = AddZombie(ZOMBIE_BALLOON);
    ASSERT_TRUE(balloon->IsFlying());
    const int body = balloon->mBodyHealth;
    const int flying = balloon->mFlyingHealth;
    // False means not frozen, yet the long chill has been applied all the same.
    EXPECT_FALSE(balloon->HitIceTrap());
    EXPECT_EQ(balloon->mChilledCounter, 2000);
    EXPECT_EQ(balloon->mIceTrapCounter, 0);
    EXPECT_EQ(balloon->mBodyHealth, body);
    EXPECT_EQ(balloon->mFlyingHealth, flying);
}

TEST_F(ZombieCold, ButterHoldsAZombieForItsStepsThenLetsGo)
{
    Zombie* zombie = AddZombie(ZOMBIE_NORMAL);
    zombie->ApplyButter();
    EXPECT_EQ(zombie->mButteredCounter, 400);
    EXPECT_TRUE(zombie->IsImmobilizied());
    // Butter stops the animation altogether, where a chill only halves its rate.
    EXPECT_FLOAT_EQ(Reanim(zombie->mBodyReanimID)->mAnimRate, 0.0f);
    const float x = zombie->mPosX;
    // One step short of the 400, so the zombie must still stand where it was hit.
    Steps(zombie, 399);
    EXPECT_TRUE(zombie->IsImmobilizied());
    EXPECT_FLOAT_EQ(zombie->mPosX, x);
    Steps(zombie, 1);
    EXPECT_FALSE(zombie->IsImmobilizied());
    EXPECT_GT(Reanim(zombie->mBodyReanimID)->mAnimRate, 0.0f);
}

TEST_F(ZombieCold, ButterMissesHeadlessAndFlyingZombiesAndGroundsAPogo)
{
    Zombie* headless = AddZombie(ZOMBIE_NORMAL);
    headless->mHasHead = false;
    headless->ApplyButter();
    EXPECT_EQ(headless->mButteredCounter, 0);
    Zombie* balloon = AddZombie(ZOMBIE_BALLOON);
    balloon->ApplyButter();
    EXPECT_EQ(balloon->mButteredCounter, 0);
    Zombie* pogo = AddZombie(ZOMBIE_POGO);
    pogo->mZombiePhase = ZPHASE_NORMAL; // between bounces: a bouncing pogo cannot be buttered
    pogo->mAltitude = 40;
    // Butter that lands also brings the zombie to the ground, from altitude 40 to 0.
    pogo->ApplyButter();
    EXPECT_EQ(pogo->mButteredCounter, 400);
    EXPECT_FLOAT_EQ(pogo->mAltitude, 0.0f);
    // Losing its head frees a buttered zombie.
    Zombie* zombie = AddZombie(ZOMBIE_NORMAL);
    zombie->ApplyButter();
    // 200 of 270 leaves 70, below the third (90) at which the head falls.
    zombie->TakeDamage(200, 0, false);
    EXPECT_EQ(zombie->mButteredCounter, 0);
}

namespace {

// A dancer with backup dancers in its first follower slots.
struct Troupe {
    // The links themselves are not kept here: the test stores them as ids in the zombies, in both
    // directions.
    Zombie* mDancer;
    std::vector<Zombie*> mBackups;
};

} // namespace

TEST_F(ZombieCold, ATroupeMovesAtChilledSpeedTogetherAndATurnedDancerLeavesIt)
{
    Troupe troupe{AddZombie(ZOMBIE_DANCING), {}};
    for (int i = 0; i < 3; ++i) {
        Zombie* backup = AddZombie(ZOMBIE_BACKUP_DANCER, 1 + i);
        // Both directions are needed: a backup reaches the others through its dancer, and the
        // dancer finds its backups through the slots.
        backup->mRelatedZombieID = mBoard->ZombieGetID(troupe.mDancer);
        troupe.mDancer->mFollowerZombieID[i] = mBoard->ZombieGetID(backup);
        troupe.mBackups.push_back(backup);
    }
    // Only one backup is chilled, yet the slow speed has to show in the dancer and the other two,
    // which keeps the troupe in step.
    troupe.mBackups[1]->ApplyChill(false);
    EXPECT_TRUE(troupe.mDancer->IsMovingAtChilledSpeed());
    EXPECT_TRUE(troupe.mBackups[0]->IsMovingAtChilledSpeed());
    EXPECT_TRUE(troupe.mBackups[2]->IsMovingAtChilledSpeed());

    troupe.mBackups[2]->StartMindControlled();
    EXPECT_TRUE(troupe.mBackups[2]->mMindControlled);
    EXPECT_EQ(troupe.mBackups[2]->mRelatedZombieID, 0u);
    EXPECT_EQ(troupe.mDancer->mFollowerZombieID[2], 0u);
    EXPECT_NE(troupe.mDancer->mFollowerZombieID[1], 0u);
    // It was slow only through the troupe. Backup 1 is still chilled, so this shows that the link
    // is cut and not that the chill ran out.
    EXPECT_FALSE(troupe.mBackups[2]->IsMovingAtChilledSpeed());
    // Turned, it walks the other way, is no longer hit by plants and no longer chills.
    EXPECT_TRUE(troupe.mBackups[2]->IsWalkingBackwards());
    EXPECT_FALSE(troupe.mBackups[2]->EffectedByDamage(RANGE_GROUND));
    troupe.mBackups[2]->ApplyChill(false);
    EXPECT_EQ(troupe.mBackups[2]->mChilledCounter, 0);

    // When the leader turns, it lets go of its followers, so no slot may keep an id.
    troupe.mDancer->StartMindControlled();
    for (ZombieID id : troupe.mDancer->mFollowerZombieID)
        EXPECT_EQ(id, 0u);
}

TEST_F(ZombieCold, ATurnedZombieAndAZombieFacingItFindEachOther)
{
    Zombie* turned = AddZombie(ZOMBIE_NORMAL, 2, 400);
    // Same row and same x, so the two overlap and only the turning decides whether they are
    // enemies.
    Zombie* facing = AddZombie(ZOMBIE_NORMAL, 2, 400);
    Zombie* otherRow = AddZombie(ZOMBIE_NORMAL, 3, 400);
    EXPECT_EQ(facing->FindZombieTarget(), nullptr);
    turned->StartMindControlled();
    EXPECT_EQ(facing->FindZombieTarget(), turned);
    EXPECT_EQ(turned->FindZombieTarget(), facing);
    // It shares their x but not their row, which is enough to rule it out.
    EXPECT_EQ(otherRow->FindZombieTarget(), nullptr);
    // A dying zombie is no longer a target, even though it still overlaps.
    facing->mZombiePhase = ZPHASE_DYING;
    EXPECT_EQ(turned->FindZombieTarget(), nullptr);
}
