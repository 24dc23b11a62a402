// The board's staged sequences: the level intro (pans over the street, the seed chooser's
// slides, the seed bank, sod, graves, mowers, fog and the ready-set-plant words, with Rezuv
// Zedu's talk), the intro show of the intro mode, and the zombies-won sequence after a loss.
#pragma once

#include <cstdint>

#include "game/zombies/ZombieDefinitions.h"

class TurvApp;
class Board;
class Zombie;

namespace Kova {
class Graphics;
}

using ReanimationID = uint32_t;

class CutScene {
public:
    TurvApp* mApp;
    Board* mBoard;
    int mClock = 0; // milliseconds since the current sequence began
    int mSodExtra = 0;
    int mGraveExtra = 0;
    int mReadySetPlantExtra = 0;
    int mFogExtra = 0;
    int mBossExtra = 0;
    int mZeduExtra = 0;
    int mMowerExtra = 0;
    int mZeduTalkStart = -1; // Rezuv Zedu's first message of this intro; -1 = no talk
    // The seed chooser is up and the clock waits for it.
    bool mSeedChooserOpen = false;
    ReanimationID mZombiesWonAnimID = 0;
    // The zombie that won, by its pool id (0 for none): it may leave the pool meanwhile.
    uint32_t mZombieWalkingIntoHouse = 0;
    bool mResourcesPreloaded = false;
    bool mStreetZombiesPlaced = false;
    bool mDoziItemsPlaced = false;
    // The intro show steps the board ahead; Update does nothing meanwhile.
    bool mRunningBoardAhead = false;

    // Takes the application and its current board, which is being built.
    CutScene();
    ~CutScene();
    CutScene(const CutScene&) = delete;
    CutScene& operator=(const CutScene&) = delete;

    // The level intro.
    void StartLevelIntro();
    void Update(bool first);
    void MouseDown(int x, int y);
    void CancelIntro();
    // The seed chooser takes touches and the intro waits; EndSeedChooser, called when the
    // player starts the level, lets it go on.
    void StartSeedChooser();
    void EndSeedChooser();
    void AnimateBoard();
    void PlaceDoziItems();
    void AddFlowerPots();
    void ShowShovel();
    void AddGraveStoneParticles();
    void PreloadResources();
    int CalcPosition(int start, int end, int from, int to);
    // The time the intro hands over to play.
    int IntroEndTime();
    // The sod rolls of the first levels and their dirt.
    void StartSodRoll();

    // In the intro before its resources are loaded: nothing that is not loaded is drawn.
    bool IsBeforePreloading();
    bool IsInShovelTutorial();
    bool IsAfterSeedChooser();
    bool IsShowingRezuvZedu();
    bool IsSurvivalRepick();
    bool IsNonScrollingCutscene();
    bool IsScrolledLeftAtStart();

    // The street zombies and Rezuv Zedu's talk.
    void PlaceStreetZombies();
    void FindAndPlaceZombie(ZombieType type, bool grid[5][5]);
    void FindPlaceForStreetZombies(ZombieType type, bool grid[5][5], int& x, int& y);
    bool CanZombieGoInGridSpot(ZombieType type, int x, int y, bool grid[5][5]);
    void PlaceAZombie(ZombieType type, int x, int y);
    static bool Is2x2Zombie(ZombieType type);
    void AdvanceRezuvZeduDialog(bool skipping);
    bool CanGetPacketUpgrade();
    bool CanGetSecondPacketUpgrade();
    void ShowPacketUpgradeOffer();
    // The answer to the seed-slot offer.
    void FinishPacketUpgradeOffer(bool yes);

    // The intro show.
    bool ShouldRunIntroBoard();
    void UpdateIntro();
    void DrawIntro(Kova::Graphics* g);
    void LoadIntroBoard();
    void ClearIntroBoard();
    void AddIntroZombie(ZombieType type, float x, int row);

    // The zombies-won sequence.
    void StartZombiesWon(Zombie* zombie);
    void UpdateZombiesWon();
    void ZombieWonClick();
    bool IsCutSceneOver();
    bool ShowZombieWalking();
    bool IsZombieFullyInsideTheHouse();
};
