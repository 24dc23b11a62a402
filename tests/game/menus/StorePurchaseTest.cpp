// Buying in the coin shop: taps that open the purchase dialog or the not-enough-money dialog,
// what Yes does to the coins and the purchase slots, the seed-slot message, the pack tutorial,
// the page arrows and the back button's listener.
#include <gtest/gtest.h>

#include "game/app/DialogIds.h"
#include "game/app/TurvCommon.h"
#include "game/dialogs/TurvDialog.h"
#include "game/effects/ZelStringFile.h"
#include "game/objects/PlantDefinitions.h"
#include "tests/game/menus/StoreFixture.h"

namespace {

// Plays purchases through to their effect on the profile's coins and slots and on the dialogs the
// application holds. There are two ways in: Tap goes through the shop's mouse handling, with its
// checks for readiness, waiting speech and stock, while Buy calls PurchaseItem directly and meets
// only the later ones. Answers go to the application as button numbers made from the dialog's
// number, 2000 plus it for yes or the single button and 3000 plus it for no, so 2059 and 3059
// answer dialog 59. Tests that need a usable shop start from OpenReady, since an earlier tap is
// ignored.
class StorePurchaseTest : public StoreFixture {
protected:
    // A tap in the middle of a position's tile.
    void Tap(StoreScreen* store, int position)
    {
        const Kova::TRect<int> r = StoreScreen::GetStoreItemRectangle(position);
        // The rectangle comes from the shop itself, so the tap follows the layout if tiles are
        // moved.
        store->MouseDown(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2, 1);
    }
    // Buys through the dialog the shop opens, answering yes.
    void Buy(StoreScreen* store, int item)
    {
        store->PurchaseItem(StoreItem(item));
        // A failed assertion here leaves only this helper, not the calling test, which goes on
        // with its own checks.
        ASSERT_NE(mApp->GetDialog(DIALOG_PURCHASE), nullptr);
        mApp->ButtonDepress(2059);
        EXPECT_EQ(mApp->GetDialog(DIALOG_PURCHASE), nullptr);
    }
};

TEST_F(StorePurchaseTest, YesTakesThePriceAndFillsTheSlot)
{
    const int today = GetCurrentDaysSince2000();
    ZenGarden garden;
    garden.mApp = mApp.get();
    mApp->mZenGarden = &garden;
    mProfile.mFinishedAdventure = 1;
    struct Case {
        int item;
        int slotBefore;
        int slotAfter;
        int price;
    };
    // The slot written depends on the kind of item. Items 19 and 20 start at 1000 and gain five,
    // so 0 becomes 1005 and 1003 becomes 1008. Item 16 rises by two, 28 and 11 store today's day
    // number, and the others count up by one.
    const Case cases[] = {
        {0, 0, 1, 500},  {9, 1, 2, 500},    {13, 0, 1, 75},       {13, 2, 3, 2000},
        {16, 1, 3, 20},  {19, 0, 1005, 75}, {19, 1003, 1008, 75}, {20, 0, 1005, 100},
        {14, 0, 1, 100}, {29, 0, 1, 1000},  {28, 0, today, 750},  {11, 0, today, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        StoreScreen* store = OpenReady();
        mProfile.mPurchases[c.item] = c.slotBefore;
        mProfile.mCoins = 9000;
        // The plant count is taken before buying, since the potted plants of earlier cases stay in
        // the profile.
        const int plants = mProfile.mNumPottedPlants;
        Buy(store, c.item);
        EXPECT_EQ(mProfile.mCoins, 9000 - c.price);
        EXPECT_EQ(mProfile.mPurchases[c.item], c.slotAfter);
        EXPECT_EQ(mProfile.mNumPottedPlants,
                  plants + (StoreScreen::IsPottedPlant(StoreItem(c.item)) ? 1 : 0));
        // Buying item 13 opens a further message. It and the shop are closed and cleared away here
        // so that each case begins with a fresh shop.
        mApp->KillDialog(DIALOG_MORE_SLOTS);
        mApp->KillDialog(DIALOG_STORE);
        mApp->ProcessSafeDeleteList();
    }
    // The marigold offer went into the main garden on a free spot.
    const PottedPlant& marigold = mProfile.mPottedPlants[mProfile.mNumPottedPlants - 1];
    // Item 11 must stay the last case, because the checks look at the plant added last.
    EXPECT_EQ(marigold.mSeedType, 38);
    EXPECT_EQ(marigold.mGarden, 0);
    EXPECT_NE(std::make_pair(marigold.mSpotX, marigold.mSpotY),
              std::make_pair(mProfile.mPottedPlants[0].mSpotX, mProfile.mPottedPlants[0].mSpotY));
    mApp->mZenGarden = nullptr;
}

TEST_F(StorePurchaseTest, APottedPlantWithoutAFreeSpotIsRefusedBeforeTheCoinsAreTaken)
{
    ZenGarden garden;
    garden.mApp = mApp.get();
    mApp->mZenGarden = &garden;
    mProfile.mFinishedAdventure = 1;
    mProfile.mNumPottedPlants = 0;
    // Fills each of the 8 by 4 spots once, 32 plants in all, so the search for a free spot must
    // fail.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 8; ++column) {
            PottedPlant& plant = mProfile.mPottedPlants[mProfile.mNumPottedPlants++];
            plant.InitializePottedPlant(SEED_MARIGOLD);
            plant.mSpotX = column;
            plant.mSpotY = row;
        }
    StoreScreen* store = OpenReady();
    mProfile.mCoins = 9000;
    // PurchaseItem still opens its dialog for a full garden; the refusal comes only after yes. The
    // coins, the slot and the plant count must therefore all be unchanged afterwards.
    Buy(store, 11);
    EXPECT_EQ(mProfile.mCoins, 9000);
    EXPECT_EQ(mProfile.mPurchases[11], 0);
    EXPECT_EQ(mProfile.mNumPottedPlants, 32);
    auto* refusal = dynamic_cast<TurvDialog*>(mApp->GetDialog(DIALOG_NOT_ENOUGH_MONEY));
    ASSERT_NE(refusal, nullptr);
    // The full garden shares its dialog number with the lack of money, so only the text tells the
    // two refusals apart.
    EXPECT_EQ(refusal->mLinesText, ZelStringTranslate(L"[DIALOG_ZEN_GARDEN_FULL]"));
    mApp->mZenGarden = nullptr;
}

TEST_F(StorePurchaseTest, NoBuysNothing)
{
    StoreScreen* store = OpenReady();
    // 600 coins cover the price of 500, so nothing but the answer no prevents the purchase.
    mProfile.mCoins = 600;
    store->PurchaseItem(StoreItem(0));
    mApp->ButtonDepress(3059);
    EXPECT_EQ(mApp->GetDialog(DIALOG_PURCHASE), nullptr);
    EXPECT_EQ(mProfile.mCoins, 600);
    EXPECT_EQ(mProfile.mPurchases[0], 0);
}

TEST_F(StorePurchaseTest, TapsBuyOnlyWhatIsForSaleOnceTheShopIsReady)
{
    mProfile.mCoins = 1000;
    StoreScreen* store = Open();
    // On page 0, positions 4 and 5 hold items 0 and 1, which the taps below rely on.
    store->mPage = 0;
    Tap(store, 4); // the first 120 ticks ignore taps
    EXPECT_EQ(mApp->GetDialog(DIALOG_PURCHASE), nullptr);
    store->mUpdateCount = 120;
    mProfile.mPurchases[0] = 1; // sold out
    Tap(store, 4);
    EXPECT_EQ(mApp->GetDialog(DIALOG_PURCHASE), nullptr);
    store->mBubbleClickToContinue = true; // a line waiting for a tap swallows it
    // The first tap only clears the waiting line. The same tap repeated opens the dialog, which
    // shows that the line was what blocked it.
    Tap(store, 5);
    EXPECT_EQ(mApp->GetDialog(DIALOG_PURCHASE), nullptr);
    EXPECT_FALSE(store->mBubbleClickToContinue);
    Tap(store, 5);
    auto* dialog = dynamic_cast<PurchaseItemDialog*>(mApp->GetDialog(DIALOG_PURCHASE));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetItem(), 1);
    EXPECT_EQ(dialog->mWidth, Kova::PURCHASE_DIALOG_RECT_WIDTH);
    EXPECT_EQ(dialog->mX, (mApp->mWidth - dialog->mWidth) / 2);
    EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, dialog);
}

