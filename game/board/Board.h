// The battle board: the widget that runs one level. It owns the dozi grid, the object pools, the
// seed bank, the cursor objects, the advice line, the level intro and the mode rules, and holds
// every counter of the battle in one stored block that the saved battle keeps byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "framework/util/Rect.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"
#include "game/effects/DataArray.h"
#include "game/effects/ZelRandom.h"
#include "game/objects/CursorObject.h"

class TurvApp;
class Zombie;
class Plant;
class Projectile;
class Coin;
class DoziMower;
class GridItem;
class CursorObject;
class CursorPreview;
class MessageWidget;
class SeedBank;
class GameButton;
class CutScene;
class Challenge;
class ZelParticleSystem;
class Reanimation;
struct RenderItem;

namespace Kova {
class Graphics;
class Image;
class MTRand;
} // namespace Kova

// The game's shared enumerations of objects; their values are defined with the objects.
enum SeedType : int32_t;
enum ZombieType : int32_t;
enum CoinType : int32_t;
enum GridItemType : int32_t;
enum CoinMotion : int32_t;

using ZombieID = uint32_t;
using PlantID = uint32_t;
using ParticleSystemID = uint32_t;
using ReanimationID = uint32_t;
enum ParticleEffect : int32_t;
enum MessageStyle : int32_t;

enum GridSquareType : int32_t {
    GRIDSQUARE_NONE = 0,
    GRIDSQUARE_GRASS = 1,
    GRIDSQUARE_DIRT = 2,
    GRIDSQUARE_POOL = 3,
    GRIDSQUARE_HIGH_GROUND = 4,
};

enum PlantRowType : int32_t {
    PLANTROW_DIRT = 0,
    PLANTROW_NORMAL = 1,
    PLANTROW_POOL = 2,
    PLANTROW_HIGH_GROUND = 3,
};

enum BackgroundType : int32_t {
    BACKGROUND_1_DAY = 0,
    BACKGROUND_2_NIGHT = 1,
    BACKGROUND_3_POOL = 2,
    BACKGROUND_4_FOG = 3,
    BACKGROUND_5_ROOF = 4,
    BACKGROUND_6_BOSS = 5,
    BACKGROUND_MUSHROOM_GARDEN = 6,
    BACKGROUND_GREENHOUSE = 7,
    BACKGROUND_AQUARIUM = 8,
};

enum TutorialState : int32_t {
    TUTORIAL_STEP_NONE = 0,
    TUTORIAL_STEP_L1_TAKE_PACKET = 1,
    TUTORIAL_STEP_L1_PLACE_ON_GRASS = 2,
    TUTORIAL_STEP_L1_FIRST_PLANTED = 3,
    TUTORIAL_STEP_L1_ONSLAUGHT = 4,
    TUTORIAL_STEP_L2_TAKE_SUNFLOWER = 5,
    TUTORIAL_STEP_L2_HOLDING_SUNFLOWER = 6,
    TUTORIAL_STEP_L2_HOLDING_OTHER = 7,
    TUTORIAL_STEP_L2_THREE_SUNFLOWERS = 8,
    TUTORIAL_STEP_MORE_SUN_TAKE_SUNFLOWER = 9,
    TUTORIAL_STEP_MORE_SUN_HOLDING_SUNFLOWER = 10,
    TUTORIAL_STEP_MORE_SUN_HOLDING_OTHER = 11,
    TUTORIAL_STEP_MORE_SUN_THREE_SUNFLOWERS = 12,
    TUTORIAL_STEP_SLOT_PULL = 13,
    TUTORIAL_STEP_SLOT_PULLED = 14,
    TUTORIAL_STEP_SHOVEL_TAKE = 15,
    TUTORIAL_STEP_SHOVEL_DIG = 16,
    TUTORIAL_STEP_SHOVEL_KEEP_DIGGING = 17,
    TUTORIAL_STEP_SHOVEL_DONE = 18,
    TUTORIAL_STEP_AQUARIUM_HINT_1 = 19,
    TUTORIAL_STEP_AQUARIUM_HINT_2 = 20,
    TUTORIAL_STEP_AQUARIUM_HINT_3 = 21,
    TUTORIAL_STEP_ZEN_SHOW_CAN = 22,
    TUTORIAL_STEP_ZEN_CAN_TAKEN = 23,
    TUTORIAL_STEP_ZEN_WATERED = 24,
    TUTORIAL_STEP_ZEN_VISIT_SHOP = 25,
    TUTORIAL_STEP_ZEN_FERTILIZE = 26,
    TUTORIAL_STEP_ZEN_DONE = 27,
    TUTORIAL_STEP_WHACK_HINT_1 = 28,
    TUTORIAL_STEP_WHACK_HINT_2 = 29,
    TUTORIAL_STEP_WHACK_HINT_3 = 30,
};

// The plants of one cell by role.
struct PlantsOnDozi {
    Plant* mUnderPlant;
    Plant* mPumpkinPlant;
    Plant* mFlyingPlant;
    Plant* mNormalPlant;
};

