// How a projectile and its shadow are drawn: the image of its type, turned and scaled through a
// matrix when it spins or grows, its attached effects, and the shadow on the ground below it.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/app/LayoutConstants.h"
#include "game/board/Board.h"
#include "game/effects/Attachment.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelMath.h"
#include "game/objects/Projectile.h"
#include "game/res/Resources.h"

namespace {
// The picture of a type and its draw scale; no image for the fireball (its fire animation is
// attached).
Kova::Image* ProjectileImage(ProjectileType type)
{
    switch (type) {
    case PROJECTILE_PEA:
    case PROJECTILE_ZOMBIE_PEA:
    case PROJECTILE_ZOMBIE_PEA_MIND_CONTROL:
        return Kova::IMAGE_PROJECTILEPEA;
    case PROJECTILE_SNOWPEA:
        return Kova::IMAGE_PROJECTILESNOWPEA;
    case PROJECTILE_CABBAGE:
        return Kova::IMAGE_REANIM_CABBAGEPULT_CABBAGE;
    case PROJECTILE_MELON:
        return Kova::IMAGE_REANIM_MELONPULT_MELON;
    case PROJECTILE_WINTERMELON:
        return Kova::IMAGE_REANIM_WINTERMELON_PROJECTILE;
    case PROJECTILE_PUFF:
        return Kova::IMAGE_PUFFSHROOM_PUFF1;
    case PROJECTILE_STAR:
        return Kova::IMAGE_PROJECTILE_STAR;
    case PROJECTILE_SPIKE:
        return Kova::IMAGE_PROJECTILECACTUS;
    case PROJECTILE_BASKETBALL:
        return Kova::IMAGE_REANIM_ZOMBIE_CATAPULT_BASKETBALL;
    case PROJECTILE_KERNEL:
        return Kova::IMAGE_REANIM_CORNPULT_KERNAL;
    case PROJECTILE_BUTTER:
        return Kova::IMAGE_REANIM_CORNPULT_BUTTER;
    case PROJECTILE_COB:
        return Kova::IMAGE_REANIM_COBCANNON_COB;
    default:
        return nullptr;
    }
}

// Growth is driven by age alone: a puff goes linearly from 0.3 at age 0 to full size at age 30, so
// at age 15 it is 0.65. A result other than 1 sends Draw through its matrix branch.
float ProjectileScale(const Projectile& p)
{
    switch (p.mProjectileType) {
    case PROJECTILE_PUFF:
        return ZelAnimateCurveFloat(0, 30, p.mProjectileAge, 0.3f, 1.0f, CURVE_LINEAR);
    case PROJECTILE_BASKETBALL:
        return 1.1f;
    case PROJECTILE_KERNEL:
        return 0.95f;
    case PROJECTILE_BUTTER:
        return 0.8f;
    case PROJECTILE_COB:
        return 0.9f;
    default:
        return 1.0f;
    }
}

// The offsets shift the shadow from the projectile's ground point. mWidthFactor stretches the
// width alone, on top of mScale, which applies to both axes.
struct ShadowLook {
    bool mShown = true;
    float mX = 0;
    float mY = 0;
    float mScale = 1;
    float mWidthFactor = 1;
};

// The spike and the basketball reach the default and get a plain shadow with no shift. The cob's
// is three times as wide as its scale gives.
ShadowLook ShadowOf(ProjectileType type)
{
    switch (type) {
    case PROJECTILE_PEA:
    case PROJECTILE_ZOMBIE_PEA:
    case PROJECTILE_ZOMBIE_PEA_MIND_CONTROL:
        return {true, 3, 0, 1.0f, 1};
    case PROJECTILE_SNOWPEA:
        return {true, -1, 0, 1.3f, 1};
    case PROJECTILE_CABBAGE:
    case PROJECTILE_MELON:
    case PROJECTILE_WINTERMELON:
    case PROJECTILE_KERNEL:
    case PROJECTILE_BUTTER:
        return {true, 3, 10, 1.6f, 1};
    case PROJECTILE_PUFF:
        return {false};
    case PROJECTILE_FIREBALL:
        return {true, 0, 0, 1.4f, 1};
    case PROJECTILE_STAR:
        return {true, 7, 0, 1.0f, 1};
    case PROJECTILE_COB:
        return {true, 57, 0, 1.0f, 3};
    default:
        return {true, 0, 0, 1.0f, 1};
    }
}
} // namespace

