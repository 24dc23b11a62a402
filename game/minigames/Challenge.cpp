// The least mode rules: every hook leaves the board's own rules in charge.
#include "game/minigames/Challenge.h"

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/objects/Coin.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"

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
void Challenge::SpawnZombieWave() {}
float Challenge::PortalCombatRowSpawnWeight(int) { return 1.0f; }

int Challenge::CanPlantAt(int, int, SeedType) { return 0; }
bool Challenge::IsZombieSeedType(SeedType seed) { return seed >= 60 && seed <= 74; }
bool Challenge::MouseDown(int, int, int, HitResult*) { return false; }
bool Challenge::MouseMove(int, int) { return false; }
bool Challenge::MouseUp(int, int) { return false; }
void Challenge::ClearCursor() {}
void Challenge::PlantAdded(Plant*) {}
SeedType Challenge::GetArtChallengeSeed(int, int) { return SEED_NONE; }
// The machine's frame on the seed bank's lower bar.
Kova::TRect<int> Challenge::SlotMachineGetHandleRect()
{
    const int bar = (mApp ? mApp->mHeight : 0) - Kova::InvertAndScale(37);
    return Kova::TRect<int>(Kova::Challenge_Slot_Machine_X, bar, Kova::Challenge_Slot_Machine_W,
                            Kova::Challenge_Slot_Machine_H);
}

void Challenge::JumblixPacketClicked(SeedPacket*) {}

void Challenge::FishgravePacketClicked(SeedPacket*) {}

void Challenge::ZombieAtePlant(Zombie*, Plant*) {}
void Challenge::PuzzlePhaseComplete(int, int) {}
