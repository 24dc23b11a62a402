// The generated bundle's image group ("LoadingImages": its atlases and images) loaded through the
// resource manager into textures, against reading and inflating its compressed texture files with
// zlib alone. The two run alternately; the median of the paired ratios is printed. The group's
// other files, which zlib cannot read (a small PVRTC atlas, decoded by our own decoder where the
// GL has no PVRTC, and a few small GIF and JPEG pictures), are loaded by the resource manager
// only.
//
// The heap is left as the game leaves it (glibc's own, moving thresholds): a load's buffers and
// texture storage come from wherever the program's earlier frees put them, as in the game.
//
// The benchmarks repeat the load on a heap the earlier loads warmed; the game loads the group
// once, at its start, on a fresh one. So the one load is also timed in processes of their own,
// each set up alike (GL context, application, resource lists) before the one load or the one
// pass of zlib, in CPU time and page faults.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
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

constexpr const char* kFreshChild = "--child-fresh-load";
constexpr int kFreshPairs = 9;

struct Usage {
    double cpuSeconds = 0;
    long faults = 0;
};

Usage NowUsage()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return {seconds(u.ru_utime) + seconds(u.ru_stime), u.ru_minflt + u.ru_majflt};
}

// The child: one load through the resource manager ("manager") or one pass of zlib over the same
// files ("zlib"); prints "CPU_SECONDS PAGE_FAULTS" of that alone.
int RunFreshChild(const char* what)
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    if (!ctx.Ok())
        return 1;
    Kova::InitGraphics();
    Bench& b = TheBench();
    if (b.files.empty())
        return 1;
    const bool manager = std::strcmp(what, "manager") == 0;
    std::vector<uint8_t> file, pixels;
    const Usage before = NowUsage();
    bool ok = true;
    if (manager)
        ok = b.Load(kGroup);
    else
        for (const std::string& f : b.files)
            ok = InflateStraight(f, file, pixels) && ok;
    const Usage after = NowUsage();
    std::printf("%.6f %ld\n", after.cpuSeconds - before.cpuSeconds, after.faults - before.faults);
    std::fflush(stdout);
    std::_Exit(ok ? 0 : 1);
}

bool SpawnFresh(const std::string& self, const char* what, Usage& out)
{
    const std::string command = "'" + self + "' " + kFreshChild + " " + what + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    const bool read = std::fscanf(pipe, "%lf %ld", &out.cpuSeconds, &out.faults) == 2;
    return pclose(pipe) == 0 && read;
}

// The fresh processes, alternating which goes first; the medians and the median paired ratio.
void RunFreshPairs()
{
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<double> manager, zlib, ratios, managerFaults, zlibFaults;
    for (int pair = 0; pair < kFreshPairs; ++pair) {
        Usage runs[2];
        for (int k = 0; k < 2; ++k) {
            const int which = (pair + k) % 2;
            if (!SpawnFresh(self, which == 0 ? "manager" : "zlib", runs[which])) {
                std::printf("a fresh-heap child run failed\n");
                return;
            }
        }
        manager.push_back(runs[0].cpuSeconds * 1e3);
        zlib.push_back(runs[1].cpuSeconds * 1e3);
        managerFaults.push_back(double(runs[0].faults));
        zlibFaults.push_back(double(runs[1].faults));
        if (runs[1].cpuSeconds > 0)
            ratios.push_back(runs[0].cpuSeconds / runs[1].cpuSeconds);
    }
    std::printf("the group's one load on a fresh heap (a process each) over %d alternations: "
                "resource manager %.1f ms CPU and %.0f page faults, zlib alone %.1f ms CPU and "
                "%.0f page faults (medians), median ratio %.2f (range %.2f-%.2f)\n",
                kFreshPairs, bench::Median(manager), bench::Median(managerFaults),
                bench::Median(zlib), bench::Median(zlibFaults), bench::Median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], kFreshChild) == 0)
        return RunFreshChild(argv[2]);
    benchmark::Initialize(&argc, argv);
    bench::PairedRatioReporter reporter("BM_BundleGroup_ResourceManager",
                                        "BM_BundleGroup_ZlibAlone");
    reporter.RunAlternately(kPairs);
    std::printf("%zu compressed texture files of the bundle's group %s\n", TheBench().files.size(),
                kGroup);
    reporter.PrintRatio("loading the bundle's image group", "resource manager", "zlib alone");
    RunFreshPairs();
    benchmark::Shutdown();
    std::fflush(stdout);
    std::_Exit(0); // the application lives to the end of the process
}
