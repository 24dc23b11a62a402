// The dozi's cells in the board's logic space, the stage predicates and the fog.
#include <gtest/gtest.h>

#include "game/objects/Plant.h"
#include "tests/game/board/BoardFixture.h"

namespace {

// Maps cells to points and back, asks the stage predicates and reads the fog values, with no
// picture drawn. Some tests take their board from Stage, which swaps nothing but the background;
// those that need a level's own rows, pool, ice or fog go through SetUp, which makes and
// initialises a new board. The predicates look at the application's mode, the profile and the
// board at the moment of the call, so a test can change these between two checks on one board.
class BoardGeometry : public BoardFixture {
protected:
    // Reuses the board once it exists, so a second call returns the same object with its level,
    // grid squares and other state carried over. InitLevel is not run here: a test that needs what
    // it sets up calls SetUp instead.
    Board* Stage(BackgroundType background)
    {
        if (mApp->mBoard == nullptr)
            mApp->MakeNewBoard();
        Board* board = mApp->mBoard;
        board->mBackground = background;
        return board;
    }
};

TEST_F(BoardGeometry, ColumnsAndRowsMapToTheirCornersAndBack)
{
    struct Case {
        BackgroundType background;
        int rows;
    };
    // The two pool stages have six rows and the others five, so the loop stays within the rows
    // that each stage really has.
    for (const Case c :
         {Case{BACKGROUND_1_DAY, 5}, Case{BACKGROUND_2_NIGHT, 5}, Case{BACKGROUND_3_POOL, 6},
          Case{BACKGROUND_4_FOG, 6}, Case{BACKGROUND_5_ROOF, 5}, Case{BACKGROUND_6_BOSS, 5}}) {
        Board* board = Stage(c.background);
        for (int column = 0; column < 9; ++column) {
            for (int row = 0; row < c.rows; ++row) {
                // x and y are the cell's top left corner. A cell is 80 points wide, so 40 more
                // reaches its middle column.
                const int x = board->GridToPixelX(column, row);
                const int y = board->GridToPixelY(column, row);
                // The middle of a cell lies in that cell; on the roof the top corner of the
                // sloped part lies above the row's own line, so take the cell's middle.
                EXPECT_EQ(board->PixelToGridX(x + 40, y + 40), column)
                    << c.background << " " << column << "," << row;
                EXPECT_EQ(board->PixelToGridY(x + 40, y + 42), row)
                    << c.background << " " << column << "," << row;
            }
        }
    }
}

TEST_F(BoardGeometry, EdgesAndClampsOfEachStage)
{
    Board* board = Stage(BACKGROUND_1_DAY);
    // Columns start at 140 and are 80 wide, so column 8 begins at 140 + 8 * 80 = 780. Day rows
    // start at 80 and are 100 high, so row 4 begins at 80 + 4 * 100 = 480.
    EXPECT_EQ(board->GridToPixelX(0, 2), 140);
    EXPECT_EQ(board->GridToPixelX(8, 2), 780);
    EXPECT_EQ(board->GridToPixelY(3, 4), 480);
    // A row owns its top line but not its bottom one: 479 is still row 3, 480 already row 4.
    EXPECT_EQ(board->PixelToGridY(300, 479), 3);
    EXPECT_EQ(board->PixelToGridY(300, 480), 4);
    // The edges are not treated alike. Points beyond the last row or column are held on it, while
    // points above the first row or left of the first column give -1, which a caller must expect
    // before it indexes with the result.
    EXPECT_EQ(board->PixelToGridY(300, 1000), 4);
    EXPECT_EQ(board->PixelToGridX(139, 300), -1);
    EXPECT_EQ(board->PixelToGridX(2000, 300), 8);
    EXPECT_EQ(board->PixelToGridXKeepOnBoard(0, 300), 0);
    EXPECT_EQ(board->PixelToGridY(300, 79), -1);
    // The row lookup depends on x too: 100 lies left of column 0, so the answer is -1 although 300
    // is a good height. The KeepOnBoard form first brings the point in and finds (300 - 80) / 100,
    // row 2.
    EXPECT_EQ(board->PixelToGridY(100, 300), -1);
    EXPECT_EQ(board->PixelToGridYKeepOnBoard(100, 300), 2);
    EXPECT_EQ(board->PixelToGridYKeepOnBoard(300, 10), 0);

    board = Stage(BACKGROUND_3_POOL);
    // Six rows share the lawn at 85 points each: 80 + 5 * 85 = 505. The point 590 is just past the
    // last row's end and is still held on row 5.
    EXPECT_EQ(board->GridToPixelY(3, 5), 505);
    EXPECT_EQ(board->PixelToGridY(300, 505), 5);
    EXPECT_EQ(board->PixelToGridY(300, 590), 5);

    board = Stage(BACKGROUND_5_ROOF);
    // Each column up the slope lies 20 points higher: 170 at column 0, 170 - 4 * 20 = 90 at column
    // 4 and 70 at column 5, where the flat part begins.
    EXPECT_EQ(board->GridToPixelY(0, 0), 170);
    EXPECT_EQ(board->GridToPixelY(4, 0), 90);
    EXPECT_EQ(board->GridToPixelY(5, 0), 70);
    EXPECT_EQ(board->PixelToGridY(150, 244), 0);
    EXPECT_EQ(board->PixelToGridY(150, 245), 1);
    EXPECT_EQ(board->PixelToGridY(150, 2000), 4);
    // The ground line runs down the slope towards the house and is flat beyond column 4.
    EXPECT_FLOAT_EQ(board->GetPosYBasedOnRow(540.0f, 1), 155.0f);
    // Row 1 on the flat lies at 70 + 85 = 155. The point 140 is 400 left of column 5's corner at
    // 540, and the slope falls 20 points per 80, so 100 are added.
    EXPECT_FLOAT_EQ(board->GetPosYBasedOnRow(140.0f, 1), 255.0f);
}

TEST_F(BoardGeometry, HighGroundIsRaisedButNotForColumnMinusOne)
{
    Board* board = Stage(BACKGROUND_1_DAY);
    // The grid is indexed by column first, then row. High ground makes y smaller by 30, as y grows
    // downwards.
    board->mGridSquareType[5][2] = GRIDSQUARE_HIGH_GROUND;
    EXPECT_EQ(board->GridToPixelY(5, 2), board->GridToPixelY(4, 2) - 30);
    // Column -1 has no square of its own, so it must get the row's plain height.
    EXPECT_EQ(board->GridToPixelY(-1, 2), board->GridToPixelY(4, 2));
}

TEST_F(BoardGeometry, PoolSquaresAndIceTrails)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 30);
    EXPECT_TRUE(board->IsPoolSquare(4, 2));
    EXPECT_FALSE(board->IsPoolSquare(4, 1));
    EXPECT_FALSE(board->IsPoolSquare(-1, 2));
    EXPECT_EQ(board->GetIceZPos(3), 230002);

    // A trail's edge alone makes no ice: with the timer at 0 the row counts as clear, whatever
    // mIceX holds.
    board->mIceTimer[1] = 0;
    board->mIceX[1] = 300;
    EXPECT_FALSE(board->IsIceAt(5, 1));
    board->mIceTimer[1] = 100;
    // The cell with the trail's left edge is iced as well: (312 - 140) / 80 gives column 2, so the
    // ice starts there and column 1 stays free.
    EXPECT_EQ(board->PixelToGridXKeepOnBoard(312, 0), 2);
    EXPECT_FALSE(board->IsIceAt(1, 1));
    EXPECT_TRUE(board->IsIceAt(2, 1));
    // The point 851 still lies within column 8, which spans 780 to 860, yet a trail that has come
    // no further than this ices no cell.
    board->mIceX[1] = 851;
    EXPECT_FALSE(board->IsIceAt(8, 1));
}

