// One frame of 300 running animations of 20 image tracks each, updated and drawn on the
// headless context, against the same 6,000 quads at the same matrices blitted straight through
// the drawing context. The two are timed frame by frame in alternation; the median of the
// per-frame ratios is reported.
// bench-links: game
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelMath.h"
#include "tests/bench/FramePairs.h"

namespace {

constexpr int kReanims = 300;
constexpr int kTracks = 20;
constexpr int kKeyFrames = 24;
constexpr int kSize = 16;
constexpr int kColumns = 15; // reanimations per row of the grid

using bench::Quad;

struct Scene {
    std::array<std::unique_ptr<Kova::Image>, 4> images;
    std::vector<std::vector<ReanimatorTransform>> frames;
    std::vector<std::string> names;
    std::vector<ReanimatorTrack> tracks;
    ReanimatorDefinition definition{};
    ReanimationParams table[1] = {{0, "reanim/bench.reanim", 0}};
    EffectSystem effects;
    std::vector<Reanimation*> reanims;
    std::vector<Quad> quads;
};

Scene& TheScene()
{
    static Scene* scene = [] {
        auto* s = new Scene;
        const testsupport::RGBA colours[4] = {
            {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
        for (int i = 0; i < 4; ++i) {
            auto px = testsupport::SolidPixels(kSize, kSize, colours[i]);
            s->images[size_t(i)] =
                std::make_unique<Kova::Image>(PixelFormat_RGBA8888, kSize, kSize, px.data());
        }
        // Each track circles, turns and breathes at its own pace.
        for (int t = 0; t < kTracks; ++t) {
            s->names.push_back("track" + std::to_string(t));
            std::vector<ReanimatorTransform> keys;
            for (int k = 0; k < kKeyFrames; ++k) {
                const float phase = 6.2831853f * float(k) / kKeyFrames + float(t);
                const float angle = 15.0f * std::sin(phase);
                const float scale = 0.75f + 0.25f * std::cos(phase);
                keys.push_back({float(t % 5) * 3 + 2 * std::cos(phase),
                                float(t / 5) * 4 + 2 * std::sin(phase), angle, angle, scale, scale,
                                0, 1, s->images[size_t(t % 4)].get(), nullptr, ""});
            }
            s->frames.push_back(std::move(keys));
        }
        for (int t = 0; t < kTracks; ++t) {
            s->tracks.push_back({ReanimatorTrackNameToId(s->names[size_t(t)].c_str()),
                                 s->names[size_t(t)].c_str(), s->frames[size_t(t)].data(),
                                 kKeyFrames});
        }
        s->definition = {s->tracks.data(), kTracks, 12.0f, nullptr};
        ReanimatorLoadDefinitions(s->table, 1);
        gReanimatorDefArray[0] = s->definition;
        s->effects.EffectSystemInitialize();
        for (int r = 0; r < kReanims; ++r) {
            Reanimation* reanim = s->effects.mReanimationHolder->AllocReanimation(
                float(r % kColumns) * 21, float(r / kColumns) * 24, 0, 0);
            reanim->mLoopType = REANIM_LOOP;
            reanim->mAnimTime = float(r % 97) / 97.0f;
            s->reanims.push_back(reanim);
        }
        return s;
    }();
    return *scene;
}

// The quads the animations draw in their present state, worked out as the drawing does.
void CaptureQuads(Scene& s)
{
    s.quads.clear();
    for (Reanimation* reanim : s.reanims) {
        for (int t = 0; t < kTracks; ++t) {
            ReanimatorTransform key;
            reanim->GetCurrentTransform(t, &key);
            Kova::KovaMatrix3 m;
            Reanimation::MatrixFromTransform(key, m);
            Kova::KovaMatrix3 offset;
            offset.LoadIdentity();
            KovaMatrix3Translation(offset, kSize * 0.5f, kSize * 0.5f);
            KovaMatrix3Multiply(m, m, offset);
            KovaMatrix3Multiply(m, reanim->mOverlayMatrix, m);
            s.quads.push_back(
                {key.mImage, m, Kova::TRect<int>(0, 0, kSize, kSize), Kova::Color::White});
        }
    }
}

void DrawReanimations(Scene& s, bool update)
{
    Kova::BeginFrame();
    if (update)
        s.effects.Update();
    Kova::Graphics g;
    for (Reanimation* reanim : s.reanims)
        reanim->Draw(&g);
    Kova::EndFrame();
    glFinish();
}

bench::FramePairs gPairs;

// Each iteration is one pair of frames: the animations, then the same quads. The benchmark's
// own time is the animation frame's.
void BM_ReanimationFrame(benchmark::State& state)
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    if (!ctx.Ok()) {
        state.SkipWithError(("no headless GL: " + ctx.Error()).c_str());
        return;
    }
    Scene& s = TheScene();
    Kova::InitGraphics();
    gPairs.Run(
        state, [&] { DrawReanimations(s, true); }, [&] { CaptureQuads(s); },
        [&] { bench::DrawQuads(s.quads); });
    state.SetItemsProcessed(state.iterations() * kReanims * kTracks);
}

BENCHMARK(BM_ReanimationFrame)
    ->UseManualTime()
    ->Repetitions(5)
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

// Both paths must draw the same picture, or the comparison means nothing.
bool SameFrames()
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    if (!ctx.Ok())
        return true;
    Scene& s = TheScene();
    Kova::InitGraphics();
    return bench::DrawAlike(
        ctx, [&] { DrawReanimations(s, false); }, [&] { CaptureQuads(s); },
        [&] { bench::DrawQuads(s.quads); });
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
        const double reanim = bench::Median(gPairs.mSubject) * 1000;
        std::printf("frame of %d animations x %d tracks: reanimations %.2f ms, the same %d quads "
                    "straight %.2f ms, median ratio %.2f over %zu alternating pairs (30 fps "
                    "budget 33.33 ms: %s)\n",
                    kReanims, kTracks, reanim, kReanims * kTracks,
                    bench::Median(gPairs.mBaseline) * 1000, bench::Median(gPairs.mRatios),
                    gPairs.mRatios.size(), reanim <= 1000.0 / 30 ? "inside" : "over");
    }
    return 0;
}
