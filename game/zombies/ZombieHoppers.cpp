// The digger, the pogo, the balloon and the jack-in-the-box zombies.
#include "game/zombies/Zombie.h"

void Zombie::UpdateZombieDigger() {}
void Zombie::UpdateZombiePogo() {}
bool Zombie::IsBouncingPogo() const { return mZombiePhase >= 20 && mZombiePhase <= 28; }
void Zombie::UpdateZombieFlyer() {}
void Zombie::UpdateZombieJackInTheBox() {}