TEST_F(StorePurchaseTest, NotEnoughMoneyOpensDialog25Instead)
{
    StoreScreen* store = OpenReady();
    store->mPage = 0;
    // One coin short of 75; the second half of the test adds that coin and repeats the same tap.
    mProfile.mCoins = 74;
    Tap(store, 0); // the seed-slot upgrade, 75
    EXPECT_EQ(mApp->GetDialog(DIALOG_PURCHASE), nullptr);
    Kova::Dialog* refusal = mApp->GetDialog(DIALOG_NOT_ENOUGH_MONEY);
    ASSERT_NE(refusal, nullptr);
    // One stone button, its footer.
    auto* box = dynamic_cast<TurvDialog*>(refusal);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->mLeftButton, nullptr);
    EXPECT_EQ(box->mRightButton, nullptr);
    // While the refusal is open the shop counts as waiting, which also locks its own buttons.
    EXPECT_TRUE(store->IsWaitingForDialog());
    EXPECT_FALSE(store->CanInteractWithButtons());
    mApp->ButtonDepress(2025);
    EXPECT_EQ(mApp->GetDialog(DIALOG_NOT_ENOUGH_MONEY), nullptr);
    mProfile.mCoins = 75;
    Tap(store, 0);
    EXPECT_NE(mApp->GetDialog(DIALOG_PURCHASE), nullptr);
}

