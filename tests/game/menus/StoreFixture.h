// An application with a profile and the coin shop open as dialog 4, for the shop's and the
// purchase dialog's tests.
#pragma once

#include <utility>

#include "framework/graphics/Image.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/app/StoreListener.h"
#include "game/menus/PurchaseDialog.h"
#include "game/menus/StoreScreen.h"
#include "game/res/ResourceBinding.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/res/ResourceGlobals.h"

struct CountingStoreListener : StoreListener {
    void BackFromStore() override { ++mBacks; }
    int mBacks = 0;
};

class StoreFixture : public BoardFixture {
protected:
    StoreFixture()
    {
        mProfile.mLevel = 30;
        mProfile.mCoins = 0;
        for (int& slot : mProfile.mPurchases)
            slot = 0;
    }
    ~StoreFixture() override
    {
        for (int id = 0; id < 62; ++id)
            mApp->KillDialog(id);
        mApp->ProcessSafeDeleteList();
        // The shop loads groups whose globals point into the application's resource manager,
        // which goes with the application: no later test may find them.
        testsupport::ReleaseResourceGlobals();
    }

    StoreScreen* Open()
    {
        StoreScreen* store = mApp->ShowStoreScreen(&mListener, true);
        EXPECT_EQ(mApp->GetDialog(DIALOG_STORE), store);
        return store;
    }

    // The shop after its first 120 counted ticks, the way a player finds it ready.
    StoreScreen* OpenReady()
    {
        StoreScreen* store = Open();
        store->mUpdateCount = 120;
        return store;
    }

    CountingStoreListener mListener;
};
