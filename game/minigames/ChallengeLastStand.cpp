// The last stand: each stage starts with a planting phase that the player ends with the board's
// second button; a won stage brings the planting phase of the next one back.
#include "game/dialogs/MessageWidget.h"
#include "game/minigames/Challenge.h"

#include <algorithm>

#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/effects/ZelStringFile.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"

namespace {
// Plants busy with a long task are ready again soon after a stage.
constexpr int kBusyPlantStepsAfterStage = 200;

} // namespace

void Challenge::LastStandUpate()
{
    GameButton* button = mBoard->mStoreButton;
    if (button != nullptr && mBoard->mNextSurvivalStageCounter == 0 &&
        mChallengeState != STATECHALLENGE_LAST_STAND_ONSLAUGHT && button->mBtnNoDraw) {
        button->mBtnNoDraw = false;
        button->mDisabled = false;
        if (mSurvivalStage > 0) {
            button->SetLabel(L"[CONTINUE_ONSLAUGHT]");
            button->Resize(159, 283, 200, 30);
        } else {
            button->SetLabel(L"[START_ONSLAUGHT]");
            button->Resize(159, 283, 180, 30);
        }
    }
    if (mChallengeState == STATECHALLENGE_LAST_STAND_ONSLAUGHT && mApp->mGameScene == SCENE_PLAYING)
        mChallengeStateCounter += 1;
}

void Challenge::LastStandCompletedStage()
{
    mApp->PlaySample(Kova::SOUND_HUGE_WAVE);
    mChallengeState = STATECHALLENGE_NORMAL;
    mBoard->mSeedBank->RefreshAllPackets();
    Plant* plant = nullptr;
    while (mBoard->IteratePlants(plant)) {
        const PlantState state = plant->mState;
        if (state == PLANT_STATE_CHOMPER_CHEWING || state == PLANT_STATE_COBCANNON_ARMING ||
            state == PLANT_STATE_MAGNET_ATTRACTING || state == PLANT_STATE_MAGNET_RECHARGING)
            plant->mStateCountdown = std::min(plant->mStateCountdown, kBusyPlantStepsAfterStage);
    }
    const KovaString flags =
        TurvApp::Pluralize(mBoard->GetSurvivalFlagsCompleted(), L"[ONE_FLAG]", L"[COUNT_FLAGS]");
    mBoard->DisplayAdvice(
        ZelReplaceString(ZelStringTranslate(L"[SUCCESSFULLY_DEFENDED]"), L"{FLAGS}", flags),
        MESSAGE_STYLE_LAST_STAND, ADVICE_NONE);
    mSurvivalStage += 1;
    mBoard->mLevelComplete = false;
    mBoard->InitZombieWaves();
}
