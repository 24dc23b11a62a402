// Particle systems and emitters: the holder's pools, creating systems and emitters, the tick of
// each, spawning and launching particles, moving and deleting.
#include "game/effects/ZelParticle.h"

#include "framework/app/KovaAppBase.h"
#include "framework/util/MTRand.h"
#include "game/effects/ZelMath.h"

#include <algorithm>
#include <cmath>

namespace {

// Runs particle effects out of three fixed pools owned by a holder: systems, emitters and
// particles. The holder makes a system from a definition, the system starts its emitters, and each
// emitter launches particles and ticks them. Lists hold pool IDs rather than pointers, so an entry
// whose record is gone is skipped when its ID is looked up. The holder must be initialised before
// anything is allocated, and a system needs its holder pointer before it can add emitters. A
// system whose emitters are all finished only marks itself dead; its records are freed by
// ParticleSystemDie.
constexpr uint32_t kParticlePoolSize = 1024;
constexpr int kListGrowCount = 1024;
constexpr uint32_t kOverloadCount = 100;

bool AdaptiveRateOn()
{
    return Kova::gKovaAppBase != nullptr && Kova::gKovaAppBase->UseAdaptiveFrameRate();
}

// A point at distance along one edge of the box path; an edge of no length is its start.
float AlongEdge(float from, float to, float distance, float length)
{
    return length != 0.0f ? from + (to - from) * distance / length : from;
}

} // namespace

ZelParticle::ZelParticle() = default;

ZelParticleEmitter::ZelParticleEmitter() = default;

ZelParticleHolder* ZelParticleEmitter::Holder() const { return mSystem->mHolder; }

// The flag is a bit position, not a mask: flag 3 tests the value 8.
bool ZelParticleEmitter::HasFlag(int flag) const
{
    return (mDefinition->mParticleFlags & (1u << flag)) != 0;
}

void ZelParticleEmitter::ZelEmitterInitialize(float x, float y, ZelParticleSystem* system,
                                              ZelEmitterDefinition* definition)
{
    mSpawnAccumulator = 0;
    mSpawnedCount = 0;
    // One tick before the start, because the Update call at the end of this method raises it to 0.
    mEmitterAge = -1;
    mDead = false;
    mEmitterTime = -1;
    mEmitterLastTime = -1;
    mColorOverride = Kova::Color(255, 255, 255, 255);
    mExtraAdditiveDrawOverride = false;
    mImageOverride = nullptr;
    mFrameOverride = -1;
    mSystem = system;
    mDefinition = definition;
    mPosition = Kova::KovaVector2(x, y);
    mScaleOverride = 1.0f;
    mParticleList.SetAllocator(&system->mHolder->mParticleListAllocator);

    // Without a system duration of its own, the emitter lasts as long as its particle duration
    // track gives at interpolation 1. The minimum of one tick keeps the age comparison in Update
    // meaningful for tracks that evaluate to zero or less.
    int duration;
    if (FloatTrackIsSet(definition->mSystemDuration))
        duration =
            TruncateToInt(FloatTrackEvaluate(definition->mSystemDuration, 0, Kova::Rand(1.0f)));
    else
        duration = TruncateToInt(FloatTrackEvaluate(definition->mParticleDuration, 0, 1.0f));
    mEmitterDuration = std::max(duration, 1);

    for (int i = 0; i < FieldCount(definition->mSystemFieldCount); ++i) {
        mSystemFieldInterp[i][0] = Kova::Rand(1.0f);
        mSystemFieldInterp[i][1] = Kova::Rand(1.0f);
    }
    // Drawn once and kept, so a track with a random spread stays on one course for the emitter's
    // life. They must be set before the Update below, which already evaluates the spawn tracks.
    for (float& interp : mTrackInterp)
        interp = Kova::Rand(1.0f);
    // The first tick runs here, before AddEmitter has put the emitter into the system's list, so
    // the emitter may already own particles when it is linked.
    Update();
}

