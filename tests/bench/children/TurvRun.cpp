// The program benchmark's subject: turv's own entry, linked as turv is (the game and the
// framework, nothing of the tests or the tools), so a run pays for exactly the libraries the
// game links. With "--until-loaded" first, the run quits at the first frame drawn after the
// loading thread has finished and writes "FRAME RENDERER_SECONDS" (the software renderer's
// threads' CPU seconds) to start-report.txt in its working folder; the other options are turv's.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/app/KovaAppBase.h"
#include "framework/ios/AppController.h"
#include "framework/ios/PlatformServices.h"
#include "platform/Application.h"
#include "platform/headless/HeadlessHost.h"

namespace {

// Seconds on a CPU so far of this process's threads whose name begins with prefix.
double ThreadsCpuSeconds(const char* prefix)
{
    double nanos = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.compare(0, std::strlen(prefix), prefix) != 0)
            continue;
        double onCpu = 0; // the first field of schedstat, in nanoseconds
        if (std::ifstream(task.path() / "schedstat") >> onCpu)
            nanos += onCpu;
    }
    return nanos / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--until-loaded") == 0) {
        platform::HeadlessHost::SetFrameObserver(
            [](int frame, std::vector<platform::ScriptEvent>& next) {
                if (Kova::gKovaAppBase && Kova::gKovaAppBase->mLoadingThreadCompleted) {
                    std::ofstream("start-report.txt")
                        << frame << " " << ThreadsCpuSeconds("llvmpipe") << "\n";
                    platform::ScriptEvent quit;
                    quit.frame = frame + 1;
                    quit.kind = platform::ScriptEventKind::Quit;
                    next.push_back(quit);
                }
            });
        argv[1] = argv[0];
        --argc;
        ++argv;
    }
    void* pool = Kova::CreateAutoReleasePool();
    int result = 0;
    {
        Kova::AppController delegate;
        result = platform::ApplicationMain(argc, argv, &delegate);
    }
    Kova::DestroyAutoReleasePool(pool);
    return result;
}
