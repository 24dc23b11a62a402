// The board's mode rules: the state a game mode adds to an ordinary level and the hooks the board
// calls at set points of a level, each dispatching on the current game mode to its mini-game.
#pragma once

#include <cstdint>

#include "framework/util/Rect.h"
#include "game/app/StoreListener.h"

class TurvApp;
class Board;
namespace Kova {
class Graphics;
}
class Plant;
struct HitResult;
enum SeedType : int32_t;
enum ZombieType : int32_t;
enum ScaryPotType : int32_t;
enum GridItemState : int32_t;
class SeedPacket;
class Zombie;
class GridItem;
struct ZelWeightedGridArray;
struct ZelWeightedArray;

using ReanimationID = uint32_t;

// The mode rules' state (mChallengeState).
enum ChallengeState : int32_t {
    STATECHALLENGE_NORMAL = 0,
    STATECHALLENGE_JUMBLIX_SWAPPING = 1,
    STATECHALLENGE_JUMBLIX_FALLING = 2,
    STATECHALLENGE_JUMBLIX_NO_MOVES = 3,
    STATECHALLENGE_SLOT_MACHINE_ROLLING = 4,
    STATECHALLENGE_STORM_FLASH_1 = 5,
    STATECHALLENGE_STORM_FLASH_2 = 6,
    STATECHALLENGE_STORM_FLASH_3 = 7,
    STATECHALLENGE_ZEN_FADING = 8,
    STATECHALLENGE_SCARY_POTTER_MALLETING = 9,
    STATECHALLENGE_LAST_STAND_ONSLAUGHT = 10,
    STATECHALLENGE_TREE_JUST_GREW = 11,
};

// Allocated by the board's constructor and stored field by field in the saved battle.
class Challenge final : public StoreListener {
public:
    // The bowling line: nuts are planted at or left of this column.
    static constexpr int kBowlingLastColumn = 2;
    // Fishgrave: a brain's price, the most brains in the tank, and the part of the tank a tap
    // drops one into (board units).
    static constexpr int kBrainPrice = 5;
    static constexpr int kMaxBrains = 3;
    static constexpr int kBrainTankMarginX = 80;
    static constexpr int kBrainTankTop = 90;
    static constexpr int kBrainTankBottom = 430;
    // What a pull of the slot machine's handle costs, and the sun that wins it.
    static constexpr int kSlotPullPrice = 25;
    static constexpr int kSlotSunGoal = 2000;
    // How far right of the machine's frame a press still takes the handle, and the side of the
    // handle's knob, which stands in that reach at the frame's top (units of the small screen).
    static constexpr int kSlotHandleReach = 50;
    static constexpr int kSlotKnobSize = 20;
    // Whack-a-zombie: the mallet hits a zombie whose rectangle, less its lowest
    // kMalletIgnoredFeet, meets the circle of kMalletRadius about its head, kMalletHeadAbove
    // above the touch.
    static constexpr int kMalletIgnoredFeet = 50;
    static constexpr int kMalletHeadAbove = 20;
    static constexpr int kMalletRadius = 45;
    TurvApp* mApp;
    Board* mBoard;
    bool mJumblixDragging = false;
    int32_t mJumblixDragX = 0;
    int32_t mJumblixDragY = 0;
    // Indexed [column][row].
    bool mJumblixCraters[9][6] = {};
    // Bought upgrades: repeater, fume-shroom, tall-nut.
    bool mJumblixUpgrades[3] = {};
    int32_t mJumblixChain = 0;
    // A ChallengeState; kept as a plain number, which several mini-games compare and set.
    int32_t mChallengeState = STATECHALLENGE_NORMAL;
    int32_t mChallengeStateCounter = 0;
    int32_t mConveyorBeltCounter = 0;
    int32_t mChallengeScore = 0;
    bool mShowBowlingLine = false;
    int32_t mLastConveyorSeedType = -1;
    int32_t mSurvivalStage = 0;
    // Handle pulls of the slot machine; below 3 it shows its pull hint.
    int32_t mSlotMachineRollCount = 0;
    // The slot-machine handle, or the vase mallet while it swings; 0 none.
    ReanimationID mReanimChallenge = 0;
    int32_t mReserved[6] = {};
    // A remembered cell: the Jumblix twist square (-1 none) or the vase under the mallet.
    int32_t mChallengeGridX = 0;
    int32_t mChallengeGridY = 0;
    int32_t mScaryPotterPots = 0;
    int32_t mRainCounter = 0;
    int32_t mReserved2 = 0;

