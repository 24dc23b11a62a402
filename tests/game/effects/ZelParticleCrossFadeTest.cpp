// Particle cross-fades and overrides: a system fading into a named emitter and how the fade runs
// out, the blend of a replacement, follow-up emitters at the end of a life, fades that cannot
// start, and overrides chosen by emitter name.
#include "tests/game/effects/ParticleFixture.h"

#include <cmath>

using particletest::ParticleTest;

namespace {

class ParticleCrossFadeTest : public ParticleTest {
protected:
    // Two looping emitters of one particle each, red, and a fade target "Fade" of the given
    // length whose particles are black.
    ZelEmitterDefinition& TwoAndATarget(float fadeTicks)
    {
        for (const char* name : {"left", "right"}) {
            ZelEmitterDefinition& e = mDef.Single(name);
            mDef.Flag(e, PARTICLE_SYSTEM_LOOPS);
            mDef.Set(e.mParticleGreen, 0);
            mDef.Set(e.mParticleBlue, 0);
        }
        ZelEmitterDefinition& target = mDef.Emitter("Fade");
        mDef.Set(target.mCrossFadeDuration, fadeTicks);
        for (FloatParameterTrack* t :
             {&target.mParticleRed, &target.mParticleGreen, &target.mParticleBlue})
            mDef.Set(*t, 0);
        return target;
    }
};

TEST_F(ParticleCrossFadeTest, SystemFadesIntoTheNamedEmitterAndEndsWithTheFade)
{
    TwoAndATarget(30);
    ZelParticleSystem* system = Make();
    std::vector<ZelParticle*> old = {First(system), Particles(Emitters(system)[1])[0]};
    system->CrossFade("fade"); // letter case does not matter
    std::vector<ZelParticleEmitter*> emitters = Emitters(system);
    ASSERT_EQ(emitters.size(), 4u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(emitters[size_t(i)]->mCrossFadeCountdown, 30);
        EXPECT_EQ(emitters[size_t(i)]->mCrossFadeEmitterID,
                  mHolder.mEmitters.DataArrayGetID(emitters[size_t(i) + 2]));
        EXPECT_EQ(emitters[size_t(i) + 2]->mEmitterDuration, 30); // no duration of its own
        EXPECT_EQ(old[size_t(i)]->mFadeOutDuration, 30);
        ZelParticle* replacement = Particles(emitters[size_t(i) + 2]).at(0);
        EXPECT_EQ(replacement->mCrossFadeSourceID,
                  mHolder.mParticles.DataArrayGetID(old[size_t(i)]));
        EXPECT_EQ(replacement->mLifetime, 30);
    }

    // The replacement is drawn from the old particle's red to its own black.
    ZelParticle* replacement = Particles(emitters[2]).at(0);
    ParticleRenderParams r;
    ZelParticleEmitter::GetRenderParams(replacement, &r);
    EXPECT_NEAR(r.mRed, 255.0f * 28 / 29, 1e-3);
    for (int tick = 1; tick < 29; ++tick)
        system->Update();
    ZelParticleEmitter::GetRenderParams(replacement, &r);
    EXPECT_NEAR(r.mRed, 0, 1e-3);

    const ParticleID oldID = mHolder.mParticles.DataArrayGetID(old[0]);
    system->Update();
    EXPECT_EQ(mHolder.mParticles.DataArrayTryToGet(oldID), old[0]);
    system->Update(); // the 30th tick: the replacements end and take the old particles along
    EXPECT_EQ(mHolder.mParticles.DataArrayTryToGet(oldID), nullptr);
    EXPECT_TRUE(emitters[2]->mDead);
    EXPECT_FALSE(emitters[0]->mDead);
    EXPECT_FALSE(system->mDead);
    system->Update();
    EXPECT_TRUE(emitters[0]->mDead);
    EXPECT_TRUE(system->mDead);
    EXPECT_EQ(mHolder.mParticles.mLiveCount, 0u);
}

TEST_F(ParticleCrossFadeTest, NamesWithoutAFadeChangeNothingAndFadingEmittersKeepTheirFade)
{
    TwoAndATarget(30);
    ZelParticleSystem* system = Make();
    system->CrossFade("left"); // a definition without a fade length
    system->CrossFade("nothing");
    EXPECT_EQ(system->mEmitterList.GetSize(), 2);
    EXPECT_EQ(Emitters(system)[0]->mCrossFadeCountdown, 0);

    system->CrossFade("Fade");
    system->Update();
    system->CrossFade("Fade"); // both already fade: no new emitter runs on its own
    EXPECT_EQ(system->mEmitterList.GetSize(), 4);
    EXPECT_EQ(mHolder.mEmitters.mLiveCount, 4u);
    EXPECT_EQ(Emitters(system)[0]->mCrossFadeCountdown, 29);
}

TEST_F(ParticleCrossFadeTest, FadeOfOneTickIsCompleteAtOnce)
{
    TwoAndATarget(1);
    ZelParticleSystem* system = Make();
    system->CrossFade("Fade");
    ZelParticle* replacement = Particles(Emitters(system)[2]).at(0);
    ParticleRenderParams r;
    ZelParticleEmitter::GetRenderParams(replacement, &r);
    EXPECT_EQ(r.mRed, 0);
    EXPECT_TRUE(std::isfinite(r.mPosX));
}

TEST_F(ParticleCrossFadeTest, NoRoomForTheNewEmittersKillsTheSystem)
{
    TwoAndATarget(30);
    ZelParticleSystem* system = Make();
    particletest::TestParticleDef one;
    one.Emitter();
    while (mHolder.mEmitters.mLiveCount < 1023)
        mHolder.AllocParticleSystemFromDef(0, 0, 0, one.Get(), PARTICLE_MELON_IMPACT);
    system->CrossFade("Fade");
    EXPECT_TRUE(system->mDead);
    EXPECT_TRUE(system->mEmitterList.IsEmpty());
    EXPECT_EQ(mHolder.mEmitters.mLiveCount, 1021u);
}

class ParticleOnDurationTest : public ParticleTest {
protected:
    // One particle of two ticks that names a follow-up emitter at the end of its life.
    ZelParticleSystem* MakeWithFollowUp(const char* followUp)
    {
        ZelEmitterDefinition& e = mDef.Emitter("source");
        mDef.Set(e.mSpawnMinActive, 1);
        mDef.Set(e.mSpawnMaxLaunched, 1);
        mDef.Set(e.mParticleDuration, 2);
        mDef.Flag(e, PARTICLE_SYSTEM_LOOPS);
        e.mOnDuration = followUp;
        ZelEmitterDefinition& burst = mDef.Emitter("burst");
        mDef.Set(burst.mSpawnMinActive, 2);
        mDef.Set(burst.mSpawnMaxLaunched, 2);
        ZelEmitterDefinition& fade = mDef.Emitter("fade");
        mDef.Set(fade.mCrossFadeDuration, 10);
        return Make();
    }
};

TEST_F(ParticleOnDurationTest, FollowUpWithoutAFadeEndsTheParticleAndLeavesAnEmitter)
{
    // The follow-up's definition is made by the system too; the test watches the newest one.
    ZelParticleSystem* system = MakeWithFollowUp("BURST");
    EXPECT_EQ(system->mEmitterList.GetSize(), 2);
    ZelParticle* p = First(system);
    const ParticleID id = mHolder.mParticles.DataArrayGetID(p);
    system->Update();
    EXPECT_EQ(system->mEmitterList.GetSize(), 2);
    system->Update(); // the end of its life
    EXPECT_EQ(mHolder.mParticles.DataArrayTryToGet(id), nullptr);
    std::vector<ZelParticleEmitter*> emitters = Emitters(system);
    ASSERT_EQ(emitters.size(), 3u);
    EXPECT_EQ(emitters[2]->mDefinition, &mDef.Get()->mEmitterDefs[1]);
    EXPECT_EQ(emitters[2]->mParticleList.GetSize(), 2);
}

TEST_F(ParticleOnDurationTest, FollowUpFadeHoldsTheParticleAtItsLastAge)
{
    ZelParticleSystem* system = MakeWithFollowUp("fade");
    ZelParticle* p = First(system);
    system->Update();
    system->Update();
    ASSERT_EQ(system->mEmitterList.GetSize(), 3);
    EXPECT_EQ(p->mFadeOutDuration, 10);
    ZelParticle* replacement = Particles(Emitters(system)[2]).at(0);
    EXPECT_EQ(replacement->mCrossFadeSourceID, mHolder.mParticles.DataArrayGetID(p));
    system->Update();
    EXPECT_EQ(p->mAge, 2); // held at its last age, plus the tick's own step
    system->Update();
    EXPECT_EQ(p->mAge, 2);
}

TEST_F(ParticleOnDurationTest, FailedFadeLeavesNoStrayEmitter)
{
    ZelParticleSystem* system = MakeWithFollowUp("fade");
    particletest::TestParticleDef filler;
    ZelEmitterDefinition& e = filler.Emitter();
    filler.Set(e.mSpawnMinActive, 1023);
    mHolder.AllocParticleSystemFromDef(0, 0, 0, filler.Get(), PARTICLE_MELON_IMPACT);
    ASSERT_EQ(mHolder.mParticles.mLiveCount, 1024u);
    const uint32_t emitters = mHolder.mEmitters.mLiveCount;
    ZelParticle* p = First(system);
    const ParticleID id = mHolder.mParticles.DataArrayGetID(p);
    system->Update();
    system->Update(); // no room for the replacement
    EXPECT_EQ(mHolder.mParticles.DataArrayTryToGet(id), nullptr);
    EXPECT_EQ(system->mEmitterList.GetSize(), 2);
    EXPECT_EQ(mHolder.mEmitters.mLiveCount, emitters);
}

TEST_F(ParticleTest, OverridesChooseEmittersByName)
{
    mDef.Single("");
    mDef.Single("Spark");
    ZelParticleSystem* system = Make();
    std::vector<ZelParticleEmitter*> e = Emitters(system);
    const Kova::Color red(255, 0, 0, 128);
    system->OverrideColor("", red);
    EXPECT_EQ(e[0]->mColorOverride.mGreen, 0);
    EXPECT_EQ(e[0]->mColorOverride.mAlpha, 128);
    EXPECT_EQ(e[1]->mColorOverride.mGreen, 255);
    system->OverrideExtraAdditiveDraw("spark", true);
    EXPECT_FALSE(e[0]->mExtraAdditiveDrawOverride);
    EXPECT_TRUE(e[1]->mExtraAdditiveDrawOverride);

    ParticleRenderParams before;
    ZelParticleEmitter::GetRenderParams(Particles(e[1])[0], &before);
    EXPECT_FALSE(before.mScaleSet);
    system->OverrideScale(nullptr, 2);
    for (ZelParticleEmitter* emitter : e) {
        ParticleRenderParams r;
        ZelParticleEmitter::GetRenderParams(Particles(emitter)[0], &r);
        EXPECT_EQ(r.mScale, 2 * before.mScale);
        EXPECT_TRUE(r.mScaleSet);
    }
}

} // namespace
