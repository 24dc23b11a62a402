// A zombie finding a plant or a zombie in front of it and eating it.
#include "game/zombies/Zombie.h"

void Zombie::StopEating() { mIsEating = false; }
void Zombie::CheckIfPreyCaught() {}
void Zombie::AnimateChewSound() {}
void Zombie::AnimateChewEffect() {}
