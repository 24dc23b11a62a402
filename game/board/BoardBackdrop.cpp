// The pictures of the dozi itself and its flat overlays: the stage backdrop with the sod rows of
// the first levels, the pool, the house door once the zombies have won, fog, ice trails, the cell
// highlight under a held plant and the end-of-level fade.
#include <algorithm>
#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PoolEffect.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelColor.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelMath.h"
#include "game/minigames/Challenge.h"
#include "game/res/Resources.h"

namespace {

// Row of pictures for one stage. The image fields hold addresses of the resource globals, not the
// images, so the table can be built once and still see whatever image a global holds at draw time.
// A null address means the stage has no such picture, and then its coordinates are not read.
struct StagePictures {
    Kova::Image** picture;
    Kova::Image** mask;
    int* maskX;
    int* maskY;
    Kova::Image** interior;
    int interiorX, interiorY; // layout units
};

// Looks up the stage row by using the enum value as an index, so the rows of the table must stay
// in the order of BackgroundType.
const StagePictures& PicturesOf(BackgroundType background)
{
    using namespace Kova;
    static const StagePictures kStages[] = {
        {&IMAGE_BACKGROUND1, &IMAGE_BACKGROUND1_GAMEOVER_MASK,
         &BOARD_IMAGE_BACKGROUND1_GAMEOVER_MASK_X, &BOARD_IMAGE_BACKGROUND1_GAMEOVER_MASK_Y,
         &IMAGE_BACKGROUND1_GAMEOVER_INTERIOR_OVERLAY, -13, 121},
        {&IMAGE_BACKGROUND2, &IMAGE_BACKGROUND2_GAMEOVER_MASK,
         &BOARD_IMAGE_BACKGROUND2_GAMEOVER_MASK_X, &BOARD_IMAGE_BACKGROUND2_GAMEOVER_MASK_Y,
         &IMAGE_BACKGROUND2_GAMEOVER_INTERIOR_OVERLAY, -14, 108},
        {&IMAGE_BACKGROUND3, &IMAGE_BACKGROUND3_GAMEOVER_MASK,
         &BOARD_IMAGE_BACKGROUND3_GAMEOVER_MASK_X, &BOARD_IMAGE_BACKGROUND3_GAMEOVER_MASK_Y,
         &IMAGE_BACKGROUND3_GAMEOVER_INTERIOR_OVERLAY, -37, 129},
        {&IMAGE_BACKGROUND4, &IMAGE_BACKGROUND4_GAMEOVER_MASK,
         &BOARD_IMAGE_BACKGROUND4_GAMEOVER_MASK_X, &BOARD_IMAGE_BACKGROUND4_GAMEOVER_MASK_Y,
         &IMAGE_BACKGROUND4_GAMEOVER_INTERIOR_OVERLAY, -37, 129},
        {&IMAGE_BACKGROUND5, &IMAGE_BACKGROUND5_GAMEOVER_MASK,
         &BOARD_IMAGE_BACKGROUND5_GAMEOVER_MASK_X, &BOARD_IMAGE_BACKGROUND5_GAMEOVER_MASK_Y,
         nullptr, 0, 0},
        {&IMAGE_BACKGROUND6BOSS, &IMAGE_BACKGROUND6_GAMEOVER_MASK,
         &BOARD_IMAGE_BACKGROUND6_GAMEOVER_MASK_X, &BOARD_IMAGE_BACKGROUND6_GAMEOVER_MASK_Y,
         nullptr, 0, 0},
        {&IMAGE_BACKGROUND_MUSHROOMGARDEN, nullptr, nullptr, nullptr, nullptr, 0, 0},
        {&IMAGE_BACKGROUND_GREENHOUSE, nullptr, nullptr, nullptr, nullptr, 0, 0},
        {&IMAGE_AQUARIUM1, nullptr, nullptr, nullptr, nullptr, 0, 0},
    };
    // A value outside the table falls back to row 0 instead of reading past its end.
    const int index = background >= 0 && background <= BACKGROUND_AQUARIUM ? background : 0;
    return kStages[index];
}

void DrawIf(Kova::Graphics* g, Kova::Image* image, int x, int y)
{
    // The image global can be null even when its address in the table is not, so this second test
    // is needed.
    if (image)
        g->DrawImage(image, x, y);
}

// The left part of an image, w pixels wide.
void DrawLeftPart(Kova::Graphics* g, Kova::Image* image, int x, int y, int w)
{
    // A width of 0, as when the sod has not started to roll out, draws nothing.
    if (image && w > 0)
        g->DrawImage(image, x, y, Kova::TRect<int>(0, 0, w, image->GetHeight()));
}

// Gives 0 for a null image, so the width can be worked out before DrawLeftPart tests the same
// image.
int ImageWidth(Kova::Image* image) { return image ? image->GetWidth() : 0; }

} // namespace

