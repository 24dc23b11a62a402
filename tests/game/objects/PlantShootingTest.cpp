// When shooters fire and what leaves them: shots per launch cycle for each shooter, the release
// point of the shooting animation, launch values of the lobbed and homing shots, and the
// cactus and cob cannon cycles.
#include <vector>

#include "game/effects/Reanimation.h"
#include "tests/game/objects/CombatFixture.h"

namespace {

// One row of the launch cycle table: a plant in mRow, the zombies placed for it, and the shots it
// should have out at the end. Here each mHitX goes to AddZombie as it stands, as a board x, not as
// a distance from the plant.
struct CycleCase {
    SeedType mSeed;
    int mRow;
    std::vector<Standing> mZombies;
    int mShots;
    ProjectileType mType;
};

} // namespace

using PlantShooting = CombatFixture;

// One launch cycle from a launch at the first step; the window ends before the second cycle's
// first release (launch counter 136 at the least, release 23 or more steps later).
TEST_F(PlantShooting, ShotsPerLaunchCycle)
{
    // The shots are counted over all rows together. The split pea's 3 need a zombie on each side,
    // at 600 ahead and 100 behind, and the threepeater fires 3 although its only zombie stands in
    // row 2. In the top row it loses the head that would aim at row -1, which leaves 2.
    const CycleCase cases[] = {
        {SEED_PEASHOOTER, 2, {{ZOMBIE_NORMAL, 2, 600}}, 1, PROJECTILE_PEA},
        {SEED_SNOW_PEA, 2, {{ZOMBIE_NORMAL, 2, 600}}, 1, PROJECTILE_SNOWPEA},
        {SEED_REPEATER, 2, {{ZOMBIE_NORMAL, 2, 600}}, 2, PROJECTILE_PEA},
        {SEED_GATLING_PEA, 2, {{ZOMBIE_NORMAL, 2, 600}}, 4, PROJECTILE_PEA},
        {SEED_SPLIT_PEA, 2, {{ZOMBIE_NORMAL, 2, 600}, {ZOMBIE_NORMAL, 2, 100}}, 3, PROJECTILE_PEA},
        {SEED_THREEPEATER, 2, {{ZOMBIE_NORMAL, 2, 600}}, 3, PROJECTILE_PEA},
        // The row above the top row holds no zombies: that head stays still.
        {SEED_THREEPEATER, 0, {{ZOMBIE_NORMAL, 0, 600}}, 2, PROJECTILE_PEA},
        {SEED_PUFF_SHROOM, 2, {{ZOMBIE_NORMAL, 2, 400}}, 1, PROJECTILE_PUFF},
        {SEED_CATTAIL, 2, {{ZOMBIE_NORMAL, 4, 600}}, 2, PROJECTILE_SPIKE},
        {SEED_STARFRUIT, 2, {{ZOMBIE_NORMAL, 2, 100}}, 5, PROJECTILE_STAR},
        {SEED_CABBAGE_PULT, 2, {{ZOMBIE_NORMAL, 2, 600}}, 1, PROJECTILE_CABBAGE},
        {SEED_MELON_PULT, 2, {{ZOMBIE_NORMAL, 2, 600}}, 1, PROJECTILE_MELON},
        // No target: no shot.
        {SEED_PEASHOOTER, 2, {{ZOMBIE_NORMAL, 3, 600}}, 0, PROJECTILE_PEA},
    };
    mApp->mGameMode = GAMEMODE_ADVENTURE;
    mBoard->mBackground = BACKGROUND_2_NIGHT; // mushrooms awake
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(GetPlantDefinition(c.mSeed).mPlantName);
        Plant* plant = NewPlant(2, c.mRow, c.mSeed);
        plant->mIsAsleep = false;
        std::vector<Zombie*> zombies;
        for (const Standing& s : c.mZombies)
            zombies.push_back(AddZombie(s.mType, s.mRow, s.mHitX));
        // At 1 the counter runs out in the first Update, so every case starts its cycle at the
        // same step, whatever counter the plant was created with.
        plant->mLaunchCounter = 1;
        // With the launch in step 1, the next comes no sooner than step 137 and its release about
        // step 160. A window of 158 steps thus holds every shot of the first cycle, even the
        // gatling pea's fourth, and none of the second.
        for (int step = 0; step < 158; ++step) {
            plant->Update();
            plant->PostUpdate(1);
        }
        EXPECT_EQ(LiveProjectiles(), c.mShots);
        // The iterator takes the last shot back in as its position, so it has to start from null.
        // Marking a shot dead inside the loop is fine because nothing is removed before
        // ProcessDeleteQueue below.
        Projectile* shot = nullptr;
        while (mBoard->IterateProjectiles(shot)) {
            EXPECT_EQ(shot->mProjectileType, c.mType);
            shot->mDead = true;
        }
        plant->mDead = true;
        for (Zombie* zombie : zombies)
            zombie->mDead = true;
        // Clears out this case's plant, zombies and shots. Leftovers would be counted or aimed at
        // in the next case, which uses the same column and mostly the same row.
        mBoard->ProcessDeleteQueue();
    }
}

