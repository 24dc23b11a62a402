// Reanimation drawing: render groups track by track, image cels through the track's matrix,
// text tracks, the full-screen colour track, additive twins and clipping; attaching effects to
// tracks and passing colours down to them.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "game/effects/FilterEffect.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelColor.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelMath.h"

#include <map>

namespace {

// Draws an animation by walking its tracks in index order, so later tracks land on top of earlier
// ones. Each track's current transform is turned into a colour, a clip and a matrix, then into an
// image cel, a line of text or a full-screen fill. Whatever is attached to a track is drawn
// straight after it, even when the track itself shows nothing. The remaining methods attach
// effects to tracks and hand the colours down to them. The map here pairs an image with the twin
// used for its additive pass.
std::map<Kova::Image*, Kova::Image*>& AdditiveImages()
{
    // Built on the first call, so pairs can be registered during static initialisation. The map
    // holds bare pointers and nothing erases them.
    static std::map<Kova::Image*, Kova::Image*> map;
    return map;
}

} // namespace

void AddAdditiveImagePair(Kova::Image* image, Kova::Image* additive)
{
    // emplace keeps the first pair: registering the same image again changes nothing.
    AdditiveImages().emplace(image, additive);
}

Kova::Image* GetAdditiveImage(Kova::Image* image)
{
    auto found = AdditiveImages().find(image);
    return found == AdditiveImages().end() ? nullptr : found->second;
}

// Tracks put in a group other than 0 appear only when DrawRenderGroup is called for that group.
void Reanimation::Draw(Kova::Graphics* g) { DrawRenderGroup(g, 0); }

void Reanimation::DrawRenderGroup(Kova::Graphics* g, int group)
{
    if (mDead)
        return;
    for (int i = 0; i < TrackCount(); ++i) {
        ReanimatorTrackInstance& instance = mTrackInstances[i];
        if (instance.mRenderGroup != group)
            continue;
        const bool drawn = DrawTrack(g, i, group);
        if (instance.mAttachmentID != 0)
            AttachmentDraw(instance.mAttachmentID, g, !drawn, false);
    }
}

bool Reanimation::DrawTrack(Kova::Graphics* g, int track, int)
{
    ReanimatorTransform t;
    GetCurrentTransform(track, &t);
    // A negative frame marks a hidden track; otherwise the number selects the cel further down.
    const int frame = FloatRoundToInt(t.mFrame);
    if (frame < 0)
        return false;
    const ReanimatorTrackInstance& instance = mTrackInstances[track];

    Kova::Color color = instance.mTrackColor;
    if (!instance.mIgnoreColorOverride)
        color = ColorsMultiply(mColorOverride, color);
    if (g->GetColorizeImages())
        color = ColorsMultiply(color, g->GetColor());
    // Track alpha is a fraction and colour alpha a byte: 0.5 with 200 gives 100. A result of 0
    // skips the drawing and reports the track as not drawn.
    const int alpha = ClampInt(FloatRoundToInt(t.mAlpha * float(color.mAlpha)), 0, 255);
    if (alpha == 0)
        return false;
    color.mAlpha = alpha;

    Kova::Color additive = Kova::Color::Black;
    if (mEnableExtraAdditiveDraw) {
        additive = mExtraAdditiveColor;
        // Scaled by the track's final alpha so that the glow fades along with the track.
        additive.mAlpha = ColorComponentMultiply(mExtraAdditiveColor.mAlpha, alpha);
    }

    Kova::TRect<int> clip = g->mClipRect;
    if (instance.mIgnoreClipRect) {
        clip = Kova::TRect<int>(0, 0, int(gReanimInvertAndScale(480)),
                                int(gReanimInvertAndScale(320)));
    }

    Kova::KovaTransform2D offset;
    KovaString text;
    // The offset is applied before the track's transform. A 40 by 60 cel gives (20, 30), its
    // centre; text 100 wide gives -50, centring it on the track's origin, and moves down by the
    // font's ascent.
    if (t.mImage != nullptr) {
        KovaMatrix3Translation(offset, float(t.mImage->GetCelWidth()) * 0.5f,
                               float(t.mImage->GetCelHeight()) * 0.5f);
    } else if (t.mFont != nullptr && t.mText[0] != '\0') {
        text = Kova::StringToWString(t.mText);
        KovaMatrix3Translation(offset, -float(t.mFont->StringWidth(text)) * 0.5f,
                               float(t.mFont->GetAscent()));
    } else if (mDefinition->mTracks[track].mName == ReanimTrackId_fullscreen) {
        const Kova::Color oldColor = g->GetColor();
        g->SetColor(color);
        int width, height;
        Kova::GetMainTargetSize(width, height);
        // Negating the translation keeps the fill at the target's corner wherever the graphics has
        // been moved.
        g->FillRect(int(-g->mTransX), int(-g->mTransY), width, height);
        g->SetColor(oldColor);
        return true;
    } else {
        return false;
    }

    Kova::KovaMatrix3 matrix;
    MatrixFromTransform(t, matrix);
    // Order matters: offset first, then the track, then the overlay, with translation and shake
    // last. The output is also an operand in both multiplications.
    KovaMatrix3Multiply(matrix, matrix, offset);
    KovaMatrix3Multiply(matrix, mOverlayMatrix, matrix);
    KovaMatrix3Translation(matrix, g->mTransX + instance.mShakeX, g->mTransY + instance.mShakeY);

    if (t.mImage == nullptr) {
        ZelDrawStringMatrix(g, t.mFont, matrix, text, color);
        if (mEnableExtraAdditiveDraw) {
            const int oldMode = g->GetDrawMode();
            g->SetDrawMode(Kova::DRAW_MODE_ADDITIVE);
            ZelDrawStringMatrix(g, t.mFont, matrix, text, additive);
            g->SetDrawMode(oldMode);
        }
        return true;
    }

    Kova::Image* image = instance.mImageOverride != nullptr ? instance.mImageOverride : t.mImage;
    if (mFilterEffect != FILTER_EFFECT_NONE)
        image = FilterEffectGetImage(image, FilterEffect(mFilterEffect));
    const int columns = image->mNumCols > 0 ? image->mNumCols : 1;
    // Frames wrap round the columns of the top row: frame 7 of 3 columns shows column 1.
    const int column = frame % columns;
    const Kova::TRect<int> src(column * image->GetCelWidth(), 0, image->GetCelWidth(),
                               image->GetCelHeight());
    // Looked up after the override and filter, so the pair must be registered for the image
    // finally used. The twin is drawn with the same source rectangle and replaces both passes
    // below.
    Kova::Image* twin = mEnableExtraAdditiveDraw ? GetAdditiveImage(image) : nullptr;
    if (twin != nullptr) {
        ReanimBltMatrix(g, twin, matrix, clip, additive, 0, src);
        return true;
    }
    ReanimBltMatrix(g, image, matrix, clip, color, g->GetDrawMode(), src);
    if (mEnableExtraAdditiveDraw)
        ReanimBltMatrix(g, image, matrix, clip, additive, 1, src);
    return true;
}

