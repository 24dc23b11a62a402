// Jumblix play: the live plants that slide into a swap or twist, fall and drop in from above,
// the matches that pay sun, the hints, the craters eaten plants leave and the packets sun buys.
#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/Achievements.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/effects/ZelStringFile.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Coin.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// Counts runs, not plants, so a run of five moves the score by one just like a run of three.
// JumblixScore's "almost there" message tests 69 as a literal.
constexpr int kWinningMatches = 75;
// Quiet updates before a possible match is flashed as a hint, and again between hints.
constexpr int kHintSteps = 1500;
// Time for the player to read the message about no moves before UpdateJumblix replaces the plants.
constexpr int kStuckSteps = 500;
// Start value of the state counter for each motion; UpdateJumblixPlant derives the falling speed
// from it.
constexpr int kMotionSteps = 100;
constexpr int kPushDistance = 30;
constexpr int kWobble = 20;
constexpr int kFlashSteps = 300;
constexpr int kFlashFade = 25;
// Index of the fifth packet, which exists when mNumPackets is 5; the code below uses that number
// as the sign that it has been added.
constexpr int kCraterPacket = 4;

// While either state lasts, UpdateJumblix waits for the plants to land, and JumblixPacketClicked
// refuses to shuffle or clear a crater.
bool IsMotion(int state)
{
    return state == STATECHALLENGE_JUMBLIX_SWAPPING || state == STATECHALLENGE_JUMBLIX_FALLING;
}

// One step toward the target, at most speed long.
int StepToward(int from, int to, int speed) { return std::clamp(to - from, -speed, speed); }

// Changes the cell but not the pixel position. The gap between the two makes UpdateJumblixPlant
// slide the plant over in the following updates.
void MoveToCell(Plant* plant, int column, int row)
{
    plant->mPlantCol = column;
    plant->mRow = row;
    // Worked out after the row has changed so that the order fits the new cell.
    plant->mRenderOrder = plant->CalcRenderOrder();
}

} // namespace

bool Challenge::IsJumblixMode(int mode)
{
    return mode == GAMEMODE_CHALLENGE_JUMBLIX || mode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST;
}

// The message widget may be absent, hence the test for null first.
bool Challenge::AdviceIsShowing() { return mBoard->mAdvice && mBoard->mAdvice->mDuration > 0; }

void Challenge::JumblixStart()
{
    // Stands for a board that needs no new plants; once plants drop in, JumblixStartFalling
    // replaces it with kMotionSteps.
    mChallengeStateCounter = kHintSteps;
    JumblixMakeStartBoard();
    JumblixUpdateCraters();
    mBoard->DisplayAdvice(mApp->mGameMode == GAMEMODE_CHALLENGE_JUMBLIX
                              ? L"[ADVICE_JUMBLIX_DRAG_TO_MATCH_3]"
                              : L"[ADVICE_JUMBLIX_TWIST_TO_MATCH_3]",
                          MESSAGE_STYLE_HINT, ADVICE_NONE);
}

// Fills the holes of the present board with matches disallowed, so the first plants to land do not
// score by themselves.
void Challenge::JumblixMakeStartBoard()
{
    JumblixBoardState oldState;
    LoadJumblixBoardState(&oldState);
    JumblixBoardState newState = oldState;
    JumblixFillHoles(&newState, false);
    JumblixCreatePlants(&oldState, &newState);
}

// Refills the holes left after matches and falls, preferring a fill that leaves the player a move.
void Challenge::JumblixPopulateBoard()
{
    JumblixBoardState oldState;
    LoadJumblixBoardState(&oldState);
    // New plants may form a match if the board with its holes already has one.
    const bool allowMatch = JumblixBoardHasMatch(&oldState);
    JumblixBoardState newState;
    // The second fill is kept even if it has no move either; JumblixCheckStuckState then deals
    // with the board once it is at rest.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Loaded anew for each attempt, because the previous fill has already closed the holes in
        // newState.
        LoadJumblixBoardState(&newState);
        JumblixFillHoles(&newState, allowMatch);
        if (JumblixCheckForPossibleMoves(&newState))
            break;
    }
    JumblixCreatePlants(&oldState, &newState);
}

