// An application with its effect system, the generated bundle's animations and a current
// profile: the setting in which boards are made, set up and stepped headless.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "framework/widgets/WidgetManager.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/effects/DefinitionTables.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/minigames/Challenge.h"
#include "game/minigames/ZenGarden.h"
#include "game/objects/DoziMower.h"
#include "game/objects/GridItem.h"
#include "game/screens/AwardScreen.h"
#include "platform/Folders.h"
#include "tests/support/GeneratedBundle.h"
#include "tests/support/TestApp.h"

class BoardFixture : public ::testing::Test {
protected:
    // The application starts on a screen of width x height points, which sets its layout.
    explicit BoardFixture(int width = 480, int height = 320)
        : mOldBundle(platform::BundleDir())
        , mEnvironment(width, height)
    {
        platform::SetBundleDir(testsupport::GeneratedBundleDir());
        ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);
        mApp = std::make_unique<TurvApp>();
        mEffects.EffectSystemInitialize();
        mApp->mEffectSystem = &mEffects;
        mProfile.mId = 7;
        mProfile.mLevel = 1;
        mApp->mPlayerInfo = &mProfile;
    }
    ~BoardFixture() override
    {
        mApp->KillBoard();
        mApp->ProcessSafeDeleteList();
        mEffects.EffectSystemDispose();
        mApp->mEffectSystem = nullptr;
        mApp->mPlayerInfo = nullptr;
        mApp.reset();
        ReanimatorFreeDefinitions();
        platform::SetBundleDir(mOldBundle);
    }

    // A board set up for a mode, as a new game makes it (without the intro).
    Board* SetUp(int mode, int profileLevel = 1, int finishedAdventure = 0)
    {
        mProfile.mLevel = profileLevel;
        mProfile.mFinishedAdventure = finishedAdventure;
        mApp->mGameMode = static_cast<GameMode>(mode);
        mApp->MakeNewBoard();
        mApp->mBoard->InitLevel();
        return mApp->mBoard;
    }

    // The grave stones of the board as (column, row) pairs in slot order.
    std::vector<std::pair<int, int>> Graves()
    {
        std::vector<std::pair<int, int>> graves;
        GridItem* item = nullptr;
        while (mApp->mBoard->IterateGridItems(item)) {
            if (item->mGridItemType == GRIDITEM_GRAVESTONE)
                graves.emplace_back(item->mGridX, item->mGridY);
        }
        return graves;
    }

    std::string mOldBundle;
    testsupport::AppEnvironment mEnvironment;
    std::unique_ptr<TurvApp> mApp;
    EffectSystem mEffects;
    PlayerInfo mProfile;
};
