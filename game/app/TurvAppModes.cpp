// What kind of mode and level is being played, and the profile's progress gates that the board
// and the scenes ask.
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/zombies/ZombieDefinitions.h"

namespace {

constexpr int kNumSeedTypesOwnable = 49;

} // namespace

bool TurvApp::IsAdventureMode() { return mGameMode == GAMEMODE_ADVENTURE; }

bool TurvApp::IsQuickPlayMode()
{
    return mGameMode >= GAMEMODE_QUICKPLAY_1 && mGameMode <= GAMEMODE_QUICKPLAY_50;
}

bool TurvApp::IsSurvivalMode() { return mGameMode >= 1 && mGameMode <= 15; }

bool TurvApp::IsPuzzleMode() { return mGameMode >= 50 && mGameMode <= 69; }

bool TurvApp::IsSquirrelLevel() { return mBoard && mGameMode == 49; }

bool TurvApp::IsIZombieLevel() { return mBoard && mGameMode >= 60 && mGameMode <= 69; }

bool TurvApp::IsShovelLevel() { return mBoard && mGameMode == 46; }

bool TurvApp::IsSlotMachineLevel() { return mBoard && mGameMode == 18; }

bool TurvApp::IsWallnutBowlingLevel()
{
    return mBoard && (mGameMode == 17 || mGameMode == 33 ||
                      (IsAdventureMode() && mBoard->mLevel == 5) || mGameMode == 76);
}

bool TurvApp::IsWhackAZombieLevel()
{
    return mBoard &&
           (mGameMode == 30 || (IsAdventureMode() && GetProfileLevel() == 15) || mGameMode == 86);
}

bool TurvApp::IsLittleTroubleLevel()
{
    return mBoard &&
           (mGameMode == 25 || (IsAdventureMode() && mBoard->mLevel == 25) || mGameMode == 96);
}

bool TurvApp::IsScaryPotterLevel()
{
    return (mGameMode >= 50 && mGameMode <= 59) || (IsAdventureMode() && GetProfileLevel() == 35) ||
           mGameMode == 106;
}

bool TurvApp::IsStormyNightLevel()
{
    return mBoard &&
           (mGameMode == 47 || (IsAdventureMode() && mBoard->mLevel == 40) || mGameMode == 111);
}

bool TurvApp::IsBungeeBlitzLevel()
{
    return mBoard &&
           (mGameMode == 48 || (IsAdventureMode() && mBoard->mLevel == 45) || mGameMode == 116);
}

bool TurvApp::IsMiniBossLevel()
{
    if (mBoard == nullptr)
        return false;
    const int level = mBoard->mLevel;
    return (IsAdventureMode() && (level == 10 || level == 20 || level == 30)) || mGameMode == 81 ||
           mGameMode == 91 || mGameMode == 101;
}

bool TurvApp::IsFinalBossLevel()
{
    return mBoard &&
           (mGameMode == 35 || (IsAdventureMode() && mBoard->mLevel == 50) || mGameMode == 121);
}

bool TurvApp::IsChallengeWithoutSeedBank()
{
    return mGameMode == 19 || mGameMode == 43 || mGameMode == 71 || IsWhackAZombieLevel() ||
           IsSquirrelLevel() || IsScaryPotterLevel();
}

bool TurvApp::IsSurvivalNormal(GameMode mode) { return mode >= 1 && mode <= 5; }

bool TurvApp::IsSurvivalEndless(GameMode mode) { return mode >= 11 && mode <= 15; }

bool TurvApp::IsEndlessScaryPotter(GameMode mode) { return mode == 59; }

int TurvApp::GetCurrentChallengeIndex() { return mGameMode - 1; }

bool TurvApp::HasFinishedAdventure() { return mPlayerInfo && mPlayerInfo->mFinishedAdventure >= 1; }

bool TurvApp::IsFirstTimeAdventureMode() { return IsAdventureMode() && !HasFinishedAdventure(); }

bool TurvApp::HasBeatenChallenge(GameMode mode)
{
    if (mPlayerInfo == nullptr || mode < 1 || mode > PlayerInfo::kNumChallengeRecords)
        return false;
    const int record = mPlayerInfo->mChallengeRecords[mode - 1];
    if (IsSurvivalNormal(mode))
        return record >= 5;
    if (mode >= 6 && mode <= 10)
        return record >= 10;
    if (IsSurvivalEndless(mode) || mode == 59 || mode == 69)
        return false;
    return record >= 1;
}

int TurvApp::GetAwardSeedForLevel(int level)
{
    const int area = (level - 1) / 10 + 1;
    const int sub = (level - 1) % 10 + 1;
    int seed = area * 8 - 8 + sub;
    if (sub > 9)
        seed -= 2;
    else if (sub > 4)
        seed -= 1;
    return seed > 40 ? 40 : seed;
}

int TurvApp::GetSeedsAvailable()
{
    if (mPlayerInfo == nullptr)
        return 0;
    if (HasFinishedAdventure() || mPlayerInfo->mLevel >= 51)
        return kNumSeedTypesOwnable;
    const int award = GetAwardSeedForLevel(mPlayerInfo->mLevel);
    return award < kNumSeedTypesOwnable ? award : kNumSeedTypesOwnable;
}

int TurvApp::GetProfileLevel() { return mPlayerInfo ? mPlayerInfo->mLevel : 1; }

int TurvApp::GetBoardBackground() { return mBoard ? mBoard->mBackground : 0; }

bool TurvApp::StageIsNight() { return mBoard && mBoard->StageIsNight(); }

bool TurvApp::StageHasPool() { return mBoard && mBoard->StageHasPool(); }

bool TurvApp::StageHasRoof() { return mBoard && mBoard->StageHasRoof(); }

bool TurvApp::IsArtChallenge()
{
    return mBoard && (mGameMode == 22 || mGameMode == 36 || mGameMode == 40);
}

bool TurvApp::IsContinuousChallenge()
{
    return IsArtChallenge() || IsSlotMachineLevel() || mGameMode == 20 || mGameMode == 24 ||
           mGameMode == GAMEMODE_INTRO || IsFinalBossLevel();
}

bool TurvApp::CanSpawnYetis()
{
    if (!HasFinishedAdventure())
        return false;
    if (mPlayerInfo->mFinishedAdventure > 1)
        return true;
    return mPlayerInfo->mLevel >= GetZombieDefinition(ZOMBIE_YETI).mStartingLevel;
}