    // Takes the application and its current board, which is being built.
    Challenge();

    // The board's hooks: set-up, update and drawing in Challenge.cpp, the waves in
    // ChallengeWaves.cpp; each mini-game's part in its own file (ChallengeWhackAZombie.cpp,
    // ChallengePortal.cpp, ChallengeStorm.cpp, ChallengeSlotMachine.cpp).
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
    // Challenge.cpp; the mini-games' parts in ChallengeArt.cpp, ChallengeIZombie.cpp,
    // ChallengeSlotMachine.cpp, ChallengeJumblix.cpp and ChallengeFishgrave.cpp.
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
    // The square the handle's knob is drawn in, in screen pixels: inside the handle's reach.
    Kova::TRect<int> SlotMachineGetKnobRect();
    // The packet purchases of the match-three and Fishgrave mini-games.
    void JumblixPacketClicked(SeedPacket* packet);
    void FishgravePacketClicked(SeedPacket* packet);

    // What zombies eating, crushing and dying ask of the mode rules: ChallengeIZombie.cpp,
    // ChallengeJumblix.cpp, ChallengeScaryPotter.cpp and ChallengePuzzle.cpp.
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
    // The suns a vase of the vase-breaker puzzles holds.
    int ScaryPotterCountSunInPot(GridItem* vase);
    // Breaks the vases in the 3 x 3 cells around a jack-in-the-box's explosion at a point.
    void ScaryPotterJackExplode(int x, int y);
    // The sun that a squashed or lifted sunflower of an I, Zombie puzzle still holds drops.
    void IZombiePlantDropRemainingSun(Plant* plant);

    // Services of the puzzles (ChallengeScaryPotter.cpp, ChallengeIZombie.cpp).
    // Rezuv Zedu's next line on a vase-breaker level.
    void AdvanceRezuvZeduDialog();
    // Breaks a vase of the vase-breaker puzzles.
    void ScaryPotterOpenPot(GridItem* vase);
    // Puts a zombie of the player's side on the dozi of an I, Zombie puzzle.
    void IZombiePlaceZombie(ZombieType type, int column, int row);

    // ---- Hooks and services of the mode rules object itself: Challenge.cpp; the last stand's
    // stage in ChallengeLastStand.cpp ----
    // The goal of a mini-game is reached: drops the level award once.
    void SpawnLevelAward(int column, int row);
    void BackFromStore() override;
    bool TreeOfWisdomCanFeed();
    // A wall-nut on every cell of the five dozi rows.
    void ShovelAddWallnuts();
    void PlayBossEnter();
    void LastStandCompletedStage();

    // ---- Puzzle stages: ChallengePuzzle.cpp ----
    // Whether the stage now played ends with a loot coin instead of going straight on.
    bool PuzzleIsAwardStage();
    // Wipes the board between two stages and advances the stage counter.
    void PuzzleNextStageClear();

    // ---- Vase breaker: ChallengeScaryPotter.cpp ----
    void ScaryPotterStart();
    // Lays out the vases of the current level or stage.
    void ScaryPotterPopulate();
    void ScaryPotterDontPlaceInCol(int column, ZelWeightedGridArray* grid, int count);
    void ScaryPotterPlacePot(ScaryPotType kind, ZombieType zombie, SeedType seed, int howMany,
                             ZelWeightedGridArray* grid, int count);
    void ScaryPotterChangePotType(GridItemState look, int howMany);
    // Swings the mallet at a vase; it breaks once the swing has played.
    void ScaryPotterMalletPot(GridItem* vase);
    void ScaryPotterUpdate();
    int ScaryPotterCountPots();

    // I, Zombie: the player drops zombies right of a line and they go for the brains left of
    // the defenders the puzzle lays out (ChallengeIZombie.cpp).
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

