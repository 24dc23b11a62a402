// The pole vaulter, the newspaper zombie, the screen door and the ladder zombie.
#include "game/effects/Reanimation.h"
#include "game/zombies/Zombie.h"

void Zombie::UpdateZombiePolevaulter() {}
void Zombie::UpdateZombieNewspaper() {}
void Zombie::UpdateLadder() {}
void Zombie::UpdateClimbingLadder() {}
void Zombie::SetupDoorArms(Reanimation*, bool) {}
void Zombie::ShowDoorArms(bool) {}
