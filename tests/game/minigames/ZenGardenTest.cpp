// The garden's spots, its records on the board, entering and leaving, and the plant sale.
#include "game/dialogs/MessageWidget.h"
#include "game/objects/Coin.h"
#include "game/objects/GridItem.h"
#include "tests/game/minigames/ZenGardenFixture.h"

// Checks which spots a garden has, how potted plant records in the profile become plants on the
// board, and what leaving, switching gardens and selling do to both. Garden() comes first in
// nearly each test, as it gives the board the rest works on; Record() then adds a record and
// BoardPlantOf() finds the board plant by that record's index. The two sides are tied only by this
// index, so the sale tests watch it closely. Gardens, the snail and other purchases are switched
// on by writing slots of mPurchases directly.
class ZenGardenSpots : public ZenGardenFixture {};

TEST_F(ZenGardenSpots, APointMapsToTheFirstSpotWhoseBoxHoldsIt)
{
    Board* board = Garden();
    // Each row is a point and the spot expected for it, with -1, -1 for no spot. The first
    // greenhouse box starts at 83, 93 and still holds 163, 178, so it reaches 80 across and 85
    // down with both ends counted; the same offsets from 777, 432 give the far corner of the last
    // spot, 7, 3.
    const struct {
        BackgroundType background;
        int x, y, column, row;
    } cases[] = {
        {BACKGROUND_GREENHOUSE, 83, 93, 0, 0},
        {BACKGROUND_GREENHOUSE, 163, 178, 0, 0},   // right and bottom edges are inside
        {BACKGROUND_GREENHOUSE, 164, 100, -1, -1}, // between columns 0 and 1
        {BACKGROUND_GREENHOUSE, 455, 100, 3, 0},   // in the boxes of columns 3 and 4: the first
        {BACKGROUND_GREENHOUSE, 777 + 80, 432 + 85, 7, 3},
        {BACKGROUND_GREENHOUSE, 10, 10, -1, -1},
        {BACKGROUND_MUSHROOM_GARDEN, 400, 300, 3, 0},
        {BACKGROUND_AQUARIUM, 133, 185, 0, 0},
        {BACKGROUND_1_DAY, 400, 300, -1, -1},
    };
    for (const auto& c : cases) {
        // The background is changed on the same board, because the mapping depends on its value at
        // the moment of the call.
        board->mBackground = c.background;
        EXPECT_EQ(mGarden.PixelToGridX(c.x, c.y), c.column) << c.x << "," << c.y;
        EXPECT_EQ(mGarden.PixelToGridY(c.x, c.y), c.row) << c.x << "," << c.y;
    }
    board->mBackground = BACKGROUND_GREENHOUSE;
    EXPECT_EQ(board->GridToPixelX(2, 1), 272);
    EXPECT_EQ(board->GridToPixelY(2, 1), 200);
    // Greenhouse columns run from 0 to 7, so column 8 has no spot and yields -1.
    EXPECT_EQ(mGarden.GridToPixelX(8, 0), -1);
    board->mBackground = BACKGROUND_MUSHROOM_GARDEN;
    EXPECT_EQ(mGarden.GridToPixelY(4, 0), 200);
    // The mushroom garden has a spot at 4, 0 but none below it, so row matters as well as column.
    EXPECT_EQ(mGarden.GridToPixelY(4, 1), -1);
}

TEST_F(ZenGardenSpots, ANewPlantTakesTheFreeSpotAndNoneComesWhenEverySpotIsTaken)
{
    Garden();
    // Fills 31 of the 32 spots and leaves 5, 2 open, so the next plant must become record 31 at
    // that place.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 8; ++column)
            if (!(column == 5 && row == 2))
                Record(SEED_MARIGOLD, 0, column, row);
    PottedPlant plant;
    plant.InitializePottedPlant(SEED_SUNFLOWER);
    mGarden.AddPottedPlant(&plant);
    ASSERT_EQ(mProfile.mNumPottedPlants, 32);
    EXPECT_EQ(mProfile.mPottedPlants[31].mSpotX, 5);
    EXPECT_EQ(mProfile.mPottedPlants[31].mSpotY, 2);
    // Every spot taken: no spot, and no record on top of another.
    int x = -1;
    int y = -1;
    EXPECT_FALSE(mGarden.FindOpenZenGardenSpot(x, y));
    mGarden.AddPottedPlant(&plant);
    EXPECT_EQ(mProfile.mNumPottedPlants, 32);
}

