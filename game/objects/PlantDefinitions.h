// Plant kinds: the seed types, the plant states and weapons shared by the plant code, and the
// constant table of each plant kind's animation, price, recharge, shooter flag, rate and name.
#pragma once

#include <cstdint>

#include "game/effects/ReanimatorDefinition.h"

namespace Kova {
class Image;
}

enum SeedType : int32_t {
    SEED_NONE = -1,
    SEED_PEASHOOTER = 0,
    SEED_SUNFLOWER = 1,
    SEED_CHERRY_BOMB = 2,
    SEED_WALL_NUT = 3,
    SEED_POTATO_MINE = 4,
    SEED_SNOW_PEA = 5,
    SEED_CHOMPER = 6,
    SEED_REPEATER = 7,
    SEED_PUFF_SHROOM = 8,
    SEED_SUN_SHROOM = 9,
    SEED_FUME_SHROOM = 10,
    SEED_GRAVE_BUSTER = 11,
    SEED_HYPNO_SHROOM = 12,
    SEED_SCAREDY_SHROOM = 13,
    SEED_ICE_SHROOM = 14,
    SEED_DOOM_SHROOM = 15,
    SEED_LILY_PAD = 16,
    SEED_SQUASH = 17,
    SEED_THREEPEATER = 18,
    SEED_TANGLE_KELP = 19,
    SEED_JALAPENO = 20,
    SEED_SPIKEWEED = 21,
    SEED_TORCHWOOD = 22,
    SEED_TALL_NUT = 23,
    SEED_SEA_SHROOM = 24,
    SEED_PLANTERN = 25,
    SEED_CACTUS = 26,
    SEED_BLOVER = 27,
    SEED_SPLIT_PEA = 28,
    SEED_STARFRUIT = 29,
    SEED_PUMPKIN = 30,
    SEED_MAGNET_SHROOM = 31,
    SEED_CABBAGE_PULT = 32,
    SEED_FLOWER_POT = 33,
    SEED_KERNEL_PULT = 34,
    SEED_COFFEE_BEAN = 35,
    SEED_GARLIC = 36,
    SEED_UMBRELLA_LEAF = 37,
    SEED_MARIGOLD = 38,
    SEED_MELON_PULT = 39,
    SEED_GATLING_PEA = 40,
    SEED_TWIN_SUNFLOWER = 41,
    SEED_GLOOM_SHROOM = 42,
    SEED_CATTAIL = 43,
    SEED_WINTER_MELON = 44,
    SEED_GOLD_MAGNET = 45,
    SEED_SPIKEROCK = 46,
    SEED_COB_CANNON = 47,
    SEED_IMITATER = 48,
    SEED_EXPLODE_O_NUT = 49,
    SEED_GIANT_WALLNUT = 50,
    SEED_SPROUT = 51,
    SEED_LEFT_REPEATER = 52,
    NUM_SEED_TYPES = 53,
    SEED_JUMBLIX_SHUFFLE = 54,
    SEED_JUMBLIX_CRATER = 55,
    SEED_SLOT_SUN = 56,
    SEED_SLOT_DIAMOND = 57,
    SEED_FISHGRAVE_ZOMBIE = 58,
    SEED_FISHGRAVE_TROPHY = 59,
    SEED_ZOMBIE_NORMAL = 60,
    SEED_ZOMBIE_CONEHEAD = 61,
    SEED_ZOMBIE_POLE_VAULTING = 62,
    SEED_ZOMBIE_BUCKETHEAD = 63,
    SEED_ZOMBIE_LADDER = 64,
    SEED_ZOMBIE_DIGGER = 65,
    SEED_ZOMBIE_BUNGEE = 66,
    SEED_ZOMBIE_FOOTBALL = 67,
    SEED_ZOMBIE_BALLOON = 68,
    SEED_ZOMBIE_SCREEN_DOOR = 69,
    SEED_ZOMBIE_FROSTCART = 70,
    SEED_ZOMBIE_POGO = 71,
    SEED_ZOMBIE_DANCING = 72,
    SEED_ZOMBIE_GARGANTUAR = 73,
    SEED_ZOMBIE_IMP = 74,
};

// True for the plant kinds 0..52, the only ones with a table row.
inline bool IsPlantSeedType(int seed) { return seed >= 0 && seed < NUM_SEED_TYPES; }

// The type whose rules a plant follows: an imitater copying a type takes that type's.
inline SeedType ImitatedType(SeedType seed, SeedType imitaterType)
{
    return seed == SEED_IMITATER && imitaterType != SEED_NONE ? imitaterType : seed;
}

