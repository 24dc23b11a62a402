// What kind of level is running, and what the current profile has unlocked: the mode queries,
// the challenge table, the progress gates, trophies and owned seeds.
#include <initializer_list>

#include "game/app/GameMode.h"
#include "game/app/GameModuleHooks.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/menus/StoreItem.h"
#include "game/menus/StoreItemPack.h"
#include "game/res/Resources.h"

// Answers questions about the running mode and the current profile by testing the mode number
// against enum ranges and by looking up rows, records and purchases. Board-side facts (level
// number, night stage, a zombie's first level) come through the function pointers in this global;
// a pointer left null gives a neutral fallback, so the queries work before a board module fills
// it. Mode tests feed the progress gates, these feed the trophy counts and seed ownership. Much of
// it tolerates a missing board or profile, but a few functions dereference the profile directly
// and say so below.
GameModuleHooks gGameModuleHooks;

namespace {

constexpr int kNoIcon = Kova::RESOURCE_ID_MAX;
// Passed as the zombie type to the mZombieFirstLevel hook, so it has to agree with the numbering
// that hook uses.
constexpr int kYeti = 19;
// Subtracting this from a seed gives its slot in mPurchases, so the shop seeds and the first nine
// store items must keep the same order.
constexpr int kFirstShopSeed = 40; // seeds 40..48 are sold as items 0..8
constexpr int kLastShopSeed = 48;
// One past the last shop seed: seeds 0..48 can be owned, and a seed of 49 or more fails every
// ownership test.
constexpr int kNumOwnableSeeds = 49;

// Both ends are included. Every caller that passes modes relies on the enum keeping that group
// contiguous, so a mode inserted between two bounds silently joins the group.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

bool IsSurvival(int mode)
{
    // Spans normal, hard and endless in one range, which holds only while the three groups stay
    // adjacent in that order.
    return InRange(mode, GAMEMODE_SURVIVAL_NORMAL_STAGE_1, GAMEMODE_SURVIVAL_ENDLESS_STAGE_5);
}

} // namespace

// Pastes the prefixes onto the bare mode and page names, so a row that names an unknown mode or
// page fails to compile. The values fill ChallengeDefinition by position, so reordering its fields
// means reordering them here.
#define ROW(mode, icon, page, row, col, name)                                                      \
    {                                                                                              \
        GAMEMODE_##mode, icon, CHALLENGE_PAGE_##page, row, col, name                               \
    }

