// The squirrels under the wall-nuts: where they hide, running to a covered neighbour when dug
// out, being caught with nowhere to run, the count messages and the disguised zombie.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/app/GameMode.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelStringFile.h"
#include "game/objects/Plant.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

// Steps the squirrel rules by hand on a live board. After the opening layout is checked, the tests
// clear it, hide their own squirrels in chosen cells, remove the covering plants and call
// SquirrelUpdateOne for one squirrel, so the outcome follows from the layout. States go by number
// here: 6 is hiding, 9 is running down, 12 is caught and 13 is the disguised zombie. A squirrel
// reacts to its missing cover on its next update, so the digging has to come before it.
class Squirrels : public MiniGameFixture {
protected:
    Board* Playing() { return PlayMode(GAMEMODE_CHALLENGE_SQUIRREL, true); }
    std::vector<GridItem*> All() { return Items(GRIDITEM_SQUIRREL); }
    // Only the squirrels a test places.
    void Clear()
    {
        for (GridItem* squirrel : All())
            squirrel->GridItemDie();
        mApp->mBoard->ProcessDeleteQueue();
    }
    GridItem* Hide(int column, int row, int state = 6)
    {
        GridItem* squirrel = mApp->mBoard->mGridItems.DataArrayAlloc();
        squirrel->mGridItemType = GRIDITEM_SQUIRREL;
        squirrel->mGridItemState = GridItemState(state);
        squirrel->mGridX = column;
        squirrel->mGridY = row;
        // High enough that a hiding squirrel's own timer plays no part in a test's first update;
        // the states that count down get their values from the rules.
        squirrel->mGridItemCounter = 300;
        return squirrel;
    }
    void Dig(int column, int row)
    {
        Plant* plant = mApp->mBoard->GetTopPlantAt(column, row, TOPPLANT_EATING_ORDER);
        // A fatal assertion in a helper leaves only the helper, so the test goes on after this
        // failure, with the cell not dug.
        ASSERT_NE(plant, nullptr);
        plant->Die();
        mApp->mBoard->ProcessDeleteQueue();
    }
    KovaString Advice() { return mApp->mBoard->mAdvice->mLabel; }
};

TEST_F(Squirrels, SevenHideAnywhereAndTheZombieRightOfColumnThree)
{
    Playing();
    std::set<std::pair<int, int>> cells;
    int zombies = 0;
    for (GridItem* squirrel : All()) {
        cells.insert({squirrel->mGridX, squirrel->mGridY});
        EXPECT_LT(squirrel->mGridY, 5);
        if (squirrel->mGridItemState == 13) {
            ++zombies;
            EXPECT_GE(squirrel->mGridX, 4);
            continue;
        }
        EXPECT_EQ(squirrel->mGridItemState, 6);
        EXPECT_GE(squirrel->mGridItemCounter, 100);
        EXPECT_LE(squirrel->mGridItemCounter, 500);
        EXPECT_EQ(squirrel->mRenderOrder, Board::MakeRenderOrder(301000, squirrel->mGridY, 1));
    }
    EXPECT_EQ(All().size(), 8u);
    EXPECT_EQ(zombies, 1);
    // Eight items in at least seven cells: at most one pair may share a cell.
    EXPECT_GE(cells.size(), 7u);
    EXPECT_EQ(Rules().SquirrelCountUncaught(), 7);
}

TEST_F(Squirrels, ADugOutSquirrelRunsOnlyToACoveredFreeNeighbour)
{
    Playing();
    Clear();
    Hide(3, 2);
    Hide(5, 2);
    // Closes the way up. With squirrels to the left at (3,2) and right at (5,2), only (4,3) is
    // both covered and free.
    Dig(4, 1);
    GridItem* squirrel = Hide(4, 2);
    Dig(4, 2);
    Rules().SquirrelUpdateOne(squirrel);
    EXPECT_EQ(squirrel->mGridItemState, 9); // down, the one way left
    // The grid position changes when the run starts, so the squirrel already belongs to its new
    // cell during the 50 updates of running.
    EXPECT_EQ(squirrel->mGridX, 4);
    EXPECT_EQ(squirrel->mGridY, 3);
    EXPECT_EQ(squirrel->mGridItemCounter, 50);
    EXPECT_EQ(squirrel->mRenderOrder, Board::MakeRenderOrder(301000, 3, 1));
    for (int i = 0; i < 50; ++i)
        Rules().SquirrelUpdateOne(squirrel);
    EXPECT_EQ(squirrel->mGridItemState, 6);
    EXPECT_GE(squirrel->mGridItemCounter, 100);
}

