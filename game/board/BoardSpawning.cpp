// Zombie spawning and wave timing: the countdown between waves, the huge-wave warning, the
// final-wave announcement, the rows new zombies take, the zombies that come after the last
// wave, and the board's counts and bulk removals of zombies.
#include <algorithm>

#include "framework/util/MTRand.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelRandom.h"
#include "game/minigames/Challenge.h"
#include "game/objects/GridItem.h"
#include "game/objects/ObjectEffects.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"

namespace {

// Length of the huge-wave warning. Its sound comes at 725, that is 25 steps after the message
// appears.
constexpr int kHugeWaveSteps = 750;
constexpr int kHugeWaveSoundAt = 725;
// Delay between the final-wave animation, started in NextWaveComing, and its sound.
constexpr int kFinalWaveSoundSteps = 60;
constexpr int kFlagRaiseSteps = 100;
constexpr int kRenderOrderFinalWave = 800000;
constexpr GridItemState kRakeSetOff = GridItemState(27);

// Whether a countdown that drops by frames a step has landed on target this step.
bool Reached(int countdown, int target, int frames)
{
    // A countdown dropping by several frames can jump past the exact target, so a window as wide
    // as one drop is tested, which it meets once. With frames 3 and target 5, the values 9, 6, 3
    // hit at 6 only.
    return countdown >= target && countdown < target + frames;
}

} // namespace

