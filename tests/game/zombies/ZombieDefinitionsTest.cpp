// The zombie table and the terrain rules by type: every row, and lookups outside the table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/zombies/ZombieDefinitions.h"

// Checks the zombie table against its type numbers, pins the values of chosen rows and tests the
// lookups built around it. A row is found by using its type as the index, so the order of the
// table is itself a rule and a row moved or inserted out of place fails here. The terrain rules
// are checked for every type, and the lookup is also given numbers that have no row.
TEST(ZombieTable, EveryRowIsItsOwnTypeWithAnAnimation)
{
    for (int i = 0; i < NUM_ZOMBIE_TYPES; ++i) {
        const ZombieDefinition& def = GetZombieDefinition(ZombieType(i));
        // Comparing addresses shows that the lookup returns the row in the table itself and not a
        // copy.
        EXPECT_EQ(&def, &gZombieDefs[i]);
        EXPECT_EQ(def.mZombieType, i);
        // An animation of -1 belongs to the empty row that a failed lookup returns, so no real row
        // may use it.
        EXPECT_NE(def.mReanimationType, -1);
        EXPECT_GE(def.mFirstAllowedWave, 1);
        EXPECT_NE(std::string(def.mZombieName), "");
    }
}

TEST(ZombieTable, RowsOfTheTable)
{
    struct Row {
        ZombieType type;
        ReanimationType reanim;
        int value, level, wave, weight;
        const char* name;
    };
    // Types may share an animation and still differ elsewhere: both gargantuars use 56, but their
    // pick weights are 1500 and 6000.
    const Row rows[] = {
        {ZOMBIE_NORMAL, 21, 1, 1, 1, 4000, "ZOMBIE"},
        {ZOMBIE_FLAG, 21, 1, 1, 1, 0, "FLAG_ZOMBIE"},
        {ZOMBIE_POLE_VAULTING, 54, 2, 6, 5, 2000, "POLE_VAULTING_ZOMBIE"},
        {ZOMBIE_SCREEN_DOOR, 21, 4, 13, 5, 3500, "SCREEN_DOOR_ZOMBIE"},
        {ZOMBIE_SNORKEL, 65, 3, 23, 10, 2000, "SNORKEL_ZOMBIE"},
        {ZOMBIE_BOBSLED_TEAM, 63, 3, 26, 10, 2000, "ZOMBIE_BOBSLED_TEAM"},
        {ZOMBIE_YETI, 94, 4, 40, 1, 1, "ZOMBIE_YETI"},
        {ZOMBIE_GARGANTUAR, 56, 10, 48, 15, 1500, "GARGANTUAR"},
        {ZOMBIE_BOSS, 74, 10, 50, 1, 0, "BOSS"},
        {ZOMBIE_JALAPENO_HEAD, 21, 3, 99, 10, 1000, "ZOMBIE"},
        {ZOMBIE_REDEYED_GARGANTUAR, 56, 10, 48, 15, 6000, "REDEYED_GARGANTUAR"},
    };
    for (const Row& row : rows) {
        const ZombieDefinition& def = gZombieDefs[row.type];
        EXPECT_EQ(def.mReanimationType, row.reanim) << row.type;
        EXPECT_EQ(def.mZombieValue, row.value) << row.type;
        EXPECT_EQ(def.mStartingLevel, row.level) << row.type;
        EXPECT_EQ(def.mFirstAllowedWave, row.wave) << row.type;
        EXPECT_EQ(def.mPickWeight, row.weight) << row.type;
        // STREQ compares the characters; EQ on two C strings would compare their addresses.
        EXPECT_STREQ(def.mZombieName, row.name);
    }
    // The plant-headed zombies share the plain body and the plain name.
    for (int i = ZOMBIE_PEASHOOTER_HEAD; i <= ZOMBIE_TALLNUT_HEAD; ++i) {
        EXPECT_EQ(gZombieDefs[i].mReanimationType, 21);
        EXPECT_STREQ(gZombieDefs[i].mZombieName, "ZOMBIE");
        EXPECT_EQ(gZombieDefs[i].mStartingLevel, 99);
    }
}

TEST(ZombieTable, PoolAndHighGroundByType)
{
    // Type numbers that may enter the pool; a number missing from the set must be refused. A new
    // type or a change of order in the enum means updating this set and the two numbers in the
    // high-ground check.
    const std::set<int> pool = {0, 1, 2, 4, 11, 14, 16, 26, 27, 28, 29, 31};
    for (int i = 0; i < NUM_ZOMBIE_TYPES; ++i) {
        EXPECT_EQ(ZombieTypeCanGoInPool(ZombieType(i)), pool.count(i) == 1) << i;
        EXPECT_EQ(ZombieTypeCanGoOnHighGround(ZombieType(i)), i != 12 && i != 13) << i;
    }
    // Names one refused type by its enumerator, where the set above has only numbers.
    EXPECT_FALSE(ZombieTypeCanGoInPool(ZOMBIE_SQUASH_HEAD));
}

TEST(ZombieTable, LookupsOutsideTheTableGiveAnEmptyRow)
{
    // Covers both sides of the table, just outside it and far away, since the number is used as an
    // index.
    for (int type : {-1, 33, 34, 1000, -1000}) {
        const ZombieDefinition& def = GetZombieDefinition(ZombieType(type));
        EXPECT_EQ(def.mZombieType, ZOMBIE_NONE);
        EXPECT_EQ(def.mReanimationType, -1);
        EXPECT_EQ(def.mPickWeight, 0);
        // The name is an empty string and not null; STREQ would fail on a null pointer.
        EXPECT_STREQ(def.mZombieName, "");
    }
}
