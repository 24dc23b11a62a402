// The squirrels: the wall-nuts over them dug up with the shovel until the seventh is caught; and
// the plant of one cell dug up on any level.
#include <cstdio>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

// Digs at one wall-nut that leave it standing before the run gives up.
constexpr int kMaxDigTries = 5;

// The next wall-nut to dig: column after column from the right, each from the top, so a
// squirrel dug out runs towards the house and the zombie in disguise, which hides in the
// right-hand columns, comes out with the wall-nuts of its row still in front of it. Those hold
// it while the rest is dug, and are dug last, from the house out: the squirrels under them run
// towards the zombie and are cornered before it walks free.
Plant* Autoplayer::NextWallnut()
{
    Board* board = gTurvApp->mBoard;
    const Zombie* loose = nullptr;
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        if (!zombie->mDead && !zombie->IsDeadOrDying())
            loose = zombie;
    Plant* best = nullptr;
    bool bestHeld = true;
    Plant* plant = nullptr;
    while (board->IteratePlants(plant)) {
        if (plant->mDead)
            continue;
        const bool held =
            loose != nullptr && plant->mRow == loose->mRow && float(plant->mX) < loose->mPosX;
        bool better = best == nullptr || (bestHeld && !held);
        if (!better && held == bestHeld) {
            if (held)
                better = plant->mPlantCol < best->mPlantCol;
            else
                better = plant->mPlantCol > best->mPlantCol ||
                         (plant->mPlantCol == best->mPlantCol && plant->mRow < best->mRow);
        }
        if (better)
            best = plant, bestHeld = held;
    }
    return best;
}

// A live plant in the cell.
static Plant* PlantIn(int column, int row)
{
    Plant* plant = nullptr;
    while (gTurvApp->mBoard->IteratePlants(plant))
        if (!plant->mDead && plant->mPlantCol == column && plant->mRow == row)
            return plant;
    return nullptr;
}

bool Autoplayer::DigWallnut(Planting& p)
{
    Board* board = gTurvApp->mBoard;
    const bool cell = p.row >= 0;
    if (!cell && !gTurvApp->IsSquirrelLevel()) {
        Fail("dig without a cell plays the squirrel mode only");
        return false;
    }
    Plant* wallnut = cell ? PlantIn(p.column, p.row) : NextWallnut();
    if (board->mLevelAwardSpawned || (cell && wallnut == nullptr)) {
        p.done = true;
        return false;
    }
    if (wallnut == nullptr || !board->mShowShovel || !board->CanInteractWithBoardButtons())
        return false;
    if (board->mCursorObject->mCursorType != CURSOR_TYPE_SHOVEL) {
        const Kova::TRect<int> button = board->GetShovelButtonRect();
        const Kova::TPoint<int> at =
            BoardToScreen(button.mX + button.mWidth / 2, button.mY + button.mHeight / 2);
        Tap(at.mX, at.mY);
        return true;
    }
    if (wallnut != mDigTarget) {
        mDigTarget = wallnut;
        mDigTries = 0;
    }
    if (++mDigTries > kMaxDigTries) {
        Fail("the shovel digs up no wall-nut");
        return false;
    }
    // The cell's middle, where the shovel's own hit test finds the plant.
    const int x =
        Kova::Scale(board->GridToPixelX(wallnut->mPlantCol, wallnut->mRow) + kCellMiddleX);
    const int y =
        Kova::Scale(board->GridToPixelY(wallnut->mPlantCol, wallnut->mRow) + kCellMiddleY);
    if (board->ToolHitTest(x, y).mObject != wallnut) {
        Fail("no wall-nut under the shovel at its cell's middle");
        return false;
    }
    std::fprintf(stderr, "autoplay: frame %d: wall-nut at %d,%d dug up\n", mFrame,
                 wallnut->mPlantCol, wallnut->mRow);
    const Kova::TPoint<int> at = BoardToScreen(x, y);
    Tap(at.mX, at.mY);
    Wait(2);
    return true;
}

} // namespace Autoplay
