// Stand-ins for what a hit asks of other zombie families (balloons, sleds, carts, pogo sticks,
// poles and the boss's smoke) until each family gives its own.
#include "game/zombies/Zombie.h"

int Zombie::TakeFlyingDamage(int damage, unsigned) { return damage; }
void Zombie::CatapultDeath(unsigned) { DieNoLoot(); }
void Zombie::ApplyBossSmokeParticles(bool) {}
void Zombie::PogoBreak(unsigned) {}
void Zombie::BalloonPropellerHatSpin(bool) {}
