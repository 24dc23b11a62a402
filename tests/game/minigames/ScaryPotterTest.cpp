// The vase breaker: every layout fills exactly its cells, leaf and gargantuar vases by level, what
// a broken vase releases and where, the mallet's swing, a jack-in-the-box's blast and the win.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/effects/Reanimation.h"
#include "game/objects/CursorObject.h"
#include "game/objects/PlantDefinitions.h"
#include "game/zombies/ZombieDefinitions.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

// Follows the vase puzzles from layout through breaking to the win. Level gives a populated board;
// the layout tests count what was placed, while the others remove those vases and add a few known
// ones, so that each outcome can be predicted. The vases are grid items in the board's pool, and
// the challenge's calls change that pool, which the tests read back by cell or through Vases.
class ScaryPotter : public MiniGameFixture {
protected:
    // A vase-breaker board: a puzzle mode, or the adventure run (mode 0 on level 35) at a stage.
    Board* Level(int mode, int stage = 0)
    {
        Board* board = SetUp(mode, mode == GAMEMODE_ADVENTURE ? 35 : 1, 1);
        // SetUp has already laid out stage 0, so for a later stage those vases must go before the
        // populate call, or the two layouts would both be on the board.
        if (stage != 0) {
            RemoveVases();
            board->mChallenge->mSurvivalStage = stage;
            board->mChallenge->ScaryPotterPopulate();
        }
        return board;
    }

    // Takes a plain function pointer, so a lambda passed here must not capture anything.
    int CountWhere(bool (*test)(const GridItem*))
    {
        const std::vector<GridItem*> vases = Vases();
        return int(std::count_if(vases.begin(), vases.end(), test));
    }

    // The vase's kind is tested before its zombie type, so a type left in a seed or sun vase is
    // not counted. Each match adds 1.
    int CountZombieVases(ZombieType type)
    {
        int count = 0;
        for (GridItem* vase : Vases())
            count += vase->mScaryPotType == SCARYPOT_ZOMBIE && vase->mZombieType == type;
        return count;
    }
};

TEST_F(ScaryPotter, EachLayoutFillsExactlyTheCellsLeftOfItsFreeColumns)
{
    // The count follows from the free columns on a lawn of nine columns and five rows: six free
    // columns leave 3 * 5 = 15 vases, three leave 30 and two leave 35. Mode 51 also keeps column 8
    // free, at the right edge, and so has 25.
    const struct {
        int mMode;
        int mStage;
        int mVases;
        std::vector<int> mFreeColumns;
        int mLeaves;
    } cases[] = {
        {GAMEMODE_ADVENTURE, 0, 15, {0, 1, 2, 3, 4, 5}, 0},
        {GAMEMODE_ADVENTURE, 1, 20, {0, 1, 2, 3, 4}, 2},
        {GAMEMODE_ADVENTURE, 2, 25, {0, 1, 2, 3}, 3},
        {106, 1, 20, {0, 1, 2, 3, 4}, 2},
        {50, 0, 25, {0, 1, 2, 3}, 2},
        {51, 0, 25, {0, 1, 2, 8}, 2},
        {52, 0, 30, {0, 1, 2}, 2},
        {53, 0, 35, {0, 1}, 2},
        {54, 0, 35, {0, 1}, 2},
        {55, 0, 35, {0, 1}, 2},
        {56, 0, 30, {0, 1, 2}, 2},
        {57, 0, 35, {0, 1}, 2},
        {58, 0, 35, {0, 1}, 2},
        {59, 0, 35, {0, 1}, 2},
    };
    for (const auto& c : cases) {
        Board* board = Level(c.mMode, c.mStage);
        const std::vector<GridItem*> vases = Vases();
        EXPECT_EQ(int(vases.size()), c.mVases) << "mode " << c.mMode << " stage " << c.mStage;
        EXPECT_EQ(board->mChallenge->mScaryPotterPots, c.mVases) << "mode " << c.mMode;
        // Counts vases per cell. As many distinct cells as vases, all outside the free columns and
        // within rows 0 to 4, means that each permitted cell holds exactly one.
        std::map<std::pair<int, int>, int> cells;
        int leaves = 0;
        for (GridItem* vase : vases) {
            ++cells[{vase->mGridX, vase->mGridY}];
            EXPECT_TRUE(std::find(c.mFreeColumns.begin(), c.mFreeColumns.end(), vase->mGridX) ==
                        c.mFreeColumns.end())
                << "mode " << c.mMode << " column " << vase->mGridX;
            EXPECT_LT(vase->mGridY, 5);
            EXPECT_EQ(vase->mRenderOrder, Board::MakeRenderOrder(302000, vase->mGridY, 0));
            // Only seed vases may carry the leaf mark, which tells the player that a plant is
            // inside.
            if (vase->mGridItemState == GRIDITEM_STATE_SCARY_POT_LEAF) {
                ++leaves;
                EXPECT_EQ(vase->mScaryPotType, SCARYPOT_SEED);
            }
        }
        EXPECT_EQ(int(cells.size()), c.mVases) << "two vases share a cell, mode " << c.mMode;
        EXPECT_EQ(leaves, c.mLeaves) << "mode " << c.mMode << " stage " << c.mStage;
        mApp->KillBoard();
    }
}