void ZelParticleEmitter::Update()
{
    if (mDead)
        return;
    ++mEmitterAge;
    bool finishing = false;
    // With a duration of 10 the ages run from 0 to 9. On reaching 10 a looping emitter returns to
    // 0; any other is held at 9 and asks to finish again on each later tick.
    if (mEmitterAge >= mEmitterDuration) {
        if (HasFlag(PARTICLE_SYSTEM_LOOPS)) {
            mEmitterAge = 0;
        } else {
            mEmitterAge = mEmitterDuration - 1;
            finishing = true;
        }
    }
    if (mCrossFadeCountdown > 0 && --mCrossFadeCountdown == 0)
        finishing = true;
    // An emitter fading into another has no reason to go on once that target is freed or dead.
    if (mCrossFadeEmitterID != 0) {
        ZelParticleEmitter* target = Holder()->mEmitters.DataArrayTryToGet(mCrossFadeEmitterID);
        if (target == nullptr || target->mDead)
            finishing = true;
    }
    mEmitterTime = NormalisedAge(mEmitterAge, mEmitterDuration);

    for (int i = 0; i < FieldCount(mDefinition->mSystemFieldCount); ++i)
        UpdateSystemField(&mDefinition->mSystemFields[i], mEmitterTime, i);

    // Existing particles move before new ones are launched. SpawnParticle gives each newcomer its
    // own first update, so spawning earlier would move newcomers twice in one tick.
    ForEachParticle([this](ZelParticle* particle) {
        if (!UpdateParticle(particle))
            DeleteParticle(particle);
    });

    UpdateSpawning();

    // Comes after spawning, so particles launched in this tick are removed too unless they are
    // fading out. The emitter dies only when the list is empty, which lets running cross-fades end
    // first.
    if (finishing) {
        DeleteNonCrossFading();
        if (mParticleList.IsEmpty()) {
            mDead = true;
            return;
        }
    }
    // Stored last, so that during the next tick it still holds the time of this one.
    mEmitterLastTime = mEmitterTime;
}

void ZelParticleEmitter::UpdateSpawning()
{
    ZelParticleEmitter* target = mCrossFadeEmitterID != 0
                                     ? Holder()->mEmitters.DataArrayTryToGet(mCrossFadeEmitterID)
                                     : nullptr;
    // During a cross-fade the target's tracks set the rate and the limits, while the accumulator,
    // the launch count and the particles remain those of this emitter.
    ZelParticleEmitter* source = target != nullptr ? target : this;
    ZelEmitterDefinition& def = *source->mDefinition;

    // The rate counts launches per hundred ticks. At 250 each tick adds 2.5: the first launches 2
    // and carries 0.5, the next reaches 3.0 and launches 3.
    mSpawnAccumulator += source->SystemTrackEvaluate(def.mSpawnRate, TRACK_SPAWN_RATE) * 0.01f;
    int count = TruncateToInt(mSpawnAccumulator);
    mSpawnAccumulator -= float(count);

    const int active = mParticleList.GetSize();
    int limit =
        TruncateToInt(source->SystemTrackEvaluate(def.mSpawnMinActive, TRACK_SPAWN_MIN_ACTIVE));
    // A negative limit means none. The minimum raises the count and the maximum is applied
    // afterwards, so the maximum wins when they conflict. With 3 active, a minimum of 8 asks for 5
    // and a maximum of 6 cuts that to 3. The count can turn negative, in which case the loop below
    // launches nothing.
    if (limit >= 0)
        count = std::max(count, limit - active);
    limit = TruncateToInt(source->SystemTrackEvaluate(def.mSpawnMaxActive, TRACK_SPAWN_MAX_ACTIVE));
    if (limit >= 0)
        count = std::min(count, limit - active);
    // Limits the total launched over the emitter's life, not those alive now, so the death of a
    // particle does not make room for another.
    if (FloatTrackIsSet(def.mSpawnMaxLaunched)) {
        limit = TruncateToInt(
            source->SystemTrackEvaluate(def.mSpawnMaxLaunched, TRACK_SPAWN_MAX_LAUNCHED));
        count = std::min(count, limit - mSpawnedCount);
    }

    for (int i = 0; i < count; ++i) {
        ZelParticle* particle = SpawnParticle(i, count);
        // Only a full pool refuses, and nothing frees a slot before the next tick.
        if (particle == nullptr)
            break;
        if (target != nullptr)
            CrossFadeParticle(particle, target);
    }
}

