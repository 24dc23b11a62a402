// The catapult's aim and lob, the gargantuar's imp throw and the imp's flight, the plant heads'
// shots, and the yeti turning back.
#include "game/objects/Projectile.h"
#include "tests/game/objects/BoardObjectsFixture.h"

namespace {

// Places single zombies on a bare board and steps only the one under test, so whatever it throws
// or fires stays as it was launched and can be measured. Start must come first, because it builds
// the board, sets its background and hands it to the application; calling it again gives the next
// case a fresh board. Projectiles are found by walking the board's list, and the tests that count
// shots free each one as soon as it is seen, so that none is counted twice.
class Giants : public BoardObjectsFixture {
protected:
    Board* Start(BackgroundType background = BACKGROUND_1_DAY)
    {
        Board* board = MakeBoard();
        board->mBackground = background;
        mApp->mBoard = board;
        mApp->mGameScene = SCENE_PLAYING;
        return board;
    }

    Zombie* NewZombie(ZombieType type, int row, float x = -1)
    {
        Zombie* zombie = mBoard->mZombies.DataArrayAlloc();
        zombie->ZombieInitialize(row, type, false, nullptr, 1);
        // A negative x keeps the place that ZombieInitialize chose.
        if (x >= 0) {
            zombie->mPosX = x;
            zombie->mX = int(x);
        }
        return zombie;
    }

    // One board step of a zombie and its animation.
    void Step(Zombie* zombie, int steps = 1)
    {
        // Stops once the zombie is dead, so a caller may ask for more steps than it lives.
        for (int i = 0; i < steps && !zombie->mDead; ++i) {
            zombie->Update();
            zombie->PostUpdate(1);
        }
    }

    Projectile* OnlyProjectile()
    {
        Projectile* found = nullptr;
        Projectile* projectile = nullptr;
        int count = 0;
        while (mBoard->IterateProjectiles(projectile)) {
            found = projectile;
            ++count;
        }
        // Null for none and also for more than one, so a double shot fails the caller's check
        // instead of passing unnoticed.
        return count == 1 ? found : nullptr;
    }

    Zombie* FindZombie(ZombieType type)
    {
        Zombie* zombie = nullptr;
        while (mBoard->IterateZombies(zombie))
            if (zombie->mZombieType == type)
                return zombie;
        return nullptr;
    }
};

} // namespace

TEST_F(Giants, TheCatapultAimsAtTheLowestColumnOnTheGroundAtLeast100ToItsLeft)
{
    Start();
    Zombie* catapult = NewZombie(ZOMBIE_CATAPULT, 1, 700);
    EXPECT_EQ(catapult->FindCatapultTarget(), nullptr);
    Plant* nearest = NewPlant(7, 1, SEED_PEASHOOTER); // within 100 of the catapult
    NewPlant(0, 2, SEED_PEASHOOTER);                  // another row
    Plant* spikes = NewPlant(1, 1, SEED_SPIKEWEED);
    // The three plants so far are each ruled out for a different reason: too near, in another row,
    // or a spikeweed.
    EXPECT_EQ(catapult->FindCatapultTarget(), nullptr);
    Plant* far = NewPlant(4, 1, SEED_SUNFLOWER);
    Plant* farther = NewPlant(2, 1, SEED_WALL_NUT);
    EXPECT_EQ(catapult->FindCatapultTarget(), farther);
    // In a pumpkin the ball goes for the plant inside.
    Plant* pumpkin = NewPlant(2, 1, SEED_PUMPKIN);
    // The pumpkin shares the cell of the wall-nut, and the result must still be the wall-nut.
    EXPECT_EQ(catapult->FindCatapultTarget(), farther);
    farther->mDead = true;
    pumpkin->mDead = true;
    // Plants marked dead are passed over though they are still in the list, so the aim falls back
    // to column 4.
    EXPECT_EQ(catapult->FindCatapultTarget(), far);
    (void)nearest;
    (void)spikes;
}

