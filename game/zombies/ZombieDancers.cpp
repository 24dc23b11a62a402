// The dancer and the backup dancers it summons.
#include "game/effects/Reanimation.h"
#include "game/zombies/Zombie.h"

void Zombie::UpdateZombieDancer() {}
void Zombie::UpdateZombieBackupDancer() {}
void Zombie::DrawDancerReanim(Kova::Graphics* g, ZombieDrawPosition&)
{
    if (Reanimation* body = BodyReanim())
        body->DrawRenderGroup(g, 0);
}
