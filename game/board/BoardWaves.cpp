// Zombie wave planning and spawning. Until the wave planner lands, levels plan no waves and
// nothing spawns; the operations stand here so the update and the set-up call them in order.
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/minigames/Challenge.h"
#include "game/zombies/Zombie.h"

void Board::InitZombieWaves()
{
    for (auto& wave : mZombiesInWave)
        wave[0] = ZombieType(-1);
    for (bool& allowed : mZombieAllowed)
        allowed = false;
    mNumWaves = 0;
    mTotalSpawnedWaves = 0;
    mReserved4 = 0;
    mZombieHealthToNextWave = -1;
    mZombieHealthWaveStart = 0;
    mZombieCountdown = 0;
    mZombieCountdownStart = 0;
    mHugeWaveCountdown = 0;
}

void Board::UpdateZombieSpawning() {}

void Board::PickSpecialGraveStone() {}

bool Board::IsFinalSurvivalStage() { return false; }

int Board::GetNumWavesPerFlag()
{
    return mApp->IsFirstTimeAdventureMode() && mNumWaves <= 9 ? mNumWaves : 10;
}

// Until the spawner counts the health of its waves, a wave weighs nothing.
int Board::TotalZombiesHealthInWave(int) { return 0; }

// The flags of the current stage; earlier survival stages are counted once the planner knows
// their length.
int Board::GetSurvivalFlagsCompleted()
{
    const int perFlag = GetNumWavesPerFlag();
    if (perFlag <= 0)
        return 0;
    const bool foughtFlag = mCurrentWave > 0 && (mCurrentWave - 1) % perFlag == perFlag - 1 &&
                            mLevelEndCountdown < 0 && mNextSurvivalStageCounter == 0;
    return (foughtFlag ? mCurrentWave - 1 : mCurrentWave) / perFlag;
}

bool Board::IsSurvivalStageWithRepick()
{
    return mApp->IsSurvivalMode() && !IsFinalSurvivalStage();
}

Zombie* Board::AddZombieInRow(ZombieType type, int row, int fromWave)
{
    // One slot is kept free: a bobsled team needs room for more than one.
    if (mZombies.mLiveCount >= static_cast<uint32_t>(kZombiePoolSize - 1))
        return nullptr;
    Zombie* zombie = mZombies.DataArrayAlloc();
    if (zombie == nullptr)
        return nullptr;
    zombie->ZombieInitialize(row, type, false, nullptr, fromWave);
    return zombie;
}
