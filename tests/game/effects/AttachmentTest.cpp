// Attachments over the effect system's pools: entries dropped in order when their effect dies,
// the attachment's own death and the host id it clears, the sixteen-entry limit, positions and
// matrices handed on through offsets, step counts, nesting, colours, death and detachment, and
// a particle system riding an animation's moving track.
#include "game/effects/Attachment.h"
#include "game/app/LayoutConstants.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/Trail.h"
#include "game/effects/ZelParticle.h"
#include "tests/game/effects/ParticleFixture.h"
#include "tests/game/effects/ReanimationFixture.h"

#include <gtest/gtest.h>

using namespace reanimtest;

namespace {

// One looping emitter keeping three still particles at its position.
struct TestParticleEffect : particletest::TestParticleDef {
    // Equal minimum and maximum keep the number of live particles at three: when one ends after 40
    // steps another is spawned, and looping carries this past the system's own 100 steps.
    TestParticleEffect()
    {
        ZelEmitterDefinition& e = Emitter();
        Set(e.mSystemDuration, 100);
        Set(e.mSpawnMinActive, 3);
        Set(e.mSpawnMaxActive, 3);
        Set(e.mParticleDuration, 40);
        Flag(e, PARTICLE_SYSTEM_LOOPS);
    }
};

// Runs attachments against a private effect system, with one animation and one trail definition
// shared by the effects a test creates. Effects are taken from the pools and hooked onto mId,
// which stands for the host's id field: 0 means no attachment yet, and the attach calls fill it
// in. Moves reach attached effects through the Attachment functions, while mSystem.Update serves
// the free-standing ones, and ProcessDeleteQueue returns dead ones to their pools.
class AttachmentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mSystem.EffectSystemInitialize();
        mDef.Track("body", Frames(12));
        mTrailDef.mMaxPoints = 10;
    }
    void TearDown() override
    {
        mSystem.EffectSystemDispose();
        // One test points the global table at a local array, so the pointer is cleared here before
        // another test can read it.
        gParticleDefArray = nullptr;
        gParticleDefCount = 0;
    }

    // A looping animation in the pool.
    Reanimation* NewReanim(ReanimationType type = 0)
    {
        Reanimation* reanim = mSystem.mReanimationHolder->mReanimations.DataArrayAlloc();
        reanim->ReanimationInitialize(0, 0, mDef.Get());
        reanim->mLoopType = REANIM_LOOP;
        reanim->mReanimationType = type;
        return reanim;
    }
    Trail* NewTrail()
    {
        Trail* trail = mSystem.mTrailHolder->AllocTrailFromDef(0, &mTrailDef);
        // Long enough that no trail runs out within these tests, so a dead trail was killed by its
        // attachment.
        trail->mTrailDuration = 1000;
        return trail;
    }
    // Answers null for id 0 and for a freed attachment; a dead one is still found until
    // ProcessDeleteQueue frees it.
    Attachment* Get(AttachmentID id) const
    {
        return mSystem.mAttachmentHolder->mAttachments.DataArrayTryToGet(id);
    }
    uint32_t IdOf(Reanimation* reanim) const
    {
        return mSystem.mReanimationHolder->mReanimations.DataArrayGetID(reanim);
    }
    ZelParticleSystem* NewParticles(TestParticleEffect& effect,
                                    ParticleEffect type = PARTICLE_MELON_IMPACT)
    {
        return mSystem.mParticleHolder->AllocParticleSystemFromDef(0, 0, 0, effect.Get(), type);
    }
    // The emitter list holds ids, so the first one is looked up in the emitter pool; the result is
    // null once that emitter is freed.
    ZelParticleEmitter* FirstEmitter(ZelParticleSystem* system) const
    {
        ZelListIterator head = system->mEmitterList.GetHeadIter();
        return mSystem.mParticleHolder->mEmitters.DataArrayTryToGet(
            system->mEmitterList.GetNextIter(head));
    }
    uint32_t LiveAttachments() const { return mSystem.mAttachmentHolder->mAttachments.mLiveCount; }
    uint32_t LiveReanims() const { return mSystem.mReanimationHolder->mReanimations.mLiveCount; }
    uint32_t LiveTrails() const { return mSystem.mTrailHolder->mTrails.mLiveCount; }

    EffectSystem mSystem;
    TestDefinition mDef;
    TrailDefinition mTrailDef{};
    AttachmentID mId = 0;
};

