// Particle drawing: render values of each particle (blended while it fades in from another),
// frames, clipping, pixel alignment, additive twins and the full-screen fill.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/app/LayoutConstants.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelParticle.h"

#include <algorithm>

namespace {

// The colour component of the override, as the set-flags compare it.
bool ColorDriven(const FloatParameterTrack& system, const FloatParameterTrack& particle,
                 int overrideComponent)
{
    // The override is a plain factor in GetRenderParams, so a component of 1 changes nothing and
    // counts as not driven. Any other value marks the component as set, even when both tracks are
    // unset.
    return FloatTrackIsSet(system) || FloatTrackIsSet(particle) || overrideComponent != 1;
}

// Picks the cel by precedence: a frame override wins, then the phase accumulated from an animation
// rate, then the particle's stored frame when the definition is not animated, and last the
// normalised age. The override and the stored frame leave here unclamped; RenderParticle limits
// the column after adding mImageCol.
int FrameOf(const ZelParticleEmitter& emitter, const ZelParticle& particle)
{
    const ZelEmitterDefinition& def = *emitter.mDefinition;
    if (emitter.mFrameOverride != -1)
        return emitter.mFrameOverride;
    // An emitter without frames still has its one cel.
    const int frames = std::max(def.mImageFrames, 1);
    if (FloatTrackIsSet(def.mAnimationRate))
        return ClampInt(TruncateToInt(particle.mAnimPhase * float(frames)), 0, frames - 1);
    if (def.mAnimated == 0)
        return particle.mFrame;
    // With 4 frames, time 0.5 gives cel 2. Time 1.0, reached on the last tick of life, would give
    // 4, so the clamp keeps it at 3.
    return ClampInt(TruncateToInt(particle.mTime * float(frames)), 0, frames - 1);
}

// Draws one particle with values already worked out by the caller. Image, cel, clipping and flags
// come from the emitter of the particle passed in, while position, scale, spin and colour come
// from the arguments; the two may belong to different particles during a cross-fade. The position
// in r is changed on the way.
void RenderParticle(Kova::Graphics* g, ZelParticle* particle, const Kova::Color& color,
                    ParticleRenderParams* r)
{
    ZelParticleEmitter& emitter = *particle->mEmitter;
    ZelEmitterDefinition& def = *emitter.mDefinition;
    Kova::Image* image = emitter.mImageOverride != nullptr ? emitter.mImageOverride : def.mImage;
    // This return comes before the full-screen branch too, so a fill also needs an image although
    // it is never drawn there.
    if (image == nullptr)
        return;
    const int w = image->GetCelWidth();
    const int h = image->GetCelHeight();
    // Cels outside the image, below as above, are drawn as its nearest one.
    const int column =
        ClampInt(FrameOf(emitter, *particle) + def.mImageCol, 0, image->mNumCols - 1);
    const int row = ClampInt(def.mImageRow, 0, image->mNumRows - 1);
    Kova::TRect<int> src(column * w, row * h, w, h);

    const float top = emitter.ParticleTrackEvaluate(def.mClipTop, particle, TRACK_CLIP_TOP);
    const float bottom =
        emitter.ParticleTrackEvaluate(def.mClipBottom, particle, TRACK_CLIP_BOTTOM);
    const float left = emitter.ParticleTrackEvaluate(def.mClipLeft, particle, TRACK_CLIP_LEFT);
    const float right = emitter.ParticleTrackEvaluate(def.mClipRight, particle, TRACK_CLIP_RIGHT);
    // Clip tracks are fractions of the cel. Left and top move both the source corner and the drawn
    // position, while right and bottom only shrink the source. A cel 40 wide with left and right
    // at 0.25 starts 10 pixels further in and keeps 20 of its width.
    r->mPosX += float(w) * left;
    r->mPosY += float(h) * top;
    src.mX += FloatRoundToInt(float(w) * left);
    src.mY += FloatRoundToInt(float(h) * top);
    src.mWidth -= FloatRoundToInt((left + right) * float(w));
    src.mHeight -= FloatRoundToInt((top + bottom) * float(h));

    // Rounding comes after the clip shift and after the translation added in DrawParticle, so it
    // is the final position that lands on whole pixels.
    if (emitter.HasFlag(PARTICLE_ALIGN_TO_PIXELS)) {
        r->mPosX = float(FloatRoundToInt(r->mPosX));
        r->mPosY = float(FloatRoundToInt(r->mPosY));
    }
    const int mode = emitter.HasFlag(PARTICLE_ADDITIVE) ? 1 : g->GetDrawMode();

    if (!emitter.HasFlag(PARTICLE_FULLSCREEN)) {
        Kova::KovaMatrix3 matrix;
        // Stretch acts on the second scale factor alone: scale 2 with stretch 1.5 gives factors of
        // 2 and 3.
        ZelScaleRotateTransformMatrix(matrix, r->mPosX, r->mPosY, r->mSpinAngle, r->mScale,
                                      r->mScale * r->mStretch);
        if (emitter.mExtraAdditiveDrawOverride) {
            // The twin replaces the normal image and is drawn with mode 0, whatever mode was
            // chosen above. An image without a twin falls through to the ordinary draw.
            if (Kova::Image* twin = GetAdditiveImage(image)) {
                ZelBltMatrix(g, twin, matrix, g->mClipRect, color, 0, src);
                return;
            }
        }
        ZelBltMatrix(g, image, matrix, g->mClipRect, color, mode, src);
        return;
    }
    // The Graphics object is shared with the particles drawn after this one, and those without the
    // additive flag read their mode from it, so colour and mode are put back after the fill.
    const Kova::Color oldColor = g->GetColor();
    const int oldMode = g->GetDrawMode();
    g->SetColor(color);
    g->SetDrawMode(mode);
    // Starting at the negated translation cancels the one held by g, so the fill covers the board
    // from its own origin.
    g->FillRect(-int(g->mTransX), -int(g->mTransY), Kova::BOARD_WIDTH, Kova::BOARD_HEIGHT);
    g->SetColor(oldColor);
    g->SetDrawMode(oldMode);
}

} // namespace