// Runs the spawn timers once per update. Each gate that returns holds back what stands below it,
// so the order decides what keeps running during a tutorial, a warning or the end of a level.
void Board::UpdateZombieSpawning()
{
    const int mode = mApp->mGameMode;
    if (mode == GAMEMODE_INTRO)
        return;
    const int frames = mApp->GetAdaptiveFrames(1);

    // Kept above the gates below, so an announced final wave still gets its sound when spawning is
    // on hold.
    if (mFinalWaveSoundCounter > 0) {
        mFinalWaveSoundCounter -= frames;
        if (Reached(mFinalWaveSoundCounter, 0, frames))
            mApp->PlaySample(Kova::SOUND_FINALWAVE);
    }

    // Waits for the player in these tutorial steps, and stops new zombies once the level's award
    // has dropped.
    if (mTutorialState == TUTORIAL_STEP_L1_TAKE_PACKET ||
        mTutorialState == TUTORIAL_STEP_L1_PLACE_ON_GRASS ||
        mTutorialState == TUTORIAL_STEP_L1_FIRST_PLANTED ||
        mTutorialState == TUTORIAL_STEP_SLOT_PULL || HasLevelAwardDropped())
        return;

    // The last wave starts this countdown, so it has to run before the test further down that
    // returns when no waves are left.
    if (mGraveCountdown > 0) {
        mGraveCountdown -= frames;
        if (Reached(mGraveCountdown, 0, frames))
            SpawnZombiesFromGraves();
    }

    // During the warning the ordinary wave timer is held. When it lands, the zombie countdown is
    // set to exactly one drop, so the code below takes it to 0 and spawns the wave in this same
    // call. Zero also lies under the window at 5, so the warning is not started again.
    if (mHugeWaveCountdown > 0) {
        mHugeWaveCountdown -= frames;
        if (Reached(mHugeWaveCountdown, 0, frames)) {
            ClearAdvice(ADVICE_HUGE_WAVE);
            NextWaveComing();
            mZombieCountdown = frames;
        } else if (Reached(mHugeWaveCountdown, kHugeWaveSoundAt, frames)) {
            mApp->PlaySample(Kova::SOUND_HUGE_WAVE);
        } else {
            return;
        }
    }

    // A challenge that runs its own spawning returns true here, and the ordinary wave timing is
    // skipped.
    if (mChallenge->UpdateZombieSpawning())
        return;
    const bool survival = mApp->IsSurvivalMode();
    // mCurrentWave counts the waves already spawned, so equality means none are left. Survival and
    // continuous modes carry on past this point.
    if (mCurrentWave == mNumWaves && !survival && !mApp->IsContinuousChallenge())
        return;

    mZombieCountdown -= frames;

    // After the last wave of a survival stage the countdown leads to the fade instead of a wave,
    // and the fade also needs that wave to have no health left.
    if (survival && mCurrentWave == mNumWaves) {
        if (Reached(mZombieCountdown, 0, frames) && TotalZombiesHealthInWave(mCurrentWave - 1) <= 0)
            FadeOutLevel();
        return;
    }

    // Brings the next wave forward once the present one is weak enough, but not within the first
    // 400 steps. A countdown that began at 2800 can be cut from 2399 on. The last condition keeps
    // the cut from lengthening a short wait.
    const int cutShortTo = frames == 1 ? 200 : 201;
    if (mZombieCountdown > 5 && mZombieCountdownStart - mZombieCountdown > 400 &&
        TotalZombiesHealthInWave(mCurrentWave - 1) <= mZombieHealthToNextWave &&
        mZombieCountdown > cutShortTo)
        mZombieCountdown = cutShortTo;

    // A flag wave is not spawned from here: the warning starts, and its end launches the wave.
    // Other waves are announced a few steps before they arrive.
    if (Reached(mZombieCountdown, 5, frames)) {
        if (IsFlagWave(mCurrentWave)) {
            ClearAdviceImmediately();
            DisplayAdviceAgain(L"[ADVICE_HUGE_WAVE]", MESSAGE_STYLE_HUGE_WAVE, ADVICE_HUGE_WAVE);
            mHugeWaveCountdown = kHugeWaveSteps;
            return;
        }
        NextWaveComing();
    }

    // Holds the spawn until the countdown is within its last drop, so a drop larger than one still
    // triggers it.
    if (mZombieCountdown > frames - 1)
        return;

    SpawnZombieWave();
    // SpawnZombieWave has already moved mCurrentWave on, so the wave just made has index
    // mCurrentWave - 1. Its starting health is the base for the threshold below and for the
    // progress meter.
    mZombieHealthWaveStart = TotalZombiesHealthInWave(mCurrentWave - 1);
    // With a threshold of 0 the wait is not shortened while the wave has health left.
    if (survival && mCurrentWave == mNumWaves) {
        mZombieHealthToNextWave = 0;
        // mCurrentWave now names the coming wave, so this longer wait falls before a flag wave,
        // not after one.
        mZombieCountdown = 5500;
    } else if (IsFlagWave(mCurrentWave) && !mApp->IsWallnutBowlingLevel() &&
               mode != GAMEMODE_CHALLENGE_LAST_STAND) {
        mZombieHealthToNextWave = 0;
        mZombieCountdown = 4500;
    } else {
        // The next wave may come early when this one is down to between 50 and 65 percent of its
        // starting health: for 2000 that is 1000 to 1300.
        mZombieHealthToNextWave = int(RandRangeFloat(0.5f, 0.65f) * float(mZombieHealthWaveStart));
        if (mApp->IsLittleTroubleLevel() || mode == GAMEMODE_CHALLENGE_COLUMN_AS_YOU_SEE_EM ||
            mode == GAMEMODE_CHALLENGE_LAST_STAND)
            mZombieCountdown = 750;
        else
            mZombieCountdown = 2500 + Kova::Rand(600);
    }
    // Must match the fresh countdown: both the early cut above and UpdateProgressMeter measure
    // elapsed time as the difference between the two.
    mZombieCountdownStart = mZombieCountdown;
}

