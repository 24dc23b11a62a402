// The grid items' own steps: vases near a plantern, the rake's one blow, portals opening,
// pulsing and closing, a squashed brain, rising graves and the items' death.
#include "game/objects/GridItem.h"
#include "tests/game/objects/BattleFixture.h"

namespace {

using GridItemTest = BattleFixture;

// Steps single grid items through their timers and checks where each one changes state or dies.
// NewItem takes an item straight from the board's pool and sets its type and cell, leaving the
// other fields as the pool made them, so a test sets the counter or state it depends on. Steps
// then updates that item alone while the rest of the board stands still. The rake and the graves
// come from the board's own calls instead, and the graves are stepped together through
// UpdateGridItems.
GridItem* NewItem(Board* board, GridItemType type, int col, int row)
{
    GridItem* item = board->mGridItems.DataArrayAlloc();
    item->mGridItemType = type;
    item->mGridX = col;
    item->mGridY = row;
    return item;
}

void Steps(GridItem* item, int steps)
{
    for (int i = 0; i < steps; ++i)
        item->Update();
}

TEST_F(GridItemTest, AVaseNextToAPlanternTurnsSeeThroughAndBack)
{
    struct Case {
        int col, row;
        int after50;
    };
    // The vase stands at column 5, row 2. A plantern in the same cell or one step away diagonally
    // lights it, while one two columns or two rows away does not.
    const Case cases[] = {{5, 2, 50}, {6, 3, 50}, {7, 2, 0}, {5, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << "," << c.row);
        Board* board = Level(10);
        GridItem* vase = NewItem(board, GRIDITEM_SCARY_POT, 5, 2);
        Plant* plantern = AddPlant(c.col, c.row, SEED_PLANTERN);
        Steps(vase, 49);
        EXPECT_EQ(vase->mTransparentCounter, c.after50 == 50 ? 49 : 0);
        // The counter gains one a step and stops at 50: 49 steps give 49, and ten more give 50,
        // not 59. Once the plantern is gone, 50 steps bring it back to 0.
        Steps(vase, 10);
        EXPECT_EQ(vase->mTransparentCounter, c.after50);
        plantern->Die();
        Steps(vase, 50);
        EXPECT_EQ(vase->mTransparentCounter, 0);
    }
}

TEST_F(GridItemTest, TheRakeHitsOneZombieOfItsRowAtTheEndOfItsSwing)
{
    mProfile.mPurchases[16] = 1;
    Board* board = Level(10);
    board->PlaceRake();
    GridItem* rake = board->GetRake();
    ASSERT_NE(rake, nullptr);
    // The remainder keeps the neighbouring row within 0 to 4, so a rake in row 4 gets this zombie
    // in row 0. It shares the rake's x, leaving the row as the only reason it is spared.
    Zombie* elsewhere = AddZombie(ZOMBIE_NORMAL, (rake->mGridY + 1) % 5, rake->mPosX);
    rake->Update();
    EXPECT_EQ(rake->mGridItemState, GRIDITEM_STATE_RAKE_WAITING);
    Zombie* first = AddZombie(ZOMBIE_NORMAL, rake->mGridY, rake->mPosX);
    Zombie* second = AddZombie(ZOMBIE_NORMAL, rake->mGridY, rake->mPosX);
    rake->Update();
    ASSERT_EQ(rake->mGridItemState, GRIDITEM_STATE_RAKE_SWINGING);
    EXPECT_EQ(rake->mGridItemCounter, 200);
    // Starts at 1 for the update that began the swing. The counter of 200 then takes 200 more
    // updates to run out, which makes the expected 201.
    int steps = 1;
    while (!rake->mDead && steps < 400) {
        rake->Update();
        ++steps;
    }
    EXPECT_EQ(steps, 201);
    EXPECT_TRUE(first->IsDeadOrDying());
    EXPECT_FALSE(second->IsDeadOrDying());
    EXPECT_FALSE(elsewhere->IsDeadOrDying());
}

TEST_F(GridItemTest, APortalOpensOncePulsesAndDiesWhenItsClosingHasPlayed)
{
    Board* board = Level(10);
    GridItem* portal = NewItem(board, GRIDITEM_PORTAL_SQUARE, 3, 1);
    portal->OpenPortal();
    const ReanimationID id = portal->mGridItemReanimID;
    Reanimation* reanim = Reanim(id);
    ASSERT_NE(reanim, nullptr);
    EXPECT_TRUE(reanim->mIsAttachment);
    const float x = reanim->mOverlayMatrix.m02;
    portal->mGridX = 5;
    // A second call on an open portal keeps the same animation and moves it to the new cell. The
    // matrix entry m02 is the horizontal shift, so it grows when the column goes from 3 to 5.
    portal->OpenPortal();
    EXPECT_EQ(portal->mGridItemReanimID, id);
    EXPECT_GT(reanim->mOverlayMatrix.m02, x);

    // Once the appearing has played the portal pulses.
    int steps = 0;
    // Nothing but the portal is updated here, so the portal's own Update has to carry its
    // animation forward. The step limit keeps a stalled animation from hanging the test.
    while (reanim->mLoopType != REANIM_LOOP && steps < 1000) {
        portal->Update();
        ++steps;
    }
    EXPECT_GT(steps, 1);
    EXPECT_EQ(reanim->mLoopType, REANIM_LOOP);

    portal->ClosePortal();
    EXPECT_EQ(portal->mGridItemState, GRIDITEM_STATE_PORTAL_CLOSED);
    EXPECT_EQ(portal->mGridItemParticleID, 0u);
    // One update after closing must not kill the portal. It dies once the closing animation has
    // played through, which the loop count above 0 confirms at the end.
    portal->Update();
    EXPECT_FALSE(portal->mDead);
    steps = 0;
    while (!portal->mDead && steps < 1000) {
        portal->Update();
        ++steps;
    }
    EXPECT_TRUE(portal->mDead);
    EXPECT_GT(reanim->mLoopCount, 0);
}

TEST_F(GridItemTest, ASquashedBrainLastsItsCounter)
{
    Board* board = Level(10);
    GridItem* intact = NewItem(board, GRIDITEM_IZOMBIE_BRAIN, 0, 1);
    intact->mGridItemCounter = 70; // an intact brain's counter is its health
    GridItem* squashed = NewItem(board, GRIDITEM_IZOMBIE_BRAIN, 0, 2);
    squashed->mGridItemState = GRIDITEM_STATE_BRAIN_SQUISHED;
    squashed->mGridItemCounter = 500;
    // After 499 steps the squashed brain has one left and dies on the 500th. The intact one gets
    // 499 steps too and must still hold 70, because time does not wear its counter down.
    Steps(squashed, 499);
    Steps(intact, 499);
    EXPECT_FALSE(squashed->mDead);
    squashed->Update();
    EXPECT_TRUE(squashed->mDead);
    EXPECT_EQ(intact->mGridItemCounter, 70);
}

TEST_F(GridItemTest, GravesRiseInTurnAndZombiesClimbOutAfterTheLastWave)
{
    Board* board = Level(11);
    GridItem* item = nullptr;
    // Removes the items the level itself placed, so that the two graves added below are the only
    // ones that could release a zombie.
    while (board->IterateGridItems(item))
        item->GridItemDie();
    board->mEnableGraveStones = true;
    GridItem* early = board->AddAGraveStone(6, 0);
    GridItem* late = board->AddAGraveStone(6, 2);
    early->mGridItemCounter = 0;
    // Starting below zero delays this grave: 100 updates bring it to 51 while the early one
    // reaches 100. Only the early grave, in row 0, then releases a zombie.
    late->mGridItemCounter = -49;
    for (int i = 0; i < 100; ++i)
        board->UpdateGridItems();
    EXPECT_EQ(early->mGridItemCounter, 100);
    EXPECT_EQ(late->mGridItemCounter, 51);
    board->SpawnZombiesFromGraves();
    ASSERT_EQ(board->mZombies.mLiveCount, 1u);
    Zombie* risen = nullptr;
    ASSERT_TRUE(board->IterateZombies(risen));
    EXPECT_EQ(risen->mZombiePhase, ZPHASE_RISE);
    EXPECT_EQ(risen->mRow, 0);
}

TEST_F(GridItemTest, ADyingItemTakesItsEffectsWithIt)
{
    Board* board = Level(10);
    GridItem* portal = NewItem(board, GRIDITEM_PORTAL_CIRCLE, 3, 1);
    portal->OpenPortal();
    // The pointer is fetched beforehand because GridItemDie clears the ID, after which the
    // animation could no longer be looked up through the item.
    Reanimation* reanim = Reanim(portal->mGridItemReanimID);
    ASSERT_NE(reanim, nullptr);
    portal->GridItemDie();
    EXPECT_TRUE(portal->mDead);
    EXPECT_TRUE(reanim->mDead);
    EXPECT_EQ(portal->mGridItemReanimID, 0u);
}

} // namespace
