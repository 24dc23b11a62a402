// What the application object's mode queries and preloading read of the board, the plants and
// the zombies. Each of those modules installs its answers when it starts; unset, a board reads
// as adventure level 0 on a day stage, no zombie type is ever met, and nothing is preloaded.
#pragma once

class Board;

struct GameModuleHooks {
    int (*mBoardLevel)(const Board& board) = nullptr;          // the board's mLevel
    bool (*mBoardStageIsNight)(const Board& board) = nullptr;  // Board::StageIsNight
    int (*mZombieFirstLevel)(int zombieType) = nullptr;        // the zombie table's first level
    void (*mPreloadPlantResources)(int seedType) = nullptr;    // Plant::PreloadPlantResources
    void (*mPreloadZombieResources)(int zombieType) = nullptr; // Zombie::PreloadZombieResources
};
extern GameModuleHooks gGameModuleHooks;

// The board's adventure level through the hook; 0 when none is installed.
int GetBoardLevel(const Board& board);
