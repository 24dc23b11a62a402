// Portal combat: the portals that carry zombies and projectiles between rows.
#include "game/minigames/Challenge.h"

float Challenge::PortalCombatRowSpawnWeight(int) { return 1.0f; }
void Challenge::UpdatePortalCombat() {}
void Challenge::PortalStart() {}
