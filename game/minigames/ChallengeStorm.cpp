// The stormy night, the rain and the raining seeds.
#include "game/minigames/Challenge.h"

void Challenge::UpdateStormyNight() {}
void Challenge::UpdateRain() {}
void Challenge::UpdateRainingSeeds() {}
