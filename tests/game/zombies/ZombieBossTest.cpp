// The boss: its idle decisions, the zombies it drops, freezing, its rolling balls and how fire
// and ice end them, and its death.
#include "tests/game/objects/BoardObjectsFixture.h"

namespace {

// The boss is placed directly in the zombie array, and time passes only through Step or through
// direct calls to its methods. A test that needs the boss idle takes one step first, because
// set-up leaves it in the entering phase.
class Boss : public BoardObjectsFixture {
protected:
    Zombie* StartBoss()
    {
        Board* board = MakeBoard();
        board->mBackground = BACKGROUND_6_BOSS;
        // The boss's roof has five rows, as its level sets them up: a board of none makes
        // every row pick fall on the sixth, which has no spawn animation.
        for (int row = 0; row < 5; ++row)
            board->mPlantRow[row] = PLANTROW_NORMAL;
        board->mPlantRow[5] = PLANTROW_DIRT;
        mApp->mBoard = board;
        mApp->mGameScene = SCENE_PLAYING;
        Zombie* boss = board->mZombies.DataArrayAlloc();
        boss->ZombieInitialize(0, ZOMBIE_BOSS, false, nullptr, 0);
        return boss;
    }

    // Runs the two halves of an update as the board would, at one normal frame a step, and stops
    // early once the zombie is dead.
    void Step(Zombie* zombie, int steps = 1)
    {
        for (int i = 0; i < steps && !zombie->mDead; ++i) {
            zombie->Update();
            zombie->PostUpdate(1);
        }
    }

    // A dead zombie can still be in the array, so it is left out explicitly. The condition adds 1
    // for a match and 0 otherwise.
    int CountZombies(ZombieType type)
    {
        int count = 0;
        Zombie* zombie = nullptr;
        while (mBoard->IterateZombies(zombie))
            count += zombie->mZombieType == type && !zombie->mDead;
        return count;
    }
};

} // namespace

TEST_F(Boss, ItEntersIdlesAndDropsAZombieWhenItsSpawnTimerRunsOut)
{
    Zombie* boss = StartBoss();
    EXPECT_EQ(boss->mZombiePhase, ZPHASE_BOSS_ENTER);
    EXPECT_EQ(boss->mBodyHealth, 40000);
    ASSERT_NE(Reanim(boss->mSpecialHeadReanimID), nullptr);
    Step(boss);
    EXPECT_EQ(boss->mZombiePhase, ZPHASE_BOSS_IDLE);
    // With the step before, this makes 500 steps in which nothing may have been dropped.
    Step(boss, 499);
    EXPECT_EQ(CountZombies(ZOMBIE_NORMAL), 0);
    int step = 0;
    // The limit turns a boss that never starts a drop into a failed assertion below instead of an
    // endless loop.
    while (boss->mZombiePhase != ZPHASE_BOSS_SPAWN && step++ < 300)
        Step(boss);
    ASSERT_EQ(boss->mZombiePhase, ZPHASE_BOSS_SPAWN);
    // Starting the drop has already wound the timer up again, to at least 450, so the 200 steps
    // that follow can bring only one zombie.
    EXPECT_GE(boss->mSummonCounter, 450);
    Step(boss, 200);
    EXPECT_EQ(CountZombies(ZOMBIE_NORMAL), 1);
    EXPECT_EQ(boss->mZombiePhase, ZPHASE_BOSS_IDLE);
}

