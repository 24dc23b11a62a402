// A zombie's bites: their cadence and damage at both step rates and while chilled, the plants a
// bite leaves alone, a hypnotised zombie that finds no enemy, ladders, and crushing.
#include "game/objects/GridItem.h"
#include "game/objects/PlantDefinitions.h"
#include "tests/game/objects/BattleFixture.h"

namespace {

using ZombieEating = BattleFixture;

// Health a wall-nut loses to one zombie over a number of steps.
int HealthEaten(ZombieEating* test, Zombie* zombie, Plant* nut, int steps, TurvApp* app)
{
    (void)test;
    const int before = nut->mPlantHealth;
    for (int i = 0; i < steps; ++i) {
        // The age is the clock of the bites, so it is moved on by hand: 1 a step, or 3 at the
        // adaptive rate. Update is not called, so the zombie neither walks nor ages a second time.
        zombie->mZombieAge += app->GetAdaptiveFrames(1);
        zombie->CheckIfPreyCaught();
    }
    return before - nut->mPlantHealth;
}

TEST_F(ZombieEating, BitesTakeFourEveryFourStepsAndHalfAsOftenWhenChilled)
{
    struct Case {
        bool adaptive;
        bool chilled;
        int eaten; // in 120 steps
    };
    // At 4 health a bite, 120 steps give 120 / 4 = 30 bites and 120 health. Chilled, a bite comes
    // every 8 steps, so 15 bites take 60.
    const Case cases[] = {
        {false, false, 120},
        {false, true, 60},
        // Three times the steps' worth of time and damage per adaptive step.
        {true, false, 360},
        {true, true, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.adaptive << c.chilled);
        Board* board = Level(10);
        if (c.adaptive) {
            // The rate is switched only after Level has built the board, and the flag is cleared
            // at the end of the case so that the next board is built at the normal rate too.
            mApp->mGameMode = GAMEMODE_SURVIVAL_NORMAL_STAGE_1;
            mApp->mAdaptiveFrameRate = true;
            ASSERT_TRUE(mApp->UseAdaptiveFrameRate());
        }
        Plant* nut = AddPlant(5, 1, SEED_WALL_NUT);
        Zombie* zombie = AddZombieAt(ZOMBIE_NORMAL, nut);
        // 1000 outlasts the 120 steps even at 3 a step, so the zombie stays chilled throughout.
        zombie->mChilledCounter = c.chilled ? 1000 : 0;
        EXPECT_EQ(HealthEaten(this, zombie, nut, 120, mApp.get()), c.eaten);
        EXPECT_TRUE(zombie->mIsEating);
        // The plant itself is never updated, so the countdown stays at the value the bites gave
        // it.
        EXPECT_EQ(nut->mRecentlyEatenCountdown, 50);
        EXPECT_EQ(board->mPlantsEaten, 0);
        mApp->mAdaptiveFrameRate = false;
    }
}

TEST_F(ZombieEating, TheLastBiteKillsThePlantAndCountsIt)
{
    Board* board = Level(10);
    Plant* plant = AddPlant(5, 1, SEED_PEASHOOTER);
    Zombie* zombie = AddZombieAt(ZOMBIE_NORMAL, plant);
    // 8 health is two bites of 4, and 8 steps are just long enough for both.
    plant->mPlantHealth = 8;
    HealthEaten(this, zombie, plant, 8, mApp.get());
    EXPECT_TRUE(plant->mDead);
    EXPECT_EQ(board->mPlantsEaten, 1);
    // With nothing left in reach the next bite step ends the meal.
    HealthEaten(this, zombie, plant, 4, mApp.get());
    // Four steps span one bite interval, which is when the zombie looks for prey again and finds
    // none.
    EXPECT_FALSE(zombie->mIsEating);
}

TEST_F(ZombieEating, InstantAndArmedPlantsAreBittenWithoutDamage)
{
    struct Case {
        SeedType seed;
        bool asleep;
        int state;
        bool damaged;
    };
    // The same plant can fall on either side: a doom-shroom is hurt only while asleep, and a
    // potato mine only until it is armed.
    const Case cases[] = {
        {SEED_DOOM_SHROOM, true, 0, true},
        {SEED_DOOM_SHROOM, false, 0, false},
        {SEED_CHERRY_BOMB, false, 0, false},
        {SEED_POTATO_MINE, false, PLANT_STATE_NONE, true},
        {SEED_POTATO_MINE, false, PLANT_STATE_POTATO_ARMED, false},
        {SEED_FLOWER_POT, false, PLANT_STATE_FLOWERPOT_PLANTED, false},
        {SEED_SUNFLOWER, false, 0, true},
    };
    Level(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Plant* plant = AddPlant(5, 1, c.seed);
        plant->mIsAsleep = c.asleep;
        plant->mState = PlantState(c.state);
        Zombie* zombie = AddZombieAt(ZOMBIE_NORMAL, plant);
        const int before = plant->mPlantHealth;
        // Called directly, so a single bite lands without waiting for the age to reach a bite
        // step.
        zombie->EatPlant(plant);
        EXPECT_TRUE(zombie->mIsEating);
        EXPECT_EQ(plant->mPlantHealth < before, c.damaged);
        // Every case uses the same cell, so both the plant and the zombie are cleared away before
        // the next one.
        plant->Die();
        zombie->mDead = true;
    }
}

TEST_F(ZombieEating, AHypnotisedZombieWithNoEnemyStopsEatingPlants)
{
    Level(10);
    Plant* nut = AddPlant(5, 1, SEED_WALL_NUT);
    Zombie* zombie = AddZombieAt(ZOMBIE_NORMAL, nut);
    zombie->mMindControlled = true;
    // Puts the zombie in the eating state first, so that the check below shows the state being
    // ended and not merely never entered. The 8 steps hold two bite intervals.
    zombie->StartEating();
    EXPECT_EQ(HealthEaten(this, zombie, nut, 8, mApp.get()), 0);
    EXPECT_FALSE(zombie->mIsEating);
}

TEST_F(ZombieEating, ALadderOnTheCellIsClimbedOncePerColumn)
{
    Board* board = Level(10);
    Plant* nut = AddPlant(5, 1, SEED_WALL_NUT);
    ASSERT_NE(board->AddALadder(5, 1), nullptr);
    Zombie* zombie = AddZombieAt(ZOMBIE_NORMAL, nut);
    const int health = nut->mPlantHealth;
    zombie->EatPlant(nut);
    EXPECT_EQ(zombie->mZombieHeight, ZHEIGHT_CLIMBING);
    // The column is remembered, and that is what stops a second climb at the same ladder.
    EXPECT_EQ(zombie->mUseLadderCol, 5);
    // Stands in for the end of the climb. The second EatPlant must then neither climb again nor
    // eat, so the zombie can walk on and the nut keeps its health.
    zombie->mZombieHeight = ZHEIGHT_NORMAL;
    zombie->EatPlant(nut);
    EXPECT_EQ(zombie->mZombieHeight, ZHEIGHT_NORMAL);
    EXPECT_FALSE(zombie->mIsEating);
    EXPECT_EQ(nut->mPlantHealth, health);
}

TEST_F(ZombieEating, CrushingSparesSpikyPlantsAndSmashingOnlySpikerock)
{
    struct Case {
        SeedType seed;
        Zombie::ZombieAttackType type;
        bool squished;
    };
    const Case cases[] = {
        {SEED_SPIKEWEED, Zombie::ZOMBIE_ATTACK_CRUSH, false},
        {SEED_PEASHOOTER, Zombie::ZOMBIE_ATTACK_CRUSH, true},
        {SEED_SPIKEWEED, Zombie::ZOMBIE_ATTACK_EAT, true},
        {SEED_SPIKEROCK, Zombie::ZOMBIE_ATTACK_EAT, false},
    };
    Board* board = Level(10);
    Zombie* zombie = AddZombie(ZOMBIE_GARGANTUAR, 1, 600);
    int crushed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Plant* plant = AddPlant(3, 1, c.seed);
        // The cell is passed in, so the gargantuar's own place at 600 does not matter.
        zombie->SquishAllInSquare(3, 1, c.type);
        EXPECT_EQ(plant->mSquished, c.squished);
        crushed += c.squished;
        // The count belongs to the board and adds up over the cases: 0, 1, 2 and 2. The Die call
        // below must not add to it.
        EXPECT_EQ(board->mPlantsEaten, crushed);
        plant->Die();
    }
}

TEST_F(ZombieEating, AFrostcartRunsOverTheFirstCellItReachesButNotASpikeweed)
{
    Level(10);
    Plant* spikes = AddPlant(4, 1, SEED_SPIKEWEED);
    Plant* pea = AddPlant(4, 1, SEED_PEASHOOTER);
    Plant* farther = AddPlant(3, 1, SEED_PEASHOOTER);
    Zombie* cart = AddZombie(ZOMBIE_FROSTCART, 1, 0);
    // The cart's attack rectangle over the cell of the pea.
    const Kova::TRect<int> attack = cart->GetZombieAttackRect();
    // The attack rectangle starts at an offset from the cart's x. Taking that offset away puts its
    // left edge 10 inside the pea's cell, wherever the type's rectangle begins.
    MoveTo(cart, float(pea->mX + 10 - (attack.mX - cart->mX)));
    cart->CheckSquish(Zombie::ZOMBIE_ATTACK_CRUSH);
    EXPECT_FALSE(spikes->mSquished);
    EXPECT_TRUE(pea->mSquished);
    // One check crushes the first cell reached and stops, so the plant one column further left is
    // left alone.
    EXPECT_FALSE(farther->mSquished);
}

} // namespace
