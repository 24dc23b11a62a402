// The Zen garden. Until the garden exists it is the least the board asks: its cell geometry on
// the garden backgrounds and its link to the board.
#pragma once

class Board;
class Plant;
namespace Kova {
class Graphics;
}

class ZenGarden {
public:
    Board* mBoard = nullptr;
    bool mBoardState = false;
    int mGardenType = 0;
    bool mIsTutorial = false;
    bool mTutorialFromMenu = false;

    virtual ~ZenGarden() = default;

    void ZenGardenUpdate(bool firstCallOfStep);
    void LeaveGarden(bool toMenu);
    void DoPlantSale(bool sell);
    int GridToPixelX(int column, int row);
    int GridToPixelY(int column, int row);
    int PixelToGridX(int x, int y);
    int PixelToGridY(int x, int y);
    void DrawPlantOverlay(Kova::Graphics* g, Plant* plant);
};
