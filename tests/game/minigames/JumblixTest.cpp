// Jumblix: runs and matches on a snapshot, legal swaps and twists, refilling without ready-made
// matches, and the live game: the start board, matches scored and refilled, cascades, the pay,
// the shop packets, craters, hints, a stuck board, drags and twists by touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/util/MTRand.h"
#include "framework/widgets/WidgetManager.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelStringFile.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "tests/game/minigames/MiniGameFixture.h"
#include "tests/support/GLTestContext.h"

namespace {

using State = Challenge::JumblixBoardState;
using Rows = std::vector<std::string>;

// One letter a plant; '.' an empty cell.
SeedType SeedOf(char letter)
{
    // The first six letters are the base plants that fill new cells; r, f and t are the plants
    // sold as upgrades. Any other character, '.' included, gives SEED_NONE.
    switch (letter) {
    case 'u':
        return SEED_PUFF_SHROOM;
    case 's':
        return SEED_STARFRUIT;
    case 'm':
        return SEED_MAGNET_SHROOM;
    case 'i':
        return SEED_SNOW_PEA;
    case 'w':
        return SEED_WALL_NUT;
    case 'p':
        return SEED_PEASHOOTER;
    case 'r':
        return SEED_REPEATER;
    case 'f':
        return SEED_FUME_SHROOM;
    case 't':
        return SEED_TALL_NUT;
    default:
        return SEED_NONE;
    }
}

// Inverse of SeedOf, found by trying its nine letters, so a plant added to SeedOf must join this
// string too. An unlisted seed prints as '?', which keeps it apart from the '.' of an empty cell.
char LetterOf(int seed)
{
    for (char letter : std::string("usmiwprft"))
        if (SeedOf(letter) == seed)
            return letter;
    return seed == -1 ? '.' : '?';
}

// The state is 9 columns by 6 rows while the field is 8 by 5. Cells that the layout leaves out,
// column 8 and row 5 included, are set to -1, so a test may give just the rows it cares about.
State StateOf(const Rows& rows)
{
    State state;
    for (auto& column : state.mBoard)
        for (int32_t& cell : column)
            cell = -1;
    // Layouts read row by row like the screen, but mBoard is indexed by column first.
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column < rows[row].size(); ++column)
            state.mBoard[column][row] = SeedOf(rows[row][column]);
    return state;
}

// Prints the 8 by 5 field with '/' between rows. A row thus takes 9 characters and cell (column,
// row) is at index row * 9 + column; the tests index Field() that way, (2,3) being 3 * 9 + 2 = 29.
std::string Text(const State& state)
{
    std::string text;
    for (int row = 0; row < 5; ++row) {
        if (row > 0)
            text += '/';
        for (int column = 0; column < 8; ++column)
            text += LetterOf(state.mBoard[column][row]);
    }
    return text;
}

// Compares the full 9 * 6 = 54 cells and not just the field, so a stray write into column 8 or row
// 5 counts as a difference. It relies on the columns lying one after another in memory.
bool Same(const State& a, const State& b)
{
    return std::equal(&a.mBoard[0][0], &a.mBoard[0][0] + 54, &b.mBoard[0][0]);
}

// No two equal plants within two cells of a line: no match, and no swap or twist makes one.
const Rows kStuck = {"usmiwpus", "miwpusmi", "wpusmiwp", "usmiwpus", "miwpusmi"};
// The stuck board with one swap, (5,0) with (6,0), that lines up three puff-shrooms in row 0;
// the twist of the square at (4,0) lines up four.
const Rows kOneMove = {"usmuupus", "miwpusmi", "wpusmiwp", "usmiwpus", "miwpusmi"};

// Puts a known layout on a live board and reads it back as text. A test calls Level first, since
// it makes the board that the other helpers reach through mApp, then Lay, then acts through the
// rules, the packets or the mouse, and calls Settle to let the motion finish.
class Jumblix : public MiniGameFixture {
protected:
    // Mode 20 is played by swapping neighbours and mode 24 by twisting squares of four. The
    // generator is seeded with 7 before the board is made, so the random refills repeat from run
    // to run.
    Board* Level(int mode = 20)
    {
        Kova::gCommonMTRand = Kova::MTRand(7);
        Board* board = SetUp(mode);
        mApp->mGameScene = SCENE_PLAYING;
        board->mLevelEndCountdown = -1;
        // The counter of a board at rest, as the start leaves it.
        board->mChallenge->mChallengeStateCounter = 1500;
        return board;
    }
    Board* B() { return mApp->mBoard; }
    Challenge* Rules() { return mApp->mBoard->mChallenge; }

