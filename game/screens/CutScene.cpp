// The least level intro: opens the seed chooser on levels that choose seeds and waits for it,
// then places the mowers and the rake and starts play.
#include "game/screens/CutScene.h"

#include "framework/widgets/WidgetManager.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/minigames/Challenge.h"
#include "game/screens/SeedChooserScreen.h"

CutScene::CutScene()
    : mApp(gTurvApp)
    , mBoard(gTurvApp ? gTurvApp->mBoard : nullptr)
{
}

CutScene::~CutScene() = default;

void CutScene::StartLevelIntro()
{
    // Made by the board's constructor, before the application holds the board.
    if (mBoard == nullptr && mApp != nullptr)
        mBoard = mApp->mBoard;
    mCutsceneTime = 0;
    mIntroRunning = true;
    mPreloaded = false;
    mSeedChooserOpen = false;
    mSeedChooserShown = false;
    if (SeedChooserScreen* chooser = mApp ? mApp->mSeedChooserScreen : nullptr) {
        chooser->mMouseVisible = false;
        chooser->Move(0, Kova::SEED_CHOOSER_OFFSETSCREEN_OFFSET);
        chooser->mStartButton->mBtnNoDraw = true;
    }
}

void CutScene::Update(bool firstCallOfStep)
{
    if (!firstCallOfStep || !mIntroRunning || mBoard == nullptr)
        return;
    if (mBoard->mDrawCount > 0)
        mPreloaded = true;
    SeedChooserScreen* chooser = mApp->mSeedChooserScreen;
    if (chooser && mBoard->ChooseSeedsOnCurrentLevel()) {
        if (!mSeedChooserShown) {
            // Nothing of the chooser is drawn before the board's first frame.
            if (!mPreloaded)
                return;
            chooser->Move(0, 0);
            chooser->mStartButton->mBtnNoDraw = false;
            mSeedChooserShown = true;
            StartSeedChooser();
        }
        if (mSeedChooserOpen) {
            mApp->mWidgetManager->BringToFront(chooser);
            return;
        }
    }
    mCutsceneTime += 10;
    mIntroRunning = false;
    if (!IsSurvivalRepick()) {
        mBoard->InitDoziMowers();
        mBoard->PlaceRake();
    }
    mApp->StartPlaying();
}

void CutScene::StartSeedChooser()
{
    SeedChooserScreen* chooser = mApp->mSeedChooserScreen;
    if (chooser == nullptr)
        return;
    chooser->mMouseVisible = true;
    mSeedChooserOpen = true;
    mApp->mWidgetManager->SetFocus(chooser);
}

void CutScene::EndSeedChooser()
{
    if (SeedChooserScreen* chooser = mApp->mSeedChooserScreen)
        chooser->mMouseVisible = false;
    mSeedChooserOpen = false;
    mApp->mWidgetManager->SetFocus(mBoard);
}

bool CutScene::IsBeforePreloading()
{
    return mApp && mApp->mGameScene == SCENE_LEVEL_INTRO && !mPreloaded;
}

void CutScene::MouseDown(int, int) {}
void CutScene::DrawIntro(Kova::Graphics*) {}
bool CutScene::IsSurvivalRepick()
{
    return mApp && mBoard && mApp->IsSurvivalMode() && mBoard->mChallenge &&
           mBoard->mChallenge->mSurvivalStage >= 1 && mApp->mGameScene == SCENE_LEVEL_INTRO;
}
bool CutScene::IsAfterSeedChooser() { return false; }
bool CutScene::ShouldRunIntroBoard() { return false; }
bool CutScene::IsInShovelTutorial()
{
    return mBoard && mBoard->mTutorialState >= TUTORIAL_STEP_SHOVEL_TAKE &&
           mBoard->mTutorialState <= TUTORIAL_STEP_SHOVEL_KEEP_DIGGING;
}
void CutScene::StartZombiesWon(Zombie*) { mCutsceneTime = 0; }
void CutScene::ZombieWonClick() {}
