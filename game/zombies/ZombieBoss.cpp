// The boss: its phases and attacks, its balls, its looks and its death.
#include "game/zombies/Zombie.h"

void Zombie::UpdateBoss() {}
void Zombie::BossSetupReanim() {}
void Zombie::DrawBossPart(Kova::Graphics*, int) {}
