// Reanimation transforms: a track's key frames at the current time, blends away from a pose
// snapshot, and the matrices of a track's cel, its base pose and the effects that follow it.
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelMath.h"

#include <cmath>

namespace {

float Lerp(float from, float to, float fraction) { return from + (to - from) * fraction; }

// An angle more than half a turn away from where it starts holds still rather than spinning.
float BlendAngle(float from, float to, float fraction)
{
    if (to > from + 180.0f || to < from - 180.0f)
        to = from;
    return Lerp(from, to, fraction);
}

// A key frame that hides the track: stands in for the frames a short track lacks.
const ReanimatorTransform kHiddenKeyFrame = {
    0, 0, 0, 0, 1, 1, -1, 1, nullptr, nullptr, gDefinitionEmptyString};

// A determinant too small for its reciprocal gives an inverse of infinities.
bool IsFinite(const Kova::KovaMatrix3& m)
{
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (!std::isfinite(m.At(r, c)))
                return false;
        }
    }
    return true;
}

} // namespace

void ReanimatorTransformInit(ReanimatorTransform& t)
{
    t.mTransX = t.mTransY = kReanimMissingFieldDefault;
    t.mSkewX = t.mSkewY = kReanimMissingFieldDefault;
    t.mScaleX = t.mScaleY = kReanimMissingFieldDefault;
    t.mFrame = t.mAlpha = kReanimMissingFieldDefault;
    t.mImage = nullptr;
    t.mFont = nullptr;
    t.mText = gDefinitionEmptyString;
}

void BlendTransform(ReanimatorTransform* out, const ReanimatorTransform* from,
                    const ReanimatorTransform* to, float fraction)
{
    ReanimatorTransform result = *from;
    result.mTransX = Lerp(from->mTransX, to->mTransX, fraction);
    result.mTransY = Lerp(from->mTransY, to->mTransY, fraction);
    result.mScaleX = Lerp(from->mScaleX, to->mScaleX, fraction);
    result.mScaleY = Lerp(from->mScaleY, to->mScaleY, fraction);
    result.mAlpha = Lerp(from->mAlpha, to->mAlpha, fraction);
    result.mSkewX = BlendAngle(from->mSkewX, to->mSkewX, fraction);
    result.mSkewY = BlendAngle(from->mSkewY, to->mSkewY, fraction);
    *out = result;
}

// Every track is taken to have the first track's key frames; one with fewer (a damaged file)
// reads as hidden past its end rather than past its storage.
const ReanimatorTransform& Reanimation::KeyFrame(int track, int frame) const
{
    const ReanimatorTrack& data = mDefinition->mTracks[track];
    if (frame < 0 || frame >= data.mTransformCount)
        return kHiddenKeyFrame;
    return data.mTransforms[frame];
}

void Reanimation::GetTransformAtTime(int track, ReanimatorTransform* out,
                                     const ReanimatorFrameTime* time) const
{
    const ReanimatorTransform& before = KeyFrame(track, time->mFrameBefore);
    const ReanimatorTransform& after = KeyFrame(track, time->mFrameAfter);
    const float w = time->mFraction;
    out->mTransX = Lerp(before.mTransX, after.mTransX, w);
    out->mTransY = Lerp(before.mTransY, after.mTransY, w);
    out->mSkewX = Lerp(before.mSkewX, after.mSkewX, w);
    out->mSkewY = Lerp(before.mSkewY, after.mSkewY, w);
    out->mScaleX = Lerp(before.mScaleX, after.mScaleX, w);
    out->mScaleY = Lerp(before.mScaleY, after.mScaleY, w);
    out->mAlpha = Lerp(before.mAlpha, after.mAlpha, w);
    out->mImage = before.mImage;
    out->mFont = before.mFont;
    out->mText = before.mText;
    const bool disappearing = before.mFrame != -1.0f && after.mFrame == -1.0f && w > 0 &&
                              mTrackInstances[track].mTruncateDisappearingFrames;
    out->mFrame = disappearing ? -1.0f : before.mFrame;
}

void Reanimation::GetCurrentTransform(int track, ReanimatorTransform* out) const
{
    ReanimatorFrameTime time;
    GetFrameTime(&time);
    GetTransformAtTime(track, out, &time);
    const ReanimatorTrackInstance& instance = mTrackInstances[track];
    if (FloatRoundToInt(out->mFrame) >= 0 && instance.mBlendCounter > 0) {
        BlendTransform(out, out, &instance.mBlendTransform,
                       float(instance.mBlendCounter) / float(instance.mBlendTime));
    }
}

Kova::Image* Reanimation::GetCurrentTrackImage(const char* track) const
{
    if (TrackCount() == 0)
        return nullptr;
    ReanimatorTransform transform;
    GetCurrentTransform(FindTrackIndex(track), &transform);
    return transform.mImage;
}

void Reanimation::MatrixFromTransform(const ReanimatorTransform& t, Kova::KovaMatrix3& out)
{
    const float ax = -DegToRad(t.mSkewX);
    const float ay = -DegToRad(t.mSkewY);
    out.m00 = t.mScaleX * std::cos(ax);
    out.m01 = t.mScaleY * std::sin(ay);
    out.m02 = t.mTransX;
    out.m10 = -t.mScaleX * std::sin(ax);
    out.m11 = t.mScaleY * std::cos(ay);
    out.m12 = t.mTransY;
    out.m20 = 0;
    out.m21 = 0;
    out.m22 = 1;
}

void Reanimation::GetTrackMatrix(int track, Kova::KovaTransform2D& out) const
{
    ReanimatorTransform t;
    GetCurrentTransform(track, &t);
    out.LoadIdentity();
    if (t.mImage != nullptr && FloatRoundToInt(t.mFrame) >= 0) {
        KovaMatrix3Translation(out, float(t.mImage->GetCelWidth()) * 0.5f,
                               float(t.mImage->GetCelHeight()) * 0.5f);
    } else if (t.mFont != nullptr && t.mText[0] != '\0') {
        KovaMatrix3Translation(out, 0, float(t.mFont->GetAscent()));
    }
    Kova::KovaMatrix3 m;
    MatrixFromTransform(t, m);
    KovaMatrix3Multiply(out, m, out);
    KovaMatrix3Multiply(out, mOverlayMatrix, out);
    const ReanimatorTrackInstance& instance = mTrackInstances[track];
    KovaMatrix3Translation(out, instance.mShakeX - 0.5f, instance.mShakeY - 0.5f);
}

void Reanimation::GetTrackBasePoseMatrix(int track, Kova::KovaTransform2D& out) const
{
    const int frame = mFrameBasePose == -1 ? mFrameStart : mFrameBasePose;
    MatrixFromTransform(KeyFrame(track, frame), out);
}

void Reanimation::GetAttachmentOverlayMatrix(int track, Kova::KovaTransform2D& out) const
{
    ReanimatorTransform t;
    GetCurrentTransform(track, &t);
    Kova::KovaMatrix3 current;
    MatrixFromTransform(t, current);
    KovaMatrix3Multiply(current, mOverlayMatrix, current);
    Kova::KovaTransform2D basePose;
    GetTrackBasePoseMatrix(track, basePose);
    // A base pose scaled to nothing has no inverse: the effects then follow the track's current
    // matrix as it stands, rather than being thrown to infinity.
    Kova::KovaMatrix3 inverse;
    if (!KovaMatrix3Inverse(basePose, inverse) || !IsFinite(inverse)) {
        out = current;
        return;
    }
    KovaMatrix3Multiply(out, current, inverse);
}