// Announces a wave before it spawns, while mCurrentWave is still its index. That is why the last
// wave is found by mCurrentWave + 1.
void Board::NextWaveComing()
{
    const int mode = mApp->mGameMode;
    if (mCurrentWave + 1 == mNumWaves && !mApp->IsSurvivalMode() &&
        mode != GAMEMODE_CHALLENGE_LAST_STAND && !mApp->IsContinuousChallenge()) {
        AddObjectReanimation(float(Kova::BOARD_EXTRA_ROOM), 30.0f, kRenderOrderFinalWave,
                             REANIM_FINALWAVE, true);
        mFinalWaveSoundCounter = kFinalWaveSoundSteps;
    }
    // The first wave has its own sound. Whack-a-zombie levels sound the siren for their last wave
    // alone, other levels for flag waves.
    if (mCurrentWave == 0)
        mApp->PlaySample(Kova::SOUND_AWOOGA);
    else if (mApp->IsWhackAZombieLevel() ? mCurrentWave + 1 == mNumWaves : IsFlagWave(mCurrentWave))
        mApp->PlaySample(Kova::SOUND_SIREN);
}

// Lets the challenge add its part, spawns the wave's list up to ZOMBIE_NONE or the size limit,
// then advances the counters. An index outside the table spawns nothing from it, yet the counters
// still advance.
void Board::SpawnZombieWave()
{
    mChallenge->SpawnZombieWave();
    if (mCurrentWave >= 0 && mCurrentWave < kMaxZombieWaves) {
        const ZombieType* wave = mZombiesInWave[mCurrentWave];
        if (mApp->IsBungeeBlitzLevel()) {
            BungeeDropGrid grid;
            // One grid serves the whole wave, so cells already used become unlikely for the
            // zombies that follow.
            SetupBungeeDrop(&grid);
            for (int i = 0; i < kMaxZombiesInWave && wave[i] != ZOMBIE_NONE; ++i) {
                // These two types come in by themselves; the others are carried in by a bungee.
                if (wave[i] == ZOMBIE_BUNGEE || wave[i] == ZOMBIE_FROSTCART)
                    AddZombie(wave[i], mCurrentWave);
                else
                    BungeeDropZombie(&grid, wave[i]);
            }
        } else {
            for (int i = 0; i < kMaxZombiesInWave && wave[i] != ZOMBIE_NONE; ++i) {
                // A bobsled team needs ice to ride on. Without it four normal zombies come
                // instead.
                if (wave[i] == ZOMBIE_BOBSLED_TEAM && !CanAddBobSled()) {
                    for (int j = 0; j < 4; ++j)
                        AddZombie(ZOMBIE_NORMAL, mCurrentWave);
                } else {
                    AddZombie(wave[i], mCurrentWave);
                }
            }
        }
    }
    // The zombies from graves, pool or sky follow a little after the last wave;
    // UpdateZombieSpawning runs this countdown.
    if (mCurrentWave == mNumWaves - 1 && !mApp->IsContinuousChallenge())
        mGraveCountdown = mApp->GetAdaptiveFrames(1) == 1 ? 200 : 210;
    if (IsFlagWave(mCurrentWave))
        mFlagRaiseCounter = kFlagRaiseSteps;
    // Moved on last, because the index, the flag test and the wave recorded in the new zombies
    // above all need the old value.
    mCurrentWave += 1;
    mTotalSpawnedWaves += 1;
}

Zombie* Board::AddZombie(ZombieType type, int fromWave)
{
    return AddZombieInRow(type, PickRowForNewZombie(type), fromWave);
}

// Returns the zombie, or the leader for a bobsled team, and null when there is no room.
Zombie* Board::AddZombieInRow(ZombieType type, int row, int fromWave)
{
    // One slot is kept free, as the zombies' own spawning expects.
    auto poolFull = [this] {
        return mZombies.mLiveCount >= static_cast<uint32_t>(kZombiePoolSize - 1);
    };
    if (poolFull())
        return nullptr;
    Zombie* zombie = mZombies.DataArrayAlloc();
    if (zombie == nullptr)
        return nullptr;
    zombie->ZombieInitialize(row, type, Kova::Rand(5) == 0, nullptr, fromWave);
    // The leader is passed to its three followers. If the pool fills up the team is left shorter,
    // and a leader that is not on the board gets no followers.
    if (type == ZOMBIE_BOBSLED_TEAM && zombie->IsOnBoard()) {
        for (int i = 0; i < 3 && !poolFull(); ++i) {
            Zombie* follower = mZombies.DataArrayAlloc();
            if (follower == nullptr)
                break;
            follower->ZombieInitialize(row, type, false, zombie, fromWave);
        }
    }
    return zombie;
}