// Which plant of a cell GetTopPlantAt means.
enum PlantPriority : int32_t {
    TOPPLANT_EATING_ORDER = 0,
    TOPPLANT_DIGGING_ORDER = 1,
    TOPPLANT_BUNGEE_ORDER = 2,
    TOPPLANT_CATAPULT_ORDER = 3,
    TOPPLANT_ANY = 4,
    TOPPLANT_ZEN_TOOL_ORDER = 5,
    TOPPLANT_ONLY_NORMAL_POSITION = 6,
    TOPPLANT_ONLY_FLYING = 7,
    TOPPLANT_ONLY_PUMPKIN = 8,
    TOPPLANT_ONLY_UNDER_PLANT = 9,
};

// Why a seed may not go into a cell; 0 allows it.
enum PlantingReason : int32_t {
    PLANTING_OK = 0,
    PLANTING_NOT_HERE = 1,
    PLANTING_ONLY_ON_GRAVES = 2,
    PLANTING_ONLY_IN_POOL = 3,
    PLANTING_NOT_ON_LILY = 4,
    PLANTING_NEEDS_POT = 5,
    PLANTING_NOT_ON_ART = 6,
    PLANTING_NOT_PASSED_LINE = 7,
    PLANTING_NEEDS_UPGRADE = 8,
    PLANTING_NOT_ON_GRAVE = 9,
    PLANTING_NOT_ON_CRATER = 10,
    PLANTING_NOT_ON_WATER = 11,
    PLANTING_NEEDS_GROUND = 12,
    PLANTING_NEEDS_SLEEPING = 13,
};

enum ProjectileType : int32_t;

// -1 marks a message that may repeat; every other value is shown once per board. Each is named
// after the string-table key it shows (19, 42, 52 and 66 are not used).
enum AdviceType : int32_t {
    ADVICE_NONE = -1,
    ADVICE_CLICK_ON_SUN = 0,
    ADVICE_CLICKED_ON_SUN = 1,
    ADVICE_CLICKED_ON_COIN = 2,
    ADVICE_SEED_REFRESH = 3,
    ADVICE_CANT_AFFORD_PLANT = 4,
    ADVICE_GRAVEBUSTERS_ON_GRAVES = 5,
    ADVICE_LILYPAD_ON_WATER = 6,
    ADVICE_TANGLEKELP_ON_WATER = 7,
    ADVICE_SEASHROOM_ON_WATER = 8,
    ADVICE_POTATO_MINE_ON_LILY = 9,
    ADVICE_WRONG_ART_TYPE = 10,
    ADVICE_PLANT_NEED_POT = 11,
    ADVICE_PLANT_NOT_ON_GRAVE = 12,
    ADVICE_PLANT_NOT_ON_CRATER = 13,
    ADVICE_CANT_PLANT_THERE = 14,
    ADVICE_PLANT_NOT_ON_WATER = 15,
    ADVICE_PLANTING_NEEDS_GROUND = 16,
    ADVICE_JUMBLIX_DRAG_TO_MATCH_3 = 17,
    ADVICE_JUMBLIX_MATCH_3 = 18,
    ADVICE_JUMBLIX_SAVE_SUN = 20,
    ADVICE_JUMBLIX_USE_CRATER_1 = 21,
    ADVICE_JUMBLIX_USE_CRATER_2 = 22,
    ADVICE_NOT_PASSED_LINE = 23,
    ADVICE_ONLY_ON_REPEATERS = 24,
    ADVICE_ONLY_ON_MELONPULT = 25,
    ADVICE_ONLY_ON_SUNFLOWER = 26,
    ADVICE_ONLY_ON_SPIKEWEED = 27,
    ADVICE_ONLY_ON_KERNELPULT = 28,
    ADVICE_ONLY_ON_MAGNETSHROOM = 29,
    ADVICE_ONLY_ON_FUMESHROOM = 30,
    ADVICE_ONLY_ON_LILYPAD = 31,
    ADVICE_PLANT_NEEDS_REPEATER = 32,
    ADVICE_PLANT_NEEDS_MELONPULT = 33,
    ADVICE_PLANT_NEEDS_SUNFLOWER = 34,
    ADVICE_PLANT_NEEDS_SPIKEWEED = 35,
    ADVICE_PLANT_NEEDS_KERNELPULT = 36,
    ADVICE_PLANT_NEEDS_MAGNETSHROOM = 37,
    ADVICE_PLANT_NEEDS_FUMESHROOM = 38,
    ADVICE_PLANT_NEEDS_LILYPAD = 39,
    ADVICE_SLOT_MACHINE_PULL = 40,
    ADVICE_HUGE_WAVE = 41,
    ADVICE_PORTAL_RELOCATING = 43,
    ADVICE_SLOT_MACHINE_COLLECT_SUN = 44,
    ADVICE_DESTROY_POTS_TO_FINISH_LEVEL = 45,
    ADVICE_USE_SHOVEL_ON_POTS = 46,
    ADVICE_ALMOST_THERE = 47,
    ADVICE_FISHGRAVE_CLICK_TROPHY = 48,
    ADVICE_FISHGRAVE_COLLECT_SUN = 49,
    ADVICE_FISHGRAVE_CLICK_TO_FEED = 50,
    ADVICE_FISHGRAVE_BUY_SNORKEL = 51,
    ADVICE_I_ZOMBIE_NOT_PASSED_LINE = 53,
    ADVICE_I_ZOMBIE_LEFT_OF_LINE = 54,
    ADVICE_SLOT_MACHINE_SPIN_AGAIN = 55,
    ADVICE_I_ZOMBIE_EAT_ALL_BRAINS = 56,
    ADVICE_PEASHOOTER_DIED = 57,
    ADVICE_DUVUDU_SLEEPING = 58,
    ADVICE_JUMBLIX_NO_MOVES = 59,
    ADVICE_PLANT_SUNFLOWER5 = 60,
    ADVICE_PLANTING_NEED_SLEEPING = 61,
    ADVICE_CLICK_TO_CONTINUE = 62,
    ADVICE_SURVIVE = 63,
    ADVICE_UNLOCKED_MODE = 64,
    ADVICE_NEED_WHEELBARROW = 65,
    ADVICE_PLANT_SUNFLOWER4 = 67,
    NUM_ADVICE_TYPES = 68,
};

