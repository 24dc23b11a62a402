// Releasing the garden's tools over its plants, the tools at work, the glove, the tool bar that
// hides when the player is idle, and the steps of the first visit's tutorial.
#include "game/app/LayoutConstants.h"
#include "game/app/ReanimTrackIds.h"
#include "game/effects/Reanimation.h"
#include "game/minigames/Challenge.h"
#include "game/objects/CursorObject.h"
#include "game/objects/GridItem.h"
#include "tests/game/minigames/ZenGardenFixture.h"

class ZenGardenTools : public ZenGardenFixture {
protected:
    // The screen point over a board plant's middle.
    static int ScreenX(Plant* plant) { return Kova::Scale(plant->mX + 40); }
    static int ScreenY(Plant* plant) { return Kova::Scale(plant->mY + 40); }

    GridItem* Tool()
    {
        GridItem* item = nullptr;
        while (mApp->mBoard->IterateGridItems(item))
            if (item->mGridItemType == GRIDITEM_ZEN_TOOL)
                return item;
        return nullptr;
    }

    // Holds a tool and releases it over a plant.
    void Release(CursorType tool, Plant* plant)
    {
        mApp->mBoard->mCursorObject->mCursorType = tool;
        mGarden.MouseDownWithTool(ScreenX(plant), ScreenY(plant), tool);
    }

    // The tool's animation has played: the next garden step applies it.
    void FinishTool(GridItem* tool)
    {
        if (Reanimation* anim = mApp->ReanimationTryToGet(tool->mGridItemReanimID))
            anim->mLoopCount = 2;
        mGarden.ZenToolUpdate(tool);
    }
};

TEST_F(ZenGardenTools, EachCareToolWorksWhenItsAnimationEndsAndUsesUpItsSupply)
{
    Board* board = Garden();
    const struct {
        CursorType tool;
        int state;
        int supply; // purchase slot, or 0
        PottedPlantNeed need;
    } cases[] = {
        {CURSOR_TYPE_WATERING_CAN, 14, 0, PLANTNEED_WATER},
        {CURSOR_TYPE_FERTILIZER, 15, 19, PLANTNEED_FERTILIZER},
        {CURSOR_TYPE_BUG_SPRAY, 16, 20, PLANTNEED_BUGSPRAY},
        {CURSOR_TYPE_PHONOGRAPH, 17, 0, PLANTNEED_PHONOGRAPH},
    };
    const long now = ZenGarden::Now();
    int spot = 0;
    for (const auto& c : cases) {
        // Two columns apart, clear of the coins the care before paid.
        PottedPlant& record =
            Record(SEED_SQUASH, c.need == PLANTNEED_FERTILIZER ? 2 : 3, 2 * spot, 1);
        record.mWateredTime = int(now - 100);
        record.mCaredTime = int(now - 3 * 86400);
        record.mWaterings = c.need == PLANTNEED_WATER ? 0 : record.mWateringsPerStage;
        record.mExtraNeed = c.need >= PLANTNEED_BUGSPRAY ? c.need : 0;
        ASSERT_EQ(mGarden.GetPlantsNeed(&record), c.need) << c.state;
        if (c.supply)
            mProfile.mPurchases[c.supply] = 1003;
        const PottedPlant before = record;
        Release(c.tool, BoardPlantOf(spot));
        GridItem* tool = Tool();
        ASSERT_NE(tool, nullptr) << c.state;
        EXPECT_EQ(int(tool->mGridItemState), c.state);
        EXPECT_EQ(board->mCursorObject->mCursorType, CURSOR_TYPE_NORMAL);
        if (c.supply) {
            EXPECT_EQ(mProfile.mPurchases[c.supply], 1002) << "used up on release";
        }
        EXPECT_EQ(0, std::memcmp(&record, &before, sizeof record)) << "nothing until it ends";
        FinishTool(tool);
        EXPECT_EQ(Tool(), nullptr);
        EXPECT_NE(mGarden.GetPlantsNeed(&record), c.need) << c.state;
        ++spot;
    }
}

// The golden can named its clip with a plain string, which the animation's lookup (by interned
// id) never matches, so the can poured its whole animation from its first track instead of the
// wide watering.
TEST_F(ZenGardenTools, TheGoldenCanPlaysItsWideWatering)
{
    Garden();
    Record(SEED_SQUASH, 3, 0, 1);
    mProfile.mPurchases[18] = 1; // the golden watering can
    Release(CURSOR_TYPE_WATERING_CAN, BoardPlantOf(0));
    GridItem* tool = Tool();
    ASSERT_NE(tool, nullptr);
    Reanimation* can = mApp->ReanimationTryToGet(tool->mGridItemReanimID);
    ASSERT_NE(can, nullptr);
    ASSERT_TRUE(can->TrackExists(ReanimTrackId_anim_water_area));
    EXPECT_TRUE(can->IsAnimPlaying(ReanimTrackId_anim_water_area));
}

TEST_F(ZenGardenTools, AToolThatDoesNotMatchTheNeedChangesNothing)
{
    Board* board = Garden();
    PottedPlant& record = Record(SEED_SUNFLOWER, 0, 2, 2);
    const PottedPlant before = record;
    Release(CURSOR_TYPE_PHONOGRAPH, BoardPlantOf(0));
    FinishTool(Tool());
    EXPECT_EQ(0, std::memcmp(&record, &before, sizeof record));
    // Over no plant the tool is put away without working.
    board->mCursorObject->mCursorType = CURSOR_TYPE_WATERING_CAN;
    mGarden.MouseDownWithTool(1, 1, CURSOR_TYPE_WATERING_CAN);
    EXPECT_EQ(Tool(), nullptr);
    EXPECT_EQ(board->mCursorObject->mCursorType, CURSOR_TYPE_NORMAL);
}

