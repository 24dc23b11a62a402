// Zombie wave planning: how many waves a level has, which are flag waves, and which zombies each
// wave holds, worked out in advance from the level's points and the types it allows.
#include <algorithm>

#include "game/app/GameMode.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/ZelCurves.h"
#include "game/minigames/Challenge.h"
#include "game/zombies/Zombie.h"

namespace {

// Waves of adventure levels 1 to 50 in a first adventure.
constexpr int gZombieWaves[NUM_ADVENTURE_LEVELS] = {
    4,  6,  8,  10, 8,  10, 20, 10, 20, 20, 10, 20, 10, 20, 10, 10, 20,
    10, 20, 20, 10, 20, 20, 30, 20, 20, 30, 20, 30, 30, 10, 20, 10, 20,
    20, 10, 20, 10, 20, 20, 10, 20, 20, 30, 20, 20, 30, 20, 30, 30,
};

// Flags run from level 1 at index 0 to level 50 at index 49, and a 1 lets the type appear. The
// cone row, for example, has zeros at levels 1, 2 and 11, so that type is refused there and
// allowed on the other levels.
struct ZombieAllowedLevels {
    ZombieType mZombieType;
    int mAllowedOnLevel[NUM_ADVENTURE_LEVELS];
};

// One row per type, in type order: the table is indexed by the type.
// clang-format off
constexpr ZombieAllowedLevels gZombieAllowedLevels[kNumZombieTypes] = {
    {ZOMBIE_NORMAL,
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
      1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {ZOMBIE_FLAG,
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
      1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {ZOMBIE_CONEHEAD,
     {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
      1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {ZOMBIE_POLE_VAULTING,
     {0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0,
      0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_BUCKETHEAD,
     {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0,
      0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 0, 0, 1, 1}},
    {ZOMBIE_NEWSPAPER,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_SCREEN_DOOR,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_FOOTBALL,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0, 1,
      0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_DANCING,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_BACKUP_DANCER,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_DUCKY_TUBE,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_SNORKEL,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1,
      0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_FROSTCART,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_BOBSLED_TEAM,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_DOLPHIN_RIDER,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_JACK_IN_THE_BOX,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
    {ZOMBIE_BALLOON,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_DIGGER,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_POGO,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_YETI,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_BUNGEE,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 1, 1}},
    {ZOMBIE_LADDER,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 1, 1}},
    {ZOMBIE_CATAPULT,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1}},
    {ZOMBIE_GARGANTUAR,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
    {ZOMBIE_IMP,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
    {ZOMBIE_BOSS,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_PEASHOOTER_HEAD,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_WALLNUT_HEAD,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_JALAPENO_HEAD,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_GATLING_HEAD,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_SQUASH_HEAD,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_TALLNUT_HEAD,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {ZOMBIE_REDEYED_GARGANTUAR,
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};
// clang-format on

constexpr int kLevelsPerSetting = 10;

// The first adventure level of a survival board's setting (day, night, pool, fog, roof).
int SurvivalSettingFirstLevel(BackgroundType background)
{
    // A background outside the day to roof range counts as day, so the result is a valid first
    // level for any board.
    const int setting = background >= BACKGROUND_1_DAY && background <= BACKGROUND_5_ROOF
                            ? int(background)
                            : int(BACKGROUND_1_DAY);
    // Each setting covers ten levels counted from 1. A setting value of 2 gives 21, so the setting
    // spans levels 21 to 30.
    return setting * kLevelsPerSetting + 1;
}

// These two modes take their zombies and wave counts from the level tables; the others get their
// allowed types from the challenge object.
bool IsAdventureOrQuickPlay(TurvApp* app)
{
    return app->IsAdventureMode() || app->IsQuickPlayMode();
}

} // namespace

// Clears only what belongs to a single wave. The totals in mAllWavesZombieTypeCount are left alone
// so that they keep adding up while the waves are filled one after another.
void ZombiePickerInitForWave(ZombiePicker* picker)
{
    picker->mZombieCount = 0;
    picker->mZombiePoints = 0;
    std::fill(std::begin(picker->mZombieTypeCount), std::end(picker->mZombieTypeCount), 0);
}

// Call this once before the first wave and ZombiePickerInitForWave before each one. The totals
// over all waves are cleared only here, so calling it inside a wave loop would lose them.
void ZombiePickerInit(ZombiePicker* picker)
{
    ZombiePickerInitForWave(picker);
    std::fill(std::begin(picker->mAllWavesZombieTypeCount),
              std::end(picker->mAllWavesZombieTypeCount), 0);
}

// Plans the whole level before it starts. The allowed types must be settled first, because
// PickZombieWaves draws from mZombieAllowed; the counters that track play through the waves are
// reset after that.
void Board::InitZombieWaves()
{
    // Cleared before either path below fills the flags, so that no type from an earlier setup
    // stays allowed by accident.
    for (bool& allowed : mZombieAllowed)
        allowed = false;
    if (IsAdventureOrQuickPlay(mApp))
        InitZombieWavesForLevel(mLevel);
    else
        mChallenge->InitZombieWaves();
    PickZombieWaves();

    // This comes after the pick on purpose: GetSurvivalFlagsCompleted reads mCurrentWave and is
    // called during survival picks, so moving the reset up would change what those picks see.
    mCurrentWave = 0;
    mTotalSpawnedWaves = 0;
    // PickZombieWaves reads this flag to hold back the yeti, so it may be cleared only once the
    // waves are picked. Clearing it earlier would let the yeti return after a restart.
    mApp->mKilledYetiAndRestarted = false;
    // The first matching case wins. Level 2 of a first adventure has the longest wait, and a
    // survival stage after the first has the shortest.
    if (mApp->IsFirstTimeAdventureMode() && mLevel == 2)
        mZombieCountdown = 5000;
    else if (mApp->IsSurvivalMode() && mChallenge->mSurvivalStage > 0)
        mZombieCountdown = 600;
    else
        mZombieCountdown = 1800;
    mZombieCountdownStart = mZombieCountdown;
    mZombieHealthToNextWave = -1;
    mZombieHealthWaveStart = 0;
    mProgressMeterWidth = 0;
    mHugeWaveCountdown = 0;
    mLevelAwardSpawned = false;
}

// Fills mZombieAllowed for one adventure level. Whack levels, and bowling levels outside a first
// adventure, use the challenge's own types instead of the level table.
void Board::InitZombieWavesForLevel(int level)
{
    if (mApp->IsWhackAZombieLevel() ||
        (mApp->IsWallnutBowlingLevel() && !mApp->IsFirstTimeAdventureMode())) {
        mChallenge->InitZombieWaves();
        return;
    }
    for (int type = 0; type < kNumZombieTypes; ++type)
        mZombieAllowed[type] = CanZombieSpawnOnLevel(ZombieType(type), level);
}

// Decides whether a type may appear on a level. Three gates must all pass: the starting level, a
// pick weight other than 0, and the table's flag. A 1 in the table is therefore not enough by
// itself.
bool Board::CanZombieSpawnOnLevel(ZombieType type, int level)
{
    // The yeti is settled before the table is read, since its row there is all zeros and would
    // always refuse it. The level plays no part in its answer here.
    if (type == ZOMBIE_YETI)
        return mApp->CanSpawnYetis();
    // Must come before the lookups below, which use the type as an index.
    if (!IsZombieTypeInTable(type))
        return false;
    const ZombieDefinition& def = GetZombieDefinition(type);
    if (def.mStartingLevel > level || def.mPickWeight == 0)
        return false;
    // Levels outside the table use its nearest end: level 0 reads index 0 and level 60 reads index
    // 49. The starting level test above still compares the level as it was given.
    const int index = std::clamp(level, 1, NUM_ADVENTURE_LEVELS) - 1;
    return gZombieAllowedLevels[type].mAllowedOnLevel[index] != 0;
}

// Finds the type whose starting level is the current level, or ZOMBIE_NONE if there is none. When
// several types start on the same level, the one with the lowest type number is returned. Level 1
// introduces nothing.
ZombieType Board::GetIntroducedZombieType()
{
    if (!IsAdventureOrQuickPlay(mApp) || mLevel == 1)
        return ZOMBIE_NONE;
    for (int type = 0; type < kNumZombieTypes; ++type) {
        // Skipping the yeti instead of returning lets the search go on to a later type with the
        // same starting level.
        if (type == ZOMBIE_YETI && !mApp->CanSpawnYetis())
            continue;
        if (gZombieDefs[type].mStartingLevel == mLevel)
            return ZombieType(type);
    }
    return ZOMBIE_NONE;
}

// In a first adventure, a level of up to nine waves counts as one flag, so its last wave is the
// flag wave. The answer depends on mNumWaves, which must be set first, and is 0 if that is 0 in a
// first adventure.
int Board::GetNumWavesPerFlag()
{
    if (mApp->IsFirstTimeAdventureMode() && mNumWaves <= 9)
        return mNumWaves;
    return 10;
}

// Waves count from 0, so with ten waves per flag the flag waves are 9, 19, 29 and so on. A first
// adventure level of 6 waves has its flag at wave 5.
bool Board::IsFlagWave(int wave)
{
    if (mApp->IsFirstTimeAdventureMode() && mLevel == 1)
        return false;
    const int perFlag = GetNumWavesPerFlag();
    // Protects the remainder below from a division by zero when the level has no waves.
    if (perFlag <= 0)
        return false;
    return wave % perFlag == perFlag - 1;
}

// Gives the length of one stage: 10 waves for normal survival and Last Stand, 20 for the other
// survival modes. The negative value marks a mode without stages and is not usable as a wave
// count.
int Board::GetNumWavesPerSurvivalStage()
{
    const int mode = mApp->mGameMode;
    if (mode == GAMEMODE_CHALLENGE_LAST_STAND || TurvApp::IsSurvivalNormal(GameMode(mode)))
        return 10;
    if (mApp->IsSurvivalMode())
        return 20;
    return -666;
}

// Counts flags over the whole run by turning finished stages into waves and dividing by the waves
// per flag. Three finished stages of 20 waves give 60 / 10 = 6 flags, to which those of the
// current stage are added.
int Board::GetSurvivalFlagsCompleted()
{
    const int perFlag = GetNumWavesPerFlag();
    if (perFlag <= 0)
        return 0;
    int flags = GetNumWavesPerSurvivalStage() * mChallenge->mSurvivalStage / perFlag;
    // Just after a flag wave has come, its flag is not counted yet. With mCurrentWave at 10, wave
    // 9 was a flag wave, so 9 / 10 adds 0; once either countdown test fails, 10 / 10 adds 1.
    if (IsFlagWave(mCurrentWave - 1) && mLevelEndCountdown < 0 && mNextSurvivalStageCounter == 0)
        flags += (mCurrentWave - 1) / perFlag;
    else
        flags += mCurrentWave / perFlag;
    return flags;
}

bool Board::IsZombieTypePoolOnly(ZombieType type)
{
    return type == ZOMBIE_SNORKEL || type == ZOMBIE_DOLPHIN_RIDER;
}

bool Board::IsGargantuar(ZombieType type)
{
    return type == ZOMBIE_GARGANTUAR || type == ZOMBIE_REDEYED_GARGANTUAR;
}

// Stages count from 0, so stage 4 is the fifth.
bool Board::IsLastStandFinalStage()
{
    return mApp->mGameMode == GAMEMODE_CHALLENGE_LAST_STAND && mChallenge->mSurvivalStage == 4;
}

bool Board::IsLastStandStageWithRepick()
{
    return mApp->mGameMode == GAMEMODE_CHALLENGE_LAST_STAND && !IsLastStandFinalStage();
}

// No survival run ends in a win: a won stage always leads to the next, and a mode counts as beaten
// by its flag record.
bool Board::IsFinalSurvivalStage() { return false; }

// IsFinalSurvivalStage is false for every stage, so this holds throughout each survival mode.
bool Board::IsSurvivalStageWithRepick()
{
    return mApp->IsSurvivalMode() && !IsFinalSurvivalStage();
}

// Appends one zombie to a wave, pays for it from the picker's points and counts it. The price is
// not checked, so forced zombies can push the points below zero. When the wave is full or out of
// range nothing changes, not even the points, so a caller that loops until the points run out must
// check the count too.
void Board::PutZombieInWave(ZombieType type, int wave, ZombiePicker* picker)
{
    // A full wave has no terminator; nothing may be written past it.
    if (picker->mZombieCount >= kMaxZombiesInWave || wave < 0 || wave >= kMaxZombieWaves)
        return;
    mZombiesInWave[wave][picker->mZombieCount] = type;
    picker->mZombieCount += 1;
    // The list ends at the first ZOMBIE_NONE. Writing it after each zombie keeps the wave readable
    // at every step, whichever call turns out to be the last.
    if (picker->mZombieCount < kMaxZombiesInWave)
        mZombiesInWave[wave][picker->mZombieCount] = ZOMBIE_NONE;
    picker->mZombiePoints -= GetZombieDefinition(type).mZombieValue;
    // Both count arrays are indexed by type, so a type outside the table is placed and paid for
    // but not counted.
    if (IsZombieTypeInTable(type)) {
        picker->mZombieTypeCount[type] += 1;
        picker->mAllWavesZombieTypeCount[type] += 1;
    }
}

// Adds one of each type allowed on the level that this wave does not hold yet. It goes by the
// counts of the current wave, so it must run after the wave's other fixed zombies to avoid
// doubling them. The yeti is left out because it has its own rule in PickZombieWaves.
void Board::PutInMissingZombies(int wave, ZombiePicker* picker)
{
    for (int type = 0; type < kNumZombieTypes; ++type) {
        if (type == ZOMBIE_YETI || picker->mZombieTypeCount[type] >= 1)
            continue;
        if (CanZombieSpawnOnLevel(ZombieType(type), mLevel))
            PutZombieInWave(ZombieType(type), wave, picker);
    }
}

// Sets mNumWaves, then fills each wave in two parts: first the zombies that must be there, then
// weighted random picks until the points are spent. The wave count has to come first because
// IsFlagWave depends on it. Survival modes branch off to their own fill.
void Board::PickZombieWaves()
{
    const int mode = mApp->mGameMode;
    if (IsAdventureOrQuickPlay(mApp)) {
        if (mApp->IsWhackAZombieLevel()) {
            mNumWaves = 8;
        } else {
            mNumWaves = gZombieWaves[std::clamp(mLevel - 1, 0, NUM_ADVENTURE_LEVELS - 1)];
            // Outside a first adventure levels are longer, except mini boss levels: a table value
            // of 8 or 10 becomes 20, and 30 becomes 40.
            if (!mApp->IsFirstTimeAdventureMode() && !mApp->IsMiniBossLevel())
                mNumWaves = mNumWaves < 10 ? 20 : mNumWaves + 10;
        }
    } else if (mApp->IsSurvivalMode() || mode == GAMEMODE_CHALLENGE_LAST_STAND) {
        mNumWaves = GetNumWavesPerSurvivalStage();
    } else if (mode == GAMEMODE_CHALLENGE_ZEN_GARDEN) {
        // With no waves, the fill loop below does not run at all.
        mNumWaves = 0;
    } else if (mode == GAMEMODE_CHALLENGE_WHACK_A_ZOMBIE) {
        mNumWaves = 12;
    } else if (mode == GAMEMODE_CHALLENGE_WAR_AND_PEAS ||
               mode == GAMEMODE_CHALLENGE_WALLNUT_BOWLING ||
               mode == GAMEMODE_CHALLENGE_INVISIGHOUL || mode == GAMEMODE_CHALLENGE_PORTAL_COMBAT ||
               mode == GAMEMODE_CHALLENGE_AIR_RAID || mode == GAMEMODE_CHALLENGE_HIGH_GRAVITY ||
               mode == GAMEMODE_CHALLENGE_GRAVE_DANGER) {
        mNumWaves = 20;
    } else if (mApp->IsStormyNightLevel() || mApp->IsLittleTroubleLevel() ||
               mApp->IsBungeeBlitzLevel() || mApp->IsShovelLevel() ||
               mode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM ||
               mode == GAMEMODE_CHALLENGE_WAR_AND_PEAS_2 ||
               mode == GAMEMODE_CHALLENGE_WALLNUT_BOWLING_EXTREME ||
               mode == GAMEMODE_CHALLENGE_POGO_PARTY) {
        mNumWaves = 30;
    } else {
        mNumWaves = 40;
    }

    if (mApp->IsSurvivalMode()) {
        PickZombieWavesSurvival();
        return;
    }

    // One picker serves all the waves, so its totals cover the level while the per-wave part is
    // reset in the loop.
    ZombiePicker picker;
    ZombiePickerInit(&picker);
    const ZombieType intro = GetIntroducedZombieType();
    for (int wave = 0; wave < mNumWaves; ++wave) {
        ZombiePickerInitForWave(&picker);
        // An empty list is written first, so a wave that receives nothing ends at its first slot.
        mZombiesInWave[wave][0] = ZOMBIE_NONE;
        const bool flag = IsFlagWave(wave);
        const bool last = wave == mNumWaves - 1;

        // A flag wave here holds five bungees and nothing else, except the last wave, which goes
        // on to the normal fill. There the points are assigned afresh below, so the five bungees
        // cost nothing.
        if (mApp->IsBungeeBlitzLevel() && flag) {
            for (int i = 0; i < 5; ++i)
                PutZombieInWave(ZOMBIE_BUNGEE, wave, &picker);
            if (!last)
                continue;
        }

        // Points grow with the wave, in whole numbers. Last Stand continues across stages: stage
        // 2, wave 5 gives (25 * 2 + 20) / 5 + 1 = 15. At wave 19, a finished adventure gives 38 /
        // 5 + 1 = 8 while the ordinary rule gives 19 / 3 + 1 = 7.
        if (mode == GAMEMODE_CHALLENGE_LAST_STAND)
            picker.mZombiePoints =
                ((GetNumWavesPerSurvivalStage() * mChallenge->mSurvivalStage + wave) * 2 + 20) / 5 +
                1;
        else if (mApp->IsAdventureMode() && mApp->HasFinishedAdventure() && mLevel != 5)
            picker.mZombiePoints = wave * 2 / 5 + 1;
        else
            picker.mZombiePoints = wave / 3 + 1;

        if (flag) {
            // The number of normal zombies is taken before the points are raised, and capped at 8.
            // Wave 29 under the ordinary rule has 10 points, so it gets 8 normal zombies and a
            // budget of 25, from which they are then paid.
            const int plain = std::min(picker.mZombiePoints, 8);
            picker.mZombiePoints = int(float(picker.mZombiePoints) * 2.5f);
            // These two modes keep the larger flag wave budget but get no normal or flag zombies
            // from this step.
            if (mode != GAMEMODE_CHALLENGE_WAR_AND_PEAS &&
                mode != GAMEMODE_CHALLENGE_WAR_AND_PEAS_2) {
                for (int i = 0; i < plain; ++i)
                    PutZombieInWave(ZOMBIE_NORMAL, wave, &picker);
                PutZombieInWave(ZOMBIE_FLAG, wave, &picker);
            }
        }

        // Only the first matching factor applies. It multiplies what is left after the flag wave's
        // zombies are paid, so those are charged at the unscaled rate: if 10 of 25 points remain,
        // a factor of 3 gives 30.
        if (mode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM)
            picker.mZombiePoints *= 6;
        else if (mApp->IsLittleTroubleLevel() || mApp->IsWallnutBowlingLevel())
            picker.mZombiePoints *= 4;
        else if (mApp->IsMiniBossLevel())
            picker.mZombiePoints *= 3;
        else if (mApp->IsStormyNightLevel() && IsAdventureOrQuickPlay(mApp))
            picker.mZombiePoints *= 3;
        else if (mApp->IsShovelLevel() || mApp->IsBungeeBlitzLevel() ||
                 mode == GAMEMODE_CHALLENGE_PORTAL_COMBAT || mode == GAMEMODE_CHALLENGE_INVISIGHOUL)
            picker.mZombiePoints *= 2;

        // The level's new type is placed whatever it costs, so that the player is sure to meet it.
        // Usually it comes in the middle and last waves, which are 10 and 19 in a level of 20.
        // Balloon and digger come at wave 6 instead of the middle, and the yeti appears once only.
        if (intro != ZOMBIE_NONE && intro != ZOMBIE_DUCKY_TUBE) {
            bool put;
            if (intro == ZOMBIE_BALLOON || intro == ZOMBIE_DIGGER)
                put = wave == 6 || last;
            else if (intro == ZOMBIE_YETI)
                put = wave == mNumWaves / 2 && !mApp->mKilledYetiAndRestarted &&
                      !mApp->IsQuickPlayMode();
            else
                put = wave == mNumWaves / 2 || last;
            if (put)
                PutZombieInWave(intro, wave, &picker);
        }

        // Placed before PutInMissingZombies, which then finds the type present and adds no second
        // one.
        if (mLevel == 50 && last)
            PutZombieInWave(ZOMBIE_GARGANTUAR, wave, &picker);
        // The last wave shows each type the level allows, even those the random picks happened to
        // miss, as far as there is room in the wave.
        if (IsAdventureOrQuickPlay(mApp) && last)
            PutInMissingZombies(wave, &picker);

        // Fixed groups on top of the random fill. In this mode's 30 waves the ladders come at
        // waves 5, 15 and 25 and the jack-in-the-boxes at 8, 18 and 28; the gargantuars join the
        // flag waves 19 and 29. Their prices come out of the wave's points.
        if (mode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM) {
            if (wave % 10 == 5)
                for (int i = 0; i < 10; ++i)
                    PutZombieInWave(ZOMBIE_LADDER, wave, &picker);
            if (wave % 10 == 8)
                for (int i = 0; i < 10; ++i)
                    PutZombieInWave(ZOMBIE_JACK_IN_THE_BOX, wave, &picker);
            if (wave == 19)
                for (int i = 0; i < 3; ++i)
                    PutZombieInWave(ZOMBIE_GARGANTUAR, wave, &picker);
            if (wave == 29)
                for (int i = 0; i < 5; ++i)
                    PutZombieInWave(ZOMBIE_GARGANTUAR, wave, &picker);
        }

        // Each pass adds one zombie, so the count limit ends the loop even if the prices are
        // small. Without it a full wave would loop forever, because PutZombieInWave takes no
        // points once there is no room.
        while (picker.mZombiePoints > 0 && picker.mZombieCount < kMaxZombiesInWave) {
            const ZombieType type = PickZombieType(picker.mZombiePoints, wave, &picker);
            if (type == ZOMBIE_NONE)
                break;
            PutZombieInWave(type, wave, &picker);
        }
    }
}

// Fills the waves of one survival stage. It works like the fill in PickZombieWaves, but the points
// carry on from stage to stage and the normal zombies in flag waves thin out as the run goes on.
void Board::PickZombieWavesSurvival()
{
    ZombiePicker picker;
    ZombiePickerInit(&picker);
    mNumWaves = GetNumWavesPerSurvivalStage();
    const int stage = mChallenge->mSurvivalStage;
    // The mode rules name the first stage's types only; later stages draw every type the
    // adventure brings on the levels of the board's setting, so that each stage finds some.
    if (stage > 0) {
        const int firstLevel = SurvivalSettingFirstLevel(mBackground);
        for (int type = 0; type < kNumZombieTypes; ++type) {
            if (type == ZOMBIE_YETI) // the mode rules' yeti rule decides on it
                continue;
            // One level of the ten is enough to allow a type for the whole stage. Flags are only
            // ever switched on here, so the types named by the mode rules stay allowed.
            for (int level = firstLevel; level < firstLevel + kLevelsPerSetting; ++level)
                if (CanZombieSpawnOnLevel(ZombieType(type), level))
                    mZombieAllowed[type] = true;
        }
    }
    for (int wave = 0; wave < mNumWaves; ++wave) {
        ZombiePickerInitForWave(&picker);
        mZombiesInWave[wave][0] = ZOMBIE_NONE;
        // Later stages count waves from the start of the run. With 20 waves per stage, stage 1
        // opens at 20 * 2 / 5 + 1 = 9 points, above the 7 of the first stage's last wave.
        if (stage > 0)
            picker.mZombiePoints = (GetNumWavesPerSurvivalStage() * stage + wave) * 2 / 5 + 1;
        else
            picker.mZombiePoints = wave / 3 + 1;

        if (IsFlagWave(wave)) {
            int plain = std::min(picker.mZombiePoints, 8);
            // The normal zombies fade out in a straight line from their full number at 1 completed
            // flag to none at 10, which leaves more of the flag wave's points for other types.
            plain = ZelAnimateCurve(1, 10, GetSurvivalFlagsCompleted(), plain, 0, CURVE_LINEAR);
            picker.mZombiePoints = int(float(picker.mZombiePoints) * 2.5f);
            for (int i = 0; i < plain; ++i)
                PutZombieInWave(ZOMBIE_NORMAL, wave, &picker);
            PutZombieInWave(ZOMBIE_FLAG, wave, &picker);
        }

        const int startPoints = picker.mZombiePoints;
        int picked = 0;
        // A pick can fail by chance, so a failed try goes on to the next instead of ending the
        // wave. The limit of 50 makes sure the loop ends even if no try ever succeeds.
        for (int tries = 0; tries < 50; ++tries) {
            if (picker.mZombiePoints <= 0 || picker.mZombieCount >= kMaxZombiesInWave)
                break;
            const ZombieType type =
                PickZombieTypeSurvival(picker.mZombiePoints, wave, &picker, startPoints, picked);
            if (type == ZOMBIE_NONE)
                continue;
            PutZombieInWave(type, wave, &picker);
            ++picked;
        }
    }
}

// Gathers the types that may appear in this wave and draws one by weight. It places nothing and
// takes no points; the caller does that through PutZombieInWave. ZOMBIE_NONE means that no type
// qualified.
ZombieType Board::PickZombieType(int points, int wave, ZombiePicker*)
{
    const int mode = mApp->mGameMode;
    const bool endless = TurvApp::IsSurvivalEndless(GameMode(mode));
    // These modes ignore both the first allowed wave and the price. A pick may therefore cost more
    // than the points left, which takes them below zero and ends the caller's loop.
    const bool skipTests = mode == GAMEMODE_CHALLENGE_POGO_PARTY ||
                           mode == GAMEMODE_CHALLENGE_BOBSLED_BONANZA ||
                           mode == GAMEMODE_CHALLENGE_AIR_RAID;
    // There is room for every type, so the count cannot run past the array.
    ZelWeightedArray candidates[kNumZombieTypes];
    int count = 0;
    for (int type = 0; type < kNumZombieTypes; ++type) {
        if (!mZombieAllowed[type])
            continue;
        const ZombieDefinition& def = gZombieDefs[type];
        // A weight of 0 is never drawn, so such a type is no candidate at all.
        if (def.mPickWeight <= 0)
            continue;
        // In endless survival bungees come only in flag waves, and there they skip the wave and
        // price tests below.
        const bool bungeeInFlagWave = endless && type == ZOMBIE_BUNGEE;
        if (bungeeInFlagWave && !IsFlagWave(wave))
            continue;
        if (!bungeeInFlagWave && !skipTests) {
            int firstWave = def.mFirstAllowedWave;
            // Endless runs bring types in earlier as flags add up, by 0 waves at 18 flags and up
            // to 15 at 50. A type due at wave 20 is then allowed from wave 5, and never earlier
            // than wave 1.
            if (endless) {
                firstWave -=
                    ZelAnimateCurve(18, 50, GetSurvivalFlagsCompleted(), 0, 15, CURVE_LINEAR);
                firstWave = std::max(firstWave, 1);
            }
            // First allowed waves count from 1 but the wave index from 0, hence the + 1: a type
            // due at wave 10 passes from index 9.
            if (firstWave > wave + 1 || def.mZombieValue > points)
                continue;
        }
        candidates[count++] = ZelWeightedArray{type, def.mPickWeight};
    }
    if (count == 0)
        return ZOMBIE_NONE;
    return ZombieType(ZelPickFromWeightedArray(candidates, count));
}

ZombieType Board::PickZombieTypeSurvival(int points, int wave, ZombiePicker* picker, int, int)
{
    // The same pick as every other wave fill; its endless-survival rules were made for this.
    // The flag waves' bungee skips the price test there, so a dear pick only skips this try.
    const ZombieType type = PickZombieType(points, wave, picker);
    if (type != ZOMBIE_NONE && GetZombieDefinition(type).mZombieValue > points)
        return ZOMBIE_NONE;
    return type;
}