// Compares the two states and plants where the old one has a hole, marked -1, and the new one a
// seed.
void Challenge::JumblixCreatePlants(JumblixBoardState* oldState, JumblixBoardState* newState)
{
    for (int column = 0; column < kJumblixFieldColumns; ++column) {
        int dropped = 0;
        // Goes from the bottom up so that the lowest hole gets the plant closest to the screen.
        for (int row = kJumblixFieldRows - 1; row >= 0; --row) {
            const int32_t seed = newState->mBoard[column][row];
            if (oldState->mBoard[column][row] != -1 || seed == -1)
                continue;
            // Sets the height above the lawn: the first plant in a column starts at y -20, the
            // second at -120, the third at -220.
            ++dropped;
            Plant* plant = mBoard->NewPlant(column, row, SeedType(seed), SEED_NONE);
            if (plant == nullptr)
                continue;
            // Above the screen, stacked in the order they land.
            plant->mY = 80 - dropped * 100;
            JumblixStartFalling(STATECHALLENGE_JUMBLIX_FALLING);
        }
    }
}

// Begins swaps as well as falls; the state passed in decides the speed. Old hints and the message
// about no moves no longer fit the changing board, so both go.
void Challenge::JumblixStartFalling(ChallengeState state)
{
    mChallengeStateCounter = kMotionSteps;
    mChallengeState = state;
    JumblixCancelMatchFlashing();
    mBoard->ClearAdvice(ADVICE_JUMBLIX_NO_MOVES);
}

// Moves a plant one step toward the pixel position of its cell and tells whether it moved.
// UpdateJumblix takes false from all plants as the sign that the board is at rest.
bool Challenge::UpdateJumblixPlant(Plant* plant)
{
    const int targetX = mBoard->GridToPixelX(plant->mPlantCol, plant->mRow);
    const int targetY = mBoard->GridToPixelY(plant->mPlantCol, plant->mRow);
    // A swap runs at an even 3 per update. A fall speeds up from 1 to 20 while the counter runs
    // from 90 down to 30.
    const int speed = mChallengeState == STATECHALLENGE_JUMBLIX_SWAPPING
                          ? 3
                          : ZelAnimateCurve(90, 30, mChallengeStateCounter, 1, 20, CURVE_QUAD);
    const int dx = StepToward(plant->mX, targetX, speed);
    const int dy = StepToward(plant->mY, targetY, speed);
    if (dx == 0 && dy == 0)
        return false;
    plant->mX += dx;
    plant->mY += dy;
    // What a magnet holds travels with it.
    if (plant->mSeedType == SEED_MAGNET_SHROOM &&
        (plant->mState == PLANT_STATE_MAGNET_ATTRACTING ||
         plant->mState == PLANT_STATE_MAGNET_RECHARGING)) {
        plant->mMagnetItems[0].mPosX += float(dx);
        plant->mMagnetItems[0].mPosY += float(dy);
    }
    return true;
}

// Takes the nearest plant above in the same column. A crater on the way holds no plant and is
// passed over, but a crater itself is never filled.
void Challenge::JumblixFallIntoSquare(int column, int row, JumblixBoardState* state)
{
    if (mJumblixCraters[column][row])
        return;
    for (int above = row - 1; above >= 0; --above) {
        Plant* plant = mBoard->GetTopPlantAt(column, above, TOPPLANT_ANY);
        if (plant == nullptr)
            continue;
        MoveToCell(plant, column, row);
        // Both entries change along with the plant, so the cell it left counts as a hole when the
        // scan gets to it.
        state->mBoard[column][row] = plant->mSeedType;
        state->mBoard[column][above] = -1;
        JumblixStartFalling(STATECHALLENGE_JUMBLIX_FALLING);
        return;
    }
}

// Works from the bottom up so that holes rise to the top. With holes in rows 2 and 3 below plants
// in rows 0 and 1, row 3 takes the plant from row 1 and row 2 the one from row 0, leaving rows 0
// and 1 for JumblixPopulateBoard.
void Challenge::JumblixMakePlantsFall(JumblixBoardState* state)
{
    for (int row = kJumblixFieldRows - 1; row >= 0; --row)
        for (int column = 0; column < kJumblixFieldColumns; ++column)
            if (state->mBoard[column][row] == -1)
                JumblixFallIntoSquare(column, row, state);
}

