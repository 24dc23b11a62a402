// A board in the Zen garden with a garden controller of its own and a profile that finished the
// adventure: the setting of the garden's tests.
#pragma once

#include <vector>

#include "game/effects/ZelRandom.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/FakeWallClock.h"

class ZenGardenFixture : public BoardFixture {
protected:
    ZenGardenFixture()
    {
        mGarden.mApp = mApp.get();
        mApp->mZenGarden = &mGarden;
    }
    ~ZenGardenFixture() override
    {
        mApp->KillBoard();
        mApp->ProcessSafeDeleteList();
        mApp->mZenGarden = nullptr;
    }

    Board* Garden()
    {
        Board* board = SetUp(GAMEMODE_CHALLENGE_ZEN_GARDEN, 50, 1);
        mApp->mGameScene = SCENE_PLAYING;
        mProfile.mZenTutorialDone = true;
        return board;
    }

    // A record of the profile, made as the garden makes them, at a spot of the main garden.
    PottedPlant& Record(int seed, int age, int column = 0, int row = 0)
    {
        PottedPlant plant;
        plant.InitializePottedPlant(seed);
        plant.mAge = age;
        mGarden.AddPottedPlant(&plant, column, row);
        return mProfile.mPottedPlants[mProfile.mNumPottedPlants - 1];
    }

    // The board plant that stands for a record.
    Plant* BoardPlantOf(int index)
    {
        Plant* plant = nullptr;
        while (mApp->mBoard->IteratePlants(plant))
            if (plant->mPottedPlantIndex == index)
                return plant;
        return nullptr;
    }

    int CountPlants(SeedType seed)
    {
        int count = 0;
        Plant* plant = nullptr;
        while (mApp->mBoard->IteratePlants(plant))
            count += plant->mSeedType == seed ? 1 : 0;
        return count;
    }

    std::vector<Coin*> Coins()
    {
        std::vector<Coin*> coins;
        Coin* coin = nullptr;
        while (mApp->mBoard->IterateCoins(coin))
            coins.push_back(coin);
        return coins;
    }

    // Noon on 1 January 2026 (UTC): the garden's times never follow the machine's date.
    static constexpr int64_t kGardenStart = 1767268800;
    testsupport::FakeWallClock mWallClock{kGardenStart};
    ZenGarden mGarden;
};