inline constexpr int kMaxGridSizeX = 9;
inline constexpr int kMaxGridSizeY = 6;
inline constexpr int kNumFogRows = 7;
inline constexpr int kMaxZombieWaves = 100;
inline constexpr int kMaxZombiesInWave = 50;
inline constexpr int kNumZombieTypesAllowed = 100;
inline constexpr int kFwooshPieces = 12;
inline constexpr int kMaxSeedPackets = 9;

inline constexpr int kNumZombieTypes = 33;
inline constexpr int kMaxBungeeDropCells = 54;

// The working state of one wave-planning run.
struct ZombiePicker {
    int mZombieCount;
    // May end below 0: the last zombie of a wave may cost more than is left.
    int mZombiePoints;
    int mZombieTypeCount[kNumZombieTypes];
    int mAllWavesZombieTypeCount[kNumZombieTypes];
};

void ZombiePickerInit(ZombiePicker* picker);
void ZombiePickerInitForWave(ZombiePicker* picker);

// The cells a bungee zombie may drop another zombie into, with their weights.
struct BungeeDropGrid {
    ZelWeightedGridArray mGridArray[kMaxBungeeDropCells];
    int mGridArrayCount;
};

// The battle state the saved battle stores as one block: every byte of it, padding included,
// is part of that file's format, so the order and widths here are binding.
struct BoardState {
    bool mPaused;
    uint8_t mPadding0[3];
    GridSquareType mGridSquareType[kMaxGridSizeX][kMaxGridSizeY];
    int32_t mGridCelLook[kMaxGridSizeX][kMaxGridSizeY];
    int32_t mGridCelOffset[kMaxGridSizeX][kMaxGridSizeY][2];
    int32_t mGridCelFog[kMaxGridSizeX][kNumFogRows];
    bool mEnableGraveStones;
    uint8_t mPadding1[3];
    int32_t mReserved1;
    int32_t mReserved2;
    float mFogOffset;
    int32_t mFogBlownCountDown;
    PlantRowType mPlantRow[kMaxGridSizeY];
    int32_t mRowMowedWave[kMaxGridSizeY];
    int32_t mReplacementMowers;
    int32_t mIceX[kMaxGridSizeY];
    int32_t mIceTimer[kMaxGridSizeY];
    int32_t mReserved3[kMaxGridSizeY];
    ZelSmoothArray mRowPickingArray[kMaxGridSizeY];
    ZombieType mZombiesInWave[kMaxZombieWaves][kMaxZombiesInWave];
    bool mZombieAllowed[kNumZombieTypesAllowed];
    int32_t mSunCountdown;
    int32_t mNumSunsFallen;
    int32_t mShakeCounter;
    int32_t mShakeAmountX;
    int32_t mShakeAmountY;
    BackgroundType mBackground;
    int32_t mLevel;
    int32_t mSodPosition;
    int32_t mLastPointerX;
    int32_t mLastPointerY;
    int32_t mSunMoney;
    int32_t mNumWaves;
    int32_t mMainCounter;
    int32_t mEffectCounter;
    int32_t mDrawCount;
    int32_t mGraveCountdown;
    int32_t mOutOfSunCounter;
    int32_t mCurrentWave;
    int32_t mTotalSpawnedWaves;
    TutorialState mTutorialState;
    ParticleSystemID mTutorialArrowID;
    int32_t mTutorialTimer;
    int32_t mReserved4;
    int32_t mZombieHealthToNextWave;
    int32_t mZombieHealthWaveStart;
    int32_t mZombieCountdown;
    int32_t mZombieCountdownStart;
    int32_t mHugeWaveCountdown;
    bool mAdviceShown[NUM_ADVICE_TYPES];
    AdviceType mAdviceType;
    bool mReserved5;
    bool mShowShovel;
    uint8_t mPadding2[2];
    int32_t mCoinBankFadeCount;
    int32_t mLevelNameCountdown;
    int32_t mReserved6;
    bool mLevelComplete;
    uint8_t mPadding3[3];
    int32_t mLevelEndCountdown;
    int32_t mNextSurvivalStageCounter;
    int32_t mDoziMowerCoinCountdown;
    bool mLevelAwardSpawned;
    uint8_t mPadding4[3];
    int32_t mProgressMeterWidth;
    int32_t mFlagRaiseCounter;
    int32_t mIceTrapCounter;
    int32_t mBoardRandSeed;
    ParticleSystemID mPoolSparklyID;
    ReanimationID mFwooshID[kMaxGridSizeY][kFwooshPieces];
    int32_t mFwooshCountdown;
    int32_t mReserved7;
    bool mLootDropped;
    uint8_t mPadding5[3];
    int32_t mFinalWaveSoundCounter;
    int32_t mCobCannonCursorDelay;
    int32_t mCobCannonTouchX;
    int32_t mCobCannonTouchY;
    bool mKilledYeti;
    bool mMustacheMode;
    bool mSuperMowerMode;
    bool mFutureMode;
    bool mPinataMode;
    bool mDanceMode;
    bool mDaisyMode;
    bool mVarnelMode;
    int32_t mLevelEntryKind;
    int32_t mTriggeredDoziMowers;
    int32_t mReserved8;
    int32_t mReserved9;
    int32_t mMaxSunPlants;
    int32_t mStartDrawTime;
    int32_t mIntervalDrawTime;
    int32_t mIntervalDrawCountStart;
    float mMinFPS;
    int32_t mPreloadTime;
    int32_t mGameStartTime;
    int32_t mGravesCleared;
    int32_t mPlantsEaten;
    int32_t mPlantsShoveled;
    int32_t mCoinsCollected;
    int32_t mDiamondsCollected;
    int32_t mPottedPlantsCollected;
    int32_t mChocolateCollected;
    bool mPeaPlantUsed;
    bool mLobbedPlantUsed;
    uint8_t mPadding6[2];
    int32_t mCoinStreak;
    int32_t mCobGargantuarKills;
    bool mOnlyMushrooms;
    bool mMushroomUsed;
    bool mFogClearerUsed;
    bool mNutPlantUsed;
    int32_t mSunflowersPlanted;
    int32_t mRowBurnKills;
    bool mNoMowerOrChomperKills;
    bool mPoolPlantUsed;
    bool mSeed20Planted;
    uint8_t mPadding7[1];
};