    // The layout's plants standing at rest in their cells.
    void Lay(const Rows& rows)
    {
        // Cells marked '.' or SEED_NONE get no plant and stay as holes.
        for (size_t row = 0; row < rows.size(); ++row)
            for (size_t column = 0; column < rows[row].size(); ++column)
                if (SeedOf(rows[row][column]) != SEED_NONE) {
                    Plant* plant =
                        B()->NewPlant(int(column), int(row), SeedOf(rows[row][column]), SEED_NONE);
                    // Puff-shrooms start a little off their cell's middle.
                    plant->mX = B()->GridToPixelX(int(column), int(row));
                    plant->mY = B()->GridToPixelY(int(column), int(row));
                }
    }
    // A snapshot of the live plants in the form the match logic works on. It goes by the cell a
    // plant belongs to, so it already shows a swap or twist whose plants are still sliding.
    State Current()
    {
        State state;
        Rules()->LoadJumblixBoardState(&state);
        return state;
    }
    std::string Field() { return Text(Current()); }
    Plant* At(int column, int row) { return B()->GetTopPlantAt(column, row, TOPPLANT_ANY); }
    // Plants that have died stay in the pool's live count until they are deleted, so they are
    // taken off here. Without that, a match just removed and refilled would seem to hold 43 plants
    // instead of 40.
    int PlantCount() { return B()->mPlants.mLiveCount - DeadPlants(); }
    int DeadPlants()
    {
        int dead = 0;
        Plant* plant = nullptr;
        while (B()->mPlants.IterateNext(plant))
            dead += plant->mDead ? 1 : 0;
        return dead;
    }
    int Suns() { return int(Coins(COIN_SUN).size()); }
    // Steps until the board is at rest with every plant in its cell.
    void Settle(int limit = 3000)
    {
        // Both conditions are needed: a plant nudged by a refused drag slides back while the state
        // is already STATECHALLENGE_NORMAL. The update comes before the check, so at least one
        // step is always taken.
        for (int i = 0; i < limit; ++i) {
            Rules()->Update();
            if (Rules()->mChallengeState == STATECHALLENGE_NORMAL && AllInCells())
                return;
        }
        // FAIL leaves only this helper. The calling test runs on, so its later expectations may
        // fail as well.
        FAIL() << "the board did not come to rest";
    }
    bool AllInCells()
    {
        Plant* plant = nullptr;
        // A plant's cell is set as soon as it is told to move, and mX and mY catch up over the
        // following steps. Comparing the two tells whether anything is still in motion.
        while (B()->IteratePlants(plant))
            if (plant->mX != B()->GridToPixelX(plant->mPlantCol, plant->mRow) ||
                plant->mY != B()->GridToPixelY(plant->mPlantCol, plant->mRow))
                return false;
        return true;
    }
    bool Advised(int type) { return B()->mAdviceShown[type]; }
    // Compares translated text, so it holds only while that message is the label; Advised instead
    // tells whether an advice was ever marked as shown.
    bool Says(const wchar_t* key) { return B()->mAdvice->mLabel == ZelStringTranslate(key); }
    // Screen point of a cell's middle.
    int ScreenX(int column, int row, int offset = 0)
    {
        // Cells are 80 units wide, so 40 is the middle. The offset is added before scaling and is
        // therefore in board units, as the drag distances in the tests are.
        return Kova::Scale(B()->GridToPixelX(column, row) + 40 + offset);
    }
    int ScreenY(int column, int row, int offset = 0)
    {
        return Kova::Scale(B()->GridToPixelY(column, row) + 40 + offset);
    }
    // A press, one move and a release, sent through the board as a touch would be. The offset is
    // measured from the middle of the pressed cell.
    void Drag(int column, int row, int dx, int dy)
    {
        B()->MouseDown(ScreenX(column, row), ScreenY(column, row), 1);
        B()->MouseDrag(ScreenX(column, row, dx), ScreenY(column, row, dy));
        B()->MouseUp(ScreenX(column, row, dx), ScreenY(column, row, dy), 1);
    }
    // The cells of the plants flashing as a hint.
    std::set<std::pair<int, int>> Flashing()
    {
        // The threshold of 300 leaves out plants whose flash is merely fading, since motion cuts
        // the countdown to 25.
        std::set<std::pair<int, int>> cells;
        Plant* plant = nullptr;
        while (B()->IteratePlants(plant))
            if (plant->mJumblixFlashCountdown >= 300)
                cells.insert({plant->mPlantCol, plant->mRow});
        return cells;
    }
    SeedPacket& Packet(int slot) { return B()->mSeedBank->mSeedPackets[slot]; }
    // Fills the slots in the order the game itself uses, so slots 0 to 2 match the indices of
    // mJumblixUpgrades. A bank that already has packets also keeps JumblixScore from stocking it
    // as it does on the first match.
    void OpenShop()
    {
        const SeedType seeds[] = {SEED_REPEATER, SEED_FUME_SHROOM, SEED_TALL_NUT,
                                  SEED_JUMBLIX_SHUFFLE, SEED_JUMBLIX_CRATER};
        for (int i = 0; i < 5; ++i)
            Packet(i).SetPacketType(seeds[i], SEED_NONE);
        B()->mSeedBank->mNumPackets = 5;
    }
};

// ---- The board logic ----

TEST_F(Jumblix, RunsAreCountedFromTheirFirstCellOnly)
{
    Level();
    // A cell with the same plant to its left counts 0 across, and one with the same plant above
    // counts 0 down, so a run is reported once. In "..pppp.." column 2 gives 4, column 3 gives 0
    // across but still 1 down, and the empty column 1 gives 0 both ways.
    const struct {
        Rows mRows;
        int mColumn;
        int mRow;
        int mAcross;
        int mDown;
    } cases[] = {
        {{"..pppp.."}, 2, 0, 4, 1},
        {{"..pppp.."}, 3, 0, 0, 1},
        {{"..pppp.."}, 1, 0, 0, 0},
        {{"pppppppp"}, 0, 0, 8, 1},
        {{".......w", ".......w", ".......w", ".......w", ".......w"}, 7, 0, 1, 5},
        {{".......w", ".......w", ".......w", ".......w", ".......w"}, 7, 1, 1, 0},
        {{"ii......", "ii......"}, 1, 0, 0, 2},
    };
    for (const auto& c : cases) {
        State state = StateOf(c.mRows);
        EXPECT_EQ(Rules()->JumblixHorizontalMatchLength(c.mColumn, c.mRow, &state), c.mAcross)
            << c.mRows[0] << " at " << c.mColumn << "," << c.mRow;
        EXPECT_EQ(Rules()->JumblixVerticalMatchLength(c.mColumn, c.mRow, &state), c.mDown)
            << c.mRows[0] << " at " << c.mColumn << "," << c.mRow;
    }
    // Column 9 and row 6 are the first indices past the 9 by 6 state. Reading outside it gives -1,
    // the same as an empty cell, so a search may look beyond an edge without a check of its own.
    State state = StateOf({"p"});
    EXPECT_EQ(Rules()->JumblixGetPlantAt(0, 0, &state), SEED_PEASHOOTER);
    EXPECT_EQ(Rules()->JumblixGetPlantAt(9, 0, &state), -1);
    EXPECT_EQ(Rules()->JumblixGetPlantAt(0, 6, &state), -1);
    EXPECT_EQ(Rules()->JumblixGetPlantAt(-1, 0, &state), -1);
}

TEST_F(Jumblix, OnlyThreeInALineMakeAMatch)
{
    Level();
    // The second layout has pairs parted by a gap, both across and down, which must not be joined
    // into a run. The true cases include runs that end at the right edge and at the bottom row.
    const struct {
        Rows mRows;
        bool mMatch;
    } cases[] = {
        {kStuck, false},
        {{"pp.pp...", "ii......", "........", "ii......"}, false},
        {{"usmiwpus", "miwpusmi", "wpusmiwp", "usmiwppp", "miwpusmi"}, true},
        {{"w.......", "w.......", "w......."}, true},
        {{"........", "........", "..s.....", "..s.....", "..s....."}, true},
    };
    for (const auto& c : cases) {
        State state = StateOf(c.mRows);
        EXPECT_EQ(Rules()->JumblixBoardHasMatch(&state), c.mMatch) << Text(state);
    }
}

