// Wave timing over board updates: the first wave, the gaps, the cut-short countdown, the
// huge-wave warning and the final-wave sound at their steps, under the normal and the adaptive
// rate; the rows new zombies take and a full zombie pool.
#include <gtest/gtest.h>

#include <vector>

#include "game/zombies/Zombie.h"
#include "tests/game/board/BoardFixture.h"

namespace {

// Plays waves on a board that starts in the playing scene, so no intro steps come before the first
// wave countdown. Each step updates the board alone, not the application, and the tests compare
// counters from before and after a step to find the one on which something happened. Where waiting
// would take too long, they write a countdown, wave number or wave plan directly and take a single
// step. Stepping and killing a wave work on the application's current board, so the board must be
// set up first. Waves carry numbers from 0, while the current-wave counter has already moved on
// once a wave has spawned.
class BoardSpawning : public BoardFixture {
protected:
    Board* Playing(int mode, int level, int finished)
    {
        Board* board = SetUp(mode, level, finished);
        mApp->mGameScene = SCENE_PLAYING;
        return board;
    }
    void Step() { mApp->mBoard->Update(); }
    void KillWave(int wave)
    {
        Zombie* zombie = nullptr;
        while (mApp->mBoard->IterateZombies(zombie)) {
            if (zombie->mFromWave == wave)
                zombie->DieNoLoot();
        }
    }
};

TEST_F(BoardSpawning, AFirstAdventureLevelFromTheFirstWaveToTheLast)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 3, 0);
    ASSERT_EQ(board->mNumWaves, 8);
    const int firstSun = board->mSunCountdown;
    ASSERT_GE(firstSun, 425);
    ASSERT_LE(firstSun, 700);

    std::vector<int> spawnSteps;
    std::vector<int> gaps;
    int sunStep = -1;
    int warningStep = -1;
    int warningSoundStep = -1;
    int finalWaveStep = -1;
    int finalSoundStep = -1;
    int zombieCountdown = board->mZombieCountdown;
    // Steps count from 1, so a countdown of n runs out at step n: the first wave's 1800 ends at
    // step 1800. The limit of 40000 only ends the loop if the waves stall.
    for (int step = 1; step <= 40000 && board->mCurrentWave < board->mNumWaves; ++step) {
        // These counters are read before the step because each event below is recognised by a
        // change across it, such as the huge-wave countdown going from 0 to 750.
        const int wave = board->mCurrentWave;
        const int huge = board->mHugeWaveCountdown;
        const int finalSound = board->mFinalWaveSoundCounter;
        Step();
        // Nothing defends this dozi: walkers are sent back before they reach the house, so the
        // level runs its waves to the end instead of being lost.
        Zombie* walker = nullptr;
        while (board->IterateZombies(walker)) {
            if (walker->mPosX < 300)
                walker->mPosX = 700;
        }
        if (sunStep < 0 && board->mNumSunsFallen == 1)
            sunStep = step;
        if (board->mHugeWaveCountdown == 750 && huge == 0)
            warningStep = step;
        // The warning runs from 750 down to 0 and the wave countdown stands still meanwhile,
        // except on the step that reaches 725. Started with 5 left, it stays at 5, drops to 4
        // there and stays at 4.
        if (huge > 0 && board->mHugeWaveCountdown == 725) {
            warningSoundStep = step;
            // A huge value of 1 is left out of both branches, because on that step the warning
            // ends, the wave spawns and the wave countdown is set anew.
            EXPECT_EQ(board->mZombieCountdown, zombieCountdown - 1) << "the one step that counts";
        } else if (huge > 1) {
            EXPECT_EQ(board->mZombieCountdown, zombieCountdown) << "the warning holds the wave";
        }
        if (finalSound == 0 && board->mFinalWaveSoundCounter == 60)
            finalWaveStep = step;
        // Kept after the step, as the base for the next step's comparison.
        zombieCountdown = board->mZombieCountdown;
        if (board->mCurrentWave != wave) {
            spawnSteps.push_back(step);
            // Read right after a spawn, the start value is the gap to the following wave, so
            // gaps[0] lies between spawnSteps[0] and spawnSteps[1].
            gaps.push_back(board->mZombieCountdownStart);
        }
    }
    // The main loop stops on the step that spawns the last wave, so the sound's 60 steps run here.
    // Step 0 is the first one after that spawn, hence the + 1: step 59 gives the spawn step plus
    // 60.
    for (int step = 0; step < 100 && finalSoundStep < 0; ++step) {
        const int before = board->mFinalWaveSoundCounter;
        Step();
        if (before > 0 && board->mFinalWaveSoundCounter == 0)
            finalSoundStep = spawnSteps.back() + step + 1;
    }

    EXPECT_EQ(sunStep, firstSun);
    ASSERT_EQ(spawnSteps.size(), 8u);
    EXPECT_EQ(spawnSteps[0], 1800);
    for (size_t wave = 1; wave < 7; ++wave) {
        SCOPED_TRACE(wave);
        if (wave < 6) {
            EXPECT_GE(gaps[wave - 1], 2500);
            EXPECT_LE(gaps[wave - 1], 3099);
        }
        EXPECT_EQ(spawnSteps[wave], spawnSteps[wave - 1] + gaps[wave - 1]);
    }
    // Wave 7 is the flag wave: 4500 steps, of which the last 5 start the 750-step warning.
    EXPECT_EQ(gaps[6], 4500);
    EXPECT_EQ(warningStep, spawnSteps[6] + 4495);
    EXPECT_EQ(warningSoundStep, warningStep + 25);
    EXPECT_EQ(spawnSteps[7], warningStep + 750);
    EXPECT_EQ(finalWaveStep, spawnSteps[7]) << "the last wave's announcement";
    EXPECT_EQ(finalSoundStep, finalWaveStep + 60);
    EXPECT_EQ(board->mFlagRaiseCounter, 100);
    EXPECT_GT(board->mGraveCountdown, 0) << "the after-last-wave countdown runs";
    EXPECT_EQ(board->mTotalSpawnedWaves, 8);
    // The living zombies must equal the whole wave plan, which holds only while none has died. A
    // wave's list ends at ZOMBIE_NONE or at the end of its array.
    EXPECT_EQ(board->mZombies.mLiveCount, [&] {
        uint32_t total = 0;
        for (int wave = 0; wave < 8; ++wave) {
            for (int i = 0; i < kMaxZombiesInWave && board->mZombiesInWave[wave][i] != ZOMBIE_NONE;
                 ++i)
                ++total;
        }
        return total;
    }());
}

