// The program benchmark's subject: turv's own entry, linked as turv is (the game and the
// framework, nothing of the tests or the tools), so a run pays for exactly the libraries the
// game links. Its own options come first, the rest are turv's:
// - "--until-loaded": the run quits at the first frame drawn after the loading thread has
//   finished and writes "FRAME RENDERER_SECONDS" (the software renderer's threads' CPU seconds)
//   to start-report.txt in its working folder.
// - "--held-textures FILE": writes to FILE what the game holds at the measured moment, for the
//   anchor to hold the same: the textures of the image cache (every picture read from the
//   bundle: the groups' images and atlases, the fonts' pages, the animations' pictures), one
//   "texture FORMAT WIDTH HEIGHT FILE GROUP" line each (FORMAT a texture file's, the texture's
//   own size; FILE the ".txz" or ".tex" file it was read from, "-" when another reader decoded
//   it; GROUP the resource group of the image or atlas read from it, "-" for none), and one
//   "names COUNT" line, the texture names the GL holds then (the game's own drawings too). The
//   moment is the fully loaded title with "--until-loaded", else the frame at which the peak
//   resident memory was last raised once loading had finished.
#include <GLES/gl.h>
#include <sys/resource.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/DDImage.h"
#include "framework/ios/AppController.h"
#include "framework/ios/PlatformServices.h"
#include "framework/resources/ResourceManager.h"
#include "framework/util/Common.h"
#include "framework/util/CritSect.h"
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

// The image cache's key of a bundle path: the path without its extension, in upper case.
std::string CacheKey(const std::string& path)
{
    return Kova::StringToUpper(Kova::GetFileDir(path, true) + Kova::GetFileName(path, true));
}

// The bundle's texture files by the image cache's key: the cache keeps no other name of the
// file it read.
std::map<std::string, std::string> TextureFilesByCacheKey()
{
    std::map<std::string, std::string> files;
    std::error_code error;
    const std::string root = Kova::GetResourceDir();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        const std::string path = entry.path().string();
        const std::string ext = entry.path().extension().string();
        if (ext != ".txz" && ext != ".tex")
            continue;
        std::string& file = files[CacheKey(path)];
        // The reader tries ".txz" first.
        if (file.empty() || ext == ".txz")
            file = path;
    }
    return files;
}

// The lines of "--held-textures" for what the game holds now; on the main thread, with no
// loading thread running.
std::vector<std::string> HeldTextures()
{
    // Every texture name the GL holds, the ones the game drew into itself too.
    constexpr GLuint kMaxTextureName = 8192;
    int names = 0;
    for (GLuint name = 1; name <= kMaxTextureName; ++name)
        names += glIsTexture(name) ? 1 : 0;
    static const std::map<std::string, std::string> files = TextureFilesByCacheKey();
    Kova::KovaAppBase& app = *Kova::gKovaAppBase;
    std::map<std::string, std::string> groups; // by cache key, of the images and atlases
    for (auto* map : {&app.mResourceManager->mImageMap, &app.mResourceManager->mAtlasMap})
        for (const auto& [id, res] : *map)
            groups.emplace(CacheKey(Kova::GetResourceDir() + res->mPath), res->mGroup);
    std::vector<std::string> lines = {"names " + std::to_string(names)};
    Kova::AutoCrit lock(Kova::GraphicsCritSect);
    for (const auto& [key, shared] : app.mSharedImageMap) {
        const Kova::DDImage* image = shared.mImage;
        if (!image || image->mIsSubImage || image->mTexture == 0xFFFFFFFFu || !image->mOwnsTexture)
            continue;
        // Blocks the GL lacks are decoded to 8888 pixels; a padded texture is larger than its
        // picture.
        const bool blocks = image->mPixelFormat == PixelFormat_PVRTC4 ||
                            image->mPixelFormat == PixelFormat_PVRTC4Alpha;
        const int format = blocks ? PixelFormat_RGBA8888 : image->mPixelFormat;
        const int width = int(std::lround(image->mWidth / (image->mMaxU > 0 ? image->mMaxU : 1)));
        const int height = int(std::lround(image->mHeight / (image->mMaxV > 0 ? image->mMaxV : 1)));
        const auto file = files.find(key.first);
        const auto group = groups.find(key.first);
        lines.push_back(
            "texture " + std::to_string(format) + " " + std::to_string(width) + " " +
            std::to_string(height) + " " + (file == files.end() ? std::string("-") : file->second) +
            " " +
            (group == groups.end() || group->second.empty() ? std::string("-") : group->second));
    }
    return lines;
}

long PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string gHeldTexturesPath;
std::vector<std::string> gHeldTextures;
int gHeldFrame = 0;
long gHeldPeakKiB = 0;

void WriteHeldTextures()
{
    if (gHeldTexturesPath.empty())
        return;
    std::ofstream out(gHeldTexturesPath);
    // Whether the moment was the run's peak: the peak then, and at the run's end.
    out << "moment " << gHeldFrame << " " << gHeldPeakKiB << " " << PeakResidentKiB() << "\n";
    for (const std::string& line : gHeldTextures)
        out << line << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    bool untilLoaded = false;
    for (;;) {
        if (argc > 1 && std::strcmp(argv[1], "--until-loaded") == 0) {
            untilLoaded = true;
            argv[1] = argv[0];
            --argc;
            ++argv;
        } else if (argc > 2 && std::strcmp(argv[1], "--held-textures") == 0) {
            gHeldTexturesPath = argv[2];
            argv[2] = argv[0];
            argc -= 2;
            argv += 2;
        } else {
            break;
        }
    }
    if (untilLoaded) {
        platform::HeadlessHost::SetFrameObserver(
            [](int frame, std::vector<platform::ScriptEvent>& next) {
                if (Kova::gKovaAppBase && Kova::gKovaAppBase->mLoadingThreadCompleted) {
                    std::ofstream("start-report.txt")
                        << frame << " " << ThreadsCpuSeconds("llvmpipe") << "\n";
                    if (!gHeldTexturesPath.empty()) {
                        gHeldTextures = HeldTextures();
                        gHeldFrame = frame;
                        gHeldPeakKiB = PeakResidentKiB();
                    }
                    platform::ScriptEvent quit;
                    quit.frame = frame + 1;
                    quit.kind = platform::ScriptEventKind::Quit;
                    next.push_back(quit);
                }
            });
    } else if (!gHeldTexturesPath.empty()) {
        platform::HeadlessHost::SetFrameObserver(
            [](int frame, std::vector<platform::ScriptEvent>&) {
                if (!Kova::gKovaAppBase || !Kova::gKovaAppBase->mLoadingThreadCompleted)
                    return;
                if (const long now = PeakResidentKiB(); now > gHeldPeakKiB) {
                    gHeldTextures = HeldTextures();
                    gHeldFrame = frame;
                    gHeldPeakKiB = now;
                }
            });
    }
    void* pool = Kova::CreateAutoReleasePool();
    int result = 0;
    {
        Kova::AppController delegate;
        result = platform::ApplicationMain(argc, argv, &delegate);
    }
    Kova::DestroyAutoReleasePool(pool);
    WriteHeldTextures();
    return result;
}