TEST_F(StorePurchaseTest, SeedSlotMessageFormatsItsFirstConversion)
{
    struct Case {
        const wchar_t* text;
        bool whole;
        const wchar_t* shown;
    };
    // Without the whole flag the text is cut off at its second conversion, so "%d seeds, %d more"
    // ends after "9 seeds, ". With the flag every %d takes the same number and %% becomes a single
    // sign. A lone % at the end and an unknown conversion such as %s are copied unchanged.
    const Case cases[] = {
        {L"You can now choose %d seeds!", false, L"You can now choose 9 seeds!"},
        {L"%d seeds, %d more", false, L"9 seeds, "},
        {L"%d seeds, %d more", true, L"9 seeds, 9 more"},
        {L"100%% sure: %d", true, L"100% sure: 9"},
        {L"no number", false, L"no number"},
        {L"ends in %", false, L"ends in %"},
        {L"%s is left as written", false, L"%s is left as written"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatSeedSlotMessage(c.text, 9, c.whole), c.shown) << c.text;

    StoreScreen* store = OpenReady();
    mProfile.mCoins = 9000;
    // Slot 2 makes this the third and last upgrade, at 2000 coins. Afterwards the item is sold
    // out, yet its price still reads 8000, because the price does not look at the stock.
    mProfile.mPurchases[13] = 2;
    Buy(store, 13);
    Kova::Dialog* more = mApp->GetDialog(DIALOG_MORE_SLOTS);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->mHeaderGap, 20);
    EXPECT_EQ(mProfile.mPurchases[13], 3);
    EXPECT_TRUE(StoreScreen::IsItemSoldOut(StoreItem(13)));
    EXPECT_EQ(StoreScreen::GetItemCost(StoreItem(13)), 8000);
}

TEST_F(StorePurchaseTest, BackButtonTellsTheListener)
{
    StoreScreen* store = OpenReady();
    store->ButtonDepress(StoreScreen::STORE_BUTTON_BACK);
    EXPECT_EQ(mListener.mBacks, 1);
    EXPECT_EQ(store->mResult, 1000);
    // This shop has no listener, so its back button must still set the result 1000 while the
    // earlier listener's count stays at 1.
    StoreScreen* again = mApp->ShowStoreScreen(nullptr, false); // replaces dialog 4
    EXPECT_EQ(mApp->GetDialog(DIALOG_STORE), again);
    again->ButtonDepress(StoreScreen::STORE_BUTTON_BACK);
    EXPECT_EQ(again->mResult, 1000);
    EXPECT_EQ(mListener.mBacks, 1);
}

TEST_F(StorePurchaseTest, ArrowsTurnToTheNextShownPageBehindAClosedHatch)
{
    // With the adventure finished but the Zen tutorial undone, only pages 0 and 1 show. Each arrow
    // therefore goes to page 1 and wraps back to 0 on the second press.
    mProfile.mLevel = 1;
    mProfile.mFinishedAdventure = 1;
    mProfile.mZenTutorialDone = false;
    StoreScreen* store = OpenReady();
    EXPECT_EQ(store->mPage, 0);
    const std::pair<int, int> turns[] = {{102, 1}, {102, 0}, {101, 1}, {101, 0}};
    for (auto [button, page] : turns) {
        // Calling the handler directly turns the page even while the hatch is still moving, and
        // each turn sets the timer to 50 again.
        store->ButtonDepress(button);
        EXPECT_EQ(store->mPage, page);
        EXPECT_EQ(store->mHatchTimer, 50);
        EXPECT_FALSE(store->CanInteractWithButtons());
    }
    for (int tick = 0; tick < 50; ++tick) {
        // The state is set again before every tick, so nothing an earlier tick did to it can
        // affect the countdown.
        mApp->mRezuvZeduState = 3;
        store->Update();
    }
    EXPECT_LT(store->mHatchTimer, 1);
    EXPECT_TRUE(store->CanInteractWithButtons());
    EXPECT_FALSE(store->mNextButton->mDisabled);
}