// Picks a row by weight, after the boss and the rake have had their say. It can change the rake's
// state, so call it just when a zombie is really about to be placed.
int Board::PickRowForNewZombie(ZombieType type)
{
    if (type == ZOMBIE_BOSS)
        return 0;
    GridItem* rake = GetRake();
    // A waiting rake draws the next suitable zombie into its row. Changing the state at once keeps
    // a second zombie from being sent there too, and the picker is told of the choice it did not
    // make itself.
    if (rake && rake->mGridItemState == GRIDITEM_STATE_RAKE_WAITING &&
        RowCanHaveZombieType(rake->mGridY, type)) {
        rake->mGridItemState = kRakeSetOff;
        ZelUpdateSmoothArrayPick(mRowPickingArray, kMaxGridSizeY, rake->mGridY);
        return rake->mGridY;
    }
    const int mode = mApp->mGameMode;
    // For the last wave of a continuous challenge every row counts as long unmowed, so past mowing
    // no longer lowers its weight.
    const bool lastContinuous = mApp->IsContinuousChallenge() && mCurrentWave == mNumWaves - 1;
    for (int row = 0; row < kMaxGridSizeY; ++row) {
        float weight;
        if (!RowCanHaveZombieType(row, type)) {
            weight = 0.0f;
        } else if (mode == GAMEMODE_CHALLENGE_PORTAL_COMBAT) {
            weight = mChallenge->PortalCombatRowSpawnWeight(row);
        } else if (mode == GAMEMODE_CHALLENGE_INVISIGHOUL && row == 5 && mCurrentWave <= 3) {
            weight = 0.0f;
        } else {
            // Spares a row whose mower has just run. If it was mowed in wave 6, its weight is 0.01
            // in wave 7, 0.5 in wave 8 and 1 from wave 9.
            const int wavesSinceMowed = lastContinuous ? 100 : mCurrentWave - mRowMowedWave[row];
            weight = wavesSinceMowed < 2 ? 0.01f : wavesSinceMowed == 2 ? 0.5f : 1.0f;
        }
        // Just the item and the weight are rewritten, since the array is a board field that the
        // smooth picker uses from one call to the next.
        mRowPickingArray[row].mItem = row;
        mRowPickingArray[row].mWeight = weight;
    }
    return ZelPickFromSmoothArray(mRowPickingArray, kMaxGridSizeY);
}

// A row is allowed only if no rule below objects; PickRowForNewZombie gives the refused ones
// weight 0.
bool Board::RowCanHaveZombieType(int row, ZombieType type)
{
    if (!RowCanHaveZombies(row))
        return false;
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_UNSODDED && mPlantRow[row] == PLANTROW_DIRT &&
        mCurrentWave < 5)
        return false;
    const bool poolRow = mPlantRow[row] == PLANTROW_POOL;
    if (poolRow && !ZombieTypeCanGoInPool(type))
        return false;
    if (mPlantRow[row] == PLANTROW_HIGH_GROUND && !ZombieTypeCanGoOnHighGround(type))
        return false;
    // Last Stand restarts its waves at each stage, so earlier stages are added: in stage 1 with 10
    // waves a stage, wave 2 counts as 12 and the early pool limit no longer applies.
    int wave = mCurrentWave;
    if (mApp->mGameMode == GAMEMODE_CHALLENGE_LAST_STAND)
        wave += GetNumWavesPerSurvivalStage() * mChallenge->mSurvivalStage;
    // In the first five waves a pool row takes just the types that live in the pool; later it
    // takes any type able to enter the water.
    if (poolRow && wave < 5 && !IsZombieTypePoolOnly(type))
        return false;
    if (!poolRow && IsZombieTypePoolOnly(type))
        return false;
    if (type == ZOMBIE_BOBSLED_TEAM && mIceTimer[row] == 0)
        return false;
    if (row == 0 && IsGargantuar(type) && !TurvApp::IsSurvivalEndless(GameMode(mApp->mGameMode)))
        return false;
    // A dancing zombie needs usable rows on both sides. Stages with a pool are exempt.
    if (type == ZOMBIE_DANCING && !StageHasPool() &&
        (!RowCanHaveZombies(row - 1) || !RowCanHaveZombies(row + 1)))
        return false;
    return true;
}

