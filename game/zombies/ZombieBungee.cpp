// The bungee zombie: its target, drop, grab and climb back up.
#include "game/effects/Reanimation.h"
#include "game/zombies/Zombie.h"

void Zombie::UpdateZombieBungee() {}
bool Zombie::PickBungeeZombieTarget(int) { return true; }
void Zombie::DrawBungeeReanim(Kova::Graphics* g, ZombieDrawPosition&)
{
    if (Reanimation* body = BodyReanim())
        body->DrawRenderGroup(g, 0);
}
void Zombie::DrawBungeeTarget(Kova::Graphics*) {}
