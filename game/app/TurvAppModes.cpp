// What kind of level is running, and what the current profile has unlocked: the mode queries,
// the challenge table, the progress gates, trophies and owned seeds.
#include <initializer_list>

#include "game/app/GameMode.h"
#include "game/app/GameModuleHooks.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/menus/StoreItemPack.h"
#include "game/res/Resources.h"

GameModuleHooks gGameModuleHooks;

namespace {

constexpr int kNoIcon = Kova::RESOURCE_ID_MAX;
constexpr int kYeti = 19;
constexpr int kFirstShopSeed = 40; // seeds 40..48 are sold as items 0..8
constexpr int kLastShopSeed = 48;
constexpr int kNumOwnableSeeds = 49;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

} // namespace

#define ROW(mode, icon, page, row, col, name)                                                      \
    {                                                                                              \
        GameMode(mode), icon, CHALLENGE_PAGE_##page, row, col, name                                \
    }

const ChallengeDefinition gChallengeDefs[NUM_CHALLENGE_MODES] = {
    ROW(1, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 0, 0, L"[SURVIVAL_DAY_NORMAL]"),
    ROW(2, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 0, 1, L"[SURVIVAL_NIGHT_NORMAL]"),
    ROW(3, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 0, 2, L"[SURVIVAL_POOL_NORMAL]"),
    ROW(4, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 0, 3, L"[SURVIVAL_FOG_NORMAL]"),
    ROW(5, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 0, 4, L"[SURVIVAL_ROOF_NORMAL]"),
    ROW(6, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 1, 0, L"[SURVIVAL_DAY_HARD]"),
    ROW(7, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 1, 1, L"[SURVIVAL_NIGHT_HARD]"),
    ROW(8, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 1, 2, L"[SURVIVAL_POOL_HARD]"),
    ROW(9, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 1, 3, L"[SURVIVAL_FOG_HARD]"),
    ROW(10, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 1, 4, L"[SURVIVAL_ROOF_HARD]"),
    ROW(11, Kova::IMAGE_QUICKPLAY_BOWLING_ID, LIMBO, 2, 0, L"[SURVIVAL_DAY_ENDLESS]"),
    ROW(12, Kova::IMAGE_QUICKPLAY_BOWLING_ID, LIMBO, 2, 1, L"[SURVIVAL_NIGHT_ENDLESS]"),
    ROW(13, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 2, 2, L"[SURVIVAL_POOL_ENDLESS]"),
    ROW(14, Kova::IMAGE_QUICKPLAY_BOWLING_ID, LIMBO, 2, 3, L"[SURVIVAL_FOG_ENDLESS]"),
    ROW(15, Kova::IMAGE_QUICKPLAY_BOWLING_ID, LIMBO, 2, 4, L"[SURVIVAL_ROOF_ENDLESS]"),
    ROW(16, Kova::IMAGE_MINI_WAR_ID, CHALLENGE, 0, 0, L"[WAR_AND_PEAS]"),
    ROW(17, Kova::IMAGE_QUICKPLAY_BOWLING_ID, CHALLENGE, 0, 1, L"[WALL_NUT_BOWLING]"),
    ROW(18, Kova::IMAGE_MINI_SLOT_ID, CHALLENGE, 0, 2, L"[SLOT_MACHINE]"),
    ROW(19, Kova::IMAGE_MINI_RAIN_ID, CHALLENGE, 0, 3, L"[ITS_RAINING_SEEDS]"),
    ROW(20, Kova::IMAGE_MINI_JUMB_ID, CHALLENGE, 0, 4, L"[JUMBLIX]"),
    ROW(21, Kova::IMAGE_MINI_INVIS_ID, CHALLENGE, 1, 0, L"[INVISIGHOUL]"),
    ROW(22, Kova::IMAGE_MINI_SEEING_STARS_ID, CHALLENGE, 1, 1, L"[SEEING_STARS]"),
    ROW(23, Kova::IMAGE_MINI_FISHGRAVE_ID, CHALLENGE, 1, 2, L"[FISHGRAVE]"),
    ROW(24, Kova::IMAGE_MINI_TWIST_ID, CHALLENGE, 1, 3, L"[JUMBLIX_TWIST]"),
    ROW(25, Kova::IMAGE_QUICKPLAY_LITTLE_TROUBLE_ID, CHALLENGE, 1, 4, L"[LITTLE_TROUBLE]"),
    ROW(26, Kova::IMAGE_MINI_PORTAL_ID, CHALLENGE, 2, 0, L"[PORTAL_COMBAT]"),
    ROW(27, Kova::IMAGE_MINI_COLUMN_ID, CHALLENGE, 2, 1, L"[COLUMN_AS_YOU_SEE_EM]"),
    ROW(28, Kova::IMAGE_MINI_BOBSLED_ID, CHALLENGE, 2, 2, L"[BOBSLED_BONANZA]"),
    ROW(29, Kova::IMAGE_MINI_SPEED_ID, CHALLENGE, 2, 3, L"[ZOMBIES_ON_SPEED]"),
    ROW(30, Kova::IMAGE_QUICKPLAY_WACK_ID, CHALLENGE, 2, 4, L"[WHACK_A_ZOMBIE]"),
    ROW(31, Kova::IMAGE_MINI_LASTSTAND_ID, CHALLENGE, 3, 0, L"[LAST_STAND]"),
    ROW(32, Kova::IMAGE_MINI_ZOMPACKET_ID, CHALLENGE, 3, 1, L"[WAR_AND_PEAS_2]"),
    ROW(33, Kova::IMAGE_QUICKPLAY_BOWLING_ID, CHALLENGE, 3, 2, L"[WALL_NUT_BOWLING_EXTREME]"),
    ROW(34, Kova::IMAGE_MINI_POGO_ID, CHALLENGE, 3, 3, L"[POGO_PARTY]"),
    ROW(35, Kova::IMAGE_QUICKPLAY_ZOMBIEBOSS_ID, CHALLENGE, 3, 4, L"[FINAL_BOSS]"),
    ROW(36, kNoIcon, LIMBO, 0, 0, L"[ART_CHALLENGE_WALL_NUT]"),
    ROW(37, kNoIcon, LIMBO, 0, 1, L"[SUNNY_DAY]"),
    ROW(38, kNoIcon, LIMBO, 0, 2, L"[UNSODDED]"),
    ROW(39, kNoIcon, LIMBO, 0, 3, L"[BIG_TIME]"),
    ROW(40, kNoIcon, LIMBO, 0, 4, L"[ART_CHALLENGE_SUNFLOWER]"),
    ROW(41, kNoIcon, LIMBO, 1, 0, L"[AIR_RAID]"),
    ROW(42, kNoIcon, LIMBO, 1, 1, L"[ICE_LEVEL]"),
    ROW(43, kNoIcon, LIMBO, 1, 2, L"[ZEN_GARDEN]"),
    ROW(44, kNoIcon, LIMBO, 1, 3, L"[HIGH_GRAVITY]"),
    ROW(45, kNoIcon, LIMBO, 1, 4, L"[GRAVE_DANGER]"),
    ROW(46, kNoIcon, LIMBO, 3, 0, L"[CAN_YOU_DIG_IT]"),
    ROW(47, kNoIcon, LIMBO, 3, 1, L"[DARK_STORMY_NIGHT]"),
    ROW(48, kNoIcon, LIMBO, 3, 2, L"[BUNGEE_BLITZ]"),
    ROW(49, kNoIcon, LIMBO, 3, 3, L"Squirrel"),
    ROW(50, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 0, 0, L"[SCARY_POTTER_1]"),
    ROW(51, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 0, 1, L"[SCARY_POTTER_2]"),
    ROW(52, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 0, 2, L"[SCARY_POTTER_3]"),
    ROW(53, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 0, 3, L"[SCARY_POTTER_4]"),
    ROW(54, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 0, 4, L"[SCARY_POTTER_5]"),
    ROW(55, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 1, 0, L"[SCARY_POTTER_6]"),
    ROW(56, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 1, 1, L"[SCARY_POTTER_7]"),
    ROW(57, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 1, 2, L"[SCARY_POTTER_8]"),
    ROW(58, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 1, 3, L"[SCARY_POTTER_9]"),
    ROW(59, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 1, 4, L"[SCARY_POTTER_ENDLESS]"),
    ROW(60, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 2, 0, L"[I_ZOMBIE_1]"),
    ROW(61, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 2, 1, L"[I_ZOMBIE_2]"),
    ROW(62, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 2, 2, L"[I_ZOMBIE_3]"),
    ROW(63, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 2, 3, L"[I_ZOMBIE_4]"),
    ROW(64, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 2, 4, L"[I_ZOMBIE_5]"),
    ROW(65, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 3, 0, L"[I_ZOMBIE_6]"),
    ROW(66, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 3, 1, L"[I_ZOMBIE_7]"),
    ROW(67, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 3, 2, L"[I_ZOMBIE_8]"),
    ROW(68, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 3, 3, L"[I_ZOMBIE_9]"),
    ROW(69, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 3, 4, L"[I_ZOMBIE_ENDLESS]"),
    ROW(70, kNoIcon, LIMBO, 4, 0, L""),
    ROW(71, kNoIcon, LIMBO, 4, 1, L"Intro"),
};