TEST_F(Squirrels, ASquirrelWithNowhereToRunIsCaughtAndTheCountIsTold)
{
    Board* board = Playing();
    Clear();
    GridItem* first = Hide(0, 0);
    GridItem* second = Hide(8, 4);
    GridItem* third = Hide(5, 0);
    // In the corner (0,0) the only neighbours are (1,0) and (0,1); with both uncovered there is no
    // way out.
    Dig(1, 0);
    Dig(0, 1);
    Dig(0, 0);
    Rules().SquirrelUpdateOne(first);
    EXPECT_EQ(first->mGridItemState, 12);
    EXPECT_EQ(first->mGridItemCounter, 100);
    // The second and third squirrels are still hiding, so the count told is 2 and the plural text
    // is used.
    EXPECT_EQ(Advice(), ZelStringTranslate(TurvApp::Pluralize(2, L"[ADVICE_SQUIRRELS_ONE_LEFT]",
                                                              L"[ADVICE_SQUIRRELS_LEFT]")));
    EXPECT_NE(Advice(), ZelStringTranslate(L"[ADVICE_SQUIRRELS_ONE_LEFT]"));
    // Boxed in by uncovered cells and another squirrel.
    Dig(7, 4);
    // A caught squirrel still blocks its cell but isn't counted as left, which is why the next
    // message speaks of one.
    Hide(8, 3, 12);
    Dig(8, 4);
    Rules().SquirrelUpdateOne(second);
    EXPECT_EQ(second->mGridItemState, 12);
    EXPECT_EQ(Advice(), ZelStringTranslate(L"[ADVICE_SQUIRRELS_ONE_LEFT]"));
    Rules().Update();
    // The score is the seven squirrels of the level less those uncaught: only the third remains,
    // so 7 - 1 = 6.
    EXPECT_EQ(Rules().mChallengeScore, 6);

    for (int i = 0; i < 100; ++i)
        Rules().SquirrelUpdateOne(first);
    EXPECT_TRUE(first->mDead);

    Dig(4, 0);
    Dig(6, 0);
    Dig(5, 1);
    Dig(5, 0);
    EXPECT_FALSE(board->mLevelAwardSpawned);
    Rules().SquirrelUpdateOne(third);
    EXPECT_TRUE(board->mLevelAwardSpawned);
}

TEST_F(Squirrels, TheDisguisedZombieOnlyChewsAndComesOutWhenDug)
{
    Board* board = Playing();
    Clear();
    GridItem* zombie = Hide(6, 3, 13);
    Plant* cover = board->GetTopPlantAt(6, 3, TOPPLANT_EATING_ORDER);
    for (int round = 0; round < 20; ++round) {
        // A counter of 1 runs out on the next update, so each round makes the zombie chew once and
        // draw a new wait.
        zombie->mGridItemCounter = 1;
        cover->mEatenFlashCountdown = 0;
        Rules().SquirrelUpdateOne(zombie);
        EXPECT_EQ(zombie->mGridItemState, 13);
        EXPECT_GE(zombie->mGridItemCounter, 100);
        EXPECT_GE(cover->mEatenFlashCountdown, 25);
    }
    Dig(6, 3);
    Rules().SquirrelUpdateOne(zombie);
    EXPECT_TRUE(zombie->mDead);
    const auto zombies = Zombies();
    ASSERT_EQ(zombies.size(), 1u);
    EXPECT_EQ(zombies[0]->mRow, 3);
    EXPECT_FLOAT_EQ(zombies[0]->mPosX, float(board->GridToPixelX(6, 3)));
    EXPECT_EQ(Advice(), ZelStringTranslate(L"[ADVICE_SQUIRREL_ZOMBIE]"));
    // The zombie was never counted as a squirrel, and Clear removed the real ones.
    EXPECT_EQ(Rules().SquirrelCountUncaught(), 0);
}

} // namespace
