// The dancer's shared beat at both step rates, where it summons backup dancers and where it must
// not, the backup dancers' rise, and a dancer that keeps replacing lost backups at the adaptive
// rate.
#include "game/app/LayoutConstants.h"
#include "game/zombies/Zombie.h"
#include "tests/game/board/BoardFixture.h"

namespace {

// Drives a dancer by setting the application clock, phases and counters by hand and calling its
// methods directly, without stepping the board. Each test starts from Playing, which sets up a
// board and puts the scene in play, and then places a dancer at a chosen row and x. The dancer
// keeps its backups as ids, so the tests look them up on the board, and an id that no longer
// resolves counts as a lost backup. The adaptive rate is switched on in the middle of a test and
// nothing here switches it back, so normal-rate checks have to come first.
class ZombieDancers : public BoardFixture {
protected:
    Board* Playing()
    {
        Board* board = SetUp(0, 9, 1);
        mApp->mGameScene = SCENE_PLAYING;
        return board;
    }
    Zombie* Dancer(Board* board, int row, float x)
    {
        Zombie* dancer = board->AddZombieInRow(ZOMBIE_DANCING, row, 1);
        // The float position and its whole-number copy are set together so that they agree; the
        // summon test compares a backup's mX with int(x).
        dancer->mPosX = x;
        dancer->mX = int(x);
        return dancer;
    }
    void Adaptive()
    {
        mApp->mGameMode = GAMEMODE_SURVIVAL_NORMAL_STAGE_1;
        mApp->mAdaptiveFrameRate = true;
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(mApp->UseAdaptiveFrameRate());
    }
    int LiveFollowers(Board* board, Zombie* dancer)
    {
        int live = 0;
        for (ZombieID id : dancer->mFollowerZombieID)
            live += board->ZombieTryToGet(id) != nullptr;
        return live;
    }
};

} // namespace

TEST_F(ZombieDancers, TheBeatFollowsTheApplicationClockAtBothRates)
{
    Board* board = Playing();
    Zombie* dancer = Dancer(board, 2, 500);
    struct Case {
        bool adaptive;
        ZombiePhase phase;
        int clock;
        int frame;
        ZombiePhase dancePhase;
    };
    // At the normal rate a beat lasts 20 ticks and 23 beats make a cycle: 239 / 20 = 11, 240 / 20
    // = 12, and 460 / 20 = 23 wraps to 0. The moonwalk has 11 beats of 10 ticks, so 109 gives 10
    // and 110 gives 0. Adaptive beats last three times as many ticks, 60 and 30. The adaptive rows
    // must stay last because the loop never leaves that rate.
    const Case cases[] = {
        {false, ZPHASE_DANCER_WALK, 0, 0, ZPHASE_DANCER_WALK},
        {false, ZPHASE_DANCER_WALK, 239, 11, ZPHASE_DANCER_WALK},
        {false, ZPHASE_DANCER_WALK, 240, 12, ZPHASE_DANCER_RAISE_START},
        {false, ZPHASE_DANCER_WALK, 260, 13, ZPHASE_DANCER_RAISE},
        {false, ZPHASE_DANCER_WALK, 379, 18, ZPHASE_DANCER_RAISE},
        {false, ZPHASE_DANCER_WALK, 380, 19, ZPHASE_DANCER_RAISE_LATE},
        {false, ZPHASE_DANCER_WALK, 460, 0, ZPHASE_DANCER_WALK},
        {false, ZPHASE_DANCER_MOONWALK, 109, 10, ZPHASE_DANCER_WALK},
        {false, ZPHASE_DANCER_MOONWALK, 110, 0, ZPHASE_DANCER_WALK},
        {true, ZPHASE_DANCER_WALK, 720, 12, ZPHASE_DANCER_RAISE_START},
        {true, ZPHASE_DANCER_WALK, 719, 11, ZPHASE_DANCER_WALK},
        {true, ZPHASE_DANCER_WALK, 1380, 0, ZPHASE_DANCER_WALK},
        {true, ZPHASE_DANCER_MOONWALK, 329, 10, ZPHASE_DANCER_WALK},
        {true, ZPHASE_DANCER_MOONWALK, 330, 0, ZPHASE_DANCER_WALK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.adaptive << " " << c.phase << " " << c.clock);
        if (c.adaptive)
            Adaptive();
        dancer->mZombiePhase = c.phase;
        mApp->mAppCounter = c.clock;
        EXPECT_EQ(dancer->GetDancerFrame(), c.frame);
        EXPECT_EQ(dancer->GetDancerPhase(), c.dancePhase);
    }
    // Frozen dancers stand still on beat 0.
    mApp->mAppCounter = 720;
    // The last case leaves the dancer moonwalking at the adaptive rate, where 720 / 30 = 24 would
    // be beat 2 of 11. The 0 below therefore comes from the ice, not from the clock.
    dancer->mIceTrapCounter = 10;
    EXPECT_EQ(dancer->GetDancerFrame(), 0);
}

