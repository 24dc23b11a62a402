// Portal combat: two pairs of portals carry zombies, straight shots and mowers from one row to
// another; one portal moves every while, plants aim through them and rows with portals get
// more zombies.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "framework/util/MTRand.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/board/NewGridItem.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/zombies/Zombie.h"

namespace {
// Two portals of one type form a passage, and UpdatePortal moves what it finds at one end to the
// portal that GetOtherPortal returns. UpdatePortalCombat does this for each open portal and counts
// mChallengeStateCounter down to the next MoveAPortal; PortalStart must run first to open the
// pairs and set that counter. A traveller remembers the column of the portal it came out of, so
// that portal does not send it straight back. The distance, spawn weight and aiming methods move
// nothing but follow the same links.
constexpr int kFirstMove = 9000;
constexpr int kMoveInterval = 6000;
// All three values count calls of UpdatePortalCombat. The first warning comes on call 8500 and the
// first move on call 9000, with later moves 6000 calls apart.
constexpr int kMoveWarning = 500;

bool IsPortal(const GridItem* item)
{
    return item->mGridItemType == GRIDITEM_PORTAL_CIRCLE ||
           item->mGridItemType == GRIDITEM_PORTAL_SQUARE;
}

// A portal counts as open in any state but the closed one.
bool IsOpenPortal(const GridItem* item)
{
    return IsPortal(item) && item->mGridItemState != GRIDITEM_STATE_PORTAL_CLOSED;
}

GridItem* OpenNewPortal(Board* board, GridItemType kind, int column, int row)
{
    GridItem* portal =
        NewGridItem(board, kind, column, row, Board::MakeRenderOrder(307000, row, 0));
    if (portal != nullptr)
        portal->OpenPortal();
    return portal;
}

} // namespace

void Challenge::PortalStart()
{
    // The squares link column 2 of row 0 with column 9 of row 1, the circles column 9 of row 3
    // with column 2 of row 4. Row 2 starts without a portal.
    mChallengeStateCounter = kFirstMove;
    OpenNewPortal(mBoard, GRIDITEM_PORTAL_SQUARE, 2, 0);
    OpenNewPortal(mBoard, GRIDITEM_PORTAL_SQUARE, 9, 1);
    OpenNewPortal(mBoard, GRIDITEM_PORTAL_CIRCLE, 9, 3);
    OpenNewPortal(mBoard, GRIDITEM_PORTAL_CIRCLE, 2, 4);
    mBoard->mZombieCountdown = 200;
    mBoard->mZombieCountdownStart = 200;
    mConveyorBeltCounter = 200;
}

void Challenge::UpdatePortalCombat()
{
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (IsOpenPortal(item))
            UpdatePortal(item);
    }
    // Once the award has dropped, the portals still carry things, but the countdown stops and no
    // portal moves any more.
    if (mBoard->HasLevelAwardDropped()) {
        mBoard->ClearAdvice(ADVICE_PORTAL_RELOCATING);
        return;
    }
    --mChallengeStateCounter;
    if (mChallengeStateCounter == kMoveWarning)
        mBoard->DisplayAdviceAgain(L"[ADVICE_PORTAL_RELOCATING]", MESSAGE_STYLE_HINT,
                                   ADVICE_PORTAL_RELOCATING);
    // The counter is reset before the move, so when MoveAPortal finds no cell the next try comes a
    // full interval later.
    if (mChallengeStateCounter < 1) {
        mBoard->ClearAdvice(ADVICE_PORTAL_RELOCATING);
        mChallengeStateCounter = kMoveInterval;
        MoveAPortal();
    }
}

