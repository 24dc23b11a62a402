// The I, Zombie puzzles of the mode rules: the player's zombies, the brains they go for and the
// sun the plants give up. Until the puzzles' rules exist these are the least the board asks.
#include "game/minigames/Challenge.h"

#include "game/board/Board.h"
#include "game/objects/Coin.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"

void Challenge::IZombieMouseDownWithZombie(int, int, int) {}
GridItem* Challenge::IZombieGetBrainTarget(Zombie*) { return nullptr; }
bool Challenge::IZombieEatBrain(Zombie*) { return false; }
void Challenge::IZombieSquishBrain(GridItem*) {}

void Challenge::IZombiePlantDropRemainingSun(Plant* plant)
{
    if (plant == nullptr || plant->mSeedType != SEED_SUNFLOWER || mBoard == nullptr)
        return;
    // A fresh sunflower holds eight suns; each 40 health lost costs one.
    const int suns = plant->mPlantHealth / 40 + 1;
    for (int i = 0; i < suns; ++i)
        mBoard->AddCoin(plant->mX + 5 * i, plant->mY, COIN_SUN, COIN_MOTION_FROM_PLANT);
}

void Challenge::IZombiePlaceZombie(ZombieType, int, int) {}
