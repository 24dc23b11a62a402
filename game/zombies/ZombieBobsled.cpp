// The bobsled team and the frostcart.
#include "game/zombies/Zombie.h"

void Zombie::UpdateZombieBobsled() {}
void Zombie::UpdateFrostcart() {}
void Zombie::DrawBobsledReanim(Kova::Graphics*, ZombieDrawPosition&, bool) {}