TEST(BoardOverlap, RectanglesAndCircles)
{
    // The overlap is the smaller right end minus the larger left end: 100 - 50 = 50, in either
    // order of the arguments. Rectangles apart give the gap as a negative number, 10 - 30 = -20,
    // so a caller has to compare with a threshold and not with zero alone.
    EXPECT_EQ(GetRectOverlap({0, 0, 100, 10}, {50, 0, 100, 10}), 50);
    EXPECT_EQ(GetRectOverlap({50, 0, 100, 10}, {0, 0, 100, 10}), 50);
    EXPECT_EQ(GetRectOverlap({0, 0, 10, 10}, {30, 0, 10, 10}), -20);
    EXPECT_EQ(GetRectOverlap({0, 0, 100, 10}, {20, 0, 30, 10}), 30);
    // The nearest corner (3, 4) is exactly 5 away from the centre, so touching counts as a hit and
    // radius 4 misses.
    EXPECT_TRUE(GetCircleRectOverlap(0, 0, 5, {3, 4, 10, 10}));
    EXPECT_FALSE(GetCircleRectOverlap(0, 0, 4, {3, 4, 10, 10}));
    EXPECT_TRUE(GetCircleRectOverlap(5, 5, 0, {3, 4, 10, 10}));
    // Here the nearest point is on the left side at (3, 6), 7 away, so the distance is taken to
    // the edge and not to a corner.
    EXPECT_TRUE(GetCircleRectOverlap(-4, 6, 7, {3, 4, 10, 10}));
    EXPECT_FALSE(GetCircleRectOverlap(-4, 6, 6, {3, 4, 10, 10}));
}

