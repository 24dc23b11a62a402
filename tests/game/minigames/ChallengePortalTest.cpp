// Portal combat: the portals' layout and lookups, the row weights for new zombies, zombies,
// straight shots and mowers carried to the partner portal, aiming through portals and moving a
// portal.
#include <gtest/gtest.h>

#include <set>

#include "game/app/GameMode.h"
#include "game/objects/DoziMower.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/Projectile.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

// Tests put objects at exact offsets from a portal and call the challenge's methods directly,
// rather than waiting for things to walk or fly there. They lean on the opening layout: squares at
// column 2, row 0 and column 9, row 1; circles at column 9, row 3 and column 2, row 4.
class Portals : public MiniGameFixture {
protected:
    Board* Playing() { return PlayMode(GAMEMODE_CHALLENGE_PORTAL_COMBAT, true); }
    // Open portals as (kind, column, row).
    std::set<std::tuple<int, int, int>> Open()
    {
        // A set makes comparisons independent of the order in which the board stores its items.
        // Closed portals are left out, so a move still counts four open ones.
        std::set<std::tuple<int, int, int>> open;
        GridItem* item = nullptr;
        while (mApp->mBoard->IterateGridItems(item))
            if ((item->mGridItemType == GRIDITEM_PORTAL_CIRCLE ||
                 item->mGridItemType == GRIDITEM_PORTAL_SQUARE) &&
                item->mGridItemState != GRIDITEM_STATE_PORTAL_CLOSED)
                open.insert({item->mGridItemType, item->mGridX, item->mGridY});
        return open;
    }
    int PortalX(int column, int row) { return mApp->mBoard->GridToPixelX(column, row); }
    // A zombie of the row whose rectangle starts at board x.
    Zombie* ZombieAt(int row, int x)
    {
        Zombie* zombie = mApp->mBoard->AddZombieInRow(ZOMBIE_NORMAL, row, 0);
        // The rectangle may start at an offset from mX, so the zombie is shifted by the difference
        // rather than placed at x outright.
        zombie->mX += x - zombie->GetZombieRect().mX;
        zombie->mPosX = float(zombie->mX);
        return zombie;
    }
};

TEST_F(Portals, TheStartOpensTwoPairsAndTheLookupsFollowThem)
{
    Playing();
    const std::set<std::tuple<int, int, int>> start = {
        {GRIDITEM_PORTAL_SQUARE, 2, 0},
        {GRIDITEM_PORTAL_SQUARE, 9, 1},
        {GRIDITEM_PORTAL_CIRCLE, 9, 3},
        {GRIDITEM_PORTAL_CIRCLE, 2, 4},
    };
    EXPECT_EQ(Open(), start);
    EXPECT_EQ(Rules().mChallengeStateCounter, 9000);
    EXPECT_EQ(mApp->mBoard->mZombieCountdown, 200);

    Challenge& c = Rules();
    GridItem* square = c.GetPortalAt(2, 0);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(c.GetPortalToRight(0, 0), square);
    // Both lookups leave out the column they start from: a search from the portal's own cell finds
    // nothing.
    EXPECT_EQ(c.GetPortalToRight(2, 0), nullptr);
    EXPECT_EQ(c.GetPortalToLeft(10, 1), c.GetPortalAt(9, 1));
    EXPECT_EQ(c.GetPortalToLeft(9, 1), nullptr);
    EXPECT_EQ(c.GetOtherPortal(square), c.GetPortalAt(9, 1));
    EXPECT_EQ(c.GetPortalAt(5, 2), nullptr);
}

TEST_F(Portals, RowsWithAShortWalkToTheHouseGetFewZombies)
{
    Board* board = Playing();
    // Walks through the portals: row 0 17 columns, row 1 3, row 2 10, row 3 3, row 4 17.
    const int walks[] = {17, 3, 10, 3, 17};
    // Waves 5 and 6 sit on either side of the change: rows with a walk of 3 are shut at first,
    // then open at a weight of 0.01. The other weights stay the same.
    const float early[] = {1.0f, 0.0f, 0.2f, 0.0f, 1.0f};
    const float late[] = {1.0f, 0.01f, 0.2f, 0.01f, 1.0f};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(Rules().GetPortalDistanceToMower(row), walks[row]) << row;
        board->mCurrentWave = 5;
        EXPECT_FLOAT_EQ(Rules().PortalCombatRowSpawnWeight(row), early[row]) << row;
        board->mCurrentWave = 6;
        EXPECT_FLOAT_EQ(Rules().PortalCombatRowSpawnWeight(row), late[row]) << row;
    }
}

