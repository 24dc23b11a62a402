// Whack-a-zombie: the graves it lays out and tops up, the bursts that rise from them in place of
// the board's waves, and the mallet's blows.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/app/GameMode.h"
#include "game/app/ReanimTrackIds.h"
#include "game/effects/Reanimation.h"
#include "game/objects/CursorObject.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantDefinitions.h"
#include "game/res/Resources.h"
#include "tests/game/minigames/MiniGameSoundFixture.h"

namespace {
constexpr int kShieldHit = 211;
constexpr int kPlasticHit = 212;
constexpr int kBonk = 213;

class Whack : public MiniGameSoundFixture {
protected:
    Board* Playing()
    {
        Board* board = PlayMode(GAMEMODE_CHALLENGE_WHACK_A_ZOMBIE, false);
        board->mCursorObject->mCursorType = CURSOR_TYPE_HAMMER;
        return board;
    }
    void RemoveGraves()
    {
        for (GridItem* grave : Items(GRIDITEM_GRAVESTONE))
            grave->GridItemDie();
        mApp->mBoard->ProcessDeleteQueue();
    }
    // A zombie of the row standing with its middle at board x.
    Zombie* StandingAt(ZombieType type, int row, int x)
    {
        Zombie* zombie = mApp->mBoard->AddZombieInRow(type, row, 0);
        const Kova::TRect<int> rect = zombie->GetZombieRect();
        zombie->mX += x - (rect.mX + rect.mWidth / 2);
        zombie->mPosX = float(zombie->mX);
        return zombie;
    }
    // A blow at a board point; the rules answer for the tap.
    bool Blow(int x, int y)
    {
        HitResult nothing;
        return Rules().MouseDown(Kova::Scale(x), Kova::Scale(y), 1, &nothing);
    }
    std::vector<Zombie*> Risen()
    {
        std::vector<Zombie*> risen;
        for (Zombie* zombie : Zombies())
            if (zombie->mZombiePhase == ZPHASE_RISE)
                risen.push_back(zombie);
        return risen;
    }
};

TEST_F(Whack, TheLevelLaysOutNineGravesPreferringEmptyCells)
{
    Playing();
    const auto graves = Graves();
    EXPECT_EQ(graves.size(), 9u);
    for (const auto& [column, row] : graves) {
        EXPECT_GE(column, 3);
        EXPECT_LE(column, 8);
    }

    // With every free cell but three planted, the three get graves before any planted cell, and
    // a grave placed on a planted cell kills its plant.
    Board* board = mApp->mBoard;
    RemoveGraves();
    const std::set<std::pair<int, int>> empty = {{3, 0}, {5, 2}, {8, 4}};
    for (int column = 3; column <= 8; ++column)
        for (int row = 0; row < 5; ++row)
            if (!empty.count({column, row}))
                board->NewPlant(column, row, SEED_PEASHOOTER, SEED_NONE);
    Rules().WhackAZombiePlaceGraves(3);
    const auto placed = Graves();
    const std::set<std::pair<int, int>> cells(placed.begin(), placed.end());
    EXPECT_EQ(cells, empty);
    const int plants = board->CountPlantByType(SEED_PEASHOOTER);
    Rules().WhackAZombiePlaceGraves(1);
    EXPECT_EQ(board->CountPlantByType(SEED_PEASHOOTER), plants - 1);
    EXPECT_EQ(Graves().size(), 4u);
}

TEST_F(Whack, GravesAreToppedUpToFiveBeforeEachWave)
{
    Board* board = Playing();
    board->mNumWaves = 5;
    board->mCurrentWave = 1;
    const struct {
        int mBefore, mAfter;
    } cases[] = {{9, 10}, {2, 5}, {0, 5}};
    for (const auto& c : cases) {
        RemoveGraves();
        Rules().WhackAZombiePlaceGraves(c.mBefore);
        board->mZombieCountdown = 101;
        Rules().WhackAZombieSpawning();
        EXPECT_EQ(int(Graves().size()), c.mAfter) << c.mBefore;
    }
}

TEST_F(Whack, AWaveStartsWithABurstAndTheFinalBurstRisesFromFreeGravesOnly)
{
    Board* board = Playing();
    board->mNumWaves = 3;
    board->mCurrentWave = 0;
    board->mZombieCountdown = 1;
    Rules().WhackAZombieSpawning();
    EXPECT_EQ(board->mCurrentWave, 1);
    EXPECT_EQ(board->mZombieCountdown, 2000);
    ASSERT_EQ(Risen().size(), 1u);
    EXPECT_EQ(Risen()[0]->mPhaseCounter, 50);
    EXPECT_EQ(Risen()[0]->mZombieType, ZOMBIE_NORMAL);
    EXPECT_GE(Rules().mChallengeStateCounter, 100);
    EXPECT_LE(Rules().mChallengeStateCounter, 200);

    // Grave busters on four of the nine graves: the final burst raises five zombies.
    board->mZombies.DataArrayFreeAll();
    int busted = 0;
    for (const auto& [column, row] : Graves())
        if (busted++ < 4)
            board->NewPlant(column, row, SEED_GRAVE_BUSTER, SEED_NONE);
    board->mCurrentWave = 2;
    board->mZombieCountdown = 1;
    Rules().WhackAZombieSpawning();
    EXPECT_EQ(board->mCurrentWave, 3);
    // The step that starts the last wave counts the first of the 300 steps to its burst.
    EXPECT_EQ(Rules().mChallengeStateCounter, 299);
    for (int i = 0; i < 299; ++i)
        Rules().WhackAZombieSpawning();
    const auto risen = Risen();
    EXPECT_EQ(risen.size(), 5u);
    for (Zombie* zombie : risen) {
        EXPECT_TRUE(zombie->mZombieType == ZOMBIE_CONEHEAD ||
                    zombie->mZombieType == ZOMBIE_BUCKETHEAD);
        EXPECT_GE(zombie->mVelX, 0.5f);
        EXPECT_LE(zombie->mVelX, 2.0f);
        // It rose from a grave without a buster.
        int column = -1;
        for (const auto& [c, r] : Graves())
            if (r == zombie->mRow && board->GridToPixelX(c, r) - 25 == int(zombie->mPosX))
                column = c;
        ASSERT_GE(column, 0);
        EXPECT_EQ(board->GetTopPlantAt(column, zombie->mRow, TOPPLANT_ONLY_NORMAL_POSITION),
                  nullptr);
    }
    EXPECT_EQ(board->mZombieCountdown, 0);
    for (int i = 0; i < 500; ++i)
        Rules().WhackAZombieSpawning();
    EXPECT_EQ(Zombies().size(), 5u);
}

// The cursor named the mallet's swing with a plain string, which the animation's lookup (by
// interned id) never matches, so the mallet in the player's hand played its whole animation from
// its first track instead of the swing.
TEST_F(Whack, TheMalletInHandPlaysItsSwing)
{
    Board* board = Playing();
    Reanimation* mallet = mApp->ReanimationTryToGet(board->mCursorObject->mHammerReanimID);
    ASSERT_NE(mallet, nullptr);
    ASSERT_TRUE(mallet->TrackExists(ReanimTrackId_anim_whack_zombie));
    EXPECT_TRUE(mallet->IsAnimPlaying(ReanimTrackId_anim_whack_zombie));
}

TEST_F(Whack, TheMalletKnocksDownTheFrontZombieAndHelmetsTakeSeveralBlows)
{
    Listen(Kova::SOUND_SHIELDHIT, kShieldHit);
    Listen(Kova::SOUND_SHIELDHIT2, kShieldHit);
    Listen(Kova::SOUND_PLASTICHIT, kPlasticHit);
    Listen(Kova::SOUND_PLASTICHIT2, kPlasticHit);
    Listen(Kova::SOUND_BONK, kBonk);
    Board* board = Playing();
    const int y = board->GridToPixelY(0, 2) + 40;

    Zombie* behind = StandingAt(ZOMBIE_NORMAL, 2, 400);
    Zombie* front = StandingAt(ZOMBIE_NORMAL, 2, 400);
    front->mRenderOrder = behind->mRenderOrder + 1;
    EXPECT_TRUE(Blow(400, y));
    EXPECT_TRUE(front->IsDeadOrDying());
    EXPECT_FALSE(behind->IsDeadOrDying());
    EXPECT_EQ(Played(kBonk), 1);
    EXPECT_EQ(board->mCursorObject->mCursorType, CURSOR_TYPE_HAMMER);

    // A blow that misses only swings.
    EXPECT_TRUE(Blow(100, y));
    EXPECT_FALSE(behind->IsDeadOrDying());

    const struct {
        ZombieType mType;
        int mSound;
    } helmets[] = {{ZOMBIE_CONEHEAD, kPlasticHit}, {ZOMBIE_BUCKETHEAD, kShieldHit}};
    for (const auto& h : helmets) {
        board->mZombies.DataArrayFreeAll();
        Zombie* zombie = StandingAt(h.mType, 2, 400);
        Blow(400, y);
        EXPECT_FALSE(zombie->IsDeadOrDying()) << h.mType;
        EXPECT_EQ(Played(h.mSound), 1) << h.mType;
        for (int i = 0; i < 3 && !zombie->IsDeadOrDying(); ++i)
            Blow(400, y);
        EXPECT_TRUE(zombie->IsDeadOrDying()) << h.mType;
    }
}

TEST_F(Whack, TheLessonsFollowTheSunAndTheTimer)
{
    Board* board = Playing();
    board->mSunMoney = 0;
    board->mTutorialState = TUTORIAL_STEP_NONE;
    Rules().Update();
    EXPECT_EQ(board->mTutorialState, TUTORIAL_STEP_NONE);
    board->mSunMoney = 25;
    Rules().Update();
    EXPECT_EQ(board->mTutorialState, TUTORIAL_STEP_WHACK_HINT_1);
    EXPECT_EQ(board->mTutorialTimer, 1500);
    board->mTutorialTimer = 0;
    Rules().Update();
    EXPECT_EQ(board->mTutorialState, TUTORIAL_STEP_WHACK_HINT_2);
    EXPECT_EQ(board->mTutorialTimer, 400);
    board->mTutorialTimer = 0;
    Rules().Update();
    EXPECT_EQ(board->mTutorialState, TUTORIAL_STEP_WHACK_HINT_3);
}

} // namespace
