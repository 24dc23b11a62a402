// The game's test world without a profile and, when asked, a board of the fixture's own: the
// setting in which plants and zombies are made and initialised.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/DefinitionTables.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/objects/ObjectEffects.h"
#include "game/objects/Plant.h"
#include "game/zombies/Zombie.h"
#include "platform/Folders.h"
#include "tests/support/GameWorld.h"

class BoardObjectsFixture : public ::testing::Test, protected testsupport::GameWorld {
protected:
    BoardObjectsFixture()
        : GameWorld(testsupport::WorldProfile::None)
    {
    }
    ~BoardObjectsFixture() override
    {
        mBoard.reset();
        mApp->mBoard = nullptr;
    }

    Board* MakeBoard()
    {
        mBoard = std::make_unique<Board>(mApp.get());
        // Mid-level: no zombie's death is the last of the last wave, which would end the level.
        mBoard->mNumWaves = 10;
        return mBoard.get();
    }

    // A plant fresh from the board's pool, as the board plants it.
    Plant* NewPlant(int col, int row, SeedType seed, SeedType imitater = SEED_NONE)
    {
        Plant* plant = mBoard->mPlants.DataArrayAlloc();
        plant->mIsOnBoard = true;
        plant->PlantInitialize(col, row, seed, imitater);
        return plant;
    }

    // A plant outside any board, as the almanac shows one.
    Plant* DisplayPlant(SeedType seed)
    {
        if (!mDisplayPlants.mSlots)
            mDisplayPlants.DataArrayInitialize(64, "plants");
        Plant* plant = mDisplayPlants.DataArrayAlloc();
        plant->PlantInitialize(0, 0, seed, SEED_NONE);
        return plant;
    }

    Reanimation* Reanim(ReanimationID id) { return ObjectReanimationTryToGet(id); }

    std::unique_ptr<Board> mBoard;
    ZelLib::DataArray<Plant> mDisplayPlants;
};