static_assert(sizeof(BoardState) == 22124);
static_assert(offsetof(BoardState, mGridCelFog) == 868);
static_assert(offsetof(BoardState, mRowPickingArray) == 1264);
static_assert(offsetof(BoardState, mZombiesInWave) == 1360);
static_assert(offsetof(BoardState, mSunCountdown) == 21460);
static_assert(offsetof(BoardState, mSunMoney) == 21500);
static_assert(offsetof(BoardState, mMainCounter) == 21508);
static_assert(offsetof(BoardState, mAdviceShown) == 21572);
static_assert(offsetof(BoardState, mCoinBankFadeCount) == 21648);
static_assert(offsetof(BoardState, mFwooshID) == 21700);
static_assert(offsetof(BoardState, mKilledYeti) == 22016);
static_assert(offsetof(BoardState, mLevelEntryKind) == 22024);
static_assert(offsetof(BoardState, mCoinStreak) == 22100);
static_assert(offsetof(BoardState, mSunflowersPlanted) == 22112);
static_assert(offsetof(BoardState, mSeed20Planted) == 22122);

class Board : public Kova::Widget, public Kova::ButtonListener, public BoardState {
public:
    TurvApp* mApp;
    ZelLib::DataArray<Zombie> mZombies;
    ZelLib::DataArray<Plant> mPlants;
    ZelLib::DataArray<Projectile> mProjectiles;
    ZelLib::DataArray<Coin> mCoins;
    ZelLib::DataArray<DoziMower> mDoziMowers;
    ZelLib::DataArray<GridItem> mGridItems;
    CursorObject* mCursorObject = nullptr;
    CursorPreview* mCursorPreview = nullptr;
    MessageWidget* mAdvice = nullptr;
    SeedBank* mSeedBank = nullptr;
    GameButton* mMenuButton = nullptr;
    GameButton* mStoreButton = nullptr;
    bool mTouchHandled = false;
    int mTouchX = -1;
    int mTouchY = -1;
    bool mDebugPresentLoot = false;
    CutScene* mCutScene = nullptr;
    Challenge* mChallenge = nullptr;
    int mNextDebugZombieType = 0;
    int mOverlapZombiesSkipped = 0;
    // The touch belongs to a button or a coin, not to the dozi.
    bool mTouchNotForBoard = false;
    // Set once the first coin of first-time level 11 has dropped.
    bool mFirstCoinDropped = false;

