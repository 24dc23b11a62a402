// The cell queries plant set-up asks of the board's plants, forwarded to the board's planting
// rules so that one walk of the cell serves both.
#pragma once

#include <cstdint>

class Board;
class Plant;
enum PlantPriority : int32_t;

// The first live plant on the ground in the cell whose own seed type is the flower pot.
Plant* FindFlowerPotAt(Board* board, int col, int row);
// The cell's normal plant (not beneath, not a pumpkin, not flying).
Plant* FindNormalPlantAt(Board* board, int col, int row);
// The cell and the next one form a cob-cannon spot.
bool IsCobCannonSpot(Board* board, int col, int row);

// The cell's plant for a role; null outside the grid and on wall-nut bowling levels outside the
// shovel tutorial.
Plant* FindTopPlantAt(Board* board, int col, int row, PlantPriority priority);
