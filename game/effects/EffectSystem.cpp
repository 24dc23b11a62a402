// The effect system: creates the holders, updates free-standing effects, frees dead ones.
#include "game/effects/EffectSystem.h"

#include "game/effects/Reanimation.h"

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
    ReleaseHolder(mReanimationHolder);
    if (gEffectSystem == this)
        gEffectSystem = nullptr;
}

void EffectSystem::EffectSystemInitialize()
{
    gEffectSystem = this;
    mReanimationHolder = new ReanimationHolder();
    mReanimationHolder->InitializeHolder();
}

void EffectSystem::Update()
{
    Reanimation* reanim = nullptr;
    while (mReanimationHolder->mReanimations.IterateNext(reanim)) {
        if (!reanim->mIsAttachment)
            reanim->Update(1);
    }
}

void EffectSystem::ProcessDeleteQueue()
{
    ZelLib::DataArray<Reanimation>& reanims = mReanimationHolder->mReanimations;
    Reanimation* reanim = nullptr;
    while (reanims.IterateNext(reanim)) {
        if (reanim->mDead)
            reanims.DataArrayFree(reanim);
    }
}

void EffectSystem::EffectSystemFreeAll() { mReanimationHolder->mReanimations.DataArrayFreeAll(); }

void EffectSystem::EffectSystemDispose()
{
    ReleaseHolder(mReanimationHolder);
    gEffectSystem = nullptr;
}
