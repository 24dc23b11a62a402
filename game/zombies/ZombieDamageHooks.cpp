// Stand-ins for what a hit asks of other zombie families (dying, loot, burning, balloons, sleds,
// carts, pogo sticks, poles and the boss's smoke) until each family gives its own.
#include "game/zombies/Zombie.h"

void Zombie::PlayDeathAnim(unsigned)
{
    if (!IsDeadOrDying())
        DieNoLoot();
}
void Zombie::DropLoot() {}
void Zombie::ApplyBurn()
{
    if (!IsDeadOrDying())
        DieNoLoot();
}
Kova::TRect<int> Zombie::GetZombieAttackRect()
{
    return Kova::TRect<int>(mX + mZombieAttackRect.mX, mY + mZombieAttackRect.mY,
                            mZombieAttackRect.mWidth, mZombieAttackRect.mHeight);
}