ZelParticle* ZelParticleEmitter::SpawnParticle(int index, int count)
{
    ZelLib::DataArray<ZelParticle>& particles = Holder()->mParticles;
    if (particles.mLiveCount >= particles.mSlotCount)
        return nullptr;
    ZelParticle* particle = particles.DataArrayAlloc();
    if (particle == nullptr)
        return nullptr;
    ZelEmitterDefinition& def = *mDefinition;
    const float time = mEmitterTime;

    for (int i = 0; i < FieldCount(def.mParticleFieldCount); ++i) {
        particle->mFieldInterp[i][0] = Kova::Rand(1.0f);
        particle->mFieldInterp[i][1] = Kova::Rand(1.0f);
    }
    for (float& interp : particle->mTrackInterp)
        interp = Kova::Rand(1.0f);
    const float rd = Kova::Rand(1.0f);
    const float rs = Kova::Rand(1.0f);
    const float rx = Kova::Rand(1.0f);
    const float ry = Kova::Rand(1.0f);

    // At least one tick, which also keeps the range for the random starting age below positive.
    particle->mLifetime =
        std::max(TruncateToInt(FloatTrackEvaluate(def.mParticleDuration, time, rd)), 1);
    particle->mAge = 0;
    particle->mEmitter = this;
    particle->mTime = -1;
    particle->mLastTime = -1;
    if (HasFlag(PARTICLE_RANDOM_START_TIME))
        particle->mAge = Kova::Rand(particle->mLifetime);

    const float speed = FloatTrackEvaluate(def.mLaunchSpeed, time, rs) * 0.01f;
    const float ra = Kova::Rand(1.0f);
    auto launchAngle = [&] { return DegToRad(FloatTrackEvaluate(def.mLaunchAngle, time, ra)); };
    float angle;
    switch (def.mEmitterType) {
    case EMITTER_CIRCLE_PATH:
        // The path value is a fraction of a full turn: 0.25 starts the particle a quarter of the
        // way round.
        angle = SystemTrackEvaluate(def.mEmitterPath, TRACK_EMITTER_PATH) * kTwoPi + launchAngle();
        break;
    case EMITTER_CIRCLE_EVEN_SPACING:
        // Spacing is shared among the launches of this tick alone: with a count of 4, index 1 sits
        // at a quarter turn.
        angle = float(index) * kTwoPi / float(std::max(count, 1)) + launchAngle();
        break;
    default:
        // A launch angle track that is constantly zero stands for every direction, not for the
        // angle 0.
        angle = FloatTrackIsConstantZero(def.mLaunchAngle) ? Kova::Rand(kTwoPi) : launchAngle();
        break;
    }
    // Sine drives x and cosine drives y, so angle 0 points along +y and a quarter turn along +x.
    // The circle types use the same pair for the offset, so a positive radius and speed send
    // particles straight outward.
    const float sinA = std::sin(angle);
    const float cosA = std::cos(angle);

    float ox = 0;
    float oy = 0;
    switch (def.mEmitterType) {
    case EMITTER_CIRCLE:
    case EMITTER_CIRCLE_PATH:
    case EMITTER_CIRCLE_EVEN_SPACING: {
        const float radius = FloatTrackEvaluate(def.mEmitterRadius, time, Kova::Rand(1.0f));
        ox = sinA * radius;
        oy = cosA * radius;
        break;
    }
    case EMITTER_BOX:
        ox = FloatTrackEvaluate(def.mEmitterBoxX, time, Kova::Rand(1.0f));
        oy = FloatTrackEvaluate(def.mEmitterBoxY, time, Kova::Rand(1.0f));
        break;
    case EMITTER_BOX_PATH: {
        const float along = SystemTrackEvaluate(def.mEmitterPath, TRACK_EMITTER_PATH);
        // Interpolation 0 and 1 give the two ends of each track, which are taken as opposite
        // corners of the box.
        const float x0 = FloatTrackEvaluate(def.mEmitterBoxX, time, 0);
        const float x1 = FloatTrackEvaluate(def.mEmitterBoxX, time, 1);
        const float y0 = FloatTrackEvaluate(def.mEmitterBoxY, time, 0);
        const float y1 = FloatTrackEvaluate(def.mEmitterBoxY, time, 1);
        const float w = x1 - x0;
        const float h = y1 - y0;
        // Distance walked round the perimeter: up x0, across y1, back along x1, then back along
        // y0. For a box from (0,0) to (100,50) and a fraction of 0.25, d is 75; the first edge
        // uses up 50, so the point is (25,50).
        const float d = (h + w + h + w) * along;
        if (d < h) {
            ox = x0;
            oy = AlongEdge(y0, y1, d, h);
        } else if (d < h + w) {
            ox = AlongEdge(x0, x1, d - h, w);
            oy = y1;
        } else if (d < h + w + h) {
            ox = x1;
            oy = AlongEdge(y1, y0, d - h - w, h);
        } else {
            ox = AlongEdge(x1, x0, d - h - w - h, w);
            oy = y0;
        }
        break;
    }
    default:
        break;
    }
    const float skewX = FloatTrackEvaluate(def.mEmitterSkewX, time, Kova::Rand(1.0f));
    const float skewY = FloatTrackEvaluate(def.mEmitterSkewY, time, Kova::Rand(1.0f));
    // Both axes skew from the unskewed offsets. The emitter offset is added afterwards and is
    // therefore not skewed.
    particle->mPosition =
        Kova::KovaVector2(mPosition.mX + ox + oy * skewX, mPosition.mY + oy + ox * skewY);
    particle->mVelocity = Kova::KovaVector2(sinA * speed, cosA * speed);
    particle->mPosition += Kova::KovaVector2(FloatTrackEvaluate(def.mEmitterOffsetX, time, rx),
                                             FloatTrackEvaluate(def.mEmitterOffsetY, time, ry));

    particle->mAnimPhase = 0;
    // A still image with several frames picks one at random; an animated one starts from frame 0.
    particle->mFrame = def.mAnimated == 0 && !FloatTrackIsSet(def.mAnimationRate)
                           ? Kova::Rand(def.mImageFrames)
                           : 0;
    if (HasFlag(PARTICLE_RANDOM_LAUNCH_SPIN))
        particle->mSpinAngle = Kova::Rand(kTwoPi);
    else if (HasFlag(PARTICLE_ALIGN_LAUNCH_SPIN))
        particle->mSpinAngle = angle;
    else
        particle->mSpinAngle = 0;
    particle->mSpinVelocity = 0;
    particle->mFadeOutDuration = 0;
    particle->mCrossFadeSourceID = 0;

    // Linked before its first update, because DeleteParticle looks for the particle's node in this
    // list when that update reports the end.
    mParticleList.AddHead(particles.DataArrayGetID(particle));
    ++mSpawnedCount;
    if (!UpdateParticle(particle)) {
        DeleteParticle(particle);
        return nullptr;
    }
    return particle;
}

