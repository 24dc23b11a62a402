// Cell queries over the board's plant pool for plant set-up and upgrades.
#include "game/objects/PlantCells.h"

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/objects/Plant.h"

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

// Pumpkin and normal plant of a cell.
void CellRoles(Board* board, int col, int row, Plant*& pumpkin, Plant*& normal)
{
    pumpkin = nullptr;
    normal = nullptr;
    if (board == nullptr || !InGrid(col, row))
        return;
    bool zen = InZenGarden(board);
    Plant* plant = nullptr;
    while (board->IteratePlants(plant)) {
        if (!InCell(plant, col, row) || plant->NotOnGround())
            continue;
        SeedType type = RoleType(plant);
        if (Plant::IsFlying(type) || type == SEED_FLOWER_POT || (type == SEED_LILY_PAD && !zen))
            continue;
        if (type == SEED_PUMPKIN)
            pumpkin = plant;
        else
            normal = plant;
    }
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
    Plant* pumpkin;
    Plant* normal;
    CellRoles(board, col, row, pumpkin, normal);
    return normal;
}

bool IsCobCannonSpot(Board* board, int col, int row)
{
    for (int c = col; c <= col + 1; ++c) {
        Plant* pumpkin;
        Plant* normal;
        CellRoles(board, c, row, pumpkin, normal);
        if (pumpkin != nullptr || normal == nullptr || normal->mSeedType != SEED_KERNEL_PULT)
            return false;
    }
    return (FindFlowerPotAt(board, col, row) != nullptr) ==
           (FindFlowerPotAt(board, col + 1, row) != nullptr);
}
