// Attachments: every effect is looked up by id in its own pool at each use, so an effect freed
// since is skipped rather than reached through a kept pointer.
#include "game/effects/Attachment.h"

#include "game/app/LayoutConstants.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/Trail.h"
#include "game/effects/ZelParticle.h"
#include "platform/Log.h"

namespace {

// Moves, draws, recolours and ends groups of effects for a host that keeps only an attachment id.
// AttachParticle, AttachTrail and AttachReanim go through CreateEffectAttachment, which allocates
// an attachment when the id has no usable one and writes the new id back. The host then hands that
// id to the free functions, which resolve it and forward to Attachment's methods; those walk the
// entries and mostly recurse into nested attachments. Killing or detaching empties an attachment
// and marks it dead without freeing its slot. The shared state is gEffectSystem: while it or a
// holder is null, lookups find nothing.
constexpr uint32_t kAttachmentPoolSize = 1024;

// Null covers three cases alike: no effect system, no holder, or an id whose slot was freed or
// reused. Callers therefore need only one check, also during startup and teardown.
ZelParticleSystem* FindParticleSystem(uint32_t id)
{
    if (gEffectSystem == nullptr || gEffectSystem->mParticleHolder == nullptr)
        return nullptr;
    return gEffectSystem->mParticleHolder->mParticleSystems.DataArrayTryToGet(id);
}

Trail* FindTrail(uint32_t id)
{
    if (gEffectSystem == nullptr || gEffectSystem->mTrailHolder == nullptr)
        return nullptr;
    return gEffectSystem->mTrailHolder->mTrails.DataArrayTryToGet(id);
}

Reanimation* FindReanim(uint32_t id)
{
    if (gEffectSystem == nullptr || gEffectSystem->mReanimationHolder == nullptr)
        return nullptr;
    return gEffectSystem->mReanimationHolder->mReanimations.DataArrayTryToGet(id);
}

// Finds an attachment until its slot is freed, so one already marked dead is still returned.
// Callers that care, such as CreateEffectAttachment, test mDead themselves.
Attachment* FindAttachment(uint32_t id)
{
    if (gEffectSystem == nullptr || gEffectSystem->mAttachmentHolder == nullptr)
        return nullptr;
    return gEffectSystem->mAttachmentHolder->mAttachments.DataArrayTryToGet(id);
}

// Visits the entries whose effect is found, in attach order, handing each the one effect of
// its kind (the others null). The visitor may clear the entry's id.
template<typename Visit> void ForEachFound(Attachment& attachment, Visit visit)
{
    // The count is read again on each pass, so a visitor that ends up emptying this same
    // attachment also ends the walk.
    for (int i = 0; i < attachment.mEffectCount; ++i) {
        AttachEffect& entry = attachment.mEffects[i];
        // An entry of any other type is passed over here, whereas Update drops it.
        switch (entry.mEffectType) {
        case EFFECT_PARTICLE:
            if (ZelParticleSystem* system = FindParticleSystem(entry.mEffectID))
                visit(entry, system, nullptr, nullptr, nullptr);
            break;
        case EFFECT_TRAIL:
            if (Trail* trail = FindTrail(entry.mEffectID))
                visit(entry, nullptr, trail, nullptr, nullptr);
            break;
        case EFFECT_REANIM:
            if (Reanimation* reanim = FindReanim(entry.mEffectID))
                visit(entry, nullptr, nullptr, reanim, nullptr);
            break;
        case EFFECT_ATTACHMENT:
            if (Attachment* nested = FindAttachment(entry.mEffectID))
                visit(entry, nullptr, nullptr, nullptr, nested);
            break;
        }
    }
}

// Zeroes the ids before the count, as the loop needs the old count. With no entries left, the
// later destructor finds nothing to kill, which is what lets detached effects outlive their
// attachment.
void EmptyAndDie(Attachment& attachment)
{
    for (int i = 0; i < attachment.mEffectCount; ++i)
        attachment.mEffects[i].mEffectID = 0;
    attachment.mEffectCount = 0;
    attachment.mDead = true;
}

} // namespace