TEST_F(ZenGardenTools, LeavingAppliesAToolStillAtWork)
{
    Garden();
    PottedPlant& record = Record(SEED_SUNFLOWER, 0, 2, 2);
    Release(CURSOR_TYPE_WATERING_CAN, BoardPlantOf(0));
    ASSERT_NE(Tool(), nullptr);
    mGarden.LeaveGarden(false);
    EXPECT_EQ(record.mWaterings, 1);
    EXPECT_EQ(Tool(), nullptr);
}

TEST_F(ZenGardenTools, TheGloveMovesAPlantWithItsPot)
{
    Board* board = Garden();
    PottedPlant& record = Record(SEED_CACTUS, 2, 0, 0);
    Plant* plant = BoardPlantOf(0);
    Release(CURSOR_TYPE_GLOVE, plant);
    EXPECT_EQ(board->mCursorObject->mCursorType, CURSOR_TYPE_PLANT_FROM_GLOVE);
    EXPECT_EQ(board->mPlants.DataArrayTryToGet(board->mCursorObject->mGlovePlantID), plant);
    mGarden.MovePlant(plant, 5, 3);
    EXPECT_EQ(record.mSpotX, 5);
    EXPECT_EQ(record.mSpotY, 3);
    EXPECT_EQ(plant->mX, 575);
    EXPECT_EQ(plant->mY, 433);
    Plant* pot = board->GetTopPlantAt(5, 3, TOPPLANT_ONLY_UNDER_PLANT);
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->mSeedType, SEED_FLOWER_POT);
    EXPECT_EQ(pot->mX, 575);
    EXPECT_EQ(board->GetTopPlantAt(0, 0, TOPPLANT_ANY), nullptr);
}

TEST_F(ZenGardenTools, TheToolBarHidesAfterThreeThousandIdleSteps)
{
    Board* board = Garden();
    Challenge* rules = board->mChallenge;
    EXPECT_EQ(rules->mChallengeStateCounter, 3000);
    for (int i = 0; i < 3000; ++i)
        mGarden.ZenGardenUpdate(true);
    EXPECT_EQ(rules->mChallengeState, STATECHALLENGE_ZEN_FADING);
    EXPECT_EQ(rules->mChallengeStateCounter, 50);
    // A held tool brings it back and keeps the count full.
    board->mCursorObject->mCursorType = CURSOR_TYPE_GLOVE;
    mGarden.ZenGardenUpdate(true);
    EXPECT_EQ(rules->mChallengeState, STATECHALLENGE_NORMAL);
    EXPECT_EQ(rules->mChallengeStateCounter, 3000);
    // So does a press.
    board->mCursorObject->mCursorType = CURSOR_TYPE_NORMAL;
    rules->mChallengeState = STATECHALLENGE_ZEN_FADING;
    HitResult nothing;
    mGarden.MouseDownZenGarden(1, 1, 1, &nothing);
    EXPECT_EQ(rules->mChallengeState, STATECHALLENGE_NORMAL);
}

TEST_F(ZenGardenTools, TheTutorialGoesFromWateringToTheShopToFertilizer)
{
    Board* board = Garden();
    Record(SEED_CACTUS, 1);
    mGarden.SetupForZenTutorial(false);
    EXPECT_EQ(mProfile.mNumPottedPlants, 0) << "the tutorial starts from an empty garden";
    EXPECT_TRUE(mGarden.mIsTutorial);
    PottedPlant& first = Record(SEED_MARIGOLD, 0, 3, 1);
    first.mWateringsPerStage = 1;
    PottedPlant& second = Record(SEED_MARIGOLD, 0, 4, 1);
    second.mWateringsPerStage = 1;

    board->mTutorialState = TutorialState(23);
    mGarden.PlantWatered(BoardPlantOf(0));
    EXPECT_EQ(int(board->mTutorialState), 24);
    EXPECT_EQ(ZenGarden::Now() - first.mWateredTime, 9);
    mGarden.PlantWatered(BoardPlantOf(1));
    // Watered 9 seconds back: fertilizer is wanted 7 seconds later, here at once.
    first.mWateredTime -= 7;
    mGarden.ZenGardenUpdate(true);
    EXPECT_EQ(int(board->mTutorialState), 25);

    mGarden.OpenStore();
    EXPECT_EQ(mProfile.mPurchases[19], 1005);
    EXPECT_EQ(int(board->mTutorialState), 26);

    // One plant grown does not end it; running out refills five bags.
    mProfile.mPurchases[19] = 1000;
    mGarden.PlantFertilized(BoardPlantOf(0));
    mGarden.DoFeedingTool(0, 0, GridItemState(15));
    EXPECT_EQ(int(board->mTutorialState), 26);
    EXPECT_EQ(mProfile.mPurchases[19], 1005);
    mGarden.PlantFertilized(BoardPlantOf(1));
    mGarden.DoFeedingTool(0, 0, GridItemState(15));
    EXPECT_EQ(int(board->mTutorialState), 27);
}
