// The squirrels hidden under the wall-nuts: they chew and peek while covered, run to a covered
// neighbour when dug out, and are caught when there is none; one is a zombie in disguise.
#include <vector>

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/NewGridItem.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/zombies/Zombie.h"

namespace {

// Plays hide-and-seek with grid items. SquirrelStart spreads the squirrels over random cells, and
// SquirrelUpdate steps them through SquirrelUpdateOne, with one countdown per squirrel that serves
// whichever state it is in. A hiding squirrel with no plant over it goes to SquirrelFound and
// runs, is caught or turns out to be a zombie; a covered one chews or peeks when its countdown
// ends. Progress is recounted from the board, and the catch that leaves none uncaught gives the
// level award.
constexpr GridItemState kSquirrelHiding = GridItemState(6);
// This value and those up to kSquirrelRunningRight must stay consecutive, since SquirrelUpdateOne
// tests them as one range.
constexpr GridItemState kSquirrelPeeking = GridItemState(7);
constexpr GridItemState kSquirrelRunningUp = GridItemState(8);
constexpr GridItemState kSquirrelRunningDown = GridItemState(9);
constexpr GridItemState kSquirrelRunningLeft = GridItemState(10);
constexpr GridItemState kSquirrelRunningRight = GridItemState(11);
constexpr GridItemState kSquirrelCaught = GridItemState(12);
constexpr GridItemState kSquirrelZombie = GridItemState(13);
// Real squirrels only; the disguised zombie comes on top and doesn't count toward the goal.
constexpr int kSquirrels = 7;

GridItem* AddSquirrel(Board* board, int column, int row, GridItemState state, int countdown)
{
    GridItem* squirrel =
        NewGridItem(board, GRIDITEM_SQUIRREL, column, row, Board::MakeRenderOrder(301000, row, 1));
    if (squirrel == nullptr)
        return nullptr;
    squirrel->mGridItemState = state;
    squirrel->mGridItemCounter = countdown;
    return squirrel;
}

} // namespace

// The covering plants must be in place before the first update, or uncovered squirrels count as
// found at once.
void Challenge::SquirrelStart()
{
    std::vector<ZelWeightedGridArray> cells;
    for (int column = 0; column < 9; ++column)
        for (int row = 0; row < 5; ++row)
            cells.push_back({column, row, 1});
    for (int i = 0; i < kSquirrels; ++i) {
        ZelWeightedGridArray* cell = ZelPickFromWeightedGridArray(cells.data(), int(cells.size()));
        // Takes the cell out of later draws, so no two squirrels start together.
        cell->mWeight = 0;
        AddSquirrel(mBoard, cell->mX, cell->mY, kSquirrelHiding, RandRangeInt(100, 500));
    }
    // The disguised zombie hides in the right-hand columns.
    for (ZelWeightedGridArray& cell : cells) {
        // Leaves columns 4 to 8. Of those 25 cells at most 7 are already taken, so there is always
        // one to pick.
        if (cell.mX <= 3)
            cell.mWeight = 0;
    }
    ZelWeightedGridArray* cell = ZelPickFromWeightedGridArray(cells.data(), int(cells.size()));
    AddSquirrel(mBoard, cell->mX, cell->mY, kSquirrelZombie, 0);
}

void Challenge::SquirrelUpdate()
{
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (item->mGridItemType == GRIDITEM_SQUIRREL)
            SquirrelUpdateOne(item);
    }
    // Caught squirrels are left out of the count whether still shown or already removed, so the
    // score doesn't fall back: 2 uncaught give 7 - 2 = 5.
    mChallengeScore = kSquirrels - SquirrelCountUncaught();
    mBoard->mProgressMeterWidth =
        ZelAnimateCurve(0, kSquirrels, mChallengeScore, 0, 150, CURVE_LINEAR);
}

int Challenge::SquirrelCountUncaught()
{
    int count = 0;
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        count += item->mGridItemType == GRIDITEM_SQUIRREL &&
                 item->mGridItemState != kSquirrelCaught && item->mGridItemState != kSquirrelZombie;
    }
    return count;
}

