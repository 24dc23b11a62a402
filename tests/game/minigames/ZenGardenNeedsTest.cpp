// What a potted plant wants and when, what each kind of care does, its coins, and the rules of
// the wall clock: a clock moved while away, stamps from the future, the snail's coins.
#include "game/app/TurvCommon.h"
#include "game/menus/StoreScreen.h"
#include "game/objects/Coin.h"
#include "tests/game/minigames/ZenGardenFixture.h"
#include "tests/support/FakeClock.h"

class ZenGardenNeeds : public ZenGardenFixture {
protected:
    // A record of the profile not shown on any board.
    PottedPlant Loose(int seed, int age, int garden = GARDEN_MAIN)
    {
        PottedPlant plant;
        plant.InitializePottedPlant(seed);
        plant.mAge = age;
        plant.mGarden = garden;
        plant.mWateringsPerStage = 3;
        return plant;
    }
};

TEST_F(ZenGardenNeeds, TheFirstRuleThatAppliesGivesTheNeed)
{
    Garden();
    const int64_t now = ZenGarden::Now();
    struct Case {
        const char* what;
        PottedPlant plant;
        PottedPlantNeed need;
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, PottedPlant plant, PottedPlantNeed need) {
        cases.push_back({what, plant, need});
    };
    PottedPlant p = Loose(SEED_SUNFLOWER, 0);
    p.mWateredTime = int(now - 15);
    add("watered 15 s ago", p, PLANTNEED_NONE);
    p.mWateredTime = int(now - 16);
    add("watered 16 s ago", p, PLANTNEED_WATER);
    p.mWaterings = 3;
    add("watered enough", p, PLANTNEED_FERTILIZER);
    p.mFertilizedTime = int(now - 3599);
    add("fertilized within the hour", p, PLANTNEED_NONE);
    add("in the wheelbarrow", Loose(SEED_SUNFLOWER, 0, GARDEN_WHEELBARROW), PLANTNEED_NONE);
    add("a grown nocturnal plant sleeps in the main garden", Loose(SEED_PUFF_SHROOM, 1),
        PLANTNEED_NONE);
    add("a nocturnal sprout in the main garden", Loose(SEED_PUFF_SHROOM, 0), PLANTNEED_WATER);
    add("a small aquatic plant in the aquarium", Loose(SEED_LILY_PAD, 1, GARDEN_AQUARIUM),
        PLANTNEED_FERTILIZER);
    add("a small aquatic plant elsewhere", Loose(SEED_LILY_PAD, 1), PLANTNEED_NONE);
    add("a small sea-shroom in the mushroom garden", Loose(SEED_SEA_SHROOM, 1, GARDEN_MUSHROOM),
        PLANTNEED_FERTILIZER);
    PottedPlant full = Loose(SEED_SQUASH, 3);
    full.mWaterings = 3;
    full.mWateredTime = int(now - 100);
    full.mExtraNeed = PLANTNEED_BUGSPRAY;
    full.mCaredTime = int(now - 3 * 86400);
    add("full-grown with an extra need", full, PLANTNEED_BUGSPRAY);
    full.mExtraNeed = 0;
    add("full-grown without one wants water", full, PLANTNEED_WATER);
    full.mCaredTime = int(now - 100);
    add("full-grown cared for today", full, PLANTNEED_NONE);
    PottedPlant old = Loose(SEED_SQUASH, 3);
    old.mWaterings = 3;
    old.mWateredTime = int(now - 3 * 86400);
    old.mCaredTime = int(now - 3 * 86400);
    old.mExtraNeed = PLANTNEED_BUGSPRAY;
    add("full-grown, due for a refresh", old, PLANTNEED_NONE);
    old.mTimersReset = 1;
    add("due, but its timers were reset", old, PLANTNEED_BUGSPRAY);
    for (Case& c : cases)
        EXPECT_EQ(mGarden.GetPlantsNeed(&c.plant), c.need) << c.what;
}

