// The least Zen garden: one plain grid of 80 x 85 cells from the dozi's corner, the plant in
// the wheelbarrow and a plant drawn in its pot.
#include "game/minigames/ZenGarden.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"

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

GridItem* ZenGarden::GetDuvudu() { return nullptr; }

bool ZenGarden::IsDuvuduSleeping() { return false; }

bool ZenGarden::PlantCanBeWatered(Plant*) { return false; }

bool ZenGarden::PlantCanHaveChocolate(Plant*) { return false; }

namespace {
constexpr int kGardenWheelbarrow = 2;
constexpr int kPotVariation = 13;
constexpr int kAquaticPotVariation = 14;
constexpr int kSproutVariation = 15;
constexpr int kMarigoldSproutVariation = 19;
} // namespace

PottedPlant* ZenGarden::GetPottedPlantInWheelbarrow()
{
    PlayerInfo* player = mBoard && mBoard->mApp ? mBoard->mApp->mPlayerInfo : nullptr;
    if (player == nullptr)
        return nullptr;
    const int count = std::min(player->mNumPottedPlants, PlayerInfo::kMaxPottedPlants);
    for (int i = 0; i < count; ++i)
        if (player->mPottedPlants[i].mGarden == kGardenWheelbarrow)
            return &player->mPottedPlants[i];
    return nullptr;
}

// The pot, then the plant over it at its age's size; the garden's offset table comes with the
// garden's own rules.
void ZenGarden::DrawPottedPlant(Kova::Graphics* g, float x, float y, PottedPlant* plant,
                                float scale, bool withPot, bool smallPot, bool)
{
    if (plant == nullptr)
        return;
    Kova::Graphics copy(*g);
    const SeedType seed = SeedType(plant->mSeedType);
    if (withPot) {
        const float potScale = smallPot ? 0.5f : scale;
        copy.SetScale(potScale, potScale, x, y);
        Plant::DrawSeedType(&copy, SEED_FLOWER_POT, SEED_NONE,
                            Plant::IsAquatic(seed) ? kAquaticPotVariation : kPotVariation, x, y,
                            false);
    }
    const float age = plant->mAge == 1 ? 0.5f : plant->mAge == 2 ? 0.75f : 1.0f;
    const float sx = plant->mFacing == 1 ? -scale * age : scale * age;
    copy.SetScale(sx, scale * age, x, y);
    const bool sprout = plant->mAge == 0;
    const int variation = !sprout                 ? plant->mDrawVariation
                          : seed == SEED_MARIGOLD ? kMarigoldSproutVariation
                                                  : kSproutVariation;
    Plant::DrawSeedType(&copy, sprout ? SEED_SPROUT : seed, SEED_NONE, variation, x, y, false);
}

void ZenGarden::DrawPottedPlantIcon(Kova::Graphics* g, float x, float y, PottedPlant* plant,
                                    bool unused)
{
    DrawPottedPlant(g, x, y, plant, 0.8f, true, false, unused);
}

void ZenGarden::AdvanceRezuvZeduDialog() {}
