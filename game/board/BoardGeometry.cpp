// The dozi's cells in the board's logic space, what kind of stage the board shows, and the fog
// over the right part of fog stages.
#include <algorithm>
#include <cstdlib>

#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelCurves.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Plant.h"

namespace {

// Converts between grid cells and pixels, answers questions about the stage from its background,
// mode and level, and steps the fog. The grid converters first ask IsZenGardenGrid and pass the
// work to the Zen Garden if it says yes; otherwise StageHasRoof and StageHas6Rows choose the row
// height and slope. UpdateFog thickens mGridCelFog, then has ClearFogAroundPlant thin it near
// certain plants. UpdateFogOffset slides the fog sideways through mFogOffset, which the clearing
// step reads to find the right cells. mFogBlownCountDown sets the pace of all three.
constexpr int kRoofSlope = 20;

} // namespace

// The mZenGarden test matters because the four converters dereference that pointer as soon as this
// returns true. On other backgrounds the Zen Garden mode uses the ordinary grid.
bool Board::IsZenGardenGrid()
{
    return mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN && mApp->mZenGarden &&
           (mBackground == BACKGROUND_MUSHROOM_GARDEN || mBackground == BACKGROUND_GREENHOUSE ||
            mBackground == BACKGROUND_AQUARIUM);
}

int Board::GridToPixelX(int column, int row)
{
    if (IsZenGardenGrid())
        return mApp->mZenGarden->GridToPixelX(column, row);
    return Kova::DOZI_XMIN + kColumnWidth * column;
}

int Board::GridToPixelY(int column, int row)
{
    if (IsZenGardenGrid())
        return mApp->mZenGarden->GridToPixelY(column, row);
    int y;
    if (StageHasRoof()) {
        // The roof drops toward the left by kRoofSlope per column. After the 10 taken off below,
        // column 0 lies 90 pixels under the flat row position, column 4 lies 10 under it, and
        // columns from 5 on lie 10 above it.
        const int slope = column < 5 ? (5 - column) * kRoofSlope : 0;
        y = static_cast<int>(static_cast<float>(row * kRowHeight6 + Kova::DOZI_YMIN + slope) -
                             10.0f);
    } else if (StageHas6Rows()) {
        y = row * kRowHeight6 + Kova::DOZI_YMIN;
    } else {
        y = row * kRowHeight + Kova::DOZI_YMIN;
    }
    // The range tests keep off-grid cells, such as column -1, from indexing mGridSquareType; those
    // cells still get a height, without the high-ground lift.
    if (column != -1 && column >= 0 && column < kMaxGridSizeX && row >= 0 && row < kMaxGridSizeY &&
        mGridSquareType[column][row] == GRIDSQUARE_HIGH_GROUND)
        y -= Kova::HIGH_GROUND_HEIGHT;
    return y;
}

int Board::PixelToGridX(int x, int y)
{
    if (IsZenGardenGrid())
        return mApp->mZenGarden->PixelToGridX(x, y);
    // Needs its own test: integer division truncates toward zero, so a point just left of the dozi
    // would otherwise land in column 0. Points past the right edge are clamped to the last column
    // instead.
    if (x < Kova::DOZI_XMIN)
        return -1;
    return std::clamp((x - Kova::DOZI_XMIN) / kColumnWidth, 0, kMaxGridSizeX - 1);
}

int Board::PixelToGridY(int x, int y)
{
    if (IsZenGardenGrid())
        return mApp->mZenGarden->PixelToGridY(x, y);
    const int column = PixelToGridX(x, y);
    if (column == -1 || y < Kova::DOZI_YMIN)
        return -1;
    if (StageHasRoof()) {
        // Counts from 4 where GridToPixelY counts from 5, so in columns 0 to 4 a cell's pixel top
        // falls 10 pixels inside its row: in column 0 it is 90 down, while the row begins at 80.
        const int slope = column < 5 ? (4 - column) * kRoofSlope : 0;
        return std::clamp((y - Kova::DOZI_YMIN - slope) / kRowHeight6, 0, 4);
    }
    if (StageHas6Rows())
        return std::clamp((y - Kova::DOZI_YMIN) / kRowHeight6, 0, 5);
    return std::clamp((y - Kova::DOZI_YMIN) / kRowHeight, 0, 4);
}

int Board::PixelToGridXKeepOnBoard(int x, int y) { return std::max(PixelToGridX(x, y), 0); }

int Board::PixelToGridYKeepOnBoard(int x, int y)
{
    // Raising x to the dozi's edge first keeps the row meaningful for points left of it;
    // PixelToGridY would return -1 for them, and every such point would become row 0.
    return std::max(PixelToGridY(std::max(x, Kova::DOZI_XMIN), y), 0);
}