TEST_F(PlantShooting, APeaLeavesAtTheEndOfTheShootingCounter)
{
    Plant* pea = NewPlant(0, 2, SEED_PEASHOOTER);
    AddZombie(ZOMBIE_NORMAL, 2, 600);
    // Firing only starts the shooting animation. The pea itself comes later out of UpdateShooting,
    // so no projectile may exist yet.
    ASSERT_TRUE(pea->FindTargetAndFire(2, PLANT_WEAPON_PRIMARY));
    EXPECT_EQ(pea->mShootingCounter, 35);
    EXPECT_EQ(LiveProjectiles(), 0);
    // From 35, these 33 steps bring the counter to 2, the last value without a shot. Step 34
    // brings it to 1 and releases the pea.
    for (int i = 0; i < 33; ++i)
        pea->UpdateShooting();
    EXPECT_EQ(LiveProjectiles(), 0);
    pea->UpdateShooting(); // the counter reaches 1
    ASSERT_EQ(LiveProjectiles(), 1);
    Projectile* shot = nullptr;
    ASSERT_TRUE(mBoard->IterateProjectiles(shot));
    EXPECT_EQ(shot->mMotionType, MOTION_STRAIGHT);
    EXPECT_EQ(shot->mRow, 2);
    EXPECT_EQ(shot->mRenderOrder, pea->mRenderOrder - 1);
    EXPECT_EQ(shot->mDamageRangeFlags, 1u);
}

TEST_F(PlantShooting, ALobbedShotLandsOnItsTargetsCell)
{
    for (int col : {3, 5, 8}) {
        SCOPED_TRACE(col);
        Plant* pult = NewPlant(0, 2, SEED_CABBAGE_PULT);
        // The zombie stands 20 past the cell's x, inside the column, so that the landing point can
        // be checked by its column.
        Zombie* zombie = AddZombie(ZOMBIE_NORMAL, 2, mBoard->GridToPixelX(col, 2) + 20);
        zombie->mVelX = 0; // no lead: it stands where it is aimed at
        const int health = zombie->mBodyHealth;
        pult->Fire(zombie, 2, PLANT_WEAPON_PRIMARY);
        Projectile* shot = nullptr;
        ASSERT_TRUE(mBoard->IterateProjectiles(shot));
        EXPECT_EQ(shot->mMotionType, MOTION_LOBBED);
        EXPECT_FLOAT_EQ(shot->mAccZ, 0.115f);
        ASSERT_TRUE(FlyUntilDead(shot));
        // The column is taken from the middle of the shot. Its left edge could still lie in the
        // column before.
        EXPECT_EQ(mBoard->PixelToGridX(shot->mX + shot->mWidth / 2, int(shot->mPosY)), col);
        EXPECT_EQ(zombie->mBodyHealth, health - 40);
        shot->mDead = pult->mDead = zombie->mDead = true;
        mBoard->ProcessDeleteQueue();
    }
}

TEST_F(PlantShooting, ALobberWithoutATargetThrowsSevenHundredAhead)
{
    Plant* pult = NewPlant(0, 2, SEED_MELON_PULT);
    // Fire is called directly, without the target search, because a search that finds nothing
    // would throw nothing.
    pult->Fire(nullptr, 2, PLANT_WEAPON_PRIMARY);
    Projectile* shot = nullptr;
    ASSERT_TRUE(mBoard->IterateProjectiles(shot));
    const float launchX = shot->mPosX;
    // The flight is planned to take 120 steps, so the speed is the distance over 120: from x 100
    // it would be 600 / 120 = 5 a step.
    EXPECT_FLOAT_EQ(shot->mVelX, (700 - launchX) / 120);
    EXPECT_FLOAT_EQ(shot->mVelZ, -7);
    // A negative mVelZ is upward. With the pull of 0.115 seen on the cabbage, a shot leaving at -7
    // is back at its launch height after 2 * 7 / 0.115, about 122 steps. At step 120 it is
    // therefore over x 700 but still in the air.
    for (int i = 0; i < 120; ++i)
        shot->Update();
    EXPECT_NEAR(shot->mPosX, 700, 1);
    EXPECT_FALSE(shot->mDead);
    EXPECT_TRUE(FlyUntilDead(shot)); // on the ground, 80 below its launch height
}