// The pool runs this before it overwrites the slot's id word, so the dying attachment can still be
// found by id during the call. After an earlier AttachmentDie or Detach the list is empty and this
// does nothing more.
Attachment::~Attachment() { AttachmentDie(); }

// Each entry must prove that it stays: its effect has to be found and, for the three kinds other
// than nested attachments, not be dead. Whatever fails is removed on the spot.
void Attachment::Update(int steps)
{
    int i = 0;
    while (i < mEffectCount) {
        AttachEffect& entry = mEffects[i];
        bool stays = false;
        switch (entry.mEffectType) {
        case EFFECT_PARTICLE:
            if (ZelParticleSystem* system = FindParticleSystem(entry.mEffectID);
                system != nullptr && !system->mDead) {
                system->Update();
                stays = true;
            }
            break;
        case EFFECT_TRAIL:
            if (Trail* trail = FindTrail(entry.mEffectID); trail != nullptr && !trail->mDead) {
                trail->Update();
                stays = true;
            }
            break;
        case EFFECT_REANIM:
            if (Reanimation* reanim = FindReanim(entry.mEffectID);
                reanim != nullptr && !reanim->mDead) {
                reanim->Update(steps);
                stays = true;
            }
            break;
        case EFFECT_ATTACHMENT:
            // Only the lookup counts here, not mDead: a nested attachment that has died keeps its
            // entry until its slot is freed.
            if (Attachment* nested = FindAttachment(entry.mEffectID)) {
                nested->Update(1);
                stays = true;
            }
            break;
        }
        if (stays) {
            ++i;
            continue;
        }
        // Closes the gap and leaves i alone, since the next entry now sits at i. With entries A,
        // B, C and B dead, C moves to index 1, the count becomes 2 and index 1 is looked at again;
        // advancing would skip C's update.
        for (int j = i + 1; j < mEffectCount; ++j)
            mEffects[j - 1] = mEffects[j];
        --mEffectCount;
    }
    // Also true for an attachment that was empty to begin with, so one that never received an
    // entry dies at its first update.
    if (mEffectCount == 0)
        mDead = true;
}

void Attachment::SetPosition(const Kova::KovaVector2& hostPoint)
{
    ForEachFound(*this, [&](AttachEffect& entry, ZelParticleSystem* system, Trail* trail,
                            Reanimation* reanim, Attachment* nested) {
        // The offset is applied to the host's point. With the plain offset made at attach time
        // this is an addition: offset (10, -5) and host (100, 200) give (110, 195).
        const Kova::KovaVector2 p = entry.mOffset * hostPoint;
        if (system != nullptr)
            system->SystemMove(p.mX, p.mY);
        if (trail != nullptr)
            trail->AddPoint(p.mX, p.mY);
        // Animations take the point through Kova::Scale, while particles and trails get it as it
        // is.
        if (reanim != nullptr)
            reanim->SetPosition(Kova::Scale(p.mX), Kova::Scale(p.mY));
        // The moved point becomes the nested attachment's host point, so offsets add up level by
        // level.
        if (nested != nullptr)
            nested->SetPosition(p);
    });
}

void Attachment::SetMatrix(const Kova::KovaTransform2D& hostMatrix)
{
    ForEachFound(*this, [&](AttachEffect& entry, ZelParticleSystem* system, Trail* trail,
                            Reanimation* reanim, Attachment* nested) {
        // The host matrix stands on the left, so the host's rotation and scale also act on the
        // entry's offset. Swapping the factors would leave the offset unturned when the host
        // turns.
        const Kova::KovaTransform2D m = hostMatrix * entry.mOffset;
        // Particle systems and trails take only the translation, m02 and m12; animations and
        // nested attachments get the whole matrix.
        if (system != nullptr)
            system->SystemMove(m.m02, m.m12);
        // Sets the trail's centre and adds no point, unlike SetPosition.
        if (trail != nullptr)
            trail->mTrailCenter = Kova::KovaVector2(m.m02, m.m12);
        if (reanim != nullptr)
            reanim->mOverlayMatrix = m;
        if (nested != nullptr)
            nested->SetMatrix(m);
    });
}

