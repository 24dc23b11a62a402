// Reanimation playback over time: frame time and rate, loop types, blends, timed events and
// their budget, shake, track settings, reanimations without tracks, and the track attachments
// of a play-once run that ends.
#include "game/effects/Reanimation.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/ZelRandom.h"
#include "tests/game/effects/ReanimationFixture.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace reanimtest;

namespace {

// Steps reanimations with Update and checks times, counters and flags as numbers, without drawing.
// Start supplies the usual subject: one "body" track whose key frame n has x 10 * n. With its
// default 12 key frames at 12 frames per second, Update(1) adds 12 * 0.01 / 12 = 0.01 to
// mAnimTime, the figure many expectations rest on. Tests often write the time or a counter
// directly to reach a state without playing up to it. The attachment tests add an effect system,
// which must be initialised before children are taken from its pool.
class ReanimationTest : public ::testing::Test {
protected:
    Reanimation& Start(int frames = 12, ReanimLoopType loop = REANIM_LOOP, float fps = 12.0f)
    {
        mDef.Track("body", Frames(frames));
        mReanim.ReanimationInitialize(0, 0, mDef.Get(fps));
        // Set after ReanimationInitialize, so that nothing done there can replace the loop type
        // asked for.
        mReanim.mLoopType = loop;
        return mReanim;
    }
    TestDefinition mDef;
    Reanimation mReanim;
};

TEST_F(ReanimationTest, LoopingTimeAdvancesByRateAndCountsEveryWrap)
{
    Reanimation& r = Start();
    EXPECT_EQ(r.mFrameCount, 12);
    EXPECT_EQ(r.mTriggerBudget, -1);
    r.Update(1);
    EXPECT_FLOAT_EQ(r.mAnimTime, 0.01f);
    for (int i = 1; i < 99; ++i)
        r.Update(1);
    // 99 steps of 0.01 reach about 0.99, so no wrap has been counted yet.
    EXPECT_EQ(r.mLoopCount, 0);
    r.Update(1); // a hundredth summed 100 times in float may stop a hair short of 1
    r.Update(1);
    EXPECT_EQ(r.mLoopCount, 1);
    EXPECT_LT(r.mAnimTime, 0.011f);
    // From about 0.01 the time runs to 2.51. It passes 1 twice, which takes the count from 1 to 3,
    // and keeps the remainder 0.51; one large update must count each wrap.
    r.Update(250); // 2.5 ranges in one update
    EXPECT_EQ(r.mLoopCount, 3);
    EXPECT_LT(r.mAnimTime, 0.511f);
    EXPECT_GT(r.mAnimTime, 0.5f);

    r.mAnimRate = -12.0f; // backward wraps at 0
    // 60 steps back take 0.51 to -0.09, which wraps to 0.91 and counts as one more loop.
    r.Update(60);
    EXPECT_EQ(r.mLoopCount, 4);
    EXPECT_NEAR(r.mAnimTime, 0.91f, 2e-3);
}

TEST_F(ReanimationTest, PlayOnceEndsDeadAndHoldStaysAliveClampedAtTheEnd)
{
    struct Case {
        ReanimLoopType loop;
        float rate;
        float endTime;
        bool dead;
    };
    for (Case c :
         {Case{REANIM_PLAY_ONCE, 12, 1.0f, true}, Case{REANIM_PLAY_ONCE_AND_HOLD, 12, 1.0f, false},
          Case{REANIM_PLAY_ONCE, -12, 0.0f, true},
          Case{REANIM_PLAY_ONCE_FULL_LAST_FRAME_AND_HOLD, -12, 0.0f, false},
          Case{REANIM_PLAY_ONCE_FULL_LAST_FRAME, 12, 1.0f, true}}) {
        SCOPED_TRACE(int(c.loop));
        TestDefinition def;
        def.Track("body", Frames(12));
        Reanimation r;
        r.ReanimationInitialize(0, 0, def.Get());
        r.PlayReanim(Id("body"), c.loop, 0, c.rate);
        // The range takes about 100 updates. The rest run after the end, where the time has to
        // stay clamped and the loop count has to stay at 1.
        for (int i = 0; i < 120; ++i)
            r.Update(1);
        // A negative rate starts at the far end of the range, so those cases finish at 0 instead
        // of 1.
        EXPECT_FLOAT_EQ(r.mAnimTime, c.endTime);
        EXPECT_EQ(r.mLoopCount, 1);
        EXPECT_EQ(r.mDead, c.dead);
    }
}

TEST_F(ReanimationTest, FrameTimeSpreadsKeyFramesByLoopType)
{
    Reanimation& r = Start(4, REANIM_LOOP_FULL_LAST_FRAME);
    r.mAnimTime = 0.8f;
    ReanimatorFrameTime t;
    r.GetFrameTime(&t);
    // With the full last frame each of the 4 key frames gets an equal share: 0.8 * 4 = 3.2, so the
    // last one is held and the frame after is clamped to 3.
    EXPECT_EQ(t.mFrameBefore, 3);
    EXPECT_EQ(t.mFrameAfter, 3);
    EXPECT_NEAR(t.mFraction, 0.2f, 1e-5);
    r.mLoopType = REANIM_LOOP;
    r.GetFrameTime(&t);
    // A plain loop spreads the time over the 3 gaps between key frames: 0.8 * 3 = 2.4.
    EXPECT_EQ(t.mFrameBefore, 2);
    EXPECT_EQ(t.mFrameAfter, 3);
    EXPECT_NEAR(t.mFraction, 0.4f, 1e-5);
}

TEST_F(ReanimationTest, RangesRunFromFirstToLastVisibleKeyFrame)
{
    std::vector<ReanimatorTransform> frames(12, Key(0, 0, -1));
    // Frame -1 marks a hidden key frame. Frames 8 and 9 stay hidden inside the range, which still
    // runs from 3 to 10 and so counts 10 - 3 + 1 = 8.
    for (int i : {3, 4, 5, 6, 7, 10})
        frames[i].mFrame = 0;
    mDef.Track("arm", frames).Track("hidden", std::vector<ReanimatorTransform>(12, Key(0, 0, -1)));
    mReanim.ReanimationInitialize(0, 0, mDef.Get());
    // Preset to -1, a value the call never leaves behind, so the checks prove that both outputs
    // are written.
    int start = -1, count = -1;
    mReanim.GetFramesForLayer(Id("arm"), start, count);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(count, 8);
    mReanim.GetFramesForLayer(Id("hidden"), start, count);
    // A track with no visible key frame still yields a range of one frame at 0, not an empty one.
    EXPECT_EQ(start, 0);
    EXPECT_EQ(count, 1);

    // The rate must be negative before the range is set, because its sign decides at which end the
    // time starts.
    mReanim.mAnimRate = -12;
    mReanim.SetFramesForLayer(Id("arm"));
    uint32_t bits;
    std::memcpy(&bits, &mReanim.mAnimTime, sizeof(bits));
    // Compares the exact bits: the start is two float steps below 1.0, and EXPECT_FLOAT_EQ, which
    // tolerates four, would accept 1.0 itself.
    EXPECT_EQ(bits, 0x3F7FFFFEu);
    EXPECT_TRUE(mReanim.IsAnimPlaying(Id("arm")));
    EXPECT_FALSE(mReanim.IsAnimPlaying(Id("hidden")));

    // The base pose follows the range until fixed.
    EXPECT_EQ(mReanim.mFrameBasePose, -1);
    mReanim.SetBasePoseFromAnim(Id("arm"));
    EXPECT_EQ(mReanim.mFrameBasePose, 3);
}

TEST_F(ReanimationTest, TimedEventsFireWhenCrossedWithinTheirBudget)
{
    Reanimation& r = Start(12, REANIM_PLAY_ONCE);
    r.PlayReanim(Id("body"), REANIM_LOOP, 0, 12);
    EXPECT_FALSE(r.ShouldTriggerTimedEvent(0.0f)); // no update since the range was set
    r.Update(1);
    // The first update covers the stretch from 0 to 0.01 with its start included, so an event at
    // 0.0 fires.
    EXPECT_TRUE(r.ShouldTriggerTimedEvent(0.0f));

    // With a forward rate, a time below the last one is read as a wrap. The stretch is then 0.97
    // to 1 plus 0 to 0.02, which holds 0.98 and 0.01 but not 0.95.
    r.mLastAnimTime = 0.97f; // a wrap to 0.02
    r.mAnimTime = 0.02f;
    EXPECT_TRUE(r.ShouldTriggerTimedEvent(0.98f));
    EXPECT_TRUE(r.ShouldTriggerTimedEvent(0.01f));
    EXPECT_FALSE(r.ShouldTriggerTimedEvent(0.95f));

    // A budget of 1 pays for one event. The next is refused although it was crossed, and the
    // budget stops at 0 instead of sliding to -1, which means no limit.
    r.mTriggerBudget = 1;
    EXPECT_TRUE(r.ShouldTriggerTimedEvent(0.98f));
    EXPECT_FALSE(r.ShouldTriggerTimedEvent(0.01f));
    EXPECT_EQ(r.mTriggerBudget, 0);
    r.mTriggerBudget = -1;
    // Asking does not use up the crossing: until the next update the same event reports true each
    // time.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(r.ShouldTriggerTimedEvent(0.98f));
    EXPECT_EQ(r.mTriggerBudget, -1);
    r.mAnimRate = -12; // backward play never triggers
    EXPECT_FALSE(r.ShouldTriggerTimedEvent(0.98f));

    // A play-once range stops at 1.0, so an event at 1.0 is never crossed.
    r.PlayReanim(Id("body"), REANIM_PLAY_ONCE, 0, 12);
    bool fired = false;
    // Ends because a play-once run sets mDead; each update is followed by a query, so the final
    // one is covered too.
    while (!r.mDead) {
        r.Update(1);
        fired = fired || r.ShouldTriggerTimedEvent(1.0f);
    }
    EXPECT_FALSE(fired);
}

TEST_F(ReanimationTest, BlendsStartAtTheSnapshotAndCountDownTwoPerUpdate)
{
    Reanimation& r = Start(12);
    r.mAnimTime = 0.5f; // x 55 between key frames 5 and 6
    // The blend keeps the pose from before the restart, x 55, while the live time goes back to 0,
    // where x is 0.
    r.PlayReanim(Id("body"), REANIM_LOOP, 10, 0);
    const ReanimatorTrackInstance& track = r.mTrackInstances[0];
    EXPECT_EQ(track.mBlendCounter, 10);
    EXPECT_FLOAT_EQ(track.mBlendTransform.mTransX, 55.0f);
    ReanimatorTransform t;
    r.GetCurrentTransform(0, &t);
    EXPECT_FLOAT_EQ(t.mTransX, 55.0f); // weight 1: the snapshot
    // The snapshot's weight is the counter over the blend time, here 6 / 12 = 0.5, so x is 0.5 *
    // 55 = 27.5.
    r.mTrackInstances[0].mBlendCounter = 6;
    r.mTrackInstances[0].mBlendTime = 12;
    r.GetCurrentTransform(0, &t);
    EXPECT_FLOAT_EQ(t.mTransX, 27.5f); // halfway from the live x 0

    r.mTrackInstances[0].mBlendCounter = 10;
    int updates = 0;
    while (r.mTrackInstances[0].mBlendCounter > 0) {
        r.Update(1);
        ++updates;
    }
    // 10 counted down by 2 each time takes 5 updates.
    EXPECT_EQ(updates, 5);
}

TEST(ReanimationAdaptiveTest, AdaptiveRateCountsBlendsByFourAndStepsInThirtieths)
{
    testsupport::AppEnvironment env;
    testsupport::TestApp app;
    // Must be on before Update, which takes its step length and blend countdown from the app's
    // mode.
    app.mAdaptive = true;
    TestDefinition def;
    def.Track("body", Frames(12));
    Reanimation r;
    r.ReanimationInitialize(0, 0, def.Get());
    r.mLoopType = REANIM_LOOP;
    r.StartBlend(10);
    r.Update(1);
    EXPECT_EQ(r.mTrackInstances[0].mBlendCounter, 6);
    // The usual formula, frame rate times step over frame count, with the app's adaptive step in
    // place of 0.01.
    EXPECT_NEAR(r.mAnimTime, 12.0f * app.GetAdaptiveFrameRate(true) / 12.0f, 1e-6);
}

TEST(BlendTransformTest, AnglesMoreThanHalfATurnAwayHoldStill)
{
    ReanimatorTransform from = Key();
    from.mSkewX = from.mSkewY = 10;
    ReanimatorTransform to = from;
    // 350 is 340 away from 10, more than half a turn, so the x angle keeps the start value. 170 is
    // only 160 away and blends as usual, giving 90 at the midpoint.
    to.mSkewX = 350;
    to.mSkewY = 170;
    to.mTransX = 8;
    to.mFrame = 5;
    ReanimatorTransform out;
    BlendTransform(&out, &from, &to, 0.5f);
    EXPECT_FLOAT_EQ(out.mSkewX, 10.0f);
    EXPECT_FLOAT_EQ(out.mSkewY, 90.0f);
    EXPECT_FLOAT_EQ(out.mTransX, 4.0f);
    EXPECT_FLOAT_EQ(out.mFrame, 0.0f); // frame, image, font and text come from `from`
}

TEST_F(ReanimationTest, DisappearingKeyFramesHideAsSoonAsTheTimeLeavesThem)
{
    std::vector<ReanimatorTransform> frames = {Key(0, 0, 2), Key(10, 0, 3)};
    mDef.Track("a", frames);
    mReanim.ReanimationInitialize(0, 0, mDef.Get());
    // The fields are fraction, frame before and frame after: a quarter of the way from key frame 0
    // to 1, so x is 2.5. The frame number is taken from the earlier key frame, not blended to
    // 2.25.
    ReanimatorFrameTime time{0.25f, 0, 1};
    ReanimatorTransform t;
    mReanim.GetTransformAtTime(0, &t, &time);
    EXPECT_FLOAT_EQ(t.mTransX, 2.5f);
    EXPECT_FLOAT_EQ(t.mFrame, 2.0f);

    // The next key frame is now hidden, so any fraction above 0 hides the track at once, while a
    // fraction of exactly 0 still shows frame 2.
    mDef.Frames(0)[1].mFrame = -1;
    mReanim.GetTransformAtTime(0, &t, &time);
    EXPECT_FLOAT_EQ(t.mFrame, -1.0f);
    time.mFraction = 0;
    mReanim.GetTransformAtTime(0, &t, &time);
    EXPECT_FLOAT_EQ(t.mFrame, 2.0f);
    time.mFraction = 0.25f;
    // With truncation off, the earlier key frame's number holds until the later key frame is
    // reached. The null name stands in for naming a track.
    mReanim.SetTruncateDisappearingFrames(nullptr, false);
    mReanim.GetTransformAtTime(0, &t, &time);
    EXPECT_FLOAT_EQ(t.mFrame, 2.0f);
    // Showing is decided by the later key frame.
    mReanim.mAnimTime = 0.5f;
    // At 0.5 the time lies between key frames 0 and 1, and key frame 1 is hidden. This answer does
    // not change with the truncation setting, unlike the transform above.
    EXPECT_FALSE(mReanim.IsTrackShowing(Id("a")));
}

TEST_F(ReanimationTest, ShakeDrawsNewOffsetsUntilSwitchedOff)
{
    Reanimation& r = Start();
    r.SetShakeOverride(Id("body"), 2.0f);
    const ReanimatorTrackInstance& track = r.mTrackInstances[0];
    bool moved = false;
    // The offsets are random, so one of them could be 0; twenty draws make it practically certain
    // that the track moves.
    for (int i = 0; i < 20; ++i) {
        r.Update(1);
        EXPECT_LE(std::abs(track.mShakeX), 2.0f);
        EXPECT_LE(std::abs(track.mShakeY), 2.0f);
        moved = moved || track.mShakeX != 0;
    }
    EXPECT_TRUE(moved);
    // Strength 0 stops new draws but does not clear the offsets: the track stays where the last
    // shake put it.
    r.SetShakeOverride(Id("body"), 0);
    const float x = track.mShakeX, y = track.mShakeY;
    r.Update(1);
    EXPECT_EQ(track.mShakeX, x);
    EXPECT_EQ(track.mShakeY, y);
}

TEST_F(ReanimationTest, TrackSettingsFindTracksByInternedName)
{
    mDef.Track("anim_idle", Frames(2)).Track("Anim_Head", Frames(2)).Track("body", Frames(2));
    mReanim.ReanimationInitialize(3, 4, mDef.Get());
    EXPECT_FLOAT_EQ(mReanim.mOverlayMatrix.m02, 3.0f);
    EXPECT_FLOAT_EQ(mReanim.mOverlayMatrix.m12, 4.0f);
    // Interned names ignore case, so "BODY" gives the same pointer as "body". The prefix match
    // below ignores it as well.
    EXPECT_EQ(mReanim.FindTrackIndex(Id("BODY")), 2);
    EXPECT_EQ(mReanim.FindTrackIndex(Id("nothing")), 0); // unknown names act on track 0
    EXPECT_FALSE(mReanim.TrackExists(Id("nothing")));

    mReanim.AssignRenderGroupToPrefix("ANIM_", 2);
    EXPECT_EQ(mReanim.mTrackInstances[0].mRenderGroup, 2);
    EXPECT_EQ(mReanim.mTrackInstances[1].mRenderGroup, 2);
    EXPECT_EQ(mReanim.mTrackInstances[2].mRenderGroup, 0);
    // Unlike FindTrackIndex, this setter does not fall back to track 0 for an unknown name; it
    // changes nothing.
    mReanim.AssignRenderGroupToTrack(Id("nothing"), 5);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(mReanim.mTrackInstances[i].mRenderGroup, 5);
    mReanim.ShowOnlyTrack(Id("body"));
    EXPECT_EQ(mReanim.mTrackInstances[0].mRenderGroup, -1);
    EXPECT_EQ(mReanim.mTrackInstances[2].mRenderGroup, 0);
    // No track matches, so all of them are hidden, "body" included.
    mReanim.ShowOnlyTrack(Id("nothing"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mReanim.mTrackInstances[i].mRenderGroup, -1);
}

TEST_F(ReanimationTest, WithoutTracksNothingPlaysAndSettersDoNothing)
{
    ReanimatorDefinition empty{nullptr, 0, 12.0f, nullptr};
    Reanimation& r = mReanim;
    r.ReanimationInitialize(0, 0, &empty);
    EXPECT_EQ(r.mFrameCount, 0);
    EXPECT_EQ(r.mTrackInstances, nullptr);
    r.Update(1);
    EXPECT_FLOAT_EQ(r.mAnimTime, 0.0f);
    const char* track = Id("body");
    // An unknown name falls back to index 0, which does not exist here as mTrackInstances is null.
    // Each call below must notice that before it touches a track.
    r.SetShakeOverride(track, 1);
    r.SetImageOverride(track, nullptr);
    r.SetTruncateDisappearingFrames(track, false);
    r.SetTruncateDisappearingFrames(nullptr, false);
    r.ShowOnlyTrack(track);
    r.AssignRenderGroupToTrack(track, 1);
    r.AssignRenderGroupToPrefix("b", 1);
    r.PlayReanim(track, REANIM_LOOP, 5, 0);
    EXPECT_EQ(r.GetImageOverride(track), nullptr);
    EXPECT_EQ(r.GetTrackInstanceByName(track), nullptr);
    EXPECT_EQ(r.GetCurrentTrackImage(track), nullptr);
    EXPECT_FALSE(r.IsTrackShowing(track));
    EXPECT_EQ(r.GetTrackVelocity(track), 0.0f);
    int start = -1, count = -1;
    r.GetFramesForLayer(track, start, count);
    EXPECT_EQ(start, 0);
    // Zero frames, where a definition that has tracks reports at least one even for a hidden
    // track.
    EXPECT_EQ(count, 0);
}

TEST_F(ReanimationTest, TrackVelocityIsHorizontalMovementPerStep)
{
    Reanimation& r = Start(12);
    r.mAnimTime = 0.5f; // between key frames 5 and 6, 10 apart
    EXPECT_FLOAT_EQ(r.GetTrackVelocity(Id("body")), 10.0f * 12.0f * 0.01f);
}

// Track attachments carrying pooled child animations.
class ReanimationAttachmentTest : public ReanimationTest {
protected:
    void SetUp() override
    {
        mSystem.EffectSystemInitialize();
        mChildDef.Track("child", Frames(12));
    }
    // Runs before the members are destroyed, so the pooled children are released while mChildDef,
    // whose key frames they use, still exists.
    void TearDown() override { mSystem.EffectSystemDispose(); }
    // mReanim must already be initialised with this track. The child comes from the system's pool,
    // so the delete queue can free it later, and it loops, so it cannot die by finishing its own
    // run.
    Reanimation* AttachChild(int track)
    {
        Reanimation* child = mSystem.mReanimationHolder->mReanimations.DataArrayAlloc();
        child->ReanimationInitialize(0, 0, mChildDef.Get());
        child->mLoopType = REANIM_LOOP;
        AttachReanim(mReanim.mTrackInstances[track].mAttachmentID, child, 0, 0);
        return child;
    }
    EffectSystem mSystem;
    TestDefinition mChildDef;
};

TEST_F(ReanimationAttachmentTest, PlayOnceEndKillsTrackAttachmentsAfterTheirLastUpdate)
{
    mDef.Track("a", Frames(2)).Track("b", Frames(2));
    mReanim.ReanimationInitialize(0, 0, mDef.Get());
    Reanimation* a = AttachChild(0);
    Reanimation* b = AttachChild(1);
    EXPECT_TRUE(a->mIsAttachment);
    // 300 frames per second over 2 key frames is 300 * 0.01 / 2 = 1.5 ranges per step, past the
    // end in one update.
    mReanim.PlayReanim(Id("a"), REANIM_PLAY_ONCE, 0, 300); // ends in the first update
    mReanim.Update(1);
    EXPECT_TRUE(mReanim.mDead);
    // The children moved one step of 0.01 before they were killed, so the owner's last update
    // still reaches them.
    EXPECT_FLOAT_EQ(a->mAnimTime, 0.01f);
    EXPECT_FLOAT_EQ(b->mAnimTime, 0.01f);
    EXPECT_TRUE(a->mDead);
    EXPECT_TRUE(b->mDead);
    EXPECT_EQ(mReanim.mTrackInstances[0].mAttachmentID, 0u);
    // Dying only marks the children; they occupy the pool until the queue is processed.
    mSystem.ProcessDeleteQueue();
    EXPECT_EQ(mSystem.mReanimationHolder->mReanimations.mLiveCount, 0u);
    EXPECT_EQ(mSystem.mAttachmentHolder->mAttachments.mLiveCount, 0u);
}

TEST_F(ReanimationAttachmentTest, HoldAndOwnerDeathKillAttachmentsOnlyOnDying)
{
    Reanimation& r = Start(2, REANIM_PLAY_ONCE_AND_HOLD, 100);
    Reanimation* child = AttachChild(0);
    r.Update(1);
    EXPECT_FALSE(r.mDead);
    EXPECT_FALSE(child->mDead);
    // The death passes to the child within this call, with no further update needed.
    r.ReanimationDie();
    EXPECT_TRUE(child->mDead);
}

TEST(EffectSystemTest, UpdatesFreeStandingReanimationsAndFreesDeadOnes)
{
    TestDefinition def;
    def.Track("body", Frames(12));
    ReanimationParams table[] = {{0, "reanim/test.reanim", 0}};
    ReanimatorLoadDefinitions(table, 1);
    // Puts the in-memory definition into the loaded table. This is a shallow copy whose tracks
    // still belong to def, so def has to outlive every reanimation made from the entry.
    gReanimatorDefArray[0] = *def.Get();

    EffectSystem system;
    system.EffectSystemInitialize();
    ASSERT_EQ(gEffectSystem, &system);
    ZelLib::DataArray<Reanimation>& pool = system.mReanimationHolder->mReanimations;
    Reanimation* free = system.mReanimationHolder->AllocReanimation(1, 2, 7, 0);
    Reanimation* attached = system.mReanimationHolder->AllocReanimation(0, 0, 0, 0);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->mRenderOrder, 7);
    EXPECT_EQ(free->mHolder, system.mReanimationHolder);
    EXPECT_EQ(free->mReanimationType, 0);
    EXPECT_EQ(free->mLoopType, REANIM_PLAY_ONCE);
    // Flagged by hand, with no owner. The system's Update skips attachments, leaving them to
    // whatever carries them, so this one stays at time 0.
    attached->mIsAttachment = true;
    system.Update();
    EXPECT_FLOAT_EQ(free->mAnimTime, 0.01f);
    EXPECT_FLOAT_EQ(attached->mAnimTime, 0.0f);

    system.ProcessDeleteQueue();
    EXPECT_EQ(pool.mLiveCount, 2u);
    // Taken while the reanimation is alive, to show below that the old ID finds nothing once its
    // slot is freed.
    const uint32_t freeId = pool.DataArrayGetID(free);
    // With the update above this makes 101 steps of 0.01, enough to pass 1 even if the float sum
    // falls slightly short.
    for (int i = 0; i < 100; ++i)
        system.Update();
    EXPECT_TRUE(free->mDead);
    system.ProcessDeleteQueue();
    EXPECT_EQ(pool.mLiveCount, 1u);
    EXPECT_EQ(pool.DataArrayTryToGet(freeId), nullptr);

    // Frees the attached reanimation too, although it is not dead.
    system.EffectSystemFreeAll();
    EXPECT_EQ(pool.mLiveCount, 0u);
    Reanimation* next = system.mReanimationHolder->AllocReanimation(0, 0, 0, 0);
    // Checks the low 16 bits only: they are 0 for the first reanimation taken after everything was
    // freed, whatever the upper half holds.
    EXPECT_EQ(pool.DataArrayGetID(next) & 0xFFFF, 0u);
    // pool refers into the holder that this call removes, so it must not be used from here on.
    system.EffectSystemDispose();
    EXPECT_EQ(gEffectSystem, nullptr);
    EXPECT_EQ(system.mReanimationHolder, nullptr);
    system.EffectSystemDispose(); // holders already gone: only clears the global

    // Replaces the shallow copy with an empty definition first, so that freeing the table meets no
    // pointer into def's vectors.
    gReanimatorDefArray[0] = ReanimatorDefinition{nullptr, 0, 12.0f, nullptr};
    ReanimatorFreeDefinitions();
}

} // namespace
