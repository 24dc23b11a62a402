// Stand-ins for what the giants, plant heads and the boss ask of the eating, mower and
// spikerock code, until each lands with its own: remove this file then.
#include "game/board/Board.h"
#include "game/objects/DoziMower.h"
#include "game/objects/Plant.h"
#include "game/zombies/Zombie.h"

Plant* Zombie::FindPlantTarget(ZombieAttackType)
{
    Kova::TRect<int> reach = GetZombieAttackRect();
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        if (plant->mRow == mRow && !plant->NotOnGround() &&
            GetRectOverlap(reach, plant->GetPlantRect()) >= 20)
            return plant;
    }
    return nullptr;
}

void Zombie::SquishAllInSquare(int col, int row, ZombieAttackType)
{
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        if (plant->mRow == row && plant->mPlantCol == col && !plant->IsSpiky())
            plant->Squish();
    }
}

void DoziMower::SquishMower() { mMowerState = MOWER_STATE_SQUISHED; }

void Plant::SpikeRockTakeDamage() { mPlantHealth -= 50; }
