// The game's sound-effect player: a sound-effect family (a FoleyType, one row of the installed
// table) is played as one of its variations picked at random, at a random pitch within its
// range, under its rules: a rate limit, one instance at a time, looping, pausing with the game
// and sounding at the music volume. Instances are held from the application's sound manager.
// Main thread only; the table is installed once by the loading thread before any play.
#pragma once

namespace Kova {
class SoundInstance;
}

// The row number of a family in the installed table; the names are the game's table's rows.
// FOLEY_THROW_VARIED picks among the throw sounds, FOLEY_THROW is always the one throw.
enum FoleyType : int {
    FOLEY_POINTS = 0,
    FOLEY_SPLAT = 1,
    FOLEY_DOZIMOWER = 2,
    FOLEY_THROW_VARIED = 3,
    FOLEY_THROW = 4,
    FOLEY_CHOMP = 5,
    FOLEY_CHOMP_SOFT = 6,
    FOLEY_PLANT = 7,
    FOLEY_PLANT2 = 8,
    FOLEY_TAP = 9,
    FOLEY_BLEEP = 10,
    FOLEY_GROAN = 11,
    FOLEY_VARNEL_GROAN = 12,
    FOLEY_JACKINTHEBOX = 13,
    FOLEY_DIAMOND = 14,
    FOLEY_FROSTCART = 15,
    FOLEY_THUNDER = 16,
    FOLEY_FROZEN = 17,
    FOLEY_SPLASH = 18,
    FOLEY_BOWLING_IMPACT = 19,
    FOLEY_SQUISH = 20,
    FOLEY_BALLOON_POP = 21,
    FOLEY_EXPLOSION = 22,
    FOLEY_SLURP = 23,
    FOLEY_LIMBS_POP = 24,
    FOLEY_POGO_ZOMBIE = 25,
    FOLEY_SNOW_PEA_SPARKLES = 26,
    FOLEY_ZOMBIE_FALLING = 27,
    FOLEY_PUFF = 28,
    FOLEY_FUME = 29,
    FOLEY_COIN = 30,
    FOLEY_KERNELPULT = 31,
    FOLEY_DIGGER_ZOMBIE = 32,
    FOLEY_JACK_SURPRISE = 33,
    FOLEY_VASE_BREAKING = 34,
    FOLEY_POOL_CLEANER = 35,
    FOLEY_BASKETBALL = 36,
    FOLEY_IGNITE = 37,
    FOLEY_FIREPEA = 38,
    FOLEY_GARGANTUAR_THUMP = 39,
    FOLEY_SQUASH_HMM = 40,
    FOLEY_MAGNETSHROOM = 41,
    FOLEY_BUTTER = 42,
    FOLEY_BUNGEE_SCREAM = 43,
    FOLEY_BOSS_EXPLOSION = 44,
    FOLEY_SHIELD_HIT = 45,
    FOLEY_SWING = 46,
    FOLEY_BONK = 47,
    FOLEY_RAIN = 48,
    FOLEY_DOLPHIN_BEFORE_JUMPING = 49,
    FOLEY_DOLPHIN_APPEARS = 50,
    FOLEY_PLANT_WATER = 51,
    FOLEY_ZOMBIE_ENTERING_WATER = 52,
    FOLEY_GRAVEBUSTER_CHOMP = 53,
    FOLEY_CHERRYBOMB = 54,
    FOLEY_JALAPENO = 55,
    FOLEY_REVERSE_EXPLOSION = 56,
    FOLEY_PLASTIC_HIT = 57,
    FOLEY_WIN_MUSIC = 58,
    FOLEY_BALLOON_INFLATE = 59,
    FOLEY_BIG_CHOMP = 60,
    FOLEY_MELON_IMPACT = 61,
    FOLEY_PLANT_GROW = 62,
    FOLEY_SHOOP = 63,
    FOLEY_JUICY = 64,
    FOLEY_NEWSPAPER_RARRGH = 65,
    FOLEY_NEWSPAPER_RIP = 66,
    FOLEY_FLOOP = 67,
    FOLEY_COFFEE = 68,
    FOLEY_LOW_GROAN = 69,
    FOLEY_PRIZE = 70,
    FOLEY_YUCK = 71,
    FOLEY_THROW2 = 72,
    FOLEY_GRASS_STEP = 73,
    FOLEY_SHOVEL = 74,
    FOLEY_COB_LAUNCH = 75,
    FOLEY_WATERING = 76,
    FOLEY_POLEVAULT = 77,
    FOLEY_GRAVESTONE_RUMBLE = 78,
    FOLEY_DIRT_RISE = 79,
    FOLEY_FERTILIZER = 80,
    FOLEY_PORTAL = 81,
    FOLEY_WAKEUP = 82,
    FOLEY_BUGSPRAY = 83,
    FOLEY_SCREAM = 84,
    FOLEY_PAPER = 85,
    FOLEY_MONEYFALLS = 86,
    FOLEY_IMP = 87,
    FOLEY_HYDRAULIC_SHORT = 88,
    FOLEY_HYDRAULIC = 89,
    FOLEY_GARGANTUDEATH = 90,
    FOLEY_CERAMIC = 91,
    FOLEY_BOSS_BOULDER_ATTACK = 92,
    FOLEY_CHIME = 93,
    FOLEY_VEVUDIROZ_SHORT = 94,
    FOLEY_VEVUDIROZ_LONG = 95,
    FOLEY_VEVUDIROZ_EXTRA_LONG = 96,
    FOLEY_VEVUDIROZ_CRAZY = 97,
    FOLEY_PHONOGRAPH = 98,
    FOLEY_DANCER = 99,
    FOLEY_FINAL_FANFARE = 100,
    FOLEY_VEVUDIROZ_SCREAM = 101,
    FOLEY_VEVUDIROZ_SCREAM2 = 102,
};

