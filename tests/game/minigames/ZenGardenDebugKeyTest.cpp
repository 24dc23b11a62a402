// The Zen garden's developer keys: each acts on the profile's potted plants, the board's plants
// that stand for them and the snail, through the garden's own operations.
#include <set>

#include "game/objects/Coin.h"
#include "tests/game/minigames/ZenGardenFixture.h"

// Each test sends a character to the board's KeyChar and checks the profile's potted-plant
// records, mostly together with the board plants that point back to them by index. Garden() builds
// the garden board, and Record() then appends plants to the profile and to the garden in a known
// state, so a record's index follows the order of the calls. Some plants are changed through the
// returned reference to give them a certain need or place before the key is pressed. The last test
// presses the same keys on a board outside the garden, where the records must stay untouched.
class ZenGardenDebugKey : public ZenGardenFixture {};

TEST_F(ZenGardenDebugKey, MAddsAMarigoldInItsPotUntilTheGardenIsFull)
{
    Board* board = Garden();
    board->KeyChar(L'm');
    ASSERT_EQ(mProfile.mNumPottedPlants, 1);
    const PottedPlant& marigold = mProfile.mPottedPlants[0];
    EXPECT_EQ(marigold.mSeedType, SEED_MARIGOLD);
    EXPECT_GE(marigold.mDrawVariation, 2);
    EXPECT_LE(marigold.mDrawVariation, 12);
    EXPECT_EQ(marigold.mGarden, GARDEN_MAIN);
    // A sprout on the board, standing in a pot.
    Plant* plant = BoardPlantOf(0);
    ASSERT_NE(plant, nullptr);
    // The record already names the marigold, but at age 0 the board shows a sprout in its place.
    // The pot is a board plant of its own.
    EXPECT_EQ(plant->mSeedType, SEED_SPROUT);
    EXPECT_EQ(CountPlants(SEED_FLOWER_POT), 1);
    EXPECT_EQ(plant->mX, board->GridToPixelX(marigold.mSpotX, marigold.mSpotY));

    // With the first press this makes 40, of which 32 fill the garden and the last eight are
    // refused.
    for (int i = 1; i < 40; ++i)
        board->KeyChar(L'm');
    EXPECT_EQ(mProfile.mNumPottedPlants, 32);
    // Every spot of the main garden holds one plant.
    std::set<std::pair<int, int>> spots;
    for (int i = 0; i < 32; ++i)
        spots.insert({mProfile.mPottedPlants[i].mSpotX, mProfile.mPottedPlants[i].mSpotY});
    // The set drops duplicates, so 32 entries mean that no two records share a spot.
    EXPECT_EQ(spots.size(), 32u);
    EXPECT_TRUE(mGarden.IsZenGardenFull(false));
}

TEST_F(ZenGardenDebugKey, PresentsStillOnTheDoziCountTowardsAFullGarden)
{
    Board* board = Garden();
    // Leaves one of the 32 spots free, which the present then claims.
    for (int i = 0; i < 31; ++i)
        board->KeyChar(L'm');
    EXPECT_FALSE(mGarden.IsZenGardenFull(true));
    board->AddCoin(300, 300, COIN_PLANT_PRESENT, COIN_MOTION_FROM_ZOMBIE);
    EXPECT_FALSE(mGarden.IsZenGardenFull(false));
    // The argument decides whether presents lying on the board count: 31 plants alone are not
    // full, 31 and one present are.
    EXPECT_TRUE(mGarden.IsZenGardenFull(true));
    board->KeyChar(L'm'); // refused: the present takes the last spot
    board->KeyChar(L'+');
    EXPECT_EQ(mProfile.mNumPottedPlants, 31);
}

TEST_F(ZenGardenDebugKey, CapitalBReplacesThePlantsWithTypesZeroToThirtyOneInOrder)
{
    Board* board = Garden();
    // Two plants of types outside 0 to 31, so that any left over after the key would show up in
    // the counts at the end.
    Record(SEED_MARIGOLD, 3, 0, 0);
    Record(34, 2, 4, 2);
    board->KeyChar(L'B');
    ASSERT_EQ(mProfile.mNumPottedPlants, 32);
    for (int i = 0; i < 32; ++i) {
        const PottedPlant& plant = mProfile.mPottedPlants[i];
        EXPECT_EQ(plant.mSeedType, i);
        EXPECT_EQ(plant.mAge, 1);
        EXPECT_EQ(plant.mFacing, 2);
        // The spots fill row by row, eight to a row: record 10 stands in column 2 of row 1.
        EXPECT_EQ(plant.mSpotX, i % 8);
        EXPECT_EQ(plant.mSpotY, i / 8);
        Plant* onBoard = BoardPlantOf(i);
        ASSERT_NE(onBoard, nullptr) << i;
        // At age 1 a plant is past the sprout stage, so the board shows its own type.
        EXPECT_EQ(onBoard->mSeedType, SeedType(i));
    }
    // The old plants left the board with their pots.
    EXPECT_EQ(CountPlants(SEED_MARIGOLD), 0);
    EXPECT_EQ(CountPlants(SeedType(34)), 0);
}

