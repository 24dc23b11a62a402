// The purchase confirmation dialog and what a confirmed purchase does to the profile, the Zen
// garden, the seed bank and the open shop.
#include "game/menus/PurchaseDialog.h"
#include "game/menus/StoreItem.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/ScrollWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/board/Board.h"
#include "game/effects/ZelRandom.h"
#include "game/effects/ZelStringFile.h"
#include "game/effects/ZelWrappedText.h"
#include "game/menus/StoreScreen.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/screens/SeedChooserScreen.h"

namespace {

// Asks the player to confirm a purchase and then carries it out. The constructor measures a pack's
// text and builds a scroll view if it is too tall; Draw paints the text itself and takes just the
// scroll position from that view. PurchasePendingItem closes the dialog, takes the coins, records
// the item in the profile and updates whichever of the garden, seed bank, seed chooser and store
// exist. A non-empty mScrollText marks the scrolling form, and OpenPurchaseDialog gives the dialog
// the size the measurement assumed.
const Kova::Color kTextColour(40, 50, 90, 255);
const Kova::Color kPaperColour(171, 159, 207, 255);
// An index into the profile's mAchievementEarned and mAchievementShown.
constexpr int kMorticulturalist = 3;

// Used with the fixed dialog size for measuring and with the real size for drawing; the two must
// match or the text would wrap differently from its measured height.
Kova::TRect<int> ScrollRect(int width, int height)
{
    return Kova::TRect<int>(Kova::PURCHASE_DIALOG_SCROLL_RECT_X,
                            Kova::PURCHASE_DIALOG_SCROLL_RECT_Y,
                            width - Kova::PURCHASE_DIALOG_SCROLL_RECT_WIDTH_OFFSET,
                            height - Kova::PURCHASE_DIALOG_SCROLL_RECT_HEIGHT_OFFSET);
}

bool IsJapanese(TurvApp* app) { return app->mLanguage == "ja"; }

KovaString FillCoins(const KovaString& text, int price)
{
    return ZelReplaceString(text, L"{COINS}", TurvApp::GetMoneyString(price, true));
}

bool IsIntConversion(wchar_t c) { return c == L'd' || c == L'i' || c == L'u'; }

} // namespace

// Puts the count into a translated text without passing that text to printf as a format. With a
// count of 8, "a %d b %d c" becomes "a 8 b 8 c" when wholeText is set; otherwise it becomes "a 8 b
// ", since the text is cut at the second percent sign.
KovaString FormatSeedSlotMessage(const KovaString& text, int count, bool wholeText)
{
    constexpr size_t kMaxPart = 255;
    const KovaString number = std::to_wstring(count);
    if (wholeText) {
        KovaString out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == L'%' && i + 1 < text.size() && IsIntConversion(text[i + 1])) {
                out += number;
                // Skips the letter after the percent sign, which would otherwise be copied as
                // text.
                ++i;
            } else if (text[i] == L'%' && i + 1 < text.size() && text[i + 1] == L'%') {
                out += L'%';
                ++i;
            } else {
                out += text[i];
            }
        }
        return out;
    }
    const size_t first = text.find(L'%');
    if (first == KovaString::npos)
        return text.substr(0, kMaxPart);
    KovaString out = text.substr(0, std::min(first, kMaxPart));
    size_t rest = first + 1;
    if (rest < text.size()) {
        if (IsIntConversion(text[rest]))
            out += number;
        else
            out += text.substr(first, 2);
        ++rest;
    } else {
        // A percent sign that ends the text has nothing after it to read and is kept.
        out += L'%';
    }
    const size_t next = text.find(L'%', rest);
    out += text.substr(
        std::min(rest, text.size()),
        std::min((next == KovaString::npos ? text.size() : next) - std::min(rest, text.size()),
                 kMaxPart));
    return out;
}

