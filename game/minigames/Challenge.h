// The board's mode rules. Until the mini-games, puzzles and survival rules exist it is the least
// the board asks: the state fields it reads and hooks that leave the board's own rules in charge.
#pragma once

#include <cstdint>

#include "framework/util/Rect.h"

class TurvApp;
class Board;
namespace Kova {
class Graphics;
}
class Plant;
struct HitResult;
enum SeedType : int32_t;
enum ZombieType : int32_t;
class SeedPacket;
class Zombie;
class GridItem;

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
    // At the start of each wave.
    void SpawnZombieWave();
    // The weight of a row for new zombies in portal combat.
    float PortalCombatRowSpawnWeight(int row);
    bool IsStormyNightPitchBlack();
    void DrawWeather(Kova::Graphics* g);
    void DrawBackdrop(Kova::Graphics* g);
    void DrawSlotMachine(Kova::Graphics* g);

    // Touch and planting hooks: a code other than 0, or true, means the mode rules decided.
    int CanPlantAt(int column, int row, SeedType seed);
    static bool IsZombieSeedType(SeedType seed);
    bool MouseDown(int x, int y, int clickCount, HitResult* hit);
    bool MouseMove(int x, int y);
    bool MouseUp(int x, int y);
    void ClearCursor();
    void PlantAdded(Plant* plant);
    void IZombieMouseDownWithZombie(int x, int y, int clickCount);
    SeedType GetArtChallengeSeed(int column, int row);
    Kova::TRect<int> SlotMachineGetHandleRect();
    // The packet purchases of the match-three and Fishgrave mini-games.
    void JumblixPacketClicked(SeedPacket* packet);
    void FishgravePacketClicked(SeedPacket* packet);

    // What zombies eating, crushing and dying ask of the mode rules.
    // The brain in the zombie's row that its attack reaches, or null.
    GridItem* IZombieGetBrainTarget(Zombie* zombie);
    // True when the zombie bit a brain.
    bool IZombieEatBrain(Zombie* zombie);
    void IZombieSquishBrain(GridItem* brain);
    // The zombie may be null.
    void ZombieAtePlant(Zombie* zombie, Plant* plant);
    // No vase and no enemy zombie left.
    bool ScaryPotterIsCompleted();
    void PuzzlePhaseComplete(int column, int row);
    // The stage now played ends with a loot coin.
    bool PuzzleIsAwardStage();
    // The goal of a mini-game is reached at a cell: the level award drops there, once.
    void SpawnLevelAward(int column, int row);
    // The suns a vase of the vase-breaker puzzles holds.
    int ScaryPotterCountSunInPot(GridItem* vase);
    // Breaks the vases in the 3 x 3 cells around a jack-in-the-box's explosion at a point.
    void ScaryPotterJackExplode(int x, int y);
    // The sun that a squashed or lifted sunflower of an I, Zombie puzzle still holds drops.
    void IZombiePlantDropRemainingSun(Plant* plant);

    // Rezuv Zedu's next line on a vase-breaker level.
    void AdvanceRezuvZeduDialog();
    // Breaks a vase of the vase-breaker puzzles.
    void ScaryPotterOpenPot(GridItem* vase);
    // Puts a zombie of the player's side on the dozi of an I, Zombie puzzle.
    void IZombiePlaceZombie(ZombieType type, int column, int row);

    // I, Zombie: the player drops zombies right of a line and they go for the brains left of
    // the defenders the puzzle lays out.
    // Brains, defenders and score of a stage (at set-up, and per stage in the endless mode).
    void IZombieInitLevel();
    void IZombieStart();
    // Each step: stuck zombies re-pick their speed; no zombie and no sun for one loses.
    void IZombieUpdate();
    // howMany defenders of a seed at random cells left of the line; row -1 means rows 0-4.
    void IZombiePlacePlants(SeedType seed, int howMany, int row);
    void IZombiePlacePlantInSquare(SeedType seed, int column, int row);
    // Defenders stand still, never blink, and a potato mine is armed from the start.
    void IZombieSetupPlant(Plant* plant);
    void IZombieScoreBrain(GridItem* brain);
    // A defender in play, drawn pink with a dark red outline.
    void IZombieDrawPlant(Kova::Graphics* g, Plant* plant);
    void IZombieSetPlantFilterEffect(Plant* plant, int filterEffect);
    // The zombie a packet places; ZOMBIE_NORMAL for a seed that is no zombie packet.
    static ZombieType IZombieSeedTypeToZombieType(SeedType seed);
    // The first column where zombies may be dropped in an I, Zombie mode.
    static int IZombieLineColumn(int gameMode);
};
