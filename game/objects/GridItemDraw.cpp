// Drawing of the grid items: graves rising and sinking with their mounds, craters fading, ladders,
// vases that turn see-through and show what they hold, Duvudu with his motion trail, brains.
#include <algorithm>
#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/app/LayoutConstants.h"
#include "game/app/ReanimatorCache.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelColor.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelParticle.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/CursorObject.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/res/Resources.h"
#include "game/zombies/ZombieDefinitions.h"

namespace {

// Compared with Plant::mState, so it has to follow the plant code's numbering.
constexpr int kPlantStateGraveBusterEating = 9;
// A crater whose counter is below this shows its faded picture.
constexpr int kCraterFadeTime = 9000;

// Where the suns inside a vase are drawn; the sixth and later share the first place.
constexpr float kPotSunPlaces[][2] = {{42, 62}, {45, 42}, {36, 52}, {48, 57}, {47, 47}};

// Changes only the opacity, as the tint is white. It leaves colorizing switched on, so each caller
// has to turn it off when done or later images would be tinted too.
void Colorize(Kova::Graphics* g, int alpha)
{
    g->SetColorizeImages(true);
    g->SetColor(Kova::Color(255, 255, 255, alpha));
}

} // namespace

// Draws the picture for the type, then the attached animation, then the particles on top. Portals
// and rakes have no case and show only those effects. Duvudu returns early, as falling through
// would draw his animation a second time.
void GridItem::DrawGridItem(Kova::Graphics* g)
{
    switch (mGridItemType) {
    case GRIDITEM_GRAVESTONE:
        DrawGraveStone(g);
        break;
    case GRIDITEM_CRATER:
        DrawCrater(g);
        break;
    case GRIDITEM_LADDER:
        DrawLadder(g);
        break;
    case GRIDITEM_BRAIN:
        if (Kova::IMAGE_BRAIN != nullptr)
            g->DrawImageF(Kova::IMAGE_BRAIN, Kova::Scale(mPosX), Kova::Scale(mPosY));
        break;
    case GRIDITEM_SCARY_POT:
        DrawScaryPot(g);
        break;
    case GRIDITEM_SQUIRREL:
        DrawSquirrel(g);
        break;
    case GRIDITEM_DUVUDU:
        // Duvudu draws his own animation, trail and all.
        DrawDuvudu(g);
        return;
    case GRIDITEM_IZOMBIE_BRAIN:
        DrawIZombieBrain(g);
        break;
    default:
        break;
    }
    if (mApp == nullptr)
        return;
    if (Reanimation* reanim = mApp->ReanimationTryToGet(mGridItemReanimID))
        reanim->Draw(g);
    if (ZelParticleSystem* particle = mApp->ParticleTryToGet(mGridItemParticleID))
        particle->Draw(g, true);
}

// Shows a half-size chocolate by Duvudu while the cursor holds chocolate, unless he has already
// had his.
void GridItem::DrawGridItemOverlay(Kova::Graphics* g)
{
    if (mGridItemType != GRIDITEM_DUVUDU || mBoard == nullptr || mBoard->mCursorObject == nullptr ||
        mBoard->mCursorObject->mCursorType != CURSOR_TYPE_CHOCOLATE ||
        Kova::IMAGE_CHOCOLATE == nullptr)
        return;
    if (mApp != nullptr && mApp->mZenGarden != nullptr &&
        mApp->mZenGarden->IsDuvuduHighOnChocolate())
        return;
    // Duvudu's position is already in screen units.
    ZelDrawImageScaledF(g, Kova::IMAGE_CHOCOLATE, mPosX + Kova::InvertAndScale(28.0f),
                        mPosY - Kova::InvertAndScale(8.0f), 0.5f, 0.5f);
}

