// The plant table and the queries on seed types: every row, every classification, prices in
// their game modes, names through the string table, and lookups outside the table.
#include <gtest/gtest.h>

#include <set>

#include "game/app/TurvApp.h"
#include "game/effects/ZelStringFile.h"
#include "game/objects/Plant.h"
#include "tests/support/GameWorld.h"

namespace {

// Seed types are held as plain integers so that the loops below can ask about a bare row index. A
// set's count is either 0 or 1, which is why the tests compare it with 1 to get a yes or no.
std::set<int> Members(std::initializer_list<SeedType> seeds)
{
    return {seeds.begin(), seeds.end()};
}

// An application object whose game mode the price rules read.
class GameModeScope {
public:
    // The world is built by its member initialiser before this body runs, so mApp already exists
    // when the mode is written. The world ends with the scope, so a test that wants several modes
    // makes one scope for each.
    explicit GameModeScope(int mode) { mWorld.mApp->mGameMode = GameMode(mode); }

private:
    testsupport::GameWorld mWorld{testsupport::WorldProfile::None};
};

} // namespace

TEST(PlantTable, EveryRowIsItsOwnSeedTypeWithAnAnimationAndAName)
{
    for (int i = 0; i < NUM_SEED_TYPES; ++i) {
        const PlantDefinition& def = GetPlantDefinition(SeedType(i));
        // Comparing addresses proves that the lookup returns the table's own row and not a copy or
        // the empty row.
        EXPECT_EQ(&def, &gPlantDefs[i]);
        // The rows must stand in the order of the enumeration, because the table is indexed by
        // seed value. A row inserted out of place shifts the ones after it and fails here.
        EXPECT_EQ(def.mSeedType, i);
        EXPECT_EQ(def.mPlantImage, nullptr);
        EXPECT_NE(def.mReanimationType, -1) << i;
        EXPECT_NE(std::string(def.mPlantName), "") << i;
        EXPECT_GE(def.mRefreshTime, 750) << i;
        EXPECT_EQ(Plant::GetImage(SeedType(i)), nullptr);
    }
}

TEST(PlantTable, ShootersAndRatesFollowTheRows)
{
    const std::set<int> shooters = Members(
        {SEED_PEASHOOTER, SEED_SNOW_PEA, SEED_REPEATER, SEED_PUFF_SHROOM, SEED_FUME_SHROOM,
         SEED_SCAREDY_SHROOM, SEED_THREEPEATER, SEED_SEA_SHROOM, SEED_CACTUS, SEED_SPLIT_PEA,
         SEED_STARFRUIT, SEED_CABBAGE_PULT, SEED_KERNEL_PULT, SEED_MELON_PULT, SEED_GATLING_PEA,
         SEED_GLOOM_SHROOM, SEED_CATTAIL, SEED_WINTER_MELON, SEED_LEFT_REPEATER});
    const std::set<int> pults =
        Members({SEED_CABBAGE_PULT, SEED_KERNEL_PULT, SEED_MELON_PULT, SEED_WINTER_MELON});
    // These kinds are not shooters, yet their rows carry a launch rate too.
    const std::set<int> producers = Members(
        {SEED_SUNFLOWER, SEED_SUN_SHROOM, SEED_PLANTERN, SEED_MARIGOLD, SEED_TWIN_SUNFLOWER});
    for (int i = 0; i < NUM_SEED_TYPES; ++i) {
        const PlantDefinition& def = gPlantDefs[i];
        // The comparison works both ways: a listed seed without the shooter subclass fails, and so
        // does a shooter that is missing from the list.
        EXPECT_EQ(def.mSubclass == SUBCLASS_SHOOTER, shooters.count(i) == 1) << i;
        int rate = 0;
        // The order of the branches matters, since the pults and the gloom-shroom are also in the
        // shooter set. A melon-pult must be caught here and get 300; tested after the general
        // shooter case it would get 150. Kinds that match no branch keep 0.
        if (pults.count(i))
            rate = 300;
        else if (i == SEED_GLOOM_SHROOM)
            rate = 200;
        else if (shooters.count(i))
            rate = 150;
        else if (producers.count(i))
            rate = 2500;
        else if (i == SEED_COB_CANNON)
            rate = 600;
        EXPECT_EQ(def.mLaunchRate, rate) << i;
    }
    // The left-facing repeater is a repeater in everything but its direction.
    const PlantDefinition& left = gPlantDefs[SEED_LEFT_REPEATER];
    const PlantDefinition& repeater = gPlantDefs[SEED_REPEATER];
    EXPECT_STREQ(left.mPlantName, repeater.mPlantName);
    EXPECT_EQ(left.mReanimationType, 14);
    EXPECT_EQ(left.mSeedCost, repeater.mSeedCost);
}