TEST_F(Jumblix, ASwapIsValidOnlyWhenItMakesAMatchAndLeavesTheStateAsItWas)
{
    Level();
    // Swapping (2,0) with (3,0) turns row 0 into "pppi", three in a line. Raising the p of row 1
    // gives "pppp". Swapping (3,0) with the empty (4,0) leaves "ppi.p", which has no run.
    const Rows rows = {"ppip....", "..p....."};
    const struct {
        int mColumn1, mRow1, mColumn2, mRow2;
        bool mCrater;
        bool mValid;
    } cases[] = {
        {2, 0, 3, 0, false, true},   // p moves left into p p _
        {2, 0, 2, 1, false, true},   // p comes up from below
        {0, 0, 1, 0, false, false},  // two equal plants change nothing
        {3, 0, 4, 0, false, false},  // no run comes of it
        {4, 0, 3, 0, false, false},  // the first cell is empty
        {2, 0, 3, 0, true, false},   // a crater takes part in no move
        {8, 0, 9, 0, false, false},  // outside the state
        {-1, 0, 0, 0, false, false}, // outside the state
    };
    for (const auto& c : cases) {
        // Set afresh for each case, so the crater of one case does not reach the next. It lies on
        // the very swap that the first case shows to be valid, so the crater alone makes the
        // difference.
        Rules()->mJumblixCraters[3][0] = c.mCrater;
        State state = StateOf(rows);
        const State before = state;
        EXPECT_EQ(Rules()->JumblixIsValidMove(c.mColumn1, c.mRow1, c.mColumn2, c.mRow2, &state),
                  c.mValid)
            << c.mColumn1 << "," << c.mRow1 << " with " << c.mColumn2 << "," << c.mRow2;
        // The check may try the swap on the state it is given, but must put it back: the same
        // snapshot is used to test one move after another.
        EXPECT_TRUE(Same(state, before));
    }
}

