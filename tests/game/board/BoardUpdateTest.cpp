// The board's update step: pausing, the game clock under the normal and the adaptive rate, the
// shake, craters and ice trails, the row-wide fire and the layering of dialogs.
#include <gtest/gtest.h>

#include "game/app/ReanimTrackIds.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelParticle.h"
#include "game/effects/ZelParticleDefinition.h"
#include "game/objects/CursorObject.h"
#include "tests/game/board/BoardFixture.h"

namespace {

// Playing builds the board and Steps runs whole update steps on it. Tests that need one part
// alone, such as the craters or the row fire, call that part's own update instead, so nothing else
// in the step interferes.
class BoardUpdate : public BoardFixture {
protected:
    // The scene is set after SetUp and matters to the results: ice trails, for one, count down
    // only while it is SCENE_PLAYING.
    Board* Playing(int mode, int level = 5, int finished = 1)
    {
        Board* board = SetUp(mode, level, finished);
        mApp->mGameScene = SCENE_PLAYING;
        return board;
    }
    // The count is of Update calls, not frames: under the adaptive rate 4 steps move the main
    // counter by 12.
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i)
            mApp->mBoard->Update();
    }
};

TEST_F(BoardUpdate, APausedBoardStandsStillAndHidesTheCursor)
{
    Board* board = Playing(GAMEMODE_ADVENTURE);
    Steps(10);
    EXPECT_EQ(board->mMainCounter, 10);
    EXPECT_EQ(board->mEffectCounter, 10);
    board->Pause(true);
    EXPECT_TRUE(board->mPaused);
    EXPECT_EQ(board->mLevelNameCountdown, 1000);
    // The 10 is a marker: a second pause that ran its work again would put the countdown back to
    // 1000.
    board->mLevelNameCountdown = 10;
    board->Pause(true);
    EXPECT_EQ(board->mLevelNameCountdown, 10) << "pausing twice does nothing the second time";
    Steps(10);
    EXPECT_EQ(board->mMainCounter, 10);
    EXPECT_FALSE(board->mCursorObject->mVisible);
    EXPECT_FALSE(board->mCursorPreview->mVisible);
    board->Pause(false);
    Steps(1);
    EXPECT_EQ(board->mMainCounter, 11);
}

TEST_F(BoardUpdate, TheAdaptiveRateCountsThreeFramesAStep)
{
    Board* board = Playing(GAMEMODE_SURVIVAL_NORMAL_STAGE_1);
    mApp->mAdaptiveFrameRate = true;
    ASSERT_TRUE(mApp->UseAdaptiveFrameRate());
    Steps(4);
    EXPECT_EQ(board->mMainCounter, 12);
    // An ice trail with 2 frames left ends at the next step.
    board->mIceTimer[3] = 2;
    board->mIceX[3] = 400;
    Steps(1);
    // Three frames taken from a timer of 2 would give -1, so the timer has to stop at 0 and still
    // count as run out, which also moves the trail's edge from 400 back to the board's width.
    EXPECT_EQ(board->mIceTimer[3], 0);
    EXPECT_EQ(board->mIceX[3], Kova::WIDE_BOARD_WIDTH);
    mApp->mAdaptiveFrameRate = false;
}

TEST_F(BoardUpdate, OutsideThePlayingSceneOnlyObjectsAndClocksAdvance)
{
    Board* board = Playing(GAMEMODE_ADVENTURE);
    mApp->mGameScene = SCENE_LEVEL_INTRO;
    // Ten steps would use up a timer of 5, so finding it unchanged shows the ice is skipped while
    // the main counter still runs.
    board->mIceTimer[1] = 5;
    Steps(10);
    EXPECT_EQ(board->mMainCounter, 10);
    EXPECT_EQ(board->mIceTimer[1], 5);
}

TEST_F(BoardUpdate, TheShakeBouncesAndComesBackToRest)
{
    Board* board = Playing(GAMEMODE_ADVENTURE);
    board->ShakeBoard(5, 3);
    EXPECT_EQ(board->mShakeCounter, 12);
    // The counter of 12 gives 11 steps within bounds and a twelfth that ends at 0. The amounts
    // work in opposite directions: 5 lets mX go down to -5, while 3 lets mY go up to 3.
    for (int i = 0; i < 11; ++i) {
        Steps(1);
        EXPECT_LE(board->mX, 0);
        EXPECT_GE(board->mX, -5);
        EXPECT_GE(board->mY, 0);
        EXPECT_LE(board->mY, 3);
    }
    Steps(1);
    EXPECT_EQ(board->mX, 0);
    EXPECT_EQ(board->mY, 0);
}

