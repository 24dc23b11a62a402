// A board fixture with the particle definitions loaded, for the mode rules whose hooks throw
// flashes and shatter effects, and small counts over the board's pools.
#pragma once

#include <set>
#include <vector>

#include "game/effects/DefinitionTables.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/objects/Coin.h"
#include "game/objects/GridItem.h"
#include "game/zombies/Zombie.h"
#include "tests/game/board/BoardFixture.h"

class MiniGameFixture : public BoardFixture {
protected:
    explicit MiniGameFixture(int width = 480, int height = 320)
        : BoardFixture(width, height)
    {
        ZelParticleLoadDefinitions(gTurvParticleArray, kTurvParticleCount);
    }
    ~MiniGameFixture() override
    {
        mApp->KillBoard();
        mEffects.EffectSystemFreeAll();
        ZelParticleFreeDefinitions();
    }

    // The live grid items of a kind in slot order.
    std::vector<GridItem*> Items(GridItemType type)
    {
        std::vector<GridItem*> items;
        GridItem* item = nullptr;
        while (mApp->mBoard->IterateGridItems(item))
            if (item->mGridItemType == type)
                items.push_back(item);
        return items;
    }
    std::vector<GridItem*> Vases() { return Items(GRIDITEM_SCARY_POT); }

    // A board of the mode in play as its set-up leaves it, after the adventure; with start, as
    // the level's start leaves it too.
    Board* PlayMode(int mode, bool start)
    {
        Board* board = SetUp(mode, 1, 1);
        mApp->mGameScene = SCENE_PLAYING;
        board->mLevelEndCountdown = -1;
        if (start)
            board->mChallenge->StartLevel();
        return board;
    }
    Challenge& Rules() { return *mApp->mBoard->mChallenge; }

    std::vector<Coin*> Coins(CoinType type)
    {
        std::vector<Coin*> coins;
        Coin* coin = nullptr;
        while (mApp->mBoard->IterateCoins(coin))
            if (coin->mType == type)
                coins.push_back(coin);
        return coins;
    }

    std::vector<Zombie*> Zombies()
    {
        std::vector<Zombie*> zombies;
        Zombie* zombie = nullptr;
        while (mApp->mBoard->IterateZombies(zombie))
            zombies.push_back(zombie);
        return zombies;
    }

    GridItem* AddVase(int column, int row, ScaryPotType kind, int zombie = -1, int seed = -1)
    {
        GridItem* vase = mApp->mBoard->mGridItems.DataArrayAlloc();
        vase->mGridItemType = GRIDITEM_SCARY_POT;
        vase->mGridItemState = GRIDITEM_STATE_SCARY_POT_QUESTION;
        vase->mGridX = column;
        vase->mGridY = row;
        vase->mScaryPotType = kind;
        vase->mZombieType = zombie;
        vase->mSeedType = seed;
        return vase;
    }

    void RemoveVases()
    {
        for (GridItem* vase : Vases())
            vase->GridItemDie();
    }

    void RemoveGraves()
    {
        GridItem* item = nullptr;
        while (mApp->mBoard->IterateGridItems(item))
            if (item->mGridItemType == GRIDITEM_GRAVESTONE)
                item->GridItemDie();
    }
};