// Reaches entries marked mDontPropagateColor too; only PropogateColor honours that flag. Trails
// are left alone.
void Attachment::OverrideColor(const Kova::Color& color)
{
    ForEachFound(*this, [&](AttachEffect&, ZelParticleSystem* system, Trail*, Reanimation* reanim,
                            Attachment* nested) {
        if (system != nullptr)
            system->OverrideColor(nullptr, color);
        if (reanim != nullptr)
            reanim->mColorOverride = color;
        if (nested != nullptr)
            nested->OverrideColor(color);
    });
}

// Scales the effects themselves; the entry offsets keep their length. Trails are left alone.
void Attachment::OverrideScale(float scale)
{
    ForEachFound(*this, [&](AttachEffect&, ZelParticleSystem* system, Trail*, Reanimation* reanim,
                            Attachment* nested) {
        if (system != nullptr)
            system->OverrideScale(nullptr, scale);
        if (reanim != nullptr)
            reanim->OverrideScale(scale, scale);
        if (nested != nullptr)
            nested->OverrideScale(scale);
    });
}

void Attachment::Draw(Kova::Graphics* g, bool parentHidden, bool scaleParticles)
{
    ForEachFound(*this, [&](AttachEffect& entry, ZelParticleSystem* system, Trail* trail,
                            Reanimation* reanim, Attachment* nested) {
        // Both conditions must hold, so a hidden parent still shows entries without the flag.
        // Nested attachments receive parentHidden and test their own entries the same way.
        if (parentHidden && entry.mDontDrawIfParentHidden)
            return;
        if (system != nullptr)
            system->Draw(g, scaleParticles);
        if (trail != nullptr)
            trail->Draw(g);
        if (reanim != nullptr)
            reanim->Draw(g);
        // Nested attachments always scale their particles.
        if (nested != nullptr)
            nested->Draw(g, parentHidden, true);
    });
}

// Suppose A carries B and B carries A. A clears its entry for B, B clears its entry for A, and the
// second visit to A finds id 0 there, so the recursion ends.
void Attachment::AttachmentDie()
{
    ForEachFound(*this, [&](AttachEffect& entry, ZelParticleSystem* system, Trail* trail,
                            Reanimation* reanim, Attachment* nested) {
        // Cleared first, so that an attachment reached again through its own effects stops.
        entry.mEffectID = 0;
        if (system != nullptr)
            system->ParticleSystemDie();
        if (trail != nullptr)
            trail->mDead = true;
        if (reanim != nullptr)
            reanim->ReanimationDie();
        if (nested != nullptr)
            nested->AttachmentDie();
    });
    EmptyAndDie(*this);
}

// Clears the attached mark on each effect found instead of killing it. Nested attachments are
// detached in turn, so they end up empty and dead while their effects go on.
void Attachment::Detach()
{
    ForEachFound(*this, [&](AttachEffect& entry, ZelParticleSystem* system, Trail* trail,
                            Reanimation* reanim, Attachment* nested) {
        entry.mEffectID = 0;
        if (system != nullptr)
            system->mIsAttached = false;
        if (trail != nullptr)
            trail->mIsAttachment = false;
        if (reanim != nullptr)
            reanim->mIsAttachment = false;
        if (nested != nullptr)
            nested->Detach();
    });
    EmptyAndDie(*this);
}

// Acts on directly attached particle systems only; nested attachments are not entered.
void Attachment::CrossFade(const char* emitterName)
{
    ForEachFound(*this,
                 [&](AttachEffect&, ZelParticleSystem* system, Trail*, Reanimation*, Attachment*) {
                     if (system != nullptr)
                         system->CrossFade(emitterName);
                 });
}

