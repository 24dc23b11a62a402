// The short operations the game uses in place of the effect library and the sound players:
// effects by pool id, sound effects silenced during the intro show, vibration, the adaptive
// frame rate and the development speed switches.
#include "framework/app/KovaAppBase.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ReanimAdditiveImages.h"
#include "game/app/TurvApp.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelParticle.h"
#include "game/res/Resources.h"

// Wraps the effect holders, the sound players and the frame-rate rules in short calls. Effects are
// allocated in the holders of mEffectSystem and referred to by id, which the same pools turn back
// into pointers. The sound calls go quiet while mMuteSoundsForCutscene is set. The adaptive frame
// helpers all ask UseAdaptiveFrameRate, and the slow and fast switches exclude each other.
bool gSlowMo = false;
int gSlowMoCounter = 0;
bool gFastMo = false;

bool TurvApp::UseAdaptiveFrameRate() { return mBoard && IsSurvivalMode() && mAdaptiveFrameRate; }

float TurvApp::GetAdaptiveFrameRate(bool inverse)
{
    // The inverse is the time of one frame in seconds: about 0.033 in adaptive mode, 0.01
    // otherwise.
    if (UseAdaptiveFrameRate())
        return inverse ? 1.0f / 30.0f : 30.0f;
    return inverse ? 1.0f / 100.0f : 100.0f;
}

// Three is close to the 100 to 30 ratio of the two rates: 10 frames become 30 in adaptive mode and
// stay 10 otherwise. The float overload follows the same rule.
int TurvApp::GetAdaptiveFrames(int frames) { return UseAdaptiveFrameRate() ? 3 * frames : frames; }

float TurvApp::GetAdaptiveFrames(float frames)
{
    return UseAdaptiveFrameRate() ? 3.0f * frames : frames;
}

Reanimation* TurvApp::AddReanimation(float x, float y, int renderOrder, ReanimationType type,
                                     bool scalePosition)
{
    // Pass false for a position that is already scaled; AddZelParticle has no such switch and
    // hands its position on unchanged.
    if (scalePosition) {
        x = Kova::Scale(x);
        y = Kova::Scale(y);
    }
    return mEffectSystem->mReanimationHolder->AllocReanimation(x, y, renderOrder, type);
}

ZelParticleSystem* TurvApp::AddZelParticle(float x, float y, int renderOrder, ParticleEffect effect)
{
    return mEffectSystem->mParticleHolder->AllocParticleSystem(x, y, renderOrder, effect);
}

Reanimation* TurvApp::ReanimationGet(ReanimationID id)
{
    return mEffectSystem->mReanimationHolder->mReanimations.DataArrayGet(id);
}

// For ids whose effect may have ended: RemoveReanimation tests the result for null.
Reanimation* TurvApp::ReanimationTryToGet(ReanimationID id)
{
    return mEffectSystem->mReanimationHolder->mReanimations.DataArrayTryToGet(id);
}

ReanimationID TurvApp::ReanimationGetID(Reanimation* reanim)
{
    return mEffectSystem->mReanimationHolder->mReanimations.DataArrayGetID(reanim);
}

ZelParticleSystem* TurvApp::ParticleTryToGet(ParticleSystemID id)
{
    return mEffectSystem->mParticleHolder->mParticleSystems.DataArrayTryToGet(id);
}

ParticleSystemID TurvApp::ParticleGetID(ZelParticleSystem* particle)
{
    return mEffectSystem->mParticleHolder->mParticleSystems.DataArrayGetID(particle);
}

// Both also serve after the effect system was disposed at shutdown.
void TurvApp::RemoveReanimation(ReanimationID id)
{
    // Tested here because ReanimationTryToGet follows both pointers without a check.
    if (!mEffectSystem || !mEffectSystem->mReanimationHolder)
        return;
    if (Reanimation* reanim = ReanimationTryToGet(id))
        reanim->ReanimationDie();
}

void TurvApp::RemoveParticle(ParticleSystemID id)
{
    if (!mEffectSystem || !mEffectSystem->mParticleHolder)
        return;
    if (ZelParticleSystem* particle = ParticleTryToGet(id))
        particle->ParticleSystemDie();
}

void TurvApp::PlayFoley(FoleyType type)
{
    // Headless boards made before the foley player exists play nothing.
    if (mFoley && !mMuteSoundsForCutscene)
        mFoley->PlayFoley(type);
}

void TurvApp::PlayFoleyPitch(FoleyType type, float pitch)
{
    if (!mMuteSoundsForCutscene)
        mFoley->PlayFoleyPitch(type, pitch);
}

void TurvApp::PlaySample(int id)
{
    if (!mMuteSoundsForCutscene)
        Kova::KovaApp::PlaySample(id);
}

void TurvApp::Vibrate()
{
    // Without a profile there is no setting to ask, so nothing vibrates.
    if (mPlayerInfo && mPlayerInfo->mVibrate)
        DoVibration();
}

void TurvApp::ToggleSlowMo()
{
    gSlowMoCounter = 0;
    gSlowMo = !gSlowMo;
    // Cleared on each toggle, even when slow motion is being turned off, so both switches are
    // never on together.
    gFastMo = false;
}

void TurvApp::ToggleFastMo()
{
    gFastMo = !gFastMo;
    gSlowMo = false;
}

void TurvApp::SetupReanimAdditiveImages()
{
    for (const ReanimAdditiveImagePair& pair : gReanimAdditiveImagePairs)
        AddAdditiveImagePair(Kova::GetImageById(pair.mImage), Kova::GetImageById(pair.mAdditive));
}
