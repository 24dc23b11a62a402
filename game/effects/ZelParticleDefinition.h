// Particle effect definitions: emitter records, their schemas for compiled files, and loading
// the game's particle table with the defaults of tracks a file leaves empty.
#pragma once

#include "game/effects/Definition.h"
#include "game/effects/FloatParameterTrack.h"

#include <cstdint>

// Holds the plain data of particle effects: an effect is a list of emitters, and an emitter
// combines scalar settings, float tracks and two short arrays of force fields. The maps declared
// here let the definition loader fill these structs from files, with the constructors supplying
// starting values. ZelParticleLoadDefinitions publishes the loaded table through the globals,
// which stay valid until ZelParticleFreeDefinitions. Enum values, struct members and schema rows
// depend on one another, so a change to one usually needs a change to the others.
enum EmitterType : int32_t {
    EMITTER_CIRCLE = 0,
    EMITTER_BOX = 1,
    EMITTER_BOX_PATH = 2,
    EMITTER_CIRCLE_PATH = 3,
    EMITTER_CIRCLE_EVEN_SPACING = 4,
};

// Zero is kept for FIELD_INVALID, so a zeroed ParticleField doesn't pass for a real force. A new
// type also needs a row in gParticleTypeSymbols to be usable by name.
enum ParticleFieldType : int32_t {
    FIELD_INVALID = 0,
    FIELD_FRICTION = 1,
    FIELD_ACCELERATION = 2,
    FIELD_ATTRACTOR = 3,
    FIELD_MAX_VELOCITY = 4,
    FIELD_VELOCITY = 5,
    FIELD_POSITION = 6,
    FIELD_SYSTEM_POSITION = 7,
    FIELD_GROUND_CONSTRAINT = 8,
    FIELD_SHAKE = 9,
    FIELD_CIRCLE = 10,
    FIELD_AWAY = 11,
};

// Bit numbers of mParticleFlags.
enum ParticleFlags {
    // To test a flag, shift first: PARTICLE_ADDITIVE is 8, so its mask is 1 << 8 = 256.
    PARTICLE_RANDOM_LAUNCH_SPIN = 0,
    PARTICLE_ALIGN_LAUNCH_SPIN = 1,
    PARTICLE_ALIGN_TO_PIXELS = 2,
    PARTICLE_SYSTEM_LOOPS = 3,
    PARTICLE_PARTICLE_LOOPS = 4,
    PARTICLE_PARTICLES_DONT_FOLLOW = 5,
    PARTICLE_RANDOM_START_TIME = 6,
    PARTICLE_DIE_IF_OVERLOADED = 7,
    PARTICLE_ADDITIVE = 8,
    PARTICLE_FULLSCREEN = 9,
    PARTICLE_SOFTWARE_ONLY = 10,
    PARTICLE_HARDWARE_ONLY = 11,
};

// The runtime keeps interpolation values for this many fields of each kind per emitter.
constexpr int kMaxParticleFields = 4;

// Has to stay trivially copyable, which a static_assert in the source file enforces; the same
// holds for ZelEmitterDefinition.
struct ParticleField {
    int32_t mFieldType;
    FloatParameterTrack mX;
    FloatParameterTrack mY;
};

// Members stand in the order of the stored record, but loading goes by the offsets in
// gEmitterDefFields. A new member stays at its constructor value unless it gets a row there.
struct ZelEmitterDefinition {
    Kova::Image* mImage;
    int32_t mImageCol;
    int32_t mImageRow;
    // Starts at 1 rather than 0 when the file gives no count.
    int32_t mImageFrames;
    int32_t mAnimated;
    // A set of bits numbered by ParticleFlags.
    uint32_t mParticleFlags;
    int32_t mEmitterType;
    // Cross-fades and overrides look emitters up by this name without regard to case. If two
    // emitters of an effect share a name, FindEmitterDefByName returns the first.
    const char* mName;
    // Loaded as a string, unlike the other durations, which are tracks.
    const char* mOnDuration;
    // When unset on the target of an emitter cross-fade, the target's duration becomes the length
    // of the fade.
    FloatParameterTrack mSystemDuration;
    // Setting this track is what makes an emitter a valid fade target. The value is cut to a whole
    // number and raised to at least 1, so 25.9 gives 25 and 0.4 gives 1.
    FloatParameterTrack mCrossFadeDuration;
    FloatParameterTrack mSpawnRate;
    // This limit and the two after it become -1 when the file leaves them out.
    FloatParameterTrack mSpawnMinActive;
    FloatParameterTrack mSpawnMaxActive;
    FloatParameterTrack mSpawnMaxLaunched;
    FloatParameterTrack mEmitterRadius;
    FloatParameterTrack mEmitterOffsetX;
    FloatParameterTrack mEmitterOffsetY;
    FloatParameterTrack mEmitterBoxX;
    FloatParameterTrack mEmitterBoxY;
    FloatParameterTrack mEmitterSkewX;
    FloatParameterTrack mEmitterSkewY;
    FloatParameterTrack mEmitterPath;
    // Becomes 100 when the file leaves it out.
    FloatParameterTrack mParticleDuration;
    FloatParameterTrack mLaunchSpeed;
    FloatParameterTrack mLaunchAngle;
    FloatParameterTrack mSystemRed;
    FloatParameterTrack mSystemGreen;
    FloatParameterTrack mSystemBlue;
    FloatParameterTrack mSystemAlpha;
    FloatParameterTrack mSystemBrightness;
    // Pointer and count form one array entry of the schema and must stay adjacent; the same goes
    // for mSystemFields. Each count may be at most kMaxParticleFields, or the load fails.
    ParticleField* mParticleFields;
    int32_t mParticleFieldCount;
    ParticleField* mSystemFields;
    int32_t mSystemFieldCount;
    FloatParameterTrack mParticleRed;
    FloatParameterTrack mParticleGreen;
    FloatParameterTrack mParticleBlue;
    FloatParameterTrack mParticleAlpha;
    FloatParameterTrack mParticleBrightness;
    FloatParameterTrack mParticleSpinAngle;
    FloatParameterTrack mParticleSpinSpeed;
    FloatParameterTrack mParticleScale;
    FloatParameterTrack mParticleStretch;
    FloatParameterTrack mCollisionReflect;
    FloatParameterTrack mCollisionSpin;
    FloatParameterTrack mClipTop;
    FloatParameterTrack mClipBottom;
    FloatParameterTrack mClipLeft;
    FloatParameterTrack mClipRight;
    FloatParameterTrack mAnimationRate;
};