    // A dozi cell in board units: its column's width, the row's height of a five-row board and
    // of a six-row or roof board.
    static constexpr int kColumnWidth = 80;
    static constexpr int kRowHeight = 100;
    static constexpr int kRowHeight6 = 85;
    static constexpr int kZombiePoolSize = 1024;
    static constexpr int kPlantPoolSize = 1024;
    static constexpr int kProjectilePoolSize = 1024;
    static constexpr int kCoinPoolSize = 1024;
    static constexpr int kDoziMowerPoolSize = 32;
    static constexpr int kGridItemPoolSize = 128;

    // Construction and teardown: Board.cpp.
    explicit Board(TurvApp* app);
    ~Board() override;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Widget operations: Board.cpp; Update and PostUpdate in BoardUpdate.cpp, Draw in
    // BoardDraw.cpp, KeyChar and KeyDown in BoardDebug.cpp, the mouse in BoardTouch.cpp.
    void Update() override;
    void PostUpdate(double elapsed, int updateCount) override;
    void Draw(Kova::Graphics* g) override;
    void KeyChar(wchar_t ch) override;
    void KeyDown(Kova::KeyCode key) override;
    void KeyUp(Kova::KeyCode key) override;
    void MouseMove(int x, int y) override;
    void MouseDown(int x, int y, int clickCount) override;
    void MouseUp(int x, int y, int clickCount) override;
    void MouseDrag(int x, int y) override;
    Kova::TRect<int> GetInsetRect() override;
    void ButtonPress(int id) override;
    void ButtonMouseEnter(int id) override;
    void ButtonMouseLeave(int id) override;

    // Teardown of what the board holds outside itself; before the board is deleted (Board.cpp).
    void DisposeBoard();

    // Iterators (Board.cpp): start with a null item; each call moves to the next live item in
    // slot order.
    bool IteratePlants(Plant*& plant);
    bool IterateZombies(Zombie*& zombie);
    bool IterateProjectiles(Projectile*& projectile);
    bool IterateCoins(Coin*& coin);
    bool IterateDoziMowers(DoziMower*& mower);
    bool IterateGridItems(GridItem*& item);
    bool IterateParticles(ZelParticleSystem*& system);
    bool IterateReanimations(Reanimation*& reanim);

    // Counts and lookups over the pools: Board.cpp.
    int CountPlantByType(SeedType seed);
    int CountCoinByType(CoinType type);
    Zombie* GetBossZombie();
    DoziMower* GetBottomDoziMower();
    int CountUntriggerDoziMowers();
    DoziMower* FindDoziMowerInRow(int row);
    int GetGraveStoneCount();
    bool CanAddGraveStoneAt(int column, int row);
    GridItem* GetRake();
    GridItem* GetGridItemAt(GridItemType type, int column, int row);
    GridItem* GetLadderAt(int column, int row);
    GridItem* GetSquirrelAt(int column, int row);
    GridItem* GetScaryPotAt(int column, int row);
    GridItem* GetCraterAt(int column, int row);
    GridItem* GetGraveStoneAt(int column, int row);
    ZombieID ZombieGetID(Zombie* zombie);
    Zombie* ZombieGet(ZombieID id);
    Zombie* ZombieTryToGet(ZombieID id);
    void RemoveParticleByType(ParticleEffect effect);
    void ResetFPSStats();
    void UpdateCursor();

    // Geometry of the dozi in the board's logic space: BoardGeometry.cpp.
    int GridToPixelX(int column, int row);
    int GridToPixelY(int column, int row);
    int PixelToGridX(int x, int y);
    int PixelToGridY(int x, int y);
    int PixelToGridXKeepOnBoard(int x, int y);
    int PixelToGridYKeepOnBoard(int x, int y);
    float GetPosYBasedOnRow(float x, int row);
    bool IsPoolSquare(int column, int row);
    int GetIceZPos(int row);
    bool IsIceAt(int column, int row);
    static int MakeRenderOrder(int layer, int row, int z);

    // Stage predicates and fog: BoardGeometry.cpp.
    bool StageIsNight();
    bool StageHasPool();
    bool StageHasRoof();
    bool StageHas6Rows();
    bool StageHasFog();
    bool StageHasGraveStones();
    bool StageHasZombieWalkInFromRight();
    bool RowCanHaveZombies(int row);
    int LeftFogColumn();
    void UpdateFog(int steps);
    void ClearFogAroundPlant(Plant* plant, int radius, int steps);
    void UpdateFogOffset();

