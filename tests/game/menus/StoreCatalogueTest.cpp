// The coin shop's catalogue: prices by item and purchase slot, the pack table's look-ups, and
// which items are sold out, unavailable or coming soon, and which pages show.
#include <gtest/gtest.h>

#include "game/app/TurvCommon.h"
#include "tests/game/menus/StoreFixture.h"

namespace {

// Checks the shop's answers about items and pages by writing progress, coins and purchase slots
// straight into the fixture's profile and then asking. Prices, stock, availability and sales lines
// are static questions on StoreScreen and need no open shop; the page and position tests open one,
// because the current page and the tutorial state live in the shop itself. Most tests walk a table
// of cases over one shared profile, so each case has to set every field its answer depends on. A
// garden lent to the application is a local object and is taken back before the test ends.
class StoreCatalogueTest : public StoreFixture {};

TEST_F(StoreCatalogueTest, PricesFollowTheItemAndWhatWasBought)
{
    struct Case {
        int item;
        int slot;
        int price;
    };
    // Only some prices move with the slot: item 13 costs 75, 500, 2000 and then 8000 for slots 0
    // to 3, and slot 9 still gives 8000. The answer for an item without a price is -666, which is
    // different from the 0 of items 32 and 34.
    const Case cases[] = {
        {0, 0, 500},   {2, 0, 750},   {7, 0, 2000},  {8, 0, 3000},  {9, 0, 200},   {9, 1, 500},
        {10, 0, 250},  {12, 0, 250},  {13, 0, 75},   {13, 1, 500},  {13, 2, 2000}, {13, 3, 8000},
        {13, 9, 8000}, {14, 0, 100},  {16, 0, 20},   {19, 0, 75},   {21, 0, 1500}, {23, 0, 3000},
        {24, 0, 20},   {27, 0, -666}, {28, 0, 750},  {29, 0, 1000}, {30, 0, 5000}, {31, 0, 5000},
        {32, 0, 0},    {34, 0, 0},    {35, 0, -666}, {-1, 0, -666}, {79, 0, -666},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Item -1 has no slot to write, so the guard keeps it from indexing the purchases.
        if (c.item >= 0 && c.item < PlayerInfo::kNumPurchases)
            mProfile.mPurchases[c.item] = c.slot;
        EXPECT_EQ(StoreScreen::GetItemCost(StoreItem(c.item)), c.price);
    }
}

TEST_F(StoreCatalogueTest, AffordingNeedsAProfileWithTheMoney)
{
    mProfile.mCoins = 74;
    EXPECT_FALSE(StoreScreen::CanAffordItem(StoreItem(13)));
    mProfile.mCoins = 75;
    EXPECT_TRUE(StoreScreen::CanAffordItem(StoreItem(13)));
    // The string shows ten times the stored coins, with commas between thousands: 74 reads 740 and
    // 99999 reads 999,990.
    EXPECT_EQ(TurvApp::GetMoneyString(74, false), L"740");
    EXPECT_EQ(TurvApp::GetMoneyString(99999, false), L"999,990");
    // Item 27 is priced at -666, which 75 coins would cover, so the refusal below comes from the
    // missing profile and not from the price.
    mApp->mPlayerInfo = nullptr;
    EXPECT_FALSE(StoreScreen::CanAffordItem(StoreItem(27)));
}

TEST_F(StoreCatalogueTest, PackRowsAreFoundByItemModeAndPlace)
{
    EXPECT_EQ(GetStoreItemPack(StoreItem(30))->mItem, 30);
    EXPECT_EQ(GetStoreItemPack(GAMEMODE_CHALLENGE_WAR_AND_PEAS), &gStoreItemPack[0]);
    EXPECT_EQ(GetStoreItemPack(GAMEMODE_CHALLENGE_RAINING_SEEDS), &gStoreItemPack[1]);
    EXPECT_EQ(GetStoreItemPack(GAMEMODE_CHALLENGE_PORTAL_COMBAT), &gStoreItemPack[2]);
    EXPECT_EQ(GetStoreItemPack(GAMEMODE_ADVENTURE), nullptr); // the empty rows' modes do not match
    EXPECT_EQ(GetStoreItemPack(GAMEMODE_CHALLENGE_WALLNUT_BOWLING), nullptr);
    // The position comes first and the page second. Page 4 holds three items at positions 0 to 2,
    // so position 3 finds no row.
    EXPECT_EQ(GetStoreItemPackAtPos(2, 4), &gStoreItemPack[2]);
    EXPECT_EQ(GetStoreItemPackAtPos(3, 4), nullptr);
}

TEST_F(StoreCatalogueTest, SoldOutBySlot)
{
    const int today = GetCurrentDaysSince2000();
    struct Case {
        int item;
        int slot;
        bool soldOut;
    };
    // A slot is read in three ways. Items 0, 9, 13 and 16 count purchases up to a limit, for
    // example 3 for item 13. Items 19 and 20 hold 1000 plus the stock, and a purchase adds five,
    // so 1015 still has room for a pack up to 1020 while 1016 does not. Items 10 and 28 hold the
    // day of the last purchase and are sold out only on that same day.
    const Case cases[] = {
        {13, 2, false},    {13, 3, true}, {19, 0, false}, {19, 1015, false},      {19, 1016, true},
        {20, 1020, true},  {9, 1, false}, {9, 2, true},   {10, today - 1, false}, {10, today, true},
        {28, today, true}, {0, 0, false}, {0, 1, true},   {16, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " slot " << c.slot);
        mProfile.mPurchases[c.item] = c.slot;
        EXPECT_EQ(StoreScreen::IsItemSoldOut(StoreItem(c.item)), c.soldOut);
    }
    EXPECT_FALSE(StoreScreen::IsItemSoldOut(StoreItem(-1)));
    // One marigold bought today leaves the other two offers.
    mProfile.mPurchases[10] = today;
    EXPECT_FALSE(StoreScreen::IsItemSoldOut(StoreItem(11)));
}

TEST_F(StoreCatalogueTest, AFullMainGardenSellsOutEveryPottedPlant)
{
    ZenGarden garden;
    garden.mApp = mApp.get();
    mApp->mZenGarden = &garden;
    // The main garden has 8 columns by 4 rows, so 32 plants in garden 0 leave no spot. The
    // purchase slots are still 0, which means that only the full garden can make these items sold
    // out.
    mProfile.mNumPottedPlants = 32;
    for (int i = 0; i < 32; ++i)
        mProfile.mPottedPlants[i].mGarden = 0;
    for (int item : {10, 11, 12, 28})
        EXPECT_TRUE(StoreScreen::IsItemSoldOut(StoreItem(item))) << item;
    // Moving one plant to another garden frees one main garden spot, although the total stays at
    // 32.
    mProfile.mPottedPlants[0].mGarden = 1;
    EXPECT_FALSE(StoreScreen::IsItemSoldOut(StoreItem(28)));
    // The garden dies with this function, before the fixture's destructor uses the application
    // again, so the pointer must be cleared first.
    mApp->mZenGarden = nullptr;
}

TEST_F(StoreCatalogueTest, UnavailableAndComingSoonByProgress)
{
    struct Case {
        int item;
        int level;
        int finished;
        bool unavailable;
        bool comingSoon;
    };
    // The two answers are independent: item 10 at level 50 with the adventure unfinished is coming
    // soon yet not unavailable, while items 32 and 34 are both even after finishing. Finishing
    // once outweighs a low level, as item 8 at level 1 shows.
    const Case cases[] = {
        {15, 41, 0, true, false}, {15, 42, 0, false, false}, {2, 34, 0, true, false},
        {3, 35, 0, false, false}, {5, 40, 0, true, false},   {6, 41, 0, false, false},
        {4, 50, 0, true, false},  {17, 50, 0, true, false},  {8, 1, 1, false, false},
        {32, 50, 1, true, true},  {34, 50, 1, true, true},   {10, 50, 0, false, true},
        {28, 50, 0, false, true}, {10, 1, 1, false, false},  {0, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        mProfile.mLevel = c.level;
        mProfile.mFinishedAdventure = c.finished;
        EXPECT_EQ(StoreScreen::IsItemUnavailable(StoreItem(c.item)), c.unavailable);
        EXPECT_EQ(StoreScreen::IsComingSoon(StoreItem(c.item)), c.comingSoon);
    }
    // The two mini-game packs wait for the pack introduction; Dez ide Zuze does not.
    mProfile.mShopIntroState = 1;
    EXPECT_FALSE(StoreScreen::IsComingSoon(StoreItem(29)));
    EXPECT_TRUE(StoreScreen::IsComingSoon(StoreItem(30)));
    mProfile.mShopIntroState = 3;
    EXPECT_FALSE(StoreScreen::IsComingSoon(StoreItem(31)));
}

TEST_F(StoreCatalogueTest, PagesShownByProgressAndTutorial)
{
    StoreScreen* store = Open();
    struct Case {
        int level;
        int finished;
        bool zenDone;
        int shopState;
        int tutorial;
        bool shown[5];
        int defaultPage;
    };
    // Page 2 needs the Zen tutorial done, and page 3 also needs the adventure finished. In the
    // first case no page shows and the default is still 4, so a default page is no proof that the
    // page is shown.
    const Case cases[] = {
        {24, 0, false, 0, 2, {false, false, false, false, false}, 4},
        {25, 0, false, 0, 2, {true, false, false, false, false}, 0},
        {42, 0, true, 0, 2, {true, true, true, false, false}, 0},
        {1, 1, true, 0, 2, {true, true, true, true, false}, 0},
        {1, 1, false, 3, 2, {true, true, false, false, true}, 0},
        {24, 0, false, 1, 0, {false, false, false, false, true}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " tutorial " << c.tutorial);
        mProfile.mLevel = c.level;
        mProfile.mFinishedAdventure = c.finished;
        mProfile.mZenTutorialDone = c.zenDone;
        mProfile.mShopIntroState = c.shopState;
        store->mTutorialState = c.tutorial;
        for (int page = 0; page < 5; ++page)
            EXPECT_EQ(store->IsPageShown(page), c.shown[page]) << "page " << page;
        EXPECT_EQ(store->GetDefaultStorePage(), c.defaultPage);
    }
    // The Zen garden's tutorial shows the garden page and hides the packs.
    ZenGarden garden;
    garden.mIsTutorial = true;
    garden.mApp = mApp.get();
    mApp->mZenGarden = &garden;
    mProfile.mShopIntroState = 3;
    // The last case left level 24 and the Zen tutorial undone, so page 2 shows here only because
    // of the garden's own tutorial.
    EXPECT_TRUE(store->IsPageShown(2));
    EXPECT_FALSE(store->IsPageShown(4));
    mApp->mZenGarden = nullptr;
}

TEST_F(StoreCatalogueTest, ItemsByPageAndPosition)
{
    StoreScreen* store = Open();
    // Here -1 marks an empty place, and position 8 is empty on all five pages. The order within a
    // page is its own, not that of the item numbers: page 1 starts with 6, 5, 4.
    const int expected[5][9] = {
        {13, 14, 16, 15, 0, 1, 2, 3, -1},     {6, 5, 4, 7, 8, 17, -1, -1, -1},
        {10, 11, 12, 18, 19, 20, 21, 22, -1}, {23, 26, 24, 25, 28, -1, -1, -1, -1},
        {29, 30, 31, -1, -1, -1, -1, -1, -1},
    };
    for (int page = 0; page < 5; ++page) {
        // Setting the page directly passes over the arrows and the shown-page rule, so pages
        // hidden at this level can be read too.
        store->mPage = page;
        for (int position = 0; position < 9; ++position)
            EXPECT_EQ(store->GetStoreItemType(position), expected[page][position])
                << page << ", " << position;
    }
}

TEST_F(StoreCatalogueTest, SalesLinesByItemAndSlot)
{
    const std::pair<int, int> cases[] = {{0, 2000},  {9, 2009},  {11, 2010}, {14, 2026},
                                         {17, 2033}, {18, 2019}, {22, 2023}, {23, 2032},
                                         {26, 2029}, {28, 2035}, {27, -1}};
    for (auto [item, message] : cases)
        EXPECT_EQ(StoreScreen::GetSalesMessage(StoreItem(item)), message) << item;
    // Item 13 has a line for each of its slots 0 to 3, 2011 to 2014, and slot 4 stays on 2014.
    for (int slot = 0; slot < 5; ++slot) {
        mProfile.mPurchases[13] = slot;
        EXPECT_EQ(StoreScreen::GetSalesMessage(StoreItem(13)), 2011 + std::min(slot, 3));
    }
}

} // namespace