TEST_F(ZenGardenSpots, PlantsPlacedAgainContinueTheirCoinCountdown)
{
    PottedPlant plant;
    plant.InitializePottedPlant(SEED_SUNFLOWER);
    plant.mAge = 3;
    mProfile.mPottedPlants[0] = plant;
    mProfile.mPottedPlants[0].mSavedLaunchCounter = 1234;
    mProfile.mPottedPlants[1] = plant;
    mProfile.mPottedPlants[1].mSpotX = 1;
    mProfile.mPottedPlants[1].mSavedLaunchCounter = 1234;
    mProfile.mPottedPlants[2] = plant;
    mProfile.mPottedPlants[2].mGarden = GARDEN_WHEELBARROW;
    mProfile.mNumPottedPlants = 3;
    // A nonzero stamp marks a return visit, which is what lets the saved 1234 survive; the zero
    // set further down makes the visit a first one.
    mProfile.mZenClockStamp = int(ZenGarden::Now() - 60);
    mProfile.mResetClock = TurvApp::GetOSTimerSeconds() - 60;
    Garden();
    ASSERT_NE(BoardPlantOf(0), nullptr);
    EXPECT_EQ(BoardPlantOf(0)->mLaunchCounter, 1234);
    EXPECT_EQ(BoardPlantOf(2), nullptr); // the wheelbarrow's plant is not shown
    // A first visit draws new countdowns.
    mApp->KillBoard();
    mProfile.mZenClockStamp = 0;
    Garden();
    const int fresh = BoardPlantOf(1)->mLaunchCounter;
    // The saved 1234 lies below 1800, so a countdown carried over by mistake already fails here.
    EXPECT_GE(fresh, 1800);
    EXPECT_LE(fresh, 15000);
    EXPECT_NE(fresh, 1234);
}

TEST_F(ZenGardenSpots, LeavingSavesCountdownsAndDropsCoinsUnlessTheSnailCollects)
{
    Board* board = Garden();
    Record(SEED_SUNFLOWER, 3, 0, 0);
    BoardPlantOf(0)->mLaunchCounter = 777;
    board->AddCoin(300, 300, COIN_GOLD, COIN_MOTION_FROM_ZOMBIE);
    // Taken after the coin is dropped, so the last check proves that leaving does not pay it out.
    const int coins = mProfile.mCoins;
    mGarden.LeaveGarden(false);
    EXPECT_EQ(mProfile.mPottedPlants[0].mSavedLaunchCounter, 777);
    // Two seconds of slack, since the clock may tick between leaving and this check.
    EXPECT_NEAR(mProfile.mZenClockStamp, ZenGarden::Now(), 2);
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(mProfile.mZenCoinsWhileAway, 0);
    EXPECT_EQ(mProfile.mCoins, coins);

    // An awake snail in the main garden keeps the coin for the next return.
    mApp->KillBoard();
    // Slot 25 takes a clock time, not a count; the present time makes the snail awake.
    mProfile.mPurchases[25] = int(ZenGarden::Now());
    board = Garden();
    board->AddCoin(300, 300, COIN_GOLD, COIN_MOTION_FROM_ZOMBIE);
    mGarden.LeaveGarden(false);
    EXPECT_EQ(mProfile.mZenCoinsWhileAway, Coin::GetCoinValue(COIN_GOLD));
    EXPECT_EQ(mGarden.GetDuvudu(), nullptr);
}

TEST_F(ZenGardenSpots, SwitchingGoesToTheBoughtGardensInTurn)
{
    Board* board = Garden();
    mGarden.GotoNextGarden();
    EXPECT_EQ(mGarden.mGardenType, GARDEN_MAIN); // nothing bought: stays
    mProfile.mPurchases[23] = 1;
    mProfile.mPurchases[26] = 1;
    const GardenType order[] = {GARDEN_MUSHROOM, GARDEN_AQUARIUM, GARDEN_MAIN};
    const BackgroundType backgrounds[] = {BACKGROUND_MUSHROOM_GARDEN, BACKGROUND_AQUARIUM,
                                          BACKGROUND_GREENHOUSE};
    // With both gardens owned, the third step must wrap round to the main garden.
    for (int i = 0; i < 3; ++i) {
        mGarden.GotoNextGarden();
        EXPECT_EQ(mGarden.mGardenType, order[i]);
        EXPECT_EQ(board->mBackground, backgrounds[i]);
        EXPECT_EQ(mGarden.mGardenTimer, 0);
    }
}