void Challenge::UpdatePortal(GridItem* portal)
{
    const int column = portal->mGridX;
    const int row = portal->mGridY;
    const int px = mBoard->GridToPixelX(column, row);

    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie)) {
        // The zombie's remembered portal column.
        if (zombie->mRow != row || zombie->mUnreadMark == column)
            continue;
        const Kova::TRect<int> rect = zombie->GetZombieRect();
        if (std::abs(rect.mX - px) >= 16)
            continue;
        GridItem* other = GetOtherPortal(portal);
        if (other == nullptr)
            continue;
        // Places the left edge of the zombie's rectangle 60 pixels past the exit in its walking
        // direction, clear of the 16 pixel catch range. With mX 700, a rectangle at 710 and an
        // exit at 240, the offset is 70, mX becomes 170 and the rectangle starts at 180.
        const int offset = rect.mX - zombie->mX + (zombie->IsWalkingBackwards() ? -60 : 60);
        zombie->mX = mBoard->GridToPixelX(other->mGridX, other->mGridY) - offset;
        // The whole-number and the float position are kept equal, here for x and below for y.
        zombie->mPosX = float(zombie->mX);
        zombie->SetRow(other->mGridY);
        zombie->mY = int(zombie->GetPosYBasedOnRow(other->mGridY));
        zombie->mPosY = float(zombie->mY);
        zombie->mUnreadMark = other->mGridX;
    }

    Projectile* shot = nullptr;
    while (mBoard->IterateProjectiles(shot)) {
        if (shot->mMotionType != MOTION_STRAIGHT || shot->mRow != row ||
            shot->mLastPortalX == column)
            continue;
        const Kova::TRect<int> rect = shot->GetProjectileRect();
        // The test uses the middle of the shot, and the new x subtracts the distance from mX to
        // that middle, so shots of different widths come out centred on the same point.
        const int middle = rect.mX + rect.mWidth / 2;
        if (std::abs(middle - (px + Kova::InvertAndScale(20))) > Kova::InvertAndScale(15))
            continue;
        GridItem* other = GetOtherPortal(portal);
        if (other == nullptr)
            continue;
        // A row counts as 100 pixels, so going from row 0 to row 1 adds 100. Shot and shadow shift
        // by the same amount, which keeps the shot's height above its shadow.
        const int dy = (other->mGridY - row) * 100;
        shot->mX = mBoard->GridToPixelX(other->mGridX, other->mGridY) - (middle - shot->mX) +
                   Kova::Scale(10);
        shot->mPosX = float(shot->mX);
        shot->mRow = other->mGridY;
        shot->mY += dy;
        shot->mPosY += float(dy);
        shot->mShadowY += float(dy);
        shot->mLastPortalX = other->mGridX;
        // The drawing order depends on the row, so it has to be rebuilt after the row change.
        shot->mRenderOrder = Board::MakeRenderOrder(305000, shot->mRow, 0);
    }

    DoziMower* mower = nullptr;
    while (mBoard->IterateDoziMowers(mower)) {
        if (mower->mMowerState != MOWER_STATE_MOWING || mower->mRow != row ||
            mower->mLastPortalX == column)
            continue;
        // The mower is caught by a point 45 scaled units ahead of its position, while on leaving,
        // the position itself is set 25 units past the exit's x.
        const int front = int(mower->mPosX + Kova::Scale(45.0f));
        if (std::abs(front - (px + Kova::Scale(25))) > Kova::Scale(20))
            continue;
        GridItem* other = GetOtherPortal(portal);
        if (other == nullptr)
            continue;
        mower->mPosX = float(mBoard->GridToPixelX(other->mGridX, other->mGridY) + Kova::Scale(25));
        mower->mRow = other->mGridY;
        mower->mLastPortalX = other->mGridX;
        mower->mRenderOrder = Board::MakeRenderOrder(306000, mower->mRow, 0);
        // Its height follows its new row at once.
        mower->Update();
    }
}

void Challenge::MoveAPortal()
{
    std::vector<GridItem*> open;
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (IsOpenPortal(item))
            open.push_back(item);
    }
    // Must precede the random pick, which needs at least one entry to index.
    if (open.empty())
        return;
    GridItem* p = open[Kova::Rand(int(open.size()))];
    GridItem* pOther = GetOtherPortal(p);
    // Any portal of the other type will do for q, as qOther then supplies its partner.
    GridItem* q = nullptr;
    for (GridItem* portal : open) {
        if (portal->mGridItemType != p->mGridItemType)
            q = portal;
    }
    GridItem* qOther = q != nullptr ? GetOtherPortal(q) : nullptr;
    auto sameRow = [](GridItem* a, GridItem* b) {
        return a != nullptr && b != nullptr && a->mGridY == b->mGridY;
    };
    // True when a portal of one pair shares a row with a portal of the other. The four portals
    // then cover at most three rows, so ruling all of them out below still leaves one of rows 1 to
    // 4.
    const bool crowded =
        sameRow(q, pOther) || sameRow(p, qOther) || sameRow(q, p) || sameRow(pOther, qOther);
    auto inRowOf = [](GridItem* portal, int row) {
        return portal != nullptr && portal->mGridY == row;
    };

    std::vector<ZelWeightedGridArray> cells;
    for (int column = 1; column <= 9; ++column) {
        for (int row = 1; row <= 4; ++row) {
            // The rows of both portals of the moving pair are ruled out, so the portal changes its
            // row and does not end up beside its partner. If a square moves from the starting
            // layout, rows 2 to 4 remain with 27 cells, less the two taken by circles, which makes
            // 25.
            if (GetPortalAt(column, row) != nullptr || inRowOf(p, row) || inRowOf(pOther, row))
                continue;
            if (crowded && (inRowOf(q, row) || inRowOf(qOther, row)))
                continue;
            // Equal weights give each remaining cell the same chance.
            cells.push_back({column, row, 1});
        }
    }
    if (cells.empty())
        return;
    ZelWeightedGridArray* cell = ZelPickFromWeightedGridArray(cells.data(), int(cells.size()));
    OpenNewPortal(mBoard, p->mGridItemType, cell->mX, cell->mY);
    p->ClosePortal();
}

