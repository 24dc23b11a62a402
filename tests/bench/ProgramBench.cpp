// The whole program headless, each run a process of its own: `turv --headless` from its start
// to the title fully loaded, against a bare EGL program's whole run; and the peak memory of
// adventure level 1 played from the title (tests/program/level1_win.script) against the bare
// program's. Both are executables of their own (tests/bench/children): the program linked as
// turv is, the bare program with nothing but EGL, GL and zlib (no film library), so what the
// game's libraries cost at each start shows in the ratios. The runs alternate which goes first;
// the medians of the paired ratios are printed. The start is also given in CPU time (user and
// system, every thread), which a machine busy with other work disturbs far less than the wall
// time: the software renderer's threads and the loading thread share the cores.
// Each row is printed against two anchors:
// - the bare program alone: a context, a framebuffer, one cleared frame;
// - the bare program that also holds the textures the game holds at the measured moment: for
//   the start, those of the image cache at the fully loaded title; for level 1, those at the
//   frame where the game's peak resident memory was last raised (the level's groups, the
//   fonts, the animations' pictures, without the title's and the menu's freed by then). A run of
//   the game before the pairs writes that list (the subject's "--held-textures"); the anchor
//   inflates and uploads each texture file on it, and makes the textures of the other readers
//   (PNG, JPEG, GIF, TGA, PVR) at their size from blank pixels, so it holds every texture but
//   does none of the game's decoding of those formats. Textures the game draws into itself are
//   not on the list. For the start it then draws what the game put on the screen before its
//   title was fully loaded (headless, only the frame drawn as the program becomes active and
//   those a screenshot reads are shown, so that is one frame: the company logo over black), the
//   same draw calls with the same pictures, listed by the same run; for level 1 it draws each texture once, blended, so the software
//   renderer compiles its shaders and holds their compiler's code, as in any program that
//   shows textures.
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
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/bench/AlternatingPairs.h"
#include "tests/support/GeneratedBundle.h"

extern char** environ;