TEST_F(PlantShooting, ACattailSpikeHomesOntoItsTargetInAnotherRow)
{
    Plant* cattail = NewPlant(1, 0, SEED_CATTAIL);
    Zombie* zombie = AddZombie(ZOMBIE_NORMAL, 3, 600);
    const int health = zombie->mBodyHealth;
    // The row passed is the cattail's own, 0, while the zombie is in row 3. The spike can only
    // score by following its target across the rows.
    cattail->Fire(zombie, 0, PLANT_WEAPON_PRIMARY);
    Projectile* spike = nullptr;
    ASSERT_TRUE(mBoard->IterateProjectiles(spike));
    EXPECT_EQ(spike->mMotionType, MOTION_HOMING);
    ASSERT_TRUE(FlyUntilDead(spike));
    EXPECT_EQ(zombie->mBodyHealth, health - 20);
}

TEST_F(PlantShooting, CactusRisesForAFlyerAndLowersWhenItIsGone)
{
    Plant* cactus = NewPlant(1, 2, SEED_CACTUS);
    ASSERT_EQ(cactus->mState, PLANT_STATE_CACTUS_LOW);
    Zombie* balloon = AddZombie(ZOMBIE_BALLOON, 2, 500);
    cactus->UpdateCactus();
    EXPECT_EQ(cactus->mState, PLANT_STATE_CACTUS_RISING);
    // A loop count of 1 stands for an animation that has played through, so the next UpdateCactus
    // leaves the rising state without the test running the frames.
    Reanim(cactus->mBodyReanimID)->mLoopCount = 1;
    cactus->UpdateCactus();
    EXPECT_EQ(cactus->mState, PLANT_STATE_CACTUS_HIGH);
    EXPECT_EQ(cactus->mLaunchCounter, 1);
    // The balloon is only marked dead and still sits in its slot, so the cactus must pass over
    // dead zombies to start lowering.
    balloon->mDead = true;
    cactus->UpdateCactus();
    EXPECT_EQ(cactus->mState, PLANT_STATE_CACTUS_LOWERING);
    Reanim(cactus->mBodyReanimID)->mLoopCount = 1;
    cactus->UpdateCactus();
    EXPECT_EQ(cactus->mState, PLANT_STATE_CACTUS_LOW);
}

TEST_F(PlantShooting, CobCannonArmsLoadsAndFiresWhereItIsAimed)
{
    Plant* cannon = NewPlant(0, 1, SEED_COB_CANNON);
    cannon->mState = PLANT_STATE_COBCANNON_ARMING;
    cannon->mStateCountdown = 0;
    cannon->UpdateCobCannon();
    EXPECT_EQ(cannon->mState, PLANT_STATE_COBCANNON_LOADING);
    Reanim(cannon->mBodyReanimID)->mLoopCount = 1;
    cannon->UpdateCobCannon();
    EXPECT_EQ(cannon->mState, PLANT_STATE_COBCANNON_READY);

    // The tap is shifted twice on its way to the cob: 547 becomes a target of 500, and the cob
    // flies to 500 - 40 = 460. The target row is worked out from the 500, before the second shift.
    cannon->CobCannonFire(547, 300);
    EXPECT_EQ(cannon->mState, PLANT_STATE_COBCANNON_FIRING);
    EXPECT_EQ(cannon->mTargetX, 500);
    // Only the shooting counter is advanced here, not the whole plant. The cob must have left
    // within these 205 steps.
    for (int i = 0; i < 205; ++i)
        cannon->UpdateShooting();
    EXPECT_EQ(LiveProjectiles(), 1);
    Projectile* cob = nullptr;
    ASSERT_TRUE(mBoard->IterateProjectiles(cob));
    EXPECT_EQ(cob->mProjectileType, PROJECTILE_COB);
    EXPECT_FLOAT_EQ(cob->mCobTargetX, 460);
    EXPECT_EQ(cob->mCobTargetRow, mBoard->PixelToGridYKeepOnBoard(500, 300));
    ASSERT_TRUE(FlyUntilDead(cob));
    EXPECT_NEAR(cob->mPosX, 460, 0.5);
}
