// The catapult, the gargantuar and its imp, and the yeti.
#include "game/zombies/Zombie.h"

void Zombie::UpdateZombieCatapult() {}
void Zombie::UpdateZombieGargantuar() {}
void Zombie::UpdateZombieImp() {}
void Zombie::UpdateYeti() {}