namespace {

constexpr const char* kUntilLoaded = "--until-loaded";
constexpr const char* kLevelScript = "--script";
// Written by a run to the title into its working folder: "FRAME RENDERER_SECONDS".
constexpr const char* kStartReport = "start-report.txt";
constexpr int kTimePairs = 7;
constexpr int kMemoryPairs = 3;

struct ChildRun {
    double seconds = 0;
    double cpuSeconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

// The runs to the title: frames drawn before the title was fully loaded, and the renderer
// threads' CPU seconds against the whole process's.
struct StartReports {
    std::vector<double> frames, rendererSeconds, cpuSeconds;
};
StartReports gStartReports;

void ReadStartReport(const std::string& folder, const ChildRun& run)
{
    std::ifstream in(folder + "/" + kStartReport);
    double frame = 0, renderer = 0;
    if (in >> frame >> renderer) {
        gStartReports.frames.push_back(frame);
        gStartReports.rendererSeconds.push_back(renderer);
        gStartReports.cpuSeconds.push_back(run.cpuSeconds);
    }
    std::filesystem::remove(folder + "/" + kStartReport);
}

// One run of program (the game's run or the bare program), its wall time, CPU time and peak
// resident memory.
ChildRun Spawn(std::string program, const std::vector<std::string>& args, const std::string& folder)
{
    std::vector<char*> argv;
    argv.push_back(program.data());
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
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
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
    std::vector<std::string> args = {
        "--headless",  "--quiet", "--bundle", testsupport::GeneratedBundleDir(),
        "--documents", documents, "--frames", mode == std::string(kLevelScript) ? "7000" : "3000"};
    if (mode == std::string(kLevelScript)) {
        args.push_back(kLevelScript);
        args.push_back(std::string(KOVA_SOURCE_DIR) + "/tests/program/level1_win.script");
    } else {
        args.insert(args.begin(), kUntilLoaded);
    }
    return args;
}

// What the anchor with textures holds for a mode, read from a run of the game.
struct HeldTextures {
    std::string list;                  // the file the anchor reads
    std::map<std::string, int> groups; // textures by resource group
    size_t files = 0, blank = 0;       // textures read from texture files, from other readers
    double mebibytes = 0;              // the textures' pixels
    int frames = 0;                    // the game's frames on the screen before the title
    std::vector<std::string> draws;    // their draw calls: "PICTURE, N vertices"
    int frame = 0;
    int names = 0; // texture names the game's GL held then, of files or not
    double peakThenMiB = 0, peakAtEndMiB = 0;
};
HeldTextures gStartHeld, gLevelHeld;

HeldTextures WriteHeldTextures(const char* mode, const std::string& folder)
{
    HeldTextures held;
    held.list = folder + "/held-textures.txt";
    std::vector<std::string> args = ProgramArgs(mode, folder);
    args.insert(args.begin(), {"--held-textures", held.list});
    const bool ok = Spawn(KOVA_BENCH_TURV_RUN, args, folder).ok;
    std::filesystem::remove(folder + "/" + kStartReport);
    if (!ok) // an empty list: the benchmark reports the failure
        return held;
    std::ifstream in(held.list);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "names") {
            fields >> held.names;
        } else if (kind == "moment") {
            double then = 0, end = 0;
            fields >> held.frame >> then >> end;
            held.peakThenMiB = then / 1024;
            held.peakAtEndMiB = end / 1024;
        } else if (kind == "frame") {
            ++held.frames;
        } else if (kind == "draw") {
            int name = 0, format = 0, width = 0, height = 0, src = 0, dst = 0, rgba[4] = {},
                mode = 0, count = 0;
            fields >> name >> format >> width >> height >> src >> dst >> rgba[0] >> rgba[1] >>
                rgba[2] >> rgba[3] >> mode >> count;
            held.draws.push_back(
                (name == 0 ? std::string("untextured")
                           : std::to_string(width) + "x" + std::to_string(height) + " texture") +
                (src == 0 ? " opaque" : " blended") + ", " + std::to_string(count) + " vertices");
        } else if (kind == "texture") {
            int format = 0, width = 0, height = 0;
            std::string file, group;
            fields >> format >> width >> height >> file >> group;
            ++(file == "-" ? held.blank : held.files);
            ++held.groups[group == "-" ? "none (fonts, animations)" : group];
            held.mebibytes += double(width) * height * (format == 1 ? 4 : 2) / (1024.0 * 1024.0);
        }
    }
    return held;
}

void PrintHeld(const char* what, const HeldTextures& held)
{
    std::string groups;
    for (const auto& [group, count] : held.groups)
        groups += (groups.empty() ? "" : ", ") + group + " " + std::to_string(count);
    std::printf(
        "The anchor with textures, %s: %zu textures from texture files and %zu from other "
        "readers, %.1f MiB of pixels, held by the game at frame %d (of its %d texture names; its "
        "peak then %.1f MiB, at its end %.1f MiB); textures by group: %s\n",
        what, held.files, held.blank, held.mebibytes, held.frame, held.names, held.peakThenMiB,
        held.peakAtEndMiB, groups.c_str());
    if (held.frames == 0)
        return;
    std::string draws;
    for (const std::string& draw : held.draws)
        draws += (draws.empty() ? "" : "; ") + draw;
    std::printf("The anchor drawing the game's frames, %s: %d frames the game put on the screen "
                "before the title was fully loaded, %zu draw calls: %s\n",
                what, held.frames, held.draws.size(), draws.c_str());
}

using bench::Median;

struct Pairs {
    std::vector<double> subject, baseline, ratios;
    void Add(double s, double b)
    {
        subject.push_back(s);
        baseline.push_back(b);
        if (b > 0)
            ratios.push_back(s / b);
    }
    void Print(const char* what, const char* unit, const char* anchor = "bare EGL") const
    {
        if (ratios.empty())
            return;
        std::printf("%s over %zu alternations: turv %.2f %s, %s %.2f %s (medians), median "
                    "ratio %.2f (range %.2f-%.2f)\n",
                    what, ratios.size(), Median(subject), unit, anchor, Median(baseline), unit,
                    Median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()));
    }
};

// Against the bare program, and against the bare program with the game's textures.
struct Rows {
    Pairs bare, textures;
};

Rows gStart, gStartCpu, gMemory;

