// The zombies that wear a plant for a head and use it.
#include "game/zombies/Zombie.h"

void Zombie::UpdateZombiePeaHead() {}
void Zombie::UpdateZombieJalapenoHead() {}
void Zombie::UpdateZombieGatlingHead() {}
void Zombie::UpdateZombieSquashHead() {}
