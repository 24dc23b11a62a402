// Running particle effects: systems made from particle definitions, their emitters and the
// particles they launch, all held in the fixed pools of one particle holder.
#pragma once

#include "framework/graphics/Color.h"
#include "framework/util/KovaVector2.h"
#include "game/effects/DataArray.h"
#include "game/effects/ZelAllocator.h"
#include "game/effects/ZelList.h"
#include "game/effects/ZelParticleDefinition.h"

#include <cstdint>

namespace Kova {
class Graphics;
class Image;
} // namespace Kova

using ParticleSystemID = uint32_t;
using ParticleEmitterID = uint32_t;
using ParticleID = uint32_t;

// Interpolation values an emitter draws once and keeps, by the track they serve.
enum ParticleSystemTracks {
    TRACK_SPAWN_RATE = 0,
    TRACK_SPAWN_MIN_ACTIVE = 1,
    TRACK_SPAWN_MAX_ACTIVE = 2,
    TRACK_SPAWN_MAX_LAUNCHED = 3,
    TRACK_EMITTER_PATH = 4,
    TRACK_SYSTEM_RED = 5,
    TRACK_SYSTEM_GREEN = 6,
    TRACK_SYSTEM_BLUE = 7,
    TRACK_SYSTEM_ALPHA = 8,
    TRACK_SYSTEM_BRIGHTNESS = 9,
    NUM_SYSTEM_TRACKS = 10,
};

// Interpolation values a particle draws once and keeps, by the track they serve.
enum ParticleTracks {
    TRACK_PARTICLE_RED = 0,
    TRACK_PARTICLE_GREEN = 1,
    TRACK_PARTICLE_BLUE = 2,
    TRACK_PARTICLE_ALPHA = 3,
    TRACK_PARTICLE_BRIGHTNESS = 4,
    TRACK_PARTICLE_SPIN_SPEED = 5,
    TRACK_PARTICLE_SPIN_ANGLE = 6,
    TRACK_PARTICLE_SCALE = 7,
    TRACK_PARTICLE_STRETCH = 8,
    TRACK_COLLISION_REFLECT = 9,
    TRACK_COLLISION_SPIN = 10,
    TRACK_CLIP_TOP = 11,
    TRACK_CLIP_BOTTOM = 12,
    TRACK_CLIP_LEFT = 13,
    TRACK_CLIP_RIGHT = 14,
    TRACK_ANIMATION_RATE = 15,
    NUM_PARTICLE_TRACKS = 16,
};

class ZelParticleHolder;
class ZelParticleSystem;
class ZelParticleEmitter;

// The render values of one particle, worked out fresh at every draw.
struct ParticleRenderParams {
    bool mRedSet;
    bool mGreenSet;
    bool mBlueSet;
    bool mAlphaSet;
    bool mScaleSet;
    bool mStretchSet;
    bool mSpinSet;
    bool mPositionSet;
    float mRed;
    float mGreen;
    float mBlue;
    float mAlpha;
    float mScale;
    float mStretch;
    float mSpinAngle;
    float mPosX;
    float mPosY;
};

// The saved battle stores the pools slot by slot, so the field order of the three records below
// is part of that format.
class ZelParticle {
public:
    ZelParticleEmitter* mEmitter{};
    int32_t mLifetime{};
    int32_t mAge{};
    float mTime{};
    float mLastTime{};
    float mAnimPhase{};
    Kova::KovaVector2 mVelocity;
    Kova::KovaVector2 mPosition;
    int32_t mFrame{};
    float mSpinAngle{};
    float mSpinVelocity{};
    ParticleID mCrossFadeSourceID{};
    int32_t mFadeOutDuration{};
    float mTrackInterp[NUM_PARTICLE_TRACKS]{};
    float mFieldInterp[kMaxParticleFields][2]{};

    ZelParticle();
};

class ZelParticleEmitter {
public:
    ZelEmitterDefinition* mDefinition{};
    ZelParticleSystem* mSystem{};
    ZelList<ParticleID> mParticleList; // most recently launched first
    float mSpawnAccumulator{};
    Kova::KovaVector2 mPosition;
    int32_t mSpawnedCount{};
    int32_t mEmitterAge{};
    int32_t mEmitterDuration{};
    float mEmitterTime{};
    float mEmitterLastTime{};
    bool mDead{};
    Kova::Color mColorOverride;
    bool mExtraAdditiveDrawOverride{};
    float mScaleOverride{};
    Kova::Image* mImageOverride{};
    ParticleEmitterID mCrossFadeEmitterID{};
    int32_t mCrossFadeCountdown{};
    int32_t mFrameOverride{};
    float mTrackInterp[NUM_SYSTEM_TRACKS]{};
    float mSystemFieldInterp[kMaxParticleFields][2]{};

    ZelParticleEmitter();

    void ZelEmitterInitialize(float x, float y, ZelParticleSystem* system,
                              ZelEmitterDefinition* definition);
    void Update();
    void UpdateSpawning();
    // Null when the particle pool is full.
    ZelParticle* SpawnParticle(int index, int count);
    void SystemMove(float x, float y);
    void DeleteParticle(ZelParticle* particle);
    void DeleteAll();
    void DeleteNonCrossFading();