    // Level set-up: BoardLevelSetup.cpp.
    void InitLevel();
    void PickBackground();
    void LoadBackgroundImages();
    int GetLevelRandSeed();
    void AddGraveStones(int column, int count, Kova::MTRand& generator);
    GridItem* AddAGraveStone(int column, int row);
    GridItem* AddACrater(int column, int row);
    GridItem* AddALadder(int column, int row);
    void StartLevel();
    void InitDoziMowers();
    void PlaceRake();
    void InitSurvivalStage();
    bool HasConveyorBeltSeedBank();
    int GetNumSeedsInBank();
    bool ChooseSeedsOnCurrentLevel();
    unsigned SeedNotRecommendedForLevel(SeedType seed);
    bool PlantUsesAcceleratedPricing(SeedType seed);
    int GetCurrentPlantCost(SeedType seed, SeedType imitater);

    // The frame update: BoardUpdate.cpp.
    void UpdateGame();
    void UpdateGameObjects();
    void ProcessDeleteQueue();
    void Pause(bool pause);
    void UpdateLayers();
    void UpdateGridItems();
    void UpdateIce();
    void UpdateFwoosh();
    void DoFwoosh(int row);
    void FreezeEffectsForCutscene(bool freeze);
    void ShakeBoard(int amountX, int amountY);
    bool IsScaryPotterZeduTalking();
    bool IsFinalScaryPotterStage();

    // Wave planning (BoardWaves.cpp) and spawning (BoardSpawning.cpp).
    void InitZombieWaves();
    Zombie* AddZombieInRow(ZombieType type, int row, int fromWave);
    void UpdateZombieSpawning();
    void PickSpecialGraveStone();
    bool IsFinalSurvivalStage();
    // The plan of the waves (BoardWaves.cpp).
    void InitZombieWavesForLevel(int level);
    void PickZombieWaves();
    void PickZombieWavesSurvival();
    // -1 when no allowed type fits.
    ZombieType PickZombieType(int points, int wave, ZombiePicker* picker);
    ZombieType PickZombieTypeSurvival(int points, int wave, ZombiePicker* picker, int startPoints,
                                      int picked);
    void PutZombieInWave(ZombieType type, int wave, ZombiePicker* picker);
    void PutInMissingZombies(int wave, ZombiePicker* picker);
    bool CanZombieSpawnOnLevel(ZombieType type, int level);
    ZombieType GetIntroducedZombieType();
    bool IsFlagWave(int wave);
    int GetNumWavesPerFlag();
    int GetNumWavesPerSurvivalStage();
    int GetSurvivalFlagsCompleted();
    static bool IsZombieTypePoolOnly(ZombieType type);
    static bool IsGargantuar(ZombieType type);
    bool IsLastStandFinalStage();
    bool IsLastStandStageWithRepick();
    bool IsSurvivalStageWithRepick();
    // Releasing the waves (BoardSpawning.cpp).
    void NextWaveComing();
    void SpawnZombieWave();
    Zombie* AddZombie(ZombieType type, int fromWave);
    int PickRowForNewZombie(ZombieType type);
    bool RowCanHaveZombieType(int row, ZombieType type);
    void SetupBungeeDrop(BungeeDropGrid* grid);
    void BungeeDropZombie(BungeeDropGrid* grid, ZombieType type);
    bool BungeeIsTargetingCell(int column, int row);
    bool CanAddBobSled();
    void SpawnZombiesFromGraves();
    void SpawnZombiesFromPool();
    void SpawnZombiesFromSky();
    ZombieType PickGraveRisingZombieType(int points);
    // Queries and bulk removal of zombies (BoardSpawning.cpp).
    int TotalZombiesHealthInWave(int wave);
    int CountZombiesOnScreen();
    int GetLiveGargantuarCount();
    bool AreEnemyZombiesOnScreen();
    void RemoveAllZombies();
    void RemoveCutsceneZombies();
    void RemoveZombiesForRepick();
    void StopAllZombieSounds();
    bool DropMiniGamesForLevelAward();

    // Sun, coins and loot: BoardSun.cpp.
    void UpdateSunSpawning();
    Coin* AddCoin(int x, int y, CoinType type, CoinMotion motion);
    void ShowCoinBank();
    void AddSunMoney(int amount);
    bool CanTakeSunMoney(int cost);
    // A refusal buzzes and flashes the sun counter.
    bool TakeSunMoney(int cost);
    int CountSunBeingCollected();
    int CountCoinsBeingCollected();
    bool CanDropLoot();
    void DropLootPiece(int x, int y, int dropFactor);
    bool HasLevelAwardDropped();