void ZelParticleEmitter::SystemMove(float x, float y)
{
    const float dx = x - mPosition.mX;
    const float dy = y - mPosition.mY;
    if (FloatApproxEqual(dx, 0) && FloatApproxEqual(dy, 0))
        return;
    mPosition = Kova::KovaVector2(x, y);
    // With this flag only later launches start from the new position; otherwise live particles
    // shift by the same distance as the emitter.
    if (HasFlag(PARTICLE_PARTICLES_DONT_FOLLOW))
        return;
    ForEachParticle(
        [&](ZelParticle* particle) { particle->mPosition += Kova::KovaVector2(dx, dy); });
}

void ZelParticleEmitter::DeleteParticle(ZelParticle* particle)
{
    ZelLib::DataArray<ZelParticle>& particles = Holder()->mParticles;
    // A particle that is fading in owns the one it replaces, so the source goes with it, through
    // its own emitter because that emitter's list holds the node. The lookup by ID copes with a
    // source that has already gone.
    if (particle->mCrossFadeSourceID != 0) {
        if (ZelParticle* source = particles.DataArrayTryToGet(particle->mCrossFadeSourceID))
            source->mEmitter->DeleteParticle(source);
        particle->mCrossFadeSourceID = 0;
    }
    // The ID is read and the node unlinked while the record is still live; freeing first would
    // leave no valid ID to search for.
    if (ZelListIterator node = mParticleList.Find(particles.DataArrayGetID(particle)))
        mParticleList.RemoveAt(node);
    particles.DataArrayFree(particle);
}

