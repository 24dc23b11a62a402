// The zombie table: one row per zombie type, in type order, and the terrain rules by type.
#include "game/zombies/ZombieDefinitions.h"

// clang-format off
const ZombieDefinition gZombieDefs[NUM_ZOMBIE_TYPES] = {
    {ZOMBIE_NORMAL,             21,  1,  1,  1, 4000, "ZOMBIE"},
    {ZOMBIE_FLAG,               21,  1,  1,  1,    0, "FLAG_ZOMBIE"},
    {ZOMBIE_CONEHEAD,           21,  2,  3,  1, 4000, "CONEHEAD_ZOMBIE"},
    {ZOMBIE_POLE_VAULTING,      54,  2,  6,  5, 2000, "POLE_VAULTING_ZOMBIE"},
    {ZOMBIE_BUCKETHEAD,         21,  4,  8,  1, 3000, "BUCKETHEAD_ZOMBIE"},
    {ZOMBIE_NEWSPAPER,          30,  2, 11,  1, 1000, "NEWSPAPER_ZOMBIE"},
    {ZOMBIE_SCREEN_DOOR,        21,  4, 13,  5, 3500, "SCREEN_DOOR_ZOMBIE"},
    {ZOMBIE_FOOTBALL,           29,  7, 16,  5, 2000, "FOOTBALL_ZOMBIE"},
    {ZOMBIE_DANCING,            51,  5, 18,  5, 1000, "DANCING_ZOMBIE"},
    {ZOMBIE_BACKUP_DANCER,      62,  1, 18,  1,    0, "BACKUP_DANCER"},
    {ZOMBIE_DUCKY_TUBE,         21,  1, 21,  5,    0, "DUCKY_TUBE_ZOMBIE"},
    {ZOMBIE_SNORKEL,            65,  3, 23, 10, 2000, "SNORKEL_ZOMBIE"},
    {ZOMBIE_FROSTCART,          31,  7, 26, 10, 2000, "FROSTCART"},
    {ZOMBIE_BOBSLED_TEAM,       63,  3, 26, 10, 2000, "ZOMBIE_BOBSLED_TEAM"},
    {ZOMBIE_DOLPHIN_RIDER,      60,  3, 28, 10, 1500, "DOLPHIN_RIDER_ZOMBIE"},
    {ZOMBIE_JACK_IN_THE_BOX,    64,  3, 31, 10, 1000, "JACK_IN_THE_BOX_ZOMBIE"},
    {ZOMBIE_BALLOON,            55,  2, 33, 10, 2000, "BALLOON_ZOMBIE"},
    {ZOMBIE_DIGGER,             58,  4, 36, 10, 1000, "DIGGER_ZOMBIE"},
    {ZOMBIE_POGO,               61,  4, 38, 10, 1000, "POGO_ZOMBIE"},
    {ZOMBIE_YETI,               94,  4, 40,  1,    1, "ZOMBIE_YETI"},
    {ZOMBIE_BUNGEE,             66,  3, 41, 10, 1000, "BUNGEE_ZOMBIE"},
    {ZOMBIE_LADDER,             68,  4, 43, 10, 1000, "LADDER_ZOMBIE"},
    {ZOMBIE_CATAPULT,           67,  5, 46, 10, 1500, "CATAPULT_ZOMBIE"},
    {ZOMBIE_GARGANTUAR,         56, 10, 48, 15, 1500, "GARGANTUAR"},
    {ZOMBIE_IMP,                57, 10, 48,  1,    0, "IMP"},
    {ZOMBIE_BOSS,               74, 10, 50,  1,    0, "BOSS"},
    {ZOMBIE_PEASHOOTER_HEAD,    21,  1, 99,  1, 4000, "ZOMBIE"},
    {ZOMBIE_WALLNUT_HEAD,       21,  4, 99,  1, 3000, "ZOMBIE"},
    {ZOMBIE_JALAPENO_HEAD,      21,  3, 99, 10, 1000, "ZOMBIE"},
    {ZOMBIE_GATLING_HEAD,       21,  3, 99, 10, 2000, "ZOMBIE"},
    {ZOMBIE_SQUASH_HEAD,        21,  3, 99, 10, 2000, "ZOMBIE"},
    {ZOMBIE_TALLNUT_HEAD,       21,  4, 99, 10, 2000, "ZOMBIE"},
    {ZOMBIE_REDEYED_GARGANTUAR, 56, 10, 48, 15, 6000, "REDEYED_GARGANTUAR"},
};
// clang-format on

namespace {
// The empty name is a real string, not null, so code that reads mZombieName from this row gets
// zero characters.
const ZombieDefinition kNoZombieDefinition = {ZOMBIE_NONE, -1, 0, 0, 0, 0, ""};
}

// Both rows it can return have static storage, so the reference stays valid for the whole run and
// nothing needs freeing.
const ZombieDefinition& GetZombieDefinition(ZombieType type)
{
    // ZOMBIE_NONE (-1) and NUM_ZOMBIE_TYPES (33) both fail this test, so the index below stays
    // within 0..32.
    if (!IsZombieTypeInTable(type))
        return kNoZombieDefinition;
    // The enum value is the row index, so row order must follow ZombieType: ZOMBIE_IMP is 24 and
    // must be the 25th row. The row's own mZombieType is not compared here, so a misplaced row
    // would be returned without notice.
    return gZombieDefs[type];
}

// An allow-list: a new type is refused until it gets a case here. ZOMBIE_SQUASH_HEAD is the only
// plant-headed type that falls to the default, and ZOMBIE_DUCKY_TUBE falls there too.
bool ZombieTypeCanGoInPool(ZombieType type)
{
    switch (type) {
    case ZOMBIE_NORMAL:
    case ZOMBIE_FLAG:
    case ZOMBIE_CONEHEAD:
    case ZOMBIE_BUCKETHEAD:
    case ZOMBIE_SNORKEL:
    case ZOMBIE_DOLPHIN_RIDER:
    case ZOMBIE_BALLOON:
    case ZOMBIE_PEASHOOTER_HEAD:
    case ZOMBIE_WALLNUT_HEAD:
    case ZOMBIE_JALAPENO_HEAD:
    case ZOMBIE_GATLING_HEAD:
    case ZOMBIE_TALLNUT_HEAD:
        return true;
    default:
        return false;
    }
}

// A deny-list, the reverse of the pool rule: a new type is allowed unless it is named here.
// ZOMBIE_NONE also gives true, so this is no test that a type is valid.
bool ZombieTypeCanGoOnHighGround(ZombieType type)
{
    return type != ZOMBIE_FROSTCART && type != ZOMBIE_BOBSLED_TEAM;
}
