// The least mode rules: every hook leaves the board's own rules in charge.
#include "game/minigames/Challenge.h"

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
void Challenge::IZombieMouseDownWithZombie(int, int, int) {}
SeedType Challenge::GetArtChallengeSeed(int, int) { return SEED_NONE; }
Kova::TRect<int> Challenge::SlotMachineGetHandleRect() { return Kova::TRect<int>(0, 0, 0, 0); }

void Challenge::JumblixPacketClicked(SeedPacket*) {}

void Challenge::FishgravePacketClicked(SeedPacket*) {}

GridItem* Challenge::IZombieGetBrainTarget(Zombie*) { return nullptr; }
bool Challenge::IZombieEatBrain(Zombie*) { return false; }
void Challenge::IZombieSquishBrain(GridItem*) {}
void Challenge::ZombieAtePlant(Zombie*, Plant*) {}
bool Challenge::ScaryPotterIsCompleted() { return false; }
void Challenge::PuzzlePhaseComplete(int, int) {}
int Challenge::ScaryPotterCountSunInPot(GridItem* vase)
{
    return vase != nullptr ? vase->mSunCount : 0;
}

// Until the vase-breaker rules exist no vase is broken from outside.
void Challenge::ScaryPotterJackExplode(int, int) {}

void Challenge::IZombiePlantDropRemainingSun(Plant* plant)
{
    if (plant == nullptr || plant->mSeedType != SEED_SUNFLOWER || mBoard == nullptr)
        return;
    // A fresh sunflower holds eight suns; each 40 health lost costs one.
    const int suns = plant->mPlantHealth / 40 + 1;
    for (int i = 0; i < suns; ++i)
        mBoard->AddCoin(plant->mX + 5 * i, plant->mY, COIN_SUN, COIN_MOTION_FROM_PLANT);
}
