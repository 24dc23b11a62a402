// The Zen garden: the player's potted plants on three gardens, their needs and growth in real
// time, the care tools, the wheelbarrow, Duvudu the snail, the tutorial and the plant sale. Made
// on the loading thread and deleted through its virtual destructor.
#pragma once

#include <cstdint>

#include "game/app/PlayerInfo.h"
#include "game/effects/ZelFoley.h"
#include "game/objects/Coin.h"

class Board;
class Plant;
class GridItem;
class TurvApp;
struct HitResult;
enum CursorType : int32_t;
enum SeedType : int32_t;
enum GridItemState : int32_t;
namespace Kova {
class Graphics;
}

enum GardenType : int32_t {
    GARDEN_MAIN = 0,
    GARDEN_MUSHROOM = 1,
    GARDEN_WHEELBARROW = 2,
    GARDEN_AQUARIUM = 3,
};

enum PottedPlantAge : int32_t {
    PLANTAGE_SPROUT = 0,
    PLANTAGE_SMALL = 1,
    PLANTAGE_MEDIUM = 2,
    PLANTAGE_FULL = 3,
};

enum PottedPlantNeed : int32_t {
    PLANTNEED_NONE = 0,
    PLANTNEED_WATER = 1,
    PLANTNEED_FERTILIZER = 2,
    PLANTNEED_BUGSPRAY = 3,
    PLANTNEED_PHONOGRAPH = 4,
};

// One garden spot: its picture position in the board's 800 x 600 space and its cell.
struct SpecialGridPlacement {
    int mPixelX;
    int mPixelY;
    int mGridX;
    int mGridY;
};

class ZenGarden {
public:
    static constexpr int kNumPossibleSeeds = 40;
    static constexpr int kMainGardenSpots = 32;

    TurvApp* mApp = nullptr;
    Board* mBoard = nullptr;
    bool mBoardState = false;
    GardenType mGardenType = GARDEN_MAIN;
    bool mIsTutorial = false;
    bool mTutorialFromMenu = false;
    // Steps since the garden was entered or last switched; its tool buttons wait for 30.
    int mGardenTimer = 0;
    int mPossibleSeeds[kNumPossibleSeeds] = {};
    int mNumPossibleSeeds = 0;
    GridItemState mDuvuduPrevState{};
    Plant* mPlantForSale = nullptr;

    ZenGarden();
    virtual ~ZenGarden() = default;
    ZenGarden(const ZenGarden&) = delete;
    ZenGarden& operator=(const ZenGarden&) = delete;

    // ---- Gardens, spots and records ----
    // The spot table of the board's background, or null (count 0) outside the gardens.
    const SpecialGridPlacement* GetSpecialGridPlacements(int& count);
    int GridToPixelX(int column, int row);
    int GridToPixelY(int column, int row);
    int PixelToGridX(int x, int y);
    int PixelToGridY(int x, int y);
    PlayerInfo* Profile();
    PottedPlant* PottedPlantFromIndex(int index);
    // The record a board plant stands for, or null.
    PottedPlant* PottedPlantOf(Plant* plant);
    int PickRandomSeedType();
    void AddPottedPlant(PottedPlant* plant);
    void AddPottedPlant(PottedPlant* plant, int x, int y);
    // A free spot of the main garden; false when every spot is taken.
    bool FindOpenZenGardenSpot(int& x, int& y);
    bool HasOpenZenGardenSpot();
    bool IsZenGardenFull(bool countPresents);
    // Whether a zombie's loot may be a potted plant or chocolate for the garden.
    bool CanDropPottedPlantLoot();
    Plant* PlacePottedPlant(int index, bool fresh);
    void RemovePottedPlant(Plant* plant);
    void ZenGardenInitLevel(bool switching);
    void LeaveGarden(bool switching);
    void ZenGardenStart();
    void ZenGardenUpdate(bool firstCallOfStep);
    void DrawBackdrop(Kova::Graphics* g);
    // A plant of the profile in its pot at (x, y); smallPot draws the pot at half scale.
    void DrawPottedPlant(Kova::Graphics* g, float x, float y, PottedPlant* plant, float scale,
                         bool withPot, bool smallPot, bool unused);
    // The plant in its pot at the size of shop tiles and presents.
    void DrawPottedPlantIcon(Kova::Graphics* g, float x, float y, PottedPlant* plant, bool unused);
    int ZenPlantOffsetX(PottedPlant* plant);
    static float PlantPottedDrawHeightOffset(SeedType seed, float scale, bool inPot, int variation);