// Rows are found by position, as mode minus FIRST_CHALLENGE_MODE, and the mode stored in a row is
// not checked on lookup. Rows must therefore follow the enum order exactly; swapping two would
// give each mode the other's icon, page and name. A missing row at the end would still compile and
// leave a zeroed entry. LIMBO rows keep their place for the same reason, even though the trophy
// count skips them.
const ChallengeDefinition gChallengeDefs[NUM_CHALLENGE_MODES] = {
    ROW(SURVIVAL_NORMAL_STAGE_1, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 0, 0,
        L"[SURVIVAL_DAY_NORMAL]"),
    ROW(SURVIVAL_NORMAL_STAGE_2, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 0, 1,
        L"[SURVIVAL_NIGHT_NORMAL]"),
    ROW(SURVIVAL_NORMAL_STAGE_3, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 0, 2,
        L"[SURVIVAL_POOL_NORMAL]"),
    ROW(SURVIVAL_NORMAL_STAGE_4, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 0, 3,
        L"[SURVIVAL_FOG_NORMAL]"),
    ROW(SURVIVAL_NORMAL_STAGE_5, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 0, 4,
        L"[SURVIVAL_ROOF_NORMAL]"),
    ROW(SURVIVAL_HARD_STAGE_1, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 1, 0,
        L"[SURVIVAL_DAY_HARD]"),
    ROW(SURVIVAL_HARD_STAGE_2, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 1, 1,
        L"[SURVIVAL_NIGHT_HARD]"),
    ROW(SURVIVAL_HARD_STAGE_3, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 1, 2,
        L"[SURVIVAL_POOL_HARD]"),
    ROW(SURVIVAL_HARD_STAGE_4, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 1, 3,
        L"[SURVIVAL_FOG_HARD]"),
    ROW(SURVIVAL_HARD_STAGE_5, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 1, 4,
        L"[SURVIVAL_ROOF_HARD]"),
    ROW(SURVIVAL_ENDLESS_STAGE_1, Kova::IMAGE_QUICKPLAY_BOWLING_ID, LIMBO, 2, 0,
        L"[SURVIVAL_DAY_ENDLESS]"),
    ROW(SURVIVAL_ENDLESS_STAGE_2, Kova::IMAGE_QUICKPLAY_BOWLING_ID, LIMBO, 2, 1,
        L"[SURVIVAL_NIGHT_ENDLESS]"),
    ROW(SURVIVAL_ENDLESS_STAGE_3, Kova::IMAGE_QUICKPLAY_BOWLING_ID, SURVIVAL, 2, 2,
        L"[SURVIVAL_POOL_ENDLESS]"),
    ROW(SURVIVAL_ENDLESS_STAGE_4, Kova::IMAGE_QUICKPLAY_BOWLING_ID, LIMBO, 2, 3,
        L"[SURVIVAL_FOG_ENDLESS]"),
    ROW(SURVIVAL_ENDLESS_STAGE_5, Kova::IMAGE_QUICKPLAY_BOWLING_ID, LIMBO, 2, 4,
        L"[SURVIVAL_ROOF_ENDLESS]"),
    ROW(CHALLENGE_WAR_AND_PEAS, Kova::IMAGE_MINI_WAR_ID, CHALLENGE, 0, 0, L"[WAR_AND_PEAS]"),
    ROW(CHALLENGE_WALLNUT_BOWLING, Kova::IMAGE_QUICKPLAY_BOWLING_ID, CHALLENGE, 0, 1,
        L"[WALL_NUT_BOWLING]"),
    ROW(CHALLENGE_SLOT_MACHINE, Kova::IMAGE_MINI_SLOT_ID, CHALLENGE, 0, 2, L"[SLOT_MACHINE]"),
    ROW(CHALLENGE_RAINING_SEEDS, Kova::IMAGE_MINI_RAIN_ID, CHALLENGE, 0, 3, L"[ITS_RAINING_SEEDS]"),
    ROW(CHALLENGE_JUMBLIX, Kova::IMAGE_MINI_JUMB_ID, CHALLENGE, 0, 4, L"[JUMBLIX]"),
    ROW(CHALLENGE_INVISIGHOUL, Kova::IMAGE_MINI_INVIS_ID, CHALLENGE, 1, 0, L"[INVISIGHOUL]"),
    ROW(CHALLENGE_ART_CHALLENGE_SEEING_STARS, Kova::IMAGE_MINI_SEEING_STARS_ID, CHALLENGE, 1, 1,
        L"[SEEING_STARS]"),
    ROW(CHALLENGE_FISHGRAVE, Kova::IMAGE_MINI_FISHGRAVE_ID, CHALLENGE, 1, 2, L"[FISHGRAVE]"),
    ROW(CHALLENGE_JUMBLIX_TWIST, Kova::IMAGE_MINI_TWIST_ID, CHALLENGE, 1, 3, L"[JUMBLIX_TWIST]"),
    ROW(CHALLENGE_LITTLE_TROUBLE, Kova::IMAGE_QUICKPLAY_LITTLE_TROUBLE_ID, CHALLENGE, 1, 4,
        L"[LITTLE_TROUBLE]"),
    ROW(CHALLENGE_PORTAL_COMBAT, Kova::IMAGE_MINI_PORTAL_ID, CHALLENGE, 2, 0, L"[PORTAL_COMBAT]"),
    ROW(CHALLENGE_COLUMN_AS_YOU_SEE_EM, Kova::IMAGE_MINI_COLUMN_ID, CHALLENGE, 2, 1,
        L"[COLUMN_AS_YOU_SEE_EM]"),
    ROW(CHALLENGE_BOBSLED_BONANZA, Kova::IMAGE_MINI_BOBSLED_ID, CHALLENGE, 2, 2,
        L"[BOBSLED_BONANZA]"),
    ROW(CHALLENGE_ZOMBIES_ON_SPEED, Kova::IMAGE_MINI_SPEED_ID, CHALLENGE, 2, 3,
        L"[ZOMBIES_ON_SPEED]"),
    ROW(CHALLENGE_WHACK_A_ZOMBIE, Kova::IMAGE_QUICKPLAY_WACK_ID, CHALLENGE, 2, 4,
        L"[WHACK_A_ZOMBIE]"),
    ROW(CHALLENGE_LAST_STAND, Kova::IMAGE_MINI_LASTSTAND_ID, CHALLENGE, 3, 0, L"[LAST_STAND]"),
    ROW(CHALLENGE_WAR_AND_PEAS_2, Kova::IMAGE_MINI_ZOMPACKET_ID, CHALLENGE, 3, 1,
        L"[WAR_AND_PEAS_2]"),
    ROW(CHALLENGE_WALLNUT_BOWLING_EXTREME, Kova::IMAGE_QUICKPLAY_BOWLING_ID, CHALLENGE, 3, 2,
        L"[WALL_NUT_BOWLING_EXTREME]"),
    ROW(CHALLENGE_POGO_PARTY, Kova::IMAGE_MINI_POGO_ID, CHALLENGE, 3, 3, L"[POGO_PARTY]"),
    ROW(CHALLENGE_FINAL_BOSS, Kova::IMAGE_QUICKPLAY_ZOMBIEBOSS_ID, CHALLENGE, 3, 4,
        L"[FINAL_BOSS]"),
    ROW(CHALLENGE_ART_CHALLENGE_WALLNUT, kNoIcon, LIMBO, 0, 0, L"[ART_CHALLENGE_WALL_NUT]"),
    ROW(CHALLENGE_SUNNY_DAY, kNoIcon, LIMBO, 0, 1, L"[SUNNY_DAY]"),
    ROW(CHALLENGE_UNSODDED, kNoIcon, LIMBO, 0, 2, L"[UNSODDED]"),
    ROW(CHALLENGE_BIG_TIME, kNoIcon, LIMBO, 0, 3, L"[BIG_TIME]"),
    ROW(CHALLENGE_ART_CHALLENGE_SUNFLOWER, kNoIcon, LIMBO, 0, 4, L"[ART_CHALLENGE_SUNFLOWER]"),
    ROW(CHALLENGE_AIR_RAID, kNoIcon, LIMBO, 1, 0, L"[AIR_RAID]"),
    ROW(CHALLENGE_ICE_LEVEL, kNoIcon, LIMBO, 1, 1, L"[ICE_LEVEL]"),
    ROW(CHALLENGE_ZEN_GARDEN, kNoIcon, LIMBO, 1, 2, L"[ZEN_GARDEN]"),
    ROW(CHALLENGE_HIGH_GRAVITY, kNoIcon, LIMBO, 1, 3, L"[HIGH_GRAVITY]"),
    ROW(CHALLENGE_GRAVE_DANGER, kNoIcon, LIMBO, 1, 4, L"[GRAVE_DANGER]"),
    ROW(CHALLENGE_SHOVEL, kNoIcon, LIMBO, 3, 0, L"[CAN_YOU_DIG_IT]"),
    ROW(CHALLENGE_STORMY_NIGHT, kNoIcon, LIMBO, 3, 1, L"[DARK_STORMY_NIGHT]"),
    ROW(CHALLENGE_BUNGEE_BLITZ, kNoIcon, LIMBO, 3, 2, L"[BUNGEE_BLITZ]"),
    ROW(CHALLENGE_SQUIRREL, kNoIcon, LIMBO, 3, 3, L"Squirrel"),
    ROW(SCARY_POTTER_1, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 0, 0, L"[SCARY_POTTER_1]"),
    ROW(SCARY_POTTER_2, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 0, 1, L"[SCARY_POTTER_2]"),
    ROW(SCARY_POTTER_3, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 0, 2, L"[SCARY_POTTER_3]"),
    ROW(SCARY_POTTER_4, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 0, 3, L"[SCARY_POTTER_4]"),
    ROW(SCARY_POTTER_5, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 0, 4, L"[SCARY_POTTER_5]"),
    ROW(SCARY_POTTER_6, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 1, 0, L"[SCARY_POTTER_6]"),
    ROW(SCARY_POTTER_7, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 1, 1, L"[SCARY_POTTER_7]"),
    ROW(SCARY_POTTER_8, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 1, 2, L"[SCARY_POTTER_8]"),
    ROW(SCARY_POTTER_9, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 1, 3, L"[SCARY_POTTER_9]"),
    ROW(SCARY_POTTER_ENDLESS, Kova::IMAGE_SCARY_POT_ID, PUZZLE, 1, 4, L"[SCARY_POTTER_ENDLESS]"),
    ROW(PUZZLE_I_ZOMBIE_1, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 2, 0, L"[I_ZOMBIE_1]"),
    ROW(PUZZLE_I_ZOMBIE_2, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 2, 1, L"[I_ZOMBIE_2]"),
    ROW(PUZZLE_I_ZOMBIE_3, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 2, 2, L"[I_ZOMBIE_3]"),
    ROW(PUZZLE_I_ZOMBIE_4, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 2, 3, L"[I_ZOMBIE_4]"),
    ROW(PUZZLE_I_ZOMBIE_5, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 2, 4, L"[I_ZOMBIE_5]"),
    ROW(PUZZLE_I_ZOMBIE_6, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 3, 0, L"[I_ZOMBIE_6]"),
    ROW(PUZZLE_I_ZOMBIE_7, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 3, 1, L"[I_ZOMBIE_7]"),
    ROW(PUZZLE_I_ZOMBIE_8, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 3, 2, L"[I_ZOMBIE_8]"),
    ROW(PUZZLE_I_ZOMBIE_9, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 3, 3, L"[I_ZOMBIE_9]"),
    ROW(PUZZLE_I_ZOMBIE_ENDLESS, Kova::IMAGE_MINI_ZOMPACKET_ID, PUZZLE, 3, 4,
        L"[I_ZOMBIE_ENDLESS]"),
    ROW(UPSELL, kNoIcon, LIMBO, 4, 0, L""),
    ROW(INTRO, kNoIcon, LIMBO, 4, 1, L"Intro"),
};

