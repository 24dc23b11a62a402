// A whole board frame at 960x640 (KOVA_BENCH_SIZE=480x320 for the small screen) drawn with the
// generated bundle's own pictures through the game's drawing (the board as its widget draws it: backdrop, 45 plants, 60 zombies, 100
// projectiles, 20 coins and the interface), against the same frame's quads drawn straight: each
// of the frame's draw calls replayed with its texture, blending and vertices and nothing else.
// Frames alternate; the medians and the median ratio are printed, with the 33 ms frame budget.
// Then the software renderer's fill, which the straight draws leave: the screens each draw covers
// (overdraw counted) and what each costs drawn alone.
// bench-links: game
#include <GLES/gl.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/VertexBatch.h"
#include "framework/resources/ResourceManager.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ReanimatorCache.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/DefinitionTables.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ReanimatorDefinition.h"
#include "game/effects/ZelDebug.h"
#include "game/objects/Coin.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"
#include "game/zombies/Zombie.h"
#include "platform/Folders.h"
#include "tests/bench/BoardScene.h"
#include "tests/bench/FramePairs.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/GeneratedBundle.h"
#include "tests/support/TestApp.h"

namespace {

constexpr double kFrameBudgetMs = 33.0;

struct ScreenSize {
    int width, height;
    const char* prefix;
};

const ScreenSize& Size()
{
    static const ScreenSize size = [] {
        const char* wanted = std::getenv("KOVA_BENCH_SIZE");
        if (wanted != nullptr && std::strcmp(wanted, "480x320") == 0)
            return ScreenSize{480, 320, "480x320/"};
        return ScreenSize{960, 640, "960x640/"};
    }();
    return size;
}

// One draw call of the game's frame, as the GL saw it.
struct Draw {
    GLenum mode = GL_TRIANGLES;
    GLsizei count = 0;
    size_t first = 0; // into the recorded vertices
    bool textured = false;
    GLint texture = 0;
    bool colorArray = false;
    GLfloat color[4] = {1, 1, 1, 1};
    bool blend = true;
    GLint blendSrc = GL_ONE, blendDst = GL_ONE_MINUS_SRC_ALPHA;
};

// What the renderer's cached state says the GL holds; put back after a replay.
struct GLState {
    GLint texture = 0;
    GLboolean textured = GL_FALSE, texCoords = GL_FALSE, colorArray = GL_FALSE, blend = GL_TRUE;
    GLfloat color[4] = {1, 1, 1, 1};
    GLint blendSrc = GL_ONE, blendDst = GL_ONE_MINUS_SRC_ALPHA;

    void Save()
    {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        textured = glIsEnabled(GL_TEXTURE_2D);
        texCoords = glIsEnabled(GL_TEXTURE_COORD_ARRAY);
        colorArray = glIsEnabled(GL_COLOR_ARRAY);
        blend = glIsEnabled(GL_BLEND);
        glGetFloatv(GL_CURRENT_COLOR, color);
        glGetIntegerv(GL_BLEND_SRC, &blendSrc);
        glGetIntegerv(GL_BLEND_DST, &blendDst);
    }
    static void Enable(GLenum cap, bool on, bool client)
    {
        if (client)
            on ? glEnableClientState(cap) : glDisableClientState(cap);
        else
            on ? glEnable(cap) : glDisable(cap);
    }
    void Restore() const
    {
        glBindTexture(GL_TEXTURE_2D, GLuint(texture));
        Enable(GL_TEXTURE_2D, textured, false);
        Enable(GL_TEXTURE_COORD_ARRAY, texCoords, true);
        Enable(GL_COLOR_ARRAY, colorArray, true);
        Enable(GL_BLEND, blend, false);
        glColor4f(color[0], color[1], color[2], color[3]);
        glBlendFunc(GLenum(blendSrc), GLenum(blendDst));
        glVertexPointer(2, GL_SHORT, sizeof(Kova::BatchVertex), &Kova::Vertices[0].x);
        glColorPointer(4, GL_UNSIGNED_BYTE, 4, Kova::VertexColors);
        glTexCoordPointer(2, GL_SHORT, sizeof(Kova::BatchVertex), &Kova::Vertices[0].u);
    }
};

struct Recording {
    bool on = false;
    size_t foreign = 0; // draws not from the batch, which cannot be replayed
    std::vector<Draw> draws;
    std::vector<Kova::BatchVertex> vertices;
    std::vector<uint32_t> colors;
    GLState after;
};
Recording gRecording;

using DrawArraysProc = void (*)(GLenum, GLint, GLsizei);
DrawArraysProc RealDrawArrays()
{
    static const auto proc = reinterpret_cast<DrawArraysProc>(dlsym(RTLD_NEXT, "glDrawArrays"));
    return proc;
}

void Record(GLenum mode, GLint first, GLsizei count)
{
    GLvoid* pointer = nullptr;
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &pointer);
    if (pointer != &Kova::Vertices[0].x || first != 0) {
        ++gRecording.foreign;
        return;
    }
    Draw d;
    d.mode = mode;
    d.count = count;
    d.first = gRecording.vertices.size();
    d.textured = glIsEnabled(GL_TEXTURE_2D);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &d.texture);
    d.colorArray = glIsEnabled(GL_COLOR_ARRAY);
    glGetFloatv(GL_CURRENT_COLOR, d.color);
    d.blend = glIsEnabled(GL_BLEND);
    glGetIntegerv(GL_BLEND_SRC, &d.blendSrc);
    glGetIntegerv(GL_BLEND_DST, &d.blendDst);
    gRecording.vertices.insert(gRecording.vertices.end(), Kova::Vertices, Kova::Vertices + count);
    gRecording.colors.insert(gRecording.colors.end(), Kova::VertexColors,
                             Kova::VertexColors + count);
    gRecording.draws.push_back(d);
}

} // namespace

