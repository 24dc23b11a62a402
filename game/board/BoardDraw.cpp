// The board's drawing. Until the render list lands the board draws nothing and only counts its
// drawn frames, which the pool sparkle and the frame statistics read.
#include "game/board/Board.h"

void Board::Draw(Kova::Graphics*) { ++mDrawCount; }
