// The almanac's memory of the zombie types the player has defeated since the profile was read.
#pragma once

#include "game/zombies/ZombieDefinitions.h"

extern bool gZombieDefeated[NUM_ZOMBIE_TYPES];

// Types outside the table are ignored.
void AlmanacPlayerDefeatedZombie(ZombieType type);
// Forgets every defeat; the main menu calls it when it reads the current profile again.
void AlmanacInitForPlayer();