TEST_F(AttachmentTest, DeadEffectsAreDroppedInOrderAndAnEmptyAttachmentDiesAndClearsTheHost)
{
    Reanimation* a = NewReanim();
    Reanimation* b = NewReanim();
    Reanimation* c = NewReanim();
    for (Reanimation* r : {a, b, c})
        ASSERT_NE(AttachReanim(mId, r, 0, 0), nullptr);
    ASSERT_NE(mId, 0u);
    EXPECT_TRUE(b->mIsAttachment);
    Attachment* attachment = Get(mId);
    ASSERT_NE(attachment, nullptr);
    EXPECT_EQ(attachment->mEffectCount, 3);

    // The middle one dies, so the check can see that c moves down to index 1 and the order is
    // kept, not just the count.
    b->ReanimationDie();
    AttachmentUpdateAndMove(mId, 0, 0);
    ASSERT_EQ(attachment->mEffectCount, 2);
    EXPECT_EQ(attachment->mEffects[0].mEffectID, IdOf(a));
    EXPECT_EQ(attachment->mEffects[1].mEffectID, IdOf(c));
    EXPECT_FALSE(attachment->mDead);

    // Attached effects move only with their host: the effect system passes them over.
    const float before = a->mAnimTime;
    mSystem.Update();
    EXPECT_FLOAT_EQ(a->mAnimTime, before);

    a->ReanimationDie();
    c->ReanimationDie();
    AttachmentUpdateAndMove(mId, 0, 0);
    // Losing its last entry marks the attachment dead, but its slot and id stay valid until the
    // delete queue runs.
    EXPECT_EQ(attachment->mEffectCount, 0);
    EXPECT_TRUE(attachment->mDead);
    const AttachmentID old = mId;
    mSystem.ProcessDeleteQueue();
    EXPECT_EQ(LiveAttachments(), 0u);
    EXPECT_EQ(LiveReanims(), 0u);
    EXPECT_EQ(mId, old); // the host learns of it at its next update
    // The id now finds nothing, and the update sets the host's copy to 0.
    AttachmentUpdateAndMove(mId, 0, 0);
    EXPECT_EQ(mId, 0u);

    ASSERT_NE(AttachReanim(mId, NewReanim(), 0, 0), nullptr);
    EXPECT_NE(mId, 0u);
    EXPECT_NE(mId, old);
}

TEST_F(AttachmentTest, ASeventeenthEffectIsRefusedAndLeftFreeStanding)
{
    // Id 0 has no attachment and counts as not full.
    EXPECT_FALSE(IsFullOfAttachments(mId));
    // The x offset equals the index, so the check on entry 15 below shows that the refused offset
    // of 99 did not overwrite it.
    for (int i = 0; i < kMaxEffectsPerAttachment; ++i)
        ASSERT_NE(AttachReanim(mId, NewReanim(), float(i), 0), nullptr);
    EXPECT_TRUE(IsFullOfAttachments(mId));
    Attachment* attachment = Get(mId);
    Reanimation* extra = NewReanim();
    EXPECT_EQ(AttachReanim(mId, extra, 99, 99), nullptr);
    EXPECT_EQ(CreateEffectAttachment(mId, EFFECT_REANIM, IdOf(extra), 0, 0), nullptr);
    EXPECT_EQ(attachment->mEffectCount, kMaxEffectsPerAttachment);
    EXPECT_FALSE(attachment->mDead);
    EXPECT_FALSE(extra->mIsAttachment); // so the effect system still updates it
    EXPECT_FLOAT_EQ(attachment->mEffects[15].mOffset.m02, 15.0f);

    // A dead attachment takes nothing more: the next attach starts a new one.
    AttachmentID kept = mId;
    attachment->mDead = true;
    ASSERT_NE(AttachReanim(kept, extra, 0, 0), nullptr);
    // The dead attachment still holds its slot, so the new one has a different id, and extra is
    // its only entry.
    EXPECT_NE(kept, mId);
    EXPECT_EQ(Get(kept)->mEffectCount, 1);
}