#undef ROW

// No bounds check: the index must be 0 to NUM_CHALLENGE_MODES - 1. GetCurrentChallengeDef tests
// the range before calling.
const ChallengeDefinition* GetChallengeDefinition(int index) { return &gChallengeDefs[index]; }

bool ChallengeModeRecordsTime(GameMode mode) { return IsSurvival(mode); }

int GetBoardLevel(const Board& board)
{
    // Level 0 matches none of the level lists given to BoardRuns, so without the hook the
    // adventure half of those tests simply fails.
    return gGameModuleHooks.mBoardLevel ? gGameModuleHooks.mBoardLevel(board) : 0;
}

// ---- Kinds of the current mode ----

bool TurvApp::IsAdventureMode() { return mGameMode == GAMEMODE_ADVENTURE; }
bool TurvApp::IsQuickPlayMode()
{
    return InRange(mGameMode, GAMEMODE_QUICKPLAY_1, GAMEMODE_QUICKPLAY_50);
}
bool TurvApp::IsSurvivalMode() { return IsSurvival(mGameMode); }
bool TurvApp::IsPuzzleMode()
{
    // Covers both puzzle families in one range, the endless Scary Potter mode included, since it
    // lies between them.
    return InRange(mGameMode, GAMEMODE_SCARY_POTTER_1, GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS);
}

