// The effect system: creates the holders, updates free-standing effects, frees dead ones.
#include "game/effects/EffectSystem.h"

#include "game/effects/Attachment.h"
#include "game/effects/Reanimation.h"
#include "game/effects/Trail.h"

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
    ReleaseHolder(mTrailHolder);
    ReleaseHolder(mReanimationHolder);
    ReleaseHolder(mAttachmentHolder);
    if (gEffectSystem == this)
        gEffectSystem = nullptr;
}

void EffectSystem::EffectSystemInitialize()
{
    gEffectSystem = this;
    mTrailHolder = new TrailHolder();
    mReanimationHolder = new ReanimationHolder();
    mAttachmentHolder = new AttachmentHolder();
    mTrailHolder->InitializeHolder();
    mReanimationHolder->InitializeHolder();
    mAttachmentHolder->InitializeHolder();
}

void EffectSystem::Update()
{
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
    ZelLib::DataArray<Attachment>& attachments = mAttachmentHolder->mAttachments;
    Attachment* attachment = nullptr;
    while (attachments.IterateNext(attachment)) {
        if (attachment->mDead)
            attachments.DataArrayFree(attachment);
    }
}

void EffectSystem::EffectSystemFreeAll()
{
    mTrailHolder->mTrails.DataArrayFreeAll();
    mReanimationHolder->mReanimations.DataArrayFreeAll();
    mAttachmentHolder->mAttachments.DataArrayFreeAll();
}

void EffectSystem::EffectSystemDispose()
{
    ReleaseHolder(mTrailHolder);
    ReleaseHolder(mReanimationHolder);
    ReleaseHolder(mAttachmentHolder);
    gEffectSystem = nullptr;
}
