// One board frame through the render list (built, sorted and drawn) with 45 plants, 60 zombies,
// 100 projectiles and 20 coins on the headless context at 480x320, against the same frame's
// pictures drawn straight through the drawing context. Each iteration times one frame of each;
// the medians and the median ratio are printed.
// bench-links: game
#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/VertexBatch.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ReanimatorCache.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/effects/DefinitionTables.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelDrawing.h"
#include "game/objects/Coin.h"
#include "game/objects/Plant.h"
#include "game/objects/Projectile.h"
#include "game/res/Resources.h"
#include "game/zombies/Zombie.h"
#include "platform/Folders.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/GeneratedBundle.h"
#include "tests/support/TestApp.h"

namespace {

// Builds one board scene on first use and times two ways of drawing it, back to back. DrawList
// leaves the order of the pictures to the board; DrawStraight walks the object kinds in a fixed
// order. BM_RenderListFrame warms both up, then adds one entry per pair of frames to the global
// vectors, and main reduces those to medians once the runs are over. Nothing updates the board
// between frames, so both paths face the same objects throughout. The GL context has to be up
// before the scene is built.
struct Picture {
    // Declared before the image because members are initialised in this order: the image's
    // constructor reads these pixels. Destruction runs the other way, so the buffer also outlives
    // the image.
    std::vector<unsigned char> pixels;
    std::unique_ptr<Kova::Image> image;
    Picture(int w, int h, testsupport::RGBA c)
        : pixels(testsupport::SolidPixels(w, h, c))
        , image(std::make_unique<Kova::Image>(PixelFormat_RGBA8888, w, h, pixels.data()))
    {
    }
};

// The app, the board and the image globals hold plain pointers into this struct. It is allocated
// once and never deleted, which keeps those addresses good to the end of the process.
struct Scene {
    testsupport::AppEnvironment env;
    std::unique_ptr<TurvApp> app;
    EffectSystem effects;
    PlayerInfo profile;
    ReanimatorCache cache;
    Picture dozi{747, 320, {60, 140, 60, 255}};
    Picture plant{24, 24, {220, 40, 40, 255}};
    Picture zombie{24, 36, {40, 60, 220, 255}};
    Board* board = nullptr;
};

Scene& TheScene()
{
    // The lambda runs on the first call alone, so repetitions of the benchmark share one board.
    static Scene* scene = [] {
        auto* s = new Scene;
        platform::SetBundleDir(testsupport::GeneratedBundleDir());
        ReanimatorLoadDefinitions(gTurvReanimationArray, kTurvReanimationCount);
        s->app = std::make_unique<TurvApp>();
        s->effects.EffectSystemInitialize();
        s->app->mEffectSystem = &s->effects;
        s->profile.mId = 7;
        s->profile.mLevel = 5;
        s->profile.mFinishedAdventure = 1;
        s->app->mPlayerInfo = &s->profile;
        s->app->mReanimatorCache = &s->cache;
        s->app->mGameMode = GAMEMODE_ADVENTURE;
        s->app->MakeNewBoard();
        s->board = s->app->mBoard;
        s->board->InitLevel();
        s->app->mGameScene = SCENE_PLAYING;
        // Assigned after InitLevel, so nothing the level set-up does to these globals can replace
        // the pictures.
        Kova::IMAGE_BACKGROUND1 = s->dozi.image.get();
        Kova::IMAGE_CACHED_PLANT_00 = s->plant.image.get();
        Kova::IMAGE_CACHED_ZOMBIE_00 = s->zombie.image.get();
        // One plant in each cell of 9 columns by 5 rows: i = 10 gives column 1, row 1, and i = 44
        // the last cell, column 8, row 4.
        Board* b = s->board;
        for (int i = 0; i < 45; ++i)
            b->AddPlant(i % 9, i / 9, SeedType(0), SeedType(-1));
        // Twelve zombies to a row. The x positions run from 300 up to at most 849 and do not
        // repeat, as 37 and 550 share no factor: i = 15 gives 555 % 550 = 5, so x = 305.
        for (int i = 0; i < 60; ++i) {
            Zombie* z = b->AddZombieInRow(ZombieType(0), i % 5, 0);
            z->mX = 300 + (i * 37) % 550;
        }
        // These come straight from the array, so the loop itself has to give each one its row and
        // a render order that agrees with that row.
        for (int i = 0; i < 100; ++i) {
            Projectile* p = b->mProjectiles.DataArrayAlloc();
            p->mRow = i % 5;
            p->mRenderOrder = Board::MakeRenderOrder(305000, p->mRow, 0);
        }
        // The coins lie on one line, x from 100 to 670 in steps of 30.
        for (int i = 0; i < 20; ++i)
            b->AddCoin(100 + i * 30, 100, CoinType(0), CoinMotion(0));
        return s;
    }();
    return *scene;
}

void DrawList(Scene& s)
{
    Kova::BeginFrame();
    {
        // The inner scope destroys the Graphics before EndFrame is called.
        Kova::Graphics g;
        s.board->DrawGameObjects(&g);
    }
    Kova::EndFrame();
    // Waits until GL has finished the frame, so the drawing is charged to this path and does not
    // run on into the timing of the other.
    glFinish();
}

// The same frame's pictures drawn straight, kind by kind, without building or sorting a list:
// the backdrop, the shadows, plants, zombies, projectiles, coins and the interface.
template<typename T, typename Iterate, typename Draw>
void DrawEach(Kova::Graphics& g, Iterate&& iterate, Draw&& draw)
{
    // Null starts the walk; iterate moves the pointer on and returns false at the end. T appears
    // only as this local, so callers must name it, as in DrawEach<Zombie>. EndDraw is paired with
    // a BeginDraw that returned true; other objects are skipped.
    T* object = nullptr;
    while (iterate(object))
        if (object->BeginDraw(&g)) {
            draw(object);
            object->EndDraw(&g);
        }
}

void DrawStraight(Scene& s)
{
    Board* b = s.board;
    auto plants = [b](Plant*& p) { return b->IteratePlants(p); };
    auto zombies = [b](Zombie*& z) { return b->IterateZombies(z); };
    auto projectiles = [b](Projectile*& p) { return b->IterateProjectiles(p); };
    auto coins = [b](Coin*& c) { return b->IterateCoins(c); };
    Kova::BeginFrame();
    {
        Kova::Graphics g;
        b->DrawBackdrop(&g);
        b->DrawUIBottom(&g);
        // Shadows get their own passes ahead of all the bodies, so none falls on top of a plant or
        // zombie. Zombies and projectiles therefore go through BeginDraw and EndDraw twice in a
        // frame.
        DrawEach<Zombie>(g, zombies, [&](Zombie* z) { z->DrawShadow(&g); });
        DrawEach<Projectile>(g, projectiles, [&](Projectile* p) { p->DrawShadow(&g); });
        DrawEach<Plant>(g, plants, [&](Plant* p) { p->Draw(&g); });
        DrawEach<Zombie>(g, zombies, [&](Zombie* z) { z->Draw(&g); });
        DrawEach<Projectile>(g, projectiles, [&](Projectile* p) { p->Draw(&g); });
        DrawEach<Coin>(g, coins, [&](Coin* c) { c->Draw(&g); });
        b->DrawUICoinBank(&g);
        b->DrawUITop(&g);
    }
    Kova::EndFrame();
    glFinish();
}

double Seconds(const std::chrono::steady_clock::time_point& from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// Filled in step, one entry per pair of frames, and never cleared: they gather over the
// repetitions and also over the trial runs the library makes to settle its iteration count.
std::vector<double> gListTimes, gStraightTimes, gRatios;

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// two middle values: {1, 2, 3, 4} gives 3. Empty input, as after a skipped run, gives 0.
double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_RenderListFrame(benchmark::State& state)
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    if (!ctx.Ok()) {
        state.SkipWithError(("no headless GL: " + ctx.Error()).c_str());
        return;
    }
    Scene& s = TheScene();
    Kova::SetWorldRotation(90);
    Kova::InitGraphics();
    // Untimed frames, so that first-use costs such as texture uploads stay out of the figures.
    for (int i = 0; i < 5; ++i) {
        DrawList(s);
        DrawStraight(s);
    }
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        DrawList(s);
        const double list = Seconds(start);
        start = std::chrono::steady_clock::now();
        DrawStraight(s);
        const double straight = Seconds(start);
        // With UseManualTime this is the time the library reports and counts towards MinTime; the
        // straight frame adds to the wall clock but not to either.
        state.SetIterationTime(list);
        gListTimes.push_back(list);
        gStraightTimes.push_back(straight);
        // Taken per pair, so a slow spell that hits both frames cancels out: 6 ms against 4 ms is
        // 1.5, and so is 12 against 8.
        gRatios.push_back(list / straight);
    }
}

BENCHMARK(BM_RenderListFrame)
    ->UseManualTime()
    ->Repetitions(3)
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("board frame through the render list %.3f ms, straight draws %.3f ms (medians of "
                "%zu frames), median ratio %.2f\n",
                Median(gListTimes) * 1000, Median(gStraightTimes) * 1000, gListTimes.size(),
                Median(gRatios));
    // _Exit does not flush stdio, so without this the line could be lost when the output is a pipe
    // or a file.
    std::fflush(stdout);
    std::_Exit(0); // the scene lives to the end of the process
}