// The emitters are released through DefinitionFreeMap, not by a destructor, so deleting a
// definition alone would leave them behind.
struct ZelParticleDefinition {
    ZelEmitterDefinition* mEmitterDefs;
    int32_t mEmitterDefCount;
};

// A row of the game's particle table; each is named after its definition file.
enum ParticleEffect : int32_t {
    // Lies outside the table, so check for it before using an effect as an index.
    PARTICLE_NONE = -1,
    PARTICLE_MELON_IMPACT = 0,
    PARTICLE_WINTER_MELON_IMPACT = 1,
    PARTICLE_FUME_CLOUD = 2,
    PARTICLE_POPCORN_SPLASH = 3,
    PARTICLE_POWIE = 4,
    PARTICLE_JACK_EXPLODE = 5,
    PARTICLE_ZOMBIE_HEAD = 6,
    PARTICLE_ZOMBIE_ARM = 7,
    PARTICLE_ZOMBIE_TRAFFIC_CONE = 8,
    PARTICLE_ZOMBIE_PAIL = 9,
    PARTICLE_ZOMBIE_HELMET = 10,
    PARTICLE_ZOMBIE_FLAG = 11,
    PARTICLE_ZOMBIE_DOOR = 12,
    PARTICLE_ZOMBIE_NEWSPAPER = 13,
    PARTICLE_ZOMBIE_HEADLIGHT = 14,
    PARTICLE_POW = 15,
    PARTICLE_ZOMBIE_POGO = 16,
    PARTICLE_ZOMBIE_NEWSPAPER_HEAD = 17,
    PARTICLE_ZOMBIE_BALLOON_HEAD = 18,
    PARTICLE_SOD_ROLL = 19,
    PARTICLE_GRAVE_STONE_RISE = 20,
    PARTICLE_PLANTING = 21,
    PARTICLE_PLANTING_POOL = 22,
    PARTICLE_ZOMBIE_RISE = 23,
    PARTICLE_GRAVE_BUSTER = 24,
    PARTICLE_GRAVE_BUSTER_DIE = 25,
    PARTICLE_POOL_SPLASH = 26,
    PARTICLE_ICE_SPARKLE = 27,
    PARTICLE_SEED_PACKET = 28,
    PARTICLE_TALL_NUT_BLOCK = 29,
    PARTICLE_DOOM = 30,
    PARTICLE_DIGGER_RISE = 31,
    PARTICLE_DIGGER_TUNNEL = 32,
    PARTICLE_DANCER_RISE = 33,
    PARTICLE_POOL_SPARKLY = 34,
    PARTICLE_WALLNUT_EAT_SMALL = 35,
    PARTICLE_WALLNUT_EAT_LARGE = 36,
    PARTICLE_PEA_SPLAT = 37,
    PARTICLE_BUTTER_SPLAT = 38,
    PARTICLE_CABBAGE_SPLAT = 39,
    PARTICLE_PUFF_SPLAT = 40,
    PARTICLE_STAR_SPLAT = 41,
    PARTICLE_ICE_TRAP = 42,
    PARTICLE_SNOW_PEA_SPLAT = 43,
    PARTICLE_SNOW_PEA_PUFF = 44,
    PARTICLE_SNOW_PEA_TRAIL = 45,
    PARTICLE_LANTERN_SHINE = 46,
    PARTICLE_AWARD = 47,
    PARTICLE_POTATO_MINE = 48,
    PARTICLE_POTATO_MINE_RISE = 49,
    PARTICLE_PUFFSHROOM_TRAIL = 50,
    PARTICLE_PUFFSHROOM_MUZZLE = 51,
    PARTICLE_SEED_PACKET_FLASH = 52,
    PARTICLE_WHACK_A_ZOMBIE_RISE = 53,
    PARTICLE_ZOMBIE_LADDER = 54,
    PARTICLE_UMBRELLA_REFLECT = 55,
    PARTICLE_SEED_PACKET_PICK = 56,
    PARTICLE_ICE_TRAP_ZOMBIE = 57,
    PARTICLE_ICE_TRAP_RELEASE = 58,
    PARTICLE_FROSTCART_SMOKE = 59,
    PARTICLE_GLOOM_CLOUD = 60,
    PARTICLE_ZOMBIE_POGO_HEAD = 61,
    PARTICLE_FROSTCART_TIRE = 62,
    PARTICLE_FROSTCART_EXPLOSION = 63,
    PARTICLE_FROSTCART_EXPLOSION2 = 64,
    PARTICLE_CATAPULT_EXPLOSION = 65,
    PARTICLE_MOWER_CLOUD = 66,
    PARTICLE_BOSS_ICE_BALL_TRAIL = 67,
    PARTICLE_BLAST_MARK = 68,
    PARTICLE_COIN_PICKUP_ARROW = 69,
    PARTICLE_PRESENT_PICKUP = 70,
    PARTICLE_IMITATER_MORPH = 71,
    PARTICLE_MOWERED_ZOMBIE_HEAD = 72,
    PARTICLE_MOWERED_ZOMBIE_ARM = 73,
    PARTICLE_ZOMBIE_HEAD_POOL = 74,
    PARTICLE_ZOMBIE_BOSS_FIREBALL = 75,
    PARTICLE_FIREBALL_DEATH = 76,
    PARTICLE_ICEBALL_DEATH = 77,
    PARTICLE_ICEBALL_TRAIL = 78,
    PARTICLE_FIREBALL_TRAIL = 79,
    PARTICLE_BOSS_EXPLOSION = 80,
    PARTICLE_SCREEN_FLASH = 81,
    PARTICLE_TROPHY_SPARKLE = 82,
    PARTICLE_PORTAL_CIRCLE = 83,
    PARTICLE_PORTAL_SQUARE = 84,
    PARTICLE_POTTED_PLANT_GLOW = 85,
    PARTICLE_POTTED_WATER_PLANT_GLOW = 86,
    PARTICLE_POTTED_ZEN_GLOW = 87,
    PARTICLE_MIND_CONTROL = 88,
    PARTICLE_VASE_SHATTER = 89,
    PARTICLE_VASE_SHATTER_LEAF = 90,
    PARTICLE_VASE_SHATTER_ZOMBIE = 91,
    PARTICLE_AWARD_PICKUP_ARROW = 92,
    PARTICLE_ZOMBIE_SEAWEED = 93,
    PARTICLE_ZOMBIE_MUSTACHE = 94,
    PARTICLE_ZOMBIE_FUTURE_GLASSES = 95,
    PARTICLE_PINATA = 96,
    PARTICLE_DUST_SQUASH = 97,
    PARTICLE_DUST_FOOT = 98,
    PARTICLE_DAISY = 99,
    PARTICLE_STARBURST = 100,
    // Holds the place of 101, so that the entry after it keeps the value 102.
    PARTICLE_UNUSED = 101,
    // The last effect; counting from 0, a table with a row for each has 103 rows.
    PARTICLE_ZOMBIE_BOSS_RED_NOSE = 102,
};

