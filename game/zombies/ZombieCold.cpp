// A zombie slowed by cold, held in ice, stuck in butter or turned by a hypnotising plant.
#include "game/zombies/Zombie.h"

bool Zombie::IsMovingAtChilledSpeed() { return mChilledCounter > 0; }
void Zombie::ApplyChill(bool) {}
void Zombie::RemoveIceTrap()
{
    mIceTrapCounter = 0;
    UpdateAnimSpeed();
    StartZombieSound();
}
void Zombie::RemoveButter()
{
    UpdateAnimSpeed();
    StartZombieSound();
}