// Moves the plants, then offers advice, finds the square to twist, settles a board that has come
// to rest, and runs the counter for hints and reshuffles.
void Challenge::UpdateJumblix()
{
    mBoard->mProgressMeterWidth =
        ZelAnimateCurve(0, kWinningMatches, mChallengeScore, 0, 150, CURVE_LINEAR);

    // In the loop the call stands to the left of the ||, since on the right it would be skipped
    // once a plant had moved, and the others would stand still.
    bool moved = false;
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant))
        moved = UpdateJumblixPlant(plant) || moved;

    SeedBank* bank = mBoard->mSeedBank;
    if (bank->mNumPackets >= 5 && !AdviceIsShowing() &&
        !mBoard->mAdviceShown[ADVICE_JUMBLIX_USE_CRATER_2] &&
        mBoard->CanTakeSunMoney(mBoard->GetCurrentPlantCost(SEED_JUMBLIX_CRATER, SEED_NONE)) &&
        JumblixCanClearCrater() && !mBoard->mLevelAwardSpawned)
        mBoard->DisplayAdvice(L"[ADVICE_JUMBLIX_USE_CRATER_2]", MESSAGE_STYLE_HINT,
                              ADVICE_JUMBLIX_USE_CRATER_2);

    // Found afresh on each update. DrawJumblix reads these, and -1 means that no square is
    // highlighted.
    mChallengeGridX = -1;
    mChallengeGridY = -1;
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST &&
        mChallengeState == STATECHALLENGE_NORMAL && mApp->mWidgetManager) {
        // The mouse position is relative to the window, so the board's offset comes off before the
        // scale is undone.
        const int x = Kova::Inverse(mApp->mWidgetManager->mLastMouseX - mBoard->mX);
        const int y = Kova::Inverse(mApp->mWidgetManager->mLastMouseY - mBoard->mY);
        JumblixBoardState state;
        LoadJumblixBoardState(&state);
        if (JumblixTwistSquareFromMouse(x, y, mChallengeGridX, mChallengeGridY) &&
            !JumblixTwistValidMove(mChallengeGridX, mChallengeGridY, &state)) {
            mChallengeGridX = -1;
            mChallengeGridY = -1;
        }
    }

    if (!moved && IsMotion(mChallengeState)) {
        // Everything has landed: score what lines up, let the rest fall and drop in new plants.
        mChallengeState = STATECHALLENGE_NORMAL;
        mChallengeStateCounter = kHintSteps;
        JumblixBoardState state;
        LoadJumblixBoardState(&state);
        JumblixRemoveMatches(&state);
        // Loaded again because JumblixRemoveMatches kills plants without marking their cells in
        // the state.
        LoadJumblixBoardState(&state);
        JumblixMakePlantsFall(&state);
        JumblixPopulateBoard();
        // Plants fell or dropped in, so the board must land once more before the chain can end.
        if (mChallengeState == STATECHALLENGE_JUMBLIX_FALLING)
            return;
        mChallengeStateCounter = kHintSteps;
        // Reached when nothing moved any more, so a chain lasts through all landings that follow
        // from one move.
        mJumblixChain = 0;
        JumblixCheckStuckState();
    }

    if (mChallengeStateCounter != 0) {
        --mChallengeStateCounter;
        // Running out has an effect in two states: at rest a hint is flashed, and with no moves
        // left the board is replaced. During a motion nothing happens.
        if (mChallengeStateCounter < 1 && !mBoard->mLevelAwardSpawned) {
            if (mChallengeState == STATECHALLENGE_NORMAL) {
                JumblixFlashAMatch();
                mChallengeStateCounter = kHintSteps;
            } else if (mChallengeState == STATECHALLENGE_JUMBLIX_NO_MOVES) {
                mApp->AddZelParticle(400, 300, 400000, PARTICLE_SCREEN_FLASH);
                JumblixShuffle();
            }
        }
    }
}

// Clears and scores the runs found across and down from each cell. The caller must reload the
// state afterwards.
void Challenge::JumblixRemoveMatches(JumblixBoardState* state)
{
    // The state stays as it was while runs go, so crossing runs both score.
    for (int row = 0; row < kJumblixFieldRows; ++row) {
        for (int column = 0; column < kJumblixFieldColumns; ++column) {
            const int across = JumblixHorizontalMatchLength(column, row, state);
            if (across > 2) {
                JumblixRemoveHorizontalMatch(column, row, state);
                JumblixScore(column, row, across, true);
            }
            const int down = JumblixVerticalMatchLength(column, row, state);
            if (down > 2) {
                JumblixRemoveVerticalMatch(column, row, state);
                JumblixScore(column, row, down, false);
            }
        }
    }
}

void Challenge::JumblixRemoveHorizontalMatch(int column, int row, JumblixBoardState* state)
{
    JumblixRemoveRun(column, row, 1, 0, state);
}