// Empties the list without following cross-fade sources, which stay with the emitters that own
// them.
void ZelParticleEmitter::DeleteAll()
{
    ZelLib::DataArray<ZelParticle>& particles = Holder()->mParticles;
    while (!mParticleList.IsEmpty()) {
        if (ZelParticle* particle = particles.DataArrayTryToGet(mParticleList.RemoveHead()))
            particles.DataArrayFree(particle);
    }
}

void ZelParticleEmitter::DeleteNonCrossFading()
{
    ForEachParticle([this](ZelParticle* particle) {
        if (particle->mFadeOutDuration < 1)
            DeleteParticle(particle);
    });
}

ZelParticleSystem::ZelParticleSystem()
    : mEffectType(PARTICLE_MELON_IMPACT) // row 0 until made from the table
    , mDefinition(nullptr)
    , mHolder(nullptr)
    , mDead(false)
    , mIsAttached(false)
    , mRenderOrder(0)
    , mFrozen(false)
{
}

// Safe to run after an earlier ParticleSystemDie, since the emitter list is then empty and nothing
// is freed twice.
ZelParticleSystem::~ZelParticleSystem() { ParticleSystemDie(); }

void ZelParticleSystem::ZelParticleInitializeFromDef(float x, float y, int renderOrder,
                                                     ZelParticleDefinition* definition,
                                                     ParticleEffect effect)
{
    mDefinition = definition;
    mRenderOrder = renderOrder;
    mEffectType = effect;
    mEmitterList.SetAllocator(&mHolder->mEmitterListAllocator);
    for (int i = 0; i < definition->mEmitterDefCount; ++i) {
        ZelEmitterDefinition* emitterDef = &definition->mEmitterDefs[i];
        // An emitter definition with a cross-fade duration is a fade target, so it is not started
        // along with the system.
        if (FloatTrackIsSet(emitterDef->mCrossFadeDuration))
            continue;
        // Tested at each flagged emitter, so emitters added earlier in this loop count toward the
        // load and are freed again when the system gives up.
        if ((emitterDef->mParticleFlags & (1u << PARTICLE_DIE_IF_OVERLOADED)) != 0 &&
            mHolder->IsOverLoaded()) {
            ParticleSystemDie();
            return;
        }
        AddEmitter(x, y, emitterDef);
    }
}

ZelParticleEmitter* ZelParticleSystem::AddEmitter(float x, float y,
                                                  ZelEmitterDefinition* definition)
{
    ZelParticleEmitter* emitter = mHolder->mEmitters.DataArrayAlloc();
    if (emitter == nullptr)
        return nullptr;
    emitter->ZelEmitterInitialize(x, y, this, definition);
    mEmitterList.AddTail(mHolder->mEmitters.DataArrayGetID(emitter));
    return emitter;
}

void ZelParticleSystem::Update()
{
    if (mFrozen)
        return;
    bool alive = false;
    ForEachEmitter([&](ZelParticleEmitter* emitter) {
        emitter->Update();
        // Adds two ticks to the one above, three in all. An emitter that died in an earlier one
        // returns at once.
        if (AdaptiveRateOn()) {
            emitter->Update();
            emitter->Update();
        }
        // A fade target keeps the system alive only while it has particles, whereas an ordinary
        // emitter does so until it is marked dead.
        const bool fadeTarget = FloatTrackIsSet(emitter->mDefinition->mCrossFadeDuration);
        if (fadeTarget ? !emitter->mParticleList.IsEmpty() : !emitter->mDead)
            alive = true;
    });
    if (!alive)
        mDead = true;
}