// Each round runs the program and the two anchors, the order turning round by round; with
// memory the peaks are kept, else the wall times and, when cpu is given, the CPU times. The
// anchor with textures draws as anchorDraws says ("--title": the game's frames before its
// title; "--textures": each texture once).
void RunPairs(benchmark::State& state, const char* mode, const char* anchorDraws, int pairs,
              bool memory, Rows& out, HeldTextures& held, Rows* cpu = nullptr)
{
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("turv-bench-" + std::to_string(getpid())))
            .string();
    std::filesystem::create_directories(folder);
    held = WriteHeldTextures(mode, folder);
    if (held.files + held.blank == 0) {
        state.SkipWithError("the game's run listed no textures");
        return;
    }
    const std::string& list = held.list;
    for (auto _ : state) {
        for (int pair = -1; pair < pairs; ++pair) {
            ChildRun runs[3]; // the program, the bare program, the bare program with textures
            const int first = (pair + 3) % 3;
            for (int k = 0; k < 3; ++k) {
                const int which = (first + k) % 3;
                runs[which] =
                    which == 0   ? Spawn(KOVA_BENCH_TURV_RUN, ProgramArgs(mode, folder), folder)
                    : which == 1 ? Spawn(KOVA_BARE_EGL_ANCHOR, {}, folder)
                                 : Spawn(KOVA_BARE_EGL_ANCHOR, {anchorDraws, list}, folder);
            }
            if (!runs[0].ok || !runs[1].ok || !runs[2].ok) {
                state.SkipWithError("a child run failed");
                break;
            }
            if (pair < 0) // the first round warms the file cache
                continue;
            if (mode == std::string(kUntilLoaded))
                ReadStartReport(folder, runs[0]);
            auto measure = [memory](const ChildRun& r) { return memory ? r.peakMiB : r.seconds; };
            out.bare.Add(measure(runs[0]), measure(runs[1]));
            out.textures.Add(measure(runs[0]), measure(runs[2]));
            if (cpu) {
                cpu->bare.Add(runs[0].cpuSeconds, runs[1].cpuSeconds);
                cpu->textures.Add(runs[0].cpuSeconds, runs[2].cpuSeconds);
            }
        }
    }
    std::filesystem::remove_all(folder);
}

void BM_Program_StartToTitle(benchmark::State& state)
{
    RunPairs(state, kUntilLoaded, "--title", kTimePairs, false, gStart, gStartHeld, &gStartCpu);
}
BENCHMARK(BM_Program_StartToTitle)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Program_Level1PeakMemory(benchmark::State& state)
{
    RunPairs(state, kLevelScript, "--textures", kMemoryPairs, true, gMemory, gLevelHeld);
}
BENCHMARK(BM_Program_Level1PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const char* title = "bare EGL + the game's textures + its frames before the title";
    const char* textures = "bare EGL + the game's textures, each drawn once";
    gStart.bare.Print("turv --headless start to the title fully loaded", "s");
    gStartCpu.bare.Print("the same runs in CPU time", "s");
    if (!gStartReports.frames.empty()) {
        std::vector<double> shares;
        for (size_t i = 0; i < gStartReports.frames.size(); ++i)
            if (gStartReports.cpuSeconds[i] > 0)
                shares.push_back(gStartReports.rendererSeconds[i] / gStartReports.cpuSeconds[i]);
        std::printf("Where the start goes: %.0f frames made (paced to a device's while the "
                    "loading thread works) before the title was fully loaded, those no screenshot "
                    "reads put nothing on the screen; the software renderer's threads %.0f%% of "
                    "turv's CPU time (medians)\n",
                    Median(gStartReports.frames), 100 * Median(shares));
    }
    gMemory.bare.Print("peak memory over level 1 played from the title", "MiB");
    PrintHeld("at the title", gStartHeld);
    PrintHeld("over level 1", gLevelHeld);
    gStart.textures.Print("turv --headless start to the title fully loaded", "s", title);
    gStartCpu.textures.Print("the same runs in CPU time", "s", title);
    gMemory.textures.Print("peak memory over level 1 played from the title", "MiB", textures);
    return 0;
}