    // Planting rules and the plants of a cell: BoardPlanting.cpp.
    void GetPlantsOnDozi(int column, int row, PlantsOnDozi* out);
    Plant* GetTopPlantAt(int column, int row, PlantPriority priority);
    int CanPlantAt(int column, int row, SeedType seed);
    bool IsValidCobCannonSpotHelper(int column, int row);
    bool IsValidCobCannonSpot(int column, int row);
    bool HasValidCobCannonSpot();
    // False for an upgrade plant whose base plant is missing on the dozi.
    bool PlantingRequirementsMet(SeedType seed);
    int CountEmptyPotsOrLilies(SeedType seed);
    void OffsetYForPlanting(int& y, SeedType seed);
    int PlantingPixelToGridX(int x, int y, SeedType seed);
    int PlantingPixelToGridY(int x, int y, SeedType seed);
    Plant* NewPlant(int column, int row, SeedType seed, SeedType imitater);
    Plant* AddPlant(int column, int row, SeedType seed, SeedType imitater);
    void DoPlantingEffects(int column, int row, Plant* plant);
    Plant* FindUmbrellaPlant(int column, int row);
    Plant* GetFlowerPotAt(int column, int row);
    Plant* GetPumpkinAt(int column, int row);
    void KillAllPlantsInRadius(int x, int y, int radius);
    int CountSunFlowers();
    bool IsPlantInGoldWateringCanRange(int x, int y, Plant* plant);
    Projectile* AddProjectile(int x, int y, int renderOrder, int row, ProjectileType type);

    // Touch input and hit testing: BoardTouch.cpp. The route of a touch on the board goes on
    // there from where platform/HostEvents.h leaves it.
    bool CanInteractWithBoardButtons();
    bool MouseHitTest(int x, int y, HitResult* out);
    bool MouseHitTestPlant(int x, int y, HitResult* out);
    Plant* SpecialPlantHitTest(int x, int y);
    HitResult ToolHitTest(int x, int y);
    void HighlightPlantsForCursor(int x, int y);
    static GameObjectType GetGameObjectFromCursor(CursorType cursor);
    bool IsPlantInCursor();
    SeedType GetSeedTypeInCursor();
    bool CanUseGameObject(GameObjectType type);
    // The pickup under a point, the one drawn on top; null when none.
    Coin* CoinHitTest(int x, int y);
    // The garden's snail and tool buttons under a point (usable: the board's buttons may be
    // pressed); none when neither.
    GameObjectType ZenGardenHitTest(int x, int y, bool usable);
    void MouseDownOnCoin(Coin* coin, int x, int y, int clickCount);
    // A release in the garden with a plant or tool held; false when it does not take it.
    bool ZenGardenMouseUp(int x, int y, int clickCount, bool usable);

    // Planting by touch, tools and the cursor: BoardCursor.cpp.
    void MouseUpWithPlant(int x, int y, int clickCount);
    void MouseDownWithTool(int x, int y, int clickCount, CursorType tool);
    void MouseDownCobcannonFire(int x, int y, int clickCount);
    void PickUpTool(GameObjectType tool);
    void ClearCursor();
    void RefreshSeedPacketFromCursor();

    // Level win and loss: the level-end sequence and the saved battle's loading in
    // BoardLevelEnd.cpp, the fade and the achievements in BoardLevelWin.cpp.
    void UpdateLevelEndSequence();
    void FadeOutLevel();
    // True when newly earned.
    bool GrantAchievement(int achievement, bool showMessage);
    bool CheckForPostGameAchievements();
    bool LoadGame(const std::string& fileName);

    // Board interface drawing: BoardInterface.cpp.
    // The period, in steps, of the flashing colour of a button the tutorial points at (and of
    // the Zen garden's tool under the cursor).
    static constexpr int kFlashPeriod = 75;
    int GetSeedPacketPositionY(int index);
    void DrawUITop(Kova::Graphics* g);
    void DrawUIBottom(Kova::Graphics* g);
    void DrawUICoinBank(Kova::Graphics* g);
    void DrawTopRightUI(Kova::Graphics* g);
    void DrawShovel(Kova::Graphics* g);
    Kova::TRect<int> GetShovelButtonRect();

    // The Zen garden's tool bar: BoardZenButtons.cpp.
    void DrawZenButtons(Kova::Graphics* g);
    void DrawZenWheelBarrowButton(Kova::Graphics* g, int yOffset);
    Kova::TRect<int> GetZenUIRect();
    Kova::TRect<int> GetZenButtonRect(GameObjectType tool);

    // The render list (BoardDraw.cpp): built and sorted into list (kRenderListSize entries),
    // its count returned.
    int MakeRenderList(RenderItem* list);
    void DrawGameObjects(Kova::Graphics* g);
    void DrawRenderItem(Kova::Graphics* g, const RenderItem& item, bool pitchBlack);
    void AddBossRenderItem(RenderItem* list, int& count, int limit, Zombie* boss);
    void DrawCursorOnBackground(Kova::Graphics* g);
    void DrawCursorOverlay(Kova::Graphics* g);