TEST_F(AttachmentTest, PositionsPassThroughTheOffsetAndAnimationsAreScaledToPixels)
{
    Trail* trail = NewTrail();
    Reanimation* reanim = NewReanim();
    AttachEffect* trailEntry = AttachTrail(mId, trail, 5, -3);
    ASSERT_NE(trailEntry, nullptr);
    EXPECT_TRUE(trail->mIsAttachment);
    // A scale in the offset applies to the host's position before the offset is added: 1.2 x 100 +
    // 5 = 125 and 1.2 x 50 - 3 = 57.
    trailEntry->mOffset.m00 = trailEntry->mOffset.m11 = 1.2f;
    AttachReanim(mId, reanim, 10, 20);

    AttachmentUpdateAndMove(mId, 100, 50);
    ASSERT_EQ(trail->mNumTrailPoints, 1);
    EXPECT_FLOAT_EQ(trail->mTrailPoints[0].aPos.mX, 125.0f);
    EXPECT_FLOAT_EQ(trail->mTrailPoints[0].aPos.mY, 57.0f);
    // The animation's position is 100 + 10 and 50 + 20 in logic units and is then converted to
    // pixels; the trail's points above stay in logic units.
    EXPECT_FLOAT_EQ(reanim->mOverlayMatrix.m02, Kova::Scale(110.0f));
    EXPECT_FLOAT_EQ(reanim->mOverlayMatrix.m12, Kova::Scale(70.0f));
    EXPECT_EQ(trail->mTrailAge, 1);
    // The trail was attached first, so the search has to pass over it.
    EXPECT_EQ(FindReanimAttachment(mId), reanim);

    AttachmentUpdateAndMove(mId, 110, 50);
    EXPECT_EQ(trail->mNumTrailPoints, 2); // a point each step
}

TEST_F(AttachmentTest, MatricesComposeHostFirstAndStepsReachOnlyAnimations)
{
    Trail* trail = NewTrail();
    Reanimation* reanim = NewReanim();
    TestParticleEffect effect;
    ZelParticleSystem* particles = NewParticles(effect);
    // The age is compared with this starting value, so the test does not depend on how far a new
    // emitter has already run.
    const int age = FirstEmitter(particles)->mEmitterAge;
    AttachTrail(mId, trail, 0, 0);
    AttachReanim(mId, reanim, 4, 0);
    AttachParticle(mId, particles, 0, 2);
    Kova::KovaTransform2D host;
    // Scaling comes first so that the translation stays 30, 40; the other way round it would be
    // doubled as well.
    host.Scale(2, 2);
    host.Translate(30, 40);
    AttachmentUpdateAndSetMatrix(mId, host, 3);
    // Three steps of 0.01 each reach the animation, while the trail and the particles below
    // advance by one.
    EXPECT_FLOAT_EQ(reanim->mAnimTime, 0.03f);
    EXPECT_EQ(trail->mTrailAge, 1);
    EXPECT_FLOAT_EQ(reanim->mOverlayMatrix.m00, 2.0f);
    EXPECT_FLOAT_EQ(reanim->mOverlayMatrix.m02, 38.0f); // 30 + 2 x 4
    EXPECT_FLOAT_EQ(reanim->mOverlayMatrix.m12, 40.0f);
    EXPECT_FLOAT_EQ(trail->mTrailCenter.mX, 30.0f);
    EXPECT_FLOAT_EQ(trail->mTrailCenter.mY, 40.0f);
    // A matrix sets the trail's centre and adds no point, unlike AttachmentUpdateAndMove.
    EXPECT_EQ(trail->mNumTrailPoints, 0);
    EXPECT_EQ(FirstEmitter(particles)->mEmitterAge, age + 1);
    EXPECT_FLOAT_EQ(FirstEmitter(particles)->mPosition.mX, 30.0f);
    EXPECT_FLOAT_EQ(FirstEmitter(particles)->mPosition.mY, 44.0f); // 40 + 2 x 2

    // An id that finds no attachment is cleared by this function too.
    AttachmentID gone = 0x7FFF0001;
    AttachmentUpdateAndSetMatrix(gone, host, 1);
    EXPECT_EQ(gone, 0u);
}