TEST_F(BoardSpawning, ABeatenWaveCutsTheCountdownShortAfter400Steps)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 3, 0);
    while (board->mCurrentWave == 0)
        Step();
    ASSERT_GT(board->mZombieHealthWaveStart, 0);
    // The threshold lies between half and 65 percent of the wave's starting health, in whole
    // numbers: a health of 270 would allow 135 to 175.
    EXPECT_GE(board->mZombieHealthToNextWave, board->mZombieHealthWaveStart / 2);
    EXPECT_LE(board->mZombieHealthToNextWave, board->mZombieHealthWaveStart * 65 / 100);
    // The first wave carries number 0, although mCurrentWave is already 1.
    KillWave(0);
    const int start = board->mZombieCountdownStart;
    for (int i = 0; i < 400; ++i)
        Step();
    EXPECT_EQ(board->mZombieCountdown, start - 400) << "400 steps are not yet enough";
    // Step 401 is the first that may shorten the countdown, and it sets it to 200 instead of
    // taking one off. The 199 steps that follow leave 1, and one more spawns the wave.
    Step();
    EXPECT_EQ(board->mZombieCountdown, 200);
    for (int i = 0; i < 199; ++i)
        Step();
    EXPECT_EQ(board->mCurrentWave, 1);
    Step();
    EXPECT_EQ(board->mCurrentWave, 2);
}