TEST_F(BoardGeometry, StagePredicatesOfEachBackground)
{
    struct Case {
        BackgroundType background;
        bool night, pool, roof, sixRows, fog, graves;
    };
    const Case cases[] = {
        {BACKGROUND_1_DAY, false, false, false, false, false, false},
        {BACKGROUND_2_NIGHT, true, false, false, false, false, true},
        {BACKGROUND_3_POOL, false, true, false, true, false, false},
        {BACKGROUND_4_FOG, true, true, false, true, true, false},
        {BACKGROUND_5_ROOF, false, false, true, false, false, false},
        {BACKGROUND_6_BOSS, true, false, true, false, false, false},
        {BACKGROUND_MUSHROOM_GARDEN, true, false, false, false, false, false},
        {BACKGROUND_GREENHOUSE, false, false, false, false, false, false},
        {BACKGROUND_AQUARIUM, false, false, false, false, false, false},
    };
    // Fog and graves depend on the mode as well as the background. This mode takes neither away,
    // so the table shows the background's part alone.
    mApp->mGameMode = GAMEMODE_SURVIVAL_NORMAL_STAGE_1;
    for (const Case& c : cases) {
        Board* board = Stage(c.background);
        EXPECT_EQ(board->StageIsNight(), c.night) << c.background;
        EXPECT_EQ(board->StageHasPool(), c.pool) << c.background;
        EXPECT_EQ(board->StageHasRoof(), c.roof) << c.background;
        EXPECT_EQ(board->StageHas6Rows(), c.sixRows) << c.background;
        EXPECT_EQ(board->StageHasFog(), c.fog) << c.background;
        EXPECT_EQ(board->StageHasGraveStones(), c.graves) << c.background;
    }
}

TEST_F(BoardGeometry, ModesThatTakeFogGravesOrTheWalkInAway)
{
    Board* board = Stage(BACKGROUND_4_FOG);
    for (int mode : {21, 47}) {
        mApp->mGameMode = static_cast<GameMode>(mode);
        EXPECT_FALSE(board->StageHasFog()) << mode;
    }
    mApp->mGameMode = GAMEMODE_ADVENTURE;
    // In adventure the board's own level decides about the fog, and 40 loses it on the same
    // background on which 39 keeps it.
    board->mLevel = 40; // the stormy night
    EXPECT_FALSE(board->StageHasFog());
    board->mLevel = 39;
    EXPECT_TRUE(board->StageHasFog());

    board->mBackground = BACKGROUND_2_NIGHT;
    for (int mode : {17, 20, 24, 26, 31, 34, 50, 60}) {
        mApp->mGameMode = static_cast<GameMode>(mode);
        EXPECT_FALSE(board->StageHasGraveStones()) << mode;
    }
    for (int mode : {23, 42, 43, 30, 35, 49, 55, 65}) {
        mApp->mGameMode = static_cast<GameMode>(mode);
        EXPECT_FALSE(board->StageHasZombieWalkInFromRight()) << mode;
    }
    mApp->mGameMode = GAMEMODE_ADVENTURE;
    // The board's level is still 39 here, so it is the profile that turns the walk-in off.
    mProfile.mLevel = 15; // whack-a-zombie by the profile's level
    EXPECT_FALSE(board->StageHasZombieWalkInFromRight());
    mProfile.mLevel = 14;
    board->mLevel = 14;
    EXPECT_TRUE(board->StageHasZombieWalkInFromRight());
    EXPECT_TRUE(board->StageHasGraveStones());
}

TEST_F(BoardGeometry, RowsThatCanHaveZombies)
{
    Board* board = SetUp(GAMEMODE_ADVENTURE, 1);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(board->RowCanHaveZombies(row), row == 2) << row;
    // Rows outside the grid answer false, so callers may ask about a neighbour row without
    // checking the range first.
    EXPECT_FALSE(board->RowCanHaveZombies(-1));
    EXPECT_FALSE(board->RowCanHaveZombies(6));
    board = SetUp(38);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(board->RowCanHaveZombies(row), row < 5) << row;
}