TEST_F(Portals, AZombieComesOutOfThePartnerAndIsNotSentBack)
{
    Playing();
    Zombie* zombie = ZombieAt(4, PortalX(2, 4) + 5);
    Rules().UpdatePortal(Rules().GetPortalAt(2, 4));
    EXPECT_EQ(zombie->mRow, 3);
    // This is the column of the portal it came out of, which shots and mowers keep in
    // mLastPortalX.
    EXPECT_EQ(zombie->mUnreadMark, 9);
    // It comes out 60 pixels to the left of the partner, on the side it is walking towards.
    EXPECT_EQ(zombie->GetZombieRect().mX, PortalX(9, 3) - 60);
    EXPECT_FLOAT_EQ(zombie->mPosY, float(int(zombie->GetPosYBasedOnRow(3))));

    // Standing at the partner it came out of, it stays.
    zombie->mX += PortalX(9, 3) - zombie->GetZombieRect().mX;
    zombie->mPosX = float(zombie->mX);
    // The rectangle now starts right at this portal, so distance can't be what keeps the zombie in
    // row 3.
    Rules().UpdatePortal(Rules().GetPortalAt(9, 3));
    EXPECT_EQ(zombie->mRow, 3);

    // Far from a portal nothing happens.
    Zombie* far = ZombieAt(4, PortalX(2, 4) + 40);
    // At 40 pixels it is out of reach, while the first zombie was taken at 5.
    Rules().UpdatePortal(Rules().GetPortalAt(2, 4));
    EXPECT_EQ(far->mRow, 4);
}

TEST_F(Portals, StraightShotsAndMowersGoThroughLobbedShotsDoNot)
{
    Board* board = Playing();
    const int px = PortalX(2, 0);
    Projectile* pea = board->AddProjectile(px, 100, 0, 0, PROJECTILE_PEA);
    Projectile* cabbage = board->AddProjectile(px, 100, 0, 0, PROJECTILE_CABBAGE);
    ASSERT_NE(pea, nullptr);
    ASSERT_NE(cabbage, nullptr);
    cabbage->mMotionType = MOTION_LOBBED;
    // Both shots get the same centre point near the portal, so only their kind and motion can
    // explain the different results.
    for (Projectile* shot : {pea, cabbage}) {
        const Kova::TRect<int> rect = shot->GetProjectileRect();
        shot->mX += px + Kova::InvertAndScale(20) - (rect.mX + rect.mWidth / 2);
        shot->mPosX = float(shot->mX);
    }
    const float y = pea->mPosY;
    const float shadow = pea->mShadowY;
    Rules().UpdatePortal(Rules().GetPortalAt(2, 0));
    EXPECT_EQ(pea->mRow, 1);
    EXPECT_EQ(pea->mLastPortalX, 9);
    // Row 1 lies 100 pixels below row 0. Shot and shadow move by the same amount, which keeps the
    // shot's height above the ground.
    EXPECT_FLOAT_EQ(pea->mPosY, y + 100);
    EXPECT_FLOAT_EQ(pea->mShadowY, shadow + 100);
    EXPECT_EQ(pea->mRenderOrder, Board::MakeRenderOrder(305000, 1, 0));
    EXPECT_EQ(cabbage->mRow, 0);
    // -1 means that the shot has not gone through a portal.
    EXPECT_EQ(cabbage->mLastPortalX, -1);

    DoziMower* mower = board->mDoziMowers.DataArrayAlloc();
    mower->DoziMowerInitialize(4);
    mower->mMowerState = MOWER_STATE_MOWING;
    mower->mPosX = float(PortalX(2, 4) + Kova::Scale(25) - Kova::Scale(45));
    Rules().UpdatePortal(Rules().GetPortalAt(2, 4));
    EXPECT_EQ(mower->mRow, 3);
    EXPECT_EQ(mower->mLastPortalX, 9);
    EXPECT_EQ(mower->mRenderOrder, Board::MakeRenderOrder(306000, 3, 0));
    // Mowers drive right, so this one comes out to the right of the partner, opposite to the
    // zombie.
    EXPECT_GT(mower->mPosX, float(PortalX(9, 3)));
}

