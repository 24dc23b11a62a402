// ApplicationMain: reads the options, sets up the simulated device and runs the chosen back end.
#include "platform/Application.h"

#include <malloc.h>

#include <memory>
#include <string>

#include "platform/Device.h"
#include "platform/Folders.h"
#include "platform/GameCenter.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/Options.h"
#include "platform/Preferences.h"
#include "platform/ReplacingFile.h"
#include "platform/RunLoop.h"
#include "platform/Screen.h"
#include "platform/StopSignals.h"
#include "platform/TextField.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/sdl/SdlHost.h"

namespace platform {
namespace {

Host* gHost = nullptr;

// The files written straight into the Documents folder, besides the preferences: the local
// achievements store and the game's note that the player was told of the game service.
constexpr const char* kGameCenterStoreFile = "gamecenter_achievements.txt";
constexpr const char* kGameCenterNoticeFile = "game_center.dat";

void Configure(const Options& o)
{
    if (o.quiet)
        SetLogLevel(LogLevel::Warning);
    if (!o.bundleDir.empty())
        SetBundleDir(o.bundleDir);
    if (!o.documentsDir.empty())
        SetDocumentsDir(o.documentsDir);
    MakeDirs(DocumentsDir());
    const std::string prefs =
        o.prefsFile.empty() ? DocumentsDir() + "preferences.dat" : o.prefsFile;
    // A run killed between a replacing writer's create and rename leaves its temporary file;
    // only those of the files written here go, whatever else shares the folders.
    const size_t slash = prefs.find_last_of('/');
    const std::string prefsFolder = slash == std::string::npos ? "./" : prefs.substr(0, slash + 1);
    const std::string prefsName = prefs.substr(slash + 1);
    RemoveLeftoverTemporaries(prefsFolder,
                              [&](const std::string& target) { return target == prefsName; });
    RemoveLeftoverTemporaries(DocumentsDir(), [](const std::string& target) {
        return target == kGameCenterNoticeFile || target == kGameCenterStoreFile;
    });
    SetPreferencesFile(prefs);
    SetScreenSize(o.screenWidth, o.screenHeight);
    SetStartupOrientation(int(o.orientation));
    if (!o.language.empty())
        SetPreferredLanguage(o.language);
    SetNetworkReachable(o.online);
    GameCenter::Shared().SetAvailable(o.gameCenter);
    GameCenter::Shared().SetStoreFile(DocumentsDir() + kGameCenterStoreFile);
}

} // namespace

Host* CurrentHost() { return gHost; }
void SetCurrentHost(Host* host) { gHost = host; }

int ApplicationMain(int argc, char** argv, ApplicationDelegate* delegate)
{
    // One heap for every thread: the free memory of a heap of the loading thread's own would sit
    // unused beside the main heap once the thread is done.
    mallopt(M_ARENA_MAX, 1);
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        Log(LogLevel::Error, "%s", error.c_str());
        Print(LogStream::Err, "%s", OptionsUsage(argv[0]).c_str());
        return 2;
    }
    if (options.help) {
        Print(LogStream::Out, "%s", OptionsUsage(argv[0]).c_str());
        return 0;
    }
    Configure(options);
    InstallStopSignals();

    std::unique_ptr<Host> host;
    if (!options.headless) {
        auto window = std::make_unique<SdlHost>(options);
        if (window->Open(error)) {
            host = std::move(window);
        } else {
            Log(LogLevel::Warning, "%s; running headless", error.c_str());
            options.headless = true;
        }
    }
    if (!host) {
        auto headless = std::make_unique<HeadlessHost>(options);
        if (!headless->Open(error)) {
            Log(LogLevel::Error, "%s", error.c_str());
            return 1;
        }
        host = std::move(headless);
    }
    host->SetTextInput([](const std::string& text, bool isKey) {
        if (isKey)
            TextField::Shared().PressKey(text);
        else
            TextField::Shared().TypeText(text);
    });
    SetCurrentHost(host.get());
    const int result = host->Run(*delegate);
    SetCurrentHost(nullptr);
    return result;
}

} // namespace platform