TEST_F(ZenGardenDebugKey, AAddsEachMissingTypeOnceWhileThereIsRoom)
{
    Board* board = Garden();
    // The two plants already owned leave 30 free spots. Their types are passed over, so record 2
    // gets type 1 and record 31 gets type 30.
    Record(SEED_PEASHOOTER, 0);
    Record(SEED_MARIGOLD, 2, 1, 0);
    board->KeyChar(L'a');
    ASSERT_EQ(mProfile.mNumPottedPlants, 32);
    // Seed types 1 to 30 came in ascending order, then the garden was full.
    for (int i = 2; i < 32; ++i) {
        EXPECT_EQ(mProfile.mPottedPlants[i].mSeedType, i - 1) << i;
        EXPECT_EQ(mProfile.mPottedPlants[i].mAge, 1);
        EXPECT_EQ(mProfile.mPottedPlants[i].mFacing, 1);
    }
}

TEST_F(ZenGardenDebugKey, APassesOverTheFlowerPot)
{
    Board* board = Garden();
    // Types 0 to 9 are owned in the mushroom garden, which leaves the main garden's spots free.
    for (int seed = 0; seed < 10; ++seed)
        Record(seed, 1, seed % 8, 0).mGarden = GARDEN_MUSHROOM;
    board->KeyChar(L'a');
    std::vector<int> added;
    // The first ten records are those made above, so the added ones start at index 10.
    for (int i = 10; i < mProfile.mNumPottedPlants; ++i)
        added.push_back(mProfile.mPottedPlants[i].mSeedType);
    std::vector<int> expected;
    // Types 10 to 39 without the pot are 29 plants. They fit in the 32 free spots, so the list
    // ends for want of types and not of room. The marigold is among them, unlike with the plus
    // key.
    for (int seed = 10; seed < 40; ++seed)
        if (seed != SEED_FLOWER_POT)
            expected.push_back(seed);
    EXPECT_EQ(added, expected);
}

TEST_F(ZenGardenDebugKey, PlusAddsARandomTypeThatIsNeitherPotNorMarigold)
{
    Board* board = Garden();
    // The type is random, so twenty presses take a sample; they stay below the 32 spots so that
    // none is refused.
    for (int i = 0; i < 20; ++i)
        board->KeyChar(L'+');
    ASSERT_EQ(mProfile.mNumPottedPlants, 20);
    for (int i = 0; i < 20; ++i) {
        const int seed = mProfile.mPottedPlants[i].mSeedType;
        EXPECT_TRUE(seed >= 0 && seed < 40 && seed != SEED_FLOWER_POT && seed != SEED_MARIGOLD)
            << seed;
        // These come as sprouts, while the plants of the 'a' and 'B' keys start at age 1.
        EXPECT_EQ(mProfile.mPottedPlants[i].mAge, 0);
    }
}

TEST_F(ZenGardenDebugKey, CapitalFMeetsEachPlantsPresentNeed)
{
    Board* board = Garden();
    const long now = ZenGarden::Now();
    PottedPlant& thirsty = Record(SEED_SUNFLOWER, 0, 0, 0);
    // 100 seconds is longer than the short wait after a watering, so this sprout wants water
    // again.
    thirsty.mWateredTime = int(now - 100);
    PottedPlant& hungry = Record(SEED_PEASHOOTER, 0, 1, 0);
    // All the waterings of its stage are done, so what it lacks to grow is fertilizer.
    hungry.mWaterings = hungry.mWateringsPerStage;
    hungry.mWateredTime = int(now - 100);
    PottedPlant& bored = Record(SEED_SQUASH, 3, 2, 0);
    bored.mWaterings = bored.mWateringsPerStage;
    bored.mWateredTime = int(now - 100);
    bored.mExtraNeed = PLANTNEED_PHONOGRAPH;
    // An extra need counts only when the plant was not already cared for today, hence a stamp two
    // days back.
    bored.mCaredTime = int(now - 2 * 86400);
    PottedPlant& content = Record(SEED_CACTUS, 1, 3, 0);
    // A plant fertilized less than an hour ago rests and wants nothing, so the key should pass it
    // by.
    content.mFertilizedTime = int(now - 60);
    // Copied before the key so that the whole record can be compared afterwards, not only the
    // fields that care would change.
    const PottedPlant contentBefore = content;
    ASSERT_EQ(mGarden.GetPlantsNeed(&thirsty), PLANTNEED_WATER);
    ASSERT_EQ(mGarden.GetPlantsNeed(&hungry), PLANTNEED_FERTILIZER);
    ASSERT_EQ(mGarden.GetPlantsNeed(&bored), PLANTNEED_PHONOGRAPH);
    const size_t coins = Coins().size();

    board->KeyChar(L'F');
    EXPECT_EQ(thirsty.mWaterings, 1);
    EXPECT_EQ(mGarden.GetPlantsNeed(&thirsty), PLANTNEED_NONE);
    EXPECT_EQ(hungry.mAge, 1);
    // Growing a stage starts the count of waterings over.
    EXPECT_EQ(hungry.mWaterings, 0);
    // The sprout grew into a new board plant of its own type.
    Plant* grown = BoardPlantOf(1);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->mSeedType, SEED_PEASHOOTER);
    EXPECT_EQ(bored.mCareCount, 1);
    EXPECT_EQ(bored.mExtraNeed, 0);
    EXPECT_EQ(mGarden.GetPlantsNeed(&bored), PLANTNEED_NONE);
    EXPECT_EQ(0, std::memcmp(&content, &contentBefore, sizeof content));
    // Silver for the water, gold for the small plant, gold for the music.
    EXPECT_EQ(Coins().size(), coins + 3);
}

