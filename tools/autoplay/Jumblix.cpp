// Jumblix: plants swapped with a neighbour (mode 20) or squares of four turned (the twist, mode
// 24), each move a match.
#include <cstdio>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Plant.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

// Whether a Jumblix move may go out now: the field at rest, the move before it scored (a move
// that scored nothing fails the run) and no award yet; done once count moves have scored.
bool Autoplayer::JumblixReady(Planting& p, GameMode mode, const char* move)
{
    Board* board = gTurvApp->mBoard;
    Challenge* rules = board->mChallenge;
    if (rules == nullptr || gTurvApp->mGameMode != mode) {
        Fail(std::string(move) + " plays its own Jumblix board only");
        return false;
    }
    if (rules->mChallengeState != STATECHALLENGE_NORMAL || rules->mJumblixDragging)
        return false;
    if (mSwapScore >= 0) {
        if (rules->mChallengeScore <= mSwapScore) {
            Fail(std::string("the ") + move + " made no match");
            return false;
        }
        std::fprintf(stderr, "autoplay: frame %d: matches %d, sun %d\n", mFrame,
                     rules->mChallengeScore, board->mSunMoney);
        mSwapScore = -1;
        p.done = --p.count <= 0;
        return false;
    }
    if (board->mLevelAwardSpawned) {
        p.done = true;
        return false;
    }
    return true;
}

// A Jumblix swap: the plant dragged onto its neighbour's cell once the field is at rest, the
// move the plan names or else the first the game's own field allows (by rows, the right
// neighbour before the one below); the next one waits until the swap has scored.
bool Autoplayer::SwapPlants(Planting& p)
{
    if (!JumblixReady(p, GAMEMODE_CHALLENGE_JUMBLIX, "swap"))
        return false;
    Board* board = gTurvApp->mBoard;
    Challenge* rules = board->mChallenge;
    Challenge::JumblixBoardState field;
    rules->LoadJumblixBoardState(&field);
    int column = p.column, row = p.row, toColumn = p.toColumn, toRow = p.toRow;
    if (toColumn < 0) {
        constexpr int kColumns = Challenge::kJumblixFieldColumns;
        constexpr int kRows = Challenge::kJumblixFieldRows;
        for (int r = 0; r < kRows && toColumn < 0; ++r) {
            for (int c = 0; c < kColumns && toColumn < 0; ++c) {
                if (c + 1 < kColumns && rules->JumblixIsValidMove(c, r, c + 1, r, &field))
                    column = c, row = r, toColumn = c + 1, toRow = r;
                else if (r + 1 < kRows && rules->JumblixIsValidMove(c, r, c, r + 1, &field))
                    column = c, row = r, toColumn = c, toRow = r + 1;
            }
        }
        if (toColumn < 0)
            return false; // no move left: the board shuffles itself
    } else if (!rules->JumblixIsValidMove(column, row, toColumn, toRow, &field)) {
        Fail("the swap " + std::to_string(column) + " " + std::to_string(row) + " " +
             std::to_string(toColumn) + " " + std::to_string(toRow) + " makes no match");
        return false;
    }
    Plant* from = nullptr;
    Plant* plant = nullptr;
    while (board->IteratePlants(plant))
        if (!plant->mDead && plant->mPlantCol == column && plant->mRow == row)
            from = plant;
    if (from == nullptr) {
        Fail("no plant stands in " + std::to_string(column) + " " + std::to_string(row));
        return false;
    }
    const int x = Kova::Scale(from->mX + from->mWidth / 2);
    const int y = Kova::Scale(from->mY + from->mHeight / 2);
    if (board->CoinHitTest(x, y) != nullptr)
        return false; // a sun over the plant is taken first
    const Kova::TPoint<int> start = BoardToScreen(x, y);
    const Kova::TPoint<int> end =
        BoardToScreen(Kova::Scale(board->GridToPixelX(toColumn, toRow) + kCellMiddleX),
                      Kova::Scale(board->GridToPixelY(toColumn, toRow) + kCellMiddleY));
    std::fprintf(stderr, "autoplay: frame %d: swap %d %d with %d %d\n", mFrame, column, row,
                 toColumn, toRow);
    mSwapScore = rules->mChallengeScore;
    Drag(start.mX, start.mY, end.mX, end.mY);
    Wait(2);
    return true;
}

// A Jumblix twist: the first square of four (by rows, from the top left) whose turn the game's
// own field finds a match in, tapped at its middle once the field is at rest; the next waits
// until the turn has scored.
bool Autoplayer::TwistSquare(Planting& p)
{
    if (!JumblixReady(p, GAMEMODE_CHALLENGE_JUMBLIX_TWIST, "twist"))
        return false;
    Board* board = gTurvApp->mBoard;
    Challenge* rules = board->mChallenge;
    Challenge::JumblixBoardState field;
    rules->LoadJumblixBoardState(&field);
    // The squares a turn takes: their top left cells, a column and a row short of the field's.
    constexpr int kColumns = Challenge::kJumblixFieldColumns - 1;
    constexpr int kRows = Challenge::kJumblixFieldRows - 1;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            Challenge::JumblixBoardState turned = field;
            if (!rules->JumblixTwistMoveCausesMatch(c, r, &turned))
                continue;
            // The corner the square's four cells share.
            const int x = Kova::Scale(board->GridToPixelX(c, r) + Board::kColumnWidth);
            const int y = Kova::Scale(board->GridToPixelY(c, r) + Board::kRowHeight);
            if (board->CoinHitTest(x, y) != nullptr)
                return false; // a sun over the square is taken first
            std::fprintf(stderr, "autoplay: frame %d: twist %d %d\n", mFrame, c, r);
            mSwapScore = rules->mChallengeScore;
            const Kova::TPoint<int> at = BoardToScreen(x, y);
            Tap(at.mX, at.mY);
            Wait(2);
            return true;
        }
    }
    return false; // no turn makes a match: the board shuffles itself
}

} // namespace Autoplay