// Blends only when both sides drive the value; otherwise the side that does supplies it whole, and
// with neither set the result is the target. From 100 to 200 at fraction 0.25 gives 125.
float CrossFadeLerp(float from, float to, bool fromSet, bool toSet, float fraction)
{
    if (!fromSet)
        return to;
    if (!toSet)
        return from;
    return from + (to - from) * fraction;
}

void ZelParticleSystem::Draw(Kova::Graphics* g, bool scalePositions)
{
    ForEachEmitter([&](ZelParticleEmitter* emitter) { emitter->Draw(g, scalePositions); });
}

void ZelParticleEmitter::Draw(Kova::Graphics* g, bool scalePositions)
{
    if (HasFlag(PARTICLE_SOFTWARE_ONLY))
        return;
    ForEachParticle([&](ZelParticle* particle) { DrawParticle(g, particle, scalePositions); });
}

void ZelParticleEmitter::DrawParticle(Kova::Graphics* g, ZelParticle* particle, bool scalePositions)
{
    // A particle that is fading out is not drawn by itself. Its replacement finds it through
    // mCrossFadeSourceID and draws the blend of both.
    if (particle->mFadeOutDuration > 0)
        return;
    ParticleRenderParams r;
    GetRenderParams(particle, &r);
    // Scaling comes before the translation is added below, so the translation itself stays
    // unscaled.
    if (scalePositions) {
        r.mPosX = Kova::Scale(r.mPosX);
        r.mPosY = Kova::Scale(r.mPosY);
    }
    // The products of tracks, override and brightness can leave the colour range: 200 at
    // brightness 2 is 400 and is cut to 255.
    auto component = [](float value) { return ClampInt(FloatRoundToInt(value), 0, 255); };
    const Kova::Color color(component(r.mRed), component(r.mGreen), component(r.mBlue),
                            component(r.mAlpha));
    if (color.mAlpha == 0)
        return;
    r.mPosX += g->mTransX;
    r.mPosY += g->mTransY;
    if (mImageOverride != nullptr || mDefinition->mImage != nullptr) {
        // With no image of its own, the particle lends its blended values and colour to the
        // source's image. If the source is already gone, nothing is drawn.
        RenderParticle(g, particle, color, &r);
    } else if (particle->mCrossFadeSourceID != 0) {
        if (ZelParticle* source =
                Holder()->mParticles.DataArrayTryToGet(particle->mCrossFadeSourceID))
            RenderParticle(g, source, color, &r);
    }
}

