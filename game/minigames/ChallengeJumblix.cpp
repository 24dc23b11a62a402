// Jumblix: the board of plants swapped into rows of three, its drags, twists and packets.
#include "game/minigames/Challenge.h"

void Challenge::JumblixPacketClicked(SeedPacket*) {}
// Jumblix (modes 20 and 24) answers eaten plants with its own rules.
void Challenge::ZombieAtePlant(Zombie*, Plant*) {}
void Challenge::UpdateJumblix() {}
void Challenge::JumblixStart() {}
void Challenge::JumblixDragStart(int, int) {}
void Challenge::JumblixDragUpdate(int, int) {}
void Challenge::JumblixDragCancel() { mJumblixDragging = false; }
void Challenge::JumblixTwistMouseDown(int, int) {}
void Challenge::DrawJumblix(Kova::Graphics*) {}
