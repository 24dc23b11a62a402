// The coin shop: Rezuv Zedu's car with one page of items, the page arrows and the back button
// (app dialog 4); the catalogue's rules (prices, pages, sold out, coming soon) and the drawing
// of one item tile, which the purchase dialog and the quick-play strip share.
#pragma once

#include "framework/util/Rect.h"
#include "framework/widgets/Dialog.h"
#include "game/app/PlayerInfo.h"
#include "game/effects/DataArray.h"
#include "game/menus/StoreItemPack.h"
#include "game/objects/Coin.h"

class TurvApp;
class StoreListener;
class StoreScreen;

namespace Kova {
class ButtonWidget;
class Graphics;
} // namespace Kova

// Draws the shop's own coins above its buttons.
class StoreScreenOverlay : public Kova::Widget {
public:
    explicit StoreScreenOverlay(StoreScreen* store);
    void Draw(Kova::Graphics* g) override;

    StoreScreen* mStore;
};

class StoreScreen : public Kova::Dialog {
public:
    static constexpr int kNoPrice = -666;
    static constexpr int kNumPages = 5;
    static constexpr int kNumPositions = 9;
    enum {
        STORE_BUTTON_BACK = 100,
        STORE_BUTTON_PREV = 101,
        STORE_BUTTON_NEXT = 102,
    };
    enum {
        STORE_TUTORIAL_PACK = 0,
        STORE_TUTORIAL_PACK_BOUGHT = 1,
        STORE_TUTORIAL_NORMAL = 2,
    };

    StoreScreen(TurvApp* app, StoreListener* listener, bool mainMenuButton);
    ~StoreScreen() override;

    void AddedToManager(Kova::WidgetManager* manager) override;
    void RemovedFromManager(Kova::WidgetManager* manager) override;
    void Update() override;
    void Draw(Kova::Graphics* g) override;
    void DrawOverlay(Kova::Graphics* g) override;
    using Kova::Dialog::MouseDown;
    void MouseDown(int x, int y, int clickCount) override;
    void ButtonPress(int id) override;
    void ButtonDepress(int id) override;

    void SetupForIntro(int message, bool openHatchback);
    void SetTutorialState(int state);
    void SetBubbleText(int message, int ticks, bool waitForTap);
    void AdvanceRezuvZeduDialog();
    // The second flag is not read.
    void EnableButtons(bool enable, bool unused = false);
    void PurchaseItem(StoreItem item);
    void StorePreLoad();
    void FinishTreeOfWisdomDialog(bool yes);
    bool IsWaitingForDialog();
    bool CanInteractWithButtons();
    static void GetStorePosition(int position, int& x, int& y);
    static Kova::TRect<int> GetStoreItemRectangle(int position);
    void DrawItem(Kova::Graphics* g, int position, StoreItem item);

    // The catalogue: the item at a position of the current page (-1 for none), and the pages
    // shown, which the tutorial state narrows.
    StoreItem GetStoreItemType(int position) const;
    bool IsPageShown(int page) const;
    int GetDefaultStorePage() const;
    // The rules below read only the current profile.
    static bool IsItemSoldOut(StoreItem item);
    static bool IsItemUnavailable(StoreItem item);
    static bool IsComingSoon(StoreItem item);
    static bool IsPottedPlant(StoreItem item);
    // The item's price in stored coin units (shown times ten); kNoPrice where nothing is sold.
    static int GetItemCost(StoreItem item);
    static bool CanAffordItem(StoreItem item);
    // The Rezuv Zedu message that sells the item; -1 for none.
    static int GetSalesMessage(StoreItem item);

    TurvApp* mApp;
    Kova::ButtonWidget* mBackButton;
    Kova::ButtonWidget* mPrevButton;
    Kova::ButtonWidget* mNextButton;
    StoreScreenOverlay* mOverlay;
    int mUpdateCount = 0;
    int mBubbleCountDown = 0;
    bool mBubbleClickToContinue = false;
    bool mBubbleAutoAdvance = false;
    int mAmbientSpeechCountDown = 200;
    int mPreviousAmbientSpeechIndex = -1;
    int mPage = 0;
    int mHatchTimer = 0;
    bool mHatchOpen = true;
    int mShakeX = 0;
    int mShakeY = 0;
    int mStartDialog = -1;
    PottedPlant mPottedPlantSpecs;
    ZelLib::DataArray<Coin> mCoins;
    bool mDrawnOnce = false;
    int mTutorialState = STORE_TUTORIAL_NORMAL;
    int mPackPulse = -1;
    StoreListener* mStoreListener;

private:
    void OpenHatchback();
    void MoveButtons(int dx, int dy);
    bool AreStoreGroupsLoaded();
};

// The open shop's tutorial state and pack pulse phase; both left as they are without a shop.
void GetTutorialState(int& state, int& phase);
// Dialog 25: the player cannot pay for the item.
Kova::Dialog* DoCantAffordDialog();
// Dialog 25 again: a potted plant is refused because no spot of the main garden is free.
Kova::Dialog* DoZenGardenFullDialog();
// One item's picture at (x, y); slotCount is the seed-slot count after one more upgrade.
void DrawStoreItemIcon(Kova::Graphics* g, int x, int y, StoreItem item, int slotCount, bool pulse);
// The picture, the price tag and, over them, "coming soon" or "sold out".
void DrawStoreItem(Kova::Graphics* g, int x, int y, StoreItem item, bool comingSoon, bool soldOut,
                   int slotCount, int price, bool pulse);