TEST(PlantTable, CostsAndRechargeOfARowSample)
{
    struct Row {
        SeedType seed;
        ReanimationType reanim;
        int cost;
        int refresh;
    };
    // Exact values for a few rows, where the walk over the whole table only asks for a recharge of
    // at least 750. The animation is read from the row itself, but cost and recharge go through
    // the Plant queries, so a mistake in either the row or the query shows.
    const Row rows[] = {
        {SEED_PEASHOOTER, 4, 100, 750},   {SEED_CHERRY_BOMB, 10, 150, 5000},
        {SEED_WALL_NUT, 5, 50, 3000},     {SEED_THREEPEATER, 26, 325, 750},
        {SEED_SPIKEWEED, 24, 100, 750},   {SEED_GRAVE_BUSTER, 71, 75, 750},
        {SEED_COB_CANNON, 85, 500, 5000}, {SEED_IMITATER, 93, 0, 750},
        {SEED_SPROUT, 103, 0, 3000},      {SEED_GIANT_WALLNUT, 5, 0, 3000},
        {SEED_MELON_PULT, 77, 300, 750},  {SEED_CATTAIL, 81, 225, 5000},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(gPlantDefs[row.seed].mReanimationType, row.reanim) << row.seed;
        EXPECT_EQ(Plant::GetCost(row.seed, SEED_NONE), row.cost) << row.seed;
        EXPECT_EQ(Plant::GetRefreshTime(row.seed, SEED_NONE), row.refresh) << row.seed;
    }
}

TEST(PlantTable, ClassificationOfEverySeedType)
{
    const std::set<int> nocturnal =
        Members({SEED_PUFF_SHROOM, SEED_SEA_SHROOM, SEED_SUN_SHROOM, SEED_FUME_SHROOM,
                 SEED_HYPNO_SHROOM, SEED_DOOM_SHROOM, SEED_ICE_SHROOM, SEED_MAGNET_SHROOM,
                 SEED_SCAREDY_SHROOM, SEED_GLOOM_SHROOM});
    const std::set<int> aquatic =
        Members({SEED_LILY_PAD, SEED_TANGLE_KELP, SEED_SEA_SHROOM, SEED_CATTAIL});
    const std::set<int> upgrades =
        Members({SEED_GATLING_PEA, SEED_WINTER_MELON, SEED_TWIN_SUNFLOWER, SEED_SPIKEROCK,
                 SEED_COB_CANNON, SEED_GOLD_MAGNET, SEED_GLOOM_SHROOM, SEED_CATTAIL});
    // The range runs from SEED_NONE to the last zombie seed rather than over the table's rows, so
    // the queries must also answer false for values that are not plants. The groups overlap: the
    // sea-shroom is nocturnal and aquatic, the cattail aquatic and an upgrade.
    for (int i = SEED_NONE; i <= SEED_ZOMBIE_IMP; ++i) {
        SeedType seed = SeedType(i);
        EXPECT_EQ(Plant::IsNocturnal(seed), nocturnal.count(i) == 1) << i;
        EXPECT_EQ(Plant::IsAquatic(seed), aquatic.count(i) == 1) << i;
        EXPECT_EQ(Plant::IsFlying(seed), i == SEED_COFFEE_BEAN) << i;
        EXPECT_EQ(Plant::IsUpgrade(seed), upgrades.count(i) == 1) << i;
    }
}