TEST_F(ZenGardenNeeds, ANeedRefreshesOnlyOnALaterCalendarDay)
{
    Garden();
    const int64_t now = ZenGarden::Now();
    const platform::LocalTime local = platform::ToLocalTime(now);
    const int64_t sinceMidnight = local.hour * 3600 + local.minute * 60 + local.second;
    PottedPlant plant = Loose(SEED_SQUASH, 3);
    plant.mWaterings = 3;
    plant.mCaredTime = int(now - 25 * 3600);
    // Watered just before the last midnight, more than an hour ago.
    plant.mWateredTime = int(now - sinceMidnight - 60);
    EXPECT_EQ(mGarden.PlantShouldRefreshNeed(&plant), sinceMidnight + 60 >= 3600);
    // Watered today (more than an hour ago when the day allows it): no refresh.
    if (sinceMidnight > 3700) {
        plant.mWateredTime = int(now - 3650);
        EXPECT_FALSE(mGarden.PlantShouldRefreshNeed(&plant));
    }
    // Watered two days ago: a land plant wants water again, an aquatic one its extra need.
    plant.mWateredTime = int(now - 2 * 86400);
    plant.mExtraNeed = PLANTNEED_BUGSPRAY;
    mGarden.RefreshPlantNeeds(&plant);
    EXPECT_EQ(plant.mWaterings, 0);
    EXPECT_EQ(plant.mExtraNeed, 0);
    PottedPlant kelp = Loose(SEED_TANGLE_KELP, 3, GARDEN_AQUARIUM);
    kelp.mCaredTime = int(now - 25 * 3600);
    kelp.mWateredTime = int(now - 2 * 86400);
    mGarden.RefreshPlantNeeds(&kelp);
    EXPECT_NEAR(kelp.mWateredTime, now, 2);
    EXPECT_TRUE(kelp.mExtraNeed == 3 || kelp.mExtraNeed == 4);
}

TEST_F(ZenGardenNeeds, CareChangesTheRecordAndPaysCoins)
{
    Garden();
    PottedPlant& plant = Record(SEED_SQUASH, 2, 0, 0);
    Plant* onBoard = BoardPlantOf(0);
    mGarden.PlantFertilized(onBoard);
    EXPECT_EQ(plant.mAge, 3);
    EXPECT_EQ(onBoard->mStateCountdown, 100);
    EXPECT_EQ(Coins().size(), 2u); // two diamonds for a full-grown plant
    for (Coin* coin : Coins())
        EXPECT_EQ(coin->mType, COIN_DIAMOND);

    // The first watering of a full-grown plant picks its extra need.
    mGarden.PlantWatered(onBoard);
    EXPECT_EQ(plant.mWaterings, 1);
    EXPECT_TRUE(plant.mExtraNeed == 3 || plant.mExtraNeed == 4);
    EXPECT_LE(ZenGarden::Now() - plant.mWateredTime, 8);

    mGarden.PlantFulfillNeed(onBoard);
    EXPECT_EQ(plant.mCareCount, 1);
    EXPECT_EQ(plant.mExtraNeed, 0);
    EXPECT_TRUE(mGarden.WasPlantNeedFulfilledToday(&plant, 0));
    EXPECT_TRUE(mGarden.PlantCanHaveChocolate(onBoard));
    mGarden.FeedChocolateToPlant(onBoard);
    EXPECT_EQ(onBoard->mLaunchCounter, 200);
    EXPECT_FALSE(mGarden.PlantCanHaveChocolate(onBoard));

    // On chocolate a happy plant counts down two steps at a time and animates fast.
    mGarden.PlantUpdateProduction(onBoard);
    EXPECT_EQ(onBoard->mLaunchCounter, 198);
    Reanimation* body = mApp->ReanimationTryToGet(onBoard->mBodyReanimID);
    ASSERT_NE(body, nullptr);
    EXPECT_GE(body->mAnimRate, 25.0f);
}