// Draws the stone, then the mound of earth over it, both cut from sheets so that they grow out of
// a fixed base line. mGridItemCounter drives the rise from 0 to 100; at 0 nothing is drawn. The
// cell is tested first because it indexes the board's tables.
void GridItem::DrawGraveStone(Kova::Graphics* g)
{
    Kova::Image* stones = Kova::IMAGE_TOMBSTONES;
    if (mGridItemCounter <= 0 || mBoard == nullptr || stones == nullptr || mGridX < 0 ||
        mGridX >= kMaxGridSizeX || mGridY < 0 || mGridY >= kMaxGridSizeY)
        return;
    const int look = mBoard->mGridCelLook[mGridX][mGridY];
    const int ox = mBoard->mGridCelOffset[mGridX][mGridY][0];
    const int oy = mBoard->mGridCelOffset[mGridX][mGridY][1];
    // Cel sizes are turned into logic units here and scaled back when the rectangles are built.
    const int w = Kova::Inverse(stones->GetCelWidth());
    const int h = Kova::Inverse(stones->GetCelHeight());
    // The cell's look picks the picture, so a grave keeps its shape from frame to frame. The
    // absolute value keeps the remainder from going negative: a look of -7 gives column 2 and row
    // 2. The board's top row always uses sheet row 1, even for a special grave.
    const int column = std::abs(look) % 5;
    const int row = mGridY == 0                                           ? 1
                    : mGridItemState == GRIDITEM_STATE_GRAVESTONE_SPECIAL ? 0
                                                                          : std::abs(look) % 2 + 1;

    // The other three curves run on this value, which falls from 1000 to 0 as the grave rises. At
    // 1000 stone and mound both have no height; by 500 the mound has its full height while the
    // stone is still coming up; at 0 the stone is complete. The dip trims 14 units off the stone's
    // foot at 50 and nothing at 0.
    const int hidden = ZelAnimateCurve(0, 100, mGridItemCounter, 1000, 0, CURVE_DOUBLE_S);
    const int visible = ZelAnimateCurve(0, 1000, hidden, h, 0, CURVE_DOUBLE_S);
    const int dip = ZelAnimateCurve(0, 50, hidden, 0, 14, CURVE_DOUBLE_S);
    const int mound = ZelAnimateCurve(500, 1000, hidden, h, 0, CURVE_DOUBLE_S);

    // A grave buster eating the grave pulls it into the ground.
    int sink = 0;
    Plant* buster = mBoard->GetTopPlantAt(mGridX, mGridY, TOPPLANT_ONLY_NORMAL_POSITION);
    // Goes from 10 to 40 as the countdown runs from 400 to 0, so halfway, at 200, it is 25.
    if (buster != nullptr && buster->mState == kPlantStateGraveBusterEating)
        sink = int(ZelAnimateCurveFloat(400, 0, buster->mStateCountdown, 10, 40, CURVE_LINEAR));
    const int s = Kova::Scale(sink);

    const float x = float(mBoard->GridToPixelX(mGridX, mGridY) - 4 + ox);
    const int base = mBoard->GridToPixelY(mGridX, mGridY) - 12 + h + oy;
    // The source top moves down by the same amount as the target top below, and the height shrinks
    // to match. What remains of an eaten stone therefore stays in place and loses its top, while
    // its lower edge stays at the base less the dip.
    const Kova::TRect<int> stone(
        int(Kova::Scale(float(column * w))), int(Kova::Scale(float(row * h)) + float(s)),
        int(Kova::Scale(float(w))), int(Kova::Scale(float(visible - dip)) - float(s)));
    // Early in the rise the dip can exceed the visible part, which leaves nothing to draw.
    if (stone.mHeight > 0)
        g->DrawImage(stones, int(Kova::Scale(x)),
                     int(Kova::Scale(float(base - visible)) + float(s)), stone);

    Kova::Image* mounds = Kova::IMAGE_TOMBSTONE_MOUNDS;
    // Mounds still too low for the cut below are skipped, since their rectangle would have no
    // height.
    if (mounds == nullptr || int(Kova::Scale(float(mound))) <= 33)
        return;
    const int cw = mounds->GetCelWidth();
    const int ch = mounds->GetCelHeight();
    const float cut = Kova::InvertAndScale(34.0f);
    // The cut comes off the height and is added to the target's top, so the lower edge stays on
    // the base line.
    const Kova::TRect<int> heap(column * cw, row * ch, cw, int(Kova::Scale(float(mound)) - cut));
    g->DrawImage(mounds, int(Kova::Scale(x)), int(Kova::Scale(float(base - mound)) + cut), heap);
}

