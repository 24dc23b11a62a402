// The purchase confirmation (app dialog 59): the item's tile, Rezuv Zedu's sales line or a
// pack's games, the balance, Yes and No; Yes applies the purchase to the profile.
#pragma once

#include "game/dialogs/TurvDialog.h"
#include "game/menus/StoreItemPack.h"

namespace Kova {
class ScrollWidget;
}

class PurchaseItemDialog : public TurvDialog {
public:
    PurchaseItemDialog(TurvApp* app, const StoreItemPack* pack, StoreItem item,
                       const KovaString& text, bool fromQuickPlay);
    ~PurchaseItemDialog() override;

    void RemovedFromManager(Kova::WidgetManager* manager) override;
    void Draw(Kova::Graphics* g) override;
    int GetPreferredHeight(int width) override;

    // The item bought: the pack's when there is one.
    StoreItem GetItem() const;
    void PurchasePendingItem();
    static bool MeetRequirementsDialog(StoreItem item);

    const StoreItemPack* mPack;
    StoreItem mItem;
    KovaString mText;
    bool mFromQuickPlay;
    Kova::Widget* mScrollContent = nullptr;
    Kova::ScrollWidget* mScrollView = nullptr;
    KovaString mScrollText;
};

// Sizes, centres and adds the dialog as app dialog 59 with the focus.
void OpenPurchaseDialog(TurvApp* app, PurchaseItemDialog* dialog);
// The seed-slot message formatted with the count. wholeText: every int conversion ("%d", "%i",
// "%u") is filled and "%%" becomes "%". Otherwise the text up to the first '%', that conversion
// and the text after it up to the next '%'. Other conversions stay as they are written.
KovaString FormatSeedSlotMessage(const KovaString& text, int count, bool wholeText);