TEST_F(ZenGardenNeeds, AHappyPlantProducesCoinsWhenItsCountdownRunsOut)
{
    Garden();
    PottedPlant& plant = Record(SEED_SQUASH, 3, 0, 0);
    Plant* onBoard = BoardPlantOf(0);
    mGarden.PlantFulfillNeed(onBoard);
    const size_t coins = Coins().size();
    onBoard->mLaunchCounter = 2;
    mGarden.PottedPlantUpdate(onBoard);
    EXPECT_EQ(Coins().size(), coins);
    mGarden.PottedPlantUpdate(onBoard);
    EXPECT_EQ(Coins().size(), coins + 1);
    // Cared for just now: the next countdown is 18 to 30 seconds.
    EXPECT_GE(onBoard->mLaunchCounter, 1800);
    EXPECT_LE(onBoard->mLaunchCounter, 3000);
    EXPECT_EQ(int(onBoard->mState), 45);
    (void)plant;
}

TEST_F(ZenGardenNeeds, StampsFromTheFutureResetThePlantsTimers)
{
    Garden();
    PottedPlant& plant = Record(SEED_SQUASH, 3, 0, 0);
    plant.mCaredTime = int(ZenGarden::Now() + 5000);
    mGarden.PottedPlantUpdate(BoardPlantOf(0));
    EXPECT_EQ(plant.mTimersReset, 1);
    EXPECT_LE(plant.mCaredTime, ZenGarden::Now());
    EXPECT_EQ(plant.mWateredTime, 0);
    // A reset plant produces nothing until an extra need is met.
    const size_t coins = Coins().size();
    BoardPlantOf(0)->mLaunchCounter = 1;
    for (int i = 0; i < 3; ++i)
        mGarden.PottedPlantUpdate(BoardPlantOf(0));
    EXPECT_EQ(Coins().size(), coins);
    EXPECT_EQ(BoardPlantOf(0)->mLaunchCounter, 1);
}

TEST_F(ZenGardenNeeds, AClockMovedWhileAwayResetsEveryTimer)
{
    const int64_t now = ZenGarden::Now();
    const int uptime = TurvApp::GetOSTimerSeconds();
    const struct {
        const char* what;
        int64_t savedAgo; // wall-clock seconds since the save
        int uptimeAgo;    // uptime seconds since the save
        bool changed;
    } cases[] = {
        {"an hour forward within a minute of uptime", 3660, 60, true},
        {"a real hour away", 3600, 3600, false},
        {"a reboot (uptime smaller than saved)", 3660, -1000, false},
        {"two minutes of uptime or more", 3660, 120, false},
    };
    Garden();
    for (const auto& c : cases) {
        mProfile.mNumPottedPlants = 0;
        PottedPlant& plant = Record(SEED_SQUASH, 3, 0, 0);
        plant.mCaredTime = int(now - 100);
        mProfile.mZenClockStamp = int(now - c.savedAgo);
        mProfile.mResetClock = uptime - c.uptimeAgo;
        mProfile.mPurchases[25] = int(now - 50);
        EXPECT_EQ(mGarden.CheckForCheater(), c.changed) << c.what;
        EXPECT_EQ(plant.mTimersReset, c.changed ? 1 : 0) << c.what;
        EXPECT_EQ(mProfile.mPurchases[25], c.changed ? 2 : int(now - 50)) << c.what;
    }
    // Before the tutorial is done nothing is checked.
    mProfile.mZenTutorialDone = false;
    mProfile.mZenClockStamp = int(now - 3660);
    mProfile.mResetClock = uptime - 60;
    EXPECT_FALSE(mGarden.CheckForCheater());
}

TEST_F(ZenGardenNeeds, TheAwakeSnailCollectsWhileAwayAndCreditsWhatItKept)
{
    const int64_t now = ZenGarden::Now();
    Garden();
    PottedPlant& plant = Record(SEED_SQUASH, 3, 0, 0);
    plant.mCaredTime = int(now - 300);
    plant.mCareCount = 1;
    Plant* onBoard = BoardPlantOf(0);
    onBoard->mLaunchCounter = 1000; // ten seconds to its next coin
    mProfile.mZenClockStamp = int(now - 100);
    mProfile.mPurchases[25] = int(now - 100); // woken as the player left
    mProfile.mZenCoinsWhileAway = 7;
    const int coins = mProfile.mCoins;
    mGarden.CollectCoinsOnResume(&mProfile);
    // In 100 seconds one coin at least came from the plant, plus the seven kept.
    EXPECT_GE(mProfile.mCoins, coins + 7 + 1);
    EXPECT_EQ(mProfile.mZenCoinsWhileAway, 0);

    // Asleep at the save: nothing is collected but what was kept.
    mProfile.mPurchases[25] = int(now - 10000);
    mProfile.mDuvuduChocolateTime = 0;
    mProfile.mZenCoinsWhileAway = 3;
    onBoard->mLaunchCounter = 1000;
    const int before = mProfile.mCoins;
    mGarden.CollectCoinsOnResume(&mProfile);
    EXPECT_EQ(mProfile.mCoins, before + 3);
}