TEST_F(StorePurchaseTest, OnePageShownDisablesBothArrows)
{
    // At level 25 only page 0 shows. The handler is also called directly below, and finding no
    // other page it stays where it is.
    mProfile.mLevel = 25;
    StoreScreen* store = Open();
    EXPECT_TRUE(store->mPrevButton->mDisabled);
    EXPECT_TRUE(store->mNextButton->mDisabled);
    store->ButtonDepress(102);
    EXPECT_EQ(store->mPage, 0);
}

TEST_F(StorePurchaseTest, PackTutorialSellsDezIdeZuzeAndLeavesOnlyTheBackButton)
{
    mProfile.mShopIntroState = 1;
    // The pack starts out as already bought; entering the tutorial must empty the slot, or there
    // would be nothing left to sell.
    mProfile.mPurchases[29] = 1;
    StoreScreen* store = OpenReady();
    store->SetTutorialState(StoreScreen::STORE_TUTORIAL_PACK);
    EXPECT_EQ(store->mPage, 4);
    EXPECT_EQ(mProfile.mPurchases[29], 0);
    EXPECT_FALSE(store->mBackButton->mVisible);
    store->EnableButtons(true); // stays locked in the tutorial
    EXPECT_FALSE(store->mBackButton->mVisible);
    // Exactly the price of item 29, so the coins end at 0.
    mProfile.mCoins = 1000;
    Tap(store, 1); // pack 1: coming soon
    EXPECT_EQ(mApp->GetDialog(DIALOG_PURCHASE), nullptr);
    Tap(store, 0);
    ASSERT_NE(mApp->GetDialog(DIALOG_PURCHASE), nullptr);
    mApp->ButtonDepress(2059);
    EXPECT_EQ(mProfile.mPurchases[29], 1);
    EXPECT_EQ(mProfile.mCoins, 0);
    // The purchase itself moves the tutorial on. The back button returns, while the arrow still
    // takes no mouse input.
    EXPECT_EQ(store->mTutorialState, StoreScreen::STORE_TUTORIAL_PACK_BOUGHT);
    EXPECT_NE(mApp->GetDialog(DIALOG_MESSAGE_BOX), nullptr);
    EXPECT_TRUE(store->mBackButton->mVisible);
    EXPECT_FALSE(store->mPrevButton->mMouseVisible);
}

TEST_F(StorePurchaseTest, CompletingThePlantsGrantsTheAchievementOnce)
{
    mProfile.mFinishedAdventure = 1;
    // Items 0 to 7 are owned beforehand, so buying item 8 completes the set.
    for (int item = 0; item < 8; ++item)
        mProfile.mPurchases[item] = 1;
    StoreScreen* store = OpenReady();
    mProfile.mCoins = 9000;
    Buy(store, 8);
    EXPECT_TRUE(mProfile.mAchievementEarned[3]);
    EXPECT_TRUE(mProfile.mAchievementShown[3]);
    EXPECT_EQ(mApp->mRezuvZeduMessageIndex, 4000);
    EXPECT_TRUE(store->mBubbleAutoAdvance);
    // Cleared by hand so that a second grant would show by setting it again when item 17 is
    // bought.
    store->mBubbleAutoAdvance = false;
    Buy(store, 17);
    EXPECT_NE(mApp->mRezuvZeduMessageIndex, 4000);
    EXPECT_FALSE(store->mBubbleAutoAdvance);
}

TEST_F(StorePurchaseTest, IdleChatterNeverRepeatsAndNeedsTheAdventureForItsLastLine)
{
    StoreScreen* store = OpenReady();
    mApp->mRezuvZeduState = 3;
    store->mHatchTimer = 0;
    int previous = -1;
    for (int line = 0; line < 30; ++line) {
        // A countdown of 1 with no bubble left makes the next update speak, so each round yields
        // one line without waiting.
        store->mAmbientSpeechCountDown = 1;
        store->mBubbleCountDown = 0;
        store->Update();
        const int said = store->mPreviousAmbientSpeechIndex;
        // Only neighbouring lines must differ; the same line may come back later. Thirty rounds
        // give a repeat or a line outside 2015 to 2017 many chances to appear.
        EXPECT_NE(said, previous);
        EXPECT_GE(said, 2015);
        EXPECT_LE(said, 2017);
        previous = said;
    }
}

} // namespace