// Chooses the picture by ground: water first, then roof, then plain lawn. The counter gives the
// age: below kCraterFadeTime the faded look, and in the last 25 a fade to nothing.
void GridItem::DrawCrater(Kova::Graphics* g)
{
    if (mBoard == nullptr)
        return;
    float x = float(mBoard->GridToPixelX(mGridX, mGridY) - 8);
    float y = float(mBoard->GridToPixelY(mGridX, mGridY) + 40);
    const bool fading = mGridItemCounter < kCraterFadeTime;
    // Opacity falls in a straight line from 255 at 25 to 0 at 0; a counter of 5 gives 51.
    if (mGridItemCounter < 25)
        Colorize(g, ZelAnimateCurve(25, 0, mGridItemCounter, 255, 0, CURVE_LINEAR));
    Kova::Image* picture = nullptr;
    int cel = 0;
    if (mBoard->IsPoolSquare(mGridX, mGridY)) {
        picture =
            mBoard->StageIsNight() ? Kova::IMAGE_CRATER_WATER_NIGHT : Kova::IMAGE_CRATER_WATER_DAY;
        cel = fading ? 1 : 0;
        // Bobs the crater by up to 2 units with a period of 200 ticks of the main counter.
        // Neighbouring columns are an eighth of a period apart and neighbouring rows half a
        // period: at tick 0, column 2 of row 0 is at its full 2 units.
        y += 2 * std::sin(float(mGridY) * kPi + float(mGridX) * kPi / 4 +
                          float(mBoard->mMainCounter) * 2 * kPi / 200);
    } else if (mBoard->StageHasRoof()) {
        // The first five columns use their own picture and offsets.
        if (mGridX < 5) {
            picture = Kova::IMAGE_CRATER_ROOF_LEFT;
            x += 16;
            y -= 16;
        } else {
            picture = Kova::IMAGE_CRATER_ROOF_CENTER;
            x += 18;
            y -= 9;
        }
        cel = fading ? 1 : 0;
    } else {
        // Here the sheet is chosen by fading and the cel by night, the reverse of the water case.
        picture = fading ? Kova::IMAGE_CRATER_FADING : Kova::IMAGE_CRATER;
        cel = mBoard->StageIsNight() ? 1 : 0;
    }
    if (picture != nullptr)
        ZelDrawImageCelF(g, picture, Kova::Scale(PixelAligned(x)), Kova::Scale(PixelAligned(y)),
                         cel, 0);
    // Undoes the tint of the last 25 ticks, so what is drawn next is not faded.
    g->SetColorizeImages(false);
}

// Placed from the cell alone; mPosX and mPosY play no part.
void GridItem::DrawLadder(Kova::Graphics* g)
{
    if (mBoard == nullptr || Kova::IMAGE_REANIM_ZOMBIE_LADDER_5 == nullptr)
        return;
    ZelDrawImageScaledF(g, Kova::IMAGE_REANIM_ZOMBIE_LADDER_5,
                        Kova::Scale(float(mBoard->GridToPixelX(mGridX, mGridY) + 25)),
                        Kova::Scale(float(mBoard->GridToPixelY(mGridX, mGridY) - 4)), 0.8f, 0.8f);
}

