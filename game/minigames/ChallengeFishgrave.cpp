// Fishgrave: its own packets and taps.
#include "game/minigames/Challenge.h"

void Challenge::FishgravePacketClicked(SeedPacket*) {}
void Challenge::FishgraveUpdate() {}
void Challenge::FishgraveStart() {}
void Challenge::FishgraveMouseDown(int, int) {}
