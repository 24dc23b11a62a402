// The start of a won level or stage, the records of survival and endless puzzles, and the
// achievements: those granted as they happen and those judged when a level is won.
#include <algorithm>

#include "game/app/GameMode.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelStringFile.h"
#include "game/minigames/Challenge.h"
#include "game/objects/Coin.h"
#include "game/res/Resources.h"

namespace {

// Start value of mNextSurvivalStageCounter. A value above zero also tells FadeOutLevel that a
// transition is already running.
constexpr int kStageTransition = 500;

// FadeOutLevel gives these levels an end countdown of 500 instead of 600.
bool IsShortEndLevel(int level)
{
    return level == 9 || level == 19 || level == 29 || level == 39 || level == 49;
}

} // namespace

// Sorts a win into one of two ends. If more stages follow, mNextSurvivalStageCounter starts and
// the board stays; otherwise mLevelEndCountdown starts and the level closes. Outside play it marks
// the level complete at once.
void Board::FadeOutLevel()
{
    // No countdown runs in this case, and unused mowers are recorded as none instead of being
    // counted.
    if (mApp->mGameScene != SCENE_PLAYING) {
        RefreshSeedPacketFromCursor();
        if (mApp->mLastLevelStats != nullptr)
            mApp->mLastLevelStats->mUnusedDoziMowers = 0;
        mLevelComplete = true;
        return;
    }
    const GameMode mode = mApp->mGameMode;
    const bool scaryPotterStage = mApp->IsScaryPotterLevel() && !IsFinalScaryPotterStage();
    // Music stops and the win sound plays only when nothing follows. A stage with a successor
    // keeps its music, or fades it further down.
    if (!scaryPotterStage && !IsSurvivalStageWithRepick() && !IsLastStandStageWithRepick() &&
        mode != GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS) {
        if (mApp->mMusic != nullptr)
            mApp->mMusic->StopAllMusic();
        const bool fanfare =
            (mApp->IsAdventureMode() && mLevel == 50) || mApp->TrophiesNeedForGoldSunflower() == 1;
        mApp->PlayFoley(FoleyType(fanfare ? FOLEY_FINAL_FANFARE : FOLEY_WIN_MUSIC));
    }
    const int stage = mChallenge != nullptr ? mChallenge->mSurvivalStage : 0;
    if (mode == GAMEMODE_SCARY_POTTER_ENDLESS || (scaryPotterStage && !mApp->IsAdventureMode())) {
        mLevelAwardSpawned = true;
        mNextSurvivalStageCounter = kStageTransition;
        // Saves only in the endless mode; for the other potter stages it returns without doing
        // anything.
        PuzzleSaveStreak();
        ClearAdvice(ADVICE_NONE);
        const wchar_t* key = mode == GAMEMODE_SCARY_POTTER_ENDLESS ? L"[ADVICE_MORE_SCARY_POTS]"
                                                                   : L"[ADVICE_3_IN_A_ROW]";
        // Stages count from 0, so winning stage 4 reports a streak of 5.
        DisplayAdvice(ZelReplaceNumberString(ZelStringTranslate(key), L"{STREAK}", stage + 1),
                      MESSAGE_STYLE_ADVICE_LONG, ADVICE_NONE);
    } else if (scaryPotterStage) {
        // An adventure stage moves on quietly, with neither a streak nor a message.
        mNextSurvivalStageCounter = kStageTransition;
        ClearAdvice(ADVICE_NONE);
    } else if (mode == GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS) {
        mNextSurvivalStageCounter = kStageTransition;
        PuzzleSaveStreak();
        DisplayAdvice(ZelReplaceNumberString(ZelStringTranslate(L"[ADVICE_MORE_IZOMBIE]"),
                                             L"{STREAK}", stage + 1),
                      MESSAGE_STYLE_ADVICE_LONG, ADVICE_NONE);
    } else if (IsLastStandStageWithRepick()) {
        // A stage is won once: a second win while the transition runs (the developer key's
        // removed zombies win it too) must not skip a stage.
        const bool transitionRunning = mNextSurvivalStageCounter > 0;
        mNextSurvivalStageCounter = kStageTransition;
        if (!transitionRunning)
            mChallenge->LastStandCompletedStage();
    } else if (IsSurvivalStageWithRepick()) {
        mNextSurvivalStageCounter = kStageTransition;
        DisplayAdvice(L"[ADVICE_MORE_ZOMBIES]", MESSAGE_STYLE_ADVICE_LONG, ADVICE_NONE);
        if (mApp->mMusic != nullptr)
            mApp->mMusic->FadeOut(500);
        mApp->PlaySample(Kova::SOUND_HUGE_WAVE);
        // Cuts long ice timers to 500, the length of the transition: 800 becomes 500, while 200
        // stays.
        for (int& timer : mIceTimer)
            timer = std::min(timer, 500);
    } else {
        RefreshSeedPacketFromCursor();
        if (mApp->mLastLevelStats != nullptr)
            mApp->mLastLevelStats->mUnusedDoziMowers = CountUntriggerDoziMowers();
        mLevelEndCountdown = IsShortEndLevel(mLevel) ? 500 : 600;
        if (CanDropLoot())
            mDoziMowerCoinCountdown = 200;
        // Starting from null makes IterateCoins begin with the first coin. Coins still lying about
        // get their chance to be collected before the level closes.
        Coin* coin = nullptr;
        while (IterateCoins(coin))
            coin->TryAutoCollectAfterLevelAward();
    }
}