// A solid vase is just its front, from sheet row 1. Once mTransparentCounter is above 0, the back
// from row 0 is drawn first, then the contents, then the front at reduced opacity, so the contents
// appear to sit inside.
void GridItem::DrawScaryPot(Kova::Graphics* g)
{
    Kova::Image* pot = Kova::IMAGE_SCARY_POT;
    if (mBoard == nullptr || pot == nullptr)
        return;
    const int x = mBoard->GridToPixelX(mGridX, mGridY) - 5;
    const int y = mBoard->GridToPixelY(mGridX, mGridY) - 15;
    const int sx = int(Kova::Scale(float(x)));
    const int sy = int(Kova::Scale(float(y)));
    // The three vase states, 3 to 5, become columns 0 to 2. The clamp keeps other states on the
    // sheet: the normal state, 0, would give -3 and uses column 0.
    const int column = std::clamp(int(mGridItemState) - GRIDITEM_STATE_SCARY_POT_QUESTION, 0, 2);
    if (mTransparentCounter > 0) {
        g->DrawImageCel(pot, sx, sy, column, 0);
        // The contents may change the scale of what they draw into, so they get a copy and the
        // front is still drawn at normal size.
        Kova::Graphics contents(*g);
        DrawScaryPotContents(&contents, x, y);
        // The front never disappears: at the full count of 50 its opacity is still 58.
        Colorize(g, ZelAnimateCurve(0, 50, mTransparentCounter, 255, 58, CURVE_LINEAR));
    }
    g->DrawImageCel(pot, sx, sy, column, 1);
    if (mHighlighted) {
        g->SetDrawMode(Kova::DRAW_MODE_ADDITIVE);
        // A see-through vase keeps the opacity already set for its front, so the glow fades along
        // with it; a solid one gets a fixed 196.
        if (mTransparentCounter == 0)
            Colorize(g, 196);
        g->DrawImageCel(pot, sx, sy, column, 1);
        g->SetDrawMode(Kova::DRAW_MODE_NORMAL);
    }
    g->SetColorizeImages(false);
}

// Draws the contents by kind. Here g may be left with another scale, which is why DrawScaryPot
// passes a copy.
void GridItem::DrawScaryPotContents(Kova::Graphics* g, int x, int y)
{
    switch (mScaryPotType) {
    case SCARYPOT_SEED: {
        Kova::Image* packets = Kova::IMAGE_SEEDPACKETS;
        // The column count is a divisor below, and a negative seed type has no packet.
        if (packets == nullptr || packets->mNumCols <= 0 || mSeedType < 0)
            return;
        // The left-facing repeater has its packet at cel 51 rather than at its own number. The
        // index is split into column and row by the sheet's width: with ten columns, 51 would be
        // column 1, row 5.
        const int index = mSeedType == SEED_LEFT_REPEATER ? 51 : mSeedType;
        ZelDrawImageCelScaledF(g, packets, Kova::Scale(float(x)) + 6, Kova::Scale(float(y)) + 18,
                               index % packets->mNumCols, index / packets->mNumCols, 0.55f, 0.55f);
        return;
    }
    case SCARYPOT_ZOMBIE: {
        if (mApp == nullptr || mApp->mReanimatorCache == nullptr)
            return;
        int ox = 19;
        int oy = 33;
        float scale = 0.4f;
        // Two kinds need a different fit: football replaces both offsets with 1 and 16, and the
        // gargantuar ends at 15 and 26 with a smaller scale.
        if (mZombieType == ZOMBIE_FOOTBALL) {
            ox = 1;
            oy = 16;
        } else if (mZombieType == ZOMBIE_GARGANTUAR) {
            ox -= 4;
            oy -= 7;
            scale = 0.3f;
        }
        g->mScaleX = scale;
        g->mScaleY = scale;
        mApp->mReanimatorCache->DrawCachedZombie(
            g, Kova::Scale(float(x + ox)), Kova::Scale(float(y + oy)), ZombieType(mZombieType));
        return;
    }
    case SCARYPOT_SUN: {
        if (mBoard == nullptr || mBoard->mChallenge == nullptr)
            return;
        const int suns = mBoard->mChallenge->ScaryPotterCountSunInPot(this);
        if (suns <= 0)
            return;
        // A local animation, set up once and moved for each sun. It is not registered with the
        // application, so there is no id to keep and nothing to end afterwards.
        Reanimation sun;
        sun.ReanimationInitializeType(0, 0, REANIM_SUN);
        sun.OverrideScale(0.5f, 0.5f);
        for (int i = 0; i < suns; ++i) {
            const float* place = kPotSunPlaces[i < 5 ? i : 0];
            sun.SetPosition(Kova::Scale(float(x) + place[0]), Kova::Scale(float(y) + place[1]));
            sun.Draw(g);
        }
        return;
    }
    default:
        return;
    }
}

