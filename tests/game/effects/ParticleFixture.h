// Particle definitions built in memory for tests, with the loader's defaults, and a holder with
// lookups of a system's emitters and an emitter's particles.
#pragma once

#include "game/effects/ZelCurves.h"
#include "game/effects/ZelParticle.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace particletest {

class TestParticleDef {
public:
    static constexpr int kMaxEmitters = 8;

    // An emitter as the loader leaves one whose file sets nothing: a box of no size, lifetime
    // 100, no spawning limits, white.
    ZelEmitterDefinition& Emitter(const char* name = "")
    {
        ZelEmitterDefinition& e = mEmitters[mCount];
        ZelEmitterDefinitionConstructor(&e);
        e.mName = name;
        e.mParticleFields = mParticleFields[mCount];
        e.mSystemFields = mSystemFields[mCount];
        ++mCount;
        Default(e.mSpawnMinActive, -1);
        Default(e.mSpawnMaxActive, -1);
        Default(e.mSpawnMaxLaunched, -1);
        Default(e.mParticleDuration, 100);
        for (FloatParameterTrack* t :
             {&e.mSystemRed, &e.mSystemGreen, &e.mSystemBlue, &e.mSystemAlpha, &e.mSystemBrightness,
              &e.mParticleRed, &e.mParticleGreen, &e.mParticleBlue, &e.mParticleAlpha,
              &e.mParticleBrightness, &e.mParticleScale, &e.mParticleStretch})
            Default(*t, 1);
        return e;
    }
    // One particle at the emitter, kept alive: at least and at most one active.
    ZelEmitterDefinition& Single(const char* name = "")
    {
        ZelEmitterDefinition& e = Emitter(name);
        Set(e.mSpawnMinActive, 1);
        Set(e.mSpawnMaxActive, 1);
        Set(e.mParticleDuration, 1000);
        return e;
    }

    // A track that counts as set, of one value or a range chosen by the interpolation value.
    void Set(FloatParameterTrack& track, float value) { Range(track, value, value); }
    void Range(FloatParameterTrack& track, float low, float high)
    {
        track = Track({{0, low, high, CURVE_LINEAR, CURVE_LINEAR}});
    }
    // Linear from v0 at time 0 to v1 at time 1.
    void Ramp(FloatParameterTrack& track, float v0, float v1)
    {
        track = Track(
            {{0, v0, v0, CURVE_LINEAR, CURVE_LINEAR}, {1, v1, v1, CURVE_LINEAR, CURVE_LINEAR}});
    }
    // The constant node the loader gives an empty track: a value, but not set.
    void Default(FloatParameterTrack& track, float value)
    {
        track = Track({{0, value, value, CURVE_CONSTANT, CURVE_LINEAR}});
    }
    void Flag(ZelEmitterDefinition& e, int flag) { e.mParticleFlags |= 1u << flag; }

    ParticleField& Field(ZelEmitterDefinition& e, int type, float x, float y)
    {
        ParticleField& f = e.mParticleFields[e.mParticleFieldCount++];
        f = ParticleField{type, {}, {}};
        Set(f.mX, x);
        Set(f.mY, y);
        return f;
    }
    ParticleField& SystemField(ZelEmitterDefinition& e, int type)
    {
        ParticleField& f = e.mSystemFields[e.mSystemFieldCount++];
        f = ParticleField{type, {}, {}};
        return f;
    }

    ZelParticleDefinition* Get()
    {
        mDef.mEmitterDefs = mEmitters;
        mDef.mEmitterDefCount = mCount;
        return &mDef;
    }

private:
    FloatParameterTrack Track(std::vector<FloatParameterTrackNode> nodes)
    {
        mNodes.push_back(std::move(nodes));
        return {mNodes.back().data(), int32_t(mNodes.back().size())};
    }

    std::deque<std::vector<FloatParameterTrackNode>> mNodes;
    ZelEmitterDefinition mEmitters[kMaxEmitters]{};
    ParticleField mParticleFields[kMaxEmitters][kMaxParticleFields]{};
    ParticleField mSystemFields[kMaxEmitters][kMaxParticleFields]{};
    ZelParticleDefinition mDef{};
    int mCount = 0;
};

// A holder with one definition under construction, and lookups into what it runs.
class ParticleScene {
public:
    ParticleScene() { mHolder.InitializeHolder(); }

    ZelParticleSystem* Make(float x = 0, float y = 0)
    {
        return mHolder.AllocParticleSystemFromDef(x, y, 0, mDef.Get(), PARTICLE_MELON_IMPACT);
    }
    std::vector<ZelParticleEmitter*> Emitters(ZelParticleSystem* system)
    {
        std::vector<ZelParticleEmitter*> out;
        for (ZelListIterator i = system->mEmitterList.GetHeadIter(); i != nullptr;)
            out.push_back(mHolder.mEmitters.DataArrayTryToGet(system->mEmitterList.GetNextIter(i)));
        return out;
    }
    std::vector<ZelParticle*> Particles(ZelParticleEmitter* emitter)
    {
        std::vector<ZelParticle*> out;
        for (ZelListIterator i = emitter->mParticleList.GetHeadIter(); i != nullptr;)
            out.push_back(
                mHolder.mParticles.DataArrayTryToGet(emitter->mParticleList.GetNextIter(i)));
        return out;
    }
    ZelParticle* First(ZelParticleSystem* system)
    {
        std::vector<ZelParticle*> p = Particles(Emitters(system).at(0));
        return p.empty() ? nullptr : p[0];
    }

    ZelParticleHolder mHolder;
    TestParticleDef mDef;
};

class ParticleTest : public ::testing::Test, public ParticleScene {};

} // namespace particletest