    // ---- Needs, growth and the wall clock (a time of 0 means now) ----
    static int64_t Now();
    bool WasPlantFertilizedInLastHour(PottedPlant* plant);
    bool WasPlantNeedFulfilledToday(PottedPlant* plant, int64_t t);
    bool PlantShouldRefreshNeed(PottedPlant* plant);
    bool PlantHighOnChocolate(PottedPlant* plant, int64_t t);
    int PlantGetMinutesSinceHappy(Plant* plant, int64_t t);
    PottedPlantNeed GetPlantsNeed(PottedPlant* plant);
    int CountPlantsNeedingFertilizer();
    bool AllPlantsHaveBeenFertilized();
    void PlantWatered(Plant* plant);
    void PlantFertilized(Plant* plant);
    void PlantFulfillNeed(Plant* plant);
    void FeedChocolateToPlant(Plant* plant);
    void PottedPlantUpdate(Plant* plant);
    void PlantUpdateProduction(Plant* plant);
    void PlantSetLaunchCounter(Plant* plant, int64_t t);
    void SetPlantAnimSpeed(Plant* plant);
    void UpdatePlantEffectState(Plant* plant);
    void AddHappyEffect(Plant* plant);
    void RemoveHappyEffect(Plant* plant);
    void DrawPlantOverlay(Kova::Graphics* g, Plant* plant);
    void RefreshPlantNeeds(PottedPlant* plant);
    void UpdatePlantNeeds();
    void CheckForEnlightenment();
    void CheckForGreenFingers();
    void ResetPlantTimers(PottedPlant* plant);
    void SaveGardenProductionState();
    bool CheckForCheater();
    void CollectCoinsOnResume(PlayerInfo* profile);
    Plant* GetNextPlantToProduce(int64_t seconds, int64_t t);
    void UpdatePlantLaunchCounters(int steps, int64_t t);

    // ---- Tools, the wheelbarrow and the snail ----
    bool MouseDownZenGarden(int x, int y, int clicks, HitResult* hit);
    void MouseDownWithFeedingTool(int x, int y, CursorType tool);
    void ZenToolUpdate(GridItem* tool);
    void DoFeedingTool(int x, int y, GridItemState state);
    void MouseDownWithEmptyWheelBarrow(Plant* plant);
    void UpdateZenCursor();
    bool HasPurchasedDuvudu();
    bool ShouldDuvuduBeAwake();
    bool IsDuvuduHighOnChocolate();
    bool CanDropChocolate();
    void ResetDuvuduTimers();
    void WakeDuvudu();
    void AddDuvudu();
    void DuvuduUpdate(GridItem* snail);
    void DuvuduPickGoal(GridItem* snail);
    void DuvuduStartFallingAsleep(GridItem* snail);
    void DuvuduFinishFallingAsleep(GridItem* snail, int blend);
    void DuvuduWakeUp(GridItem* snail);
    void DuvuduAnimRateUpdate(GridItem* snail);
    void UpdateDuvuduMotionTrail(GridItem* snail, bool onChocolate);

    // ---- Tutorial, Rezuv Zedu, the shop and the sale ----
    void SetupForZenTutorial(bool fromMainMenu);
    // Rezuv Zedu's next line in the garden.
    void AdvanceRezuvZeduDialog();
    void ShowTutorialArrowOnWateringCan();
    virtual void BackFromStore();
    void MouseDownWithMoneySign(Plant* plant);
    int GetPlantSellPrice(Plant* plant);
    // What Rezuv Zedu pays for a potted plant, in stored coins.
    static int SellPrice(const PottedPlant& plant);
    // The coin a watering throws, and the one a sprout's growth into a small plant throws.
    static constexpr CoinType kWateringCoin = COIN_SILVER;
    static constexpr CoinType kSproutGrowthCoin = COIN_GOLD;
    void DoPlantSale(bool sell);

    // What the board's touches ask of the garden. Virtual, so that the board's routing can be
    // followed without a garden behind it.
    virtual void GotoNextGarden();
    virtual void OpenStore();
    virtual void MovePlant(Plant* plant, int column, int row);
    virtual void MouseDownWithFullWheelBarrow(int x, int y);
    virtual void MouseDownWithTool(int x, int y, CursorType tool);
    // The potted plant carried in the wheelbarrow, or null.
    virtual PottedPlant* GetPottedPlantInWheelbarrow();
    // The snail's grid item, or null.
    virtual GridItem* GetDuvudu();
    virtual bool IsDuvuduSleeping();
    virtual bool PlantCanBeWatered(Plant* plant);
    virtual bool PlantCanHaveChocolate(Plant* plant);

private:
    // Plays a foley sound through the application, when there is one.
    void Foley(FoleyType foley);
    void Sample(int sound);
    // A coin relative to a plant, thrown as a zombie's loot is.
    void PlantCoin(Plant* plant, int dx, int dy, int coinType);
    Plant* PotUnder(Plant* plant);
    bool ZenGardenShown();
    bool StoreOpen();
    void UpdateToolBarIdle();
    void UpdateTutorialStore();
    void TutorialFertilizerStep();
};