void Attachment::PropogateColor(const Kova::Color& color, bool enableExtraAdditiveDraw,
                                const Kova::Color& extraAdditiveColor, bool enableExtraOverlayDraw,
                                const Kova::Color& extraOverlayColor)
{
    ForEachFound(*this, [&](AttachEffect& entry, ZelParticleSystem* system, Trail*,
                            Reanimation* reanim, Attachment* nested) {
        // For a nested attachment the flag shields everything below it, because the recursion is
        // skipped as well.
        if (entry.mDontPropagateColor)
            return;
        // The extra colours do not reach particles.
        if (system != nullptr) {
            // Of the extra draws, only the additive on/off switch is passed to particles; the
            // overlay switch is not.
            system->OverrideColor(nullptr, color);
            system->OverrideExtraAdditiveDraw(nullptr, enableExtraAdditiveDraw);
        }
        if (reanim != nullptr) {
            reanim->mColorOverride = color;
            reanim->mEnableExtraAdditiveDraw = enableExtraAdditiveDraw;
            reanim->mExtraAdditiveColor = extraAdditiveColor;
            reanim->mEnableExtraOverlayDraw = enableExtraOverlayDraw;
            reanim->mExtraOverlayColor = extraOverlayColor;
            // Comes after the five assignments, so the animation already holds the new values when
            // it passes colour on.
            reanim->PropogateColorToAttachments();
        }
        if (nested != nullptr) {
            nested->PropogateColor(color, enableExtraAdditiveDraw, extraAdditiveColor,
                                   enableExtraOverlayDraw, extraOverlayColor);
        }
    });
}

AttachmentHolder::~AttachmentHolder() { DisposeHolder(); }

void AttachmentHolder::InitializeHolder()
{
    // 1024 is below the pool's limit of 65536 slots, so the count is not cut. Calling this again
    // first disposes the old pool along with its attachments.
    mAttachments.DataArrayInitialize(kAttachmentPoolSize, "attachments");
}

// Freeing the live attachments runs their destructors, which kill the effects they still carry.
// The other holders in gEffectSystem must therefore still be valid, or their pointers null, at
// this point.
void AttachmentHolder::DisposeHolder()
{
    if (mAttachments.mSlots != nullptr)
        mAttachments.DataArrayDispose();
}

Attachment* AttachmentHolder::AllocAttachment() { return mAttachments.DataArrayAlloc(); }

AttachEffect* CreateEffectAttachment(AttachmentID& id, EffectType type, unsigned int effectID,
                                     float x, float y)
{
    Attachment* attachment = FindAttachment(id);
    // A dead attachment is never refilled: the caller's id moves to a fresh one, and the dead one
    // waits for its slot to be freed.
    if (attachment == nullptr || attachment->mDead) {
        if (gEffectSystem == nullptr || gEffectSystem->mAttachmentHolder == nullptr)
            return nullptr;
        AttachmentHolder* holder = gEffectSystem->mAttachmentHolder;
        attachment = holder->AllocAttachment();
        if (attachment == nullptr)
            return nullptr;
        // The id is written only after a successful allocation; on failure the caller keeps its
        // old value. Live ids always have a nonzero key part, so 0 can stand for no attachment.
        id = holder->mAttachments.DataArrayGetID(attachment);
    }
    // With 15 entries the new one goes to index 15 and the count becomes 16; the next call is
    // refused and leaves id as it was.
    if (attachment->mEffectCount >= kMaxEffectsPerAttachment) {
        platform::Log(platform::LogLevel::Warning, "attachment %u is full: effect %u not attached",
                      id, effectID);
        return nullptr;
    }
    // The slot may hold leftovers from a dropped entry, so each field is set again, including the
    // whole offset matrix before its translation.
    AttachEffect& entry = attachment->mEffects[attachment->mEffectCount++];
    entry.mEffectType = type;
    entry.mEffectID = effectID;
    entry.mDontDrawIfParentHidden = false;
    entry.mDontPropagateColor = false;
    entry.mOffset.LoadIdentity();
    entry.mOffset.m02 = x;
    entry.mOffset.m12 = y;
    // Points into the entry array. It is good for adjusting flags or offset right away, but an
    // Update that drops an earlier entry shifts the array beneath it.
    return &entry;
}

