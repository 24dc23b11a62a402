// The plant table, one row per plant kind in seed-type order, and what the game asks of a seed
// type: price, recharge, names, resources and classification.
#include "game/objects/PlantDefinitions.h"
#include "game/app/GameMode.h"

#include "game/app/TurvApp.h"
#include "game/effects/ZelStringFile.h"
#include "game/objects/Plant.h"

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
// Fallback row for types outside the table. The -1 animation type makes PreloadPlantResources and
// PlantInitialize skip loading or creating a body, and the launch rate of 0 leaves the launch
// counter at 0.
const PlantDefinition kNoPlantDefinition = {SEED_NONE, nullptr,         -1, 0, 0,
                                            0,         SUBCLASS_NORMAL, 0,  ""};
}

// The seed value itself is the row index, so the rows of gPlantDefs must stay in enum order:
// SEED_CHERRY_BOMB is 2 and reads the third row. The row's mSeedType is not compared with the
// index here, so a misplaced row would silently give one plant another's price and animation. The
// reference points at constant static data and stays valid.
const PlantDefinition& GetPlantDefinition(SeedType seed)
{
    // SEED_NONE (-1), the count 53 and the packet and zombie types from 54 up must stop here,
    // before they are used as an index.
    if (!IsPlantSeedType(seed))
        return kNoPlantDefinition;
    return gPlantDefs[seed];
}

namespace {
// These two modes have a price list of their own at the start of GetCost.
bool IsMatchThreeMode(int mode)
{
    return mode == GAMEMODE_CHALLENGE_JUMBLIX || mode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST;
}

// Falls back to 0 when no app object exists, so a price can be asked for without one.
int CurrentGameMode() { return gTurvApp != nullptr ? int(gTurvApp->mGameMode) : 0; }

// Puts the row's name into a bracketed key and translates that key. SEED_SNOW_PEA with the tooltip
// format gives [SNOW_PEA_TOOLTIP]. SEED_LEFT_REPEATER carries the name REPEATER in its row, so
// both repeaters share their texts.
KovaString NameKey(const wchar_t* format, SeedType seed)
{
    return ZelStringTranslate(Kova::StrFormat(format, GetPlantDefinition(seed).mPlantName));
}
} // namespace

// A row holds the address of an image pointer, so the image is read at the time of the call and
// not when the table is built. A row without an address gives null, and callers must be ready for
// that.
Kova::Image* Plant::GetImage(SeedType seed)
{
    Kova::Image** image = GetPlantDefinition(seed).mPlantImage;
    return image != nullptr ? *image : nullptr;
}

// Looks for a price in three steps: the match-three list, the fixed prices of types without a
// table row, then the table. The first two steps look at the seed alone, and the imitated type
// counts only in the last. An imitater copying SEED_REPEATER therefore costs 200 even in a
// match-three mode, where the repeater itself costs 1000.
int Plant::GetCost(SeedType seed, SeedType imitaterType)
{
    // A seed not listed here leaves the switch and is priced as in other modes, for example
    // SEED_PEASHOOTER at 100. The shuffle and crater packets have a price only in this block;
    // elsewhere they reach the empty row and cost 0.
    if (IsMatchThreeMode(CurrentGameMode())) {
        switch (seed) {
        case SEED_REPEATER:
            return 1000;
        case SEED_FUME_SHROOM:
            return 500;
        case SEED_TALL_NUT:
            return 250;
        case SEED_JUMBLIX_SHUFFLE:
            return 100;
        case SEED_JUMBLIX_CRATER:
            return 200;
        default:
            break;
        }
    }
    // These types lie above the last table row, so a priced one dropped from this switch would
    // become free through the empty row. A new zombie packet needs a case here.
    switch (seed) {
    case SEED_SLOT_SUN:
    case SEED_SLOT_DIAMOND:
        return 0;
    case SEED_FISHGRAVE_ZOMBIE:
        return 100;
    case SEED_FISHGRAVE_TROPHY:
        return 1000;
    case SEED_ZOMBIE_NORMAL:
        return 50;
    case SEED_ZOMBIE_CONEHEAD:
        return 75;
    case SEED_ZOMBIE_POLE_VAULTING:
        return 75;
    case SEED_ZOMBIE_BUCKETHEAD:
        return 125;
    case SEED_ZOMBIE_LADDER:
        return 150;
    case SEED_ZOMBIE_DIGGER:
        return 125;
    case SEED_ZOMBIE_BUNGEE:
        return 125;
    case SEED_ZOMBIE_FOOTBALL:
        return 175;
    case SEED_ZOMBIE_BALLOON:
        return 150;
    case SEED_ZOMBIE_SCREEN_DOOR:
        return 100;
    case SEED_ZOMBIE_FROSTCART:
        return 175;
    case SEED_ZOMBIE_POGO:
        return 200;
    case SEED_ZOMBIE_DANCING:
        return 350;
    case SEED_ZOMBIE_GARGANTUAR:
        return 300;
    case SEED_ZOMBIE_IMP:
        return 50;
    default:
        break;
    }
    // An imitater takes the price of what it copies, such as 175 for SEED_SNOW_PEA. With SEED_NONE
    // as the copied type it keeps its own row, which says 0.
    return GetPlantDefinition(ImitatedType(seed, imitaterType)).mSeedCost;
}

