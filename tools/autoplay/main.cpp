// The recording autoplayer: runs the game headless exactly as `turv --headless` does and plays
// a plan's level or mode from the title to its end. After each drawn frame it reads the game's own
// state (the title, the main menu, the seed chooser, the board's suns, coins, seed packets and
// cursor, the award) and turns what a player would do into touches, through the game's own
// mappings from its spaces to the screen. Every event it delivers is written to a touch script,
// so `turv --headless --script RECORD` replays the same run frame for frame.
//
// Usage: autoplay PLAN RECORD [turv options...]
//   PLAN    the plan file (its language is told in Plan.h); RECORD the touch script written at the end (also on failure).
//   The turv options (--bundle, --documents, --prefs, --size ...) go to the game unchanged;
//   --headless and --frames (the plan's limit) are added. Screenshots land in the working folder.
//   Without --bundle the game reads the build's bundle, the one turv reads, a folder up from here.
// Exit status 0 once the level is won and the award screen shown (or the walk done); 1 with a
// message when the zombies win, the plan cannot be followed, or the frame limit comes first; 2
// on a bad plan.
// Screenshots always written: start.png (the board before the first plant), award.png (the award
// on the dozi), won.png (the award taken), awardscreen.png (again.png in quick play: the
// quick-play page at rest, or the next round's start); failed.png when the level is lost, with the plants and zombies of that moment
// on the error stream.
#include <cstdio>
#include <string>
#include <vector>

#include "framework/ios/AppController.h"
#include "framework/ios/PlatformServices.h"
#include "platform/Application.h"
#include "platform/Folders.h"
#include "platform/headless/HeadlessHost.h"
#include "tools/autoplay/Autoplayer.h"
#include "tools/writers/EventScriptWriter.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: autoplay PLAN RECORD [turv options...]\n");
        return 2;
    }
    Autoplay::Plan plan;
    std::string error;
    if (!Autoplay::ReadPlan(argv[1], plan, error)) {
        std::fprintf(stderr, "autoplay: %s\n", error.c_str());
        return 2;
    }
    const std::string record = argv[2];
    // The game looks beside its executable, which is this one in tools/, not turv.
    const std::string program = argv[0];
    const size_t slash = program.rfind('/');
    const std::string here = slash == std::string::npos ? "." : program.substr(0, slash);
    platform::SetBundleDir(here + "/../bundle/");
    std::vector<std::string> args = {argv[0], "--headless", "--frames", std::to_string(plan.limit)};
    for (int i = 3; i < argc; ++i)
        args.emplace_back(argv[i]);
    std::vector<char*> argvGame;
    for (std::string& a : args)
        argvGame.push_back(a.data());
    argvGame.push_back(nullptr);

    Autoplay::Autoplayer player(plan);
    platform::HeadlessHost::SetFrameObserver(
        [&player](int frame, std::vector<platform::ScriptEvent>& next) {
            player.OnFrame(frame, next);
        });
    void* pool = Kova::CreateAutoReleasePool();
    int result = 0;
    {
        Kova::AppController delegate;
        result = platform::ApplicationMain(int(args.size()), argvGame.data(), &delegate);
    }
    Kova::DestroyAutoReleasePool(pool);
    platform::HeadlessHost::SetFrameObserver({});

    const std::vector<std::string> comments = {"Recorded by autoplay from " + std::string(argv[1]) +
                                               ": replay with turv --headless --script."};
    if (!Writers::WriteEventScript(record, player.Recorded(), comments)) {
        std::fprintf(stderr, "autoplay: cannot write %s\n", record.c_str());
        return 1;
    }
    if (result != 0) {
        std::fprintf(stderr, "autoplay: the game exited with %d\n", result);
        return 1;
    }
    if (!player.Won()) {
        std::fprintf(stderr, "autoplay: the level was not won: %s\n",
                     player.Failure().empty() ? "the run ended before the award screen"
                                              : player.Failure().c_str());
        return 1;
    }
    return 0;
}
