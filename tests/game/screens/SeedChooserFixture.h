// The intro of a level set up by a board fixture, skipped as far as the open seed chooser, as a
// new game starts it after the board's first drawn frame.
#pragma once

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/screens/CutScene.h"
#include "game/screens/SeedChooserScreen.h"

inline SeedChooserScreen* OpenSeedChooser(TurvApp* app, Board* board)
{
    app->mGameScene = SCENE_LEVEL_INTRO;
    app->ShowSeedChooserScreen();
    board->mCutScene->StartLevelIntro();
    board->mDrawCount = 1;
    // The skip goes straight to just before the chooser slides up.
    board->mCutScene->CancelIntro();
    for (int i = 0; i < 10 && !board->mCutScene->mSeedChooserOpen; ++i)
        board->mCutScene->Update(true);
    return app->mSeedChooserScreen;
}
