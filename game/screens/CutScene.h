// The level intro and the zombies-won sequence of a board. Until the intro's own scenes exist
// it is the least the board needs: an intro that lays out the mowers and the rake and hands over
// to play at once.
#pragma once

class TurvApp;
class Board;
class Zombie;

namespace Kova {
class Graphics;
}

class CutScene {
public:
    TurvApp* mApp;
    Board* mBoard;
    int mCutsceneTime = 0; // milliseconds
    bool mPreloaded = false;
    bool mBlackout = false;
    bool mIntroRunning = false;
    int mRezuvZeduNextMessage = -1;

    // Takes the application and its current board, which is being built.
    CutScene();
    ~CutScene();
    CutScene(const CutScene&) = delete;
    CutScene& operator=(const CutScene&) = delete;

    void StartLevelIntro();
    void Update(bool firstCallOfStep);
    void MouseDown(int x, int y);
    void DrawIntro(Kova::Graphics* g);
    bool IsSurvivalRepick();
    bool IsAfterSeedChooser();
    bool ShouldRunIntroBoard();
    bool IsInShovelTutorial();
    void StartZombiesWon(Zombie* zombie);
    void ZombieWonClick();
};