TEST_F(ZenGardenDebugKey, RResetsTheTimersOfThePlantsOnTheBoard)
{
    Board* board = Garden();
    PottedPlant& plant = Record(SEED_PEASHOOTER, 3);
    plant.mWateredTime = 1000;
    plant.mChocolateTime = 2000;
    // A record in the wheelbarrow has no board plant and keeps its stamps.
    PottedPlant& carried = Record(SEED_CACTUS, 1, 1, 0);
    mGarden.MouseDownWithEmptyWheelBarrow(BoardPlantOf(1));
    // Stamped after the move to the wheelbarrow, so that only the key could change it.
    carried.mWateredTime = 1000;
    board->KeyChar(L'r');
    EXPECT_EQ(plant.mWateredTime, 0);
    EXPECT_EQ(plant.mChocolateTime, 0);
    // The care and fertilizer stamps go to the present, while the water and chocolate stamps go to
    // 0. The margin of 2 allows for seconds passing between the key and the check.
    EXPECT_NEAR(plant.mCaredTime, ZenGarden::Now(), 2);
    EXPECT_NEAR(plant.mFertilizedTime, ZenGarden::Now(), 2);
    EXPECT_EQ(plant.mTimersReset, 1);
    EXPECT_EQ(carried.mWateredTime, 1000);
}

TEST_F(ZenGardenDebugKey, SPutsDuvuduToSleep)
{
    // Purchase slot 25 holds the time the snail was last woken. It is set before the garden is
    // built, so the snail is found there awake.
    mProfile.mPurchases[25] = int(ZenGarden::Now());
    mProfile.mDuvuduPosX = 300;
    mProfile.mDuvuduPosY = 100;
    Board* board = Garden();
    GridItem* snail = mGarden.GetDuvudu();
    ASSERT_NE(snail, nullptr);
    EXPECT_EQ(int(snail->mGridItemState), 19);
    board->KeyChar(L's');
    EXPECT_EQ(int(snail->mGridItemState), 24);
    // The state it was in before falling asleep is kept.
    EXPECT_EQ(int(mGarden.mDuvuduPrevState), 19);
}

TEST_F(ZenGardenDebugKey, RightBracketCyclesTheWheelbarrowsSeedType)
{
    Board* board = Garden();
    board->KeyChar(L']'); // nothing carried: nothing happens
    PottedPlant& carried = Record(SEED_SPIKEWEED, 1);
    // Setting the garden field is enough for the key to find the record as the carried one.
    carried.mGarden = GARDEN_WHEELBARROW;
    const struct {
        int from;
        // The step from 32 to 34 passes over type 33, and 39 wraps round to 0, so the type stays
        // within 0 to 39.
        int to;
    } cases[] = {{SEED_SPIKEWEED, SEED_SPIKEWEED + 1}, {32, 34}, {39, 0}};
    for (const auto& c : cases) {
        carried.mSeedType = c.from;
        board->KeyChar(L']');
        EXPECT_EQ(carried.mSeedType, c.to) << c.from;
    }
}

TEST_F(ZenGardenDebugKey, KeysOutsideTheGardenDoNotTouchThePlants)
{
    SetUp(1);
    // The scene is the same as in Garden(), so the kind of level is what keeps the keys from
    // acting.
    mApp->mGameScene = SCENE_PLAYING;
    mApp->mBoard->KeyChar(L'm');
    mApp->mBoard->KeyChar(L'a');
    EXPECT_EQ(mProfile.mNumPottedPlants, 0);
}
