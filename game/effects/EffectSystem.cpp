// The effect system: creates the holders, updates free-standing effects, frees dead ones.
#include "game/effects/EffectSystem.h"

#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/Trail.h"
#include "game/effects/ZelParticle.h"

// Runs the four effect pools: EffectSystemInitialize creates the holders and sets gEffectSystem,
// Update steps the effects nothing carries, and ProcessDeleteQueue frees what has died. Dying only
// sets mDead, so an effect keeps its slot until that separate pass. Update, ProcessDeleteQueue and
// EffectSystemFreeAll use the holders without a null check, so they may run only between
// EffectSystemInitialize and EffectSystemDispose.
EffectSystem* gEffectSystem = nullptr;

namespace {

// Takes the member by reference and nulls it, so the destructor finds nothing left to release
// after EffectSystemDispose.
template<typename Holder> void ReleaseHolder(Holder*& holder)
{
    if (holder == nullptr)
        return;
    holder->DisposeHolder();
    delete holder;
    holder = nullptr;
}

template<typename T> void FreeDead(ZelLib::DataArray<T>& pool)
{
    // Null starts the walk. An item is freed while it is the iterator's position, so IterateNext
    // must be able to step on from a freed slot.
    T* item = nullptr;
    while (pool.IterateNext(item)) {
        if (item->mDead)
            pool.DataArrayFree(item);
    }
}

} // namespace

EffectSystem::~EffectSystem()
{
    ReleaseHolder(mParticleHolder);
    ReleaseHolder(mTrailHolder);
    ReleaseHolder(mReanimationHolder);
    // Last, because destroying a reanimation that is still alive calls AttachmentDie for its
    // tracks.
    ReleaseHolder(mAttachmentHolder);
    // Another system may have been registered since; its pointer must survive.
    if (gEffectSystem == this)
        gEffectSystem = nullptr;
}

void EffectSystem::EffectSystemInitialize()
{
    gEffectSystem = this;
    mParticleHolder = new ZelParticleHolder();
    mTrailHolder = new TrailHolder();
    mReanimationHolder = new ReanimationHolder();
    mAttachmentHolder = new AttachmentHolder();
    mParticleHolder->InitializeHolder();
    mTrailHolder->InitializeHolder();
    mReanimationHolder->InitializeHolder();
    mAttachmentHolder->InitializeHolder();
}

void EffectSystem::Update()
{
    ZelParticleSystem* system = nullptr;
    while (mParticleHolder->mParticleSystems.IterateNext(system)) {
        if (!system->mIsAttached)
            system->Update();
    }
    Reanimation* reanim = nullptr;
    while (mReanimationHolder->mReanimations.IterateNext(reanim)) {
        // A carried reanimation is stepped through its parent's attachment; updating it here too
        // would advance it twice in a tick.
        if (!reanim->mIsAttachment)
            reanim->Update(1);
    }
    Trail* trail = nullptr;
    while (mTrailHolder->mTrails.IterateNext(trail)) {
        if (!trail->mIsAttachment)
            trail->Update();
    }
}

void EffectSystem::ProcessDeleteQueue()
{
    FreeDead(mParticleHolder->mParticleSystems);
    FreeDead(mReanimationHolder->mReanimations);
    FreeDead(mTrailHolder->mTrails);
    FreeDead(mAttachmentHolder->mAttachments);
}

void EffectSystem::EffectSystemFreeAll()
{
    mParticleHolder->mParticleSystems.DataArrayFreeAll();
    mParticleHolder->mEmitters.DataArrayFreeAll();
    mParticleHolder->mParticles.DataArrayFreeAll();
    mParticleHolder->mParticleListAllocator.FreeAll();
    mParticleHolder->mEmitterListAllocator.FreeAll();
    mTrailHolder->mTrails.DataArrayFreeAll();
    mReanimationHolder->mReanimations.DataArrayFreeAll();
    mAttachmentHolder->mAttachments.DataArrayFreeAll();
}

void EffectSystem::EffectSystemDispose()
{
    ReleaseHolder(mParticleHolder);
    ReleaseHolder(mTrailHolder);
    ReleaseHolder(mReanimationHolder);
    ReleaseHolder(mAttachmentHolder);
    gEffectSystem = nullptr;
}
