// The bobsled team's sled positions, the push, ride and crash of the four, their shared death,
// and the frostcart's ice trail, slowing down and wreck on spikes.
#include <climits>

#include "game/zombies/Zombie.h"
#include "tests/game/board/BoardFixture.h"

namespace {

// The tests call single methods such as UpdateZombieBobsled and UpdateFrostcart instead of running
// the board, so a phase ends only when a test sets its counter to 0 and updates once.
class ZombieBobsled : public BoardFixture {
protected:
    Board* Playing(int level = 9)
    {
        Board* board = SetUp(0, level, 1);
        mApp->mGameScene = SCENE_PLAYING;
        return board;
    }
    // Returns the leader first and then the followers in the order of its list, so an index into
    // the result is also the place on the sled. An id that no longer finds a zombie is skipped,
    // which is why callers check for four before indexing.
    std::vector<Zombie*> Team(Board* board, int row)
    {
        Zombie* leader = board->AddZombieInRow(ZOMBIE_BOBSLED_TEAM, row, 1);
        std::vector<Zombie*> team{leader};
        for (ZombieID id : leader->mFollowerZombieID)
            if (Zombie* follower = board->ZombieTryToGet(id))
                team.push_back(follower);
        return team;
    }
};

} // namespace

TEST_F(ZombieBobsled, EachMemberKnowsItsPlaceOnTheSled)
{
    Board* board = Playing();
    const std::vector<Zombie*> team = Team(board, 2);
    ASSERT_EQ(team.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(team[size_t(i)]->GetBobsledPosition(), i);
        EXPECT_EQ(team[size_t(i)]->BobsledLeader(), team[0]);
    }
    // A follower its leader no longer lists still rides.
    team[0]->mFollowerZombieID[1] = team[0]->mFollowerZombieID[2];
    // The leader's second and third entries now both name team[3], so team[2] finds itself nowhere
    // in the list and gets -666. That differs from the -1 of a zombie that is on no sled at all.
    EXPECT_EQ(team[2]->GetBobsledPosition(), -666);
    EXPECT_TRUE(team[2]->IsBobsledTeamWithSled());
    Zombie* walker = board->AddZombieInRow(ZOMBIE_NORMAL, 1, 1);
    EXPECT_EQ(walker->GetBobsledPosition(), -1);
}

TEST_F(ZombieBobsled, TheTeamPushesRidesKeepsTheIceAndCrashesApart)
{
    Board* board = Playing();
    const std::vector<Zombie*> team = Team(board, 2);
    ASSERT_EQ(team.size(), 4u);
    // The ice reaches far to the left, and its timer is nearly out so that a refresh can be seen.
    board->mIceX[2] = 100;
    board->mIceTimer[2] = 20;
    for (Zombie* z : team)
        z->mPhaseCounter = 0;
    // All four counters are cleared before the first member is updated, so no member changes phase
    // while another still has time to push.
    for (Zombie* z : team)
        z->UpdateZombieBobsled();
    for (Zombie* z : team)
        EXPECT_EQ(z->mZombiePhase, ZPHASE_BOBSLED_RIDE);
    // Riding raised the timer from 20 to 500, which keeps the ice from melting under the sled.
    EXPECT_EQ(board->mIceTimer[2], 500);
    // Riding, the members rise to riding height during the jump.
    team[1]->BodyReanim()->mAnimTime = 1.0f;
    team[1]->UpdateZombieBobsled();
    EXPECT_FLOAT_EQ(team[1]->mAltitude, 18);

    // Only the leader is told to crash; the loop below checks that the crash reached all four and
    // gave them one common speed.
    team[0]->BobsledCrash();
    for (Zombie* z : team) {
        EXPECT_EQ(z->mZombiePhase, ZPHASE_BOBSLED_CRASH);
        EXPECT_EQ(z->mPhaseCounter, 150);
        EXPECT_FLOAT_EQ(z->mAltitude, 0);
        EXPECT_FLOAT_EQ(z->mVelX, team[0]->mVelX);
    }
    // Ends the 150 steps of the crash at once. Afterwards the members are ordinary walkers, and
    // their place on the sled is -1.
    for (Zombie* z : team)
        z->mPhaseCounter = 0;
    for (Zombie* z : team)
        z->UpdateZombieBobsled();
    for (Zombie* z : team) {
        EXPECT_EQ(z->mZombiePhase, ZPHASE_NORMAL);
        EXPECT_EQ(z->GetBobsledPosition(), -1);
    }
}

