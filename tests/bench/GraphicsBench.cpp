// One frame of 1,000 textured quads from 4 textures drawn through the drawing context, against
// the same quads drawn with hand-written minimal GL ES 1.1 calls, on the headless context. The
// texture changes every 10 quads and comes round again every 4 runs of them. The two variants
// run alternately, several times, and the median of the paired ratios is reported, so load that
// drifts during the run weighs on both alike.
#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/VertexBatch.h"
#include "tests/bench/AlternatingPairs.h"
#include "tests/support/GLTestContext.h"

namespace {

constexpr int kQuads = 1000;
constexpr int kRun = 10; // quads in a row from one texture, then the next texture
constexpr int kSize = 16;

struct Scene {
    std::array<std::unique_ptr<Kova::Image>, 4> images;
    std::vector<std::array<int, 2>> positions;
};

Scene& TheScene()
{
    static Scene* scene = [] {
        auto* s = new Scene;
        const testsupport::RGBA colours[4] = {
            {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
        for (int i = 0; i < 4; ++i) {
            auto px = testsupport::SolidPixels(kSize, kSize, colours[i]);
            s->images[i] =
                std::make_unique<Kova::Image>(PixelFormat_RGBA8888, kSize, kSize, px.data());
        }
        for (int q = 0; q < kQuads; ++q)
            s->positions.push_back({(q * 37) % (320 - kSize), (q * 53) % (480 - kSize)});
        return s;
    }();
    return *scene;
}

bool Ready(benchmark::State& state)
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    if (!ctx.Ok()) {
        state.SkipWithError(("no headless GL: " + ctx.Error()).c_str());
        return false;
    }
    TheScene();
    return true;
}

void DrawThroughGraphics(bool finish)
{
    Scene& s = TheScene();
    Kova::BeginFrame();
    Kova::Graphics g;
    for (int q = 0; q < kQuads; ++q)
        g.DrawImage(s.images[(q / kRun) % 4].get(), s.positions[q][0], s.positions[q][1]);
    Kova::EndFrame();
    if (finish)
        glFinish();
}

// What a careful hand-written renderer would do: float client arrays, one bind and one draw
// per run of quads sharing a texture, premultiplied blending, one colour.
void DrawMinimalGL(bool finish)
{
    Scene& s = TheScene();
    static std::vector<float> xy(kRun * 12), uv(kRun * 12);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, 320, 480, 0, 1, -1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glViewport(0, 0, 320, 480);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glColor4ub(255, 255, 255, 255);
    glVertexPointer(2, GL_FLOAT, 0, xy.data());
    glTexCoordPointer(2, GL_FLOAT, 0, uv.data());
    for (int first = 0; first < kQuads; first += kRun) {
        const Kova::Image* img = s.images[(first / kRun) % 4].get();
        glBindTexture(GL_TEXTURE_2D, img->mTexture);
        const float mu = img->mMaxU, mv = img->mMaxV;
        int n = 0;
        for (int q = first; q < first + kRun && q < kQuads; ++q, ++n) {
            const float x = static_cast<float>(s.positions[q][0]);
            const float y = static_cast<float>(s.positions[q][1]);
            const float p[12] = {x,         y, x + kSize, y,         x,         y + kSize,
                                 x + kSize, y, x,         y + kSize, x + kSize, y + kSize};
            const float t[12] = {0, 0, mu, 0, 0, mv, mu, 0, 0, mv, mu, mv};
            std::copy(p, p + 12, &xy[n * 12]);
            std::copy(t, t + 12, &uv[n * 12]);
        }
        glDrawArrays(GL_TRIANGLES, 0, n * 6);
    }
    if (finish)
        glFinish();
}

// The hand-written path leaves GL in a state the renderer's cache does not know about.
void RestoreRenderer()
{
    Kova::InitGraphics();
    glDisableClientState(GL_COLOR_ARRAY);
}

void BM_Frame_Graphics(benchmark::State& state)
{
    if (!Ready(state))
        return;
    RestoreRenderer();
    for (int i = 0; i < 5; ++i)
        DrawThroughGraphics(true); // warm the driver's shader and upload caches
    for (auto _ : state)
        DrawThroughGraphics(state.range(0) != 0);
    state.SetItemsProcessed(state.iterations() * kQuads);
}

void BM_Frame_MinimalGL(benchmark::State& state)
{
    if (!Ready(state))
        return;
    for (int i = 0; i < 5; ++i)
        DrawMinimalGL(true);
    for (auto _ : state)
        DrawMinimalGL(state.range(0) != 0);
    state.SetItemsProcessed(state.iterations() * kQuads);
    RestoreRenderer();
}

// Argument 1: the frame ends with glFinish, so it includes the rasterising. Frames that do not
// wait pile up in the driver's queue and mostly measure its back-pressure, which also skews
// whichever benchmark runs next; they are not measured.
BENCHMARK(BM_Frame_Graphics)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_Frame_MinimalGL)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

constexpr int kPairs = 7; // alternations of the two variants

} // namespace

// Both paths must draw the same picture, or the comparison means nothing.
bool SameFrames()
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    if (!ctx.Ok())
        return true;
    RestoreRenderer();
    DrawThroughGraphics(true);
    const testsupport::Frame a = ctx.ReadScreen();
    DrawMinimalGL(true);
    const testsupport::Frame b = ctx.ReadScreen();
    RestoreRenderer();
    size_t differing = 0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i)
        if (std::abs(a.rgba[i] - b.rgba[i]) > 2)
            ++differing;
    if (differing != 0 || a.rgba.empty())
        std::printf("warning: the two paths differ in %zu channel values\n", differing);
    return differing == 0;
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!SameFrames())
        return 1;
    bench::PairedRatioReporter reporter("BM_Frame_Graphics/", "BM_Frame_MinimalGL/");
    reporter.RunAlternately(kPairs);
    char what[64];
    std::snprintf(what, sizeof what, "frame of %d quads", kQuads);
    reporter.PrintRatio(what, "Kova::Graphics", "minimal GL");
    benchmark::Shutdown();
    return 0;
}