// Fills the grid with the 25 cells of columns 4 to 8 and rows 0 to 4, all equally likely to begin
// with.
void Board::SetupBungeeDrop(BungeeDropGrid* grid)
{
    grid->mGridArrayCount = 0;
    for (int column = 4; column <= 8; ++column) {
        for (int row = 0; row <= 4; ++row)
            grid->mGridArray[grid->mGridArrayCount++] = ZelWeightedGridArray{column, row, 10000};
    }
}

void Board::BungeeDropZombie(BungeeDropGrid* grid, ZombieType type)
{
    ZelWeightedGridArray* cell =
        ZelPickFromWeightedGridArray(grid->mGridArray, grid->mGridArrayCount);
    if (cell == nullptr)
        return;
    // Lowered to 1 rather than 0: an unused cell is then 10000 times likelier, but a pick remains
    // possible after all 25 have been used.
    cell->mWeight = 1;
    // Both are added in the ordinary way first, which gives each a row; the drop then ties the
    // cargo to the chosen cell.
    Zombie* bungee = AddZombie(ZOMBIE_BUNGEE, mCurrentWave);
    Zombie* cargo = AddZombie(type, mCurrentWave);
    // A bungee that found no cell of its own is gone; the zombie then walks in from its row.
    if (bungee == nullptr || cargo == nullptr || bungee->mDead)
        return;
    bungee->BungeeDropZombie(cargo, cell->mX, cell->mY);
}

bool Board::BungeeIsTargetingCell(int column, int row)
{
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie)) {
        if (zombie->mZombieType == ZOMBIE_BUNGEE && zombie->mRow == row &&
            zombie->mTargetCol == column && !zombie->IsDeadOrDying())
            return true;
    }
    return false;
}

// One row is enough, provided its ice is still there and its edge reaches left of this limit.
bool Board::CanAddBobSled()
{
    for (int row = 0; row < kMaxGridSizeY; ++row) {
        if (mIceTimer[row] > 0 && mIceX[row] < Kova::BOARD_EXTRA_ROOM + 700)
            return true;
    }
    return false;
}

// Brings out the extra zombies after the last wave. Pool stages use the water in place of
// gravestones.
void Board::SpawnZombiesFromGraves()
{
    const int mode = mApp->mGameMode;
    if (mode == GAMEMODE_CHALLENGE_WAR_AND_PEAS || mode == GAMEMODE_CHALLENGE_WAR_AND_PEAS_2)
        return;
    if (StageHasRoof()) {
        SpawnZombiesFromSky();
    } else if (StageHasPool()) {
        SpawnZombiesFromPool();
        return;
    }
    int points = GetGraveStoneCount();
    GridItem* item = nullptr;
    while (IterateGridItems(item)) {
        // A gravestone whose counter is below 100 is passed over and releases nothing.
        if (item->mGridItemType != GRIDITEM_GRAVESTONE || item->mGridItemCounter < 100)
            continue;
        // In this mode not all graves open: the roll is against the present wave, so later waves
        // let more of them through.
        if (mode == GAMEMODE_CHALLENGE_GRAVE_DANGER && Kova::Rand(mNumWaves) > mCurrentWave)
            continue;
        const ZombieType type = PickGraveRisingZombieType(points);
        Zombie* zombie = AddZombie(type, mCurrentWave);
        if (zombie == nullptr)
            return;
        zombie->RiseFromGrave(item->mGridX, item->mGridY);
        points = std::max(points - GetZombieDefinition(type).mZombieValue, 1);
    }
}