PurchaseItemDialog::PurchaseItemDialog(TurvApp* app, const StoreItemPack* pack, StoreItem item,
                                       const KovaString& text, bool fromQuickPlay)
    : TurvDialog(app, nullptr, 59, true, ZelStringTranslate(L"[BUY_ITEM_HEADER]"), L"", L"",
                 Kova::Dialog::BUTTONS_YES_NO)
    , mPack(pack)
    , mItem(item)
    , mText(text)
    , mFromQuickPlay(fromQuickPlay)
{
    // Without a pack there is no list of modes to measure; Draw then shows mText in the fixed
    // area.
    if (!pack)
        return;
    const int price = StoreScreen::GetItemCost(pack->mItem);
    const KovaString lineEnd = IsJapanese(app) ? L"\n\n" : L"\n";
    KovaString all;
    for (int i = 0; i < 3; ++i) {
        if (pack->mModes[i] == PACK_NO_MODE)
            continue;
        all += ZelStringTranslate(pack->mNames[i] ? pack->mNames[i] : L"") + lineEnd;
        all += ZelStringTranslate(pack->mDescriptions[i] ? pack->mDescriptions[i] : L"") + lineEnd;
        // Adds a blank line between two modes but not after the last: with two modes and an empty
        // third, just the first is followed by one.
        if (i < 2 && pack->mModes[i + 1] != PACK_NO_MODE)
            all += L"\n";
    }
    // The price goes in before measuring, because its digits can change where the lines wrap.
    all = FillCoins(all, price);
    const Kova::TRect<int> area =
        ScrollRect(Kova::PURCHASE_DIALOG_RECT_WIDTH, Kova::PURCHASE_DIALOG_RECT_HEIGHT);
    // Without its font (a bundle without fonts) the text is not drawn and never scrolls.
    const int height = Kova::FONT_PELLORAZEL12
                           ? ZelDrawStringWrapped(nullptr, all, area, Kova::FONT_PELLORAZEL12,
                                                  kTextColour, DS_ALIGN_CENTER, false, false)
                           : 0;
    // Text that fits leaves mScrollText empty and the scroll pointers unset, which is what Draw
    // and the destructor test for.
    if (height <= area.mHeight)
        return;
    mScrollText = all;
    // A plain widget as tall as the whole text: it gives the view something to scroll, while the
    // dialog draws the words.
    mScrollContent = new Kova::Widget();
    mScrollContent->Resize(area.mX, area.mY, area.mWidth, height);
    mScrollView = new Kova::ScrollWidget();
    mScrollView->AddWidget(mScrollContent);
    mScrollView->EnableIndicators(Kova::IMAGE_SCROLL_INDICATOR);
    mScrollView->Resize(area.mX, area.mY, area.mWidth + 15, area.mHeight);
    AddWidget(mScrollView);
}

PurchaseItemDialog::~PurchaseItemDialog()
{
    // Each child is taken out of its parent before either is deleted, so no parent is left holding
    // a deleted widget.
    if (mScrollView && mScrollContent)
        mScrollView->RemoveWidget(mScrollContent);
    if (mScrollView)
        RemoveWidget(mScrollView);
    delete mScrollContent;
    delete mScrollView;
}

void PurchaseItemDialog::RemovedFromManager(Kova::WidgetManager* manager)
{
    // Detaches the widgets without deleting them; the pointers stay set and the destructor frees
    // them.
    if (mScrollView) {
        RemoveWidget(mScrollView);
        mScrollView->RemoveWidget(mScrollContent);
    }
    TurvDialog::RemovedFromManager(manager);
}

int PurchaseItemDialog::GetPreferredHeight(int) { return IAS(400); }

// A pack's own item takes precedence over the item passed to the constructor.
StoreItem PurchaseItemDialog::GetItem() const { return mPack ? mPack->mItem : mItem; }

bool PurchaseItemDialog::MeetRequirementsDialog(StoreItem) { return true; }

