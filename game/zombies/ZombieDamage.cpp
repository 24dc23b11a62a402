// Damage to a zombie through its helmet, its shield and its body, and the parts it loses.
#include "game/zombies/Zombie.h"

void Zombie::TakeDamage(int, unsigned) {}
