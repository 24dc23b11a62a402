// Whack-a-zombie: graves that zombies rise from, and the taps that hit them.
#include "game/minigames/Challenge.h"

void Challenge::WhackAZombiePlaceGraves(int) {}
void Challenge::WhackAZombieUpdate() {}
void Challenge::MouseDownWhackAZombie(int, int) {}
