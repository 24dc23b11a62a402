// The almanac's defeated-zombie flags; they live in memory only.
#include "game/menus/ZombieDefeated.h"

#include <algorithm>
#include <iterator>

bool gZombieDefeated[NUM_ZOMBIE_TYPES] = {};

void AlmanacPlayerDefeatedZombie(ZombieType type)
{
    if (IsZombieTypeInTable(type))
        gZombieDefeated[type] = true;
}

void AlmanacInitForPlayer()
{
    std::fill(std::begin(gZombieDefeated), std::end(gZombieDefeated), false);
}
