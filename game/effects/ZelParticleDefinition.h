// Particle effect definitions: emitter records, their schemas for compiled files, and loading
// the game's particle table with the defaults of tracks a file leaves empty.
#pragma once

#include "game/effects/Definition.h"
#include "game/effects/FloatParameterTrack.h"

#include <cstdint>

enum EmitterType : int32_t {
    EMITTER_CIRCLE = 0,
    EMITTER_BOX = 1,
    EMITTER_BOX_PATH = 2,
    EMITTER_CIRCLE_PATH = 3,
    EMITTER_CIRCLE_EVEN_SPACING = 4,
};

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

struct ParticleField {
    int32_t mFieldType;
    FloatParameterTrack mX;
    FloatParameterTrack mY;
};

struct ZelEmitterDefinition {
    Kova::Image* mImage;
    int32_t mImageCol;
    int32_t mImageRow;
    int32_t mImageFrames;
    int32_t mAnimated;
    uint32_t mParticleFlags;
    int32_t mEmitterType;
    const char* mName;
    const char* mOnDuration;
    FloatParameterTrack mSystemDuration;
    FloatParameterTrack mCrossFadeDuration;
    FloatParameterTrack mSpawnRate;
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
    FloatParameterTrack mParticleDuration;
    FloatParameterTrack mLaunchSpeed;
    FloatParameterTrack mLaunchAngle;
    FloatParameterTrack mSystemRed;
    FloatParameterTrack mSystemGreen;
    FloatParameterTrack mSystemBlue;
    FloatParameterTrack mSystemAlpha;
    FloatParameterTrack mSystemBrightness;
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

struct ZelParticleDefinition {
    ZelEmitterDefinition* mEmitterDefs;
    int32_t mEmitterDefCount;
};

using ParticleEffect = int32_t;

struct ParticleParams {
    ParticleEffect mParticleEffect;
    const char* mParticleFileName;
};

void* ZelParticleDefinitionConstructor(void* storage);
void* ZelEmitterDefinitionConstructor(void* storage);
void* ParticleFieldConstructor(void* storage);

extern const DefMap gParticleFieldDefMap;
extern const DefMap gEmitterDefMap;
extern const DefMap gParticleDefMap;

extern ZelParticleDefinition* gParticleDefArray;
extern int gParticleDefCount;
extern ParticleParams* gParticleParamArray;
extern int gParticleParamArraySize;

// An emitter with more force fields of either kind than the runtime can follow fails the load.
bool ZelParticleLoadADef(ZelParticleDefinition* definition, const char* path);
void ZelParticleLoadDefinitions(ParticleParams* table, int count);
void ZelParticleFreeDefinitions();
