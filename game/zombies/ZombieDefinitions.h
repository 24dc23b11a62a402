// Zombie kinds: the zombie types, helmet and shield kinds, and the constant table of each type's
// body animation, wave value, introducing level, first wave, pick weight and name.
#pragma once

#include <cstdint>

#include "game/effects/ReanimatorDefinition.h"

enum ZombieType : int32_t {
    ZOMBIE_NONE = -1,
    ZOMBIE_NORMAL = 0,
    ZOMBIE_FLAG = 1,
    ZOMBIE_CONEHEAD = 2,
    ZOMBIE_POLE_VAULTING = 3,
    ZOMBIE_BUCKETHEAD = 4,
    ZOMBIE_NEWSPAPER = 5,
    ZOMBIE_SCREEN_DOOR = 6,
    ZOMBIE_FOOTBALL = 7,
    ZOMBIE_DANCING = 8,
    ZOMBIE_BACKUP_DANCER = 9,
    ZOMBIE_DUCKY_TUBE = 10,
    ZOMBIE_SNORKEL = 11,
    ZOMBIE_FROSTCART = 12,
    ZOMBIE_BOBSLED_TEAM = 13,
    ZOMBIE_DOLPHIN_RIDER = 14,
    ZOMBIE_JACK_IN_THE_BOX = 15,
    ZOMBIE_BALLOON = 16,
    ZOMBIE_DIGGER = 17,
    ZOMBIE_POGO = 18,
    ZOMBIE_YETI = 19,
    ZOMBIE_BUNGEE = 20,
    ZOMBIE_LADDER = 21,
    ZOMBIE_CATAPULT = 22,
    ZOMBIE_GARGANTUAR = 23,
    ZOMBIE_IMP = 24,
    ZOMBIE_BOSS = 25,
    ZOMBIE_PEASHOOTER_HEAD = 26,
    ZOMBIE_WALLNUT_HEAD = 27,
    ZOMBIE_JALAPENO_HEAD = 28,
    ZOMBIE_GATLING_HEAD = 29,
    ZOMBIE_SQUASH_HEAD = 30,
    ZOMBIE_TALLNUT_HEAD = 31,
    ZOMBIE_REDEYED_GARGANTUAR = 32,
    NUM_ZOMBIE_TYPES = 33,
};

inline bool IsZombieTypeInTable(int type) { return type >= 0 && type < NUM_ZOMBIE_TYPES; }

enum HelmType : int32_t {
    HELMTYPE_NONE = 0,
    HELMTYPE_TRAFFIC_CONE = 1,
    HELMTYPE_BUCKET = 2,
    HELMTYPE_FOOTBALL = 3,
    HELMTYPE_DIGGER = 4,
    HELMTYPE_BOBSLED = 7,
    HELMTYPE_WALLNUT = 8,
    HELMTYPE_TALLNUT = 9,
    NUM_HELM_TYPES = 10,
};

enum ShieldType : int32_t {
    SHIELDTYPE_NONE = 0,
    SHIELDTYPE_DOOR = 1,
    SHIELDTYPE_NEWSPAPER = 2,
    SHIELDTYPE_LADDER = 3,
    NUM_SHIELD_TYPES = 4,
};

struct ZombieDefinition {
    ZombieType mZombieType;
    ReanimationType mReanimationType;
    int32_t mZombieValue;
    int32_t mStartingLevel;
    int32_t mFirstAllowedWave;
    int32_t mPickWeight;
    const char* mZombieName;
};

extern const ZombieDefinition gZombieDefs[NUM_ZOMBIE_TYPES];

// A type outside 0..32 (a damaged save) gets an empty row: no animation, no value, weight 0 and
// an empty name, so no lookup reads outside the table.
const ZombieDefinition& GetZombieDefinition(ZombieType type);
bool ZombieTypeCanGoInPool(ZombieType type);
bool ZombieTypeCanGoOnHighGround(ZombieType type);