TEST_F(ScaryPotter, TheEndlessRunTradesBasicZombiesForGargantuarsEveryTenStages)
{
    // Gargantuars number 1 + stage / 10 in whole numbers, at most 9, and basic zombies fill the
    // rest of nine vases. Stage 35 gives 1 + 3 = 4 and leaves 5; stage 80 reaches 9 and 0, and
    // stage 500 stays there.
    const struct {
        int mStage;
        int mGiants;
        int mBasic;
    } cases[] = {{0, 1, 8}, {9, 1, 8}, {10, 2, 7}, {35, 4, 5}, {80, 9, 0}, {500, 9, 0}};
    for (const auto& c : cases) {
        Level(GAMEMODE_SCARY_POTTER_ENDLESS, c.mStage);
        EXPECT_EQ(CountZombieVases(ZOMBIE_GARGANTUAR), c.mGiants) << "stage " << c.mStage;
        EXPECT_EQ(CountZombieVases(ZOMBIE_NORMAL), c.mBasic) << "stage " << c.mStage;
        const int sun =
            CountWhere([](const GridItem* v) { return v->mScaryPotType == SCARYPOT_SUN; });
        EXPECT_EQ(sun, 1);
        // The single sun vase holds from one to three suns, so its count is checked as a range.
        for (GridItem* vase : Vases()) {
            if (vase->mScaryPotType == SCARYPOT_SUN) {
                EXPECT_GE(vase->mSunCount, 1);
                EXPECT_LE(vase->mSunCount, 3);
            }
        }
        mApp->KillBoard();
    }
}

TEST_F(ScaryPotter, FewerCandidatesThanLeavesAskedMakeEveryCandidateALeaf)
{
    Board* board = Level(50);
    RemoveVases();
    AddVase(6, 0, SCARYPOT_SEED, -1, SEED_PEASHOOTER);
    AddVase(6, 1, SCARYPOT_ZOMBIE, ZOMBIE_NORMAL);
    AddVase(6, 2, SCARYPOT_ZOMBIE, ZOMBIE_GARGANTUAR);
    // Three leaves are asked for but only the seed vase qualifies, so the call must stop at one
    // and leave the zombie vases as question vases.
    board->mChallenge->ScaryPotterChangePotType(GRIDITEM_STATE_SCARY_POT_LEAF, 3);
    EXPECT_EQ(board->GetScaryPotAt(6, 0)->mGridItemState, GRIDITEM_STATE_SCARY_POT_LEAF);
    EXPECT_EQ(board->GetScaryPotAt(6, 1)->mGridItemState, GRIDITEM_STATE_SCARY_POT_QUESTION);
    // Two are asked for here, yet only the gargantuar's vase is marked; a basic zombie does not
    // qualify.
    board->mChallenge->ScaryPotterChangePotType(GRIDITEM_STATE_SCARY_POT_ZOMBIE, 2);
    EXPECT_EQ(board->GetScaryPotAt(6, 2)->mGridItemState, GRIDITEM_STATE_SCARY_POT_ZOMBIE);
    EXPECT_EQ(board->GetScaryPotAt(6, 1)->mGridItemState, GRIDITEM_STATE_SCARY_POT_QUESTION);
}