TEST_F(BoardSpawning, TheAdaptiveRateLandsInWindowsOfThree)
{
    Board* board = Playing(GAMEMODE_SURVIVAL_NORMAL_STAGE_1, 1, 1);
    mApp->mAdaptiveFrameRate = true;
    ASSERT_EQ(board->mZombieCountdown, 1800);
    for (int i = 0; i < 599; ++i)
        Step();
    EXPECT_EQ(board->mCurrentWave, 0);
    Step();
    EXPECT_EQ(board->mCurrentWave, 1) << "1800 frames are 600 steps";

    // The flag wave: the warning starts as the countdown lands on 6, its sound once at 726.
    board->mCurrentWave = 9;
    // At three per step, 9 lands on 6, which starts the warning.
    board->mZombieCountdown = 9;
    Step();
    EXPECT_EQ(board->mHugeWaveCountdown, 750);
    int steps = 0;
    while (board->mCurrentWave == 9 && steps < 400) {
        const int huge = board->mHugeWaveCountdown;
        const int countdown = board->mZombieCountdown;
        Step();
        ++steps;
        // Steps of three from 750 pass 726 and then 723 and never meet 725, the value used at the
        // normal rate. The one step that moves the wave countdown is therefore the one from 729 to
        // 726.
        if (huge - 3 == 726) {
            EXPECT_EQ(board->mZombieCountdown, countdown - 3);
        }
    }
    // 750 frames at three per step.
    EXPECT_EQ(steps, 250);
    EXPECT_EQ(board->mCurrentWave, 10);
    EXPECT_EQ(board->mZombieCountdown, 5500) << "a survival stage's last wave";
    EXPECT_EQ(board->mGraveCountdown, 210);
    mApp->mAdaptiveFrameRate = false;
}

TEST_F(BoardSpawning, NothingSpawnsDuringTheFirstTutorialStepsOrOnceWon)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 3, 0);
    // With 1 left, a single permitted step would spawn the wave, so a countdown still at 1 shows
    // that it was held.
    board->mZombieCountdown = 1;
    for (TutorialState state : {TUTORIAL_STEP_L1_TAKE_PACKET, TUTORIAL_STEP_L1_PLACE_ON_GRASS,
                                TUTORIAL_STEP_L1_FIRST_PLANTED, TUTORIAL_STEP_SLOT_PULL}) {
        board->mTutorialState = state;
        Step();
        EXPECT_EQ(board->mZombieCountdown, 1);
    }
    board->mTutorialState = TUTORIAL_STEP_NONE;
    board->mLevelEndCountdown = 100;
    Step();
    EXPECT_EQ(board->mZombieCountdown, 1);
    // With the level end no longer counting, the same countdown of 1 runs out on the next step.
    board->mLevelEndCountdown = -1;
    Step();
    EXPECT_EQ(board->mCurrentWave, 1);
}

TEST_F(BoardSpawning, RowsFollowWhatTheyCanHold)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 23, 0);
    ASSERT_TRUE(board->StageHasPool());
    EXPECT_TRUE(board->RowCanHaveZombieType(2, ZOMBIE_SNORKEL));
    EXPECT_FALSE(board->RowCanHaveZombieType(2, ZOMBIE_NORMAL)) << "before wave 5";
    EXPECT_FALSE(board->RowCanHaveZombieType(1, ZOMBIE_SNORKEL)) << "pool-only type on grass";
    EXPECT_FALSE(board->RowCanHaveZombieType(2, ZOMBIE_FOOTBALL));
    board->mCurrentWave = 5;
    EXPECT_TRUE(board->RowCanHaveZombieType(2, ZOMBIE_NORMAL));
    EXPECT_FALSE(board->RowCanHaveZombieType(0, ZOMBIE_GARGANTUAR));
    EXPECT_TRUE(board->RowCanHaveZombieType(1, ZOMBIE_GARGANTUAR));
    EXPECT_FALSE(board->RowCanHaveZombieType(1, ZOMBIE_BOBSLED_TEAM)) << "no ice trail";
    // The ice timer belongs to one row; above 0 it lets a bobsled team into that row.
    board->mIceTimer[1] = 100;
    EXPECT_TRUE(board->RowCanHaveZombieType(1, ZOMBIE_BOBSLED_TEAM));
    EXPECT_EQ(board->PickRowForNewZombie(ZOMBIE_BOSS), 0);
    // The row is picked at random, so many picks are checked against the two pool rows, 2 and 3.
    for (int i = 0; i < 50; ++i) {
        const int row = board->PickRowForNewZombie(ZOMBIE_SNORKEL);
        EXPECT_TRUE(row == 2 || row == 3) << row;
    }
    // Without ice a bobsled team comes as four plain zombies.
    board->mIceTimer[1] = 0;
    board->mZombiesInWave[5][0] = ZOMBIE_BOBSLED_TEAM;
    // ZOMBIE_NONE closes the list, so the wave holds the team and nothing that was planned after
    // it.
    board->mZombiesInWave[5][1] = ZOMBIE_NONE;
    board->SpawnZombieWave();
    int plain = 0;
    Zombie* zombie = nullptr;
    while (board->IterateZombies(zombie))
        plain += zombie->mZombieType == ZOMBIE_NORMAL && zombie->mFromWave == 5;
    EXPECT_EQ(plain, 4);
}

