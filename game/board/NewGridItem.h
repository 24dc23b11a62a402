// Placing a grid item of a kind in a cell, shared by the board's level set-up and the mini-games
// that place their own (portals, squirrels, Fishgrave's brains).
#pragma once

#include "game/board/Board.h"
#include "game/objects/GridItem.h"

// A grid item of a kind in a cell, or null when the grid-item pool is full.
inline GridItem* NewGridItem(Board* board, GridItemType type, int column, int row, int renderOrder)
{
    GridItem* item = board->mGridItems.DataArrayAlloc();
    if (item == nullptr)
        return nullptr;
    item->mGridItemType = type;
    item->mGridX = column;
    item->mGridY = row;
    item->mRenderOrder = renderOrder;
    return item;
}
