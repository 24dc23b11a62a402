// The squirrels hidden behind plants.
#include "game/minigames/Challenge.h"

void Challenge::SquirrelUpdate() {}
void Challenge::SquirrelStart() {}
