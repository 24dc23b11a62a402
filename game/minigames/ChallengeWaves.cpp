// The per-mode zombie waves: the mode's own wave lists and its spawning between waves.
#include "game/minigames/Challenge.h"

void Challenge::InitZombieWaves() {}
bool Challenge::UpdateZombieSpawning() { return false; }
void Challenge::SpawnZombieWave() {}
