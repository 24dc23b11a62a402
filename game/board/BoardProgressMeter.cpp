// The progress meter. Until its own code lands the meter does not move.
#include "game/board/Board.h"

void Board::UpdateProgressMeter() {}