TEST_F(ScaryPotter, ABrokenVaseReleasesWhatItHoldsAtItsCell)
{
    Board* board = Level(50);
    RemoveVases();
    GridItem* sun = AddVase(5, 1, SCARYPOT_SUN);
    sun->mSunCount = 3;
    GridItem* seed = AddVase(6, 2, SCARYPOT_SEED, -1, SEED_SQUASH);
    GridItem* zombie = AddVase(7, 3, SCARYPOT_ZOMBIE, ZOMBIE_BUCKETHEAD);
    // This vase stays closed, so opening the other three leaves a count of 1 and must not complete
    // the puzzle.
    AddVase(8, 4, SCARYPOT_SUN)->mSunCount = 1;
    Challenge& c = *board->mChallenge;

    c.ScaryPotterOpenPot(sun);
    const int sunX = board->GridToPixelX(5, 1);
    std::vector<float> xs;
    for (Coin* coin : Coins(COIN_SUN))
        xs.push_back(coin->mPosX);
    // Sorted so that the comparison does not depend on the order of the coins in their pool.
    std::sort(xs.begin(), xs.end());
    // Three suns start 15 pixels apart, at offsets 0, 15 and 30 from the cell's x.
    EXPECT_EQ(xs, (std::vector<float>{float(sunX), float(sunX + 15), float(sunX + 30)}));
    EXPECT_EQ(board->GetScaryPotAt(5, 1), nullptr);

    c.ScaryPotterOpenPot(seed);
    const std::vector<Coin*> packets = Coins(COIN_USABLE_SEED_PACKET);
    ASSERT_EQ(packets.size(), 1u);
    EXPECT_EQ(packets[0]->mSeedType, SEED_SQUASH);
    // A seed packet appears 20 pixels right of the cell's x, whereas the zombie below stands
    // exactly on it.
    EXPECT_EQ(packets[0]->mPosX, float(board->GridToPixelX(6, 2) + 20));

    c.ScaryPotterOpenPot(zombie);
    const std::vector<Zombie*> zombies = Zombies();
    ASSERT_EQ(zombies.size(), 1u);
    EXPECT_EQ(zombies[0]->mZombieType, ZOMBIE_BUCKETHEAD);
    EXPECT_EQ(zombies[0]->mRow, 3);
    EXPECT_EQ(zombies[0]->mPosX, float(board->GridToPixelX(7, 3)));
    EXPECT_EQ(c.ScaryPotterCountPots(), 1);
    EXPECT_FALSE(c.ScaryPotterIsCompleted());
    EXPECT_FALSE(board->mLevelAwardSpawned);
}

TEST_F(ScaryPotter, TheLastVaseOfAOneStagePuzzleDropsTheAward)
{
    Board* board = Level(52);
    RemoveVases();
    // With every other vase removed, opening this one brings the count to zero, which completes
    // the puzzle and drops the trophy in the same call.
    GridItem* last = AddVase(4, 2, SCARYPOT_SUN);
    last->mSunCount = 1;
    board->mChallenge->ScaryPotterOpenPot(last);
    EXPECT_TRUE(board->mChallenge->ScaryPotterIsCompleted());
    EXPECT_TRUE(board->mLevelAwardSpawned);
    EXPECT_EQ(Coins(COIN_TROPHY).size(), 1u);
}

