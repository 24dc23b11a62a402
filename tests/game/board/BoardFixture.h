// The game's test world with a current profile: the setting in which boards are made, set up and
// stepped headless.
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
#include "tests/support/GameWorld.h"

class BoardFixture : public ::testing::Test, protected testsupport::GameWorld {
protected:
    // The application starts on a screen of width x height points, which sets its layout.
    explicit BoardFixture(int width = 480, int height = 320)
        : GameWorld(testsupport::WorldProfile::Current, width, height)
    {
    }

    // The test framework's SetUp stays in reach beside the one below.
    using ::testing::Test::SetUp;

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
};
