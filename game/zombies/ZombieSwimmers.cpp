// The dolphin rider, the snorkel zombie and the Fishgrave swimmers.
#include "game/zombies/Zombie.h"

void Zombie::UpdateZombieDolphinRider() {}
void Zombie::UpdateZombieSnorkel() {}
void Zombie::UpdateFishgrave() {}
bool Zombie::FishgraveFindClosestBrain() { return false; }
void Zombie::DiveSplash(int) {}
void Zombie::LeavePool(int, float) {}
void Zombie::SnorkelSink() {}