// Every draw of the process passes here: recorded while a recording is on, then drawn.
extern "C" void glDrawArrays(GLenum mode, GLint first, GLsizei count)
{
    if (gRecording.on)
        Record(mode, first, count);
    RealDrawArrays()(mode, first, count);
}

namespace {

struct Scene : bench::BoardScene {
    Scene()
        : bench::BoardScene(Size().width, Size().height)
    {
    }
    bool loaded = false;
};

Scene& TheScene()
{
    static Scene* scene = [] {
        auto* s = new Scene;
        TurvApp* app = s->world.mApp.get();
        app->mAppRandSeed = 0;
        Kova::KovaAppBase::mResPathPrefix = Size().prefix;
        // The animations' places scale with the layout, as the game's start sets them to.
        gReanimInvertAndScale = [](float v) { return Kova::InvertAndScale(v); };
        app->mLocale = "zh-Hans"; // the generated bundle's game fonts live in its folder
        Kova::ResourceManager* manager = app->mResourceManager;
        manager->ReadAllMaps();
        gExtractResourcesByName = Kova::ExtractResourcesByName;
        s->loaded = true;
        for (const char* group : {"LoadingImages", "LoadingFonts", "DelayLoad_Background1"})
            if (!ZelLoadResources(*manager, group, true)) {
                std::printf("%s: %s\n", group, manager->GetErrorText().c_str());
                s->loaded = false;
            }

        // A day level as the scenario runner sets one up.
        s->MakeBoard(4);
        s->Crowd(8, 4);
        for (int i = 0; i < 100; ++i)
            s->board->AddProjectile(100 + (i * 53) % 600, 80 + (i % 5) * 85,
                                    Board::MakeRenderOrder(305000, i % 5, 0), i % 5,
                                    ProjectileType(0));
        return s;
    }();
    return *scene;
}

void DrawGameFrame(Scene& s)
{
    Kova::BeginFrame();
    {
        Kova::Graphics g;
        s.board->Draw(&g);
    }
    Kova::EndFrame();
    glFinish();
}

// The game's frame again, its draws recorded; the GL state it leaves is what the renderer's
// cache holds from then on.
void RecordFrame(Scene& s)
{
    gRecording.draws.clear();
    gRecording.vertices.clear();
    gRecording.colors.clear();
    gRecording.foreign = 0;
    gRecording.on = true;
    DrawGameFrame(s);
    gRecording.on = false;
    gRecording.after.Save();
}

constexpr size_t kAllDraws = size_t(-1), kNoDraw = size_t(-2);

// The recorded frame's draws replayed, or only the one of index only (none for kNoDraw).
void DrawStraight(size_t only = kAllDraws)
{
    Kova::BeginFrame();
    Kova::FlushGraphics();
    const Recording& r = gRecording;
    glVertexPointer(2, GL_SHORT, sizeof(Kova::BatchVertex), &r.vertices[0].x);
    glTexCoordPointer(2, GL_SHORT, sizeof(Kova::BatchVertex), &r.vertices[0].u);
    glColorPointer(4, GL_UNSIGNED_BYTE, 4, r.colors.data());
    const Draw* last = nullptr;
    for (size_t i = 0; i < r.draws.size(); ++i) {
        const Draw& d = r.draws[i];
        if (only != kAllDraws && i != only)
            continue;
        if (!last || d.textured != last->textured) {
            GLState::Enable(GL_TEXTURE_2D, d.textured, false);
            GLState::Enable(GL_TEXTURE_COORD_ARRAY, d.textured, true);
        }
        if (d.textured && (!last || d.texture != last->texture))
            glBindTexture(GL_TEXTURE_2D, GLuint(d.texture));
        if (!last || d.colorArray != last->colorArray)
            GLState::Enable(GL_COLOR_ARRAY, d.colorArray, true);
        if (!d.colorArray)
            glColor4f(d.color[0], d.color[1], d.color[2], d.color[3]);
        if (!last || d.blend != last->blend)
            GLState::Enable(GL_BLEND, d.blend, false);
        if (!last || d.blendSrc != last->blendSrc || d.blendDst != last->blendDst)
            glBlendFunc(GLenum(d.blendSrc), GLenum(d.blendDst));
        RealDrawArrays()(d.mode, GLint(d.first), d.count);
        last = &d;
    }
    r.after.Restore();
    Kova::EndFrame();
    glFinish();
}

// Screen pixels the recorded triangles cover, overdraw counted, each vertex held to the screen
// (exact for the upright quads that make most of the frame); vertices are in sixteenths of a pixel
// of the unrotated layout.
double CoveredPixels(const Draw& d)
{
    if (d.mode != GL_TRIANGLES)
        return 0;
    const double w = Size().width * 16.0, h = Size().height * 16.0;
    double area = 0;
    for (GLsizei i = 0; i + 2 < d.count; i += 3) {
        double x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            const Kova::BatchVertex& v = gRecording.vertices[d.first + size_t(i + k)];
            x[k] = std::clamp(double(v.x), 0.0, w);
            y[k] = std::clamp(double(v.y), 0.0, h);
        }
        area += std::abs((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])) / 2;
    }
    return area / 256;
}