// Raises two or three zombies straight out of the water, or none while the ice trap is active.
void Board::SpawnZombiesFromPool()
{
    if (mIceTrapCounter > 0)
        return;
    const int count = (mLevel == 21 || mLevel == 22 || mLevel == 31 || mLevel == 32) ? 2 : 3;
    int points = (mLevel == 21 || mLevel == 22 || mLevel == 31 || mLevel == 32)     ? 3
                 : (mLevel >= 23 && mLevel <= 25) || (mLevel >= 33 && mLevel <= 35) ? 5
                                                                                    : 7;
    // Sized for exactly columns 5 to 8 by rows 2 to 3; a wider area needs a larger array.
    ZelWeightedGridArray cells[8];
    int numCells = 0;
    for (int column = 5; column <= 8; ++column) {
        for (int row = 2; row <= 3; ++row)
            cells[numCells++] = ZelWeightedGridArray{column, row, 10000};
    }
    for (int i = 0; i < count; ++i) {
        ZelWeightedGridArray* cell = ZelPickFromWeightedGridArray(cells, numCells);
        // Weight 0 rules the cell out for good, so two zombies never rise in one place. At most 3
        // of the 8 cells are used, so a candidate always remains.
        cell->mWeight = 0;
        const ZombieType type = PickGraveRisingZombieType(points);
        // The row comes from the chosen cell, so the usual row picking, rake included, is
        // bypassed.
        Zombie* zombie = AddZombieInRow(type, cell->mY, mCurrentWave);
        if (zombie == nullptr)
            return;
        zombie->RiseFromGrave(cell->mX, cell->mY);
        points = std::max(points - GetZombieDefinition(type).mZombieValue, 1);
    }
}

// The counterpart of the pool version: the zombies are dropped by bungees over the same kind of
// grid that bungee blitz uses.
void Board::SpawnZombiesFromSky()
{
    if (mIceTrapCounter > 0)
        return;
    const int count = (mLevel == 41 || mLevel == 42) ? 2 : 3;
    int points = (mLevel == 41 || mLevel == 42) ? 3 : (mLevel >= 43 && mLevel <= 45) ? 5 : 7;
    BungeeDropGrid grid;
    SetupBungeeDrop(&grid);
    for (int i = 0; i < count; ++i) {
        const ZombieType type = PickGraveRisingZombieType(points);
        BungeeDropZombie(&grid, type);
        points = std::max(points - GetZombieDefinition(type).mZombieValue, 1);
    }
}

// Chooses among normal, conehead and, on stages without gravestones, buckethead. Candidates that
// don't qualify stay in the list with weight 0.
ZombieType Board::PickGraveRisingZombieType(int)
{
    ZelWeightedArray candidates[3];
    int count = 0;
    auto add = [&](ZombieType type) {
        const ZombieDefinition& def = GetZombieDefinition(type);
        int weight = def.mPickWeight;
        if (mApp->IsFirstTimeAdventureMode() && mLevel < def.mStartingLevel)
            weight = 0;
        // The normal zombie is exempt from the level's allowed list.
        if (type != ZOMBIE_NORMAL && !mZombieAllowed[type])
            weight = 0;
        candidates[count++] = ZelWeightedArray{type, weight};
    };
    add(ZOMBIE_NORMAL);
    add(ZOMBIE_CONEHEAD);
    if (!StageHasGraveStones())
        add(ZOMBIE_BUCKETHEAD);
    return ZombieType(ZelPickFromWeightedArray(candidates, count));
}