TEST_F(Boss, TheIdleDecisionPutsANewWearStageFirstThenTheTimersInOrder)
{
    struct Case {
        int mHealth;
        int mStomp, mBungee, mHead, mSummon;
        bool mPlantToStomp;
        int mPhase;
    };
    // The healths 31999 and 19999 lie just under four fifths and one half of the full 40000. A
    // counter of 0 is due, while -1 takes that action out of the choice. In the fourth row
    // everything is due, but the stomp comes first and finds no plant, so the boss goes back to
    // idling without trying the rest.
    const Case cases[] = {
        {31999, 0, 0, 0, 0, true, 82},      // stage 1 is new: bungees, whatever is due
        {19999, 0, 0, 0, 0, true, 85},      // straight to stage 2: the RV, no bungees first
        {40000, 0, 0, 0, 0, true, 81},      // stomp before everything
        {40000, 0, 0, 0, 0, false, 79},     // nothing to stomp: idle again
        {40000, -1, -1, 0, 0, false, 86},   // the head before a drop
        {40000, -1, -1, -1, 0, false, 80},  // a drop
        {40000, -1, -1, -1, 10, false, 79}, // nothing due
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Zombie* boss = StartBoss();
        // Takes the boss out of its entrance, so that the decision starts from the idle phase.
        Step(boss);
        if (c.mPlantToStomp)
            NewPlant(6, 2, SEED_WALL_NUT);
        boss->mBodyHealth = c.mHealth;
        boss->mBossStompCounter = c.mStomp;
        boss->mBossBungeeCounter = c.mBungee;
        boss->mBossHeadCounter = c.mHead;
        boss->mSummonCounter = c.mSummon;
        boss->mPhaseCounter = 0;
        // Called directly, because a full update could change the counters before they are looked
        // at.
        boss->BossDecide();
        EXPECT_EQ(boss->mZombiePhase, c.mPhase);
        // The mode now equals the wear stage, so the same stage will not count as new at the next
        // decision.
        EXPECT_EQ(boss->mBossMode, boss->GetBodyDamageIndex());
        // Going back to idle draws a fresh wait, so only its range can be checked.
        if (c.mPhase == 79) {
            EXPECT_GE(boss->mPhaseCounter, 100);
            EXPECT_LE(boss->mPhaseCounter, 200);
        }
        // Empties the array of the boss and anything its decision brought before the next case
        // starts over.
        mBoard->mZombies.DataArrayFreeAll();
    }
}

TEST_F(Boss, DropsFollowItsAgeAndNoGargantuarGoesIntoTheTopRow)
{
    Zombie* boss = StartBoss();
    struct Case {
        int mAge;
        ZombieType mType;
    };
    // The ages sit on the edges: 3499 is the last for a plain zombie and 3500 the first for a
    // conehead.
    const Case cases[] = {{3499, ZOMBIE_NORMAL},
                          {3500, ZOMBIE_CONEHEAD},
                          {7999, ZOMBIE_CONEHEAD},
                          {12499, ZOMBIE_BUCKETHEAD}};
    for (const Case& c : cases) {
        boss->mZombieAge = c.mAge;
        boss->mTargetRow = 2;
        boss->BossSpawnContact();
        EXPECT_EQ(CountZombies(c.mType), 1) << c.mAge;
        Zombie* zombie = nullptr;
        // Frees everything but the boss. Otherwise the second conehead case would count two.
        while (mBoard->IterateZombies(zombie))
            if (zombie != boss)
                mBoard->mZombies.DataArrayFree(zombie);
    }
    boss->mZombieAge = 20000;
    boss->mTargetRow = 0;
    // The drop is repeated 200 times, since a single one without a gargantuar would prove little.
    // The count is taken before each drop is freed.
    for (int i = 0; i < 200; ++i) {
        boss->BossSpawnContact();
        EXPECT_EQ(CountZombies(ZOMBIE_GARGANTUAR), 0);
        Zombie* zombie = nullptr;
        while (mBoard->IterateZombies(zombie))
            if (zombie != boss)
                mBoard->mZombies.DataArrayFree(zombie);
    }
}

TEST_F(Boss, FreezingStopsItsTimersAndItsDriverAndChillSlowsTheDriver)
{
    Zombie* boss = StartBoss();
    Step(boss);
    Reanimation* driver = Reanim(boss->mSpecialHeadReanimID);
    ASSERT_NE(driver, nullptr);
    const int summon = boss->mSummonCounter;
    // Longer than the ten steps below, so the boss stays frozen through all of them.
    boss->mIceTrapCounter = 50;
    Step(boss, 10);
    EXPECT_EQ(boss->mSummonCounter, summon);
    EXPECT_EQ(driver->mAnimRate, 0);
    boss->mIceTrapCounter = 0;
    Step(boss);
    // One thawed step takes off exactly one, which shows that the frozen steps were not made up
    // for afterwards.
    EXPECT_EQ(boss->mSummonCounter, summon - 1);
    EXPECT_EQ(driver->mAnimRate, 12);
    boss->mChilledCounter = 100;
    Step(boss);
    // Chill halves the driver's rate from 12 to 6 instead of stopping it as freezing does.
    EXPECT_EQ(driver->mAnimRate, 6);
}

