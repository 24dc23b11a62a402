// Puts the board's mowers in the state their own set-up gives them (ready, one per row in slot
// order) while that set-up is still a stand-in.
#pragma once

#include "game/board/Board.h"
#include "game/objects/DoziMower.h"

inline void ReadyMowers(Board* board)
{
    int row = 0;
    DoziMower* mower = nullptr;
    while (board->IterateDoziMowers(mower)) {
        mower->mRow = row++;
        mower->mMowerState = MOWER_STATE_READY;
        mower->mMowerType = MOWER_TYPE_DOZI_MOWER;
        mower->mPoolPhase = POOL_PHASE_ON_LAND;
        mower->mPosX = -80;
        mower->mPosY = float(board->GridToPixelY(0, mower->mRow));
    }
}