// Works through the particle's own emitter rather than this one, because the recursive call below
// may pass a source that belongs to another emitter. It fills in the particle's own flags and
// values first, then blends them with the source's if that still exists. The result is always
// true.
bool ZelParticleEmitter::GetRenderParams(ZelParticle* particle, ParticleRenderParams* r)
{
    ZelParticleEmitter& e = *particle->mEmitter;
    ZelEmitterDefinition& d = *e.mDefinition;
    const Kova::Color& tint = e.mColorOverride;
    r->mRedSet = ColorDriven(d.mSystemRed, d.mParticleRed, tint.mRed);
    r->mGreenSet = ColorDriven(d.mSystemGreen, d.mParticleGreen, tint.mGreen);
    r->mBlueSet = ColorDriven(d.mSystemBlue, d.mParticleBlue, tint.mBlue);
    r->mAlphaSet = ColorDriven(d.mSystemAlpha, d.mParticleAlpha, tint.mAlpha);
    r->mScaleSet = FloatTrackIsSet(d.mParticleScale) || e.mScaleOverride != 1.0f;
    r->mStretchSet = FloatTrackIsSet(d.mParticleStretch);
    r->mSpinSet = FloatTrackIsSet(d.mParticleSpinSpeed) || FloatTrackIsSet(d.mParticleSpinAngle) ||
                  e.HasFlag(PARTICLE_RANDOM_LAUNCH_SPIN) || e.HasFlag(PARTICLE_ALIGN_LAUNCH_SPIN);
    // Position counts as driven when fields, a radius, an offset or a box can place the particle.
    // Otherwise a cross-fade takes the position from the other side.
    r->mPositionSet = d.mParticleFieldCount > 0 || FloatTrackIsSet(d.mEmitterRadius) ||
                      FloatTrackIsSet(d.mEmitterOffsetX) || FloatTrackIsSet(d.mEmitterOffsetY) ||
                      FloatTrackIsSet(d.mEmitterBoxX) || FloatTrackIsSet(d.mEmitterBoxY);

    auto particleValue = [&](FloatParameterTrack& track, ParticleTracks index) {
        return e.ParticleTrackEvaluate(track, particle, index);
    };
    auto systemValue = [&](FloatParameterTrack& track, ParticleSystemTracks index) {
        return e.SystemTrackEvaluate(track, index);
    };
    // Brightness scales the three colours but not alpha. For example, a red track at 0.5, a system
    // track at 1, an override of 200 and brightness 1.5 give 150.
    const float brightness = particleValue(d.mParticleBrightness, TRACK_PARTICLE_BRIGHTNESS) *
                             systemValue(d.mSystemBrightness, TRACK_SYSTEM_BRIGHTNESS);
    r->mRed = particleValue(d.mParticleRed, TRACK_PARTICLE_RED) *
              systemValue(d.mSystemRed, TRACK_SYSTEM_RED) * float(tint.mRed) * brightness;
    r->mGreen = particleValue(d.mParticleGreen, TRACK_PARTICLE_GREEN) *
                systemValue(d.mSystemGreen, TRACK_SYSTEM_GREEN) * float(tint.mGreen) * brightness;
    r->mBlue = particleValue(d.mParticleBlue, TRACK_PARTICLE_BLUE) *
               systemValue(d.mSystemBlue, TRACK_SYSTEM_BLUE) * float(tint.mBlue) * brightness;
    r->mAlpha = particleValue(d.mParticleAlpha, TRACK_PARTICLE_ALPHA) *
                systemValue(d.mSystemAlpha, TRACK_SYSTEM_ALPHA) * float(tint.mAlpha);
    r->mPosX = particle->mPosition.mX;
    r->mPosY = particle->mPosition.mY;
    r->mScale = particleValue(d.mParticleScale, TRACK_PARTICLE_SCALE) * e.mScaleOverride;
    r->mStretch = particleValue(d.mParticleStretch, TRACK_PARTICLE_STRETCH);
    r->mSpinAngle = particle->mSpinAngle;

    ZelParticle* source =
        particle->mCrossFadeSourceID != 0
            ? e.Holder()->mParticles.DataArrayTryToGet(particle->mCrossFadeSourceID)
            : nullptr;
    if (source == nullptr)
        return true;
    ParticleRenderParams q;
    // A source that is itself replacing an older particle is blended first, so chained fades
    // resolve from the oldest one forward.
    GetRenderParams(source, &q);
    // A fade of one tick is over by the replacement's first draw.
    const float t = source->mFadeOutDuration > 1
                        ? float(particle->mAge) / float(source->mFadeOutDuration - 1)
                        : 1.0f;
    r->mRed = CrossFadeLerp(q.mRed, r->mRed, q.mRedSet, r->mRedSet, t);
    r->mGreen = CrossFadeLerp(q.mGreen, r->mGreen, q.mGreenSet, r->mGreenSet, t);
    r->mBlue = CrossFadeLerp(q.mBlue, r->mBlue, q.mBlueSet, r->mBlueSet, t);
    r->mAlpha = CrossFadeLerp(q.mAlpha, r->mAlpha, q.mAlphaSet, r->mAlphaSet, t);
    r->mScale = CrossFadeLerp(q.mScale, r->mScale, q.mScaleSet, r->mScaleSet, t);
    r->mStretch = CrossFadeLerp(q.mStretch, r->mStretch, q.mStretchSet, r->mStretchSet, t);
    r->mSpinAngle = CrossFadeLerp(q.mSpinAngle, r->mSpinAngle, q.mSpinSet, r->mSpinSet, t);
    r->mPosX = CrossFadeLerp(q.mPosX, r->mPosX, q.mPositionSet, r->mPositionSet, t);
    r->mPosY = CrossFadeLerp(q.mPosY, r->mPosY, q.mPositionSet, r->mPositionSet, t);
    // The flags are merged only after the blends, which need to know what each side drives on its
    // own. The merged flags then tell an outer blend that the value is driven by either side.
    r->mRedSet = r->mRedSet || q.mRedSet;
    r->mGreenSet = r->mGreenSet || q.mGreenSet;
    r->mBlueSet = r->mBlueSet || q.mBlueSet;
    r->mAlphaSet = r->mAlphaSet || q.mAlphaSet;
    r->mScaleSet = r->mScaleSet || q.mScaleSet;
    r->mStretchSet = r->mStretchSet || q.mStretchSet;
    r->mSpinSet = r->mSpinSet || q.mSpinSet;
    r->mPositionSet = r->mPositionSet || q.mPositionSet;
    return true;
}