TEST(PlantTable, PricesOfSpecialPacketsImitatersAndMatchThreeModes)
{
    // An imitater costs what the plant in the second argument costs, and nothing when there is
    // none to imitate. Its recharge follows the same rule further down, with 3000 taken from the
    // tall-nut.
    EXPECT_EQ(Plant::GetCost(SEED_IMITATER, SEED_SUNFLOWER), 50);
    EXPECT_EQ(Plant::GetCost(SEED_IMITATER, SEED_NONE), 0);
    EXPECT_EQ(Plant::GetCost(SEED_SLOT_DIAMOND, SEED_NONE), 0);
    EXPECT_EQ(Plant::GetCost(SEED_FISHGRAVE_TROPHY, SEED_NONE), 1000);
    EXPECT_EQ(Plant::GetCost(SEED_ZOMBIE_DANCING, SEED_NONE), 350);
    EXPECT_EQ(Plant::GetCost(SEED_ZOMBIE_IMP, SEED_NONE), 50);
    EXPECT_EQ(Plant::GetRefreshTime(SEED_ZOMBIE_GARGANTUAR, SEED_NONE), 0);
    EXPECT_EQ(Plant::GetRefreshTime(SEED_IMITATER, SEED_TALL_NUT), 3000);
    // The ordinary price, read before this test sets a mode, gives the loop below something to
    // differ from.
    EXPECT_EQ(Plant::GetCost(SEED_REPEATER, SEED_NONE), 200);
    // Both modes share one price list. It replaces only some prices: the repeater goes from 200 to
    // 1000, while the peashooter stays at 100.
    for (int mode : {20, 24}) {
        GameModeScope scope(mode);
        EXPECT_EQ(Plant::GetCost(SEED_REPEATER, SEED_NONE), 1000);
        EXPECT_EQ(Plant::GetCost(SEED_FUME_SHROOM, SEED_NONE), 500);
        EXPECT_EQ(Plant::GetCost(SEED_TALL_NUT, SEED_NONE), 250);
        EXPECT_EQ(Plant::GetCost(SEED_JUMBLIX_CRATER, SEED_NONE), 200);
        EXPECT_EQ(Plant::GetCost(SEED_PEASHOOTER, SEED_NONE), 100);
    }
    // Mode 21 lies between the two special ones, so a rule written as a range from 20 to 24 would
    // fail here.
    GameModeScope other(21);
    EXPECT_EQ(Plant::GetCost(SEED_REPEATER, SEED_NONE), 200);
}

TEST(PlantTable, NamesComeFromTheStringTable)
{
    gStringProperties.Set("REPEATER", L"Repeater");
    gStringProperties.Set("SUNFLOWER", L"Sunflower");
    gStringProperties.Set("SUNFLOWER_TOOLTIP", L"Gives you sun");
    // The imitated plant's own name replaces the {PLANT} mark, so the imitater of a sunflower
    // needs both this entry and SUNFLOWER.
    gStringProperties.Set("IMITATED_PLANT", L"Imitation {PLANT}");
    // No entry is made for the left-facing repeater: its row has the same name key as the
    // repeater, so both find the same text.
    EXPECT_EQ(Plant::GetNameString(SEED_LEFT_REPEATER, SEED_NONE), L"Repeater");
    EXPECT_EQ(Plant::GetNameString(SEED_REPEATER, SEED_NONE), L"Repeater");
    EXPECT_EQ(Plant::GetNameString(SEED_IMITATER, SEED_SUNFLOWER), L"Imitation Sunflower");
    EXPECT_EQ(Plant::GetToolTip(SEED_SUNFLOWER), L"Gives you sun");
}

TEST(PlantTable, LookupsOutsideTheTableGiveAnEmptyRow)
{
    // The lookup returns a reference, so callers get a row to read even for a bad seed. They can
    // tell the empty row by its seed type SEED_NONE, and its cost of 0 lets the price query below
    // answer without a special case.
    for (int seed : {-1, 53, 54, 74, 75, 1000, -1000}) {
        const PlantDefinition& def = GetPlantDefinition(SeedType(seed));
        EXPECT_EQ(def.mSeedType, SEED_NONE);
        EXPECT_EQ(def.mReanimationType, -1);
        EXPECT_EQ(def.mSeedCost, 0);
        EXPECT_STREQ(def.mPlantName, "");
    }
    EXPECT_EQ(Plant::GetCost(SeedType(99), SEED_NONE), 0);
    // The imitated type can be out of range as well, here behind a valid imitater.
    EXPECT_EQ(Plant::GetRefreshTime(SEED_IMITATER, SeedType(-7)), 0);
}

TEST(PlantTable, FlowerPotHeightOffsets)
{
    // At scale 1 the second term of the sum worked out below is 28 - 28 = 0, so these four values
    // are the bare offsets of their kinds.
    EXPECT_FLOAT_EQ(PlantFlowerPotHeightOffset(SEED_PEASHOOTER, 1.0f), -5);
    EXPECT_FLOAT_EQ(PlantFlowerPotHeightOffset(SEED_CHOMPER, 1.0f), -10);
    EXPECT_FLOAT_EQ(PlantFlowerPotHeightOffset(SEED_PLANTERN, 1.0f), -10);
    EXPECT_FLOAT_EQ(PlantFlowerPotHeightOffset(SEED_SCAREDY_SHROOM, 1.0f), 0);
    // -5 * 0.5 + (28 * 0.5 - 28)
    EXPECT_FLOAT_EQ(PlantFlowerPotHeightOffset(SEED_SUNFLOWER, 0.5f), -16.5f);
    EXPECT_FLOAT_EQ(PlantFlowerPotHeightOffset(SEED_COFFEE_BEAN, 0.5f), 7.5f);
    EXPECT_FLOAT_EQ(RadToDeg(3.1415927f), 180.0f);
}