TEST_F(ZenGardenSpots, AMushroomGardenPlantStandsWithoutAPotAndAquariumRefusesLandPlants)
{
    mProfile.mPurchases[23] = 1;
    mProfile.mPurchases[24] = 1;
    mProfile.mPurchases[26] = 1;
    Board* board = Garden();
    PottedPlant& shroom = Record(SEED_PUFF_SHROOM, 3, 0, 0);
    // Set before the switch, because the plants shown are chosen by each record's garden when that
    // garden is entered.
    shroom.mGarden = GARDEN_MUSHROOM;
    mGarden.GotoNextGarden();
    ASSERT_EQ(mGarden.mGardenType, GARDEN_MUSHROOM);
    EXPECT_NE(BoardPlantOf(0), nullptr);
    EXPECT_EQ(CountPlants(SEED_FLOWER_POT), 0);

    // Into the wheelbarrow, then refused by the aquarium.
    mGarden.MouseDownWithEmptyWheelBarrow(BoardPlantOf(0));
    EXPECT_EQ(shroom.mGarden, GARDEN_WHEELBARROW);
    mApp->ProcessSafeDeleteList();
    mGarden.GotoNextGarden();
    ASSERT_EQ(mGarden.mGardenType, GARDEN_AQUARIUM);
    // Mouse handlers take screen coordinates, hence the scaling. The point lies just inside from
    // 133, 185, which the first test maps to aquarium spot 0, 0.
    mGarden.MouseDownWithFullWheelBarrow(Kova::Scale(140), Kova::Scale(190));
    EXPECT_EQ(shroom.mGarden, GARDEN_WHEELBARROW);
    EXPECT_EQ(board->mAdvice->mLabel.empty(), false);
}

class ZenGardenSale : public ZenGardenFixture {};

TEST_F(ZenGardenSale, PricesFollowTypeAndAge)
{
    Garden();
    // Marigolds have their own lower scale: 300 when grown, against 800 for a peashooter. The
    // puff-shroom and lily pad fetch 1000 at age 3, yet the lily pad at age 2 brings the ordinary
    // 500.
    const struct {
        int seed;
        int age;
        int price;
    } cases[] = {
        {SEED_MARIGOLD, 0, 150},     {SEED_MARIGOLD, 3, 300},   {SEED_PEASHOOTER, 0, 150},
        {SEED_PEASHOOTER, 1, 300},   {SEED_PEASHOOTER, 2, 500}, {SEED_PEASHOOTER, 3, 800},
        {SEED_PUFF_SHROOM, 3, 1000}, {SEED_LILY_PAD, 3, 1000},  {SEED_LILY_PAD, 2, 500},
    };
    // Serves as both record index and position: the ninth case, spot 8, lands in column 0 of row
    // 1.
    int spot = 0;
    for (const auto& c : cases) {
        Record(c.seed, c.age, spot % 8, spot / 8);
        EXPECT_EQ(mGarden.GetPlantSellPrice(BoardPlantOf(spot)), c.price)
            << c.seed << " age " << c.age;
        ++spot;
    }
}

TEST_F(ZenGardenSale, SellingRenumbersThePlantsBehindIt)
{
    Garden();
    Record(SEED_PEASHOOTER, 1, 0, 0);
    Record(SEED_CACTUS, 2, 1, 0);
    Record(SEED_SQUASH, 3, 2, 0);
    // The pointer is kept because the sale changes the squash's record index, so looking it up by
    // 2 would no longer work.
    Plant* squash = BoardPlantOf(2);
    const int coins = mProfile.mCoins;
    // The plant is named first and DoPlantSale then receives the answer, true for yes.
    mGarden.mPlantForSale = BoardPlantOf(0);
    mGarden.DoPlantSale(true);
    // A peashooter of age 1 sells for 300, as in the price table.
    EXPECT_EQ(mProfile.mCoins, coins + 300);
    ASSERT_EQ(mProfile.mNumPottedPlants, 2);
    EXPECT_EQ(mProfile.mPottedPlants[0].mSeedType, SEED_CACTUS);
    // Removing record 0 shifts the cactus from 1 to 0 and the squash from 2 to 1. Had the board
    // plant kept index 2, it would point past the two records left.
    EXPECT_EQ(squash->mPottedPlantIndex, 1);
    EXPECT_EQ(mGarden.PottedPlantOf(squash)->mSeedType, SEED_SQUASH);

    // No leaves everything as it was; the last record moves nothing.
    mGarden.mPlantForSale = squash;
    mGarden.DoPlantSale(false);
    EXPECT_EQ(mProfile.mNumPottedPlants, 2);
    mGarden.mPlantForSale = squash;
    mGarden.DoPlantSale(true);
    ASSERT_EQ(mProfile.mNumPottedPlants, 1);
    EXPECT_EQ(mProfile.mPottedPlants[0].mSeedType, SEED_CACTUS);
    EXPECT_EQ(BoardPlantOf(0)->mSeedType, SEED_CACTUS);
}