bool TurvApp::IsChallengeMode()
{
    // Defined as whatever the other four kinds leave over, so it also holds for the zen garden,
    // upsell and intro modes. A new kind of mode counts as a challenge until it is excluded here.
    return !IsAdventureMode() && !IsQuickPlayMode() && !IsPuzzleMode() && !IsSurvivalMode();
}

bool TurvApp::IsArtChallenge()
{
    // The mode alone is not enough: without a board the answer is false even when an art challenge
    // is selected.
    return mBoard && (mGameMode == GAMEMODE_CHALLENGE_ART_CHALLENGE_SEEING_STARS ||
                      mGameMode == GAMEMODE_CHALLENGE_ART_CHALLENGE_WALLNUT ||
                      mGameMode == GAMEMODE_CHALLENGE_ART_CHALLENGE_SUNFLOWER);
}

bool TurvApp::IsSquirrelLevel() { return mBoard && mGameMode == GAMEMODE_CHALLENGE_SQUIRREL; }
bool TurvApp::IsIZombieLevel()
{
    // Needs a board, unlike IsPuzzleMode, which answers from the mode alone.
    return mBoard &&
           InRange(mGameMode, GAMEMODE_PUZZLE_I_ZOMBIE_1, GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS);
}
bool TurvApp::IsShovelLevel() { return mBoard && mGameMode == GAMEMODE_CHALLENGE_SHOVEL; }
bool TurvApp::IsSlotMachineLevel()
{
    return mBoard && mGameMode == GAMEMODE_CHALLENGE_SLOT_MACHINE;
}