float Board::GetPosYBasedOnRow(float x, int row)
{
    if (!StageHasRoof())
        return static_cast<float>(GridToPixelY(0, row));
    const float edge = static_cast<float>(static_cast<int>(Kova::BOARD_EXTRA_ROOM + 440.0));
    // Column 8 has no slope term, so it gives the flat height, and the slope is added continuously
    // by x rather than per column: 80 pixels left of the edge adds 20.
    const float slope = x < edge ? (edge - x) * 0.25f : 0.0f;
    return static_cast<float>(GridToPixelY(8, row)) + slope;
}

bool Board::IsPoolSquare(int column, int row)
{
    // Only negative indices are turned away here, so callers must keep column and row below the
    // grid sizes.
    return column >= 0 && row >= 0 && mGridSquareType[column][row] == GRIDSQUARE_POOL;
}

int Board::GetIceZPos(int row) { return 200002 + 10000 * row; }

bool Board::IsIceAt(int column, int row)
{
    if (mIceTimer[row] == 0 || mIceX[row] > Kova::BOARD_EXTRA_ROOM + 750)
        return false;
    // Ice covers the column holding its left edge plus 12 pixels and everything to the right of
    // it.
    return column >= PixelToGridXKeepOnBoard(mIceX[row] + 12, 0);
}

// Rows are 10000 apart, so z has to stay below that for a row to sort wholly beneath the next.
int Board::MakeRenderOrder(int layer, int row, int z) { return layer + 10000 * row + z; }

// Measures horizontal overlap and ignores y. Spans 0 to 50 and 30 to 70 give 50 - 30 = 20; a
// negative result is the width of the gap between them.
int GetRectOverlap(const Kova::TRect<int>& a, const Kova::TRect<int>& b)
{
    const Kova::TRect<int>& right = b.mX > a.mX ? b : a;
    const Kova::TRect<int>& left = b.mX > a.mX ? a : b;
    return std::min(left.mX + left.mWidth, right.mX + right.mWidth) - right.mX;
}

bool GetCircleRectOverlap(int centerX, int centerY, int radius, const Kova::TRect<int>& rect)
{
    int dx = 0;
    int dy = 0;
    const bool outsideX = centerX < rect.mX || centerX > rect.mX + rect.mWidth;
    const bool outsideY = centerY < rect.mY || centerY > rect.mY + rect.mHeight;
    if (outsideX)
        dx = std::min(std::abs(centerX - rect.mX), std::abs(centerX - (rect.mX + rect.mWidth)));
    if (outsideY)
        dy = std::min(std::abs(centerY - rect.mY), std::abs(centerY - (rect.mY + rect.mHeight)));
    if (!outsideX && !outsideY)
        return true;
    // Beyond a corner both distances count, and touching is a hit: radius 5 with dx 3 and dy 4
    // compares 25 with 25 and returns true.
    if (outsideX && outsideY)
        return radius * radius >= dx * dx + dy * dy;
    return (outsideX ? dx : dy) <= radius;
}

bool Board::StageIsNight()
{
    return mBackground == BACKGROUND_2_NIGHT || mBackground == BACKGROUND_4_FOG ||
           mBackground == BACKGROUND_6_BOSS || mBackground == BACKGROUND_MUSHROOM_GARDEN;
}

bool Board::StageHasPool()
{
    return mBackground == BACKGROUND_3_POOL || mBackground == BACKGROUND_4_FOG;
}

bool Board::StageHasRoof()
{
    return mBackground == BACKGROUND_5_ROOF || mBackground == BACKGROUND_6_BOSS;
}

bool Board::StageHas6Rows() { return StageHasPool(); }

bool Board::StageHasFog()
{
    return mBackground == BACKGROUND_4_FOG && !mApp->IsStormyNightLevel() &&
           mApp->mGameMode != GAMEMODE_CHALLENGE_INVISIGHOUL;
}

bool Board::StageHasGraveStones()
{
    const int mode = mApp->mGameMode;
    if (mBackground != BACKGROUND_2_NIGHT)
        return false;
    return !mApp->IsWallnutBowlingLevel() && mode != GAMEMODE_CHALLENGE_JUMBLIX &&
           mode != GAMEMODE_CHALLENGE_JUMBLIX_TWIST && mode != GAMEMODE_CHALLENGE_PORTAL_COMBAT &&
           mode != GAMEMODE_CHALLENGE_LAST_STAND && mode != GAMEMODE_CHALLENGE_POGO_PARTY &&
           !mApp->IsIZombieLevel() && !mApp->IsScaryPotterLevel();
}

bool Board::StageHasZombieWalkInFromRight()
{
    const int mode = mApp->mGameMode;
    return !mApp->IsWhackAZombieLevel() && mode != GAMEMODE_CHALLENGE_FISHGRAVE &&
           mode != GAMEMODE_CHALLENGE_ICE_LEVEL && mode != GAMEMODE_CHALLENGE_ZEN_GARDEN &&
           !mApp->IsFinalBossLevel() && !mApp->IsIZombieLevel() && !mApp->IsSquirrelLevel() &&
           !mApp->IsScaryPotterLevel();
}