TEST_F(ScaryPotter, TheStartAdviceGivesWayToTheGoalOnTheFirstBrokenVase)
{
    Board* board = Level(GAMEMODE_ADVENTURE);
    // Level stops after the set-up, so the start is called here to show the opening advice that
    // the first broken vase replaces.
    board->mChallenge->StartLevel();
    EXPECT_EQ(board->mAdviceType, AdviceType(46));
    board->mChallenge->ScaryPotterOpenPot(Vases()[0]);
    EXPECT_EQ(board->mAdviceType, AdviceType(45));
}

TEST_F(ScaryPotter, TheMalletBreaksTheTouchedVaseWhenItsSwingHasPlayed)
{
    Board* board = Level(50);
    mApp->mGameScene = SCENE_PLAYING;
    RemoveVases();
    AddVase(6, 2, SCARYPOT_SEED, -1, SEED_PEASHOOTER);
    // A neighbour in the same row, which the swing must leave whole.
    AddVase(7, 2, SCARYPOT_SEED, -1, SEED_PEASHOOTER);
    // The hit is filled in by hand, so the target cell comes from the vase it names and the click
    // position 10, 10 need not lie on it.
    HitResult hit;
    hit.mObject = board->GetScaryPotAt(6, 2);
    hit.mObjectType = OBJECT_TYPE_SCARY_POT;
    Challenge& c = *board->mChallenge;
    ASSERT_TRUE(c.MouseDown(10, 10, 1, &hit));
    EXPECT_EQ(c.mChallengeState, STATECHALLENGE_SCARY_POTTER_MALLETING);
    EXPECT_EQ(c.mChallengeGridX, 6);
    // The challenge keeps an id for the mallet's animation, not a pointer, so it is looked up and
    // may come back null.
    Reanimation* hammer = mApp->ReanimationTryToGet(c.mReanimChallenge);
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(hammer->mReanimationType, 99);

    // The challenge is updated without advancing the animation, so the vase must still stand: the
    // swing's progress breaks it, not the passing of an update.
    c.Update();
    EXPECT_NE(board->GetScaryPotAt(6, 2), nullptr) << "broken before the swing played";
    int steps = 0;
    // The animation moves first and the challenge then looks at it, as long as the state lasts.
    // The limit of 1000 steps keeps a swing that never ends from hanging the test.
    while (c.mChallengeState == STATECHALLENGE_SCARY_POTTER_MALLETING && steps++ < 1000) {
        hammer->Update(1);
        c.Update();
    }
    EXPECT_EQ(c.mChallengeState, STATECHALLENGE_NORMAL);
    EXPECT_EQ(c.mReanimChallenge, 0u);
    EXPECT_EQ(board->GetScaryPotAt(6, 2), nullptr);
    EXPECT_NE(board->GetScaryPotAt(7, 2), nullptr);
    EXPECT_EQ(Coins(COIN_USABLE_SEED_PACKET).size(), 1u);
}

TEST_F(ScaryPotter, AJackInTheBoxBreaksOnlyTheVasesOfItsBlock)
{
    Board* board = Level(50);
    RemoveVases();
    // Fills columns 6 to 8 in all five rows, so there are vases both inside and outside the blast.
    for (int column = 6; column <= 8; ++column)
        for (int row = 0; row <= 4; ++row)
            AddVase(column, row, SCARYPOT_SEED, -1, SEED_PEASHOOTER);
    // At the right edge, in the top row.
    board->mChallenge->ScaryPotterJackExplode(board->GridToPixelX(8, 0) + 40,
                                              board->GridToPixelY(8, 0) + 40);
    for (int column = 6; column <= 8; ++column) {
        for (int row = 0; row <= 4; ++row) {
            // The blast covers the cells next to its own, diagonals included. Around column 8, row
            // 0 the lawn's edges cut that block to columns 7 and 8 in rows 0 and 1, so four vases
            // break, while column 6 and row 2 stay whole.
            const bool broken = column >= 7 && row <= 1;
            EXPECT_EQ(board->GetScaryPotAt(column, row) == nullptr, broken) << column << "," << row;
        }
    }
}

} // namespace