namespace {

// A board runs one of the modes, or is one of the adventure levels.
bool BoardRuns(TurvApp& app, std::initializer_list<GameMode> modes,
               std::initializer_list<int> levels)
{
    // The board test comes first because the level lookup further down dereferences mBoard.
    if (!app.mBoard)
        return false;
    for (int mode : modes)
        if (app.mGameMode == mode)
            return true;
    // Levels count only in adventure mode. A quick play level has to be listed as a mode, which is
    // why the callers pass both, such as GAMEMODE_QUICKPLAY_5 next to level 5.
    if (!app.IsAdventureMode())
        return false;
    const int level = GetBoardLevel(*app.mBoard);
    for (int l : levels)
        if (level == l)
            return true;
    return false;
}

} // namespace

bool TurvApp::IsWallnutBowlingLevel()
{
    // Three modes or adventure level 5 qualify. The extreme variant has no adventure level of its
    // own.
    return BoardRuns(*this,
                     {GAMEMODE_CHALLENGE_WALLNUT_BOWLING,
                      GAMEMODE_CHALLENGE_WALLNUT_BOWLING_EXTREME, GAMEMODE_QUICKPLAY_5},
                     {5});
}

// Read from the profile, not the board: the level counts before its board is set up.
bool TurvApp::IsWhackAZombieLevel()
{
    if (!mBoard)
        return false;
    // Adventure level 15 is taken from mPlayerInfo, and the null test before it keeps a missing
    // profile from being dereferenced.
    return mGameMode == GAMEMODE_CHALLENGE_WHACK_A_ZOMBIE || mGameMode == GAMEMODE_QUICKPLAY_15 ||
           (IsAdventureMode() && mPlayerInfo && mPlayerInfo->mLevel == 15);
}

bool TurvApp::IsLittleTroubleLevel()
{
    return BoardRuns(*this, {GAMEMODE_CHALLENGE_LITTLE_TROUBLE, GAMEMODE_QUICKPLAY_25}, {25});
}

bool TurvApp::IsScaryPotterLevel()
{
    // Works without a board, unlike most of the level tests here, because it reads only the mode
    // and the profile's level.
    return InRange(mGameMode, GAMEMODE_SCARY_POTTER_1, GAMEMODE_SCARY_POTTER_ENDLESS) ||
           mGameMode == GAMEMODE_QUICKPLAY_35 ||
           (IsAdventureMode() && mPlayerInfo && mPlayerInfo->mLevel == 35);
}

