// The behaviour of each plant family that does more than shoot: instant effects, sun makers and
// support plants, contact attackers, magnets, and the bowling nuts.
#include "game/objects/Plant.h"

void Plant::UpdateTypeBehaviour()
{
    switch (mSeedType) {
    case SEED_IMITATER:
        UpdateImitater();
        break;
    default:
        // The other families act through their own code, which comes with their behaviours.
        break;
    }
}

void Plant::UpdateBowling() {}
void Plant::DoSpecial(Zombie*) {}