    // Backdrop and dozi overlays: BoardBackdrop.cpp.
    void DrawBackdrop(Kova::Graphics* g);
    void DrawHouseDoorBottom(Kova::Graphics* g);
    void DrawHouseDoorTop(Kova::Graphics* g);
    void DrawFog(Kova::Graphics* g);
    void DrawIce(Kova::Graphics* g, int row);
    // The opacity of an ice trail with framesLeft frames before it melts (a lasting trail's
    // timer stands at the largest int).
    static int IceTrailAlpha(int framesLeft);
    void DrawCelHighlight(Kova::Graphics* g, int column, int row);
    void DrawFadeOut(Kova::Graphics* g);

    // Tutorial and advice: the tutorial and DisplayAdvice in BoardTutorial.cpp, the rest of the
    // advice in BoardAdvice.cpp.
    void UpdateTutorial();
    void SetTutorialState(TutorialState state);
    void DisplayAdvice(const KovaString& text, MessageStyle style, AdviceType type,
                       Kova::Image* image = nullptr, int offsetY = 0);
    void DisplayAdviceAgain(const KovaString& text, MessageStyle style, AdviceType type);
    // Clears the advice when it shows that type (ADVICE_NONE: any).
    void ClearAdvice(AdviceType type);
    void ClearAdviceImmediately();

    // Progress meter: BoardProgressMeter.cpp.
    void UpdateProgressMeter();
    bool HasProgressMeter();
    bool ProgressMeterHasFlags();
    void DrawProgressMeter(Kova::Graphics* g);
    void DrawLevel(Kova::Graphics* g);

    // Developer keys: BoardDebug.cpp.
    void DoTypingCheck(Kova::KeyCode key);
    // Hidden modes: set in the board and in the application together.
    void SetMustacheMode(bool on);
    void SetSuperMowerMode(bool on);
    void SetFutureMode(bool on);
    void SetPinataMode(bool on);
    void SetDanceMode(bool on);
    void SetDaisyMode(bool on);
    void SetVarnelMode(bool on);
    // The three stages of KeyChar: the Zen garden's keys, the keys of every scene, the keys
    // while playing; the first two say whether the key's handling ends.
    bool ZenGardenDebugKey(wchar_t ch);
    bool AnySceneDebugKey(wchar_t ch);
    void PlayingDebugKey(wchar_t ch);
    bool BossDebugKey(wchar_t ch);
    ZombieType DebugZombieKeyType(wchar_t ch);
    bool DebugSkipLevel(bool toEnd);
    void DebugWinLevel(bool lastWave, bool removeZombies);
    bool DebugPlant(int column, int row, std::initializer_list<SeedType> seeds);
    void DebugFillDozi();

    // Combat: hit tests, damage by area, the projectiles' targets (BoardZombieQueries.cpp).
    // The live zombie whose hit rectangle holds the point, nearest the front.
    Zombie* ZombieHitTest(int x, int y);
    // While the render list is built: whether a zombie looks exactly like one already drawn
    // (drawn holds a flag per live zombie, index is this zombie's).
    bool ZombieOccupySameSpace(Zombie* zombie, int index, bool* drawn);
    // Burns or blasts every zombie in reach of the circle; the number killed.
    int KillAllZombiesInRadius(int row, int x, int y, int radius, int rowRange, bool burn,
                               int damageRangeFlags, Zombie* alwaysHit);

    // The end of a level and the saved battle: BoardLevelEnd.cpp; the puzzle streak and the
    // survival score in BoardLevelWin.cpp, the tutorial arrow in BoardTutorial.cpp.
    void ZombiesWon(Zombie* zombie);
    void CompleteEndLevelSequenceForSaving();
    void PuzzleSaveStreak();
    void SurvivalSaveScore();
    bool NeedSaveGame();
    // Writes the battle, or during the level-end sequence books the win and leaves no file.
    void TryToSaveGame();
    // False (and a warning) when the file could not be written.
    bool SaveGame(const std::string& fileName);
    // Arrow positions are screen pixels.
    void TutorialArrowShow(int x, int y);
    void TutorialArrowRemove();
    // Set once the win was booked by a stop during the level-end sequence, with what the
    // booking found, so the level's end does not book it again.
    bool mWinBooked = false;
    bool mWinBookedAchievements = false;
    bool mWinBookedNewlyBeaten = false;

private:
    // BoardGeometry.cpp.
    bool IsZenGardenGrid();
    // BoardUpdate.cpp.
    int FrameStep();
    ParticleSystemID StartPoolSparkle();
    void UnfreezePoolSparkle();
};

// A rectangle test of zombies against plants and projectiles: the width of the horizontal
// overlap, negative for the gap between them.
int GetRectOverlap(const Kova::TRect<int>& a, const Kova::TRect<int>& b);
bool GetCircleRectOverlap(int centerX, int centerY, int radius, const Kova::TRect<int>& rect);

// Clears what the board remembers per player; when a profile is taken up.
void BoardInitForPlayer();
extern bool gShownMoreSunTutorial;

extern const Kova::Color ZOMBIE_MINDCONTROLLED_COLOR;
extern const Kova::Color ZOMBIE_MINDCONTROLLED_COLOR_PEA;