TEST_F(ZenGardenNeeds, TheGardenReadsThePlatformsWallClock)
{
    EXPECT_EQ(ZenGarden::Now(), kGardenStart);
    mWallClock.Advance(86400);
    EXPECT_EQ(ZenGarden::Now(), kGardenStart + 86400);
    // The calendar days too: a record watered yesterday by the fake clock refreshes today.
    Garden();
    PottedPlant plant;
    plant.InitializePottedPlant(SEED_SQUASH);
    plant.mAge = PLANTAGE_FULL;
    plant.mCaredTime = int(kGardenStart - 2 * 86400);
    plant.mWateredTime = int(kGardenStart);
    EXPECT_TRUE(mGarden.PlantShouldRefreshNeed(&plant));
    plant.mWateredTime = int(kGardenStart + 86400 - 3600);
    EXPECT_FALSE(mGarden.PlantShouldRefreshNeed(&plant));
}

TEST_F(ZenGardenNeeds, WaterAfterItsWaitFertilizerAfterTheLastWateringThenAnHoursRest)
{
    Garden();
    PottedPlant& plant = Record(SEED_SUNFLOWER, PLANTAGE_SPROUT, 0, 0);
    plant.mWateringsPerStage = 3;
    plant.mWateredTime = 0;
    EXPECT_EQ(mGarden.GetPlantsNeed(&plant), PLANTNEED_WATER);
    for (int watering = 1; watering <= 3; ++watering) {
        SCOPED_TRACE(watering);
        mGarden.PlantWatered(BoardPlantOf(0));
        const int64_t watered = plant.mWateredTime;
        EXPECT_LE(ZenGarden::Now() - watered, 8);
        mWallClock.Set(watered + 15);
        EXPECT_EQ(mGarden.GetPlantsNeed(&plant), PLANTNEED_NONE);
        mWallClock.Set(watered + 16);
        EXPECT_EQ(mGarden.GetPlantsNeed(&plant),
                  watering < 3 ? PLANTNEED_WATER : PLANTNEED_FERTILIZER);
    }
    const int64_t fertilized = ZenGarden::Now();
    mGarden.PlantFertilized(BoardPlantOf(0));
    EXPECT_EQ(plant.mAge, PLANTAGE_SMALL);
    EXPECT_EQ(plant.mFertilizedTime, fertilized);
    mWallClock.Set(fertilized + 3599);
    EXPECT_EQ(mGarden.GetPlantsNeed(&plant), PLANTNEED_NONE);
    mWallClock.Set(fertilized + 3600);
    EXPECT_EQ(mGarden.GetPlantsNeed(&plant), PLANTNEED_WATER);
}

TEST_F(ZenGardenNeeds, TheSnailWakesFor180SecondsAndAnHourOnChocolate)
{
    Garden();
    mGarden.WakeDuvudu();
    EXPECT_EQ(mProfile.mPurchases[25], kGardenStart);
    mWallClock.Set(kGardenStart + 180);
    EXPECT_TRUE(mGarden.ShouldDuvuduBeAwake());
    mWallClock.Set(kGardenStart + 181);
    EXPECT_FALSE(mGarden.ShouldDuvuduBeAwake());
    mProfile.mDuvuduChocolateTime = int(ZenGarden::Now());
    mWallClock.Advance(3599);
    EXPECT_TRUE(mGarden.IsDuvuduHighOnChocolate());
    EXPECT_TRUE(mGarden.ShouldDuvuduBeAwake());
    mWallClock.Advance(1);
    EXPECT_FALSE(mGarden.IsDuvuduHighOnChocolate());
    EXPECT_FALSE(mGarden.ShouldDuvuduBeAwake());
}

