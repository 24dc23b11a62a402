// The least mode rules: every hook leaves the board's own rules in charge.
#include "game/minigames/Challenge.h"

#include "game/app/TurvApp.h"

Challenge::Challenge()
    : mApp(gTurvApp)
    , mBoard(gTurvApp ? gTurvApp->mBoard : nullptr)
{
}

void Challenge::InitLevel() {}
void Challenge::StartLevel() {}
void Challenge::Update() {}
void Challenge::InitZombieWaves() {}
bool Challenge::UpdateZombieSpawning() { return false; }
void Challenge::WhackAZombiePlaceGraves(int) {}

void Challenge::JumblixPacketClicked(SeedPacket*) {}

void Challenge::FishgravePacketClicked(SeedPacket*) {}