bool TurvApp::IsPlantsFromCoinsLevel()
{
    return mGameMode == GAMEMODE_CHALLENGE_RAINING_SEEDS || IsScaryPotterLevel();
}
bool TurvApp::IsStormyNightLevel()
{
    return BoardRuns(*this, {GAMEMODE_CHALLENGE_STORMY_NIGHT, GAMEMODE_QUICKPLAY_40}, {40});
}
bool TurvApp::IsBungeeBlitzLevel()
{
    return BoardRuns(*this, {GAMEMODE_CHALLENGE_BUNGEE_BLITZ, GAMEMODE_QUICKPLAY_45}, {45});
}
bool TurvApp::IsMiniBossLevel()
{
    // The tenth level of the first three areas; level 40 is the stormy night and level 50 the
    // final boss, each with its own test.
    return BoardRuns(*this, {GAMEMODE_QUICKPLAY_10, GAMEMODE_QUICKPLAY_20, GAMEMODE_QUICKPLAY_30},
                     {10, 20, 30});
}
bool TurvApp::IsFinalBossLevel()
{
    return BoardRuns(*this, {GAMEMODE_CHALLENGE_FINAL_BOSS, GAMEMODE_QUICKPLAY_50}, {50});
}

bool TurvApp::IsContinuousChallenge()
{
    // Mixed conditions: the art, slot machine and final boss tests need a board, while the two
    // Jumblix modes and the intro match on the mode alone.
    return IsArtChallenge() || IsSlotMachineLevel() || mGameMode == GAMEMODE_CHALLENGE_JUMBLIX ||
           mGameMode == GAMEMODE_CHALLENGE_JUMBLIX_TWIST || mGameMode == GAMEMODE_INTRO ||
           IsFinalBossLevel();
}

bool TurvApp::IsChallengeWithoutSeedBank()
{
    // The whack-a-zombie and squirrel tests are false until a board exists, so the answer for
    // those modes can change once mBoard is set; the others do not depend on it.
    return mGameMode == GAMEMODE_CHALLENGE_RAINING_SEEDS ||
           mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN || mGameMode == GAMEMODE_INTRO ||
           IsWhackAZombieLevel() || IsSquirrelLevel() || IsScaryPotterLevel();
}

// ---- Kinds of a given mode and the challenge table ----

bool TurvApp::IsSurvivalNormal(GameMode mode)
{
    return InRange(mode, GAMEMODE_SURVIVAL_NORMAL_STAGE_1, GAMEMODE_SURVIVAL_NORMAL_STAGE_5);
}
bool TurvApp::IsSurvivalHard(GameMode mode)
{
    return InRange(mode, GAMEMODE_SURVIVAL_HARD_STAGE_1, GAMEMODE_SURVIVAL_HARD_STAGE_5);
}
bool TurvApp::IsSurvivalEndless(GameMode mode)
{
    return InRange(mode, GAMEMODE_SURVIVAL_ENDLESS_STAGE_1, GAMEMODE_SURVIVAL_ENDLESS_STAGE_5);
}
bool TurvApp::IsEndlessScaryPotter(GameMode mode) { return mode == GAMEMODE_SCARY_POTTER_ENDLESS; }

bool TurvApp::IsEndlessIZombie(GameMode mode) { return mode == GAMEMODE_PUZZLE_I_ZOMBIE_ENDLESS; }

// Gives both the table row and the slot in mChallengeRecords, so the two share one order. The
// result is not checked: modes outside the challenge range give an index that must not be used.
int TurvApp::GetChallengeIndex(GameMode mode) { return mode - FIRST_CHALLENGE_MODE; }
int TurvApp::GetCurrentChallengeIndex() { return GetChallengeIndex(mGameMode); }

const ChallengeDefinition* TurvApp::GetCurrentChallengeDef()
{
    // Adventure and quick play (modes 72 on) have no row: the board asks in every mode.
    const int index = GetCurrentChallengeIndex();
    // Callers have to handle null, which is the normal answer in adventure and quick play.
    return index >= 0 && index < NUM_CHALLENGE_MODES ? GetChallengeDefinition(index) : nullptr;
}