// Paints from back to front: stage picture or sod, open door, pool, tutorial pulse, challenge
// extras, intro grave. Later layers cover earlier ones, so their order matters.
void Board::DrawBackdrop(Kova::Graphics* g)
{
    using namespace Kova;
    const StagePictures& stage = PicturesOf(mBackground);
    // The picture starts left of the board, so x positions measured on it have BOARD_OFFSET taken
    // off below.
    const int offset = -Scale(BOARD_OFFSET);
    const int overlayX = InvertAndScale(72) - Scale(BOARD_OFFSET), overlayY = InvertAndScale(186);
    const bool firstTime = mApp->IsFirstTimeAdventureMode();
    const bool unsodded =
        (firstTime && mLevel >= 1 && mLevel <= 4) || mApp->mGameMode == GAMEMODE_CHALLENGE_UNSODDED;
    if (unsodded) {
        DrawIf(g, IMAGE_BACKGROUND1UNSODDED, offset, 0);
        DrawIf(g, IMAGE_BACKGROUND1_OVERLAY, overlayX, overlayY);
    }
    const int sod1X = Scale(239 - BOARD_OFFSET), sod1Y = Scale(265);
    if (firstTime && mLevel == 1) {
        // mSodPosition runs from 0 to 1000 and reveals the strip from its left edge; at 500 half
        // the width is drawn.
        DrawLeftPart(
            g, IMAGE_SOD1ROW, sod1X, sod1Y,
            ZelAnimateCurve(0, 1000, mSodPosition, 0, ImageWidth(IMAGE_SOD1ROW), CURVE_LINEAR));
    } else if (unsodded && mLevel != 4) {
        // Here the middle row is already laid in full and the three-row strip rolls out over it.
        DrawIf(g, IMAGE_SOD1ROW, sod1X, sod1Y);
        DrawLeftPart(
            g, IMAGE_SOD3ROW, Scale(236 - BOARD_OFFSET), Scale(149),
            ZelAnimateCurve(0, 1000, mSodPosition, 0, ImageWidth(IMAGE_SOD3ROW), CURVE_LINEAR));
    } else if (unsodded) {
        DrawIf(g, IMAGE_SOD3ROW, Scale(237 - BOARD_OFFSET), Scale(149));
        // On level 4 the three rows are complete and a slice of the fully sodded lawn grows over
        // them, up to 773 layout units wide. Source and target x differ by about BOARD_OFFSET, so
        // the slice lines up with the bare picture.
        const int w = Scale(ZelAnimateCurve(0, 1000, mSodPosition, 0, 773, CURVE_LINEAR));
        if (IMAGE_BACKGROUND1 && w > 0)
            g->DrawImage(IMAGE_BACKGROUND1, Scale(233 - BOARD_OFFSET), 0,
                         TRect<int>(Scale(232), 0, w, IMAGE_BACKGROUND1->GetHeight()));
    } else if (mBackground >= BACKGROUND_MUSHROOM_GARDEN) {
        // Backgrounds from the mushroom garden on are drawn at the origin, without the shift to
        // the left.
        DrawIf(g, *stage.picture, 0, 0);
    } else {
        DrawIf(g, *stage.picture, offset, 0);
        if (mBackground == BACKGROUND_1_DAY)
            DrawIf(g, IMAGE_BACKGROUND1_OVERLAY, overlayX, overlayY);
        else if (mBackground == BACKGROUND_2_NIGHT)
            DrawIf(g, IMAGE_BACKGROUND2_OVERLAY, overlayX, overlayY);
    }

    if (mApp->mGameScene == SCENE_ZOMBIES_WON)
        DrawHouseDoorBottom(g);
    if (StageHasPool() && mApp->mPoolEffect)
        mApp->mPoolEffect->PoolEffectDraw(g, StageIsNight());
    if (mTutorialState == TUTORIAL_STEP_L1_PLACE_ON_GRASS && IMAGE_SOD1ROW) {
        // The colour is set on a copy of the graphics, so the flashing does not leak into what is
        // drawn afterwards with g.
        Graphics pulse(*g);
        pulse.SetColor(GetFlashingColor(mMainCounter, 75));
        pulse.SetColorizeImages(true);
        pulse.DrawImage(IMAGE_SOD1ROW, sod1X, sod1Y);
    }
    if (mChallenge)
        mChallenge->DrawBackdrop(g);
    if (mApp->mGameScene == SCENE_LEVEL_INTRO && StageHasGraveStones())
        DrawIf(g, IMAGE_NIGHT_GRAVE_GRAPHIC, InvertAndScale(640), Scale(40));
}