TEST_F(Jumblix, ATwistSquareHoldsFourPlantsInsideTheField)
{
    Level();
    // A square is named by its top-left cell. Emptying (1,1) spoils the four squares that contain
    // it: (0,0), (1,0), (0,1) and (1,1).
    Rows rows = kStuck;
    rows[1][1] = '.';
    State state = StateOf(rows);
    // (6,3) is the last square of the field. (7,0) would need column 8 and (0,4) would need row 5;
    // both exist in the state but lie outside the field.
    const struct {
        int mColumn, mRow;
        bool mValid;
    } cases[] = {
        {2, 0, true},   {6, 3, true},  {7, 0, false}, {0, 4, false}, {-1, 0, false},
        {0, -1, false}, {0, 0, false}, {1, 0, false}, {0, 1, false}, {1, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rules()->JumblixTwistValidMove(c.mColumn, c.mRow, &state), c.mValid)
            << c.mColumn << "," << c.mRow;
}

TEST_F(Jumblix, ATwistTurnsTheSquareClockwise)
{
    Level();
    // Clockwise the top-left peashooter moves right into "p p"; turned the other way the row
    // would read "i u p p".
    State state = StateOf({"pipp", "mu.."});
    const State before = state;
    // The square p i over m u turns into m p over u i, so row 0 reads "mppp" and matches.
    EXPECT_TRUE(Rules()->JumblixTwistMoveCausesMatch(0, 0, &state));
    EXPECT_TRUE(Same(state, before));
    // This square takes in the empty cell (2,1), and even turned it would leave row 0 as "puip",
    // without a run.
    EXPECT_FALSE(Rules()->JumblixTwistMoveCausesMatch(1, 0, &state));
    State stuck = StateOf(kStuck);
    EXPECT_FALSE(Rules()->JumblixTwistMoveCausesMatch(0, 0, &stuck));
}

TEST_F(Jumblix, PossibleMovesAreSoughtAsSwapsOrAsTwistsByMode)
{
    Level();
    // kStuck has neither a swap nor a twist that matches and kOneMove has at least one of each, so
    // the expected answers are the same in both modes.
    for (int mode : {20, 24}) {
        mApp->mGameMode = GameMode(mode);
        State stuck = StateOf(kStuck);
        State one = StateOf(kOneMove);
        EXPECT_FALSE(Rules()->JumblixCheckForPossibleMoves(&stuck)) << mode;
        EXPECT_TRUE(Rules()->JumblixCheckForPossibleMoves(&one)) << mode;
    }
}

TEST_F(Jumblix, FilledHolesMakeNoMatchAndLeaveCratersEmpty)
{
    Level();
    // The two craters lie inside the field, one of them in the bottom right corner, so the fill
    // has to step around them both in the middle and at the end.
    Rules()->mJumblixCraters[3][2] = true;
    Rules()->mJumblixCraters[7][4] = true;
    const std::set<int> base = {SEED_PUFF_SHROOM, SEED_STARFRUIT, SEED_MAGNET_SHROOM,
                                SEED_SNOW_PEA,    SEED_WALL_NUT,  SEED_PEASHOOTER};
    std::set<int> seen;
    // A run fills 36 cells: 40 less the two craters and the two peashooters given. Twenty runs
    // make 720 picks, ample for all six base plants to turn up.
    for (int run = 0; run < 20; ++run) {
        State state = StateOf({"pp......"});
        Rules()->JumblixFillHoles(&state, false);
        EXPECT_FALSE(Rules()->JumblixBoardHasMatch(&state)) << Text(state);
        // Goes over the whole 9 by 6 state to show that the fill leaves column 8 and row 5 at -1
        // too.
        for (int column = 0; column < 9; ++column) {
            for (int row = 0; row < 6; ++row) {
                const int cell = state.mBoard[column][row];
                const bool empty = column == 8 || row == 5 || (column == 3 && row == 2) ||
                                   (column == 7 && row == 4);
                EXPECT_EQ(cell == -1, empty) << column << "," << row;
                if (cell != -1) {
                    EXPECT_TRUE(base.count(cell)) << cell;
                    seen.insert(cell);
                }
            }
        }
    }
    EXPECT_EQ(seen, base);
}

TEST_F(Jumblix, BoughtUpgradesReplaceTheirBasePlantsInNewCells)
{
    Level();
    // With upgrades 0 and 2 bought, peashooters and wall-nuts no longer come up and repeaters and
    // tall-nuts do. Upgrade 1 is left unbought, so puff-shrooms still appear and fume-shrooms do
    // not.
    Rules()->mJumblixUpgrades[0] = true;
    Rules()->mJumblixUpgrades[2] = true;
    std::set<int> seen;
    for (int run = 0; run < 10; ++run) {
        State state = StateOf({});
        Rules()->JumblixFillHoles(&state, false);
        for (int column = 0; column < 8; ++column)
            for (int row = 0; row < 5; ++row)
                seen.insert(state.mBoard[column][row]);
    }
    // Set equality also catches an unfilled cell, since a single -1 would be an extra member.
    EXPECT_EQ(seen, (std::set<int>{SEED_PUFF_SHROOM, SEED_STARFRUIT, SEED_MAGNET_SHROOM,
                                   SEED_SNOW_PEA, SEED_TALL_NUT, SEED_REPEATER}));
}

TEST_F(Jumblix, OnlyAnAllowedMatchLetsTheThirdPlantOfARunIn)
{
    Level();
    State state = StateOf({"pp......"});
    std::set<int> refused;
    std::set<int> allowed;
    // A peashooter at (2,0) would complete "ppp". With the flag false it must never be picked,
    // while the other five base plants should all appear within 200 picks; with the flag true it
    // may come up like the rest.
    for (int i = 0; i < 200; ++i) {
        refused.insert(Rules()->JumblixPickSeed(2, 0, &state, false));
        allowed.insert(Rules()->JumblixPickSeed(2, 0, &state, true));
    }
    // JumblixPickSeed only returns a plant. Writing it into the state is left to the caller, so
    // the 400 picks all see the same empty cell.
    EXPECT_EQ(state.mBoard[2][0], -1);
    EXPECT_EQ(refused.count(SEED_PEASHOOTER), 0u);
    EXPECT_EQ(refused.size(), 5u);
    EXPECT_EQ(allowed.count(SEED_PEASHOOTER), 1u);
}

TEST_F(Jumblix, OnlyCratersOfTheFiveDoziRowsCanBeCleared)
{
    Level();
    EXPECT_FALSE(Rules()->JumblixCanClearCrater());
    // Row 5 does not count towards clearing, but column 8 does, although it lies outside the 8
    // columns that hold plants.
    Rules()->mJumblixCraters[0][5] = true;
    EXPECT_FALSE(Rules()->JumblixCanClearCrater());
    Rules()->mJumblixCraters[8][4] = true;
    EXPECT_TRUE(Rules()->JumblixCanClearCrater());
}

// ---- The live game ----

TEST_F(Jumblix, TheStartBoardDropsInFromAboveAndLandsWithoutAMatch)
{
    for (int mode : {20, 24}) {
        Level(mode);
        Rules()->StartLevel();
        EXPECT_EQ(PlantCount(), 40) << mode;
        EXPECT_EQ(Rules()->mChallengeState, STATECHALLENGE_JUMBLIX_FALLING);
        EXPECT_EQ(B()->mZombieCountdown, 200);
        EXPECT_TRUE(Says(mode == 20 ? L"[ADVICE_JUMBLIX_DRAG_TO_MATCH_3]"
                                    : L"[ADVICE_JUMBLIX_TWIST_TO_MATCH_3]"));
        Plant* plant = nullptr;
        // The new plants already belong to their final cells here; only their positions are above
        // the screen.
        int highest = 0;
        while (B()->IteratePlants(plant)) {
            EXPECT_LT(plant->mY, 0);
            highest = std::min(highest, plant->mY);
        }
        // The plant that starts farthest up stands five rows of 100 above a top row at 80: 80 -
        // 500 = -420.
        EXPECT_EQ(highest, 80 - 5 * 100);
        Settle();
        State state = Current();
        EXPECT_FALSE(Rules()->JumblixBoardHasMatch(&state)) << Text(state);
        EXPECT_EQ(Field().find('.'), std::string::npos);
        // A match formed on landing would have been scored, so 0 shows that the board itself was
        // laid without one, and not that a match was cleared on the way.
        EXPECT_EQ(Rules()->mChallengeScore, 0);
        EXPECT_EQ(PlantCount(), 40);
    }
}

TEST_F(Jumblix, ALandedMatchIsRemovedScoredAndRefilled)
{
    Level();
    Lay({"wwwuupus", "miwpusmi", "wpusmiwp", "usmiwpus", "miwpusmi"});
    B()->mSunMoney = 0;
    // The plants already stand in their cells, so the swap counts as finished and a single update
    // finds the run, scores it, removes it and sends in the refill.
    Rules()->mChallengeState = STATECHALLENGE_JUMBLIX_SWAPPING;
    Rules()->Update();
    EXPECT_EQ(Rules()->mChallengeScore, 1);
    EXPECT_EQ(Suns(), 1);
    EXPECT_EQ(Rules()->mJumblixChain, 1);
    EXPECT_EQ(Rules()->mChallengeState, STATECHALLENGE_JUMBLIX_FALLING);
    // Three new plants wait above the screen over the emptied cells.
    EXPECT_EQ(PlantCount(), 40);
    for (int column = 0; column < 3; ++column)
        EXPECT_LT(At(column, 0)->mY, 0);
    Settle();
    // The first three characters are the random refill; the rest of the board must be untouched.
    EXPECT_EQ(Field().substr(3), "uupus/miwpusmi/wpusmiwp/usmiwpus/miwpusmi");
    EXPECT_EQ(Rules()->mChallengeScore, 1);
    // The chain lasts only while the board is in motion. Back at rest it is 0, so the next match
    // the player makes starts at the lowest pay again.
    EXPECT_EQ(Rules()->mJumblixChain, 0);
    EXPECT_EQ(Rules()->mChallengeStateCounter, 1499);
}

TEST_F(Jumblix, APlantLandingInARunCascadesIntoAMatchThatPaysMore)
{
    Level();
    // Removing the wall-nuts of column 0 drops the starfruit of row 1 into "_ s s" of row 4.
    Lay({"usmiwpus", "siwpusmi", "wpusmiwp", "wsmiwpus", "wssiwpus"});
    // Column 0 reads u s w w w from the top. With the three wall-nuts gone, the starfruit falls
    // from row 1 to row 4, and row 4 turns from "wssiwpus" into "sssiwpus".
    B()->mSunMoney = 0;
    Rules()->mChallengeState = STATECHALLENGE_JUMBLIX_FALLING;
    Rules()->Update();
    EXPECT_EQ(Rules()->mChallengeScore, 1);
    EXPECT_EQ(Suns(), 1);
    // The starfruit belongs to its new cell after this one step although it is still falling, so
    // At finds it there.
    EXPECT_EQ(At(0, 4)->mSeedType, SEED_STARFRUIT);
    Settle();
    EXPECT_EQ(Rules()->mChallengeScore, 2);
    // The first match pays 1. The cascade is also a run of three but comes with the chain at 1, so
    // it pays 2.
    EXPECT_EQ(Suns(), 1 + 2);
}

TEST_F(Jumblix, TheSunPaidGrowsWithTheRunAndTheChainUpToFive)
{
    Level();
    OpenShop();
    // Runs of 3, 4 and 5 pay 1, 2 and 5 suns, and the chain adds one for each earlier match, up to
    // 5 in all. A run of 3 at chain 2 pays 1 + 2 = 3; a run of 4 at chain 5 would come to 7 and
    // pays 5.
    const struct {
        int mLength;
        int mChain;
        bool mAcross;
        int mSuns;
    } cases[] = {
        {3, 0, true, 1}, {4, 0, true, 2},  {5, 0, false, 5}, {6, 0, true, 5},
        {3, 2, true, 3}, {4, 5, false, 5}, {3, 5, true, 5},
    };
    for (const auto& c : cases) {
        // The suns of the previous case are removed first, so the count below belongs to this case
        // alone.
        for (Coin* coin : Coins(COIN_SUN))
            coin->Die();
        Rules()->mJumblixChain = c.mChain;
        Rules()->JumblixScore(2, 1, c.mLength, c.mAcross);
        const std::vector<Coin*> suns = Coins(COIN_SUN);
        ASSERT_EQ(int(suns.size()), c.mSuns) << c.mLength << " chain " << c.mChain;
        EXPECT_EQ(Rules()->mJumblixChain, c.mChain + 1);
        // Distance from the run's first cell to its middle: for three across, 3 * 40 - 40 = 80,
        // one cell along. Runs longer than five are placed as if they had five.
        const int along = std::min(c.mLength, 5) * 40 - 40;
        const int x = B()->GridToPixelX(2, 1) + (c.mAcross ? along : 0);
        const int y = B()->GridToPixelY(2, 1) + (c.mAcross ? 0 : along);
        EXPECT_EQ(int(suns[0]->mPosX), x - 10);
        EXPECT_EQ(int(suns[0]->mPosY), y);
        // Suns lie in a row 20 apart, starting 10 left of that point, so three of them stand at
        // -10, 10 and 30.
        EXPECT_EQ(int(suns.back()->mPosX), x - 10 + 20 * (c.mSuns - 1));
    }
}

TEST_F(Jumblix, TheFirstMatchPutsTheShopPacketsIntoTheEmptyBank)
{
    for (bool crater : {false, true}) {
        Level();
        Rules()->mJumblixCraters[4][4] = crater;
        EXPECT_EQ(B()->mSeedBank->mNumPackets, 0);
        Rules()->JumblixScore(0, 0, 3, true);
        // The crater repair joins the packets only when there is a crater to repair; without one
        // the bank stops at the shuffle.
        const int count = crater ? 5 : 4;
        ASSERT_EQ(B()->mSeedBank->mNumPackets, count);
        const int seeds[] = {SEED_REPEATER, SEED_FUME_SHROOM, SEED_TALL_NUT, SEED_JUMBLIX_SHUFFLE,
                             SEED_JUMBLIX_CRATER};
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(Packet(i).mPacketType, seeds[i]);
            EXPECT_TRUE(Packet(i).mActive);
        }
        EXPECT_TRUE(Says(L"[ADVICE_JUMBLIX_SAVE_SUN]"));
        // The first match shows the message about saving sun instead of the goal reminder.
        EXPECT_FALSE(Advised(18));
        // Later matches remind of the goal once no message shows.
        B()->ClearAdviceImmediately();
        Rules()->JumblixScore(0, 0, 3, true);
        EXPECT_TRUE(Advised(18));
        EXPECT_EQ(B()->mSeedBank->mNumPackets, count);
    }
}