// Colorizing is switched on for the mind-controlled pea and must be switched off again at the end,
// because g belongs to the caller and would tint whatever is drawn next.
void Projectile::Draw(Kova::Graphics* g)
{
    const bool mindControlled = mProjectileType == PROJECTILE_ZOMBIE_PEA_MIND_CONTROL;
    if (mindControlled) {
        g->SetColorizeImages(true);
        g->SetColor(ZOMBIE_MINDCONTROLLED_COLOR_PEA);
    }
    // A null image skips only the picture; the attachments below are still drawn, which is how a
    // fireball becomes visible.
    if (Kova::Image* image = ProjectileImage(mProjectileType)) {
        const float scale = ProjectileScale(*this);
        const int w = image->GetCelWidth();
        const int h = image->GetCelHeight();
        const Kova::TRect<int> src(w * mFrame, h * GetProjectileDef().mImageRow, w, h);
        // With no turn and no scaling the cel goes straight to the origin of the projectile's own
        // frame.
        if (FloatApproxEqual(mRotation, 0) && FloatApproxEqual(scale, 1)) {
            g->DrawImageMirror(image, 0, 0, src, false);
        } else {
            // The matrix is built from the board offset and the projectile's position rather than
            // its local frame, and is placed by the cel's centre. With mPosX 200 and a cel 28
            // wide, the centre is at 214 before Kova::Scale. mPosZ is added so that a lobbed shot
            // appears at its height.
            Kova::KovaMatrix3 matrix;
            ZelScaleRotateTransformMatrix(
                matrix, Kova::Scale(mPosX + float(w) / 2) + float(mBoard->mX),
                Kova::Scale(mPosY + mPosZ + float(h) / 2) + float(mBoard->mY), mRotation, scale,
                scale);
            ZelBltMatrix(g, image, matrix, g->mClipRect, Kova::Color::White, g->GetDrawMode(), src);
        }
    }
    // The frame change is made on a copy, which leaves the caller's graphics state as it was.
    if (mAttachmentID != 0) {
        Kova::Graphics parent(*g);
        MakeParentGraphicsFrame(&parent);
        AttachmentDraw(mAttachmentID, &parent, false, true);
    }
    if (mindControlled)
        g->SetColorizeImages(false);
}

void Projectile::DrawShadow(Kova::Graphics* g)
{
    const ShadowLook look = ShadowOf(mProjectileType);
    if (!look.mShown || Kova::IMAGE_PEA_SHADOWS == nullptr)
        return;
    // mX and mY are whole numbers, so these differences carry the fraction of the position. In the
    // final draw call mPosY cancels out, and the height rests on mShadowY, mY and the offsets.
    float x = mPosX - float(mX);
    float y = mPosY - float(mY);
    const int col = mBoard->PixelToGridXKeepOnBoard(mX, mY);
    // Column and row are range-checked before the grid is read; outside the grid the cell counts
    // as low ground.
    const bool cellHigh = col >= 0 && col < kMaxGridSizeX && mRow >= 0 && mRow < kMaxGridSizeY &&
                          mBoard->mGridSquareType[col][mRow] == GRIDSQUARE_HIGH_GROUND;
    // The shadow moves only when the projectile's flag and the cell below disagree: down for a
    // high shot over a low cell, up for a low shot over a high one.
    if (mOnHighGround && !cellHigh)
        y += float(Kova::HIGH_GROUND_HEIGHT);
    else if (!mOnHighGround && cellHigh)
        y -= float(Kova::HIGH_GROUND_HEIGHT);
    x += look.mX;
    y += look.mY;
    float scale = look.mScale;
    // Up is negative mPosZ. A lobbed shot's shadow shrinks with height: at 100 up the factor is
    // 200/300, about 0.67, and from 200 up it stays at 0.5.
    if (mMotionType == MOTION_LOBBED)
        scale *= 200.0f / (std::clamp(-mPosZ, 0.0f, 200.0f) + 200.0f);
    ZelDrawImageCelScaledF(g, Kova::IMAGE_PEA_SHADOWS, Kova::Scale(x),
                           Kova::Scale(mShadowY - mPosY + y), mBoard->StageIsNight() ? 1 : 0, 0,
                           scale * look.mWidthFactor, scale);
}