TEST_F(AttachmentTest, NestedAttachmentsDieAndDetachWithTheirHost)
{
    AttachmentID inner = 0;
    Reanimation* deep = NewReanim();
    Trail* trail = NewTrail();
    AttachReanim(inner, deep, 0, 0);
    AttachTrail(inner, trail, 0, 0);
    Reanimation* top = NewReanim();
    AttachReanim(mId, top, 0, 0);
    CreateEffectAttachment(mId, EFFECT_ATTACHMENT, inner, 0, 0);

    // Nested attachments advance one step whatever the host's count.
    AttachmentUpdateAndSetMatrix(mId, Kova::KovaTransform2D(), 5);
    EXPECT_FLOAT_EQ(top->mAnimTime, 0.05f);
    EXPECT_FLOAT_EQ(deep->mAnimTime, 0.01f);

    // Detaching clears the id it is given, so a copy goes in and mId can still be used to look at
    // the dead attachment.
    AttachmentID host = mId;
    AttachmentDetach(host);
    EXPECT_EQ(host, 0u);
    EXPECT_FALSE(deep->mIsAttachment);
    EXPECT_FALSE(trail->mIsAttachment);
    EXPECT_FALSE(top->mIsAttachment);
    EXPECT_TRUE(Get(mId)->mDead);
    EXPECT_TRUE(Get(inner)->mDead);
    mSystem.Update(); // free-standing again
    EXPECT_FLOAT_EQ(deep->mAnimTime, 0.02f);
    EXPECT_EQ(trail->mTrailAge, 2);
    mSystem.ProcessDeleteQueue();
    EXPECT_EQ(LiveAttachments(), 0u);
    // Only the attachments were freed: deep and top live on and are used again below.
    EXPECT_EQ(LiveReanims(), 2u);

    AttachmentID second = 0, nested = 0;
    AttachReanim(nested, deep, 0, 0);
    AttachTrail(nested, trail, 0, 0);
    CreateEffectAttachment(second, EFFECT_ATTACHMENT, nested, 0, 0);
    AttachReanim(second, top, 0, 0);
    // The death goes down through the nested attachment, so effects on both levels die.
    AttachmentDie(second);
    EXPECT_EQ(second, 0u);
    EXPECT_TRUE(deep->mDead);
    EXPECT_TRUE(trail->mDead);
    EXPECT_TRUE(top->mDead);
    mSystem.ProcessDeleteQueue();
    EXPECT_EQ(LiveAttachments(), 0u);
    EXPECT_EQ(LiveReanims(), 0u);
    EXPECT_EQ(LiveTrails(), 0u);

    AttachmentDie(second); // id 0, and again for a freed attachment: nothing but a clear id
    AttachmentID freed = host;
    AttachmentDie(freed);
    EXPECT_EQ(freed, 0u);
}

TEST_F(AttachmentTest, ColoursPropagateUnlessRefusedWhileOverridesReachEveryEntry)
{
    Reanimation* a = NewReanim(1);
    Reanimation* b = NewReanim(2);
    AttachReanim(mId, a, 0, 0);
    AttachReanim(mId, b, 0, 0)->mDontPropagateColor = true;
    // a's own track passes the colours further on.
    Reanimation* onTrack = NewReanim();
    AttachReanim(a->mTrackInstances[0].mAttachmentID, onTrack, 0, 0);

    const Kova::Color red(255, 0, 0, 255), blue(0, 0, 255, 255), green(0, 255, 0, 128);
    AttachmentPropogateColor(mId, red, true, blue, true, green);
    // onTrack is not among mId's entries; it gets the colours through a, which shows that they
    // travel down.
    for (Reanimation* r : {a, onTrack}) {
        EXPECT_FALSE(r->mColorOverride != red);
        EXPECT_TRUE(r->mEnableExtraAdditiveDraw);
        EXPECT_FALSE(r->mExtraAdditiveColor != blue);
        EXPECT_TRUE(r->mEnableExtraOverlayDraw);
        EXPECT_FALSE(r->mExtraOverlayColor != green);
    }
    EXPECT_FALSE(b->mColorOverride != Kova::Color::White);
    EXPECT_FALSE(b->mEnableExtraAdditiveDraw);

    AttachmentOverrideColor(mId, green);
    // b refused the propagated colours, but an override ignores that flag.
    EXPECT_FALSE(b->mColorOverride != green);
    AttachmentOverrideScale(mId, 1.5f);
    EXPECT_FLOAT_EQ(b->mOverlayMatrix.m00, 1.5f);
    EXPECT_FLOAT_EQ(b->mOverlayMatrix.m11, 1.5f);

    // Only the named type dies; the entry stays until the next update.
    AttachmentReanimTypeDie(mId, 2);
    EXPECT_TRUE(b->mDead);
    EXPECT_FALSE(a->mDead);
    EXPECT_EQ(Get(mId)->mEffectCount, 2);
    AttachmentUpdateAndMove(mId, 0, 0);
    EXPECT_EQ(Get(mId)->mEffectCount, 1);
}