void Board::DrawHouseDoorBottom(Kova::Graphics* g)
{
    // The interior lies behind whatever is drawn after the backdrop, while DrawHouseDoorTop draws
    // the mask in a separate call. Stages without an interior are skipped.
    const StagePictures& stage = PicturesOf(mBackground);
    if (stage.interior)
        DrawIf(g, *stage.interior, Kova::InvertAndScale(stage.interiorX),
               Kova::InvertAndScale(stage.interiorY));
}

void Board::DrawHouseDoorTop(Kova::Graphics* g)
{
    const StagePictures& stage = PicturesOf(mBackground);
    // The mask position is used as it stands, unlike the interior position, which is converted
    // from layout units.
    if (stage.mask)
        DrawIf(g, *stage.mask, *stage.maskX, *stage.maskY);
}

void Board::DrawFog(Kova::Graphics* g)
{
    // Once the offset has pushed the fog this far right, nothing is drawn. With a left fog column
    // of 5 the limit is 665 plus BOARD_EXTRA_ROOM; a lower column gives a higher limit.
    const float limit = float(LeftFogColumn()) * -80.0f + 1065.0f + float(Kova::BOARD_EXTRA_ROOM);
    if (mFogOffset >= limit || !Kova::IMAGE_FOG)
        return;
    g->SetColorizeImages(true);
    for (int c = 0; c < kMaxGridSizeX; ++c) {
        for (int r = 0; r < kNumFogRows; ++r) {
            // Density is used directly as the alpha below, so 0 can be skipped.
            const int density = mGridCelFog[c][r];
            if (density == 0)
                continue;
            // The row index wraps, because the look table is read with kMaxGridSizeY rows while
            // the loop runs over kNumFogRows.
            const int look = mGridCelLook[c][r % kMaxGridSizeY];
            const float x = float(GridToPixelX(c, r)) + mFogOffset - 35.0f;
            const float y = float(GridToPixelY(c, r)) - 60.0f;
            int grey = int(float(look) * -1.5f + 255.0f);
            int blue = 255 - look;
            const float t1 = float(mMainCounter) * kTwoPi / 900.0f;
            const float t2 = float(mMainCounter) * kTwoPi / 500.0f;
            const float p1 = float(c) * 3.0f * kTwoPi / 9.0f;
            const float p2 = float(r) * 3.0f * kTwoPi / 7.0f;
            // Two sine waves with periods of 900 and 500 counts keep the wobble between 1 and 25.
            // The cell phases make neighbours differ. For a look of 40 and a wobble of 13, grey
            // goes from 195 to 175 and blue from 215 to 202.
            const float wobble = std::sin(p2 + t1) * 4.0f + 13.0f + std::sin(p1 + t2) * 8.0f;
            grey = int(float(grey) + wobble * -1.5f);
            blue = int(float(blue) - wobble);
            g->SetColor(Kova::Color(grey, grey, blue, density));
            const int cel = look % 8;
            g->DrawImageCel(Kova::IMAGE_FOG, int(Kova::Scale(x)), int(Kova::Scale(y)), cel);
            // The last column is drawn once more, 120 units further right, to carry the fog past
            // the grid.
            if (c == kMaxGridSizeX - 1)
                g->DrawImageCel(Kova::IMAGE_FOG, int(Kova::Scale(x + 120.0f)), int(Kova::Scale(y)),
                                cel);
        }
    }
    g->SetColorizeImages(false);
}

int Board::IceTrailAlpha(int framesLeft)
{
    // Opaque until the last 10 frames, then fading: 5 frames left give 127, and 0 or fewer give 0.
    return ClampInt(std::min(framesLeft, 10) * 255 / 10, 0, 255);
}