    // ---- Per-mode waves (ChallengeWaves.cpp), the conveyor belt (ChallengeConveyor.cpp) and
    // the art challenges (ChallengeArt.cpp) ----
    void InitZombieWavesFromList(const ZombieType* list, int count);
    void InitZombieWavesSurvival();
    // A gravestone rises at a random free cell of columns 4-8, an unplanted one most likely.
    void GraveDangerSpawnRandomGrave();
    // The plants of the cell die under the new gravestone.
    void GraveDangerSpawnGraveAt(int column, int row);
    static constexpr int kMaxConveyorBeltTable = 20;
    // The weighted choice of the next belt packet as it stands now; returns its length.
    int BuildConveyorBeltTable(ZelWeightedArray* table);
    // The picture's planting refusal code of a cell, 0 when the seed may go there.
    int CanPlantAtArtChallenge(int column, int row, SeedType seed);
    // Drops the award at the cell once every picture cell holds its plant.
    void CheckForCompleteArtChallenge(int column, int row);
    // ---- Jumblix (ChallengeJumblix.cpp) and the slot machine (ChallengeSlotMachine.cpp) ----
    // A snapshot of the Jumblix field by [column][row]: a seed type, or -1 for an empty cell. The
    // play field is columns 0-7 and rows 0-4; column 8 and row 5 stay empty.
    static constexpr int kJumblixFieldColumns = 8;
    static constexpr int kJumblixFieldRows = 5;
    struct JumblixBoardState {
        int32_t mBoard[9][6];
    };
    // A bought upgrade replaces its base plant, in the order of mJumblixUpgrades.
    struct JumblixUpgrade {
        SeedType mBase;
        SeedType mUpgrade;
    };
    static const JumblixUpgrade kJumblixUpgrades[3];
    // Either Jumblix mode.
    static bool IsJumblixMode(int mode);

    // The board logic, on a snapshot: ChallengeJumblixBoard.cpp.
    void LoadJumblixBoardState(JumblixBoardState* state);
    // -1 outside columns 0-8 and rows 0-5.
    int JumblixGetPlantAt(int column, int row, JumblixBoardState* state);
    // The run's length counted from its first cell only; 0 at any other cell.
    int JumblixHorizontalMatchLength(int column, int row, JumblixBoardState* state);
    int JumblixVerticalMatchLength(int column, int row, JumblixBoardState* state);
    // The run from a cell on by (dc, dr), as the two above count it.
    int JumblixRunLength(int column, int row, int dc, int dr, JumblixBoardState* state);
    bool JumblixBoardHasMatch(JumblixBoardState* state);
    // A swap that makes a match; the state is left as it was.
    bool JumblixIsValidMove(int column1, int row1, int column2, int row2, JumblixBoardState* state);
    // The 2 x 2 square with this top-left cell is on the field and holds four plants.
    bool JumblixTwistValidMove(int column, int row, JumblixBoardState* state);
    bool JumblixTwistMoveCausesMatch(int column, int row, JumblixBoardState* state);
    bool JumblixCheckForPossibleMoves(JumblixBoardState* state);
    // A base plant (or its bought upgrade) for an empty cell; unless allowMatch, one that makes
    // no match.
    SeedType JumblixPickSeed(int column, int row, JumblixBoardState* state, bool allowMatch);
    void JumblixFillHoles(JumblixBoardState* state, bool allowMatch);
    bool JumblixCanClearCrater();

