// The bungee zombie: its target, drop, grab and climb back up.
#include "game/effects/Reanimation.h"
#include "game/zombies/Zombie.h"

void Zombie::UpdateZombieBungee() {}
bool Zombie::PickBungeeZombieTarget(int) { return true; }
int Zombie::CountBungeesTargetingSunFlowers() { return 0; }
void Zombie::BungeeLanding() {}
void Zombie::BungeeStealTarget() {}
void Zombie::BungeeLiftTarget() {}
void Zombie::BungeeDropPlant() {}
void Zombie::BungeeDie() {}
void Zombie::BungeeDropZombie(Zombie*, int, int) {}
Plant* Zombie::BungeeHeldPlant() { return nullptr; }
Zombie* Zombie::BungeeLoweredZombie() { return nullptr; }
void Zombie::DrawBungeeReanim(Kova::Graphics* g, ZombieDrawPosition&)
{
    if (Reanimation* body = BodyReanim())
        body->DrawRenderGroup(g, 0);
}
void Zombie::DrawBungeeCord(Kova::Graphics*, int, int) {}
void Zombie::DrawBungeeTarget(Kova::Graphics*) {}
