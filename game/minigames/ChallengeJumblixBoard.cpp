// Jumblix's board logic on a snapshot of the field: runs of equal plants, the swaps and twists
// that make one, and the plants that fill the gaps.
#include <iterator>
#include <utility>

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"

namespace {

// The checks here work on a JumblixBoardState, a grid of seed types indexed column first, in which
// -1 marks an empty cell. LoadJumblixBoardState fills it from the live plants, and the match tests
// read it through JumblixGetPlantAt. The move tests write a trial arrangement into the state, ask
// JumblixBoardHasMatch about the field and put the old plants back. A match that is already there
// would make such a trial succeed too, so the state must be free of matches beforehand.
// JumblixFillHoles leaves its new plants in the state and does not touch the live ones.
constexpr int kStateColumns = 9;
constexpr int kStateRows = 6;

// The plants a new cell may get, in the order they are tried.
constexpr SeedType kBasePlants[] = {SEED_PUFF_SHROOM, SEED_STARFRUIT, SEED_MAGNET_SHROOM,
                                    SEED_SNOW_PEA,    SEED_WALL_NUT,  SEED_PEASHOOTER};

bool InState(int column, int row)
{
    return column >= 0 && column < kStateColumns && row >= 0 && row < kStateRows;
}

} // namespace

// The position in this table is also the index into mJumblixUpgrades, so entries and flags must
// keep the same order. A base has to occur in kBasePlants too, or JumblixPickSeed would not find
// it to replace.
const Challenge::JumblixUpgrade Challenge::kJumblixUpgrades[3] = {
    {SEED_PEASHOOTER, SEED_REPEATER},
    {SEED_PUFF_SHROOM, SEED_FUME_SHROOM},
    {SEED_WALL_NUT, SEED_TALL_NUT},
};

void Challenge::LoadJumblixBoardState(JumblixBoardState* state)
{
    // The loop over the plants writes occupied cells only, so the rest must be set to -1 first.
    for (auto& column : state->mBoard)
        for (int32_t& cell : column)
            cell = -1;
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        // Keeps a plant outside the 9 by 6 grid from writing past the array. When two plants share
        // a cell, the one iterated last stays.
        if (InState(plant->mPlantCol, plant->mRow))
            state->mBoard[plant->mPlantCol][plant->mRow] = plant->mSeedType;
    }
}

// Cells outside the grid read as empty, which lets the run and twist tests step over an edge
// without bounds checks of their own.
int Challenge::JumblixGetPlantAt(int column, int row, JumblixBoardState* state)
{
    return InState(column, row) ? state->mBoard[column][row] : -1;
}

// The run of equal plants that starts at the cell and goes on by (dc, dr); 0 when the cell
// before it holds the same plant.
int Challenge::JumblixRunLength(int column, int row, int dc, int dr, JumblixBoardState* state)
{
    const int type = JumblixGetPlantAt(column, row, state);
    // Rejecting -1 also keeps the loop below finite, since off-grid cells read -1 and a run of
    // them would not end. Looking back one cell gives a run a single start: with equal plants in
    // columns 0 to 2, column 0 yields 3 and columns 1 and 2 yield 0.
    if (type == -1 || JumblixGetPlantAt(column - dc, row - dr, state) == type)
        return 0;
    int length = 1;
    while (JumblixGetPlantAt(column + length * dc, row + length * dr, state) == type)
        ++length;
    return length;
}

int Challenge::JumblixHorizontalMatchLength(int column, int row, JumblixBoardState* state)
{
    return JumblixRunLength(column, row, 1, 0, state);
}

int Challenge::JumblixVerticalMatchLength(int column, int row, JumblixBoardState* state)
{
    return JumblixRunLength(column, row, 0, 1, state);
}

bool Challenge::JumblixBoardHasMatch(JumblixBoardState* state)
{
    for (int row = 0; row < kJumblixFieldRows; ++row)
        for (int column = 0; column < kJumblixFieldColumns; ++column)
            if (JumblixHorizontalMatchLength(column, row, state) > 2 ||
                JumblixVerticalMatchLength(column, row, state) > 2)
                return true;
    return false;
}