void Challenge::SquirrelUpdateOne(GridItem* squirrel)
{
    if (squirrel->mGridItemCounter > 0)
        --squirrel->mGridItemCounter;
    const GridItemState state = squirrel->mGridItemState;
    if (state == kSquirrelHiding || state == kSquirrelZombie) {
        if (mBoard->GetTopPlantAt(squirrel->mGridX, squirrel->mGridY, TOPPLANT_EATING_ORDER) ==
            nullptr)
            SquirrelFound(squirrel);
        // One that was found now runs or is caught, with its countdown set again.
        if (squirrel->mGridItemCounter == 0) {
            // The zombie must not peek: peeking leads back to kSquirrelHiding, and it would then
            // go on as a real squirrel.
            if (RandRangeInt(0, 1) == 0 || squirrel->mGridItemState == kSquirrelZombie)
                SquirrelChew(squirrel);
            else
                SquirrelPeek(squirrel);
        }
    } else if (state >= kSquirrelPeeking && state <= kSquirrelRunningRight) {
        // Cover is tested only in hiding, so a squirrel that peeks or runs can't be found until
        // its countdown ends.
        if (squirrel->mGridItemCounter == 0) {
            squirrel->mGridItemState = kSquirrelHiding;
            squirrel->mGridItemCounter = RandRangeInt(100, 500);
        }
    } else if (state == kSquirrelCaught && squirrel->mGridItemCounter == 0) {
        squirrel->GridItemDie();
    }
}

void Challenge::SquirrelPeek(GridItem* squirrel)
{
    squirrel->mGridItemCounter = 50;
    squirrel->mGridItemState = kSquirrelPeeking;
}

void Challenge::SquirrelChew(GridItem* squirrel)
{
    squirrel->mGridItemCounter = RandRangeInt(100, 500);
    const int column = squirrel->mGridX;
    const int row = squirrel->mGridY;
    Plant* cover = mBoard->GetTopPlantAt(column, row, TOPPLANT_EATING_ORDER);
    if (cover == nullptr)
        return;
    mApp->AddZelParticle(float(mBoard->GridToPixelX(column, row) + 40),
                         float(mBoard->GridToPixelY(column, row) + 40), cover->mRenderOrder + 1,
                         PARTICLE_WALLNUT_EAT_SMALL);
    // Lengthens a short flash but doesn't cut a longer one.
    if (cover->mEatenFlashCountdown < 25)
        cover->mEatenFlashCountdown = 25;
}

void Challenge::SquirrelFound(GridItem* squirrel)
{
    const int column = squirrel->mGridX;
    const int row = squirrel->mGridY;
    if (squirrel->mGridItemState == kSquirrelZombie) {
        if (Zombie* zombie = mBoard->AddZombieInRow(ZOMBIE_NORMAL, row, 0))
            zombie->mPosX = float(mBoard->GridToPixelX(column, row));
        squirrel->GridItemDie();
        mBoard->DisplayAdvice(L"[ADVICE_SQUIRREL_ZOMBIE]", MESSAGE_STYLE_HINT, ADVICE_NONE);
        return;
    }

    struct Neighbour {
        int mDx, mDy;
        GridItemState mRun;
    };
    static constexpr Neighbour kNeighbours[] = {
        {-1, 0, kSquirrelRunningLeft},
        {1, 0, kSquirrelRunningRight},
        {0, -1, kSquirrelRunningUp},
        {0, 1, kSquirrelRunningDown},
    };
    ZelWeightedArray choices[4];
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        const int c = column + kNeighbours[i].mDx;
        const int r = row + kNeighbours[i].mDy;
        if (c < 0 || c >= kMaxGridSizeX || r < 0 || r >= kMaxGridSizeY)
            continue;
        // A run needs a neighbouring cell with a plant on it and no squirrel there yet.
        if (mBoard->GetSquirrelAt(c, r) != nullptr ||
            mBoard->GetTopPlantAt(c, r, TOPPLANT_EATING_ORDER) == nullptr)
            continue;
        // Stores the direction's index, not the cell, so that the pick below can look up offset
        // and run state together. Skipped directions leave no gaps in choices.
        choices[count++] = {i, 1};
    }

    if (count == 0) {
        // Set before counting, so this squirrel is no longer among the uncaught.
        squirrel->mGridItemState = kSquirrelCaught;
        squirrel->mGridItemCounter = 100;
        const int left = SquirrelCountUncaught();
        if (left == 0) {
            mBoard->ClearAdvice(ADVICE_NONE);
            SpawnLevelAward(column, row);
        } else {
            mBoard->DisplayAdvice(TurvApp::Pluralize(left, L"[ADVICE_SQUIRRELS_ONE_LEFT]",
                                                     L"[ADVICE_SQUIRRELS_LEFT]"),
                                  MESSAGE_STYLE_HINT, ADVICE_NONE);
        }
        return;
    }
    const Neighbour& to = kNeighbours[ZelPickFromWeightedArray(choices, count)];
    squirrel->mGridItemState = to.mRun;
    squirrel->mGridItemCounter = 50;
    // The cell changes at once, while the run state lasts 50 steps, so a squirrel found later in
    // the same update already sees the new cell as taken.
    squirrel->mGridX = column + to.mDx;
    squirrel->mGridY = row + to.mDy;
    // The order depends on the row, so a run up or down needs a new one.
    squirrel->mRenderOrder = Board::MakeRenderOrder(301000, squirrel->mGridY, 1);
}