    // Motion.
    bool UpdateParticle(ZelParticle* particle);
    void UpdateParticleField(ZelParticle* particle, ParticleField* field, float time, int index);
    void UpdateSystemField(ParticleField* field, float time, int index);
    float ParticleTrackEvaluate(FloatParameterTrack& track, ZelParticle* particle,
                                ParticleTracks index);
    float SystemTrackEvaluate(FloatParameterTrack& track, ParticleSystemTracks index);

    // Drawing.
    void Draw(Kova::Graphics* g, bool scalePositions);
    void DrawParticle(Kova::Graphics* g, ZelParticle* particle, bool scalePositions);
    static bool GetRenderParams(ZelParticle* particle, ParticleRenderParams* params);

    // Cross-fades.
    bool CrossFadeParticle(ZelParticle* particle, ZelParticleEmitter* target);
    void CrossFadeEmitter(ZelParticleEmitter* target);
    bool CrossFadeParticleToName(ZelParticle* particle, const char* name);

    ZelParticleHolder* Holder() const;
    bool HasFlag(int flag) const;
    // Visits each live particle from the head; the visit may delete the particle it is given.
    template<typename Visit> void ForEachParticle(Visit visit);
};

class ZelParticleSystem {
public:
    ParticleEffect mEffectType;
    ZelParticleDefinition* mDefinition;
    ZelParticleHolder* mHolder;
    ZelList<ParticleEmitterID> mEmitterList; // creation order
    bool mDead;
    // Set while an attachment carries the system; the effect system then leaves its update alone.
    bool mIsAttached;
    int32_t mRenderOrder;
    // While set, Update does nothing.
    bool mFrozen;

    ZelParticleSystem();
    ~ZelParticleSystem();
    ZelParticleSystem(const ZelParticleSystem&) = delete;
    ZelParticleSystem& operator=(const ZelParticleSystem&) = delete;

    void ZelParticleInitializeFromDef(float x, float y, int renderOrder,
                                      ZelParticleDefinition* definition, ParticleEffect effect);
    void Update();
    void Draw(Kova::Graphics* g, bool scalePositions);
    void SystemMove(float x, float y);
    // Frees every emitter and particle now; the system itself waits for the delete queue.
    void ParticleSystemDie();

    // Cross-fades and overrides by emitter name (ignoring case); a null name selects every
    // emitter.
    ZelEmitterDefinition* FindEmitterDefByName(const char* name);
    void CrossFade(const char* name);
    void OverrideColor(const char* name, const Kova::Color& color);
    void OverrideImage(const char* name, Kova::Image* image);
    void OverrideExtraAdditiveDraw(const char* name, bool enable);
    void OverrideScale(const char* name, float scale);

private:
    // Appends a new emitter of the definition at (x, y); null when the emitter pool is full.
    ZelParticleEmitter* AddEmitter(float x, float y, ZelEmitterDefinition* definition);
    // Visits each live emitter from the head, the next one fetched before each visit.
    template<typename Visit> void ForEachEmitter(Visit visit);
    template<typename Apply> void ForEmittersNamed(const char* name, Apply apply);
    friend class ZelParticleEmitter;
};

class ZelParticleHolder {
public:
    ZelLib::DataArray<ZelParticleSystem> mParticleSystems;
    ZelLib::DataArray<ZelParticleEmitter> mEmitters;
    ZelLib::DataArray<ZelParticle> mParticles;
    ZelAllocator mParticleListAllocator{};
    ZelAllocator mEmitterListAllocator{};

    ZelParticleHolder() = default;
    ~ZelParticleHolder();
    ZelParticleHolder(const ZelParticleHolder&) = delete;
    ZelParticleHolder& operator=(const ZelParticleHolder&) = delete;

    void InitializeHolder();
    void DisposeHolder();
    // Null when the system pool is full, the emitter pool cannot take every emitter of the
    // definition, or the effect is outside the loaded table. A system may come back dead.
    ZelParticleSystem* AllocParticleSystem(float x, float y, int renderOrder,
                                           ParticleEffect effect);
    ZelParticleSystem* AllocParticleSystemFromDef(float x, float y, int renderOrder,
                                                  ZelParticleDefinition* definition,
                                                  ParticleEffect effect);
    // More than 100 live systems, emitters or particles.
    bool IsOverLoaded() const;
};

template<typename Visit> void ZelParticleEmitter::ForEachParticle(Visit visit)
{
    ZelLib::DataArray<ZelParticle>& particles = Holder()->mParticles;
    for (ZelListIterator iter = mParticleList.GetHeadIter(); iter != nullptr;) {
        if (ZelParticle* particle = particles.DataArrayTryToGet(mParticleList.GetNextIter(iter)))
            visit(particle);
    }
}

template<typename Visit> void ZelParticleSystem::ForEachEmitter(Visit visit)
{
    for (ZelListIterator iter = mEmitterList.GetHeadIter(); iter != nullptr;) {
        if (ZelParticleEmitter* emitter =
                mHolder->mEmitters.DataArrayTryToGet(mEmitterList.GetNextIter(iter)))
            visit(emitter);
    }
}

// Shared by the particle modules.
// Toward zero; NaN gives 0 and values beyond the int range saturate.
int TruncateToInt(float value);
// age / (span - 1); a span of one tick has only the time 0.
float NormalisedAge(int age, int span);
// The fields of a kind the records keep interpolation values for.
int FieldCount(int count);

float FloatTrackEvaluateFromLastTime(const FloatParameterTrack& track, float time, float interp);
float CrossFadeLerp(float from, float to, bool fromSet, bool toSet, float fraction);
