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
