// A shooting plant finding its target, timing its shots and firing its projectiles.
#include "game/objects/Plant.h"

void Plant::UpdateShooting() {}
void Plant::UpdateShooter() {}