#undef ROW

const ChallengeDefinition* GetChallengeDefinition(int index) { return &gChallengeDefs[index]; }

bool ChallengeModeRecordsTime(GameMode mode) { return InRange(mode, 1, 15); }

int GetBoardLevel(const Board& board)
{
    return gGameModuleHooks.mBoardLevel ? gGameModuleHooks.mBoardLevel(board) : 0;
}

// ---- Kinds of the current mode ----

bool TurvApp::IsAdventureMode() { return mGameMode == GAMEMODE_ADVENTURE; }
bool TurvApp::IsQuickPlayMode() { return InRange(mGameMode, 72, 121); }
bool TurvApp::IsSurvivalMode() { return InRange(mGameMode, 1, 15); }
bool TurvApp::IsPuzzleMode() { return InRange(mGameMode, 50, 69); }

bool TurvApp::IsChallengeMode()
{
    return !IsAdventureMode() && !IsQuickPlayMode() && !IsPuzzleMode() && !IsSurvivalMode();
}

bool TurvApp::IsArtChallenge()
{
    return mBoard && (mGameMode == GAMEMODE_CHALLENGE_ART_CHALLENGE_SEEING_STARS ||
                      mGameMode == GAMEMODE_CHALLENGE_ART_CHALLENGE_WALLNUT ||
                      mGameMode == GAMEMODE_CHALLENGE_ART_CHALLENGE_SUNFLOWER);
}