TEST_F(BoardUpdate, ACraterGoesAfter18000Frames)
{
    for (bool adaptive : {false, true}) {
        Board* board = Playing(adaptive ? GAMEMODE_SURVIVAL_NORMAL_STAGE_1 : GAMEMODE_ADVENTURE);
        mApp->mAdaptiveFrameRate = adaptive;
        GridItem* crater = board->AddACrater(4, 1);
        crater->mGridItemCounter = 18000;
        // The counter is in frames, so at three frames an update 18000 takes 6000 updates. One
        // update before the end, 17997 frames are gone and the crater must still be there.
        const int steps = adaptive ? 6000 : 18000;
        for (int i = 0; i < steps - 1; ++i)
            board->UpdateGridItems();
        EXPECT_FALSE(crater->mDead);
        board->UpdateGridItems();
        EXPECT_TRUE(crater->mDead);
        // Expiry only sets mDead; the queue then frees the crater, so its pointer must not be read
        // after this call.
        board->ProcessDeleteQueue();
        EXPECT_EQ(board->GetCraterAt(4, 1), nullptr);
        mApp->mAdaptiveFrameRate = false;
    }
}

TEST_F(BoardUpdate, GraveStonesRiseOnlyWhileEnabled)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 11);
    GridItem* grave = board->AddAGraveStone(8, 0);
    grave->mGridItemCounter = 0;
    Steps(5);
    EXPECT_EQ(grave->mGridItemCounter, 0);
    board->mEnableGraveStones = true;
    // The counter ends at 100 after 200 steps, so it does not simply follow the number of steps.
    Steps(200);
    EXPECT_EQ(grave->mGridItemCounter, 100);
}

TEST_F(BoardUpdate, TheRowFireDiesAwayFromTheLeft)
{
    Board* board = Playing(GAMEMODE_ADVENTURE);
    board->DoFwoosh(2);
    EXPECT_EQ(board->mFwooshCountdown, 100);
    int pieces = 0;
    // An id of 0 marks an empty slot, so this counts the pieces that were really created in row 2.
    for (ReanimationID id : board->mFwooshID[2])
        pieces += id != 0;
    ASSERT_EQ(pieces, 12);
    for (int i = 0; i < 50; ++i)
        board->UpdateFwoosh();
    EXPECT_NE(board->mFwooshID[2][0], 0u) << "all pieces burn for the first 50 frames";
    // After 60 of the 100 updates the leftmost slot is already cleared while the rightmost still
    // burns; the last 40 clear the rest.
    for (int i = 0; i < 10; ++i)
        board->UpdateFwoosh();
    EXPECT_EQ(board->mFwooshID[2][0], 0u);
    EXPECT_NE(board->mFwooshID[2][11], 0u);
    for (int i = 0; i < 40; ++i)
        board->UpdateFwoosh();
    EXPECT_EQ(board->mFwooshCountdown, 0);
    for (ReanimationID id : board->mFwooshID[2])
        EXPECT_EQ(id, 0u);
}

// The fire named its clips with plain strings, which the animation's lookup (by interned id)
// never matches, so every piece played its first track's frames instead of the flame and the
// dying clip. The generated fire's clips span all its frames, so only a drawn fire with clips of
// their own shows the difference.
TEST_F(BoardUpdate, TheRowFireBurnsWithItsFlameClipAndDiesWithItsDoneClip)
{
    Board* board = Playing(GAMEMODE_ADVENTURE);
    board->DoFwoosh(2);
    // The id is kept because the board zeroes this slot within the 60 updates below, while the
    // animation itself lives on to play its dying clip.
    const ReanimationID first = board->mFwooshID[2][0];
    const struct {
        int updates; // before looking at the first piece
        const char* clip;
    } cases[] = {{0, ReanimTrackId_anim_flame}, {60, ReanimTrackId_anim_done}};
    // Both cases look at the same fire in turn, so their order matters and the update counts add
    // up: 0, then 60 in all.
    for (const auto& c : cases) {
        for (int i = 0; i < c.updates; ++i)
            board->UpdateFwoosh();
        Reanimation* piece = mApp->ReanimationTryToGet(first);
        ASSERT_NE(piece, nullptr) << c.clip;
        ASSERT_TRUE(piece->TrackExists(c.clip)) << c.clip;
        EXPECT_TRUE(piece->IsAnimPlaying(c.clip)) << c.clip;
    }
}

