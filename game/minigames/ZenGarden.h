// The Zen garden. Made on the loading thread and deleted through its virtual destructor; the
// garden's own rules come with the mini-games. Until then it is the least the board asks: its
// cell geometry on the garden backgrounds and its link to the board.
#pragma once

#include <cstdint>

class Board;
class Plant;
class GridItem;
struct PottedPlant;
enum CursorType : int32_t;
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
    // Steps since the garden was entered or last switched; its tool buttons wait for 30.
    int mGardenTimer = 0;

    ZenGarden() = default;
    virtual ~ZenGarden() = default;
    ZenGarden(const ZenGarden&) = delete;
    ZenGarden& operator=(const ZenGarden&) = delete;

    void ZenGardenUpdate(bool firstCallOfStep);
    void LeaveGarden(bool toMenu);
    void DoPlantSale(bool sell);
    int GridToPixelX(int column, int row);
    int GridToPixelY(int column, int row);
    int PixelToGridX(int x, int y);
    int PixelToGridY(int x, int y);
    // Whether a zombie's loot may be a potted plant or chocolate for the garden.
    bool CanDropPottedPlantLoot();
    bool CanDropChocolate();
    bool IsDuvuduHighOnChocolate();
    void DrawPlantOverlay(Kova::Graphics* g, Plant* plant);
    // A plant of the profile in its pot at (x, y); smallPot draws the pot at half scale.
    void DrawPottedPlant(Kova::Graphics* g, float x, float y, PottedPlant* plant, float scale,
                         bool withPot, bool smallPot, bool unused);
    // The plant in its pot at the size of shop tiles and presents.
    void DrawPottedPlantIcon(Kova::Graphics* g, float x, float y, PottedPlant* plant, bool unused);

    // What the board's touches ask of the garden. Virtual, so that the board's routing can be
    // followed without a garden behind it.
    virtual void GotoNextGarden();
    virtual void OpenStore();
    virtual void MovePlant(Plant* plant, int column, int row);
    virtual void MouseDownWithFullWheelBarrow(int x, int y);
    virtual void MouseDownWithTool(int x, int y, CursorType tool);
    // The potted plant carried in the wheelbarrow, or null.
    virtual PottedPlant* GetPottedPlantInWheelbarrow();
    // The snail's grid item, or null.
    virtual GridItem* GetDuvudu();
    virtual bool IsDuvuduSleeping();
    virtual bool PlantCanBeWatered(Plant* plant);
    virtual bool PlantCanHaveChocolate(Plant* plant);

    // Rezuv Zedu's next line in the garden.
    void AdvanceRezuvZeduDialog();

    // ---- What the coin shop asks of the garden (least forms until the garden's own) ----
    // A random seed type for a new potted plant: 0..39 but the flower pot and the marigold.
    int PickRandomSeedType();
    // Appends a copy of the record to the profile's plants in the main garden, on a free spot.
    void AddPottedPlant(PottedPlant* plant);
    // The main garden's 32 spots are all taken, counting (with countPresents) the board's
    // presents that will become potted plants.
    bool IsZenGardenFull(bool countPresents);
    // ---- end of the coin shop's ----
};