namespace {

// The effect is marked attached only once its entry is made.
template<typename T>
AttachEffect* AttachPooled(AttachmentID& id, EffectType type, T* effect,
                           const ZelLib::DataArray<T>* pool, bool T::*attached, float x, float y)
{
    if (effect == nullptr || pool == nullptr)
        return nullptr;
    // The id is read from the word stored behind the object, so effect must be a live item of this
    // very pool.
    AttachEffect* entry = CreateEffectAttachment(id, type, pool->DataArrayGetID(effect), x, y);
    if (entry != nullptr)
        effect->*attached = true;
    return entry;
}

} // namespace

AttachEffect* AttachParticle(AttachmentID& id, ZelParticleSystem* system, float x, float y)
{
    ZelParticleHolder* holder = gEffectSystem != nullptr ? gEffectSystem->mParticleHolder : nullptr;
    // The member pointer lets one template serve all three types, whose flags have different
    // names: mIsAttached here, mIsAttachment for trails and animations.
    return AttachPooled(id, EFFECT_PARTICLE, system,
                        holder != nullptr ? &holder->mParticleSystems : nullptr,
                        &ZelParticleSystem::mIsAttached, x, y);
}

AttachEffect* AttachTrail(AttachmentID& id, Trail* trail, float x, float y)
{
    TrailHolder* holder = gEffectSystem != nullptr ? gEffectSystem->mTrailHolder : nullptr;
    return AttachPooled(id, EFFECT_TRAIL, trail, holder != nullptr ? &holder->mTrails : nullptr,
                        &Trail::mIsAttachment, x, y);
}

AttachEffect* AttachReanim(AttachmentID& id, Reanimation* reanim, float x, float y)
{
    ReanimationHolder* holder =
        gEffectSystem != nullptr ? gEffectSystem->mReanimationHolder : nullptr;
    return AttachPooled(id, EFFECT_REANIM, reanim,
                        holder != nullptr ? &holder->mReanimations : nullptr,
                        &Reanimation::mIsAttachment, x, y);
}

// False for an id that finds nothing, as attaching would then allocate a new attachment.
bool IsFullOfAttachments(AttachmentID& id)
{
    const Attachment* attachment = FindAttachment(id);
    return attachment != nullptr && attachment->mEffectCount >= kMaxEffectsPerAttachment;
}

// Returns the first animation in attach order, without searching nested attachments or testing
// mDead.
Reanimation* FindReanimAttachment(const AttachmentID& id)
{
    Attachment* attachment = FindAttachment(id);
    if (attachment == nullptr)
        return nullptr;
    for (int i = 0; i < attachment->mEffectCount; ++i) {
        const AttachEffect& entry = attachment->mEffects[i];
        if (entry.mEffectType != EFFECT_REANIM)
            continue;
        if (Reanimation* reanim = FindReanim(entry.mEffectID))
            return reanim;
    }
    return nullptr;
}

void AttachmentUpdateAndMove(AttachmentID& id, float x, float y)
{
    Attachment* attachment = FindAttachment(id);
    if (attachment == nullptr) {
        // Happens only once the slot is freed; the update that empties the attachment leaves the
        // id in place.
        id = 0;
        return;
    }
    // Updating first drops finished effects, so only the remaining ones are moved.
    attachment->Update(1);
    attachment->SetPosition(Kova::KovaVector2(x, y));
}