TEST_F(Jumblix, The75thMatchDropsTheAwardAndNothingIsPaidAfterIt)
{
    Level();
    OpenShop();
    // The score is set just below each mark: this call reaches 70, where advice 47 appears, and
    // the later one goes from 74 to the goal of 75.
    Rules()->mChallengeScore = 69;
    Rules()->JumblixScore(0, 0, 3, true);
    EXPECT_TRUE(Advised(47));
    Rules()->mChallengeScore = 74;
    const int suns = Suns();
    Rules()->JumblixScore(3, 2, 3, true);
    EXPECT_EQ(Rules()->mChallengeScore, 75);
    EXPECT_TRUE(B()->mLevelAwardSpawned);
    // The winning match itself drops no sun. The next call, a run of five that would pay 5,
    // changes neither the sun nor the score.
    EXPECT_EQ(Suns(), suns);
    Rules()->JumblixScore(3, 2, 5, true);
    EXPECT_EQ(Rules()->mChallengeScore, 75);
    EXPECT_EQ(Suns(), suns);
    Rules()->Update();
    EXPECT_EQ(B()->mProgressMeterWidth, 150);
}

TEST_F(Jumblix, AtRestAHintFlashesTheFirstMatchEvery1500Steps)
{
    Level();
    Lay(kOneMove);
    // The first update counts 2 down to 1 and nothing flashes. The second reaches 0, starts the
    // flash and sets the counter back to 1500.
    Rules()->mChallengeStateCounter = 2;
    Rules()->Update();
    EXPECT_EQ(At(3, 0)->mJumblixFlashCountdown, 0);
    Rules()->Update();
    EXPECT_EQ(Rules()->mChallengeStateCounter, 1500);
    // The run (3,0)-(5,0) after the swap; its third plant still stands at (6,0).
    EXPECT_EQ(Flashing(), (std::set<std::pair<int, int>>{{3, 0}, {4, 0}, {6, 0}}));
    // Motion fades the flash out.
    Rules()->JumblixStartFalling(STATECHALLENGE_JUMBLIX_FALLING);
    // Starting a fall shortens a running flash to 25 steps, but must not start one on a plant that
    // was not flashing.
    EXPECT_EQ(At(3, 0)->mJumblixFlashCountdown, 25);
    EXPECT_EQ(At(0, 0)->mJumblixFlashCountdown, 0);
}

TEST_F(Jumblix, ATwistHintFlashesTheFourPlantsOfASquare)
{
    Level(24);
    Lay(kOneMove);
    Rules()->JumblixFlashAMatch();
    const std::set<std::pair<int, int>> flashing = Flashing();
    ASSERT_EQ(flashing.size(), 4u);
    // Pairs are ordered by column and then by row, so the first one in the set is the square's
    // top-left cell, the one that names it.
    const auto [column, row] = *flashing.begin();
    EXPECT_EQ(flashing,
              (std::set<std::pair<int, int>>{
                  {column, row}, {column, row + 1}, {column + 1, row}, {column + 1, row + 1}}));
    // Which square the hint chooses is left open. It only has to be one whose twist really makes a
    // match.
    State state = Current();
    EXPECT_TRUE(Rules()->JumblixTwistMoveCausesMatch(column, row, &state));
}

TEST_F(Jumblix, AStuckBoardSaysSoAndIsShuffledAfter500Steps)
{
    Level();
    Lay(kStuck);
    B()->mAdviceShown[59] = true;
    Rules()->JumblixCheckStuckState();
    EXPECT_EQ(Rules()->mChallengeState, STATECHALLENGE_JUMBLIX_NO_MOVES);
    EXPECT_EQ(Rules()->mChallengeStateCounter, 500);
    EXPECT_TRUE(Says(L"[ADVICE_JUMBLIX_NO_MOVES]"));
    Plant* first = At(0, 0);
    // The countdown is 500 steps. After 499 the old plants must still be alive; the next step
    // removes them all and starts the fall.
    for (int i = 0; i < 499; ++i)
        Rules()->Update();
    EXPECT_FALSE(first->mDead);
    Rules()->Update();
    EXPECT_TRUE(first->mDead);
    // For this moment the field holds no living plant. The new ones arrive during the steps that
    // Settle takes.
    EXPECT_EQ(PlantCount(), 0);
    EXPECT_EQ(Rules()->mChallengeState, STATECHALLENGE_JUMBLIX_FALLING);
    Settle();
    EXPECT_EQ(PlantCount(), 40);
    State state = Current();
    // A shuffle has to end on a playable board, or the countdown would start over.
    EXPECT_TRUE(Rules()->JumblixCheckForPossibleMoves(&state));
    EXPECT_NE(Text(state), Text(StateOf(kStuck)));
}

