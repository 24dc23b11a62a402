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
