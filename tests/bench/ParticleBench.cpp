// One frame of 30 running particle systems with 1,000 live particles in all, updated and drawn
// on the headless context, against the same 1,000 quads at the same matrices and colours
// blitted straight through the drawing context. The two are timed frame by frame in
// alternation; the median of the per-frame ratios is reported.
// bench-links: game
#include <cstdio>
#include <memory>
#include <vector>

#include "game/effects/EffectSystem.h"
#include "game/effects/ZelMath.h"
#include "tests/bench/FramePairs.h"
#include "tests/game/effects/ParticleFixture.h"

namespace {

constexpr int kSystems = 30;
constexpr int kParticles = 1000;
constexpr int kCel = 16;
constexpr int kCels = 4;

struct Scene {
    std::vector<unsigned char> pixels;
    std::unique_ptr<Kova::Image> image;
    particletest::TestParticleDef defs[kSystems];
    EffectSystem effects;
    std::vector<ZelParticleSystem*> systems;
    std::vector<bench::Quad> quads;
};

// Each system keeps its share of the particles alive: they rise from a ring, spin, grow and
// fade over 80 ticks, and new ones take the places of those that end.
Scene& TheScene()
{
    static Scene* scene = [] {
        auto* s = new Scene;
        s->pixels = testsupport::StripPixels(
            kCel, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 160}});
        s->image = std::make_unique<Kova::Image>(PixelFormat_RGBA8888, kCel * kCels, kCel,
                                                 s->pixels.data());
        s->image->mNumCols = kCels;
        s->effects.EffectSystemInitialize();
        for (int i = 0; i < kSystems; ++i) {
            particletest::TestParticleDef& d = s->defs[i];
            ZelEmitterDefinition& e = d.Emitter();
            e.mImage = s->image.get();
            e.mImageCol = i % kCels;
            e.mEmitterType = EMITTER_CIRCLE;
            d.Flag(e, PARTICLE_SYSTEM_LOOPS);
            const int share = kParticles / kSystems + (i < kParticles % kSystems ? 1 : 0);
            d.Set(e.mSpawnMinActive, float(share));
            d.Set(e.mSpawnMaxActive, float(share));
            d.Set(e.mParticleDuration, 80);
            d.Set(e.mEmitterRadius, 12);
            d.Range(e.mLaunchSpeed, 20, 60);
            d.Range(e.mLaunchAngle, 150, 210);
            d.Range(e.mParticleSpinSpeed, -300, 300);
            d.Ramp(e.mParticleScale, 0.5f, 1.25f);
            d.Ramp(e.mParticleAlpha, 1, 0.2f);
            d.Field(e, FIELD_ACCELERATION, 0, -2);
            ZelParticleSystem* system = s->effects.mParticleHolder->AllocParticleSystemFromDef(
                float(30 + (i % 6) * 52), float(60 + (i / 6) * 90), 0, d.Get(),
                PARTICLE_MELON_IMPACT);
            s->systems.push_back(system);
        }
        for (int warm = 0; warm < 100; ++warm) // every system at its running particle count
            s->effects.Update();
        return s;
    }();
    return *scene;
}

// The quads the particles draw in their present state, in their drawing order, worked out as
// the drawing does.
void CaptureQuads(Scene& s)
{
    s.quads.clear();
    ZelParticleHolder& holder = *s.effects.mParticleHolder;
    auto component = [](float v) { return ClampInt(FloatRoundToInt(v), 0, 255); };
    for (ZelParticleSystem* system : s.systems) {
        for (ZelListIterator e = system->mEmitterList.GetHeadIter(); e != nullptr;) {
            ZelParticleEmitter* emitter =
                holder.mEmitters.DataArrayGet(system->mEmitterList.GetNextIter(e));
            for (ZelListIterator i = emitter->mParticleList.GetHeadIter(); i != nullptr;) {
                ZelParticle* p =
                    holder.mParticles.DataArrayGet(emitter->mParticleList.GetNextIter(i));
                ParticleRenderParams r;
                ZelParticleEmitter::GetRenderParams(p, &r);
                bench::Quad q;
                q.image = s.image.get();
                ZelScaleRotateTransformMatrix(q.matrix, r.mPosX, r.mPosY, r.mSpinAngle, r.mScale,
                                              r.mScale * r.mStretch);
                q.src = Kova::TRect<int>(emitter->mDefinition->mImageCol * kCel, 0, kCel, kCel);
                q.color = Kova::Color(component(r.mRed), component(r.mGreen), component(r.mBlue),
                                      component(r.mAlpha));
                s.quads.push_back(q);
            }
        }
    }
}

void DrawParticles(Scene& s, bool update)
{
    Kova::BeginFrame();
    if (update)
        s.effects.Update();
    Kova::Graphics g;
    for (ZelParticleSystem* system : s.systems)
        system->Draw(&g, false);
    Kova::EndFrame();
    glFinish();
}

bench::FramePairs gPairs;

// Each iteration is one pair of frames: the particle systems, then the same quads. The
// benchmark's own time is the particle frame's.
void BM_ParticleFrame(benchmark::State& state)
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    if (!ctx.Ok()) {
        state.SkipWithError(("no headless GL: " + ctx.Error()).c_str());
        return;
    }
    Scene& s = TheScene();
    Kova::InitGraphics();
    gPairs.Run(
        state, [&] { DrawParticles(s, true); }, [&] { CaptureQuads(s); },
        [&] { bench::DrawQuads(s.quads); });
    state.SetItemsProcessed(state.iterations() * kParticles);
}

BENCHMARK(BM_ParticleFrame)
    ->UseManualTime()
    ->Repetitions(5)
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

// Both paths must draw the same picture of the same number of particles, or the comparison
// means nothing.
bool SameFrames()
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    if (!ctx.Ok())
        return true;
    Scene& s = TheScene();
    Kova::InitGraphics();
    const bool alike = bench::DrawAlike(
        ctx, [&] { DrawParticles(s, false); }, [&] { CaptureQuads(s); },
        [&] { bench::DrawQuads(s.quads); });
    if (s.quads.size() != size_t(kParticles))
        std::printf("warning: %zu particles live, not %d\n", s.quads.size(), kParticles);
    return alike && s.quads.size() == size_t(kParticles);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!SameFrames())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!gPairs.mRatios.empty()) {
        const double ratio = bench::Median(gPairs.mRatios);
        std::printf("frame of %d particle systems with %d particles: systems %.2f ms, the same %d "
                    "quads straight %.2f ms, median ratio %.2f over %zu alternating pairs (target "
                    "at most 1.5: %s)\n",
                    kSystems, kParticles, bench::Median(gPairs.mSubject) * 1000, kParticles,
                    bench::Median(gPairs.mBaseline) * 1000, ratio, gPairs.mRatios.size(),
                    ratio <= 1.5 ? "met" : "missed");
    }
    return 0;
}
