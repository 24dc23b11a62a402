// The effect system: creates the holders, updates free-standing effects, frees dead ones.
#include "game/effects/EffectSystem.h"

#include "game/effects/Reanimation.h"
#include "game/effects/Trail.h"
#include "game/effects/ZelParticle.h"

EffectSystem* gEffectSystem = nullptr;

namespace {

template<typename Holder> void ReleaseHolder(Holder*& holder)
{
    if (holder == nullptr)
        return;
    holder->DisposeHolder();
    delete holder;
    holder = nullptr;
}

} // namespace

EffectSystem::~EffectSystem()
{
    ReleaseHolder(mParticleHolder);
    ReleaseHolder(mTrailHolder);
    ReleaseHolder(mReanimationHolder);
    if (gEffectSystem == this)
        gEffectSystem = nullptr;
}

void EffectSystem::EffectSystemInitialize()
{
    gEffectSystem = this;
    mParticleHolder = new ZelParticleHolder();
    mTrailHolder = new TrailHolder();
    mReanimationHolder = new ReanimationHolder();
    mParticleHolder->InitializeHolder();
    mTrailHolder->InitializeHolder();
    mReanimationHolder->InitializeHolder();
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
    ZelLib::DataArray<ZelParticleSystem>& systems = mParticleHolder->mParticleSystems;
    ZelParticleSystem* system = nullptr;
    while (systems.IterateNext(system)) {
        if (system->mDead)
            systems.DataArrayFree(system);
    }
    ZelLib::DataArray<Reanimation>& reanims = mReanimationHolder->mReanimations;
    Reanimation* reanim = nullptr;
    while (reanims.IterateNext(reanim)) {
        if (reanim->mDead)
            reanims.DataArrayFree(reanim);
    }
    ZelLib::DataArray<Trail>& trails = mTrailHolder->mTrails;
    Trail* trail = nullptr;
    while (trails.IterateNext(trail)) {
        if (trail->mDead)
            trails.DataArrayFree(trail);
    }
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
}

void EffectSystem::EffectSystemDispose()
{
    ReleaseHolder(mParticleHolder);
    ReleaseHolder(mTrailHolder);
    ReleaseHolder(mReanimationHolder);
    gEffectSystem = nullptr;
}