void PurchaseItemDialog::Draw(Kova::Graphics* g)
{
    using namespace Kova;
    TurvDialog::Draw(g);
    if (IMAGE_ALMANAC_PAPER) {
        g->SetColorizeImages(true);
        g->SetColor(kPaperColour);
        ::DrawImageBox(g, TRect<int>(IAS(26), IAS(65), mWidth - IAS(60), mHeight - IAS(130)),
                       IMAGE_ALMANAC_PAPER, true);
        // Turned off again at once, or the pictures drawn after the paper would be tinted too.
        g->SetColorizeImages(false);
    }
    int top = 50;
    if (mPack) {
        // The scrolling text already contains the names, so the separate name line is left out
        // there.
        if (mScrollText.empty())
            ZelDrawString(g, ZelStringTranslate(mPack->mNames[0] ? mPack->mNames[0] : L""),
                          mWidth / 2, IAS(90), FONT_PELLORAZEL12, kTextColour, DS_ALIGN_CENTER);
        top = 70;
    }
    const StoreItem item = GetItem();
    const int price = StoreScreen::GetItemCost(item);
    PlayerInfo* profile = mApp->mPlayerInfo;
    // The number is the slot count the player would have after buying: with one upgrade owned it
    // is 8, the same figure PurchasePendingItem announces once the count has become 2.
    DrawStoreItem(g, IAS(42), IAS(top + 25), item, false, false,
                  7 + (profile ? profile->mPurchases[STORE_ITEM_PACKET_UPGRADE] : 0), price, false);
    if (!mScrollText.empty()) {
        const TRect<int> area = ScrollRect(mWidth, mHeight);
        // The view keeps its client at the scroll position, 0 at the top and negative below.
        const int offset = mScrollContent->mY;
        g->PushState();
        // The text is drawn at its full height and moved by the offset, so the clip is what keeps
        // it inside the scroll area.
        g->ClipRect(area.mX, area.mY, area.mWidth, area.mHeight);
        ZelDrawStringWrapped(
            g, mScrollText,
            TRect<int>(area.mX, area.mY + offset, area.mWidth, mScrollContent->mHeight),
            FONT_PELLORAZEL12, kTextColour, DS_ALIGN_CENTER, false, true);
        g->PopState();
        g->SetColorizeImages(true);
        g->SetColor(kPaperColour);
        // Each gradient shows just when text is hidden on its side. With a view 200 high and text
        // 500 high, both show at offset -100, as 200 is less than 400; at -300 the bottom one
        // goes, as 200 is not less than 200.
        if (offset < 0 && IMAGE_ALMANAC_PLANTS_TOPGRADIENT)
            g->DrawImage(IMAGE_ALMANAC_PLANTS_TOPGRADIENT, area.mX, area.mY, area.mWidth, IAS(10));
        if (mScrollView->mHeight < offset + mScrollContent->mHeight &&
            IMAGE_ALMANAC_PLANTS_BOTTOMGRADIENT)
            g->DrawImage(IMAGE_ALMANAC_PLANTS_BOTTOMGRADIENT, area.mX,
                         area.mY + area.mHeight - IAS(10), area.mWidth, IAS(10));
        g->SetColorizeImages(false);
    } else {
        const TRect<int> area(IAS(100), IAS(top), PURCHASE_DIALOG_RECT_WIDTH - IAS(150),
                              PURCHASE_DIALOG_RECT_HEIGHT - IAS(140));
        ZelDrawStringWrapped(g, FillCoins(ZelStringTranslate(mText), price), area,
                             FONT_PELLORAZEL12, kTextColour, DS_ALIGN_CENTER_VERTICAL_MIDDLE, false,
                             true);
    }
    // Shows the coins held now; the price has not been taken off.
    const KovaString balance =
        FillCoins(ZelStringTranslate(L"[REMAINING_BALANCE]"), profile ? profile->mCoins : 0);
    ZelDrawString(g, balance, mWidth / 2, IAS(225), FONT_PELLORAZEL12, kTextColour,
                  DS_ALIGN_CENTER);
}