void Challenge::JumblixRemoveVerticalMatch(int column, int row, JumblixBoardState* state)
{
    JumblixRemoveRun(column, row, 0, 1, state);
}

// Walks from the first cell in the direction (dc, dr), (1, 0) being right and (0, 1) down, until
// the type in the state changes. A plant already removed by a crossing run is null on the board
// and is passed over.
void Challenge::JumblixRemoveRun(int column, int row, int dc, int dr, JumblixBoardState* state)
{
    const int type = JumblixGetPlantAt(column, row, state);
    for (int at = 0; JumblixGetPlantAt(column + at * dc, row + at * dr, state) == type; ++at)
        if (Plant* plant = mBoard->GetTopPlantAt(column + at * dc, row + at * dr, TOPPLANT_ANY))
            plant->Die();
}

// Pays one run with sun, opens the shop on the first one and ends the level at kWinningMatches.
void Challenge::JumblixScore(int column, int row, int length, bool horizontal)
{
    mApp->PlayFoley(FOLEY_DIAMOND);
    int x = mBoard->GridToPixelX(column, row);
    int y = mBoard->GridToPixelY(column, row);
    // Moves the point where the suns appear from the first cell toward the middle of the run.
    const int along = length == 3 ? 80 : length == 4 ? 120 : 160;
    (horizontal ? x : y) += along;
    ++mChallengeScore;

    SeedBank* bank = mBoard->mSeedBank;
    if (bank->mNumPackets == 0) {
        // The first match opens the shop.
        const SeedType packets[] = {SEED_REPEATER, SEED_FUME_SHROOM, SEED_TALL_NUT,
                                    SEED_JUMBLIX_SHUFFLE};
        for (int i = 0; i < 4; ++i)
            bank->mSeedPackets[i].SetPacketType(packets[i], SEED_NONE);
        bank->mNumPackets = 4;
        mBoard->DisplayAdvice(L"[ADVICE_JUMBLIX_SAVE_SUN]", MESSAGE_STYLE_HINT,
                              ADVICE_JUMBLIX_SAVE_SUN);
        // Without a crater the packet stays out for now; ZombieAtePlant adds it when the first one
        // appears.
        if (JumblixCanClearCrater()) {
            bank->mSeedPackets[kCraterPacket].SetPacketType(SEED_JUMBLIX_CRATER, SEED_NONE);
            bank->mNumPackets = 5;
        }
    } else {
        // Repeated on later matches, but not while another message is up.
        if (!AdviceIsShowing())
            mBoard->DisplayAdvice(
                ZelReplaceNumberString(ZelStringTranslate(L"[ADVICE_JUMBLIX_MATCH_3]"), L"{SCORE}",
                                       kWinningMatches),
                MESSAGE_STYLE_HINT, ADVICE_JUMBLIX_MATCH_3);
        if (mChallengeScore > 69)
            mBoard->DisplayAdvice(L"[ADVICE_JUMBLIX_ALMOST_THERE]", MESSAGE_STYLE_HINT,
                                  ADVICE_ALMOST_THERE);
    }

    if (mChallengeScore < kWinningMatches) {
        // Three in a row without a chain pay 1 sun, four pay 2. Five as the second run of a chain
        // come to 3 + 1 + 2 = 6, which the next line cuts to 5.
        int suns = length - 2 + mJumblixChain + (length > 4 ? 2 : 0);
        suns = std::clamp(suns, 1, 5);
        for (int i = 0; i < suns; ++i)
            mBoard->AddCoin(x - 10 + 20 * i, y, COIN_SUN, COIN_MOTION_FROM_ZOMBIE);
    } else {
        // Held at the goal when further runs score in the same pass.
        mChallengeScore = kWinningMatches;
        SpawnLevelAward(column, row);
        mBoard->ClearAdvice(ADVICE_NONE);
    }
    // Rises with each run, so a second run of the same landing already pays one more.
    ++mJumblixChain;
}

// Has an effect only at rest, since a moving board may still bring matches.
void Challenge::JumblixCheckStuckState()
{
    if (mChallengeState != STATECHALLENGE_NORMAL || mBoard->mLevelAwardSpawned)
        return;
    JumblixBoardState state;
    LoadJumblixBoardState(&state);
    if (JumblixCheckForPossibleMoves(&state))
        return;
    // UpdateJumblix sees this state when the counter runs out and then calls JumblixShuffle.
    mChallengeState = STATECHALLENGE_JUMBLIX_NO_MOVES;
    mChallengeStateCounter = kStuckSteps;
    mBoard->DisplayAdviceAgain(L"[ADVICE_JUMBLIX_NO_MOVES]", MESSAGE_STYLE_HINT,
                               ADVICE_JUMBLIX_NO_MOVES);
}