// ---- Progress gates ----

bool TurvApp::HasFinishedAdventure() { return mPlayerInfo && mPlayerInfo->mFinishedAdventure > 0; }

// True as well when no profile is loaded, since HasFinishedAdventure is then false.
bool TurvApp::IsFirstTimeAdventureMode() { return IsAdventureMode() && !HasFinishedAdventure(); }

namespace {

// The record a mode needs to count as beaten; 0 for the endless modes, which never are.
int ChallengeGoal(GameMode mode)
{
    // For the survival stages the record is compared with 5 or 10; any other mode that can be
    // beaten needs just 1.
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
    // The goal > 0 test is what keeps endless modes out: with a goal of 0, even an untouched
    // record of 0 would pass the >= comparison. A hard stage with record 9 is not beaten, with 10
    // it is. The mode must have a record slot, so adventure must not be passed.
    return goal > 0 && mPlayerInfo->mChallengeRecords[GetChallengeIndex(mode)] >= goal;
}

bool TurvApp::HasBeatenChallengeOnce(GameMode mode)
{
    // The adventure test looks at the mode now running, not at the mode passed in.
    if (!mPlayerInfo || IsAdventureMode())
        return false;
    const int goal = ChallengeGoal(mode);
    // Equality, not >=: a normal survival stage answers true at record 5 and false again at 6, so
    // this marks the first win only.
    return goal > 0 && mPlayerInfo->mChallengeRecords[GetChallengeIndex(mode)] == goal;
}

bool TurvApp::CanShowStore()
{
    if (!mPlayerInfo)
        return false;
    // Any one condition opens the store, so a profile below level 25 can still get in through the
    // intro state or the always-open flag.
    return HasFinishedAdventure() || mPlayerInfo->mShopAlwaysOpen != 0 ||
           mPlayerInfo->mShopIntroState == PlayerInfo::SHOP_INTRO_DONE || mPlayerInfo->mLevel >= 25;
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
    // HasFinishedAdventure has already proved mPlayerInfo non-null, so no second test is needed
    // here.
    if (mPlayerInfo->mFinishedAdventure > 1)
        return true;
    // After exactly one finished adventure the yeti waits for its first level. With no hook the
    // threshold is 99, beyond the 50 adventure levels, which leaves finishing a second time as the
    // way in.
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
    // The second and fourth blocks of ten levels are night, and so is the last level: 11, 20, 35
    // and 50 match, while 21 and 49 do not.
    return InRange(level, 11, 20) || InRange(level, 31, 40) || level == 50;
}

bool TurvApp::CanDoPinataMode() { return false; }
bool TurvApp::CanDoDanceMode() { return false; }
bool TurvApp::CanDoDaisyMode() { return false; }
bool TurvApp::OptimizeSurvival(int) { return false; }

PottedPlant* TurvApp::GetPottedPlantByIndex(int index)
{
    // Points into the profile's own list, so writes through it change the profile. Needs a loaded
    // profile and a valid index; neither is checked.
    return &mPlayerInfo->mPottedPlants[index];
}

// ---- Trophies ----

int TurvApp::GetMaxTrophies(ChallengePage)
{
    // The page argument is ignored: the total always covers the mini-game packs. Every store item
    // between the two bounds must have a pack, because the pointer is used at once.
    // GAMEMODE_ADVENTURE in a pack's mModes is skipped as an unused slot.
    int count = 0;
    for (int item = STORE_ITEM_PACK_MINI_GAME; item <= STORE_ITEM_MINI_GAME_PACK_2; ++item)
        for (GameMode mode : GetStoreItemPack(StoreItem(item))->mModes)
            count += mode != GAMEMODE_ADVENTURE;
    return count;
}

int TurvApp::GetNumTrophies(ChallengePage page)
{
    int count = 0;
    // The survival award tells the next stage from the first by the survival stages beaten.
    if (page == CHALLENGE_PAGE_SURVIVAL) {
        // Gives at most 10, the five normal and five hard stages. The endless pool stage is on
        // this page too but has no goal, so it never adds to the count.
        for (const ChallengeDefinition& def : gChallengeDefs)
            count += def.mPage == CHALLENGE_PAGE_SURVIVAL && HasBeatenChallenge(def.mChallengeMode);
        return count;
    }
    if (page != CHALLENGE_PAGE_CHALLENGE)
        return 0;
    // Walks the same packs as GetMaxTrophies, which keeps the count from exceeding the maximum;
    // change both loops together. The adventure test must stay in front, since HasBeatenChallenge
    // would index the records with a mode that has no slot.
    for (int item = STORE_ITEM_PACK_MINI_GAME; item <= STORE_ITEM_MINI_GAME_PACK_2; ++item)
        for (GameMode mode : GetStoreItemPack(StoreItem(item))->mModes)
            count += mode != GAMEMODE_ADVENTURE && HasBeatenChallenge(mode);
    return count;
}

// Counted against the trophies that exist: a fixed number above them could never be reached.
int TurvApp::TrophiesNeedForGoldSunflower()
{
    // The number still missing, not the total: it reaches 0 once every mode in the packs is
    // beaten. With no profile nothing counts as beaten, so the full number is returned.
    return GetMaxTrophies(CHALLENGE_PAGE_CHALLENGE) - GetNumTrophies(CHALLENGE_PAGE_CHALLENGE);
}

bool TurvApp::EarnedGoldTrophy()
{
    return HasFinishedAdventure() && TrophiesNeedForGoldSunflower() < 1;
}

// ---- Seeds ----

SeedType TurvApp::GetAwardSeedForLevel(int level)
{
    // Levels run from 1, so both parts are shifted: level 10 is area 1, sub 10, and level 11 is
    // area 2, sub 1.
    const int area = (level - 1) / 10 + 1;
    const int sub = (level - 1) % 10 + 1;
    // Each ten levels hand out eight seeds, because sub 5 and sub 10 bring no new one. Levels 4
    // and 5 both give 4, levels 9 and 10 both give 8, and level 11 gives 16 - 8 + 1 = 9. The sub >
    // 9 case must be tested first, as 10 is also above 4.
    int seed = area * 8 - 8 + sub;
    if (sub > 9)
        seed -= 2;
    else if (sub > 4)
        seed -= 1;
    // Level 50 gives exactly 40; the cap matters from level 51, which would give 41 and run into
    // the shop seeds.
    return SeedType(seed > 40 ? 40 : seed);
}

int TurvApp::GetSeedsAvailable()
{
    // Needs a loaded profile: HasFinishedAdventure copes with null, but the level read after it
    // does not. HasSeedType checks before calling.
    if (HasFinishedAdventure() || mPlayerInfo->mLevel >= 51)
        return kNumOwnableSeeds;
    // The award number serves as a count here: at level 5 the award is 4, so seeds 0..3 are
    // available.
    const int award = GetAwardSeedForLevel(mPlayerInfo->mLevel);
    return award < kNumOwnableSeeds ? award : kNumOwnableSeeds;
}

bool TurvApp::HasSeedType(SeedType seed)
{
    if (!mPlayerInfo)
        return false;
    // Shop seeds are settled by purchase alone and must be tested first; otherwise a finished
    // adventure, with 49 seeds available, would grant all of them unbought. Seed 43 reads
    // mPurchases[3].
    if (InRange(seed, kFirstShopSeed, kLastShopSeed))
        return mPlayerInfo->mPurchases[seed - kFirstShopSeed] > 0;
    return seed < GetSeedsAvailable();
}

// ---- What the music director reads ----

int TurvApp::GetProfileLevel() { return mPlayerInfo ? mPlayerInfo->mLevel : 1; }

bool TurvApp::StageIsNight()
{
    // False when either the board or the hook is missing, so callers can ask at any time.
    return mBoard && gGameModuleHooks.mBoardStageIsNight &&
           gGameModuleHooks.mBoardStageIsNight(*mBoard);
}