void Reanimation::ReanimBltMatrix(Kova::Graphics* g, Kova::Image* image,
                                  const Kova::KovaMatrix3& matrix, const Kova::TRect<int>& clip,
                                  const Kova::Color& color, int drawMode,
                                  const Kova::TRect<int>& src)
{
    ZelBltMatrix(g, image, matrix, clip, color, drawMode, src);
}

void Reanimation::AttachToAnotherReanimation(Reanimation* parent, const char* track)
{
    if (parent->TrackCount() == 0)
        return;
    if (parent->mFrameBasePose == -1)
        parent->mFrameBasePose = parent->mFrameStart;
    ReanimatorTrackInstance& instance = parent->mTrackInstances[parent->FindTrackIndex(track)];
    AttachReanim(instance.mAttachmentID, this, 0, 0);
}

AttachEffect* Reanimation::AttachParticleToTrack(const char* track, ZelParticleSystem* system,
                                                 float offsetX, float offsetY)
{
    if (system == nullptr || TrackCount() == 0)
        return nullptr;
    const int i = FindTrackIndex(track);
    Kova::KovaTransform2D basePose;
    GetTrackBasePoseMatrix(i, basePose);
    // The offset is placed through the base pose, not the current one, because
    // GetAttachmentOverlayMatrix multiplies by the base pose's inverse. An unscaled, unskewed pose
    // at (10, 20) takes offset (5, 0) to (15, 20).
    const Kova::KovaVector2 p = basePose * Kova::KovaVector2(offsetX, offsetY);
    return AttachParticle(mTrackInstances[i].mAttachmentID, system, p.mX, p.mY);
}

void Reanimation::PropogateColorToAttachments()
{
    for (int i = 0; i < TrackCount(); ++i) {
        // Passes on the animation's own override and extra colours; a track's mTrackColor is not
        // included.
        AttachmentPropogateColor(mTrackInstances[i].mAttachmentID, mColorOverride,
                                 mEnableExtraAdditiveDraw, mExtraAdditiveColor,
                                 mEnableExtraOverlayDraw, mExtraOverlayColor);
    }
}
