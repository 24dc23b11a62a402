// The least level intro: places the dozi mowers and the rake, then starts play.
#include "game/screens/CutScene.h"

#include "game/app/TurvApp.h"
#include "game/board/Board.h"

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
}

void CutScene::Update(bool firstCallOfStep)
{
    if (!firstCallOfStep || !mIntroRunning || mBoard == nullptr)
        return;
    mCutsceneTime += 10;
    mIntroRunning = false;
    mBoard->InitDoziMowers();
    mBoard->PlaceRake();
    mApp->StartPlaying();
}

void CutScene::MouseDown(int, int) {}
void CutScene::DrawIntro(Kova::Graphics*) {}
bool CutScene::IsSurvivalRepick() { return false; }
bool CutScene::IsAfterSeedChooser() { return false; }
bool CutScene::ShouldRunIntroBoard() { return false; }
bool CutScene::IsInShovelTutorial()
{
    return mBoard && mBoard->mTutorialState >= TUTORIAL_STEP_SHOVEL_TAKE &&
           mBoard->mTutorialState <= TUTORIAL_STEP_SHOVEL_KEEP_DIGGING;
}
void CutScene::StartZombiesWon(Zombie*) { mCutsceneTime = 0; }
void CutScene::ZombieWonClick() {}