void ZelParticleSystem::SystemMove(float x, float y)
{
    ForEachEmitter([&](ZelParticleEmitter* emitter) { emitter->SystemMove(x, y); });
}

void ZelParticleSystem::ParticleSystemDie()
{
    if (mHolder != nullptr) {
        // Particles are freed before their emitter because they point back to it. The list nodes
        // stay in place during the walk and are released together afterwards.
        ForEachEmitter([this](ZelParticleEmitter* emitter) {
            emitter->DeleteAll();
            mHolder->mEmitters.DataArrayFree(emitter);
        });
    }
    mEmitterList.RemoveAll();
    mDead = true;
}

ZelParticleHolder::~ZelParticleHolder() { DisposeHolder(); }

void ZelParticleHolder::InitializeHolder()
{
    mParticleSystems.DataArrayInitialize(kParticlePoolSize, "particle systems");
    mEmitters.DataArrayInitialize(kParticlePoolSize, "emitters");
    mParticles.DataArrayInitialize(kParticlePoolSize, "particles");
    // The nodes of this platform's lists, not a fixed byte count: a smaller element would let
    // every node overrun its neighbour.
    mParticleListAllocator.Dispose();
    mParticleListAllocator.Initialize(kListGrowCount, sizeof(ZelList<ParticleID>::Node));
    mEmitterListAllocator.Dispose();
    mEmitterListAllocator.Initialize(kListGrowCount, sizeof(ZelList<ParticleEmitterID>::Node));
}

void ZelParticleHolder::DisposeHolder()
{
    // Systems first: their destructors free their emitters and particles from the other pools.
    mParticleSystems.DataArrayDispose();
    mEmitters.DataArrayDispose();
    mParticles.DataArrayDispose();
    // The allocators go after the pools, because the lists inside systems and emitters hand their
    // nodes back while those are being destroyed.
    mParticleListAllocator.Dispose();
    mEmitterListAllocator.Dispose();
}

ZelParticleSystem* ZelParticleHolder::AllocParticleSystem(float x, float y, int renderOrder,
                                                          ParticleEffect effect)
{
    if (gParticleDefArray == nullptr || effect < 0 || effect >= gParticleDefCount)
        return nullptr;
    return AllocParticleSystemFromDef(x, y, renderOrder, &gParticleDefArray[effect], effect);
}

ZelParticleSystem* ZelParticleHolder::AllocParticleSystemFromDef(float x, float y, int renderOrder,
                                                                 ZelParticleDefinition* definition,
                                                                 ParticleEffect effect)
{
    // Room is checked before anything is taken, so a refusal leaves nothing to undo.
    if (mParticleSystems.mLiveCount >= mParticleSystems.mSlotCount)
        return nullptr;
    // Counts every emitter definition, including fade targets that are not started yet. With 1020
    // live emitters and 1024 slots, a definition of 5 is refused. The 64-bit sum cannot wrap.
    const int64_t emitters = std::max<int64_t>(definition->mEmitterDefCount, 0);
    if (int64_t(mEmitters.mLiveCount) + emitters > int64_t(mEmitters.mSlotCount))
        return nullptr;
    ZelParticleSystem* system = mParticleSystems.DataArrayAlloc();
    // Must precede the initialisation, which takes its list allocator and emitter slots from the
    // holder.
    system->mHolder = this;
    system->ZelParticleInitializeFromDef(x, y, renderOrder, definition, effect);
    return system;
}

bool ZelParticleHolder::IsOverLoaded() const
{
    return mParticleSystems.mLiveCount > kOverloadCount || mEmitters.mLiveCount > kOverloadCount ||
           mParticles.mLiveCount > kOverloadCount;
}