// An imitater recharges like the plant it copies: as SEED_CHERRY_BOMB it takes 5000, not the 750
// of its own row.
int Plant::GetRefreshTime(SeedType seed, SeedType imitaterType)
{
    // The range test relies on the zombie types being consecutive in the enum, 60 to 74. Types 54
    // to 59 pass by it and also get 0, from the empty row.
    if (seed >= SEED_ZOMBIE_NORMAL && seed <= SEED_ZOMBIE_IMP)
        return 0;
    return GetPlantDefinition(ImitatedType(seed, imitaterType)).mRefreshTime;
}

// An imitater that copies a plant gets a combined name; other seeds, and an imitater with nothing
// chosen yet, get the name from their own row.
KovaString Plant::GetNameString(SeedType seed, SeedType imitaterType)
{
    if (seed == SEED_IMITATER && imitaterType != SEED_NONE) {
        KovaString imitated = NameKey(L"[%s]", imitaterType);
        // The template is translated before the plant name goes in, so a translation can put
        // {PLANT} wherever its word order needs it. The inserted name is already translated.
        return ZelReplaceString(ZelStringTranslate(L"[IMITATED_PLANT]"), L"{PLANT}", imitated);
    }
    return NameKey(L"[%s]", seed);
}

// There is no imitated type here, so an imitater gets its own tooltip whatever it copies.
KovaString Plant::GetToolTip(SeedType seed) { return NameKey(L"[%s_TOOLTIP]", seed); }

// Loads the animation definitions a seed type needs ahead of use. The seed is taken as given: for
// SEED_IMITATER this covers the imitater's own animation, and the copied type has to be asked for
// separately.
void Plant::PreloadPlantResources(SeedType seed)
{
    ReanimationType type = GetPlantDefinition(seed).mReanimationType;
    // The empty row has -1 here, which names no definition to load.
    if (type != -1)
        ReanimatorEnsureDefinitionLoaded(type, true);
    // The table has room for one animation per plant, so further ones are listed here by seed
    // type.
    if (seed == SEED_CHERRY_BOMB)
        ReanimatorEnsureDefinitionLoaded(REANIM_ZOMBIE_CHARRED, true);
    if (seed == SEED_JALAPENO)
        ReanimatorEnsureDefinitionLoaded(REANIM_FIRE, true);
    // Torchwood needs two further animations and shares REANIM_FIRE with the jalapeno.
    if (seed == SEED_TORCHWOOD) {
        ReanimatorEnsureDefinitionLoaded(REANIM_FIREPEA, true);
        ReanimatorEnsureDefinitionLoaded(REANIM_FIRE, true);
    }
    // Nocturnal kinds are the ones PlantInitialize may put to sleep when the stage is not night.
    if (IsNocturnal(seed))
        ReanimatorEnsureDefinitionLoaded(REANIM_Z, true);
}

