// The cell queries plant set-up asks of the board's plants: the flower pot, the normal plant and
// a cob-cannon spot of a cell (the planting rules give the full set, with every role).
#pragma once

class Board;
class Plant;

// The first live plant on the ground in the cell whose own seed type is the flower pot.
Plant* FindFlowerPotAt(Board* board, int col, int row);
// The cell's normal plant: not beneath (pot, or lily pad outside the Zen garden), not a pumpkin,
// not flying; the later in slot order wins. A cob cannon covers its column and the next.
Plant* FindNormalPlantAt(Board* board, int col, int row);
// Both cells hold a kernel-pult as their normal plant and no pumpkin, and both or neither stand
// in a flower pot.
bool IsCobCannonSpot(Board* board, int col, int row);

// The roles a cell's plants can be asked for, in the order the board's cell query takes them.
enum PlantPriority {
    TOPPLANT_EATING_ORDER = 0,
    TOPPLANT_DIGGING_ORDER = 1,
    TOPPLANT_BUNGEE_ORDER = 2,
    TOPPLANT_CATAPULT_ORDER = 3,
    TOPPLANT_ZEN_TOOL_ORDER = 5,
    TOPPLANT_ANY = 4,
    TOPPLANT_ONLY_NORMAL_POSITION = 6,
    TOPPLANT_ONLY_FLYING = 7,
    TOPPLANT_ONLY_PUMPKIN = 8,
    TOPPLANT_ONLY_UNDER_PLANT = 9,
};

// The cell's plant for a role; null outside the grid and on wall-nut bowling levels outside the
// shovel tutorial.
Plant* FindTopPlantAt(Board* board, int col, int row, PlantPriority priority);