bool TurvApp::IsSquirrelLevel() { return mBoard && mGameMode == GAMEMODE_CHALLENGE_SQUIRREL; }
bool TurvApp::IsIZombieLevel() { return mBoard && InRange(mGameMode, 60, 69); }
bool TurvApp::IsShovelLevel() { return mBoard && mGameMode == GAMEMODE_CHALLENGE_SHOVEL; }
bool TurvApp::IsSlotMachineLevel()
{
    return mBoard && mGameMode == GAMEMODE_CHALLENGE_SLOT_MACHINE;
}

namespace {

// A board runs one of the modes, or is one of the adventure levels.
bool BoardRuns(TurvApp& app, std::initializer_list<int> modes, std::initializer_list<int> levels)
{
    if (!app.mBoard)
        return false;
    for (int mode : modes)
        if (app.mGameMode == mode)
            return true;
    if (!app.IsAdventureMode())
        return false;
    const int level = GetBoardLevel(*app.mBoard);
    for (int l : levels)
        if (level == l)
            return true;
    return false;
}

} // namespace

bool TurvApp::IsWallnutBowlingLevel() { return BoardRuns(*this, {17, 33, 76}, {5}); }

// Read from the profile, not the board: the level counts before its board is set up.
bool TurvApp::IsWhackAZombieLevel()
{
    if (!mBoard)
        return false;
    return mGameMode == GAMEMODE_CHALLENGE_WHACK_A_ZOMBIE || mGameMode == GAMEMODE_QUICKPLAY_15 ||
           (IsAdventureMode() && mPlayerInfo && mPlayerInfo->mLevel == 15);
}

bool TurvApp::IsLittleTroubleLevel() { return BoardRuns(*this, {25, 96}, {25}); }

bool TurvApp::IsScaryPotterLevel()
{
    return InRange(mGameMode, 50, 59) || mGameMode == GAMEMODE_QUICKPLAY_35 ||
           (IsAdventureMode() && mPlayerInfo && mPlayerInfo->mLevel == 35);
}

