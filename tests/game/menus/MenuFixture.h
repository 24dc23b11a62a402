// An application with a profile and the main menu shown in its widget manager, for the main
// menu's, its pages' and its strip's tests.
#pragma once

#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/ScrollWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/dialogs/NewTurvButton.h"
#include "game/menus/GameSelector.h"
#include "game/menus/MainMenuStyle.h"
#include "game/menus/QuickPlayWidget.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/res/ResourceGlobals.h"

class MenuFixture : public BoardFixture {
protected:
    MenuFixture()
    {
        Kova::ResetButtonStyleTable();
        for (int& slot : mProfile.mPurchases)
            slot = 0;
        mProfile.mShopIntroState = 0;
        mProfile.mCoins = 0;
    }
    ~MenuFixture() override
    {
        for (int id = 0; id < 62; ++id)
            mApp->KillDialog(id);
        mApp->KillGameSelector();
        mApp->ProcessSafeDeleteList();
        Kova::ResetButtonStyleTable();
        // The shop and the menu load groups whose globals die with the application.
        testsupport::ReleaseResourceGlobals();
    }

    // The menu for a profile at that level, shop state and number of finished adventures.
    GameSelector* Show(int level, int shopState = 0, int finished = 0)
    {
        mProfile.mLevel = level;
        mProfile.mShopIntroState = shopState;
        mProfile.mFinishedAdventure = finished;
        mApp->mGameMode = GAMEMODE_ADVENTURE;
        mApp->ShowGameSelector();
        return mApp->mGameSelector;
    }

    // Steps the menu until no page change or slide runs (at most `limit` steps).
    void Settle(GameSelector* menu, int limit = 400)
    {
        for (int i = 0;
             i < limit && (menu->InTransition() || menu->mSlideCounter > 0 ||
                           menu->mStripCounter > 0 || menu->mCurrentScene == Kova::MENUSCENE_NONE);
             ++i)
            menu->Update();
    }

    bool Open(int dialog) { return mApp->GetDialog(dialog) != nullptr; }
};