void AttachmentUpdateAndSetMatrix(AttachmentID& id, const Kova::KovaTransform2D& matrix, int steps)
{
    Attachment* attachment = FindAttachment(id);
    if (attachment == nullptr) {
        id = 0;
        return;
    }
    attachment->Update(steps);
    attachment->SetMatrix(matrix);
}

void AttachmentDraw(AttachmentID id, Kova::Graphics* g, bool parentHidden, bool scaleParticles)
{
    if (Attachment* attachment = FindAttachment(id))
        attachment->Draw(g, parentHidden, scaleParticles);
}

void AttachmentDie(AttachmentID& id)
{
    // The id is a reference to the caller's field. Clearing it first means code reached while the
    // effects die sees no attachment there, and nothing is written through the reference
    // afterwards.
    const AttachmentID was = id;
    id = 0;
    if (Attachment* attachment = FindAttachment(was))
        attachment->AttachmentDie();
}

void AttachmentDetach(AttachmentID& id)
{
    const AttachmentID was = id;
    id = 0;
    if (Attachment* attachment = FindAttachment(was))
        attachment->Detach();
}

void AttachmentCrossFade(AttachmentID id, const char* emitterName)
{
    if (Attachment* attachment = FindAttachment(id))
        attachment->CrossFade(emitterName);
}

void AttachmentDetachCrossFadeParticleType(AttachmentID& id, ParticleEffect effect,
                                           const char* emitterName)
{
    Attachment* attachment = FindAttachment(id);
    // The effect number indexes gParticleDefArray below, so both bounds are checked before use.
    if (attachment == nullptr || effect < 0 || effect >= gParticleDefCount)
        return;
    const ZelParticleDefinition* definition = &gParticleDefArray[effect];
    for (int i = 0; i < attachment->mEffectCount; ++i) {
        AttachEffect& entry = attachment->mEffects[i];
        if (entry.mEffectType != EFFECT_PARTICLE)
            continue;
        ZelParticleSystem* system = FindParticleSystem(entry.mEffectID);
        // Systems are matched by the address of their definition, so only those built from this
        // array element count.
        if (system == nullptr || system->mDefinition != definition)
            continue;
        if (emitterName != nullptr) {
            system->mIsAttached = false;
            system->CrossFade(emitterName);
        } else {
            system->ParticleSystemDie();
        }
        // Leaves a gap with id 0 instead of shifting, which keeps this loop's indices valid; the
        // slot still counts towards the limit of 16 until Update removes it.
        entry.mEffectID = 0;
    }
}

// Entries keep their ids here; Update removes each one once its animation is dead or gone. Nested
// attachments are not searched.
void AttachmentReanimTypeDie(AttachmentID& id, ReanimationType type)
{
    Attachment* attachment = FindAttachment(id);
    if (attachment == nullptr)
        return;
    for (int i = 0; i < attachment->mEffectCount; ++i) {
        const AttachEffect& entry = attachment->mEffects[i];
        if (entry.mEffectType != EFFECT_REANIM)
            continue;
        Reanimation* reanim = FindReanim(entry.mEffectID);
        if (reanim != nullptr && reanim->mReanimationType == type)
            reanim->ReanimationDie();
    }
}

void AttachmentOverrideScale(AttachmentID id, float scale)
{
    if (Attachment* attachment = FindAttachment(id))
        attachment->OverrideScale(scale);
}

void AttachmentOverrideColor(AttachmentID id, const Kova::Color& color)
{
    if (Attachment* attachment = FindAttachment(id))
        attachment->OverrideColor(color);
}

void AttachmentPropogateColor(AttachmentID id, const Kova::Color& color,
                              bool enableExtraAdditiveDraw, const Kova::Color& extraAdditiveColor,
                              bool enableExtraOverlayDraw, const Kova::Color& extraOverlayColor)
{
    if (Attachment* attachment = FindAttachment(id)) {
        attachment->PropogateColor(color, enableExtraAdditiveDraw, extraAdditiveColor,
                                   enableExtraOverlayDraw, extraOverlayColor);
    }
}