// Removes the plants but adds no new ones. The falling state makes the next update find nothing in
// motion, settle the empty board and refill it through JumblixPopulateBoard.
void Challenge::JumblixShuffle()
{
    mBoard->ClearAdvice(ADVICE_NONE);
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant))
        plant->Die();
    JumblixStartFalling(STATECHALLENGE_JUMBLIX_FALLING);
}

// Tries the moves row by row and stops at the first that makes a match, so one hint shows at a
// time.
void Challenge::JumblixFlashAMatch()
{
    JumblixBoardState state;
    LoadJumblixBoardState(&state);
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST) {
        // The last row and column are left out because a twist also needs the cells to the right
        // and below.
        for (int row = 0; row < kJumblixFieldRows - 1; ++row)
            for (int column = 0; column < kJumblixFieldColumns - 1; ++column)
                if (JumblixTwistFlashMatch(&state, column, row))
                    return;
        return;
    }
    for (int row = 0; row < kJumblixFieldRows; ++row) {
        for (int column = 0; column < kJumblixFieldColumns; ++column) {
            // Trying the right and the lower neighbour is enough, since swapping two cells is the
            // same from either side.
            if (column < kJumblixFieldColumns - 1 &&
                JumblixFlashFromBoardState(&state, column, row, column + 1, row))
                return;
            if (row < kJumblixFieldRows - 1 &&
                JumblixFlashFromBoardState(&state, column, row, column, row + 1))
                return;
        }
    }
}

// Swaps two cells in the state alone, looks for a run and flashes its plants. The plants on the
// board stay where they are, and a crater at either end rules the swap out.
bool Challenge::JumblixFlashFromBoardState(JumblixBoardState* state, int column1, int row1,
                                           int column2, int row2)
{
    if (mJumblixCraters[column1][row1] || mJumblixCraters[column2][row2])
        return false;
    std::swap(state->mBoard[column1][row1], state->mBoard[column2][row2]);
    bool found = false;
    for (int row = 0; row < kJumblixFieldRows && !found; ++row) {
        for (int column = 0; column < kJumblixFieldColumns && !found; ++column) {
            const bool across = JumblixHorizontalMatchLength(column, row, state) > 2;
            const bool down = !across && JumblixVerticalMatchLength(column, row, state) > 2;
            if (!across && !down)
                continue;
            // Flashes the first three plants, even if the run is longer.
            for (int i = 0; i < 3; ++i)
                JumblixFlashPlant(column + (across ? i : 0), row + (down ? i : 0), column1, row1,
                                  column2, row2);
            found = true;
        }
    }
    // The caller tries further swaps on the same state, so this must run on both outcomes. That is
    // why the loops end through found and not with a return.
    std::swap(state->mBoard[column1][row1], state->mBoard[column2][row2]);
    return found;
}

// Takes a cell of the swapped state and finds its plant on the real board. With (2, 0) and (3, 0)
// swapped, the plant seen at (3, 0) still stands at (2, 0).
void Challenge::JumblixFlashPlant(int column, int row, int column1, int row1, int column2, int row2)
{
    // A swapped cell's plant still stands at the other end of the swap.
    if (column == column1 && row == row1) {
        column = column2;
        row = row2;
    } else if (column == column2 && row == row2) {
        column = column1;
        row = row1;
    }
    if (Plant* plant = mBoard->GetTopPlantAt(column, row, TOPPLANT_ANY))
        plant->mJumblixFlashCountdown = std::max(plant->mJumblixFlashCountdown, kFlashSteps);
}

// Flashes the four plants to be turned, not the run that the turn would make.
bool Challenge::JumblixTwistFlashMatch(JumblixBoardState* state, int column, int row)
{
    if (!JumblixTwistMoveCausesMatch(column, row, state))
        return false;
    for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 2; ++dy)
            if (Plant* plant = mBoard->GetTopPlantAt(column + dx, row + dy, TOPPLANT_ANY))
                plant->mJumblixFlashCountdown =
                    std::max(plant->mJumblixFlashCountdown, kFlashSteps);
    return true;
}

