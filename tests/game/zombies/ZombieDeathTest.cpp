// The ways a zombie leaves the board: its death animation and fade, explosions that leave
// nothing, burning, and mowing with and without the mowed-down animation.
#include "game/zombies/DamageFlags.h"
#include "tests/game/objects/BattleFixture.h"

namespace {

using ZombieDeath = BattleFixture;

// Steps a zombie until it is gone or the steps run out; the steps taken.
int StepUntilGone(Zombie* zombie, int limit)
{
    int steps = 0;
    // The flag is tested before each step, so a zombie that is already dead gives 0. A dead zombie
    // is only marked and not freed here, so callers can still read it afterwards.
    while (!zombie->mDead && steps < limit) {
        zombie->Update();
        zombie->PostUpdate(1);
        ++steps;
    }
    return steps;
}

TEST_F(ZombieDeath, ADeathPlaysThroughThenFadesShorterInThePool)
{
    struct Case {
        bool inPool;
        const char* track;
        int fade;
    };
    // The track name only labels a failure; the fade length is what tells the two deaths apart.
    const Case cases[] = {{false, "anim_death", 100}, {true, "anim_waterdeath", 10}};
    Level(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.track);
        Zombie* zombie = AddZombie(ZOMBIE_NORMAL, 2, 500);
        // Set by hand before PlayDeathAnim, so that the same type in the same row takes each of
        // the two deaths.
        zombie->mInPool = c.inPool;
        zombie->PlayDeathAnim(0);
        ASSERT_EQ(zombie->mZombiePhase, ZPHASE_DYING);
        EXPECT_EQ(zombie->mVelX, 0);
        Reanimation* body = Reanim(zombie->mBodyReanimID);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->mLoopType, REANIM_PLAY_ONCE_AND_HOLD);
        int steps = 0;
        // A fade of -1 means that it has not started. It starts only after the body's animation
        // has played through, which the loop count below confirms.
        while (zombie->mZombieFade == -1 && steps < 2000) {
            zombie->Update();
            zombie->PostUpdate(1);
            ++steps;
        }
        EXPECT_GT(body->mLoopCount, 0);
        EXPECT_EQ(zombie->mZombieFade, c.fade - 1); // the step that started it counted once
        // The fade loses one a step, so from 99 the zombie is gone after 99 more steps, and from 9
        // after 9. Its body animation must go with it, or the id would still resolve.
        EXPECT_EQ(StepUntilGone(zombie, 200), c.fade - 1);
        EXPECT_EQ(Reanim(zombie->mBodyReanimID), nullptr);
    }
}

TEST_F(ZombieDeath, AnExplosionLeavesNoBodyExceptOfAGargantuar)
{
    Level(10);
    Zombie* plain = AddZombie(ZOMBIE_NORMAL, 1, 500);
    plain->PlayDeathAnim(DAMAGE_EXPLOSION);
    EXPECT_TRUE(plain->mDead);
    Zombie* giant = AddZombie(ZOMBIE_GARGANTUAR, 2, 500);
    giant->PlayDeathAnim(DAMAGE_EXPLOSION);
    // The gargantuar goes through the normal dying phase even when the damage is an explosion.
    EXPECT_FALSE(giant->mDead);
    EXPECT_EQ(giant->mZombiePhase, ZPHASE_DYING);
}

// How many live animations of a type the effect system holds.
int CountReanims(Board* board, ReanimationType type)
{
    int count = 0;
    // Iteration starts from null and moves the pointer on until no animation is left.
    Reanimation* reanim = nullptr;
    while (board->IterateReanimations(reanim))
        count += reanim->mReanimationType == type;
    return count;
}

TEST_F(ZombieDeath, FireCharsBurnsInPlaceOrOnlyHurtsAVeryHealthyZombie)
{
    constexpr ReanimationType kCharred = 36;
    Board* board = Level(10);
    Zombie* giant = AddZombie(ZOMBIE_GARGANTUAR, 0, 500);
    giant->ApplyBurn();
    // The burn takes 1800 of the gargantuar's 3000 health, which leaves 1200 and keeps it alive. A
    // normal zombie has less than that and is replaced by a charred animation.
    EXPECT_EQ(giant->mBodyHealth, 3000 - 1800);
    EXPECT_FALSE(giant->IsDeadOrDying());

    Zombie* plain = AddZombie(ZOMBIE_NORMAL, 1, 500);
    plain->ApplyBurn();
    EXPECT_TRUE(plain->mDead);
    EXPECT_EQ(CountReanims(board, kCharred), 1);

    Zombie* headless = AddZombie(ZOMBIE_NORMAL, 2, 500);
    // Without a head the zombie burns in its own body, so the count of charred animations stays at
    // the 1 left by the zombie before it.
    headless->mHasHead = false;
    headless->ApplyBurn();
    EXPECT_EQ(headless->mZombiePhase, ZPHASE_BURNT);
    EXPECT_TRUE(headless->mDroppedLoot);
    EXPECT_EQ(CountReanims(board, kCharred), 1);
    headless->ApplyBurn(); // already burnt
    EXPECT_EQ(headless->mPhaseCounter, 300);
    // The burnt phase lasts as long as its counter, 300 steps, and then removes the zombie. The
    // limit of 400 lets a longer burn show up as a wrong number.
    EXPECT_EQ(StepUntilGone(headless, 400), 300);
}

TEST_F(ZombieDeath, AMowedZombieFallsApartUnlessItIsInTheWater)
{
    Level(30);
    Zombie* walker = AddZombie(ZOMBIE_NORMAL, 0, 300);
    walker->MowDown();
    EXPECT_EQ(walker->mZombiePhase, ZPHASE_MOWED);
    EXPECT_TRUE(walker->mDroppedLoot);
    Reanimation* mowed = Reanim(walker->mMoweredReanimID);
    ASSERT_NE(mowed, nullptr);
    EXPECT_FALSE(mowed->mIsAttachment);
    // More than one step shows that the mowed zombie stays while its animation plays, instead of
    // vanishing at once like the swimmer below.
    EXPECT_GT(StepUntilGone(walker, 1000), 1);
    EXPECT_TRUE(walker->mDead);
    EXPECT_EQ(Reanim(walker->mMoweredReanimID), nullptr);

    Zombie* swimmer = AddZombie(ZOMBIE_NORMAL, 2, 300);
    swimmer->mInPool = true;
    swimmer->MowDown();
    EXPECT_TRUE(swimmer->mDead);
    // An id of 0 means that no mowed-down animation was ever made for it.
    EXPECT_EQ(swimmer->mMoweredReanimID, 0u);
}

TEST_F(ZombieDeath, MowingTheLastZombieOfTheLastWaveGrantsTheSurvivorAchievement)
{
    constexpr int kBornSurvivor = 13;
    Board* board = Level(10);
    // Puts the board on its last wave; both zombies must be on it before the first is mowed, or
    // the first would already count as the last one.
    board->mCurrentWave = board->mNumWaves;
    Zombie* first = AddZombie(ZOMBIE_NORMAL, 0, 300);
    Zombie* last = AddZombie(ZOMBIE_NORMAL, 1, 300);
    first->MowDown();
    EXPECT_FALSE(mProfile.mAchievementEarned[kBornSurvivor]);
    // No step runs between the two mowings, so the first zombie has had no time to finish its
    // animation. Being mowed is enough for it not to count as left.
    last->MowDown();
    EXPECT_TRUE(mProfile.mAchievementEarned[kBornSurvivor]);
}

} // namespace