// Draws one animation several times: first at the recorded places and times of the trail, then as
// it is now. Its time is saved first because the trail overwrites it.
void GridItem::DrawDuvudu(Kova::Graphics* g)
{
    Reanimation* reanim = mApp != nullptr ? mApp->ReanimationTryToGet(mGridItemReanimID) : nullptr;
    if (reanim == nullptr)
        return;
    const float animTime = reanim->mAnimTime;
    // Keeps the loop inside the array whatever count is stored.
    const int trail = std::clamp(int(mMotionTrailCount), 0, kNumMotionTrailFrames);
    // Runs from the highest index down, so the faintest copies lie beneath the stronger ones. Even
    // entries are skipped: a full trail of 12 draws 11, 9, 7, 5, 3 and 1.
    for (int i = trail - 1; i >= 0; --i) {
        if (i % 2 == 0)
            continue;
        const MotionTrailFrame& frame = mMotionTrail[i];
        // Opacity drops along the trail, reaching 16 at index 11.
        Colorize(g, ZelAnimateCurve(0, 11, i, 64, 16, CURVE_LINEAR));
        reanim->mAnimTime = frame.mAnimTime;
        const float transX = g->mTransX;
        const float transY = g->mTransY;
        // The animation keeps its own position, so the drawing frame moves by the difference
        // instead. A frame recorded at x 100 with Duvudu now at 110 shifts it 10 units left before
        // scaling.
        g->mTransX += Kova::Scale(frame.mPosX - mPosX);
        g->mTransY += Kova::Scale(frame.mPosY - mPosY);
        reanim->Draw(g);
        g->mTransX = transX;
        g->mTransY = transY;
        g->SetColorizeImages(false);
    }
    // Without this the final draw, and the animation's next step, would go on from a trail frame's
    // time.
    reanim->mAnimTime = animTime;
    if (mHighlighted) {
        reanim->mExtraAdditiveColor = Kova::Color(255, 255, 255, 196);
        reanim->mEnableExtraAdditiveDraw = true;
    }
    reanim->Draw(g);
    // The flag lives in the animation, not in this draw, so it is cleared again; otherwise the
    // glow would outlast the highlight.
    reanim->mEnableExtraAdditiveDraw = false;
}

// Shows the brain in its place, flattened once squished, or flashing while the advice to eat all
// the brains is up.
void GridItem::DrawIZombieBrain(Kova::Graphics* g)
{
    Kova::Image* brain = Kova::IMAGE_BRAIN;
    if (brain == nullptr)
        return;
    if (mGridItemState == GRIDITEM_STATE_BRAIN_SQUISHED) {
        // A quarter of the height, moved 20 units down so that it lies low in its place. The
        // return skips the flashing.
        ZelDrawImageScaledF(g, brain, Kova::Scale(mPosX), Kova::Scale(mPosY + 20), 1.0f, 0.25f);
        return;
    }
    if (mBoard != nullptr && mBoard->mAdvice != nullptr && mBoard->mAdvice->mDuration > 0 &&
        mBoard->mAdviceType == ADVICE_I_ZOMBIE_EAT_ALL_BRAINS) {
        g->SetColorizeImages(true);
        // The colour follows the board's main counter, so all the brains flash in step.
        g->SetColor(GetFlashingColor(mBoard->mMainCounter, 75));
    }
    g->DrawImageF(brain, Kova::Scale(mPosX), Kova::Scale(mPosY));
    g->SetColorizeImages(false);
}

// The squirrel has no picture of its own; its reanimation and particles, when the mode rules
// give it any, are drawn with every grid item's.
void GridItem::DrawSquirrel(Kova::Graphics*) {}