// Cuts the time left to at most kFlashFade, so 300 becomes 25 and 10 stays 10; a flash fades out
// and does not break off.
void Challenge::JumblixCancelMatchFlashing()
{
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant))
        plant->mJumblixFlashCountdown = std::min(plant->mJumblixFlashCountdown, kFlashFade);
}

// Leaves a crater where the plant stood. Modes other than the two Jumblix ones are ignored.
void Challenge::ZombieAtePlant(Zombie*, Plant* plant)
{
    if (!IsJumblixMode(mApp->mGameMode) || plant == nullptr)
        return;
    // The cell is used as an index into the crater array, so one outside the grid is dropped.
    if (plant->mPlantCol >= 0 && plant->mPlantCol < kMaxGridSizeX && plant->mRow >= 0 &&
        plant->mRow < kMaxGridSizeY)
        mJumblixCraters[plant->mPlantCol][plant->mRow] = true;
    SeedBank* bank = mBoard->mSeedBank;
    // Four packets mean that the shop is open without the crater packet. With none, the first
    // match adds it in JumblixScore; with five, it is there already.
    if (bank->mNumPackets == 4) {
        bank->mSeedPackets[kCraterPacket].SetPacketType(SEED_JUMBLIX_CRATER, SEED_NONE);
        bank->mNumPackets = 5;
        mBoard->DisplayAdvice(L"[ADVICE_JUMBLIX_USE_CRATER_1]", MESSAGE_STYLE_HINT,
                              ADVICE_JUMBLIX_USE_CRATER_1);
    }
    // The new crater may have taken the last possible move.
    JumblixCheckStuckState();
    JumblixUpdateCraters();
}

// Keeps the crater packet usable just while there is a crater to clear; without a fifth packet
// there is nothing to switch.
void Challenge::JumblixUpdateCraters()
{
    SeedBank* bank = mBoard->mSeedBank;
    if (bank->mNumPackets != 5)
        return;
    if (JumblixCanClearCrater())
        bank->mSeedPackets[kCraterPacket].Activate();
    else
        bank->mSeedPackets[kCraterPacket].Deactivate();
}

// Clears craters column by column from the left, top to bottom. With a count of 1 the uppermost
// crater of the leftmost column goes.
void Challenge::JumblixClearCrater(int count)
{
    mBoard->ClearAdvice(ADVICE_JUMBLIX_USE_CRATER_1);
    mBoard->ClearAdvice(ADVICE_JUMBLIX_USE_CRATER_2);
    int cleared = 0;
    for (int column = 0; column < kMaxGridSizeX; ++column) {
        for (int row = 0; row < kJumblixFieldRows; ++row) {
            if (!mJumblixCraters[column][row])
                continue;
            mJumblixCraters[column][row] = false;
            if (++cleared == count) {
                JumblixUpdateCraters();
                return;
            }
        }
    }
}

// Applies the purchase first and takes the sun at the end, so a shuffle or crater refused on the
// way costs nothing.
void Challenge::JumblixPacketClicked(SeedPacket* packet)
{
    const SeedType type = SeedType(packet->mPacketType);
    const int price = mBoard->GetCurrentPlantCost(type, SEED_NONE);
    if (!mBoard->CanTakeSunMoney(price))
        return;
    for (int i = 0; i < 3; ++i) {
        const JumblixUpgrade& upgrade = kJumblixUpgrades[i];
        if (type != upgrade.mUpgrade || mJumblixUpgrades[i])
            continue;
        mJumblixUpgrades[i] = true;
        // Collected first, because removing and adding plants during the walk would change the
        // list being walked.
        std::vector<Plant*> bases;
        Plant* plant = nullptr;
        while (mBoard->IteratePlants(plant))
            if (plant->mSeedType == upgrade.mBase)
                bases.push_back(plant);
        for (Plant* base : bases) {
            // The old plant goes first to free its cell; its column and row are still read on the
            // next line, so a dead plant must stay readable here.
            base->Die();
            mBoard->AddPlant(base->mPlantCol, base->mRow, upgrade.mUpgrade, SEED_NONE);
        }
        packet->Deactivate();
    }
    if (type == SEED_JUMBLIX_SHUFFLE) {
        if (IsMotion(mChallengeState))
            return;
        JumblixShuffle();
    }
    if (type == SEED_JUMBLIX_CRATER) {
        if (!JumblixCanClearCrater() || IsMotion(mChallengeState))
            return;
        JumblixClearCrater(1);
        // Nothing needs to move yet: the falling state makes the next update settle the board,
        // which fills the cleared cell.
        JumblixStartFalling(STATECHALLENGE_JUMBLIX_FALLING);
    }
    mBoard->TakeSunMoney(price);
    // Counts in the swapping mode alone, once all three upgrades have been bought.
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_JUMBLIX && mJumblixUpgrades[0] &&
        mJumblixUpgrades[1] && mJumblixUpgrades[2])
        mBoard->GrantAchievement(ACHIEVEMENT_SULTAN, true);
}