// Rows should stand in the order of ParticleEffect if definitions are to be found by effect
// number, since loading places them by row.
struct ParticleParams {
    ParticleEffect mParticleEffect;
    const char* mParticleFileName;
};

// These match the constructor slot of DefMap: they take raw storage, build the object in it and
// return it.
void* ZelParticleDefinitionConstructor(void* storage);
void* ZelEmitterDefinitionConstructor(void* storage);
void* ParticleFieldConstructor(void* storage);

extern const DefMap gParticleFieldDefMap;
extern const DefMap gEmitterDefMap;
extern const DefMap gParticleDefMap;

// Null and 0 before loading and again after freeing. Once loaded, both counts equal the count
// passed in, including rows whose file failed.
extern ZelParticleDefinition* gParticleDefArray;
extern int gParticleDefCount;
extern ParticleParams* gParticleParamArray;
extern int gParticleParamArraySize;

// An emitter with more force fields of either kind than the runtime can follow fails the load.
bool ZelParticleLoadADef(ZelParticleDefinition* definition, const char* path);
// Keeps the table pointer, so pass an array that lives on after the call, and free the earlier
// definitions before loading again.
void ZelParticleLoadDefinitions(ParticleParams* table, int count);
// Pointers into gParticleDefArray, such as an emitter's mDefinition, dangle after this call, so
// running effects must be gone first.
void ZelParticleFreeDefinitions();
