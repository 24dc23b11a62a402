// Particle systems and emitters: spawn counts over time and their limits, emitter life and loops,
// moving, overload, the pools' capacity, one-tick spans, and the effect system's passes.
#include "game/effects/EffectSystem.h"
#include "game/effects/ZelAllocator.h"
#include "tests/game/effects/ParticleFixture.h"
#include "tests/support/TestApp.h"

#include <cmath>

using particletest::ParticleTest;

namespace {

// Builds emitter definitions in code, creates systems from them in a pooled holder and steps them
// with Update, comparing exact counts, ages and positions. Make already does the launching for age
// 0, so counts read before the first Update belong to the first tick. When a system dies, its
// emitters and particles go back to their pools at once, but the system keeps its slot, marked
// mDead, until the effect system's delete queue runs. The last test builds its own EffectSystem
// instead of using the fixture's holder, to check which systems it updates and frees.
TEST_F(ParticleTest, SpawnRateCarriesFractionsFromTickToTick)
{
    struct Case {
        float rate;
        // The first entry is read straight after Make, before any Update. A rate of 150 adds 1.5 a
        // tick, so the running sums 1.5, 3, 4.5, 6, 7.5 and 9 round down to the row. Dropping the
        // fraction at every tick would give 1, 2, 3 instead, and a rate of 50 would launch
        // nothing.
        std::vector<int> launchedAfterEachTick;
    } cases[] = {
        {150, {1, 3, 4, 6, 7, 9}},
        {50, {0, 1, 1, 2, 2, 3}},
        {0, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        mDef = {};
        ZelEmitterDefinition& e = mDef.Emitter();
        mDef.Set(e.mSpawnRate, c.rate);
        ZelParticleSystem* system = Make();
        ZelParticleEmitter* emitter = Emitters(system)[0];
        std::vector<int> launched = {emitter->mSpawnedCount};
        for (size_t tick = 1; tick < c.launchedAfterEachTick.size(); ++tick) {
            system->Update();
            launched.push_back(emitter->mSpawnedCount);
        }
        EXPECT_EQ(launched, c.launchedAfterEachTick) << "rate " << c.rate;
        // Holds only while no particle has died, because deaths shorten the list but do not lower
        // the launched count.
        EXPECT_EQ(emitter->mParticleList.GetSize(), emitter->mSpawnedCount);
        system->ParticleSystemDie();
    }
}

TEST_F(ParticleTest, ActiveLimitsAndLaunchLimit)
{
    struct Case {
        float minActive, maxActive;
        // The maximum caps the minimum, so 5 with a limit of 3 gives 3. A maximum of -1 sets no
        // cap, and a maximum without a minimum launches nothing by itself.
        int expected;
    } cases[] = {{5, -1, 5}, {5, 3, 3}, {-1, 2, 0}};
    for (const Case& c : cases) {
        mDef = {};
        ZelEmitterDefinition& e = mDef.Emitter();
        mDef.Set(e.mSpawnMinActive, c.minActive);
        mDef.Set(e.mSpawnMaxActive, c.maxActive);
        ZelParticleSystem* system = Make();
        EXPECT_EQ(Emitters(system)[0]->mParticleList.GetSize(), c.expected)
            << c.minActive << " " << c.maxActive;
        system->ParticleSystemDie();
    }

    // Ten launched in all, however many die: lives of 3 ticks, five at a time.
    mDef = {};
    ZelEmitterDefinition& e = mDef.Emitter();
    mDef.Set(e.mSpawnMinActive, 5);
    mDef.Set(e.mSpawnMaxLaunched, 10);
    mDef.Set(e.mParticleDuration, 3);
    ZelParticleSystem* system = Make();
    ZelParticleEmitter* emitter = Emitters(system)[0];
    // Two batches of five with lives of 3 ticks are over well within 20 updates, so an emitter
    // that went on refilling to its minimum would show a count above 10 or living particles.
    for (int tick = 0; tick < 20; ++tick)
        system->Update();
    EXPECT_EQ(emitter->mSpawnedCount, 10);
    EXPECT_TRUE(emitter->mParticleList.IsEmpty());
}

TEST_F(ParticleTest, EmitterRunsItsDurationThenDeletesItsParticlesAndDies)
{
    ZelEmitterDefinition& e = mDef.Emitter();
    mDef.Set(e.mSystemDuration, 50);
    mDef.Set(e.mSpawnRate, 100);
    // Far longer than the emitter's 50 ticks, so the list can only become empty because the
    // emitter deletes its particles, not because they age out.
    mDef.Set(e.mParticleDuration, 1000);
    ZelParticleSystem* system = Make();
    ZelParticleEmitter* emitter = Emitters(system)[0];
    EXPECT_EQ(emitter->mEmitterDuration, 50);
    EXPECT_EQ(emitter->mEmitterAge, 0);
    for (int tick = 1; tick < 50; ++tick)
        system->Update();
    EXPECT_EQ(emitter->mEmitterAge, 49);
    // Time is measured against the last age, 49 / (50 - 1) = 1, and not against the duration,
    // which would give 0.98.
    EXPECT_FLOAT_EQ(emitter->mEmitterTime, 1.0f);
    EXPECT_EQ(emitter->mParticleList.GetSize(), 50);
    EXPECT_FALSE(system->mDead);
    system->Update();
    // The fiftieth update ends the emitter instead of advancing it, so the age stays at 49 and
    // does not reach 50.
    EXPECT_EQ(emitter->mEmitterAge, 49);
    EXPECT_EQ(emitter->mSpawnedCount, 51); // it still launches at that tick
    EXPECT_TRUE(emitter->mParticleList.IsEmpty());
    EXPECT_TRUE(emitter->mDead);
    EXPECT_TRUE(system->mDead);
    EXPECT_EQ(mHolder.mParticles.mLiveCount, 0u);
}

TEST_F(ParticleTest, LoopingEmitterNeverFinishes)
{
    ZelEmitterDefinition& e = mDef.Emitter();
    mDef.Set(e.mSystemDuration, 10);
    mDef.Flag(e, PARTICLE_SYSTEM_LOOPS);
    ZelParticleSystem* system = Make();
    for (int tick = 0; tick < 25; ++tick)
        system->Update();
    // The age wraps to 0 after 9, so 25 updates make two full loops and end at age 5.
    EXPECT_EQ(Emitters(system)[0]->mEmitterAge, 25 % 10);
    EXPECT_FALSE(system->mDead);
}

TEST_F(ParticleTest, SystemOfFadeTargetsOnlyDiesAtItsFirstUpdate)
{
    ZelEmitterDefinition& e = mDef.Emitter("target");
    // An emitter with a cross-fade duration is not started with the system. The caller still gets
    // a living system with an empty list, and its death shows only after an Update.
    mDef.Set(e.mCrossFadeDuration, 10);
    ZelParticleSystem* system = Make();
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->mEmitterList.IsEmpty());
    EXPECT_FALSE(system->mDead);
    system->Update();
    EXPECT_TRUE(system->mDead);
}

TEST_F(ParticleTest, MoveCarriesParticlesUnlessTheyDontFollow)
{
    ZelEmitterDefinition& follows = mDef.Single();
    ZelEmitterDefinition& stays = mDef.Single();
    mDef.Flag(stays, PARTICLE_PARTICLES_DONT_FOLLOW);
    (void)follows;
    ZelParticleSystem* system = Make(5, 5);
    std::vector<ZelParticleEmitter*> emitters = Emitters(system);
    ZelParticle* a = Particles(emitters[0])[0];
    ZelParticle* b = Particles(emitters[1])[0];
    EXPECT_FLOAT_EQ(a->mPosition.mX, 5);
    // Moving to the position it already has must not shift anything.
    system->SystemMove(5, 5);
    EXPECT_FLOAT_EQ(a->mPosition.mX, 5);
    // Particles that follow are shifted by the distance moved, 15 - 5 = 10, so a goes from 5 to
    // 15. The other emitter moves as well, but b keeps its own position.
    system->SystemMove(15, 5);
    EXPECT_FLOAT_EQ(emitters[0]->mPosition.mX, 15);
    EXPECT_FLOAT_EQ(emitters[1]->mPosition.mX, 15);
    EXPECT_FLOAT_EQ(a->mPosition.mX, 15);
    EXPECT_FLOAT_EQ(a->mPosition.mY, 5);
    EXPECT_FLOAT_EQ(b->mPosition.mX, 5);
}

TEST_F(ParticleTest, AdaptiveFrameRateGivesThreeTicksPerStep)
{
    testsupport::AppEnvironment env;
    testsupport::TestApp app;
    mDef.Emitter();
    ZelParticleSystem* system = Make();
    ZelParticleEmitter* emitter = Emitters(system)[0];
    system->Update();
    EXPECT_EQ(emitter->mEmitterAge, 1);
    app.mAdaptive = true;
    system->Update();
    // One update now counts three ticks, 1 + 3 = 4. Freezing then takes precedence over the
    // adaptive rate, and the age stays at 4.
    EXPECT_EQ(emitter->mEmitterAge, 4);
    system->mFrozen = true;
    system->Update();
    EXPECT_EQ(emitter->mEmitterAge, 4);
}

TEST_F(ParticleTest, OverloadIsMoreThanAHundredAndKillsOnlyWillingSystems)
{
    ZelEmitterDefinition& e = mDef.Emitter();
    mDef.Set(e.mSpawnMinActive, 100);
    ZelParticleSystem* hundred = Make();
    EXPECT_EQ(mHolder.mParticles.mLiveCount, 100u);
    EXPECT_FALSE(mHolder.IsOverLoaded());
    // Launches the 101st particle directly, since the emitter already has its minimum of 100 and
    // the limit lies between these two counts.
    Emitters(hundred)[0]->SpawnParticle(0, 1);
    EXPECT_TRUE(mHolder.IsOverLoaded());

    particletest::TestParticleDef willing;
    willing.Flag(willing.Emitter(), PARTICLE_DIE_IF_OVERLOADED);
    ZelParticleSystem* dead =
        mHolder.AllocParticleSystemFromDef(0, 0, 0, willing.Get(), PARTICLE_MELON_IMPACT);
    // A system stopped by overload is not reported as null: it comes back already dead and without
    // emitters, so testing the pointer alone does not show that it runs.
    ASSERT_NE(dead, nullptr);
    EXPECT_TRUE(dead->mDead);
    EXPECT_TRUE(dead->mEmitterList.IsEmpty());
    particletest::TestParticleDef plain;
    plain.Emitter();
    ZelParticleSystem* alive =
        mHolder.AllocParticleSystemFromDef(0, 0, 0, plain.Get(), PARTICLE_MELON_IMPACT);
    EXPECT_FALSE(alive->mDead);
    EXPECT_EQ(alive->mEmitterList.GetSize(), 1);
}

TEST_F(ParticleTest, FullPoolsRefuseWithoutOverrunOrSharedAllocators)
{
    const int sharedAllocators = gNumGobalAllocators;
    // Three emitters each: the emitter pool takes 341 such systems, not a 342nd.
    for (int i = 0; i < 3; ++i)
        mDef.Emitter();
    int made = 0;
    while (Make() != nullptr)
        ++made;
    // 341 * 3 = 1023 emitters leave one slot of 1024, too few for another three. The live count
    // below also shows that the refused system holds on to no emitter.
    EXPECT_EQ(made, 341);
    EXPECT_EQ(mHolder.mEmitters.mLiveCount, 1023u);
    particletest::TestParticleDef one;
    one.Emitter();
    // The single slot left is enough for one emitter, and the next request finds none.
    EXPECT_NE(mHolder.AllocParticleSystemFromDef(0, 0, 0, one.Get(), PARTICLE_MELON_IMPACT),
              nullptr);
    EXPECT_EQ(mHolder.AllocParticleSystemFromDef(0, 0, 0, one.Get(), PARTICLE_MELON_IMPACT),
              nullptr);

    // The system pool: definitions without emitters fill it to its 1024 slots.
    particletest::TestParticleDef none;
    // The systems made above still hold their slots, so this loop fills only what they left and
    // ends at the first null.
    while (mHolder.AllocParticleSystemFromDef(0, 0, 0, none.Get(), PARTICLE_MELON_IMPACT) !=
           nullptr) {}
    EXPECT_EQ(mHolder.mParticleSystems.mLiveCount, 1024u);
    EXPECT_EQ(gNumGobalAllocators, sharedAllocators);
}

TEST_F(ParticleTest, FullParticlePoolLaunchesFewer)
{
    ZelEmitterDefinition& e = mDef.Emitter();
    mDef.Set(e.mSpawnMinActive, 700);
    ZelParticleSystem* a = Make();
    ZelParticleSystem* b = Make();
    EXPECT_EQ(Emitters(a)[0]->mParticleList.GetSize(), 700);
    // The first system took 700 of the 1024 slots, which leaves 324. Running out of particles
    // shortens a launch, whereas running out of emitters refuses the whole system.
    EXPECT_EQ(Emitters(b)[0]->mParticleList.GetSize(), 324);
    EXPECT_EQ(mHolder.mParticles.mLiveCount, 1024u);
    EXPECT_EQ(Emitters(b)[0]->SpawnParticle(0, 1), nullptr);
    b->Update();
    EXPECT_EQ(mHolder.mParticles.mLiveCount, 1024u);
    a->ParticleSystemDie();
    // The death of a freed its 700 slots at once, so b can launch the missing 376 and reach its
    // minimum.
    b->Update();
    EXPECT_EQ(Emitters(b)[0]->mParticleList.GetSize(), 700);
}

// A span of one tick has a last age of 0, so dividing age by last age would be 0 / 0. The time has
// to be a plain 0, or a NaN would spread into the values sampled from ramps.
TEST_F(ParticleTest, OneTickSpansHaveTheTimeZero)
{
    ZelEmitterDefinition& e = mDef.Emitter();
    mDef.Set(e.mSystemDuration, 1);
    mDef.Set(e.mSpawnMinActive, 1);
    mDef.Set(e.mParticleDuration, 0.5f); // truncated to 0, so one tick
    mDef.Ramp(e.mParticleAlpha, 0.25f, 1);
    mDef.Flag(e, PARTICLE_SYSTEM_LOOPS);
    ZelParticleSystem* system = Make();
    ZelParticleEmitter* emitter = Emitters(system)[0];
    EXPECT_EQ(emitter->mEmitterDuration, 1);
    EXPECT_FLOAT_EQ(emitter->mEmitterTime, 0);
    ZelParticle* p = First(system);
    EXPECT_EQ(p->mLifetime, 1);
    EXPECT_FLOAT_EQ(p->mTime, 0);
    ParticleRenderParams r;
    ZelParticleEmitter::GetRenderParams(p, &r);
    EXPECT_FLOAT_EQ(r.mAlpha, 0.25f * 255);
    // The ID is taken before the update because p may afterwards point to a freed or reused slot,
    // while an outdated ID looks up as null.
    const ParticleID first = mHolder.mParticles.DataArrayGetID(p);
    system->Update(); // the one-tick particle ends, a new one takes its place
    EXPECT_EQ(mHolder.mParticles.DataArrayTryToGet(first), nullptr);
    EXPECT_EQ(emitter->mParticleList.GetSize(), 1);
    EXPECT_FLOAT_EQ(emitter->mEmitterTime, 0);
}

TEST(ParticleEffectSystemTest, UpdateSkipsAttachedAndTheQueueFreesDead)
{
    particletest::TestParticleDef def;
    def.Emitter();
    EffectSystem effects;
    effects.EffectSystemInitialize();
    // Valid only until EffectSystemDispose, so the final check reads the pointer in effects and
    // not this reference.
    ZelParticleHolder& holder = *effects.mParticleHolder;
    EXPECT_EQ(holder.mParticles.mSlotCount, 1024u);
    ZelParticleSystem* free =
        holder.AllocParticleSystemFromDef(0, 0, 0, def.Get(), PARTICLE_MELON_IMPACT);
    ZelParticleSystem* attached =
        holder.AllocParticleSystemFromDef(0, 0, 0, def.Get(), PARTICLE_MELON_IMPACT);
    attached->mIsAttached = true;
    const ParticleSystemID attachedID = holder.mParticleSystems.DataArrayGetID(attached);
    effects.Update();
    // Each system here has one emitter, so the age of the list's head tells how many ticks the
    // system has run. It needs a living emitter, so it is called before the death below.
    auto age = [&](ZelParticleSystem* s) {
        return holder.mEmitters.DataArrayGet(s->mEmitterList.GetHead())->mEmitterAge;
    };
    EXPECT_EQ(age(free), 1);
    EXPECT_EQ(age(attached), 0);
    effects.ProcessDeleteQueue();
    EXPECT_EQ(holder.mParticleSystems.mLiveCount, 2u);
    attached->ParticleSystemDie();
    // Only the emitter of the other system is left, while the dead system still occupies its slot
    // until the queue is processed.
    EXPECT_EQ(holder.mEmitters.mLiveCount, 1u);
    effects.ProcessDeleteQueue();
    EXPECT_EQ(holder.mParticleSystems.DataArrayTryToGet(attachedID), nullptr);
    EXPECT_EQ(holder.mParticleSystems.mLiveCount, 1u);
    // Empties the pools but keeps the holder, which can allocate again right afterwards.
    effects.EffectSystemFreeAll();
    EXPECT_EQ(holder.mParticleSystems.mLiveCount + holder.mEmitters.mLiveCount +
                  holder.mParticles.mLiveCount,
              0u);
    EXPECT_NE(holder.AllocParticleSystemFromDef(0, 0, 0, def.Get(), PARTICLE_MELON_IMPACT),
              nullptr);
    effects.EffectSystemDispose();
    EXPECT_EQ(effects.mParticleHolder, nullptr);
}

} // namespace
