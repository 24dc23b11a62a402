// Cell queries for plant set-up and upgrades, answered by the board.
#include "game/objects/PlantCells.h"

#include "game/board/Board.h"

// As in the other queries here, a null board gives an empty answer instead of a call, so callers
// must be ready for null.
Plant* FindFlowerPotAt(Board* board, int col, int row)
{
    return board ? board->GetFlowerPotAt(col, row) : nullptr;
}

Plant* FindNormalPlantAt(Board* board, int col, int row)
{
    return board ? board->GetTopPlantAt(col, row, TOPPLANT_ONLY_NORMAL_POSITION) : nullptr;
}

// Without a board the answer is false, the same as for an unsuitable spot.
bool IsCobCannonSpot(Board* board, int col, int row)
{
    return board && board->IsValidCobCannonSpot(col, row);
}

Plant* FindTopPlantAt(Board* board, int col, int row, PlantPriority priority)
{
    return board ? board->GetTopPlantAt(col, row, priority) : nullptr;
}
