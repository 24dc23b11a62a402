// The art challenges: a picture of wanted plants that each new plant is checked against.
#include "game/minigames/Challenge.h"

#include "game/objects/PlantDefinitions.h"

// The art challenges check each new plant with their own rules.
void Challenge::PlantAdded(Plant*) {}
SeedType Challenge::GetArtChallengeSeed(int, int) { return SEED_NONE; }
void Challenge::DrawArtChallenge(Kova::Graphics*) {}