TEST_F(Jumblix, AnEatenPlantLeavesACraterThatNothingFillsUntilItIsRepaired)
{
    Level();
    Lay(kOneMove);
    OpenShop();
    // Leaves the repair packet out of the bank, as in a game without craters, so that the fifth
    // packet must come from the eaten plant.
    B()->mSeedBank->mNumPackets = 4;
    Plant* eaten = At(2, 3);
    // The plant dies before the rules are told, so the search for remaining moves no longer finds
    // it in its cell.
    eaten->Die();
    Rules()->ZombieAtePlant(nullptr, eaten);
    EXPECT_TRUE(Rules()->mJumblixCraters[2][3]);
    EXPECT_EQ(B()->mSeedBank->mNumPackets, 5);
    EXPECT_EQ(Packet(4).mPacketType, SEED_JUMBLIX_CRATER);
    EXPECT_TRUE(Packet(4).mActive);
    EXPECT_TRUE(Advised(21));

    // Plants above do not fall into it, and new ones do not fill it.
    Rules()->mChallengeState = STATECHALLENGE_JUMBLIX_FALLING;
    Settle();
    EXPECT_EQ(Field()[3 * 9 + 2], '.');
    // The puff-shroom right above the crater stays in its row: a crater stops the column above it
    // from sinking.
    EXPECT_EQ(At(2, 2)->mSeedType, SEED_PUFF_SHROOM);

    // Repaired, the cell fills from above.
    B()->mSunMoney = 200;
    // The repair costs the whole 200. It clears the last crater, so the packet goes inactive
    // again, and the board starts falling to fill the cell.
    Packet(4).MouseDown(0, 0, 1);
    EXPECT_FALSE(Rules()->mJumblixCraters[2][3]);
    EXPECT_EQ(B()->mSunMoney, 0);
    EXPECT_FALSE(Packet(4).mActive);
    EXPECT_EQ(Rules()->mChallengeState, STATECHALLENGE_JUMBLIX_FALLING);
    Settle();
    EXPECT_EQ(Field().find('.'), std::string::npos);
}

TEST_F(Jumblix, AnEatenPlantThatLeavesNoMoveStartsTheStuckCountdownAtOnce)
{
    Level();
    Rows rows = kOneMove;
    Lay(rows);
    // This is one of the three puff-shrooms that the board's swap would line up. Without it row 0
    // reads "usmu.pus" and no move is left.
    Plant* eaten = At(4, 0);
    eaten->Die();
    Rules()->ZombieAtePlant(nullptr, eaten);
    EXPECT_EQ(Rules()->mChallengeState, STATECHALLENGE_JUMBLIX_NO_MOVES);
    // Outside the match-three modes nothing happens.
    Level(0);
    Lay(rows);
    Rules()->ZombieAtePlant(nullptr, At(4, 0));
    EXPECT_FALSE(Rules()->mJumblixCraters[4][0]);
}

TEST_F(Jumblix, ShopPacketsBuyUpgradesAShuffleAndRepairs)
{
    const struct {
        int mSlot;
        int mSun;
        int mState;
        bool mCrater;
        int mSunAfter;
        const char* mWhat;
    } cases[] = {
        {0, 1000, 0, false, 0, "repeaters"},
        {0, 999, 0, false, 999, "too poor"},
        {1, 500, 0, false, 0, "fume-shrooms"},
        {2, 250, 0, false, 0, "tall-nuts"},
        {3, 100, 0, false, 0, "shuffle"},
        {3, 100, 2, false, 100, "shuffle while falling"},
        {3, 100, 1, false, 100, "shuffle while swapping"},
        {4, 200, 0, false, 200, "no crater"},
        {4, 200, 2, true, 200, "repair while falling"},
    };
    for (const auto& c : cases) {
        Level();
        Lay(kStuck);
        OpenShop();
        B()->mSunMoney = c.mSun;
        Rules()->mChallengeState = c.mState;
        // A crater in column 8 makes the repair possible in principle without touching any cell
        // that Lay planted, so in the last case only the falling state stands in the way.
        Rules()->mJumblixCraters[8][0] = c.mCrater;
        const std::string before = Field();
        Packet(c.mSlot).MouseDown(0, 0, 1);
        EXPECT_EQ(B()->mSunMoney, c.mSunAfter) << c.mWhat;
        // A case that succeeds is given exactly the price, so no sun left means the purchase went
        // through.
        const bool bought = c.mSunAfter == 0;
        const std::string after = Field();
        if (c.mSlot < 3) {
            const Challenge::JumblixUpgrade& upgrade = Challenge::kJumblixUpgrades[c.mSlot];
            EXPECT_EQ(Rules()->mJumblixUpgrades[c.mSlot], bought) << c.mWhat;
            EXPECT_EQ(Packet(c.mSlot).mActive, !bought) << c.mWhat;
            std::string expected = before;
            // An upgrade also changes the plants already on the board, not just those that fall in
            // later. Otherwise old and new forms of one plant could stand side by side without
            // matching.
            if (bought)
                std::replace(expected.begin(), expected.end(), LetterOf(upgrade.mBase),
                             LetterOf(upgrade.mUpgrade));
            EXPECT_EQ(after, expected) << c.mWhat;
        } else if (c.mSlot == 3) {
            // The shuffle clears the field in the same step; the new plants come with the fall
            // that follows.
            EXPECT_EQ(PlantCount(), bought ? 0 : 40) << c.mWhat;
        } else {
            EXPECT_EQ(after, before) << c.mWhat;
        }
    }
}

TEST_F(Jumblix, AllThreeUpgradesEarnTheAchievementInTheSwapMode)
{
    for (int mode : {20, 24}) {
        Level(mode);
        OpenShop();
        // The profile outlives the board made by Level, so the flag earned in mode 20 has to be
        // cleared before mode 24.
        mProfile.mAchievementEarned[28] = false;
        // Exactly the three prices together: 1000 + 500 + 250 = 1750. The check before each
        // purchase shows that two upgrades are not enough.
        B()->mSunMoney = 1750;
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_FALSE(mProfile.mAchievementEarned[28]);
            Packet(slot).MouseDown(0, 0, 1);
        }
        EXPECT_EQ(B()->mSunMoney, 0);
        EXPECT_EQ(mProfile.mAchievementEarned[28], mode == 20);
        // A bought upgrade's packet stays spent.
        B()->mSunMoney = 1000;
        Packet(0).MouseDown(0, 0, 1);
        EXPECT_EQ(B()->mSunMoney, 1000);
    }
}