TEST_F(BoardSpawning, AFullPoolRefusesLeadersAndFollowersAlike)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 3, 0);
    // Slots are taken straight from the pool, leaving exactly four: one for the leader and three
    // that its followers could ask for.
    for (int i = 0; i < Board::kZombiePoolSize - 4; ++i)
        board->mZombies.DataArrayAlloc();
    board->mIceTimer[2] = 100;
    Zombie* team = board->AddZombieInRow(ZOMBIE_BOBSLED_TEAM, 2, 0);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(board->mZombies.mLiveCount, uint32_t(Board::kZombiePoolSize - 1))
        << "two of the three followers fit; the last slot stays free";
    // One slot is still free here, yet both ways of adding a zombie return null, so callers must
    // expect null before the pool is completely full.
    EXPECT_EQ(board->AddZombieInRow(ZOMBIE_NORMAL, 1, 0), nullptr);
    EXPECT_EQ(board->AddZombie(ZOMBIE_NORMAL, 0), nullptr);
}

TEST_F(BoardSpawning, WaveHealthCountsBodiesHelmetsAndAFifthOfShields)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 3, 0);
    Zombie* a = board->AddZombieInRow(ZOMBIE_NORMAL, 1, 4);
    Zombie* b = board->AddZombieInRow(ZOMBIE_NORMAL, 2, 4);
    // This zombie belongs to wave 3: it stays out of the health sum for wave 4 but counts among
    // the zombies on screen.
    Zombie* other = board->AddZombieInRow(ZOMBIE_NORMAL, 2, 3);
    ASSERT_TRUE(a && b && other);
    a->mBodyHealth = 100;
    a->mHelmHealth = 70;
    a->mShieldHealth = 11;
    b->mBodyHealth = 50;
    b->mFlyingHealth = 20;
    b->mShieldHealth = 0;
    // The shield of 11 adds 11 / 5 = 2 in whole numbers, and flying health counts in full, so the
    // sum is 172 + 70 = 242.
    EXPECT_EQ(board->TotalZombiesHealthInWave(4), 100 + 70 + 2 + 50 + 20);
    // A mind-controlled zombie leaves both counts: the 70 of b drops out of the sum, and only a
    // and other remain on screen.
    b->mMindControlled = true;
    EXPECT_EQ(board->TotalZombiesHealthInWave(4), 172);
    EXPECT_EQ(board->CountZombiesOnScreen(), 2);
    // A zombie without a head no longer counts on screen, which leaves only other.
    a->mHasHead = false;
    EXPECT_EQ(board->CountZombiesOnScreen(), 1);
    EXPECT_TRUE(board->AreEnemyZombiesOnScreen());
    board->RemoveAllZombies();
    EXPECT_FALSE(board->AreEnemyZombiesOnScreen());
}

} // namespace