void Challenge::JumblixDragStart(int x, int y)
{
    if (mBoard->mLevelAwardSpawned)
        return;
    // Stays set until JumblixDragUpdate has made its move or the drag is cancelled.
    mJumblixDragging = true;
    mJumblixDragX = Kova::Inverse(x);
    mJumblixDragY = Kova::Inverse(y);
}

// Turns a drag into one swap with a neighbour. From the start point, 12 right and 4 up means the
// cell to the right.
void Challenge::JumblixDragUpdate(int x, int y)
{
    const int dx = Kova::Inverse(x) - mJumblixDragX;
    const int dy = Kova::Inverse(y) - mJumblixDragY;
    // Up to 9 units on both axes is still taken for an unsteady hand, and the drag goes on.
    if (std::abs(dx) <= 9 && std::abs(dy) <= 9)
        return;
    mBoard->ClearAdvice(ADVICE_JUMBLIX_DRAG_TO_MATCH_3);
    // Ended before the move is tested, so one drag makes one attempt whether or not it succeeds.
    mJumblixDragging = false;
    const int fromColumn = mBoard->PixelToGridX(mJumblixDragX, mJumblixDragY);
    const int fromRow = mBoard->PixelToGridY(mJumblixDragX, mJumblixDragY);
    // A perfectly diagonal drag counts as vertical.
    const bool across = std::abs(dx) > std::abs(dy);
    int toColumn = fromColumn;
    int toRow = fromRow;
    if (across)
        toColumn += dx < 1 ? -1 : 1;
    else
        toRow += dy < 1 ? -1 : 1;

    JumblixBoardState state;
    LoadJumblixBoardState(&state);
    Plant* from = mBoard->GetTopPlantAt(fromColumn, fromRow, TOPPLANT_ANY);
    if (!JumblixIsValidMove(fromColumn, fromRow, toColumn, toRow, &state)) {
        if (from != nullptr) {
            // A nudge toward the other cell; the plant slides back on its own.
            if (across)
                from->mX += (toColumn - fromColumn) * kPushDistance;
            else
                from->mY += (toRow - fromRow) * kPushDistance;
            mApp->PlayFoley(FOLEY_FLOOP);
        }
        return;
    }
    // Looked up before either plant changes cells; afterwards this cell would hold the dragged one
    // as well.
    Plant* to = mBoard->GetTopPlantAt(toColumn, toRow, TOPPLANT_ANY);
    if (from != nullptr)
        MoveToCell(from, toColumn, toRow);
    if (to != nullptr)
        MoveToCell(to, fromColumn, fromRow);
    JumblixStartFalling(STATECHALLENGE_JUMBLIX_SWAPPING);
}

void Challenge::JumblixDragCancel() { mJumblixDragging = false; }

// Finds the upper left cell of the 2 by 2 square around the pointer; the shift by 40 puts the
// pointer near its middle. Columns end at 6 and rows at 3 so that the square fits, and a failure
// sets both results to -1.
bool Challenge::JumblixTwistSquareFromMouse(int x, int y, int& column, int& row)
{
    column = mBoard->PixelToGridX(x - 40, y - 40);
    row = mBoard->PixelToGridY(x - 40, y - 40);
    if (column != -1 && row != -1 && column < 7 && row < 4)
        return true;
    column = -1;
    row = -1;
    return false;
}