// Off the ice the leader's sled grinds away by the same amount a second at either rate.
TEST_F(ZombieBobsled, OffTheIceTheSledWearsAtTheAdaptiveRate)
{
    for (const bool adaptive : {false, true}) {
        Board* board = SetUp(GAMEMODE_SURVIVAL_NORMAL_STAGE_1, 9, 1);
        mApp->mGameScene = SCENE_PLAYING;
        mApp->mAdaptiveFrameRate = adaptive;
        // Checked for both values, as the wear expected below depends on the rate really being the
        // one asked for.
        ASSERT_EQ(mApp->UseAdaptiveFrameRate(), adaptive);
        const std::vector<Zombie*> team = Team(board, 2);
        ASSERT_EQ(team.size(), 4u);
        board->mIceX[2] = 600; // the ice ends behind the leader
        // Puts the team straight into the ride, past the push, at 400, which is left of the ice
        // edge at 600.
        for (Zombie* z : team) {
            z->mZombiePhase = ZPHASE_BOBSLED_RIDE;
            z->mPosX = 400;
        }
        const int helm = team[0]->mHelmHealth;
        const int follower = team[1]->mHelmHealth;
        for (Zombie* z : team)
            z->UpdateZombieBobsled();
        // A normal step wears off 6 and an adaptive step, worth three normal ones, 18. Over three
        // hundredths of a second both come to 18.
        EXPECT_EQ(helm - team[0]->mHelmHealth, adaptive ? 18 : 6);
        // Every member was updated, yet only the leader's helm stands for the sled, so a follower
        // must lose nothing.
        EXPECT_EQ(team[1]->mHelmHealth, follower);
        mApp->mAdaptiveFrameRate = false;
    }
}

TEST_F(ZombieBobsled, OneMemberDyingWithTheSledTakesTheWholeTeam)
{
    Board* board = Playing();
    const std::vector<Zombie*> team = Team(board, 1);
    ASSERT_EQ(team.size(), 4u);
    // The flag is set by hand on a follower, so what counts is that the other three, the leader
    // among them, die from the call.
    team[2]->mDead = true;
    team[2]->BobsledDie();
    for (Zombie* z : team)
        EXPECT_TRUE(z->mDead);
}

TEST_F(ZombieBobsled, BurningOneMemberWithTheSledBurnsTheWholeTeam)
{
    Board* board = Playing();
    const std::vector<Zombie*> team = Team(board, 3);
    ASSERT_EQ(team.size(), 4u);
    team[3]->BobsledBurn();
    // IsDeadOrDying also accepts a member that is still dying, where the test above demands mDead.
    for (Zombie* z : team)
        EXPECT_TRUE(z->IsDeadOrDying());
}

TEST_F(ZombieBobsled, TheFrostcartLaysIceAndSlowsAsItAdvances)
{
    struct Case {
        int level;
        int mode;
        float x;
        float speed;
        int iceX;
        int iceTimer;
    };
    // The ice edge lies 118 to the right of the cart: 700 gives 818. It stops at 25, where -200
    // would give -82, and on level 41 at 500, where 200 would give 318. Mode 28 gives the ice the
    // longest possible timer. A speed of 0.15 is the one the cart was given; at 700 and beyond it
    // becomes 0.25.
    const Case cases[] = {
        {9, 0, 800, 0.25f, 918, 0},     {9, 0, 700, 0.25f, 818, 3000},
        {9, 0, 500, 0.15f, 618, 3000},  {9, 0, -200, 0.15f, 25, 3000},
        {41, 0, 200, 0.15f, 500, 3000}, {9, 28, 500, 0.15f, 618, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.mode << " " << c.x);
        // Each case needs a board whose ice no earlier cart has touched.
        mApp->KillBoard();
        Board* board = Playing(c.level);
        // Set after the board is made, so only the cart's update sees the mode.
        mApp->mGameMode = GameMode(c.mode);
        Zombie* cart = board->AddZombieInRow(ZOMBIE_FROSTCART, 1, 1);
        cart->mPosX = c.x;
        cart->mVelX = 0.15f;
        cart->UpdateFrostcart();
        EXPECT_NEAR(cart->mVelX, c.speed, 1e-5f);
        EXPECT_EQ(board->mIceX[1], std::min(c.iceX, Kova::WIDE_BOARD_WIDTH));
        EXPECT_EQ(board->mIceTimer[1], c.iceTimer);
    }
}

TEST_F(ZombieBobsled, SpikesWreckTheFrostcartWithoutRemovingIt)
{
    Board* board = Playing();
    Zombie* cart = board->AddZombieInRow(ZOMBIE_FROSTCART, 1, 1);
    cart->mPosX = 500;
    cart->mVelX = 0.2f;
    cart->FrostcartDeath(32);
    EXPECT_TRUE(cart->mFlatTires);
    EXPECT_EQ(cart->mZombiePhase, ZPHASE_DYING);
    EXPECT_EQ(cart->mPhaseCounter, 280);
    EXPECT_FLOAT_EQ(cart->mVelX, 0);
    EXPECT_FALSE(cart->mDead);
    // Flat tyres roll to a stop instead of following the slope of the trail.
    cart->mVelX = 0.001f;
    cart->UpdateFrostcart();
    EXPECT_NEAR(cart->mVelX, 0.0005f, 1e-6f);
}