// The values of single plant families are added with their behaviour.
enum PlantState : int32_t {
    PLANT_STATE_NONE = 0,
    PLANT_STATE_READY = 1,
    PLANT_STATE_DOING_SPECIAL = 2,
    PLANT_STATE_SQUASH_LOOKING = 3,
    PLANT_STATE_SQUASH_JUMPING_UP = 4,
    PLANT_STATE_SQUASH_FLYING = 5,
    PLANT_STATE_SQUASH_FALLING = 6,
    PLANT_STATE_SQUASH_LANDED = 7,
    PLANT_STATE_GRAVEBUSTER_LANDING = 8,
    PLANT_STATE_GRAVEBUSTER_EATING = 9,
    PLANT_STATE_CHOMPER_BITING = 10,
    PLANT_STATE_CHOMPER_GOT_ONE = 11,
    PLANT_STATE_CHOMPER_MISSED = 12,
    PLANT_STATE_CHOMPER_CHEWING = 13,
    PLANT_STATE_CHOMPER_SWALLOWING = 14,
    PLANT_STATE_POTATO_RISING = 15,
    PLANT_STATE_POTATO_ARMED = 16,
    PLANT_STATE_SPIKEWEED_ATTACKING = 18,
    PLANT_STATE_SCAREDY_HIDING = 20,
    PLANT_STATE_SCAREDY_SCARED = 21,
    PLANT_STATE_SCAREDY_RISING = 22,
    PLANT_STATE_SUNSHROOM_SMALL = 23,
    PLANT_STATE_SUNSHROOM_GROWING = 24,
    PLANT_STATE_SUNSHROOM_BIG = 25,
    PLANT_STATE_MAGNET_ATTRACTING = 26,
    PLANT_STATE_MAGNET_RECHARGING = 27,
    PLANT_STATE_BOWLING_UP = 28,
    PLANT_STATE_BOWLING_DOWN = 29,
    PLANT_STATE_CACTUS_LOW = 30,
    PLANT_STATE_CACTUS_RISING = 31,
    PLANT_STATE_CACTUS_HIGH = 32,
    PLANT_STATE_CACTUS_LOWERING = 33,
    PLANT_STATE_TANGLEKELP_GRABBING = 34,
    PLANT_STATE_COBCANNON_ARMING = 35,
    PLANT_STATE_COBCANNON_LOADING = 36,
    PLANT_STATE_COBCANNON_READY = 37,
    PLANT_STATE_COBCANNON_FIRING = 38,
    PLANT_STATE_KERNELPULT_BUTTER = 39,
    PLANT_STATE_UMBRELLA_BLOCKING = 40,
    PLANT_STATE_UMBRELLA_REFLECTING = 41,
    PLANT_STATE_IMITATER_MORPHING = 42,
    PLANT_STATE_MARIGOLD_ENDING = 46,
    PLANT_STATE_FLOWERPOT_PLANTED = 47,
    PLANT_STATE_LILYPAD_PLANTED = 48,
    NUM_PLANT_STATES = 49,
};

enum PlantWeapon : int32_t {
    PLANT_WEAPON_PRIMARY = 0,
    PLANT_WEAPON_SECONDARY = 1,
};

// What a magnet holds in one of its slots; the three-look kinds go by the object's wear.
enum MagnetItemType : int32_t {
    MAGNET_ITEM_NONE = 0,
    MAGNET_ITEM_BUCKET_1 = 1,
    MAGNET_ITEM_FOOTBALL_HELMET_1 = 4,
    MAGNET_ITEM_DOOR_1 = 7,
    MAGNET_ITEM_POGO_1 = 10,
    MAGNET_ITEM_POGO_3 = 12,
    MAGNET_ITEM_JACK_IN_THE_BOX = 13,
    MAGNET_ITEM_LADDER_1 = 14,
    MAGNET_ITEM_LADDER_PLACED = 17,
    MAGNET_ITEM_SILVER_COIN = 18,
    MAGNET_ITEM_GOLD_COIN = 19,
    MAGNET_ITEM_DIAMOND = 20,
    MAGNET_ITEM_PICK_AXE = 21,
};

enum PlantSubClass : int32_t {
    SUBCLASS_NORMAL = 0,
    SUBCLASS_SHOOTER = 1,
};

enum PlantBungeeState : int32_t {
    PLANT_BUNGEE_NONE = 0,
    PLANT_BUNGEE_GRABBED = 1,
    PLANT_BUNGEE_RAISED = 2,
};

struct PlantDefinition {
    SeedType mSeedType;
    Kova::Image** mPlantImage;
    ReanimationType mReanimationType;
    int32_t mPacketIndex;
    int32_t mSeedCost;
    int32_t mRefreshTime;
    PlantSubClass mSubclass;
    int32_t mLaunchRate;
    const char* mPlantName;
};

extern const PlantDefinition gPlantDefs[NUM_SEED_TYPES];

// A seed type outside 0..52 (a damaged save, a special packet) gets an empty row: no animation,
// no cost, an empty name, so no lookup reads outside the table.
const PlantDefinition& GetPlantDefinition(SeedType seed);
