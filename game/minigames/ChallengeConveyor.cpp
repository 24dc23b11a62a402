// The conveyor belt: the packets the belt brings in the modes that have one.
#include "game/minigames/Challenge.h"

void Challenge::UpdateConveyorBelt() {}