// Keeps the best streak only. With a record of 4, winning stage 4 stores 5; an equal or lower
// streak changes nothing and writes no file.
void Board::PuzzleSaveStreak()
{
    const GameMode mode = mApp->mGameMode;
    PlayerInfo* profile = mApp->mPlayerInfo;
    if ((mode != GAMEMODE_SCARY_POTTER_ENDLESS && mode != GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS) ||
        profile == nullptr || mChallenge == nullptr)
        return;
    const int index = mApp->GetCurrentChallengeIndex();
    const int streak = mChallenge->mSurvivalStage + 1;
    // The index check has to stand before the comparison, which already reads the record.
    if (index < 0 || index >= PlayerInfo::kNumChallengeRecords ||
        streak <= profile->mChallengeRecords[index])
        return;
    profile->mChallengeRecords[index] = streak;
    mApp->WriteCurrentUserConfig();
}

// Same rule as PuzzleSaveStreak, with completed flags as the score: the record can rise but not
// fall.
void Board::SurvivalSaveScore()
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    if (!mApp->IsSurvivalMode() || profile == nullptr)
        return;
    const int index = mApp->GetCurrentChallengeIndex();
    const int flags = GetSurvivalFlagsCompleted();
    if (index < 0 || index >= PlayerInfo::kNumChallengeRecords ||
        flags <= profile->mChallengeRecords[index])
        return;
    profile->mChallengeRecords[index] = flags;
    mApp->WriteCurrentUserConfig();
}

// Returns true only when the achievement is newly earned, so asking again is harmless. It marks
// the profile but does not write it to disk, which is left to the caller.
bool Board::GrantAchievement(int achievement, bool showMessage)
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    if (profile == nullptr || achievement < 0 || achievement >= PlayerInfo::kNumAchievements ||
        profile->mAchievementEarned[achievement])
        return false;
    profile->mAchievementEarned[achievement] = true;
    if (showMessage) {
        // Marked as shown only when the message appears now; a silent grant leaves the mark unset,
        // so the two arrays can differ.
        profile->mAchievementShown[achievement] = true;
        DisplayAdvice(ZelReplaceString(ZelStringTranslate(L"[ACHIEVEMENT_GRANTED]"),
                                       L"{ACHIEVEMENT}", TurvApp::GetAchievementName(achievement)),
                      MESSAGE_STYLE_IMAGE, ADVICE_NONE);
        mApp->PlaySample(Kova::SOUND_ACHIEVEMENT);
    }
    return true;
}

// Judges the finished level by what the board noted during play. It has to run before
// mFinishedAdventure is raised for this win, or a first win of level 50 would be taken for a
// repeat and earn 24 instead of 0.
bool Board::CheckForPostGameAchievements()
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    const GameMode mode = mApp->mGameMode;
    // In these levels the tests would say little about how the player chose plants, so they are
    // left out altogether.
    if (profile == nullptr || mApp->IsWhackAZombieLevel() || mApp->IsScaryPotterLevel() ||
        mApp->IsWallnutBowlingLevel() || mode == GAMEMODE_CHALLENGE_ART_CHALLENGE_SEEING_STARS ||
        mode == GAMEMODE_CHALLENGE_FISHGRAVE)
        return false;
    const bool adventure = mApp->IsAdventureMode();
    const bool pool = mBackground == BACKGROUND_3_POOL;
    // In the order they are judged: the achievement and whether this level earned it.
    const struct {
        // Index into the profile's achievement arrays, as GrantAchievement takes it.
        int achievement;
        // Worked out for the whole table before the first grant, so granting one cannot change the
        // verdict on another.
        bool earned;
    } checks[] = {
        {0, adventure && mLevel == 50 && profile->mFinishedAdventure < 1},
        {24, adventure && mLevel == 50 && profile->mFinishedAdventure >= 1},
        {4, pool && !mPeaPlantUsed},
        {6, !pool && StageHasRoof() && !HasConveyorBeltSeedBank() && !mLobbedPlantUsed},
        {21, StageHasFog() && mLevel > 36 && !mFogClearerUsed},
        {12, StageIsNight() && !mMushroomUsed && mode != GAMEMODE_CHALLENGE_PORTAL_COMBAT &&
                 mLevel != 15},
        {11, !StageIsNight() && mOnlyMushrooms && mLevel != 15},
        {16, mNoMowerOrChomperKills && mLevel != 15},
        {22, StageHasPool() && !mPoolPlantUsed},
        {26, mode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM && !mSeed20Planted},
        {30, mode == GAMEMODE_CHALLENGE_WAR_AND_PEAS && !mNutPlantUsed},
    };
    // The loop does not stop at the first success, since one level can earn several. The grants
    // are silent, and the result says whether at least one was new.
    bool any = false;
    for (const auto& check : checks)
        if (check.earned && GrantAchievement(check.achievement, false))
            any = true;
    return any;
}