TEST_F(Giants, TheBasketballCoversItsDistanceIn120StepsAndNeverLessThan40)
{
    Start();
    Zombie* catapult = NewZombie(ZOMBIE_CATAPULT, 1, 600);
    struct Case {
        int mCol; // -1: no target
        float mVelX;
    };
    // From x0 = 713: no target aims at 300 (dx 393); a plant close in front is held at 40.
    const Case cases[] = {{-1, -393.0f / 120}, {6, -40.0f / 120}};
    for (const Case& c : cases) {
        Plant* target = c.mCol >= 0 ? NewPlant(c.mCol, 1, SEED_PEASHOOTER) : nullptr;
        if (target != nullptr)
            target->mX = 690;
        catapult->ZombieCatapultFire(target);
        Projectile* ball = OnlyProjectile();
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->mMotionType, MOTION_LOBBED);
        EXPECT_NEAR(ball->mVelX, c.mVelX, 1e-4f);
        EXPECT_FLOAT_EQ(ball->mAccZ, 0.115f);
        // Freed so that OnlyProjectile finds just one ball in the next case.
        mBoard->mProjectiles.DataArrayFree(ball);
        if (target != nullptr)
            target->mDead = true;
    }
}

TEST_F(Giants, TheCatapultShootsItsTwentyBallsThenDrivesOn)
{
    Start();
    Zombie* catapult = NewZombie(ZOMBIE_CATAPULT, 1, 700);
    NewPlant(0, 1, SEED_WALL_NUT);
    Step(catapult);
    EXPECT_EQ(catapult->mZombiePhase, ZPHASE_CATAPULT_SHOOT);
    int shots = 0;
    // Allows up to 300 steps for each of the 20 balls and 200 to finish, so a catapult that stops
    // shooting ends the loop instead of hanging it.
    for (int i = 0; i < 20 * 300 + 200 && catapult->mZombiePhase != ZPHASE_NORMAL; ++i) {
        Step(catapult);
        Projectile* projectile = nullptr;
        while (mBoard->IterateProjectiles(projectile)) {
            ++shots;
            // Taken away right after launch, so each ball is counted once and the wall-nut is
            // never hit. The target therefore lasts for all twenty.
            mBoard->mProjectiles.DataArrayFree(projectile);
        }
    }
    EXPECT_EQ(shots, 20);
    // The counter holds the balls that are left, and at 0 the catapult goes back to driving.
    EXPECT_EQ(catapult->mSummonCounter, 0);
    EXPECT_EQ(catapult->mZombiePhase, ZPHASE_NORMAL);
}

TEST_F(Giants, AHurtGargantuarThrowsItsImpOnlyWhenFarEnoughRight)
{
    struct Case {
        BackgroundType mBackground;
        float mX;
        bool mThrows;
        float mImpVelZ;
    };
    // Distance = x - 360; on a roof 180 less. Below half health the imp is thrown once.
    const Case cases[] = {
        {BACKGROUND_1_DAY, 500, true, 140.0f / 3 * 0.025f},
        {BACKGROUND_5_ROOF, 500, true, -40.0f / 3 * 0.025f},
        {BACKGROUND_5_ROOF, 430, true, -110.0f / 3 * 0.025f},
        {BACKGROUND_1_DAY, 400, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mX);
        Start(c.mBackground);
        Zombie* gargantuar = NewZombie(ZOMBIE_GARGANTUAR, 2, c.mX);
        // One below half of the gargantuar's 3000 health, which is what sets off the throw.
        gargantuar->mBodyHealth = 1499;
        Step(gargantuar, 120);
        Zombie* imp = FindZombie(ZOMBIE_IMP);
        EXPECT_EQ(imp != nullptr, c.mThrows);
        EXPECT_EQ(gargantuar->mHasObject, !c.mThrows);
        if (imp == nullptr)
            continue;
        EXPECT_EQ(imp->mRow, 2);
        EXPECT_EQ(imp->mZombiePhase, ZPHASE_IMP_THROWN);
        EXPECT_NEAR(imp->mVelZ, c.mImpVelZ, 1e-4f);
        // Step moves only the gargantuar, so the imp is still at its launch point. The exact match
        // also means that the gargantuar did not walk before it threw.
        EXPECT_FLOAT_EQ(imp->mPosX, c.mX - 133);
        EXPECT_EQ(imp->mRenderOrder, gargantuar->mRenderOrder + 1);
        EXPECT_EQ(gargantuar->mZombiePhase, ZPHASE_NORMAL);
    }
}