bench::FramePairs gPairs;

// What each draw of the straight frame costs alone: the median of its frames less the median of
// frames that draw nothing (the clear and the present); in milliseconds.
std::vector<double> gDrawCosts;
double gEmptyFrameMs = 0;

double MedianFrameMs(size_t only)
{
    std::vector<double> times;
    for (int i = 0; i < 15; ++i) {
        const auto start = std::chrono::steady_clock::now();
        DrawStraight(only);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    return bench::Median(times);
}

void MeasureDrawCosts()
{
    gEmptyFrameMs = MedianFrameMs(kNoDraw);
    gDrawCosts.clear();
    for (size_t i = 0; i < gRecording.draws.size(); ++i)
        gDrawCosts.push_back(MedianFrameMs(i) - gEmptyFrameMs);
}

bool Ready(benchmark::State& state, testsupport::GLTestContext& ctx)
{
    if (!ctx.Ok()) {
        state.SkipWithError(("no headless GL: " + ctx.Error()).c_str());
        return false;
    }
    Kova::SetWorldRotation(90);
    Kova::InitGraphics();
    if (!TheScene().loaded) {
        state.SkipWithError("the bundle's groups did not load");
        return false;
    }
    return true;
}

void BM_BoardFrame_GameDrawing(benchmark::State& state)
{
    testsupport::GLTestContext& ctx =
        testsupport::GLTestContext::Shared(Size().height, Size().width);
    if (!Ready(state, ctx))
        return;
    Scene& s = TheScene();
    for (int i = 0; i < 3; ++i) // the reanimation cache and the driver warm up
        DrawGameFrame(s);
    RecordFrame(s);
    if (!bench::DrawAlike(
            ctx, [&] { DrawGameFrame(s); }, [&] { RecordFrame(s); }, [] { DrawStraight(); }))
        state.SkipWithError("the straight draws do not show the game's frame");
    gPairs.Run(
        state, [&] { DrawGameFrame(s); }, [&] { RecordFrame(s); }, [] { DrawStraight(); });
    MeasureDrawCosts();
    state.counters["draw_calls"] = double(gRecording.draws.size());
    state.counters["unblended"] = double(std::count_if(
        gRecording.draws.begin(), gRecording.draws.end(), [](const Draw& d) { return !d.blend; }));
    state.counters["vertices"] = double(gRecording.vertices.size());
    double covered = 0, unblendedCovered = 0;
    for (const Draw& d : gRecording.draws) {
        covered += CoveredPixels(d);
        if (!d.blend)
            unblendedCovered += CoveredPixels(d);
    }
    state.counters["screens_filled"] = covered / (Size().width * Size().height);
    state.counters["screens_unblended"] = unblendedCovered / (Size().width * Size().height);
}

BENCHMARK(BM_BoardFrame_GameDrawing)->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double game = bench::Median(gPairs.mSubject) * 1000;
    std::printf("board frame at %dx%d with the bundle's pictures (%zu draw calls, %zu vertices, "
                "%zu unrecorded): game's drawing %.3f ms, straight draws %.3f ms (medians of %zu "
                "frames), median ratio %.2f; frame budget %.0f ms: %s\n",
                Size().width, Size().height, gRecording.draws.size(), gRecording.vertices.size(),
                gRecording.foreign, game, bench::Median(gPairs.mBaseline) * 1000,
                gPairs.mSubject.size(), bench::Median(gPairs.mRatios), kFrameBudgetMs,
                game <= kFrameBudgetMs ? "inside" : "over");
    std::printf("the straight frame draw by draw, each alone (medians of 15 frames, less %.3f ms "
                "for a frame that draws nothing):\n",
                gEmptyFrameMs);
    for (size_t i = 0; i < gDrawCosts.size(); ++i) {
        const Draw& d = gRecording.draws[i];
        std::printf("  draw %zu: %d vertices, %s, %.2f screens covered, %.3f ms\n", i, int(d.count),
                    d.blend ? "blended" : "unblended",
                    CoveredPixels(d) / (Size().width * Size().height), gDrawCosts[i]);
    }
    std::fflush(stdout);
    std::_Exit(0); // the scene lives to the end of the process
}
