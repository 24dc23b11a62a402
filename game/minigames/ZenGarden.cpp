// The least Zen garden: one plain grid of 80 x 85 cells from the dozi's corner.
#include "game/minigames/ZenGarden.h"

#include "game/app/LayoutConstants.h"

void ZenGarden::ZenGardenUpdate(bool) { ++mGardenTimer; }

void ZenGarden::LeaveGarden(bool) { mBoardState = false; }

void ZenGarden::DoPlantSale(bool) {}

int ZenGarden::GridToPixelX(int column, int) { return Kova::DOZI_XMIN + column * 80; }

int ZenGarden::GridToPixelY(int, int row) { return Kova::DOZI_YMIN + row * 85; }

int ZenGarden::PixelToGridX(int x, int)
{
    return x < Kova::DOZI_XMIN ? -1 : (x - Kova::DOZI_XMIN) / 80;
}

int ZenGarden::PixelToGridY(int, int y)
{
    return y < Kova::DOZI_YMIN ? -1 : (y - Kova::DOZI_YMIN) / 85;
}

// Until the garden's own rules exist it takes neither.
bool ZenGarden::CanDropPottedPlantLoot() { return false; }

bool ZenGarden::CanDropChocolate() { return false; }
// Duvudu gets his chocolate with the garden's own rules.
bool ZenGarden::IsDuvuduHighOnChocolate() { return false; }

// The garden's own tools, wheelbarrow, snail, shop and garden switching do the work of these; until
// then a touch routed here changes nothing.
// Switching gardens starts the tool buttons' wait again.
void ZenGarden::GotoNextGarden() { mGardenTimer = 0; }

void ZenGarden::OpenStore() {}

void ZenGarden::MovePlant(Plant*, int, int) {}

void ZenGarden::MouseDownWithFullWheelBarrow(int, int) {}

void ZenGarden::MouseDownWithTool(int, int, CursorType) {}

PottedPlant* ZenGarden::GetPottedPlantInWheelbarrow() { return nullptr; }

GridItem* ZenGarden::GetDuvudu() { return nullptr; }

bool ZenGarden::IsDuvuduSleeping() { return false; }

bool ZenGarden::PlantCanBeWatered(Plant*) { return false; }

bool ZenGarden::PlantCanHaveChocolate(Plant*) { return false; }