bool Board::RowCanHaveZombies(int row)
{
    if (row < 0 || row >= kMaxGridSizeY)
        return false;
    // Comes before the mPlantRow test, so in this mode rows 0 to 4 accept zombies even while they
    // are dirt.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_UNSODDED && row < 5)
        return true;
    return mPlantRow[row] != PLANTROW_DIRT;
}

int Board::LeftFogColumn()
{
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_AIR_RAID)
        return 6;
    if (!mApp->IsAdventureMode() && !mApp->IsQuickPlayMode())
        return 5;
    if (mLevel == 31)
        return 6;
    if (mLevel >= 32 && mLevel <= 36)
        return 5;
    if (mLevel >= 37 && mLevel <= 40)
        return 4;
    // No fog column for this level. UpdateFog raises the value to 0 before using it as an index.
    return -666;
}

void Board::UpdateFog(int steps)
{
    if (!StageHasFog())
        return;
    int rate = 3;
    if (mFogBlownCountDown > 0 && mFogBlownCountDown <= 1999)
        rate = 1;
    else if (mFogBlownCountDown >= 2000)
        rate = 20;
    const int left = LeftFogColumn();
    for (int column = std::max(left, 0); column < kMaxGridSizeX; ++column) {
        // The leftmost fog column stays thinner than the rest, which softens the edge.
        const int cap = column == left ? 200 : 255;
        for (int row = 0; row < kNumFogRows; ++row)
            mGridCelFog[column][row] = std::min(mGridCelFog[column][row] + steps * rate, cap);
    }
    Plant* plant = nullptr;
    while (IteratePlants(plant)) {
        if (plant->NotOnGround())
            continue;
        if (plant->mSeedType == SEED_PLANTERN)
            ClearFogAroundPlant(plant, 4, steps);
        else if (plant->mSeedType == SEED_TORCHWOOD)
            ClearFogAroundPlant(plant, 1, steps);
    }
}

void Board::ClearFogAroundPlant(Plant* plant, int radius, int steps)
{
    // Each rate is twice the matching one in UpdateFog, so a covered cell loses fog overall: with
    // one step it gains 3, then loses 6.
    int rate = 6;
    if (mFogBlownCountDown > 0 && mFogBlownCountDown < 2000)
        rate = 2;
    else if (mFogBlownCountDown >= 2000)
        rate = 40;
    const int left = LeftFogColumn();
    // Rounds the slide to whole columns of 100: an offset of 49 gives 0, 50 gives 1. Fog that has
    // slid right by one column is stored one column left of where it appears, hence gx - shift.
    const int shift = (static_cast<int>(mFogOffset) + 50) / 100;
    for (int gx = plant->mPlantCol - radius; gx <= plant->mPlantCol + radius; ++gx) {
        const int fx = gx - shift;
        for (int gy = plant->mRow - radius; gy <= plant->mRow + radius; ++gy) {
            if (fx < left || fx < 0 || fx >= kMaxGridSizeX || gy < 0 || gy >= kNumFogRows)
                continue;
            const int dx = std::abs(gx - plant->mPlantCol);
            const int dy = std::abs(gy - plant->mRow);
            if (radius != 4 && dx + dy > radius)
                continue;
            // Leaves a block 7 wide and 5 high without its four corners, where dx is 3 and dy is
            // 2. Other radii give a diamond, so radius 1 clears the plant's cell and its four
            // neighbours.
            if (radius == 4 && (dx > 3 || dy > 2 || dx + dy == 5))
                continue;
            mGridCelFog[fx][gy] = std::max(0, mGridCelFog[fx][gy] - steps * rate);
        }
    }
}

void Board::UpdateFogOffset()
{
    const float target = static_cast<float>(
        static_cast<int>(LeftFogColumn() * -80.0 + 1065.0 + Kova::BOARD_EXTRA_ROOM));
    if (mApp->mGameScene == SCENE_LEVEL_INTRO) {
        mFogOffset = ZelAnimateCurveFloat(200, 0, mFogBlownCountDown, target, 0.0f, CURVE_INV_QUAD);
    } else if (mFogBlownCountDown < 2000) {
        mFogOffset =
            ZelAnimateCurveFloat(2000, 0, mFogBlownCountDown, target, 0.0f, CURVE_INV_QUAD);
    } else if (mFogOffset < target) {
        // The current offset, raised by a tenth, serves as the curve's own clock, so the fog
        // speeds up as it leaves. Starting the range at -5 puts an offset of 0 already past the
        // start; otherwise it would never begin to move.
        mFogOffset =
            ZelAnimateCurveFloat(-5, static_cast<int>(target), static_cast<int>(mFogOffset * 1.1f),
                                 0.0f, target, CURVE_LINEAR);
    }
}