// Collects the gravestones, up to the size of the array, and marks a random one. A board without
// any is left alone.
void Board::PickSpecialGraveStone()
{
    constexpr int kMaxGraves = 54;
    GridItem* graves[kMaxGraves];
    int count = 0;
    GridItem* item = nullptr;
    while (IterateGridItems(item) && count < kMaxGraves) {
        if (item->mGridItemType == GRIDITEM_GRAVESTONE)
            graves[count++] = item;
    }
    if (count == 0)
        return;
    int indices[kMaxGraves];
    for (int i = 0; i < count; ++i)
        indices[i] = i;
    graves[ZelPickFromArray(indices, count)]->mGridItemState = GRIDITEM_STATE_GRAVESTONE_SPECIAL;
}

// Health left in one wave, used for early waves and the progress meter. Bungees, mind-controlled
// zombies and those tied to another by mRelatedZombieID are left out.
int Board::TotalZombiesHealthInWave(int wave)
{
    int total = 0;
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie)) {
        if (zombie->mFromWave != wave || zombie->mMindControlled || zombie->IsDeadOrDying() ||
            zombie->mZombieType == ZOMBIE_BUNGEE || zombie->mRelatedZombieID != 0)
            continue;
        // A shield counts for a fifth: body 270, helm 370 and shield 1100 make 640 + 220 = 860.
        total += zombie->mBodyHealth + zombie->mHelmHealth + zombie->mFlyingHealth;
        total = int(float(total) + float(zombie->mShieldHealth) / 5.0f);
    }
    return total;
}

// Unlike AreEnemyZombiesOnScreen, this also requires IsOnBoard, so the two can disagree.
int Board::CountZombiesOnScreen()
{
    int count = 0;
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie)) {
        if (zombie->mHasHead && !zombie->IsDeadOrDying() && !zombie->mMindControlled &&
            zombie->IsOnBoard())
            ++count;
    }
    return count;
}

// Mind-controlled ones are included here, unlike in CountZombiesOnScreen.
int Board::GetLiveGargantuarCount()
{
    int count = 0;
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie)) {
        if (zombie->mHasHead && !zombie->IsDeadOrDying() && zombie->IsOnBoard() &&
            IsGargantuar(zombie->mZombieType))
            ++count;
    }
    return count;
}

bool Board::AreEnemyZombiesOnScreen()
{
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie)) {
        if (zombie->mHasHead && !zombie->IsDeadOrDying() && !zombie->mMindControlled)
            return true;
    }
    return false;
}

// Those already dying are left to finish.
void Board::RemoveAllZombies()
{
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie)) {
        if (!zombie->IsDeadOrDying())
            zombie->DieNoLoot();
    }
}

void Board::RemoveCutsceneZombies()
{
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie)) {
        if (zombie->mFromWave == Zombie::kFromWaveStreet)
            zombie->DieNoLoot();
    }
}

// Clears mind-controlled zombies that have walked past x 760; those further left stay.
void Board::RemoveZombiesForRepick()
{
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie)) {
        if (zombie->mMindControlled && zombie->mPosX > 760.0f)
            zombie->DieNoLoot();
    }
}

void Board::StopAllZombieSounds()
{
    Zombie* zombie = nullptr;
    while (IterateZombies(zombie))
        zombie->StopZombieSound();
}

// Holds only in a first adventure at profile level 24 with the shop introduction not yet begun;
// without a profile the answer is false.
bool Board::DropMiniGamesForLevelAward()
{
    PlayerInfo* profile = mApp->mPlayerInfo;
    return mApp->IsFirstTimeAdventureMode() && profile && profile->mLevel == 24 &&
           profile->mShopIntroState == PlayerInfo::SHOP_INTRO_NONE;
}
