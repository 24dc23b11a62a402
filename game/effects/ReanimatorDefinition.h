// Track-based sprite animation definitions: records and schemas, the game's table of types, lazy
// loading on first use, completion of key frames, and interned track names compared by pointer.
#pragma once

#include "game/effects/Definition.h"

#include <cstdint>
#include <mutex>

class ReanimAtlas;

constexpr float kReanimMissingFieldDefault = -10000.0f;

struct ReanimatorTransform {
    float mTransX;
    float mTransY;
    float mSkewX;
    float mSkewY;
    float mScaleX;
    float mScaleY;
    float mFrame;
    float mAlpha;
    Kova::Image* mImage;
    Kova::Font* mFont;
    const char* mText; // may be shared with the frames before it (see ReanimationFreeDefinition)
};

struct ReanimatorTrack {
    const char* mName; // interned (ReanimatorTrackNameToId); lookups compare this pointer
    const char* mStoredName;
    // Kept once for the tracks of one load with the same frames, and for every track hidden on
    // all its frames (ReanimationLoadDefinition): a write shows in each of them.
    ReanimatorTransform* mTransforms;
    int32_t mTransformCount;
};

struct ReanimatorDefinition {
    ReanimatorTrack* mTracks;
    int32_t mTrackCount;
    float mFPS;
    ReanimAtlas* mReanimAtlas;
};

void* ReanimatorTransformConstructor(void* storage);
void* ReanimatorTrackConstructor(void* storage);
void* ReanimatorDefinitionConstructor(void* storage);

extern const DefMap gReanimatorTransformDefMap;
extern const DefMap gReanimatorTrackDefMap;
extern const DefMap gReanimatorDefMap;

using ReanimationType = int32_t;