// Finds the nearest open portal strictly right of the column. Leaving out the column itself
// matters to callers that continue from an exit portal, which would otherwise find that same
// portal again.
GridItem* Challenge::GetPortalToRight(int column, int row)
{
    GridItem* found = nullptr;
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (IsOpenPortal(item) && item->mGridY == row && item->mGridX > column &&
            (found == nullptr || item->mGridX <= found->mGridX))
            found = item;
    }
    return found;
}

GridItem* Challenge::GetPortalToLeft(int column, int row)
{
    GridItem* found = nullptr;
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (IsOpenPortal(item) && item->mGridY == row && item->mGridX < column &&
            (found == nullptr || item->mGridX >= found->mGridX))
            found = item;
    }
    return found;
}

GridItem* Challenge::GetPortalAt(int column, int row)
{
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (IsOpenPortal(item) && item->mGridX == column && item->mGridY == row)
            return item;
    }
    return nullptr;
}

// Returns the first other item of the same type, or null if there is none, which callers must
// allow for.
GridItem* Challenge::GetOtherPortal(GridItem* portal)
{
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (item != portal && item->mGridItemType == portal->mGridItemType)
            return item;
    }
    return nullptr;
}

// Walks left from column 10 and adds up the columns crossed, with a jump costing nothing. In the
// starting layout, row 1 gives 1 to the portal in column 9, then 2 from column 2 of row 0, so 3 in
// all. Row 0 gives 8 plus 9, which is 17.
int Challenge::GetPortalDistanceToMower(int row)
{
    int distance = 0;
    int column = 10;
    for (;;) {
        // Portals that lead back into each other would walk forever.
        if (distance > 39)
            return distance;
        GridItem* portal = GetPortalToLeft(column, row);
        if (portal == nullptr)
            return distance + column;
        // The portal lies strictly to the left, so each jump adds at least 1 and the limit of 39
        // is sure to end a loop.
        distance += column - portal->mGridX;
        GridItem* other = GetOtherPortal(portal);
        if (other == nullptr)
            return distance;
        column = other->mGridX;
        row = other->mGridY;
    }
}

float Challenge::PortalCombatRowSpawnWeight(int row)
{
    // This comes before the portal test, so a short way wins over having a portal. At the start,
    // rows 1 and 3 have distance 3 and get 0 until wave 6, rows 0 and 4 get 1, and row 2 gets 0.2.
    if (GetPortalDistanceToMower(row) <= 4)
        return mBoard->mCurrentWave < 6 ? 0.0f : 0.01f;
    GridItem* item = nullptr;
    while (mBoard->IterateGridItems(item)) {
        if (IsOpenPortal(item) && item->mGridY == row)
            return 1.0f;
    }
    return 0.2f;
}

bool Challenge::CanTargetZombieWithPortals(Plant* plant, Zombie* zombie)
{
    int column = plant->mPlantCol;
    int row = plant->mRow;
    // Follows the line of fire through at most two jumps, which also ends the search when portals
    // lead back into each other. A stretch runs from the plant or exit portal to the next portal
    // on the right, or to x 900 if there is none.
    for (int segment = 0; segment < 3; ++segment) {
        GridItem* portal = GetPortalToRight(column, row);
        const int end =
            portal != nullptr ? mBoard->GridToPixelX(portal->mGridX, portal->mGridY) : 900;
        if (zombie->mRow == row && zombie->mX > mBoard->GridToPixelX(column, row) &&
            zombie->mX < end)
            return true;
        if (portal == nullptr)
            return false;
        GridItem* other = GetOtherPortal(portal);
        if (other == nullptr)
            return false;
        column = other->mGridX;
        row = other->mGridY;
    }
    return false;
}