// Turns the square under the pointer clockwise if that makes a match, and otherwise just shakes
// it.
void Challenge::JumblixTwistMouseDown(int x, int y)
{
    if (mBoard->mLevelAwardSpawned)
        return;
    int column = -1;
    int row = -1;
    JumblixBoardState state;
    LoadJumblixBoardState(&state);
    if (!JumblixTwistSquareFromMouse(Kova::Inverse(x), Kova::Inverse(y), column, row) ||
        !JumblixTwistValidMove(column, row, &state))
        return;
    // All four are fetched before the first move, since a lookup in between could return a plant
    // that has just arrived.
    Plant* topLeft = mBoard->GetTopPlantAt(column, row, TOPPLANT_ANY);
    Plant* topRight = mBoard->GetTopPlantAt(column + 1, row, TOPPLANT_ANY);
    Plant* bottomLeft = mBoard->GetTopPlantAt(column, row + 1, TOPPLANT_ANY);
    Plant* bottomRight = mBoard->GetTopPlantAt(column + 1, row + 1, TOPPLANT_ANY);
    if (!topLeft || !topRight || !bottomLeft || !bottomRight)
        return;
    if (JumblixTwistMoveCausesMatch(column, row, &state)) {
        // Clockwise: upper left goes right, upper right down, lower right left and lower left up.
        MoveToCell(topLeft, column + 1, row);
        MoveToCell(topRight, column + 1, row + 1);
        MoveToCell(bottomLeft, column, row);
        MoveToCell(bottomRight, column, row + 1);
        JumblixStartFalling(STATECHALLENGE_JUMBLIX_SWAPPING);
        return;
    }
    // No match: the square wobbles and settles back.
    topLeft->mX = mBoard->GridToPixelX(column, row) + kWobble;
    // Each plant is pushed 20 in the direction it would have turned. The offset counts from its
    // cell and not from where it stands, so repeated clicks do not add up, and UpdateJumblixPlant
    // brings it back.
    topRight->mY = mBoard->GridToPixelY(column + 1, row) + kWobble;
    bottomLeft->mY = mBoard->GridToPixelY(column, row + 1) - kWobble;
    bottomRight->mX = mBoard->GridToPixelX(column + 1, row + 1) - kWobble;
    mApp->PlayFoley(FOLEY_FLOOP);
}

// Draws the craters in both modes, then the turning overlay over the square that UpdateJumblix
// found in the twist mode.
void Challenge::DrawJumblix(Kova::Graphics* g)
{
    if (Kova::Image* crater = Kova::IMAGE_CRATER) {
        for (int row = 0; row < kJumblixFieldRows; ++row) {
            for (int column = 0; column < kMaxGridSizeX; ++column) {
                if (!mJumblixCraters[column][row])
                    continue;
                g->DrawImageCel(
                    crater,
                    Kova::Scale(mBoard->GridToPixelX(column, row)) - Kova::InvertAndScale(8),
                    Kova::Scale(mBoard->GridToPixelY(column, row)) + Kova::InvertAndScale(15), 1,
                    0);
            }
        }
    }
    if (mApp->mGameMode != GAMEMODE_CHALLENGE_JUMBLIX_TWIST || mChallengeGridX == -1 ||
        mChallengeGridY == -1)
        return;
    Kova::Image* overlay = Kova::IMAGE_JUMBLIX_TWIST_OVERLAY;
    if (overlay == nullptr)
        return;
    // With a coin under the pointer the overlay is left out.
    if (mApp->mWidgetManager) {
        HitResult hit;
        mBoard->MouseHitTest(mApp->mWidgetManager->mLastMouseX - mBoard->mX,
                             mApp->mWidgetManager->mLastMouseY - mBoard->mY, &hit);
        if (hit.mObjectType == OBJECT_TYPE_COIN)
            return;
    }
    // A fixed factor to the 480 x 320 screen, whatever the device scale.
    constexpr double kToScreen = 0.53333333333;
    // The offsets move the overlay from the corner of the upper left cell into the square: a board
    // x of 120 becomes 64 + 40 = 104.
    const double x = mBoard->GridToPixelX(mChallengeGridX, mChallengeGridY) * kToScreen + 40;
    const double y = mBoard->GridToPixelY(mChallengeGridX, mChallengeGridY) * kToScreen + 50;
    // One full turn per 1000 counts of the board's main counter, with the sign setting the
    // direction.
    const float turn = -float(mBoard->mMainCounter) * 2.0f * std::numbers::pi_v<float> * 0.001f;
    Kova::KovaMatrix3 matrix;
    ZelScaleRotateTransformMatrix(matrix, float(x) + g->mTransX, float(y) + g->mTransY, turn, 1.0f,
                                  1.0f);
    // An alpha of 128 leaves the overlay half transparent, so the plants show through.
    ZelBltMatrix(g, overlay, matrix, g->mClipRect, Kova::Color(255, 255, 255, 128),
                 g->GetDrawMode(),
                 Kova::TRect<int>(0, 0, overlay->GetWidth(), overlay->GetHeight()));
}