TEST_F(Boss, ABallRollsLeftAndOnlyItsOwnRemedyEndsIt)
{
    struct Case {
        bool mFire;
        int mIceShroom; // 1: an ice-shroom goes off
        int mJalapenoRow;
        bool mEnds;
    };
    // The ball is spat into row 2.
    const Case cases[] = {
        {true, 1, -1, true},  {true, 0, 2, false}, {false, 1, -1, false},
        {false, 0, 1, false}, {false, 0, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Zombie* boss = StartBoss();
        // The row and the kind of ball must be set before the spit, which creates the ball and
        // stores its id in the boss.
        boss->mFireballRow = 2;
        boss->mIsFireBall = c.mFire;
        boss->BossHeadSpitContact();
        Reanimation* ball = Reanim(boss->mBossFireBallReanimID);
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->mReanimationType, c.mFire ? 84 : 83);
        // This matrix entry is the ball's horizontal position, so a smaller value later means that
        // it rolled left.
        const float x = ball->mOverlayMatrix.m02;
        for (int i = 0; i < 5; ++i)
            boss->UpdateBossFireball();
        EXPECT_LT(ball->mOverlayMatrix.m02, x);
        if (c.mIceShroom)
            boss->BossDestroyFireball();
        if (c.mJalapenoRow >= 0)
            boss->BossDestroyIceballInRow(c.mJalapenoRow);
        // An ended ball shows in two places: the boss forgets its id and the animation is marked
        // dead. The animation is read through the earlier pointer, because the id no longer leads
        // to it.
        EXPECT_EQ(boss->mBossFireBallReanimID == 0, c.mEnds);
        EXPECT_EQ(ball->mDead, c.mEnds);
    }
}

TEST_F(Boss, ABallRollsOnWhileTheBossIsFrozenAndEndsPastTheHouse)
{
    Zombie* boss = StartBoss();
    Step(boss);
    boss->mFireballRow = 1;
    boss->mIsFireBall = true;
    boss->BossHeadSpitContact();
    Reanimation* ball = Reanim(boss->mBossFireBallReanimID);
    ASSERT_NE(ball, nullptr);
    // Outlasts the 50 steps and the 20000 at most that follow, so the boss is frozen for the
    // ball's whole way.
    boss->mIceTrapCounter = 100000;
    const float x = ball->mOverlayMatrix.m02;
    Step(boss, 50);
    EXPECT_LT(ball->mOverlayMatrix.m02, x);
    int steps = 0;
    while (boss->mBossFireBallReanimID != 0 && steps++ < 20000)
        Step(boss);
    EXPECT_EQ(boss->mBossFireBallReanimID, 0u);
    EXPECT_TRUE(ball->mDead);
}

TEST_F(Boss, ItsDeathDestroysItsBallAndKillsEveryOtherZombie)
{
    Zombie* boss = StartBoss();
    Step(boss);
    boss->mFireballRow = 3;
    boss->mIsFireBall = false;
    boss->BossHeadSpitContact();
    // Added by hand as an ordinary zombie that the boss did not drop, to show that the death
    // reaches those too.
    Zombie* other = mBoard->mZombies.DataArrayAlloc();
    other->ZombieInitialize(1, ZOMBIE_NORMAL, false, nullptr, 1);
    boss->BossDie();
    EXPECT_EQ(boss->mBossFireBallReanimID, 0u);
    EXPECT_TRUE(other->mDead);
    // The call kills the others but does not mark the boss itself dead.
    EXPECT_FALSE(boss->mDead);
}