TEST_F(BoardUpdate, TheDeleteQueueFreesOnlyFlaggedObjects)
{
    Board* board = Playing(GAMEMODE_ADVENTURE);
    Zombie* zombie = board->AddZombieInRow(ZombieType(0), 1, 0);
    GridItem* item = board->AddACrater(3, 3);
    ASSERT_TRUE(zombie && item);
    // With nothing flagged this run must free nothing; after the crater is flagged, the second run
    // takes the grid items from 1 to 0 and leaves the zombie count at 1.
    board->ProcessDeleteQueue();
    EXPECT_EQ(board->mZombies.mLiveCount, 1u);
    item->mDead = true;
    board->ProcessDeleteQueue();
    EXPECT_EQ(board->mGridItems.mLiveCount, 0u);
    EXPECT_EQ(board->mZombies.mLiveCount, 1u);
}

} // namespace

namespace {

// The particle definitions are global, so they are loaded before the test body builds its board
// and freed once it is done. The derived destructor runs before the base fixture's own.
class BoardParticles : public BoardUpdate {
protected:
    BoardParticles() { ZelParticleLoadDefinitions(gTurvParticleArray, kTurvParticleCount); }
    ~BoardParticles() override { ZelParticleFreeDefinitions(); }
};

TEST_F(BoardParticles, ThePoolSparkleStartsAfterTheFirstDrawnFrameOnceAndFreezesForCutScenes)
{
    Board* board = Playing(GAMEMODE_ADVENTURE, 25);
    ASSERT_TRUE(board->StageHasPool());
    // These steps draw nothing, so the draw count stays too low for the sparkle; the test then
    // sets it by hand.
    Steps(3);
    EXPECT_EQ(board->mPoolSparklyID, 0u);
    board->mDrawCount = 2; // as the first drawn frame leaves it
    Steps(1);
    const ParticleSystemID sparkle = board->mPoolSparklyID;
    ASSERT_NE(sparkle, 0u);
    Steps(3);
    EXPECT_EQ(board->mPoolSparklyID, sparkle);
    int systems = 0;
    // The walk starts from a null pointer, which the iterator then uses to keep its place. A count
    // of 1 shows that the later steps added no second sparkle.
    ZelParticleSystem* system = nullptr;
    while (board->IterateParticles(system))
        ++systems;
    EXPECT_EQ(systems, 1);

    ZelParticleSystem* live = mEffects.mParticleHolder->mParticleSystems.DataArrayTryToGet(sparkle);
    ASSERT_NE(live, nullptr);
    board->FreezeEffectsForCutscene(true);
    EXPECT_TRUE(live->mFrozen);
    board->FreezeEffectsForCutscene(false);
    EXPECT_FALSE(live->mFrozen);
    // While the dozi is frozen by ice the sparkle stays as the freeze left it.
    board->mIceTrapCounter = 6;
    live->mFrozen = true;
    board->FreezeEffectsForCutscene(false);
    EXPECT_TRUE(live->mFrozen);
    // The trap counter loses one a step, so six steps bring 6 to 0, and reaching 0 is what
    // releases the sparkle.
    Steps(6);
    EXPECT_EQ(board->mIceTrapCounter, 0);
    EXPECT_FALSE(live->mFrozen) << "the end of the ice trap unfreezes the sparkle";

    board->RemoveParticleByType(PARTICLE_POOL_SPARKLY);
    EXPECT_TRUE(live->mDead);
    // Set back to null to start a new walk. The removed system can still be read and is only
    // flagged dead, so finding nothing shows that the walk passes over dead systems.
    system = nullptr;
    EXPECT_FALSE(board->IterateParticles(system));
}

} // namespace
