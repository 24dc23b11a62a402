// The setting of the board-frame benchmarks: the game's test world with a reanimation cache and
// a day board of the adventure, played by a profile that has finished the adventure once (so no
// tutorial), crowded with 45 plants, 60 zombies and 20 coins.
#pragma once

#include "game/app/GameMode.h"
#include "game/app/ReanimatorCache.h"
#include "game/board/Board.h"
#include "game/objects/Coin.h"
#include "game/zombies/Zombie.h"
#include "tests/support/GameWorld.h"

namespace bench {

struct BoardScene {
    explicit BoardScene(int width = 480, int height = 320)
        : world(testsupport::WorldProfile::Current, width, height)
    {
    }

    testsupport::GameWorld world;
    ReanimatorCache cache;
    Board* board = nullptr;

    // The board of the profile's level (the world's own profile) in play.
    void MakeBoard(int profileLevel)
    {
        world.mProfile.SetLevel(profileLevel);
        world.mProfile.mFinishedAdventure = 1;
        world.mApp->mReanimatorCache = &cache;
        world.mApp->mGameMode = GAMEMODE_ADVENTURE;
        world.mApp->mGameScene = SCENE_PLAYING;
        world.mApp->MakeNewBoard();
        board = world.mApp->mBoard;
        board->InitLevel();
    }

    // Five rows of nine plants, twelve zombies in each row spread over the right of the dozi,
    // and a line of coins; plant and zombie kinds go round the first plantKinds and zombieKinds.
    void Crowd(int plantKinds, int zombieKinds)
    {
        for (int i = 0; i < 45; ++i)
            board->AddPlant(i % 9, i / 9, SeedType(i % plantKinds), SeedType(-1));
        for (int i = 0; i < 60; ++i) {
            Zombie* z = board->AddZombieInRow(ZombieType(i % zombieKinds), i % 5, 0);
            z->mX = 300 + (i * 37) % 550;
        }
        for (int i = 0; i < 20; ++i)
            board->AddCoin(100 + i * 30, 100, CoinType(0), CoinMotion(0));
    }
};

} // namespace bench