TEST_F(BoardGeometry, LeftFogColumnByModeAndLevel)
{
    Board* board = Stage(BACKGROUND_4_FOG);
    mApp->mGameMode = static_cast<GameMode>(41);
    EXPECT_EQ(board->LeftFogColumn(), 6);
    mApp->mGameMode = static_cast<GameMode>(4);
    EXPECT_EQ(board->LeftFogColumn(), 5);
    mApp->mGameMode = GAMEMODE_ADVENTURE;
    // The fog's left edge moves in with the level: column 6 at 31, 5 from 32 to 36, 4 from 37.
    // Level 40 has a column although StageHasFog denies it fog, and level 30, before the fog
    // levels, gives -666, which must not be used as an index.
    const std::pair<int, int> levels[] = {{31, 6}, {32, 5}, {36, 5}, {37, 4}, {40, 4}, {30, -666}};
    for (auto [level, column] : levels) {
        board->mLevel = level;
        EXPECT_EQ(board->LeftFogColumn(), column) << level;
    }
}

TEST_F(BoardGeometry, FogThickensToItsCapsAndPlanternsClearAFlattenedPatch)
{
    Board* board = SetUp(4); // fog survival: fog from column 5
    ASSERT_TRUE(board->StageHasFog());
    EXPECT_EQ(board->LeftFogColumn(), 5);
    // A new fog board starts with this count at 200, so it is zeroed before the fog is thickened.
    board->mFogBlownCountDown = 0;
    board->UpdateFog(100);
    EXPECT_EQ(board->mGridCelFog[4][3], 0);
    // The first fogged column stops at 200 and so keeps a thinner edge, while those further in
    // reach 255. The fog grid has a seventh row, index 6, beyond the board's six.
    EXPECT_EQ(board->mGridCelFog[5][3], 200);
    EXPECT_EQ(board->mGridCelFog[8][6], 255);

    board->mFogOffset = 0.0f;
    Plant* plantern = board->AddPlant(5, 2, SEED_PLANTERN, SEED_NONE);
    ASSERT_NE(plantern, nullptr);
    // The amount 1000 is above the cap of 255, so a single call empties each cell it reaches.
    board->ClearFogAroundPlant(plantern, 4, 1000);
    int cleared = 0;
    for (int column = 5; column < 9; ++column) {
        for (int row = 0; row < 7; ++row) {
            const int dx = std::abs(column - 5), dy = std::abs(row - 2);
            // Radius 4 reaches three columns and two rows, less the corners where dx + dy is 3 +
            // 2. From (5, 2) that is columns 5 to 8 and rows 0 to 4 without (8, 0) and (8, 4).
            const bool inPatch = dx <= 3 && dy <= 2 && dx + dy != 5;
            EXPECT_EQ(board->mGridCelFog[column][row] == 0, inPatch) << column << "," << row;
            cleared += inPatch;
        }
    }
    // The count is of the expected patch, not of the board's cells; it guards the formula above,
    // while the comparison in the loop checks the board.
    EXPECT_EQ(cleared, 4 * 5 - 2);
    // A radius-1 clearing is a diamond. (The dead plantern no longer clears its patch.)
    plantern->mDead = true;
    // The fog has to close again first, or the cells emptied by the larger patch would pass the
    // checks below.
    board->UpdateFog(100);
    board->ClearFogAroundPlant(plantern, 1, 1000);
    EXPECT_EQ(board->mGridCelFog[5][2], 0);
    EXPECT_EQ(board->mGridCelFog[6][2], 0);
    EXPECT_EQ(board->mGridCelFog[5][1], 0);
    EXPECT_EQ(board->mGridCelFog[6][3], 255);
}

TEST_F(BoardGeometry, TheFogLayerGlidesInDuringTheIntro)
{
    Board* board = SetUp(4);
    EXPECT_FLOAT_EQ(board->mFogOffset, 5 * -80 + 1065);
    EXPECT_EQ(board->mFogBlownCountDown, 200);
    mApp->mGameScene = SCENE_LEVEL_INTRO;
    board->mFogBlownCountDown = 200;
    // The layer's place follows from the count: 200 puts it at 765, and a count of 0 brings it to
    // rest at 0 in one call, without steps between.
    board->UpdateFogOffset();
    EXPECT_FLOAT_EQ(board->mFogOffset, 5 * -80 + 1065 + 100);
    board->mFogBlownCountDown = 0;
    board->UpdateFogOffset();
    EXPECT_FLOAT_EQ(board->mFogOffset, 0.0f);
}

} // namespace
