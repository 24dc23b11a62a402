// The level intro and the zombies-won sequence of a board. Until the intro's own scenes exist
// it is the least the board needs: on a level that chooses seeds the intro opens the seed
// chooser and waits for it; then it lays out the mowers and the rake and hands over to play.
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
    // The seed chooser is up and the intro waits for it.
    bool mSeedChooserOpen = false;
    // The seed chooser has been opened in this intro.
    bool mSeedChooserShown = false;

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
    // The seed chooser takes touches and the intro waits; EndSeedChooser, called when the
    // player starts the level, lets it go on.
    void StartSeedChooser();
    void EndSeedChooser();
    // In the intro before its resources are loaded: nothing that is not loaded is drawn.
    bool IsBeforePreloading();
    bool IsAfterSeedChooser();
    bool ShouldRunIntroBoard();
    bool IsInShovelTutorial();
    void StartZombiesWon(Zombie* zombie);
    void ZombieWonClick();
};
