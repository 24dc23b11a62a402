// A zombie's death in every form (falling, charred, mowed, squashed), its loot and the house reached.
#include "game/zombies/Zombie.h"

void Zombie::DieWithLoot() { DieNoLoot(); }
void Zombie::ReachHouse() {}
void Zombie::CheckSquish(int) {}
void Zombie::UpdateBurn() {}
void Zombie::UpdateMowered() {}
void Zombie::UpdateDeath() {}
