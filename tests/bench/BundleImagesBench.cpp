// The generated bundle's image group ("LoadingImages": its atlases and images) loaded through the
// resource manager into textures, against reading and inflating its compressed texture files with
// zlib alone. The two run alternately; the median of the paired ratios is printed. The group's
// other files, which zlib cannot read (a small PVRTC atlas, decoded by our own decoder where the
// GL has no PVRTC, and a few small GIF and JPEG pictures), are loaded by the resource manager
// only.
//
// The heap is left as the game leaves it (glibc's own, moving thresholds): a load's buffers and
// texture storage come from wherever the program's earlier frees put them, as in the game.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/VertexBatch.h"
#include "framework/resources/ResourceManager.h"
#include "platform/Folders.h"
#include "tests/bench/AlternatingPairs.h"
#include "tests/bench/ImageGroupScene.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/GeneratedBundle.h"
#include "tests/support/TestApp.h"

namespace {

constexpr const char* kGroup = "LoadingImages";
constexpr int kPairs = 9;

using Bench = bench::ImageGroupScene;

Bench& TheBench()
{
    static Bench* bench = [] {
        auto* b = new Bench(bench::SceneBundle::Generated);
        Kova::KovaAppBase::mResPathPrefix = "480x320/";
        b->app.mResourceManager->ReadAllMaps();
        for (auto* res : b->app.mResourceManager->mGroupMap[kGroup])
            if ((res->mType == Kova::ResType_Image || res->mType == Kova::ResType_Atlas) &&
                res->mPath.ends_with(".txz"))
                b->files.push_back(testsupport::GeneratedBundleDir() + res->mPath);
        return b;
    }();
    return *bench;
}

// Reading and inflating alone: the whole file in one read, the pixels in one call.
bool InflateStraight(const std::string& path, std::vector<uint8_t>& file,
                     std::vector<uint8_t>& pixels)
{
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    fseek(f, 0, SEEK_END);
    file.resize(size_t(ftell(f)));
    fseek(f, 0, SEEK_SET);
    const bool read = fread(file.data(), 1, file.size(), f) == file.size();
    fclose(f);
    if (!read || file.size() < 8)
        return false;
    const int bpp = file[6] == 1 ? 4 : 2;
    const uLongf size = uLongf(file[2] | file[3] << 8) * uLongf(file[4] | file[5] << 8) * bpp;
    pixels.resize(size);
    uLongf out = size;
    return uncompress(pixels.data(), &out, file.data() + 8, uLong(file.size() - 8)) == Z_OK;
}

void BM_BundleGroup_ResourceManager(benchmark::State& state)
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    if (!ctx.Ok()) {
        state.SkipWithError(("no headless GL: " + ctx.Error()).c_str());
        return;
    }
    Kova::InitGraphics();
    Bench& b = TheBench();
    if (b.files.empty())
        state.SkipWithError("the bundle's group has no images");
    for (auto _ : state) {
        std::string error;
        if (!b.Load(kGroup, &error))
            state.SkipWithError(error.c_str());
        state.PauseTiming();
        b.Release(kGroup);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BundleGroup_ResourceManager)->MinTime(0.3)->Unit(benchmark::kMillisecond);

void BM_BundleGroup_ZlibAlone(benchmark::State& state)
{
    Bench& b = TheBench();
    std::vector<uint8_t> file, pixels;
    for (auto _ : state)
        for (const std::string& f : b.files)
            if (!InflateStraight(f, file, pixels))
                state.SkipWithError(("cannot inflate " + f).c_str());
}
BENCHMARK(BM_BundleGroup_ZlibAlone)->MinTime(0.3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bench::PairedRatioReporter reporter("BM_BundleGroup_ResourceManager",
                                        "BM_BundleGroup_ZlibAlone");
    reporter.RunAlternately(kPairs);
    std::printf("%zu compressed texture files of the bundle's group %s\n", TheBench().files.size(),
                kGroup);
    reporter.PrintRatio("loading the bundle's image group", "resource manager", "zlib alone");
    benchmark::Shutdown();
    std::fflush(stdout);
    std::_Exit(0); // the application lives to the end of the process
}
