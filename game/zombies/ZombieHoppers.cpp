// The digger, the pogo, the balloon and the jack-in-the-box zombies.
#include "game/zombies/Zombie.h"

void Zombie::UpdateZombieDigger() {}
void Zombie::DiggerLoseAxe() {}
void Zombie::DiggerRise() {}
void Zombie::DiggerSurfaceEffects() {}
void Zombie::UpdateZombiePogo() {}
void Zombie::PogoBreak(unsigned) {}
bool Zombie::IsBouncingPogo() const { return mZombiePhase >= 20 && mZombiePhase <= 28; }
void Zombie::UpdateZombieFlyer() {}
void Zombie::LandFlyer(unsigned) {}
int Zombie::TakeFlyingDamage(int damage, unsigned) { return damage; }
void Zombie::BalloonPropellerHatSpin(bool) {}
void Zombie::UpdateZombieJackInTheBox() {}
