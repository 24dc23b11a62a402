// The catapult, the gargantuar and its imp, and the yeti.
#include "game/zombies/Zombie.h"

void Zombie::UpdateZombieCatapult() {}
void Zombie::UpdateZombieGargantuar() {}
void Zombie::UpdateZombieImp() {}
void Zombie::UpdateYeti() {}
Plant* Zombie::FindCatapultTarget() { return nullptr; }
void Zombie::ZombieCatapultFire(Plant*) {}
void Zombie::CatapultDeath(unsigned) {}