TEST_F(Giants, AThrownImpFliesLandsAndWalks)
{
    Start();
    Zombie* imp = NewZombie(ZOMBIE_IMP, 3, 500);
    imp->mZombiePhase = ZPHASE_IMP_THROWN;
    imp->mAltitude = 88;
    imp->mVelX = 3;
    imp->mVelZ = 1;
    int steps = 0;
    while (imp->mZombiePhase == ZPHASE_IMP_THROWN && steps < 1000) {
        Step(imp);
        ++steps;
    }
    EXPECT_EQ(imp->mZombiePhase, ZPHASE_IMP_LANDING);
    EXPECT_FLOAT_EQ(imp->mAltitude, 0);
    // Rising at 1 less 0.05 a step, it falls back past 88 and on down to the ground.
    EXPECT_GT(steps, 40);
    EXPECT_NEAR(imp->mPosX, 500 - 3.0f * float(steps), 0.01f);
    Step(imp, 200);
    EXPECT_EQ(imp->mZombiePhase, ZPHASE_NORMAL);
    // After landing the thrown speed of 3 has to be replaced by a slower walking speed.
    EXPECT_GT(imp->mVelX, 0);
    EXPECT_LT(imp->mVelX, 3);
}

TEST_F(Giants, ThePeaHeadsShootOnTheirCycle)
{
    struct Case {
        ZombieType mType;
        bool mHypnotised;
        int mPeas;
        ProjectileType mPea;
    };
    const Case cases[] = {
        {ZOMBIE_PEASHOOTER_HEAD, false, 1, PROJECTILE_ZOMBIE_PEA},
        {ZOMBIE_PEASHOOTER_HEAD, true, 1, PROJECTILE_ZOMBIE_PEA_MIND_CONTROL},
        {ZOMBIE_GATLING_HEAD, false, 4, PROJECTILE_ZOMBIE_PEA},
        {ZOMBIE_GATLING_HEAD, true, 4, PROJECTILE_ZOMBIE_PEA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mType) * 10 + c.mHypnotised);
        Start();
        Zombie* head = NewZombie(c.mType, 1, 600);
        head->mMindControlled = c.mHypnotised;
        EXPECT_EQ(head->mPhaseCounter, 150);
        int peas = 0;
        // One full cycle: the counter starts at 150 and must be back at 150 at the end, so the
        // peas seen are those of exactly one round.
        for (int i = 0; i < 150; ++i) {
            Step(head);
            Projectile* pea = nullptr;
            while (mBoard->IterateProjectiles(pea)) {
                ++peas;
                // The expected type is checked through the motion: an ordinary zombie pea flies
                // backwards and the mind-controlled one does not. A hypnotised gatling head still
                // fires the ordinary kind.
                EXPECT_EQ(pea->mMotionType == MOTION_BACKWARDS, c.mPea == PROJECTILE_ZOMBIE_PEA);
                mBoard->mProjectiles.DataArrayFree(pea);
            }
        }
        EXPECT_EQ(peas, c.mPeas);
        EXPECT_EQ(head->mPhaseCounter, 150);
        // Without its head it never fires again.
        head->mHasHead = false;
        // A counter of 0 would make the next shot due, so an empty board after the step is due to
        // the missing head.
        head->mPhaseCounter = 0;
        Step(head);
        EXPECT_EQ(mBoard->mProjectiles.mLiveCount, 0u);
    }
}

TEST_F(Giants, TheYetiTurnsBackWhenItsTimeRunsOut)
{
    Start();
    Zombie* yeti = NewZombie(ZOMBIE_YETI, 0, 700);
    EXPECT_GE(yeti->mPhaseCounter, 1500);
    // Shortens the wait of at least 1500 steps; three steps are enough to run it out.
    yeti->mPhaseCounter = 2;
    Step(yeti, 3);
    EXPECT_EQ(yeti->mZombiePhase, ZPHASE_YETI_RUN);
    EXPECT_FALSE(yeti->mHasObject);
    EXPECT_TRUE(yeti->IsWalkingBackwards());
    const float x = yeti->mPosX;
    Step(yeti, 10);
    // Walking backwards means moving right, away from the house, so x has to grow.
    EXPECT_GT(yeti->mPosX, x);
}
