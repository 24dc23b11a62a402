// The start of a won level or stage and the granting of achievements, in the least form the
// wave timing and the sun purse ask of them: the level-end and stage-transition countdowns
// start, and an achievement is booked in the profile once.
#include <algorithm>

#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/res/Resources.h"

void Board::FadeOutLevel()
{
    if (mApp->mGameScene != SCENE_PLAYING) {
        RefreshSeedPacketFromCursor();
        mLevelComplete = true;
        return;
    }
    if (IsSurvivalStageWithRepick()) {
        mNextSurvivalStageCounter = 500;
        DisplayAdvice(L"[ADVICE_MORE_ZOMBIES]", 12, ADVICE_NONE);
        mApp->PlaySample(Kova::SOUND_HUGE_WAVE);
        for (int& timer : mIceTimer)
            timer = std::min(timer, 500);
        return;
    }
    RefreshSeedPacketFromCursor();
    mLevelEndCountdown = mLevel % 10 == 9 ? 500 : 600;
}

bool Board::GrantAchievement(int achievement, bool showMessage)
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    if (profile == nullptr || achievement < 0 || achievement >= PlayerInfo::kNumAchievements ||
        profile->mAchievementEarned[achievement])
        return false;
    profile->mAchievementEarned[achievement] = true;
    if (showMessage) {
        profile->mAchievementShown[achievement] = true;
        mApp->PlaySample(Kova::SOUND_ACHIEVEMENT);
    }
    return true;
}
