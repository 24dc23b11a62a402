// The board's update step headless, without drawing, on a busy level: 45 plants, 60 zombies,
// 100 projectiles and 20 coins. Reports steps per second and the factor over real time (the
// game runs 100 steps a second); a whole level should simulate in well under a second.
// bench-links: game
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/objects/Coin.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/zombies/Zombie.h"
#include "tests/support/GameWorld.h"

namespace {

constexpr double kStepsPerSecond = 100.0;

// Steps per second of the longest run, printed once the runs are over.
double gStepsPerSecond = 0.0;
int64_t gLongestRun = 0;

// The game's test world with a board set up for a day level and filled with objects.
struct BusyBoard {
    testsupport::GameWorld world;
    Board* board = nullptr;

    BusyBoard()
    {
        world.mProfile.mLevel = 9;
        world.mProfile.mFinishedAdventure = 1;
        TurvApp* app = world.mApp.get();
        app->mGameMode = GAMEMODE_ADVENTURE;
        app->MakeNewBoard();
        board = app->mBoard;
        board->InitLevel();
        app->mGameScene = SCENE_PLAYING;
        board->StartLevel();
        const SeedType seeds[] = {SEED_PEASHOOTER, SEED_SUNFLOWER, SEED_WALL_NUT};
        for (int i = 0; i < 45; ++i)
            board->AddPlant(i % 9, i / 9, seeds[i % 3], SEED_NONE);
        for (int i = 0; i < 60; ++i) {
            if (Zombie* zombie = board->AddZombieInRow(ZOMBIE_NORMAL, i % 5, 1))
                zombie->mPosX = 500.0f + 5.0f * i;
        }
        for (int i = 0; i < 100; ++i) {
            if (Projectile* p = board->mProjectiles.DataArrayAlloc())
                p->ProjectileInitialize(200 + 5 * i, 100 + (i % 5) * 100, 300000, i % 5,
                                        PROJECTILE_PEA);
        }
        for (int i = 0; i < 20; ++i)
            board->AddCoin(200 + 20 * i, 100, COIN_SUN, COIN_MOTION_FROM_SKY);
    }
};

void BoardUpdateStep(benchmark::State& state)
{
    BusyBoard busy;
    Board* board = busy.board;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        board->ProcessDeleteQueue();
        board->Update();
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    if (state.iterations() > gLongestRun && seconds.count() > 0.0) {
        gLongestRun = state.iterations();
        gStepsPerSecond = static_cast<double>(state.iterations()) / seconds.count();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["plants"] = board->mPlants.mLiveCount;
    state.counters["zombies"] = board->mZombies.mLiveCount;
}

BENCHMARK(BoardUpdateStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Board update step: %.0f steps per second, %.0fx real time (target 500x)\n",
                gStepsPerSecond, gStepsPerSecond / kStepsPerSecond);
    return 0;
}