// The animation types, each the row of its file in the game's table and named after that file.
// Unnamed so that the stored int fields and tables keep taking them as they are.
enum : ReanimationType {
    REANIM_LOADBAR_SPROUT = 0,
    REANIM_LOADBAR_ZOMBIEHEAD = 1,
    REANIM_SODROLL = 2,
    REANIM_FINALWAVE = 3,
    REANIM_PEASHOOTERSINGLE = 4,
    REANIM_WALLNUT = 5,
    REANIM_LILYPAD = 6,
    REANIM_SUNFLOWER = 7,
    REANIM_DOZIMOWER = 8,
    REANIM_STARTREADYSETPLANT = 9,
    REANIM_CHERRYBOMB = 10,
    REANIM_SQUASH = 11,
    REANIM_DOOMSHROOM = 12,
    REANIM_SNOWPEA = 13,
    REANIM_PEASHOOTER = 14,
    REANIM_SUNSHROOM = 15,
    REANIM_TALLNUT = 16,
    REANIM_FUMESHROOM = 17,
    REANIM_PUFFSHROOM = 18,
    REANIM_HYPNOSHROOM = 19,
    REANIM_CHOMPER = 20,
    REANIM_ZOMBIE = 21,
    REANIM_SUN = 22,
    REANIM_POTATOMINE = 23,
    REANIM_CALTROP = 24,
    REANIM_SPIKEROCK = 25,
    REANIM_THREEPEATER = 26,
    REANIM_MARIGOLD = 27,
    REANIM_ICESHROOM = 28,
    REANIM_ZOMBIE_FOOTBALL = 29,
    REANIM_ZOMBIE_PAPER = 30,
    REANIM_ZOMBIE_FROSTCART = 31,
    REANIM_SPLASH = 32,
    REANIM_JALAPENO = 33,
    REANIM_FIRE = 34,
    REANIM_COIN_SILVER = 35,
    REANIM_ZOMBIE_CHARRED = 36,
    REANIM_ZOMBIE_CHARRED_IMP = 37,
    REANIM_ZOMBIE_CHARRED_DIGGER = 38,
    REANIM_ZOMBIE_CHARRED_FROSTCART = 39,
    REANIM_ZOMBIE_CHARRED_CATAPULT = 40,
    REANIM_ZOMBIE_CHARRED_GARGANTUAR = 41,
    REANIM_SCAREDYSHROOM = 42,
    REANIM_PUMPKIN = 43,
    REANIM_PLANTERN = 44,
    REANIM_TORCHWOOD = 45,
    REANIM_SPLITPEA = 46,
    REANIM_SEASHROOM = 47,
    REANIM_BLOVER = 48,
    REANIM_POT = 49,
    REANIM_CACTUS = 50,
    REANIM_ZOMBIE_DISCO = 51,
    REANIM_TANGLEKELP = 52,
    REANIM_STARFRUIT = 53,
    REANIM_ZOMBIE_POLEVAULTER = 54,
    REANIM_ZOMBIE_BALLOON = 55,
    REANIM_ZOMBIE_GARGANTUAR = 56,
    REANIM_ZOMBIE_IMP = 57,
    REANIM_ZOMBIE_DIGGER = 58,
    REANIM_DIGGER_RISING_DIRT = 59,
    REANIM_ZOMBIE_DOLPHINRIDER = 60,
    REANIM_ZOMBIE_POGO = 61,
    REANIM_ZOMBIE_BACKUP = 62,
    REANIM_ZOMBIE_BOBSLED = 63,
    REANIM_ZOMBIE_JACKBOX = 64,
    REANIM_ZOMBIE_SNORKLE = 65,
    REANIM_ZOMBIE_BUNGI = 66,
    REANIM_ZOMBIE_CATAPULT = 67,
    REANIM_ZOMBIE_LADDER = 68,
    REANIM_PUFF = 69,
    REANIM_Z = 70,
    REANIM_GRAVEBUSTER = 71,
    REANIM_ZOMBIESWON = 72,
    REANIM_MAGNETSHROOM = 73,
    REANIM_ZOMBIE_BOSS = 74,
    REANIM_CABBAGEPULT = 75,
    REANIM_CORNPULT = 76,
    REANIM_MELONPULT = 77,
    REANIM_COFFEEBEAN = 78,
    REANIM_UMBRELLALEAF = 79,
    REANIM_GATLINGPEA = 80,
    REANIM_CATTAIL = 81,
    REANIM_GLOOMSHROOM = 82,
    REANIM_ZOMBIE_BOSS_ICEBALL = 83,
    REANIM_ZOMBIE_BOSS_FIREBALL = 84,
    REANIM_COBCANNON = 85,
    REANIM_GARLIC = 86,
    REANIM_GOLDMAGNET = 87,
    REANIM_WINTERMELON = 88,
    REANIM_TWINSUNFLOWER = 89,
    REANIM_POOLCLEANER = 90,
    REANIM_ROOFCLEANER = 91,
    REANIM_FIREPEA = 92,
    REANIM_IMITATER = 93,
    REANIM_ZOMBIE_YETI = 94,
    REANIM_ZOMBIE_BOSS_DRIVER = 95,
    REANIM_DOZIMOWEREDZOMBIE = 96,
    REANIM_REZUV_ZEDU = 97,
    REANIM_TEXTFADEON = 98,
    REANIM_HAMMER = 99,
    REANIM_SLOTMACHINE = 100,
    REANIM_PORTAL_CIRCLE = 101,
    REANIM_PORTAL_SQUARE = 102,
    REANIM_ZENGARDEN_SPROUT = 103,
    REANIM_ZENGARDEN_WATERINGCAN = 104,
    REANIM_ZENGARDEN_BUGSPRAY = 105,
    REANIM_ZENGARDEN_PHONOGRAPH = 106,
    REANIM_ZENGARDEN_FERTILIZER = 107,
    REANIM_MONEYBAG = 108,
    REANIM_DIAMOND = 109,
    REANIM_DUVUDU = 110,
    REANIM_RAKE = 111,
    REANIM_RAIN_CIRCLE = 112,
    REANIM_RAIN_SPLASH = 113,
    REANIM_ZOMBIE_SURPRISE = 114,
    REANIM_COIN_GOLD = 115,
    REANIM_ZOMBIE_FLAGPOLE = 116,
    REANIM_WOOD_SIGN = 117,
    REANIM_MAIN_MENU = 118,
    REANIM_FOREGROUND_TOMBSTONES = 119,
};

struct ReanimationParams {
    ReanimationType mReanimationType;
    const char* mReanimFileName;
    int32_t mReanimParamFlags;
};

extern ReanimationParams* gReanimationParamArray;
extern int gReanimationParamArraySize;
extern ReanimatorDefinition* gReanimatorDefArray;
extern int gReanimatorDefCount;
// Held while the table is registered, a definition loads or is freed: the loading thread and
// the main thread both load definitions on demand.
extern std::mutex gReanimatorDefLock;

extern const char* ReanimTrackId_fullscreen;
extern const char* ReanimTrackId__ground;
extern const char* ReanimTrackId_anim_walk;
extern const char* ReanimTrackIdEmpty;

// The layout factor applied to stored x and y positions; the game installs its InvertAndScale.
extern float (*gReanimInvertAndScale)(float value);

void ReanimatorLoadDefinitions(ReanimationParams* table, int count);
void ReanimatorEnsureDefinitionLoaded(ReanimationType type, bool isPreloading);
bool ReanimationLoadDefinition(const std::string& path, ReanimatorDefinition* definition);
bool ReanimationFillInMissingData(float& previous, float& value);
// Thread-safe; the pointer stays valid for the life of the program.
const char* ReanimatorTrackNameToId(const char* name);
void ReanimationFreeDefinition(ReanimatorDefinition* definition);
void ReanimatorFreeDefinitions();
