// The least mode rules: every hook leaves the board's own rules in charge.
#include "game/minigames/Challenge.h"

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/Coin.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"

Challenge::Challenge()
    : mApp(gTurvApp)
    , mBoard(gTurvApp ? gTurvApp->mBoard : nullptr)
{
}

// The Zen garden's rules are the garden controller's.
void Challenge::InitLevel()
{
    if (mApp && mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN && mApp->mZenGarden)
        mApp->mZenGarden->ZenGardenInitLevel(false);
}
void Challenge::StartLevel()
{
    if (mApp && mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN && mApp->mZenGarden)
        mApp->mZenGarden->ZenGardenStart();
}
void Challenge::Update() {}
void Challenge::InitZombieWaves() {}
bool Challenge::UpdateZombieSpawning() { return false; }
void Challenge::WhackAZombiePlaceGraves(int) {}
void Challenge::SpawnZombieWave() {}
float Challenge::PortalCombatRowSpawnWeight(int) { return 1.0f; }

int Challenge::CanPlantAt(int, int, SeedType) { return 0; }
bool Challenge::IsZombieSeedType(SeedType seed) { return seed >= 60 && seed <= 74; }
bool Challenge::MouseDown(int x, int y, int clickCount, HitResult* hit)
{
    if (mApp && mApp->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN && mApp->mZenGarden)
        return mApp->mZenGarden->MouseDownZenGarden(x, y, clickCount, hit);
    return false;
}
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