void PurchaseItemDialog::PurchasePendingItem()
{
    TurvApp* app = mApp;
    app->KillDialog(DIALOG_PURCHASE);
    // Null when the store is not open, so each later use of it is guarded.
    StoreScreen* store = dynamic_cast<StoreScreen*>(app->GetDialog(DIALOG_STORE));
    PlayerInfo* profile = app->mPlayerInfo;
    if (!profile)
        return;
    const StoreItem item = GetItem();
    // Checked before any coins are taken, so a full garden costs the player nothing.
    if (StoreScreen::IsPottedPlant(item) && app->mZenGarden &&
        !app->mZenGarden->HasOpenZenGardenSpot()) {
        DoZenGardenFullDialog();
        return;
    }
    const int price = StoreScreen::GetItemCost(item);
    profile->AddCoins(-price);
    // What the number means depends on the item: a count, a day, a stock level or simply 1 for
    // owned.
    int& slot = profile->mPurchases[item];
    switch (int(item)) {
    case STORE_ITEM_PACKET_UPGRADE: {
        ++slot;
        const KovaString text = ZelStringTranslate(L"[NOW_YOU_CAN_CHOOSE_X_SEEDS]");
        const bool whole = app->mLanguage == "ja" || app->mLanguage == "zh-Hans";
        // Runs after the count has gone up: the first upgrade makes it 1 and the message says 7.
        Kova::Dialog* dialog = app->DoDialog(DIALOG_MORE_SLOTS, true, L"[MORE_SLOTS]",
                                             FormatSeedSlotMessage(text, slot + 6, whole),
                                             L"[DIALOG_BUTTON_OK]", Kova::Dialog::BUTTONS_FOOTER);
        dialog->mHeaderGap = 20;
        if (app->mBoard && app->mBoard->mSeedBank)
            app->mBoard->mSeedBank->UpdateHeight();
        break;
    }
    case STORE_ITEM_NOT_OFFERED:
        ++slot;
        break;
    case STORE_ITEM_RAKE:
        // Set rather than added, so a new purchase does not stack on what is left.
        slot = 3;
        break;
    case STORE_ITEM_MYSTERY_POTTED_PLANT:
        if (app->mZenGarden) {
            PottedPlant plant;
            plant.InitializePottedPlant(app->mZenGarden->PickRandomSeedType());
            app->mZenGarden->AddPottedPlant(&plant);
        }
        // Stores the day of purchase instead of a count.
        slot = GetCurrentDaysSince2000();
        break;
    case STORE_ITEM_POTTED_MARIGOLD_1:
    case STORE_ITEM_POTTED_MARIGOLD_2:
    case STORE_ITEM_POTTED_MARIGOLD_3:
        if (store) {
            if (app->mZenGarden)
                app->mZenGarden->AddPottedPlant(&store->mPottedPlantSpecs);
            // Picked after the plant is handed over; picked before, the plant bought would not
            // have the variation the store held.
            store->mPottedPlantSpecs.mDrawVariation = RandRangeInt(2, 12);
        }
        slot = GetCurrentDaysSince2000();
        break;
    case STORE_ITEM_FERTILIZER:
    case STORE_ITEM_BUG_SPRAY:
        // Stock is kept as an offset above kStoreStockBase: a slot of 0 becomes the base plus 5,
        // and the base plus 3 becomes the base plus 8.
        slot = std::max(slot, kStoreStockBase) + 5;
        break;
    default:
        slot = 1;
        break;
    }
    if (item == STORE_ITEM_FIRST_AID_WALLNUT && store)
        store->SetBubbleText(3400, 800, false);
    if (app->mSeedChooserScreen)
        app->mSeedChooserScreen->UpdateAfterPurchase();
    if (item == STORE_ITEM_PACK_MINI_GAME &&
        (profile->mShopIntroState == PlayerInfo::SHOP_INTRO_DUE ||
         profile->mShopIntroState == PlayerInfo::SHOP_INTRO_DUE_LATER)) {
        if (store)
            store->SetTutorialState(StoreScreen::STORE_TUTORIAL_PACK_BOUGHT);
        app->TurvMessageBox(DIALOG_MESSAGE_BOX, L"", L"[MINI_GAME_POST_PURCHASE]",
                            L"[DIALOG_BUTTON_OK]", nullptr, Kova::Dialog::BUTTONS_FOOTER, nullptr,
                            IAS(20));
    }
    bool allSeeds = true;
    // Covers seeds 0 to 48 and stops at the first one missing. It comes after the slot is written
    // so that the item just bought can count.
    for (int seed = 0; seed <= 48 && allSeeds; ++seed)
        allSeeds = app->HasSeedType(SeedType(seed));
    // The shown flag lets this happen once per profile, even if the store is closed and no bubble
    // appears.
    if (allSeeds && !profile->mAchievementShown[kMorticulturalist]) {
        profile->mAchievementEarned[kMorticulturalist] = true;
        profile->mAchievementShown[kMorticulturalist] = true;
        if (store) {
            store->SetBubbleText(4000, IAS(150), true);
            store->mBubbleAutoAdvance = true;
            store->EnableButtons(false);
        }
    }
    // The profile is written here just when the store is open in its normal state and no garden
    // tutorial is running; otherwise the purchase stays in memory when this method ends.
    const bool zenTutorial = app->mZenGarden && app->mZenGarden->mIsTutorial;
    if (!zenTutorial && store && store->mTutorialState == StoreScreen::STORE_TUTORIAL_NORMAL)
        app->WriteCurrentUserConfig();
}

void OpenPurchaseDialog(TurvApp* app, PurchaseItemDialog* dialog)
{
    // Through the dialog's own Resize, which lays its Yes and No buttons out along its foot.
    dialog->Resize(0, 0, Kova::PURCHASE_DIALOG_RECT_WIDTH, Kova::PURCHASE_DIALOG_RECT_HEIGHT);
    // Needs the size set above: a 400 by 300 dialog in an 800 by 600 app lands at 200, 150.
    dialog->Move((app->mWidth - dialog->mWidth) / 2, (app->mHeight - dialog->mHeight) / 2);
    app->AddDialog(DIALOG_PURCHASE, dialog);
    app->mWidgetManager->SetFocus(dialog);
}