    // The live game: plants sliding and falling, matches scored, hints, craters and packets
    // (ChallengeJumblix.cpp).
    void JumblixMakeStartBoard();
    void JumblixStartFalling(ChallengeState state);
    // True when the plant moved toward its cell this step.
    bool UpdateJumblixPlant(Plant* plant);
    void JumblixCreatePlants(JumblixBoardState* oldState, JumblixBoardState* newState);
    void JumblixPopulateBoard();
    void JumblixFallIntoSquare(int column, int row, JumblixBoardState* state);
    void JumblixMakePlantsFall(JumblixBoardState* state);
    void JumblixRemoveMatches(JumblixBoardState* state);
    void JumblixRemoveHorizontalMatch(int column, int row, JumblixBoardState* state);
    void JumblixRemoveVerticalMatch(int column, int row, JumblixBoardState* state);
    // Every plant of the run from a cell on by (dc, dr) dies.
    void JumblixRemoveRun(int column, int row, int dc, int dr, JumblixBoardState* state);
    void JumblixScore(int column, int row, int length, bool horizontal);
    void JumblixCheckStuckState();
    void JumblixShuffle();
    void JumblixFlashAMatch();
    bool JumblixFlashFromBoardState(JumblixBoardState* state, int column1, int row1, int column2,
                                    int row2);
    void JumblixFlashPlant(int column, int row, int column1, int row1, int column2, int row2);
    bool JumblixTwistFlashMatch(JumblixBoardState* state, int column, int row);
    void JumblixCancelMatchFlashing();
    void JumblixUpdateCraters();
    void JumblixClearCrater(int count);
    // Board coordinates; false (and both -1) when no twist square lies under the point.
    bool JumblixTwistSquareFromMouse(int x, int y, int& column, int& row);
    // The handle animation of the slot-machine level, made with the mode rules
    // (ChallengeSlotMachine.cpp).
    void SlotMachineCreateHandle();
    // The advice widget is showing a message (ChallengeJumblix.cpp).
    bool AdviceIsShowing();
    // ---- Weather (ChallengeStorm.cpp), whack-a-zombie (ChallengeWhackAZombie.cpp), portals
    // (ChallengePortal.cpp), Fishgrave (ChallengeFishgrave.cpp) and squirrels
    // (ChallengeSquirrel.cpp) ----
    // The rain sheet in two layers, and one layer of it in screen units.
    void DrawRain(Kova::Graphics* g);
    void DrawRain(Kova::Graphics* g, float scale, float densityX, float densityY);
    // The darkness of the stormy night, lit by the flash of the moment.
    void DrawStormNight(Kova::Graphics* g);
    void DrawStormFlash(Kova::Graphics* g, int time, int maxAlpha);
    // The bursts of zombies from the graves, in place of the board's own wave timing.
    void WhackAZombieSpawning();
    // Carries what reaches a portal to its partner.
    void UpdatePortal(GridItem* portal);
    void MoveAPortal();
    // Open portals, or null.
    GridItem* GetPortalToRight(int column, int row);
    GridItem* GetPortalToLeft(int column, int row);
    GridItem* GetPortalAt(int column, int row);
    // The other portal of the pair, closing or not; null when it is gone.
    GridItem* GetOtherPortal(GridItem* portal);
    // The columns a zombie entering the row walks, through portals, before it reaches the house.
    int GetPortalDistanceToMower(int row);
    bool CanTargetZombieWithPortals(Plant* plant, Zombie* zombie);
    Zombie* FishgraveSpawnSnorkel();
    // Board units.
    void FishgraveDropBrain(int x, int y);
    void SquirrelUpdateOne(GridItem* squirrel);
    void SquirrelFound(GridItem* squirrel);
    void SquirrelChew(GridItem* squirrel);
    void SquirrelPeek(GridItem* squirrel);
    // Squirrels not yet caught; the disguised zombie is none.
    int SquirrelCountUncaught();

private:
    // Each mini-game's update, start, touches and drawing, in the mini-game's own file: the
    // storm, the rain and the raining seeds in ChallengeStorm.cpp, the belt in
    // ChallengeConveyor.cpp, Jumblix in ChallengeJumblix.cpp, whack-a-zombie in
    // ChallengeWhackAZombie.cpp, the slot machine in ChallengeSlotMachine.cpp, the portals in
    // ChallengePortal.cpp, the squirrels in ChallengeSquirrel.cpp, Fishgrave in
    // ChallengeFishgrave.cpp, the last stand in ChallengeLastStand.cpp and the art challenges'
    // drawing in ChallengeArt.cpp.
    void UpdateStormyNight();
    void UpdateRain();
    void UpdateConveyorBelt();
    void UpdateJumblix();
    void WhackAZombieUpdate();
    void UpdateSlotMachine();
    void UpdateRainingSeeds();
    void UpdatePortalCombat();
    void SquirrelUpdate();
    void FishgraveUpdate();
    void LastStandUpate();
    void JumblixStart();
    void PortalStart();
    void FishgraveStart();
    void SquirrelStart();
    void JumblixDragStart(int x, int y);
    void JumblixDragUpdate(int x, int y);
    void JumblixDragCancel();
    void JumblixTwistMouseDown(int x, int y);
    void SlotMachinePull();
    void MouseDownWhackAZombie(int x, int y);
    void FishgraveMouseDown(int x, int y);
    void DrawArtChallenge(Kova::Graphics* g);
    void DrawJumblix(Kova::Graphics* g);
};
