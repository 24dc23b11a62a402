// A level board on which zombies and plants are placed by hand and the zombies are stepped on
// their own, at the normal or the adaptive rate: the setting of the special zombie types.
#pragma once

#include "game/app/GameMode.h"
#include "game/objects/Plant.h"
#include "game/zombies/Zombie.h"
#include "tests/game/board/BoardFixture.h"

class ZombieFixture : public BoardFixture {
protected:
    // An adventure level (1 day, 21 pool), or at the adaptive rate the first survival stage.
    Board* Level(int level, bool adaptive = false)
    {
        Board* board =
            adaptive ? SetUp(GAMEMODE_SURVIVAL_NORMAL_STAGE_1, 1, 1) : SetUp(0, level, 1);
        mApp->mGameScene = SCENE_PLAYING;
        mApp->mAdaptiveFrameRate = adaptive;
        return board;
    }

    Zombie* AddZombie(ZombieType type, int row, float x)
    {
        Zombie* zombie = mApp->mBoard->mZombies.DataArrayAlloc();
        zombie->ZombieInitialize(row, type, false, nullptr, 1);
        if (x >= 0) {
            zombie->mPosX = x;
            zombie->mX = int(x);
        }
        return zombie;
    }

    Plant* AddPlant(int col, int row, SeedType seed)
    {
        Plant* plant = mApp->mBoard->mPlants.DataArrayAlloc();
        plant->mIsOnBoard = true;
        plant->PlantInitialize(col, row, seed, SEED_NONE);
        return plant;
    }

    // Steps every zombie as the board does, and frees what died.
    void Step(int steps = 1)
    {
        Board* board = mApp->mBoard;
        const int frames = mApp->GetAdaptiveFrames(1);
        for (int i = 0; i < steps; ++i) {
            Zombie* zombie = nullptr;
            while (board->IterateZombies(zombie))
                zombie->Update();
            zombie = nullptr;
            while (board->IterateZombies(zombie))
                zombie->PostUpdate(frames);
            board->ProcessDeleteQueue();
            mEffects.ProcessDeleteQueue();
        }
    }

    // Steps until the condition holds, at most the given steps; false when it never did.
    template<typename Condition> bool StepUntil(Condition done, int most = 3000)
    {
        for (int i = 0; i < most; ++i) {
            if (done())
                return true;
            Step();
        }
        return done();
    }

    // Null once the zombie has been freed.
    Zombie* Live(ZombieID id) { return mApp->mBoard->mZombies.DataArrayTryToGet(id); }
    ZombieID Id(Zombie* zombie) { return mApp->mBoard->mZombies.DataArrayGetID(zombie); }
    Plant* LivePlant(PlantID id) { return mApp->mBoard->mPlants.DataArrayTryToGet(id); }
    PlantID Id(Plant* plant) { return mApp->mBoard->mPlants.DataArrayGetID(plant); }
};
