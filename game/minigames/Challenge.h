// The board's mode rules. Until the mini-games, puzzles and survival rules exist it is the least
// the board asks: the state fields it reads and hooks that leave the board's own rules in charge.
#pragma once

class TurvApp;
class Board;
class SeedPacket;

class Challenge {
public:
    TurvApp* mApp;
    Board* mBoard;
    int mChallengeState = 0;
    int mChallengeStateCounter = 0;
    int mChallengeScore = 0;
    int mSurvivalStage = 0;
    // Handle pulls of the slot machine; below 3 it shows its pull hint.
    int mSlotMachineRollCount = 0;

    // Takes the application and its current board, which is being built.
    Challenge();

    void InitLevel();
    void StartLevel();
    void Update();
    void InitZombieWaves();
    // True when the board must not run its own wave timing this step.
    bool UpdateZombieSpawning();
    void WhackAZombiePlaceGraves(int count);
    // The packet purchases of the match-three and Fishgrave mini-games.
    void JumblixPacketClicked(SeedPacket* packet);
    void FishgravePacketClicked(SeedPacket* packet);
};