// Bit numbers of FoleyParams::mFlags.
enum FoleyFlag : int {
    FOLEY_FLAG_LOOP = 0,
    FOLEY_FLAG_SINGLE = 1,
    FOLEY_FLAG_PAUSABLE = 2,
    FOLEY_FLAG_MUSIC_VOLUME = 3,
    FOLEY_FLAG_NO_REPEAT = 4,
};

struct FoleyParams {
    FoleyType mFoleyType;
    float mPitchRange; // semitones; 0: no random pitch
    // Each points at the global holding a sound id, read when it plays; the first null ends.
    int* mVariations[10];
    unsigned int mFlags;
};

struct FoleyInstance {
    Kova::SoundInstance* mSoundInstance = nullptr;
    int mRefCount = 0; // 0: the slot is free
    bool mPaused = false;
    int mStartUpdate = 0; // the application's update count at the last start or re-use
};

struct FoleyTypeData {
    FoleyInstance mInstances[8];
    int mLastVariation = -1;
};

class ZelFoley {
public:
    static constexpr int kMaxFoleyTypes = 110;
    static constexpr int kMaxInstances = 8;

    ZelFoley() = default;
    // Gives up the instances still held, so that none keeps its channel.
    ~ZelFoley();
    ZelFoley(const ZelFoley&) = delete;
    ZelFoley& operator=(const ZelFoley&) = delete;

    void PlayFoley(FoleyType type);
    void PlayFoleyPitch(FoleyType type, float pitch);
    // Drops one reference; the last one releases the instance.
    void StopFoley(FoleyType type);
    void GamePause(bool pause);
    void CancelPausedFoley();
    void ApplyMusicVolume(FoleyInstance* slot);
    void RehookupSoundWithMusicVolume();
    // A paused family counts as playing.
    bool IsFoleyPlaying(FoleyType type);

    FoleyTypeData mTypeData[kMaxFoleyTypes];
};

extern FoleyParams* gFoleyParamArray;
extern int gFoleyParamArraySize;
// The game's families, to be installed with ZelFoleyInitialize(gTurvFoleyParamArray, 103).
extern FoleyParams gTurvFoleyParamArray[103];

void ZelFoleyInitialize(FoleyParams* table, int count);
// Row `type` of the installed table, not range-checked.
FoleyParams* LookupFoley(FoleyType type);

void SoundSystemReleaseFinishedInstances(ZelFoley* foley);
// The first slot of the family holding a reference, or null.
FoleyInstance* SoundSystemFindInstance(ZelFoley* foley, FoleyType type);
// True within 10 update steps of the last start or re-use of any of the family's slots.
bool SoundSystemHasFoleyPlayedTooRecently(ZelFoley* foley, FoleyType type);
// The index of the family's first free slot, -1 when all are taken.
int SoundSystemGetFreeInstanceIndex(ZelFoley* foley, FoleyType type);
