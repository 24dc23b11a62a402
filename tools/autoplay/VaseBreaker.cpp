// The vase breaker: the vase in the plan's cell tapped until it breaks.
#include <cstdio>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/minigames/Challenge.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

// A vase of the vase breaker: tapped once no mallet swings, done once it is gone.
Autoplayer::Turn Autoplayer::BreakVase(Planting& p)
{
    Board* board = gTurvApp->mBoard;
    if (p.done)
        return Turn::Next;
    if (board->GetScaryPotAt(p.column, p.row) == nullptr || p.tries >= kMaxPlantTries) {
        p.done = true;
        return Turn::Next;
    }
    if (board->mChallenge == nullptr ||
        board->mChallenge->mChallengeState == STATECHALLENGE_SCARY_POTTER_MALLETING)
        return Turn::Waits;
    ++p.tries;
    const int x = Kova::Scale(board->GridToPixelX(p.column, p.row) + kCellMiddleX);
    const int y = Kova::Scale(board->GridToPixelY(p.column, p.row) + kCellMiddleY);
    const Kova::TPoint<int> at = BoardToScreen(x, y);
    std::fprintf(stderr, "autoplay: frame %d: the vase at %d,%d\n", mFrame, p.column, p.row);
    Tap(at.mX, at.mY);
    Wait(2);
    return Turn::Queued;
}

} // namespace Autoplay