TEST_F(AttachmentTest, AParticleSystemOnAMovingTrackFollowsItAndLeavesWithItsHost)
{
    TestParticleEffect effect;
    Reanimation* host = NewReanim(); // the track runs x 0 to 110 and back, a range a second
    ZelParticleSystem* particles = NewParticles(effect);
    ASSERT_NE(particles, nullptr);
    ASSERT_NE(host->AttachParticleToTrack(Id("body"), particles, 0, 0), nullptr);
    EXPECT_TRUE(particles->mIsAttached);
    const ZelLib::DataArray<ZelParticle>& pool = mSystem.mParticleHolder->mParticles;

    float lowest = 1e9f, highest = -1e9f;
    // At 0.01 a step this is two and a half passes over the range, so the loop's return to the
    // start is covered, and with particles living 40 steps so is their replacement.
    for (int step = 0; step < 250; ++step) {
        mSystem.Update();
        // Dead particles are freed before the count below, otherwise one being replaced could
        // still be counted.
        mSystem.ProcessDeleteQueue();
        ReanimatorTransform track;
        host->GetCurrentTransform(0, &track);
        ASSERT_EQ(pool.mLiveCount, 3u) << "step " << step;
        ZelParticle* particle = nullptr;
        while (pool.IterateNext(particle)) {
            ASSERT_NEAR(particle->mPosition.mX, track.mTransX, 1e-3f) << "step " << step;
            ASSERT_NEAR(particle->mPosition.mY, track.mTransY, 1e-3f) << "step " << step;
        }
        lowest = std::min(lowest, track.mTransX);
        highest = std::max(highest, track.mTransX);
    }
    // The track must really have moved, or a particle at rest would pass the comparison too.
    EXPECT_GT(highest - lowest, 100.0f);
    EXPECT_EQ(mSystem.mAttachmentHolder->mAttachments.mLiveCount, 1u);

    // Only the host is told to die; its attachment, the particle system, the emitter and the
    // particles have to follow.
    host->ReanimationDie();
    mSystem.ProcessDeleteQueue();
    EXPECT_EQ(LiveReanims(), 0u);
    EXPECT_EQ(LiveAttachments(), 0u);
    EXPECT_EQ(mSystem.mParticleHolder->mParticleSystems.mLiveCount, 0u);
    EXPECT_EQ(mSystem.mParticleHolder->mEmitters.mLiveCount, 0u);
    EXPECT_EQ(pool.mLiveCount, 0u);
    EXPECT_EQ(LiveTrails(), 0u);
}

TEST_F(AttachmentTest, DetachingOneParticleEffectLeavesTheOthersOnTheHost)
{
    TestParticleEffect first, second;
    // Systems are allocated by effect type here, so the global table needs definitions; this copy
    // lives on the stack and is good only until the test returns.
    ZelParticleDefinition table[2] = {*first.Get(), *second.Get()};
    gParticleDefArray = table;
    gParticleDefCount = 2;
    ZelParticleSystem* smoke =
        mSystem.mParticleHolder->AllocParticleSystem(0, 0, 0, PARTICLE_MELON_IMPACT);
    ZelParticleSystem* sparks =
        mSystem.mParticleHolder->AllocParticleSystem(0, 0, 0, PARTICLE_WINTER_MELON_IMPACT);
    ZelParticleSystem* moreSmoke =
        mSystem.mParticleHolder->AllocParticleSystem(0, 0, 0, PARTICLE_MELON_IMPACT);
    for (ZelParticleSystem* s : {smoke, sparks, moreSmoke})
        ASSERT_NE(AttachParticle(mId, s, 0, 0), nullptr);

    // Without an emitter name the matching systems are killed, and both smoke systems go, not just
    // the first.
    AttachmentDetachCrossFadeParticleType(mId, PARTICLE_MELON_IMPACT, nullptr);
    EXPECT_TRUE(smoke->mDead);
    EXPECT_TRUE(moreSmoke->mDead);
    EXPECT_FALSE(sparks->mDead);
    EXPECT_EQ(Get(mId)->mEffectCount, 3); // dropped at the next update
    AttachmentUpdateAndMove(mId, 50, 60);
    EXPECT_EQ(Get(mId)->mEffectCount, 1);
    EXPECT_FLOAT_EQ(FirstEmitter(sparks)->mPosition.mX, 50.0f);

    // With an emitter name the systems play on by themselves.
    AttachmentDetachCrossFadeParticleType(mId, PARTICLE_WINTER_MELON_IMPACT, "sparks");
    EXPECT_FALSE(sparks->mIsAttached);
    AttachmentUpdateAndMove(mId, 0, 0);
    // The detached system was the last entry, so the attachment dies although the system itself
    // lives on.
    EXPECT_TRUE(Get(mId)->mDead);
    const int age = FirstEmitter(sparks)->mEmitterAge;
    mSystem.Update();
    EXPECT_EQ(FirstEmitter(sparks)->mEmitterAge, age + 1);
    AttachmentDetachCrossFadeParticleType(mId, PARTICLE_ZOMBIE_ARM,
                                          nullptr); // no such effect: nothing
}

} // namespace
