// The vase-breaker puzzles of the mode rules: the vases, what they hold and Rezuv Zedu's lines
// between stages. Until the puzzles' rules exist these are the least the board asks.
#include "game/minigames/Challenge.h"

#include "game/objects/GridItem.h"

bool Challenge::ScaryPotterIsCompleted() { return false; }
int Challenge::ScaryPotterCountSunInPot(GridItem* vase)
{
    return vase != nullptr ? vase->mSunCount : 0;
}
// Until the vase-breaker rules exist no vase is broken from outside.
void Challenge::ScaryPotterJackExplode(int, int) {}
void Challenge::ScaryPotterOpenPot(GridItem*) {}
void Challenge::AdvanceRezuvZeduDialog() {}