TEST_F(Jumblix, DragsSwapNeighboursOrNudgeThePlantBack)
{
    // A drag acts once it is long enough, 30 units here but not 7, and its longer side gives the
    // direction: (3,-30) counts as up. A drag that makes no match pushes the plant 30 units that
    // way, even towards a cell outside the field.
    const struct {
        int mDx, mDy;
        bool mSwap;
        bool mNudge;
    } cases[] = {
        {7, 0, false, false},  // too short
        {0, -7, false, false}, // too short
        {30, 4, true, false},  // right: lines up three puff-shrooms
        {-30, 0, false, true}, // left: no match
        {3, -30, false, true}, // up: off the field
        {0, 30, false, true},  // down: no match
    };
    for (const auto& c : cases) {
        Level();
        Lay(kOneMove);
        // Row 0 reads "usmuupus". Moving the peashooter right gives "usmuuups", three
        // puff-shrooms; moving it left gives "usmupuus", which has no run.
        Plant* dragged = At(5, 0);
        Plant* neighbour = At(6, 0);
        Drag(5, 0, c.mDx, c.mDy);
        EXPECT_FALSE(Rules()->mJumblixDragging);
        if (c.mSwap) {
            // The two plants trade cells at once and then slide, so the columns can be checked
            // before any step is taken.
            EXPECT_EQ(dragged->mPlantCol, 6);
            EXPECT_EQ(neighbour->mPlantCol, 5);
            EXPECT_EQ(Rules()->mChallengeState, STATECHALLENGE_JUMBLIX_SWAPPING);
            Settle();
            EXPECT_EQ(Rules()->mChallengeScore, 1);
            continue;
        }
        EXPECT_EQ(Rules()->mChallengeState, STATECHALLENGE_NORMAL) << c.mDx << "," << c.mDy;
        EXPECT_EQ(dragged->mPlantCol, 5);
        const int cellX = B()->GridToPixelX(5, 0);
        const int cellY = B()->GridToPixelY(5, 0);
        const int pushed = std::abs(dragged->mX - cellX) + std::abs(dragged->mY - cellY);
        EXPECT_EQ(pushed, c.mNudge ? 30 : 0) << c.mDx << "," << c.mDy;
        // It slides back one unit a step.
        for (int i = 0; i < 29; ++i)
            Rules()->Update();
        // After 29 of the 30 steps one unit is left, which shows that the plant slides at an even
        // pace and does not jump.
        EXPECT_EQ(std::abs(dragged->mX - cellX) + std::abs(dragged->mY - cellY), c.mNudge ? 1 : 0);
        Rules()->Update();
        EXPECT_TRUE(AllInCells());
    }
}

TEST_F(Jumblix, ATapWithoutADragAsksForOneUntilTheFirstMatch)
{
    for (int score : {0, 1}) {
        Level();
        Lay(kOneMove);
        Rules()->mChallengeScore = score;
        B()->MouseDown(ScreenX(2, 2), ScreenY(2, 2), 1);
        EXPECT_TRUE(Rules()->mJumblixDragging);
        B()->MouseUp(ScreenX(2, 2), ScreenY(2, 2), 1);
        EXPECT_FALSE(Rules()->mJumblixDragging);
        // Advice 17 is tied to the score and not to the number of taps: from one match on, a tap
        // without a drag stays silent.
        EXPECT_EQ(Advised(17), score == 0);
    }
    // No drag starts once the award has dropped.
    B()->mLevelAwardSpawned = true;
    B()->MouseDown(ScreenX(2, 2), ScreenY(2, 2), 1);
    EXPECT_FALSE(Rules()->mJumblixDragging);
}

TEST_F(Jumblix, ATapTurnsASquareThatMakesAMatchAndWobblesOneThatDoesNot)
{
    Level(24);
    Lay(kOneMove);
    // The corner the four cells share.
    auto tapSquare = [this](int column, int row) {
        // Both offsets are 80, the far corner of the top-left cell, where the four cells of the
        // square meet.
        const int x = Kova::Scale(B()->GridToPixelX(column, row) + 80);
        const int y = Kova::Scale(B()->GridToPixelY(column, row) + 80);
        B()->MouseDown(x, y, 1);
        B()->MouseUp(x, y, 1);
    };
    Plant* topLeft = At(0, 0);
    // Turned, row 0 would read "mumuupus" without a run, so the twist is refused and the plants
    // keep their cells.
    tapSquare(0, 0);
    EXPECT_EQ(Rules()->mChallengeState, STATECHALLENGE_NORMAL);
    EXPECT_EQ(topLeft->mPlantCol, 0);
    // A refused twist shifts the four plants 20 units the way they would have gone: top-left to
    // the right, top-right down, bottom-right to the left, bottom-left up.
    EXPECT_EQ(topLeft->mX, B()->GridToPixelX(0, 0) + 20);
    EXPECT_EQ(At(1, 0)->mY, B()->GridToPixelY(1, 0) + 20);
    EXPECT_EQ(At(0, 1)->mY, B()->GridToPixelY(0, 1) - 20);
    EXPECT_EQ(At(1, 1)->mX, B()->GridToPixelX(1, 1) - 20);
    Settle();

    const std::string before = Field();
    tapSquare(4, 0);
    EXPECT_EQ(Rules()->mChallengeState, STATECHALLENGE_JUMBLIX_SWAPPING);
    std::string turned = before;
    // Rows are 9 characters apart in the text, so 9 + 4 is cell (4,1). Going clockwise, the
    // top-left cell takes the plant from below it, and row 0 becomes "usmuuuus", a run of four.
    turned[4] = before[9 + 4];
    turned[5] = before[4];
    turned[9 + 5] = before[5];
    turned[9 + 4] = before[9 + 5];
    EXPECT_EQ(Field(), turned);

    // A square with an empty cell, and any square after the award, do nothing.
    Level(24);
    Rows holed = kOneMove;
    // Empties (5,1), the lower right cell of the square that matched above. Not even the wobble
    // may follow, so the plants must all stand still after the tap.
    holed[1][5] = '.';
    Lay(holed);
    tapSquare(4, 0);
    EXPECT_EQ(Rules()->mChallengeState, STATECHALLENGE_NORMAL);
    EXPECT_TRUE(AllInCells());
    B()->mLevelAwardSpawned = true;
    tapSquare(1, 1);
    EXPECT_TRUE(AllInCells());
}