TEST_F(Portals, PeashootersAimThroughThePortals)
{
    Board* board = Playing();
    // From column 0 of row 4, a pea enters the circle at column 2 and flies on from column 9 in
    // row 3. The cases below follow that path.
    Plant* shooter = board->NewPlant(0, 4, SEED_PEASHOOTER, SEED_NONE);
    const struct {
        int mRow, mX;
        bool mReached;
    } cases[] = {
        {4, 200, true},  // in front of it, before the portal
        {4, 400, false}, // behind the portal of its row
        {3, 862, true},  // out of the partner portal
        {3, 600, false}, // in the partner's row, but left of that portal
        {2, 400, false},
    };
    for (const auto& c : cases) {
        Zombie* zombie = board->AddZombieInRow(ZOMBIE_NORMAL, c.mRow, 0);
        zombie->mX = c.mX;
        zombie->mPosX = float(c.mX);
        EXPECT_EQ(Rules().CanTargetZombieWithPortals(shooter, zombie), c.mReached)
            << c.mRow << " " << c.mX;
        // The plant's own search has to agree with the rule, which works because this zombie is
        // the only one on the board.
        EXPECT_EQ(shooter->FindTargetZombie(4, PLANT_WEAPON_PRIMARY) == zombie, c.mReached);
        // Removed at once, or a reachable zombie from one case could be found as the target in the
        // next.
        zombie->DieNoLoot();
        board->ProcessDeleteQueue();
    }
}

TEST_F(Portals, APortalMovesAfterAWarningToACellAwayFromItsRows)
{
    Board* board = Playing();
    // One update from 501 brings the warning, and one from 1 makes the move. The counter then
    // restarts at 6000, not at the opening 9000.
    Rules().mChallengeStateCounter = 501;
    Rules().Update();
    EXPECT_EQ(board->mAdviceType, AdviceType(43));
    Rules().mChallengeStateCounter = 1;
    const auto before = Open();
    Rules().Update();
    EXPECT_EQ(Rules().mChallengeStateCounter, 6000);
    EXPECT_EQ(Open().size(), 4u);
    EXPECT_NE(Open(), before);

    // Each round starts from the layout the last one left, so the rules are tried against many
    // positions.
    for (int i = 0; i < 40; ++i) {
        // The closing portal of the last move is gone once its animation ends.
        GridItem* item = nullptr;
        // The queue is processed only after the walk, because the iteration continues from the
        // current item.
        while (board->IterateGridItems(item))
            if (item->mGridItemState == GRIDITEM_STATE_PORTAL_CLOSED)
                item->GridItemDie();
        board->ProcessDeleteQueue();
        const auto old = Open();
        Rules().MoveAPortal();
        const auto now = Open();
        ASSERT_EQ(now.size(), 4u);
        // One portal should differ between the two sets. If none moved, both tuples would stay
        // zero and the row checks below would fail.
        std::tuple<int, int, int> added{}, moved{};
        for (const auto& p : now)
            if (!old.count(p))
                added = p;
        for (const auto& p : old)
            if (!now.count(p))
                moved = p;
        const auto [kind, column, row] = added;
        EXPECT_EQ(kind, std::get<0>(moved));
        EXPECT_GE(column, 1);
        EXPECT_GE(row, 1);
        EXPECT_LE(row, 4);
        EXPECT_NE(row, std::get<2>(moved));
        // The new row must also differ from the partner's. If the square at row 0 moves while its
        // partner is in row 1, only rows 2 to 4 remain.
        for (const auto& p : old) {
            if (std::get<0>(p) == kind && p != moved) {
                EXPECT_NE(row, std::get<2>(p)) << "the partner's row";
            }
        }
    }
}

} // namespace
