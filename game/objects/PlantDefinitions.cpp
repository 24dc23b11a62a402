// The plant table: one row per plant kind, in seed-type order.
#include "game/objects/PlantDefinitions.h"

// clang-format off
const PlantDefinition gPlantDefs[NUM_SEED_TYPES] = {
    {SEED_PEASHOOTER,     nullptr,   4,  0, 100,  750, SUBCLASS_SHOOTER,  150, "PEASHOOTER"},
    {SEED_SUNFLOWER,      nullptr,   7,  1,  50,  750, SUBCLASS_NORMAL,  2500, "SUNFLOWER"},
    {SEED_CHERRY_BOMB,    nullptr,  10,  3, 150, 5000, SUBCLASS_NORMAL,     0, "CHERRY_BOMB"},
    {SEED_WALL_NUT,       nullptr,   5,  2,  50, 3000, SUBCLASS_NORMAL,     0, "WALL_NUT"},
    {SEED_POTATO_MINE,    nullptr,  23, 37,  25, 3000, SUBCLASS_NORMAL,     0, "POTATO_MINE"},
    {SEED_SNOW_PEA,       nullptr,  13,  4, 175,  750, SUBCLASS_SHOOTER,  150, "SNOW_PEA"},
    {SEED_CHOMPER,        nullptr,  20, 31, 150,  750, SUBCLASS_NORMAL,     0, "CHOMPER"},
    {SEED_REPEATER,       nullptr,  14,  5, 200,  750, SUBCLASS_SHOOTER,  150, "REPEATER"},
    {SEED_PUFF_SHROOM,    nullptr,  18,  6,   0,  750, SUBCLASS_SHOOTER,  150, "PUFF_SHROOM"},
    {SEED_SUN_SHROOM,     nullptr,  15,  7,  25,  750, SUBCLASS_NORMAL,  2500, "SUN_SHROOM"},
    {SEED_FUME_SHROOM,    nullptr,  17,  9,  75,  750, SUBCLASS_SHOOTER,  150, "FUME_SHROOM"},
    {SEED_GRAVE_BUSTER,   nullptr,  71, 40,  75,  750, SUBCLASS_NORMAL,     0, "GRAVE_BUSTER"},
    {SEED_HYPNO_SHROOM,   nullptr,  19, 10,  75, 3000, SUBCLASS_NORMAL,     0, "HYPNO_SHROOM"},
    {SEED_SCAREDY_SHROOM, nullptr,  42, 33,  25,  750, SUBCLASS_SHOOTER,  150, "SCAREDY_SHROOM"},
    {SEED_ICE_SHROOM,     nullptr,  28, 36,  75, 5000, SUBCLASS_NORMAL,     0, "ICE_SHROOM"},
    {SEED_DOOM_SHROOM,    nullptr,  12, 20, 125, 5000, SUBCLASS_NORMAL,     0, "DOOM_SHROOM"},
    {SEED_LILY_PAD,       nullptr,   6, 19,  25,  750, SUBCLASS_NORMAL,     0, "LILY_PAD"},
    {SEED_SQUASH,         nullptr,  11, 21,  50, 3000, SUBCLASS_NORMAL,     0, "SQUASH"},
    {SEED_THREEPEATER,    nullptr,  26, 12, 325,  750, SUBCLASS_SHOOTER,  150, "THREEPEATER"},
    {SEED_TANGLE_KELP,    nullptr,  52, 17,  25, 3000, SUBCLASS_NORMAL,     0, "TANGLE_KELP"},
    {SEED_JALAPENO,       nullptr,  33, 11, 125, 5000, SUBCLASS_NORMAL,     0, "JALAPENO"},
    {SEED_SPIKEWEED,      nullptr,  24, 22, 100,  750, SUBCLASS_NORMAL,     0, "SPIKEWEED"},
    {SEED_TORCHWOOD,      nullptr,  45, 29, 175,  750, SUBCLASS_NORMAL,     0, "TORCHWOOD"},
    {SEED_TALL_NUT,       nullptr,  16, 28, 125, 3000, SUBCLASS_NORMAL,     0, "TALL_NUT"},
    {SEED_SEA_SHROOM,     nullptr,  47, 39,   0, 3000, SUBCLASS_SHOOTER,  150, "SEA_SHROOM"},
    {SEED_PLANTERN,       nullptr,  44, 38,  25, 3000, SUBCLASS_NORMAL,  2500, "PLANTERN"},
    {SEED_CACTUS,         nullptr,  50, 15, 125,  750, SUBCLASS_SHOOTER,  150, "CACTUS"},
    {SEED_BLOVER,         nullptr,  48, 18, 100,  750, SUBCLASS_NORMAL,     0, "BLOVER"},
    {SEED_SPLIT_PEA,      nullptr,  46, 32, 125,  750, SUBCLASS_SHOOTER,  150, "SPLIT_PEA"},
    {SEED_STARFRUIT,      nullptr,  53, 30, 125,  750, SUBCLASS_SHOOTER,  150, "STARFRUIT"},
    {SEED_PUMPKIN,        nullptr,  43, 25, 125, 3000, SUBCLASS_NORMAL,     0, "PUMPKIN"},
    {SEED_MAGNET_SHROOM,  nullptr,  73, 35, 100,  750, SUBCLASS_NORMAL,     0, "MAGNET_SHROOM"},
    {SEED_CABBAGE_PULT,   nullptr,  75, 13, 100,  750, SUBCLASS_SHOOTER,  300, "CABBAGE_PULT"},
    {SEED_FLOWER_POT,     nullptr,  49, 33,  25,  750, SUBCLASS_NORMAL,     0, "FLOWER_POT"},
    {SEED_KERNEL_PULT,    nullptr,  76, 13, 100,  750, SUBCLASS_SHOOTER,  300, "KERNEL_PULT"},
    {SEED_COFFEE_BEAN,    nullptr,  78, 33,  75,  750, SUBCLASS_NORMAL,     0, "COFFEE_BEAN"},
    {SEED_GARLIC,         nullptr,  86,  8,  50,  750, SUBCLASS_NORMAL,     0, "GARLIC"},
    {SEED_UMBRELLA_LEAF,  nullptr,  79, 23, 100,  750, SUBCLASS_NORMAL,     0, "UMBRELLA_LEAF"},
    {SEED_MARIGOLD,       nullptr,  27, 24,  50, 3000, SUBCLASS_NORMAL,  2500, "MARIGOLD"},
    {SEED_MELON_PULT,     nullptr,  77, 14, 300,  750, SUBCLASS_SHOOTER,  300, "MELON_PULT"},
    {SEED_GATLING_PEA,    nullptr,  80,  5, 250, 5000, SUBCLASS_SHOOTER,  150, "GATLING_PEA"},
    {SEED_TWIN_SUNFLOWER, nullptr,  89,  1, 150, 5000, SUBCLASS_NORMAL,  2500, "TWIN_SUNFLOWER"},
    {SEED_GLOOM_SHROOM,   nullptr,  82, 27, 150, 5000, SUBCLASS_SHOOTER,  200, "GLOOM_SHROOM"},
    {SEED_CATTAIL,        nullptr,  81, 27, 225, 5000, SUBCLASS_SHOOTER,  150, "CATTAIL"},
    {SEED_WINTER_MELON,   nullptr,  88, 27, 200, 5000, SUBCLASS_SHOOTER,  300, "WINTER_MELON"},
    {SEED_GOLD_MAGNET,    nullptr,  87, 27,  50, 5000, SUBCLASS_NORMAL,     0, "GOLD_MAGNET"},
    {SEED_SPIKEROCK,      nullptr,  25, 27, 125, 5000, SUBCLASS_NORMAL,     0, "SPIKEROCK"},
    {SEED_COB_CANNON,     nullptr,  85, 16, 500, 5000, SUBCLASS_NORMAL,   600, "COB_CANNON"},
    {SEED_IMITATER,       nullptr,  93, 33,   0,  750, SUBCLASS_NORMAL,     0, "IMITATER"},
    {SEED_EXPLODE_O_NUT,  nullptr,   5,  2,   0, 3000, SUBCLASS_NORMAL,     0, "EXPLODE_O_NUT"},
    {SEED_GIANT_WALLNUT,  nullptr,   5,  2,   0, 3000, SUBCLASS_NORMAL,     0, "GIANT_WALLNUT"},
    {SEED_SPROUT,         nullptr, 103, 33,   0, 3000, SUBCLASS_NORMAL,     0, "SPROUT"},
    {SEED_LEFT_REPEATER,  nullptr,  14,  5, 200,  750, SUBCLASS_SHOOTER,  150, "REPEATER"},
};
// clang-format on

namespace {
const PlantDefinition kNoPlantDefinition = {SEED_NONE, nullptr,         -1, 0, 0,
                                            0,         SUBCLASS_NORMAL, 0,  ""};
}

const PlantDefinition& GetPlantDefinition(SeedType seed)
{
    if (!IsPlantSeedType(seed))
        return kNoPlantDefinition;
    return gPlantDefs[seed];
}
