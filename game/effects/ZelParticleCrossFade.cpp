// Particle cross-fades (a system, an emitter or one particle turning into a new emitter of a named
// definition) and the overrides of colour, image, scale and additive drawing by emitter name.
#include "framework/util/MTRand.h"
#include "game/effects/ZelParticle.h"

#include <algorithm>
#include <strings.h>

namespace {

const char* NameOf(const ZelEmitterDefinition& def) { return def.mName ? def.mName : ""; }

// The length of a fade into the target's definition, at the fading emitter's time.
int FadeLength(const ZelParticleEmitter& from, const ZelParticleEmitter& target)
{
    const float value = FloatTrackEvaluate(target.mDefinition->mCrossFadeDuration,
                                           from.mEmitterTime, Kova::Rand(1.0f));
    return std::max(TruncateToInt(value), 1);
}

bool IsFadeTarget(const ZelEmitterDefinition& def)
{
    return FloatTrackIsSet(def.mCrossFadeDuration);
}

} // namespace

ZelEmitterDefinition* ZelParticleSystem::FindEmitterDefByName(const char* name)
{
    if (name == nullptr || mDefinition == nullptr)
        return nullptr;
    for (int i = 0; i < mDefinition->mEmitterDefCount; ++i) {
        ZelEmitterDefinition& def = mDefinition->mEmitterDefs[i];
        if (strcasecmp(NameOf(def), name) == 0)
            return &def;
    }
    return nullptr;
}

void ZelParticleSystem::CrossFade(const char* name)
{
    ZelEmitterDefinition* def = FindEmitterDefByName(name);
    if (def == nullptr || !IsFadeTarget(*def))
        return;
    ZelLib::DataArray<ZelParticleEmitter>& emitters = mHolder->mEmitters;
    if (int64_t(emitters.mLiveCount) + mEmitterList.GetSize() > int64_t(emitters.mSlotCount)) {
        ParticleSystemDie();
        return;
    }
    for (ZelListIterator iter = mEmitterList.GetHeadIter(); iter != nullptr;) {
        ZelParticleEmitter* emitter = emitters.DataArrayTryToGet(mEmitterList.GetNextIter(iter));
        // An emitter already fading keeps its first fade; a new target for it would only run
        // on its own, a stray copy of the effect.
        if (emitter == nullptr || emitter->mDefinition == def || emitter->mCrossFadeCountdown >= 1)
            continue;
        ZelParticleEmitter* target = AddEmitter(emitter->mPosition.mX, emitter->mPosition.mY, def);
        if (target == nullptr)
            return;
        emitter->CrossFadeEmitter(target);
    }
}

template<typename Apply> void ZelParticleSystem::ForEmittersNamed(const char* name, Apply apply)
{
    ForEachEmitter([&](ZelParticleEmitter* emitter) {
        if (name == nullptr || strcasecmp(NameOf(*emitter->mDefinition), name) == 0)
            apply(*emitter);
    });
}

void ZelParticleSystem::OverrideColor(const char* name, const Kova::Color& color)
{
    ForEmittersNamed(name, [&](ZelParticleEmitter& e) { e.mColorOverride = color; });
}

void ZelParticleSystem::OverrideImage(const char* name, Kova::Image* image)
{
    ForEmittersNamed(name, [&](ZelParticleEmitter& e) { e.mImageOverride = image; });
}

void ZelParticleSystem::OverrideExtraAdditiveDraw(const char* name, bool enable)
{
    ForEmittersNamed(name, [&](ZelParticleEmitter& e) { e.mExtraAdditiveDrawOverride = enable; });
}

void ZelParticleSystem::OverrideScale(const char* name, float scale)
{
    ForEmittersNamed(name, [&](ZelParticleEmitter& e) { e.mScaleOverride = scale; });
}

void ZelParticleEmitter::CrossFadeEmitter(ZelParticleEmitter* target)
{
    if (mCrossFadeCountdown >= 1 || !IsFadeTarget(*target->mDefinition))
        return;
    mCrossFadeCountdown = FadeLength(*this, *target);
    mCrossFadeEmitterID = Holder()->mEmitters.DataArrayGetID(target);
    if (!FloatTrackIsSet(target->mDefinition->mSystemDuration))
        target->mEmitterDuration = mCrossFadeCountdown;
    ForEachParticle([&](ZelParticle* particle) { CrossFadeParticle(particle, target); });
}

bool ZelParticleEmitter::CrossFadeParticle(ZelParticle* particle, ZelParticleEmitter* target)
{
    if (particle->mFadeOutDuration >= 1 || !IsFadeTarget(*target->mDefinition))
        return false;
    ZelParticle* replacement = target->SpawnParticle(0, 1);
    if (replacement == nullptr)
        return false;
    particle->mFadeOutDuration =
        mCrossFadeCountdown >= 1 ? mCrossFadeCountdown : FadeLength(*this, *target);
    if (!FloatTrackIsSet(target->mDefinition->mParticleDuration))
        replacement->mLifetime = particle->mFadeOutDuration;
    replacement->mCrossFadeSourceID = Holder()->mParticles.DataArrayGetID(particle);
    return true;
}

bool ZelParticleEmitter::CrossFadeParticleToName(ZelParticle* particle, const char* name)
{
    ZelEmitterDefinition* def = mSystem->FindEmitterDefByName(name);
    if (def == nullptr)
        return false;
    ZelLib::DataArray<ZelParticleEmitter>& emitters = Holder()->mEmitters;
    if (emitters.mLiveCount >= emitters.mSlotCount)
        return false;
    ZelParticleEmitter* target = mSystem->AddEmitter(mPosition.mX, mPosition.mY, def);
    if (target == nullptr)
        return false;
    if (CrossFadeParticle(particle, target))
        return true;
    // A definition without a fade is a follow-up effect and plays on by itself; a fade target
    // that took no particle would be a stray one.
    if (IsFadeTarget(*def)) {
        target->DeleteAll();
        if (ZelListIterator node = mSystem->mEmitterList.Find(emitters.DataArrayGetID(target)))
            mSystem->mEmitterList.RemoveAt(node);
        emitters.DataArrayFree(target);
    }
    return false;
}
