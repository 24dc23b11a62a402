// I, Zombie: the plan's zombie packets dropped where the level lets them walk in.
#include <cstdio>

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "tools/autoplay/Autoplayer.h"

namespace Autoplay {

// A zombie dropped once, as soon as its packet's sun allows; a cell the level refuses is passed
// over.
Autoplayer::Turn Autoplayer::DropZombie(Planting& p)
{
    Board* board = gTurvApp->mBoard;
    if (p.done)
        return Turn::Next;
    if (board->CanPlantAt(p.column, p.row, p.seed) != PLANTING_OK) {
        std::fprintf(stderr, "autoplay: frame %d: %s at %d,%d passed over\n", mFrame,
                     SeedName(p.seed), p.column, p.row);
        p.done = true;
        return Turn::Next;
    }
    const Try t = TryPlant(p.seed, p.column, p.row);
    p.done = t == Try::Planted;
    if (t != Try::Skip)
        return t == Try::Planted ? Turn::Queued : Turn::Waits;
    return Turn::Next;
}

} // namespace Autoplay