bool Challenge::JumblixIsValidMove(int column1, int row1, int column2, int row2,
                                   JumblixBoardState* state)
{
    if (!InState(column1, row1) || !InState(column2, row2))
        return false;
    // Has to come after the bounds test, because the coordinates index the crater array directly.
    if (mJumblixCraters[column1][row1] || mJumblixCraters[column2][row2])
        return false;
    int32_t& first = state->mBoard[column1][row1];
    int32_t& second = state->mBoard[column2][row2];
    // Only the first cell must hold a plant. The second may be empty, so moving a plant into a gap
    // counts if it makes a match.
    if (first == -1)
        return false;
    std::swap(first, second);
    const bool match = JumblixBoardHasMatch(state);
    std::swap(first, second);
    return match;
}

bool Challenge::JumblixTwistValidMove(int column, int row, JumblixBoardState* state)
{
    // The cell is the top left corner of a 2 by 2 block, so these limits keep the block within
    // columns 0 to 7 and rows 0 to 4.
    if (column == -1 || row == -1 || column > 6 || row > 3)
        return false;
    return JumblixGetPlantAt(column, row, state) != -1 &&
           JumblixGetPlantAt(column + 1, row, state) != -1 &&
           JumblixGetPlantAt(column, row + 1, state) != -1 &&
           JumblixGetPlantAt(column + 1, row + 1, state) != -1;
}

bool Challenge::JumblixTwistMoveCausesMatch(int column, int row, JumblixBoardState* state)
{
    if (!JumblixTwistValidMove(column, row, state))
        return false;
    int32_t& topLeft = state->mBoard[column][row];
    int32_t& topRight = state->mBoard[column + 1][row];
    int32_t& bottomLeft = state->mBoard[column][row + 1];
    int32_t& bottomRight = state->mBoard[column + 1][row + 1];
    // The copy is needed because corners are overwritten before their plants have been passed on.
    // A B above C D becomes C A above D B.
    const int32_t old[4] = {topLeft, topRight, bottomLeft, bottomRight};
    // Clockwise: each plant moves on to the next corner.
    topLeft = old[2];
    topRight = old[0];
    bottomRight = old[1];
    bottomLeft = old[3];
    const bool match = JumblixBoardHasMatch(state);
    topLeft = old[0];
    topRight = old[1];
    bottomLeft = old[2];
    bottomRight = old[3];
    return match;
}

bool Challenge::JumblixCheckForPossibleMoves(JumblixBoardState* state)
{
    const bool twist = mApp->mGameMode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST;
    for (int row = 0; row < kJumblixFieldRows; ++row) {
        for (int column = 0; column < kJumblixFieldColumns; ++column) {
            // Trying only the right and lower neighbours brings up each adjacent pair once, with
            // its left or upper cell as the first.
            if (twist) {
                if (JumblixTwistMoveCausesMatch(column, row, state))
                    return true;
            } else if (JumblixIsValidMove(column, row, column + 1, row, state) ||
                       JumblixIsValidMove(column, row, column, row + 1, state)) {
                return true;
            }
        }
    }
    return false;
}

// Without allowMatch, the state must have no match yet, or every candidate would be refused and
// the list would stay empty. On a match-free board at most four types can complete a run through
// one cell, one for each direct neighbour, so at least two of the six remain.
SeedType Challenge::JumblixPickSeed(int column, int row, JumblixBoardState* state, bool allowMatch)
{
    int candidates[std::size(kBasePlants)];
    int count = 0;
    int32_t& cell = state->mBoard[column][row];
    for (SeedType base : kBasePlants) {
        SeedType seed = base;
        for (int i = 0; i < 3; ++i)
            if (mJumblixUpgrades[i] && kJumblixUpgrades[i].mBase == base)
                seed = kJumblixUpgrades[i].mUpgrade;
        // The candidate is tried in the cell itself, after any upgrade, so matches are judged by
        // the plant that would really be placed.
        cell = seed;
        if (allowMatch || !JumblixBoardHasMatch(state))
            candidates[count++] = seed;
    }
    // Removes the last trial. The caller has to store the returned seed.
    cell = -1;
    return SeedType(ZelPickFromArray(candidates, count));
}

void Challenge::JumblixFillHoles(JumblixBoardState* state, bool allowMatch)
{
    for (int column = 0; column < kJumblixFieldColumns; ++column)
        for (int row = 0; row < kJumblixFieldRows; ++row)
            if (state->mBoard[column][row] == -1 && !mJumblixCraters[column][row])
                state->mBoard[column][row] = JumblixPickSeed(column, row, state, allowMatch);
}

bool Challenge::JumblixCanClearCrater()
{
    for (int column = 0; column < kStateColumns; ++column)
        for (int row = 0; row < kJumblixFieldRows; ++row)
            if (mJumblixCraters[column][row])
                return true;
    return false;
}