void Board::DrawIce(Kova::Graphics* g, int row)
{
    using namespace Kova;
    if (!IMAGE_ICE || row < 0 || row >= kMaxGridSizeY)
        return;
    const int y = Scale(GridToPixelY(8, row) + 20);
    const int w = IMAGE_ICE->GetWidth(), h = IMAGE_ICE->GetHeight();
    const int alpha = IceTrailAlpha(mIceTimer[row]);
    if (alpha < 255) {
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, alpha));
    }
    const int x0 = Scale(mIceX[row]);
    const int right = InvertAndScale(480);
    int x = x0 + 8;
    if (w > 0) {
        // The first tile takes the remainder so that the others are whole and end exactly at the
        // right edge. With 250 pixels to cover and a 100 pixel image, the tiles are 50, 100 and
        // 100 wide. The texture therefore stays still while the left end moves.
        int tile = (right - x) % w;
        if (tile <= 0)
            tile = w;
        while (x < right) {
            // The short piece comes from the right side of the image, so it joins the next whole
            // tile without a seam.
            g->DrawImage(IMAGE_ICE, TRect<int>(x, y, tile, h), TRect<int>(w - tile, 0, tile, h));
            x += tile;
            tile = w;
        }
    }
    DrawIf(g, IMAGE_ICE_CAP, x0, y);
    g->SetColorizeImages(false);
}

void Board::DrawCelHighlight(Kova::Graphics* g, int column, int row)
{
    // Borders between rows, one more entry than there are rows: pool row 2 spans 264 to 358.
    static const int kPoolRows[] = {80, 173, 264, 358, 440, 524, 598};
    static const int kGrassRows[] = {60, 184, 280, 384, 468, 570};
    Kova::TPoint<int> corners[4];
    const int x = GridToPixelX(column, row);
    if (StageHasRoof()) {
        const int last = StageHas6Rows() ? 5 : 4;
        // The roof slopes, so the right corners take their height from the next column. Column 8
        // has none and uses its own height.
        const int next = std::min(column + 1, 8);
        const int topLeft = GridToPixelY(column, row) + 20;
        const int topRight = GridToPixelY(next, row) + 20;
        corners[0] = {x, topLeft};
        corners[1] = {x + 80, topRight};
        // The last row has no row below to take a border from, so it is given a height of 80.
        corners[2] = {x + 80, row >= last ? topRight + 80 : GridToPixelY(next, row + 1) + 20};
        corners[3] = {x, row >= last ? topLeft + 80 : GridToPixelY(column, row + 1) + 20};
    } else {
        const int* rows = StageHasPool() ? kPoolRows : kGrassRows;
        const int maxRow = StageHasPool() ? 5 : 4;
        // The clamp keeps both r and r + 1 inside the border table.
        const int r = std::clamp(row, 0, maxRow);
        const int x2 = column == 8 ? 878 : x + 80;
        corners[0] = {x, rows[r]};
        corners[1] = {x2, rows[r]};
        corners[2] = {x2, rows[r + 1]};
        corners[3] = {x, rows[r + 1]};
    }
    for (auto& p : corners)
        p = {Kova::Scale(p.mX), Kova::Scale(p.mY)};
    // Additive drawing brightens the cell; the mode is set back afterwards so later drawing is not
    // affected.
    g->SetDrawMode(Kova::DRAW_MODE_ADDITIVE);
    g->SetColor(Kova::Color(255, 255, 255, 64));
    g->PolyFill(corners, 4);
    g->SetDrawMode(Kova::DRAW_MODE_NORMAL);
}

void Board::DrawFadeOut(Kova::Graphics* g)
{
    if (mLevelEndCountdown < 0 || IsSurvivalStageWithRepick())
        return;
    // Alpha rises as the countdown falls: 200 gives 0, 100 gives 127 and 0 gives 255.
    const int alpha = ZelAnimateCurve(200, 0, mLevelEndCountdown, 0, 255, CURVE_LINEAR);
    const bool dark = mLevel == 9 || mLevel == 19 || mLevel == 29 || mLevel == 39 || mLevel == 49;
    g->SetColor(dark ? Kova::Color(0, 0, 0, alpha) : Kova::Color(255, 255, 255, alpha));
    g->FillRect(0, 0, Kova::BOARD_WIDTH, Kova::BOARD_HEIGHT);
}
