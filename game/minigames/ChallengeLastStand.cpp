// The last stand and the survival stages between waves.
#include "game/minigames/Challenge.h"

void Challenge::LastStandCompletedStage() {}
void Challenge::LastStandUpate() {}
