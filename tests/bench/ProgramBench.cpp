// The whole program headless, each run a process of its own: `turv --headless` from its start
// to the title fully loaded, against a bare EGL program's whole run (a context, a framebuffer,
// one cleared frame); and the peak memory of adventure level 1 played from the title
// (tests/program/level1_win.script) against the bare program's. The runs alternate which goes
// first; the medians of the paired ratios are printed. The start is also given in CPU time
// (user and system, every thread), which a machine busy with other work disturbs far less than
// the wall time: the software renderer's threads and the loading thread share the cores.
// bench-links: game
#include <GLES/gl.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/app/KovaAppBase.h"
#include "framework/ios/AppController.h"
#include "framework/ios/PlatformServices.h"
#include "platform/Application.h"
#include "platform/headless/HeadlessGL.h"
#include "platform/headless/HeadlessHost.h"
#include "tests/support/GeneratedBundle.h"

extern char** environ;

namespace {

constexpr const char* kLoadedChild = "--child-until-loaded";
constexpr const char* kScriptChild = "--child-script";
constexpr const char* kBareChild = "--child-bare-egl";
constexpr int kTimePairs = 7;
constexpr int kMemoryPairs = 3;

// The program as turv runs it; with untilLoaded the run quits at the first frame drawn after
// the loading thread has finished.
int RunProgram(int argc, char** argv, bool untilLoaded)
{
    if (untilLoaded)
        platform::HeadlessHost::SetFrameObserver(
            [](int frame, std::vector<platform::ScriptEvent>& next) {
                if (Kova::gKovaAppBase && Kova::gKovaAppBase->mLoadingThreadCompleted) {
                    platform::ScriptEvent quit;
                    quit.frame = frame + 1;
                    quit.kind = platform::ScriptEventKind::Quit;
                    next.push_back(quit);
                }
            });
    void* pool = Kova::CreateAutoReleasePool();
    int result = 0;
    {
        Kova::AppController delegate;
        result = platform::ApplicationMain(argc, argv, &delegate);
    }
    Kova::DestroyAutoReleasePool(pool);
    return result;
}

// The anchor: what any headless GL program pays at the least.
int RunBareEgl()
{
    platform::HeadlessGL gl;
    if (!gl.CreateContext() || !gl.CreateSurface(320, 480)) {
        std::fprintf(stderr, "bare EGL: %s\n", gl.LastError().c_str());
        return 1;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    gl.Present();
    return 0;
}

struct ChildRun {
    double seconds = 0;
    double cpuSeconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

// One run of this program in the given child mode, its wall time and peak resident memory.
ChildRun Spawn(const std::vector<std::string>& args, const std::string& folder)
{
    std::vector<char*> argv;
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    argv.push_back(self.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()); // the script's shots land here
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            run.seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            run.peakMiB = double(usage.ru_maxrss) / 1024.0;
            auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
            run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// turv's options for a fresh run: the generated bundle, a new Documents folder.
std::vector<std::string> ProgramArgs(const char* mode, const std::string& folder)
{
    const std::string documents = folder + "/documents";
    std::filesystem::remove_all(documents);
    std::filesystem::create_directories(documents);
    std::vector<std::string> args = {mode,
                                     "--headless",
                                     "--quiet",
                                     "--bundle",
                                     testsupport::GeneratedBundleDir(),
                                     "--documents",
                                     documents,
                                     "--frames",
                                     mode == std::string(kScriptChild) ? "7000" : "3000"};
    if (mode == std::string(kScriptChild)) {
        args.push_back("--script");
        args.push_back(std::string(KOVA_SOURCE_DIR) + "/tests/program/level1_win.script");
    }
    return args;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Pairs {
    std::vector<double> subject, baseline, ratios;
    void Add(double s, double b)
    {
        subject.push_back(s);
        baseline.push_back(b);
        if (b > 0)
            ratios.push_back(s / b);
    }
    void Print(const char* what, const char* unit) const
    {
        if (ratios.empty())
            return;
        std::printf("%s over %zu alternations: turv %.2f %s, bare EGL %.2f %s (medians), median "
                    "ratio %.2f (range %.2f-%.2f)\n",
                    what, ratios.size(), Median(subject), unit, Median(baseline), unit,
                    Median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()));
    }
};

Pairs gStart, gStartCpu, gMemory;

// Each pair runs the program and the bare program, swapping which goes first; with memory the
// peaks are kept, else the wall times and, when cpu is given, the CPU times.
void RunPairs(benchmark::State& state, const char* mode, int pairs, bool memory, Pairs& out,
              Pairs* cpu = nullptr)
{
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("turv-bench-" + std::to_string(getpid())))
            .string();
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        for (int pair = -1; pair < pairs; ++pair) {
            ChildRun program, bare;
            if (pair % 2 == 0) {
                program = Spawn(ProgramArgs(mode, folder), folder);
                bare = Spawn({kBareChild}, folder);
            } else {
                bare = Spawn({kBareChild}, folder);
                program = Spawn(ProgramArgs(mode, folder), folder);
            }
            if (!program.ok || !bare.ok) {
                state.SkipWithError("a child run failed");
                break;
            }
            if (pair < 0) // the first pair warms the file cache
                continue;
            out.Add(memory ? program.peakMiB : program.seconds,
                    memory ? bare.peakMiB : bare.seconds);
            if (cpu)
                cpu->Add(program.cpuSeconds, bare.cpuSeconds);
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_Program_StartToTitle(benchmark::State& state)
{
    RunPairs(state, kLoadedChild, kTimePairs, false, gStart, &gStartCpu);
}
BENCHMARK(BM_Program_StartToTitle)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Program_Level1PeakMemory(benchmark::State& state)
{
    RunPairs(state, kScriptChild, kMemoryPairs, true, gMemory);
}
BENCHMARK(BM_Program_Level1PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 &&
        (std::strcmp(argv[1], kLoadedChild) == 0 || std::strcmp(argv[1], kScriptChild) == 0)) {
        const bool untilLoaded = std::strcmp(argv[1], kLoadedChild) == 0;
        argv[1] = argv[0];
        return RunProgram(argc - 1, argv + 1, untilLoaded);
    }
    if (argc > 1 && std::strcmp(argv[1], kBareChild) == 0)
        return RunBareEgl();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gStart.Print("turv --headless start to the title fully loaded", "s");
    gStartCpu.Print("the same runs in CPU time", "s");
    gMemory.Print("peak memory over level 1 played from the title", "MiB");
    return 0;
}