// The garden's side of coming back from the background: the clock check, then the coins.
class ZenGardenResume : public ZenGardenNeeds {
protected:
    // A happy full-grown plant and an awake snail, saved as the player leaves.
    PottedPlant& LeaveWithAHappyPlant()
    {
        Garden();
        PottedPlant& plant = Record(SEED_SQUASH, PLANTAGE_FULL, 0, 0);
        mGarden.PlantFulfillNeed(BoardPlantOf(0));
        plant.mWaterings = 2;
        BoardPlantOf(0)->mLaunchCounter = 1000;
        mGarden.WakeDuvudu();
        mProfile.mPurchases[10] = GetCurrentDaysSince2000(); // today's plant bought
        mGarden.SaveGardenProductionState();
        return plant;
    }

    testsupport::FakeClock mUptime{5000.0};
};

TEST_F(ZenGardenResume, ADayAwayCollectsTheSnailsCoins)
{
    PottedPlant& plant = LeaveWithAHappyPlant();
    mWallClock.Advance(86400);
    mUptime.Advance(86400);
    const int coins = mProfile.mCoins;
    ASSERT_FALSE(mGarden.CheckForCheater());
    mGarden.CollectCoinsOnResume(&mProfile);
    // The snail was awake for 180 s of the day: ten seconds to the first coin, then more.
    EXPECT_GT(mProfile.mCoins, coins);
    EXPECT_EQ(plant.mTimersReset, 0);
    // Yesterday's purchase of a plant is available again.
    EXPECT_FALSE(StoreScreen::IsItemSoldOut(StoreItem(10)));
}

TEST_F(ZenGardenResume, AClockSetBackLeavesGrowthAndNeedsWhereTheyWere)
{
    PottedPlant& plant = LeaveWithAHappyPlant();
    const int today = GetCurrentDaysSince2000();
    mWallClock.Advance(-86400);
    mUptime.Advance(60);
    const int coins = mProfile.mCoins;
    // Within two minutes of uptime the wall clock went back a day: a changed clock.
    ASSERT_TRUE(mGarden.CheckForCheater());
    EXPECT_EQ(mProfile.mCoins, coins);
    EXPECT_EQ(plant.mAge, PLANTAGE_FULL);
    EXPECT_EQ(plant.mWaterings, 2);
    EXPECT_EQ(plant.mTimersReset, 1);
    EXPECT_EQ(mGarden.GetPlantsNeed(&plant), PLANTNEED_NONE);
    EXPECT_FALSE(mGarden.PlantShouldRefreshNeed(&plant));
    // The once-a-day plant is not for sale again on the earlier day.
    EXPECT_TRUE(StoreScreen::IsItemSoldOut(StoreItem(10)));
    EXPECT_EQ(mProfile.mPurchases[10], today - 1);
}

TEST_F(ZenGardenResume, AClockSetBackAcrossARestartRefreshesNothingAndSellsNothingAgain)
{
    PottedPlant& plant = LeaveWithAHappyPlant();
    mWallClock.Advance(-86400);
    mUptime.Set(30.0); // rebooted: the check cannot tell
    const int coins = mProfile.mCoins;
    ASSERT_FALSE(mGarden.CheckForCheater());
    mGarden.CollectCoinsOnResume(&mProfile);
    EXPECT_EQ(mProfile.mCoins, coins);
    // The stamps from the future reset the timers, and nothing more.
    mGarden.PottedPlantUpdate(BoardPlantOf(0));
    EXPECT_EQ(plant.mTimersReset, 1);
    EXPECT_EQ(plant.mAge, PLANTAGE_FULL);
    EXPECT_EQ(plant.mWaterings, 2);
    EXPECT_EQ(mGarden.GetPlantsNeed(&plant), PLANTNEED_NONE);
    EXPECT_FALSE(mGarden.PlantShouldRefreshNeed(&plant));
    // Bought "tomorrow": still bought on the earlier day.
    EXPECT_TRUE(StoreScreen::IsItemSoldOut(StoreItem(10)));
}
