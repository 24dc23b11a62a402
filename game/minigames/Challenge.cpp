// The least mode rules: every hook leaves the board's own rules in charge.
#include "game/minigames/Challenge.h"

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelParticle.h"
#include "game/objects/Coin.h"
#include "game/objects/GridItem.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/zombies/Zombie.h"

Challenge::Challenge()
    : mApp(gTurvApp)
    , mBoard(gTurvApp ? gTurvApp->mBoard : nullptr)
{
}

void Challenge::InitLevel()
{
    if (mApp->IsIZombieLevel())
        IZombieInitLevel();
}
void Challenge::StartLevel()
{
    if (mApp->IsIZombieLevel())
        IZombieStart();
}
void Challenge::Update()
{
    if (mApp->mGameScene == SCENE_PLAYING && mApp->IsIZombieLevel())
        IZombieUpdate();
}
void Challenge::InitZombieWaves() {}
bool Challenge::UpdateZombieSpawning() { return false; }
void Challenge::WhackAZombiePlaceGraves(int) {}
void Challenge::SpawnZombieWave() {}
float Challenge::PortalCombatRowSpawnWeight(int) { return 1.0f; }

int Challenge::CanPlantAt(int column, int, SeedType seed)
{
    // Zombies go down at or right of the line, a bungee zombie left of it.
    if (mApp->IsIZombieLevel() && IsZombieSeedType(seed))
        return (seed == SEED_ZOMBIE_BUNGEE) == (column >= IZombieLineColumn(mApp->mGameMode));
    return 0;
}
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

bool Challenge::PuzzleIsAwardStage()
{
    if (mApp->IsAdventureMode() || mApp->IsQuickPlayMode())
        return false;
    const int period = mApp->mGameMode == 69 ? 3 : mApp->mGameMode == 59 ? 10 : 1;
    return (mSurvivalStage + 1) % period == 0;
}

void Challenge::SpawnLevelAward(int column, int row)
{
    if (mBoard->mLevelAwardSpawned)
        return;
    const int x = mBoard->GridToPixelX(column, row) + 40;
    const int y = mBoard->GridToPixelY(column, row) + 40;
    CoinType award = COIN_TROPHY;
    if (mApp->IsFirstTimeAdventureMode())
        award = COIN_AWARD_SEED_PACKET;
    else if (mApp->IsAdventureMode() || mApp->HasBeatenChallenge(mApp->mGameMode))
        award = CoinType(17);
    mBoard->mLevelAwardSpawned = true;
    mApp->mBoardResult = BOARDRESULT_WON;
    mApp->PlayFoley(FoleyType(4));
    Coin* coin = mBoard->AddCoin(x, y, award, COIN_MOTION_FROM_ZOMBIE);
    mApp->AddZelParticle(400, 300, 400000, ParticleEffect(81));
    if (mApp->mGameMode == 23) {
        if (coin != nullptr)
            coin->Collect();
        return;
    }
    if (mApp->IsIZombieLevel())
        return;
    Zombie* zombie = nullptr;
    while (mBoard->IterateZombies(zombie))
        if (!zombie->IsDeadOrDying())
            zombie->TakeDamage(1800, 0, false);
}