TEST_F(ZombieDancers, SummonsIntoEveryPlaceThatCanHoldABackup)
{
    Board* board = Playing();
    struct Case {
        int row;
        float x;
        int summoned;
    };
    // Row 0 has no row above; left of x 240 the left place is off the dozi.
    const Case cases[] = {{2, 500, 4}, {0, 500, 3}, {4, 500, 3}, {2, 220, 3}, {0, 220, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " " << c.x);
        Zombie* dancer = Dancer(board, c.row, c.x);
        // Row 4, which has no row below it, also serves as the hypnotised case, so the loop
        // further down can check that backups take over the flag.
        dancer->mMindControlled = c.row == 4;
        dancer->SummonBackupDancers();
        EXPECT_EQ(LiveFollowers(board, dancer), c.summoned);
        EXPECT_TRUE(dancer->mSummonedDancers);
        // Only places that can never be filled are left: the dancer does not ask again.
        EXPECT_FALSE(dancer->NeedsMoreBackupDancers());
        const ZombieID id = board->ZombieGetID(dancer);
        for (ZombieID backupId : dancer->mFollowerZombieID) {
            Zombie* backup = board->ZombieTryToGet(backupId);
            if (backup == nullptr)
                continue;
            EXPECT_EQ(backup->mZombieType, ZOMBIE_BACKUP_DANCER);
            EXPECT_EQ(backup->mZombiePhase, ZPHASE_BACKUP_RISE);
            EXPECT_EQ(backup->mPhaseCounter, 150);
            EXPECT_EQ(backup->mRelatedZombieID, id);
            EXPECT_EQ(backup->mMindControlled, dancer->mMindControlled);
            EXPECT_FLOAT_EQ(backup->mAltitude, float(Kova::ZOMBIE_BACKUP_DANCER_RISE_HEIGHT));
            EXPECT_LE(std::abs(backup->mRow - c.row), 1);
            // A backup above or below stands at the dancer's own x, while one in the same row
            // stands to its left or right. Exactly one of row and x therefore differs from the
            // dancer's.
            EXPECT_EQ(backup->mRow != c.row, backup->mX == int(c.x));
        }
    }
}

TEST_F(ZombieDancers, ABackupRisesThenDancesToTheBeat)
{
    Board* board = Playing();
    Zombie* dancer = Dancer(board, 2, 500);
    const ZombieID id = dancer->SummonBackupDancer(1, 500);
    Zombie* backup = board->ZombieTryToGet(id);
    ASSERT_NE(backup, nullptr);
    // Half of the 150 steps of the rise are left, so the altitude should be about half the rise
    // height.
    backup->mPhaseCounter = 75;
    backup->UpdateZombieBackupDancer();
    EXPECT_NEAR(backup->mAltitude, Kova::ZOMBIE_BACKUP_DANCER_RISE_HEIGHT / 2.0f, 0.5f);
    EXPECT_EQ(backup->mZombiePhase, ZPHASE_BACKUP_RISE);
    mApp->mAppCounter = 240; // beat 12
    // With the counter at 0 the rise ends in this update, and the backup takes the phase of the
    // current beat at once instead of starting its own count.
    backup->mPhaseCounter = 0;
    backup->UpdateZombieBackupDancer();
    EXPECT_FLOAT_EQ(backup->mAltitude, 0);
    EXPECT_EQ(backup->mZombiePhase, ZPHASE_DANCER_RAISE_START);
    // A row that cannot hold a backup dancer gets none.
    EXPECT_EQ(dancer->SummonBackupDancer(-1, 500), 0u);
}

TEST_F(ZombieDancers, AtTheAdaptiveRateADancerReplacesEveryLostBackup)
{
    Board* board = Playing();
    Adaptive();
    Zombie* dancer = Dancer(board, 2, 500);
    // The wait below needs the 23-beat cycle; the moonwalk's beats run only from 0 to 10 and would
    // never reach 12.
    dancer->mZombiePhase = ZPHASE_DANCER_WALK;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // A missing backup starts the 100-step timer; the point waits for beat 12.
        int steps = 0;
        // The limit covers the worst wait: at most 100 steps of timer and then one full cycle of
        // 23 * 60 = 1380 ticks, at one tick a step. Without it a dancer that never points would
        // hang the test.
        while (dancer->mZombiePhase != ZPHASE_DANCER_POINT_AGAIN && steps++ < 2000) {
            ++mApp->mAppCounter;
            dancer->UpdateZombieDancer();
        }
        ASSERT_EQ(dancer->mZombiePhase, ZPHASE_DANCER_POINT_AGAIN);
        EXPECT_EQ(dancer->GetDancerFrame(), 12);
        // The timer fell by 3 a step past 0; it must rest at 0 to start again.
        EXPECT_EQ(dancer->mSummonCounter, 0);
        // Only UpdateZombieDancer is called here, so the pointing animation does not advance.
        // Setting its loop count marks it as played through, which lets the next update summon.
        dancer->BodyReanim()->mLoopCount = 1;
        dancer->UpdateZombieDancer();
        EXPECT_EQ(dancer->mZombiePhase, ZPHASE_DANCER_SUMMONED);
        EXPECT_EQ(LiveFollowers(board, dancer), 4);
        // The wait ends; one backup is lost.
        dancer->mPhaseCounter = 0;
        Zombie* lost = board->ZombieTryToGet(dancer->mFollowerZombieID[3]);
        // Freeing the zombie makes the id in the last slot stale. The next round must notice this
        // and bring the count back to 4; the first round starts with no backups at all.
        board->mZombies.DataArrayFree(lost);
    }
}
