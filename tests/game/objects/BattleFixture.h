// A board of an adventure level in play, with helpers that place plants and zombies where a
// test needs them: the setting of the eating, dying, mowing and grid item tests.
#pragma once

#include "game/objects/Coin.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/zombies/Zombie.h"
#include "tests/game/board/BoardFixture.h"

class BattleFixture : public BoardFixture {
protected:
    // An adventure level in play; with finished the adventure has been played through once.
    Board* Level(int level, bool finished = true)
    {
        Board* board = SetUp(0, level, finished ? 1 : 0);
        mApp->mGameScene = SCENE_PLAYING;
        return board;
    }

    Plant* AddPlant(int col, int row, SeedType seed)
    {
        Plant* plant = mApp->mBoard->mPlants.DataArrayAlloc();
        plant->mIsOnBoard = true;
        plant->PlantInitialize(col, row, seed, SEED_NONE);
        return plant;
    }

    // A zombie of a wave standing at x in a row.
    Zombie* AddZombie(ZombieType type, int row, float x)
    {
        Zombie* zombie = mApp->mBoard->mZombies.DataArrayAlloc();
        zombie->ZombieInitialize(row, type, false, nullptr, 1);
        MoveTo(zombie, x);
        return zombie;
    }

    static void MoveTo(Zombie* zombie, float x)
    {
        zombie->mPosX = x;
        zombie->mX = int(x);
    }

    // A zombie whose attack rectangle overlaps the plant by 40 units.
    Zombie* AddZombieAt(ZombieType type, Plant* plant)
    {
        return AddZombie(type, plant->mRow, float(plant->mX));
    }

    Reanimation* Reanim(ReanimationID id) { return ObjectReanimationTryToGet(id); }

    int CountCoins(CoinType type) { return mApp->mBoard->CountCoinByType(type); }
};