TEST_F(Jumblix, TheTwistHighlightFollowsThePointerOverFullSquaresAtRest)
{
    // The pointer rests 60 units into the cell, past its middle, which selects the square that has
    // this cell at its top left. A result of -1, -1 means no square: at column 7, over a hole,
    // while falling and in the swap mode.
    const struct {
        int mMode;
        int mState;
        int mColumn, mRow;
        bool mHole;
        int mGridX, mGridY;
    } cases[] = {
        {24, 0, 2, 1, false, 2, 1},  {24, 0, 6, 3, false, 6, 3},   {24, 0, 7, 1, false, -1, -1},
        {24, 0, 2, 1, true, -1, -1}, {24, 2, 2, 1, false, -1, -1}, {20, 0, 2, 1, false, -1, -1},
    };
    for (const auto& c : cases) {
        Level(c.mMode);
        Rows rows = kStuck;
        if (c.mHole)
            rows[2][3] = '.';
        Lay(rows);
        Rules()->mChallengeState = c.mState;
        // The widget manager keeps the pointer in screen coordinates, so the board's own position
        // is added after scaling.
        mApp->mWidgetManager->mLastMouseX =
            Kova::Scale(B()->GridToPixelX(c.mColumn, c.mRow) + 60) + B()->mX;
        mApp->mWidgetManager->mLastMouseY =
            Kova::Scale(B()->GridToPixelY(c.mColumn, c.mRow) + 60) + B()->mY;
        Rules()->Update();
        EXPECT_EQ(Rules()->mChallengeGridX, c.mGridX) << c.mColumn << "," << c.mRow;
        EXPECT_EQ(Rules()->mChallengeGridY, c.mGridY) << c.mColumn << "," << c.mRow;
    }
    // A paused board clears it.
    Level(24);
    // A highlight is put in place first, so that the update has something to clear.
    Rules()->mChallengeGridX = 3;
    B()->mPaused = true;
    Rules()->Update();
    EXPECT_EQ(Rules()->mChallengeGridX, -1);
    B()->mPaused = false;
}

} // namespace

namespace {

// Craters and the twist overlay on the headless screen, drawn with pictures of the test's own.
class JumblixDrawing : public Jumblix {
protected:
    // The crater picture is 32 by 16 with two cels of 16, the first red and the second white, so
    // the colour on the screen tells which one was drawn. The game's own pictures are remembered
    // before the body replaces them.
    JumblixDrawing()
        : mCelPixels(testsupport::StripPixels(16, {{255, 0, 0, 255}, {255, 255, 255, 255}}))
        , mCels(PixelFormat_RGBA8888, 32, 16, mCelPixels.data())
        , mWhitePixels(testsupport::SolidPixels(16, 16, {255, 255, 255, 255}))
        , mWhite(PixelFormat_RGBA8888, 16, 16, mWhitePixels.data())
        , mOldCrater(Kova::IMAGE_CRATER)
        , mOldOverlay(Kova::IMAGE_JUMBLIX_TWIST_OVERLAY)
    {
        mCels.mNumCols = 2;
        Kova::IMAGE_CRATER = &mCels;
        Kova::IMAGE_JUMBLIX_TWIST_OVERLAY = &mWhite;
    }
    // The globals point at members of this fixture, so they must be set back before those members
    // go.
    ~JumblixDrawing() override
    {
        Kova::IMAGE_CRATER = mOldCrater;
        Kova::IMAGE_JUMBLIX_TWIST_OVERLAY = mOldOverlay;
    }
    // A fatal failure here makes the test framework skip the test body, so nothing is drawn
    // without a screen. Level still reaches the base fixture's SetUp with a mode, because that
    // call is looked up from Jumblix, where this override does not hide it.
    void SetUp() override { ASSERT_TRUE(mScreen.Start()); }
    void TearDown() override { mScreen.Stop(); }

    // The pixel buffers must be declared before the images built on them: members are initialised
    // in the order of declaration, whatever the initialiser list says.
    std::vector<unsigned char> mCelPixels;
    Kova::Image mCels;
    std::vector<unsigned char> mWhitePixels;
    Kova::Image mWhite;
    Kova::Image* mOldCrater;
    Kova::Image* mOldOverlay;
    testsupport::LandscapeScreen mScreen;
};

TEST_F(JumblixDrawing, ACraterShowsItsSecondCelAndTheOverlayMarksTheSquareHalfSeen)
{
    Level(24);
    Rules()->mJumblixCraters[2][1] = true;
    Rules()->mChallengeGridX = 3;
    Rules()->mChallengeGridY = 2;
    const testsupport::Frame frame =
        mScreen.Draw([&](Kova::Graphics& g) { Rules()->DrawBackdrop(&g); });
    testsupport::GLTestContext::SavePng(frame, "JumblixTest.CraterAndOverlay");
    // The crater picture is drawn a little left of and below the cell's corner. The check takes 12
    // by 12 pixels starting 2 inside it, so blended edges of the 16-pixel cel do not matter.
    const int craterX = Kova::Scale(B()->GridToPixelX(2, 1)) - Kova::InvertAndScale(8);
    const int craterY = Kova::Scale(B()->GridToPixelY(2, 1)) + Kova::InvertAndScale(15);
    EXPECT_TRUE(
        testsupport::RegionIs(frame, craterX + 2, craterY + 2, 12, 12, {255, 255, 255, 255}));
    // The overlay's middle sits on the square's scaled corner, at half strength.
    const int overlayX = int(B()->GridToPixelX(3, 2) * 0.53333333333 + 40);
    const int overlayY = int(B()->GridToPixelY(3, 2) * 0.53333333333 + 50);
    // White at half strength over a black screen gives 128 in each colour; the 4 allows for
    // rounding. The region is 8 by 8 around the middle, well inside the overlay.
    EXPECT_TRUE(
        testsupport::RegionIs(frame, overlayX - 4, overlayY - 4, 8, 8, {128, 128, 128, 255}, 4));
    // Nothing red: the crater's first cel is not drawn.
    int red = 0;
    // White has full green as well, so only the pure red of the first cel is counted.
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            red += frame.At(x, y).r == 255 && frame.At(x, y).g == 0 ? 1 : 0;
    EXPECT_EQ(red, 0);
    // Without a square under the finger no overlay is drawn.
    Rules()->mChallengeGridX = -1;
    const testsupport::Frame plain =
        mScreen.Draw([&](Kova::Graphics& g) { Rules()->DrawBackdrop(&g); });
    EXPECT_TRUE(testsupport::RegionIs(plain, overlayX - 4, overlayY - 4, 8, 8, {0, 0, 0, 255}, 4));
}

} // namespace