bool TurvApp::IsPlantsFromCoinsLevel()
{
    return mGameMode == GAMEMODE_CHALLENGE_RAINING_SEEDS || IsScaryPotterLevel();
}
bool TurvApp::IsStormyNightLevel() { return BoardRuns(*this, {47, 111}, {40}); }
bool TurvApp::IsBungeeBlitzLevel() { return BoardRuns(*this, {48, 116}, {45}); }
bool TurvApp::IsMiniBossLevel() { return BoardRuns(*this, {81, 91, 101}, {10, 20, 30}); }
bool TurvApp::IsFinalBossLevel() { return BoardRuns(*this, {35, 121}, {50}); }

bool TurvApp::IsContinuousChallenge()
{
    return IsArtChallenge() || IsSlotMachineLevel() || mGameMode == GAMEMODE_CHALLENGE_JUMBLIX ||
           mGameMode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST || mGameMode == GAMEMODE_INTRO ||
           IsFinalBossLevel();
}

bool TurvApp::IsChallengeWithoutSeedBank()
{
    return mGameMode == GAMEMODE_CHALLENGE_RAINING_SEEDS ||
           mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN || mGameMode == GAMEMODE_INTRO ||
           IsWhackAZombieLevel() || IsSquirrelLevel() || IsScaryPotterLevel();
}

// ---- Kinds of a given mode and the challenge table ----

bool TurvApp::IsSurvivalNormal(GameMode mode) { return InRange(mode, 1, 5); }
bool TurvApp::IsSurvivalHard(GameMode mode) { return InRange(mode, 6, 10); }
bool TurvApp::IsSurvivalEndless(GameMode mode) { return InRange(mode, 11, 15); }
bool TurvApp::IsEndlessScaryPotter(GameMode mode) { return mode == GAMEMODE_SCARY_POTTER_ENDLESS; }

bool TurvApp::IsEndlessIZombie(GameMode mode) { return mode == GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS; }

int TurvApp::GetChallengeIndex(GameMode mode) { return mode - 1; }
int TurvApp::GetCurrentChallengeIndex() { return mGameMode - 1; }

const ChallengeDefinition* TurvApp::GetCurrentChallengeDef()
{
    // Adventure and quick play (modes 72 on) have no row: the board asks in every mode.
    const int index = GetCurrentChallengeIndex();
    return index >= 0 && index < NUM_CHALLENGE_MODES ? GetChallengeDefinition(index) : nullptr;
}

// ---- Progress gates ----

bool TurvApp::HasFinishedAdventure() { return mPlayerInfo && mPlayerInfo->mFinishedAdventure > 0; }

bool TurvApp::IsFirstTimeAdventureMode() { return IsAdventureMode() && !HasFinishedAdventure(); }

namespace {

// The record a mode needs to count as beaten; 0 for the endless modes, which never are.
int ChallengeGoal(GameMode mode)
{
    if (TurvApp::IsSurvivalNormal(mode))
        return 5;
    if (TurvApp::IsSurvivalHard(mode))
        return 10;
    if (TurvApp::IsSurvivalEndless(mode) || TurvApp::IsEndlessScaryPotter(mode) ||
        TurvApp::IsEndlessIZombie(mode))
        return 0;
    return 1;
}

} // namespace

bool TurvApp::HasBeatenChallenge(GameMode mode)
{
    if (!mPlayerInfo)
        return false;
    const int goal = ChallengeGoal(mode);
    return goal > 0 && mPlayerInfo->mChallengeRecords[GetChallengeIndex(mode)] >= goal;
}

bool TurvApp::HasBeatenChallengeOnce(GameMode mode)
{
    if (!mPlayerInfo || IsAdventureMode())
        return false;
    const int goal = ChallengeGoal(mode);
    return goal > 0 && mPlayerInfo->mChallengeRecords[GetChallengeIndex(mode)] == goal;
}

bool TurvApp::CanShowStore()
{
    if (!mPlayerInfo)
        return false;
    return HasFinishedAdventure() || mPlayerInfo->mShopAlwaysOpen != 0 ||
           mPlayerInfo->mShopIntroState == 3 || mPlayerInfo->mLevel >= 25;
}

bool TurvApp::CanShowAlmanac()
{
    return mPlayerInfo && (HasFinishedAdventure() || mPlayerInfo->mLevel >= 15);
}

