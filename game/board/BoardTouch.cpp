// Touch input, planting and tools. Until their own code lands a touch only reaches the widget
// base, and plants are added straight to the pool.
#include "game/board/Board.h"
#include "game/objects/Plant.h"

bool Board::CanInteractWithBoardButtons() { return true; }

void Board::RefreshSeedPacketFromCursor() {}

void Board::MouseMove(int x, int y) { Kova::Widget::MouseMove(x, y); }

void Board::MouseDown(int x, int y, int clickCount)
{
    Kova::Widget::MouseDown(x, y, clickCount);
    mTouchX = x;
    mTouchY = y;
    mTouchHandled = !CanInteractWithBoardButtons();
}

void Board::MouseUp(int x, int y, int clickCount)
{
    Kova::Widget::MouseUp(x, y, clickCount);
    mTouchX = -1;
    mTouchY = -1;
}

void Board::MouseDrag(int x, int y) { Kova::Widget::MouseDrag(x, y); }

Plant* Board::AddPlant(int column, int row, SeedType seed, SeedType imitater)
{
    Plant* plant = mPlants.DataArrayAlloc();
    if (plant == nullptr)
        return nullptr;
    plant->PlantInitialize(column, row, seed, imitater);
    return plant;
}
