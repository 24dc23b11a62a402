// Cell queries over the board's plant pool for plant set-up and upgrades.
#include "game/objects/PlantCells.h"

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/objects/Plant.h"
#include "game/screens/CutScene.h"

#include <initializer_list>

namespace {
bool InGrid(int col, int row)
{
    return col >= 0 && col < kMaxGridSizeX && row >= 0 && row < kMaxGridSizeY;
}

SeedType RoleType(const Plant* plant)
{
    return ImitatedType(plant->mSeedType, plant->mImitaterType);
}

bool InCell(const Plant* plant, int col, int row)
{
    if (plant->mRow != row)
        return false;
    if (RoleType(plant) == SEED_COB_CANNON)
        return plant->mPlantCol == col || plant->mPlantCol == col - 1;
    return plant->mPlantCol == col;
}

bool InZenGarden(const Board* board)
{
    return board->mApp != nullptr && int(board->mApp->mGameMode) == 43;
}

struct CellPlants {
    Plant* pumpkin = nullptr;
    Plant* normal = nullptr;
    Plant* flying = nullptr;
    Plant* under = nullptr;
};

// The plants of a cell by role; the later in slot order wins.
CellPlants CellRoles(Board* board, int col, int row)
{
    CellPlants cell;
    if (board == nullptr || !InGrid(col, row))
        return cell;
    bool zen = InZenGarden(board);
    Plant* plant = nullptr;
    while (board->IteratePlants(plant)) {
        if (!InCell(plant, col, row) || plant->NotOnGround())
            continue;
        SeedType type = RoleType(plant);
        if (Plant::IsFlying(type))
            cell.flying = plant;
        else if (type == SEED_FLOWER_POT || (type == SEED_LILY_PAD && !zen))
            cell.under = plant;
        else if (type == SEED_PUMPKIN)
            cell.pumpkin = plant;
        else
            cell.normal = plant;
    }
    return cell;
}

// The first present of the candidates.
Plant* First(std::initializer_list<Plant*> plants)
{
    for (Plant* plant : plants)
        if (plant != nullptr)
            return plant;
    return nullptr;
}
} // namespace

Plant* FindFlowerPotAt(Board* board, int col, int row)
{
    if (board == nullptr)
        return nullptr;
    Plant* plant = nullptr;
    while (board->IteratePlants(plant)) {
        if (plant->mPlantCol == col && plant->mRow == row && !plant->NotOnGround() &&
            plant->mSeedType == SEED_FLOWER_POT)
            return plant;
    }
    return nullptr;
}

Plant* FindNormalPlantAt(Board* board, int col, int row)
{
    return CellRoles(board, col, row).normal;
}

Plant* FindTopPlantAt(Board* board, int col, int row, PlantPriority priority)
{
    if (board == nullptr || !InGrid(col, row))
        return nullptr;
    TurvApp* app = board->mApp;
    if (app != nullptr && app->IsWallnutBowlingLevel() &&
        (board->mCutScene == nullptr || !board->mCutScene->IsInShovelTutorial()))
        return nullptr;
    CellPlants cell = CellRoles(board, col, row);
    switch (priority) {
    case TOPPLANT_EATING_ORDER:
        return First({cell.pumpkin, cell.normal, cell.under});
    case TOPPLANT_DIGGING_ORDER:
        return First({cell.normal, cell.under});
    case TOPPLANT_BUNGEE_ORDER:
    case TOPPLANT_CATAPULT_ORDER:
    case TOPPLANT_ZEN_TOOL_ORDER:
        return First({cell.flying, cell.normal, cell.pumpkin, cell.under});
    case TOPPLANT_ANY:
        return First({cell.flying, cell.pumpkin, cell.normal, cell.under});
    case TOPPLANT_ONLY_NORMAL_POSITION:
        return cell.normal;
    case TOPPLANT_ONLY_FLYING:
        return cell.flying;
    case TOPPLANT_ONLY_PUMPKIN:
        return cell.pumpkin;
    case TOPPLANT_ONLY_UNDER_PLANT:
        return cell.under;
    }
    return nullptr;
}

bool IsCobCannonSpot(Board* board, int col, int row)
{
    for (int c = col; c <= col + 1; ++c) {
        CellPlants cell = CellRoles(board, c, row);
        if (cell.pumpkin != nullptr || cell.normal == nullptr ||
            cell.normal->mSeedType != SEED_KERNEL_PULT)
            return false;
    }
    return (FindFlowerPotAt(board, col, row) != nullptr) ==
           (FindFlowerPotAt(board, col + 1, row) != nullptr);
}