bool TurvApp::CanShowZenGarden()
{
    return mPlayerInfo && (HasFinishedAdventure() || mPlayerInfo->mLevel >= 45);
}

bool TurvApp::CanSpawnYetis()
{
    if (!HasFinishedAdventure())
        return false;
    if (mPlayerInfo->mFinishedAdventure > 1)
        return true;
    const int yetiLevel =
        gGameModuleHooks.mZombieFirstLevel ? gGameModuleHooks.mZombieFirstLevel(kYeti) : 99;
    return mPlayerInfo->mLevel >= yetiLevel;
}

bool TurvApp::IsNight()
{
    if (mBoard && StageIsNight())
        return true;
    if (!mPlayerInfo)
        return false;
    const int level = mPlayerInfo->mLevel;
    return InRange(level, 11, 20) || InRange(level, 31, 40) || level == 50;
}

bool TurvApp::CanDoPinataMode() { return false; }
bool TurvApp::CanDoDanceMode() { return false; }
bool TurvApp::CanDoDaisyMode() { return false; }
bool TurvApp::OptimizeSurvival(int) { return false; }

PottedPlant* TurvApp::GetPottedPlantByIndex(int index)
{
    return &mPlayerInfo->mPottedPlants[index];
}

// ---- Trophies ----

int TurvApp::GetMaxTrophies(ChallengePage)
{
    int count = 0;
    for (int item = 29; item <= 31; ++item)
        for (GameMode mode : GetStoreItemPack(StoreItem(item))->mModes)
            count += mode != GAMEMODE_ADVENTURE;
    return count;
}

int TurvApp::GetNumTrophies(ChallengePage page)
{
    int count = 0;
    // The survival award tells the next stage from the first by the survival stages beaten.
    if (page == CHALLENGE_PAGE_SURVIVAL) {
        for (const ChallengeDefinition& def : gChallengeDefs)
            count += def.mPage == CHALLENGE_PAGE_SURVIVAL && HasBeatenChallenge(def.mChallengeMode);
        return count;
    }
    if (page != CHALLENGE_PAGE_CHALLENGE)
        return 0;
    for (int item = 29; item <= 31; ++item)
        for (GameMode mode : GetStoreItemPack(StoreItem(item))->mModes)
            count += mode != GAMEMODE_ADVENTURE && HasBeatenChallenge(mode);
    return count;
}

// Counted against the trophies that exist: a fixed number above them could never be reached.
int TurvApp::TrophiesNeedForGoldSunflower()
{
    return GetMaxTrophies(CHALLENGE_PAGE_CHALLENGE) - GetNumTrophies(CHALLENGE_PAGE_CHALLENGE);
}

bool TurvApp::EarnedGoldTrophy()
{
    return HasFinishedAdventure() && TrophiesNeedForGoldSunflower() < 1;
}

// ---- Seeds ----

SeedType TurvApp::GetAwardSeedForLevel(int level)
{
    const int area = (level - 1) / 10 + 1;
    const int sub = (level - 1) % 10 + 1;
    int seed = area * 8 - 8 + sub;
    if (sub > 9)
        seed -= 2;
    else if (sub > 4)
        seed -= 1;
    return SeedType(seed > 40 ? 40 : seed);
}

int TurvApp::GetSeedsAvailable()
{
    if (HasFinishedAdventure() || mPlayerInfo->mLevel >= 51)
        return kNumOwnableSeeds;
    const int award = GetAwardSeedForLevel(mPlayerInfo->mLevel);
    return award < kNumOwnableSeeds ? award : kNumOwnableSeeds;
}

bool TurvApp::HasSeedType(SeedType seed)
{
    if (!mPlayerInfo)
        return false;
    if (InRange(seed, kFirstShopSeed, kLastShopSeed))
        return mPlayerInfo->mPurchases[seed - kFirstShopSeed] > 0;
    return seed < GetSeedsAvailable();
}

// ---- What the music director reads ----

int TurvApp::GetProfileLevel() { return mPlayerInfo ? mPlayerInfo->mLevel : 1; }

bool TurvApp::StageIsNight()
{
    return mBoard && gGameModuleHooks.mBoardStageIsNight &&
           gGameModuleHooks.mBoardStageIsNight(*mBoard);
}