// Decides which plants PlantInitialize puts to sleep by day and which get the extra preload above.
// A new night plant has to be added here, as nothing in its table row marks it. An imitater is not
// resolved and counts as not nocturnal.
bool Plant::IsNocturnal(SeedType seed)
{
    switch (seed) {
    case SEED_PUFF_SHROOM:
    case SEED_SEA_SHROOM:
    case SEED_SUN_SHROOM:
    case SEED_FUME_SHROOM:
    case SEED_HYPNO_SHROOM:
    case SEED_DOOM_SHROOM:
    case SEED_ICE_SHROOM:
    case SEED_MAGNET_SHROOM:
    case SEED_SCAREDY_SHROOM:
    case SEED_GLOOM_SHROOM:
        return true;
    default:
        return false;
    }
}

// The groups overlap: SEED_SEA_SHROOM is also nocturnal and SEED_CATTAIL is also an upgrade, so
// callers cannot treat them as exclusive.
bool Plant::IsAquatic(SeedType seed)
{
    return seed == SEED_LILY_PAD || seed == SEED_TANGLE_KELP || seed == SEED_SEA_SHROOM ||
           seed == SEED_CATTAIL;
}

// Drawing uses this to move the crushed picture and to lower or drop the shadow.
bool Plant::IsFlying(SeedType seed) { return seed == SEED_COFFEE_BEAN; }

// The eight kinds happen to be consecutive in the enum, 40 to 47, but are listed by name, so this
// test does not depend on that order.
bool Plant::IsUpgrade(SeedType seed)
{
    switch (seed) {
    case SEED_GATLING_PEA:
    case SEED_WINTER_MELON:
    case SEED_TWIN_SUNFLOWER:
    case SEED_SPIKEROCK:
    case SEED_COB_CANNON:
    case SEED_GOLD_MAGNET:
    case SEED_GLOOM_SHROOM:
    case SEED_CATTAIL:
        return true;
    default:
        return false;
    }
}

// Gives the vertical shift for a plant drawn at a given scale. The per-plant value k counts only
// as far as the scale differs from 1: a peashooter gets -5 at scale 1, and -2.5 + (14 - 28) =
// -16.5 at scale 0.5. Kinds without a case keep k at 0 and shift by -5 times the scale.
float PlantFlowerPotHeightOffset(SeedType seed, float scale)
{
    float k = 0;
    float extra = 0;
    switch (seed) {
    case SEED_PEASHOOTER:
    case SEED_REPEATER:
    case SEED_LEFT_REPEATER:
    case SEED_SNOW_PEA:
    case SEED_THREEPEATER:
    case SEED_SUNFLOWER:
    case SEED_MARIGOLD:
        k = 28;
        break;
    case SEED_SUN_SHROOM:
    case SEED_PUFF_SHROOM:
    case SEED_SEA_SHROOM:
    case SEED_POTATO_MINE:
        k = -4;
        break;
    case SEED_SCAREDY_SHROOM:
    case SEED_HYPNO_SHROOM:
    case SEED_MAGNET_SHROOM:
    case SEED_CABBAGE_PULT:
    case SEED_MELON_PULT:
    case SEED_TANGLE_KELP:
    case SEED_BLOVER:
    case SEED_SPIKEWEED:
        k = -8;
        break;
    // A negative k works the other way: at scale 0.5 the lily pad gets -2.5 + (-8 + 16) = 5.5.
    case SEED_LILY_PAD:
        k = -16;
        break;
    case SEED_COFFEE_BEAN:
        k = -20;
        break;
    default:
        break;
    }
    // This part is not scaled, so it applies in full at scale 1 too, where a chomper ends at -10
    // and a scaredy-shroom at 0.
    if (seed == SEED_CHOMPER || seed == SEED_PLANTERN)
        extra = -5;
    else if (seed == SEED_SCAREDY_SHROOM)
        extra = 5;
    return -5 * scale + (k * scale - k) + extra;
}

// The factor is 180 divided by pi, so half of pi gives about 90.
float RadToDeg(float radians) { return radians * 57.295776f; }
