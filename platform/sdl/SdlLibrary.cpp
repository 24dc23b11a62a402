// Loading SDL2 at run time: dlopen and one dlsym per function.
#include "platform/sdl/SdlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace platform {

#define KOVA_SDL_DEFINE(name) decltype(&::name) name = nullptr;
KOVA_SDL_FUNCTIONS(KOVA_SDL_DEFINE)
#undef KOVA_SDL_DEFINE

namespace {
std::once_flag gOnce;
std::atomic<bool> gLoaded{false};
std::string gError;
} // namespace

bool LoadSdl(std::string* error)
{
    std::call_once(gOnce, [] {
        // Kept loaded for the rest of the process: SDL's threads may outlive any one user.
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* why = dlerror();
            gError = std::string("cannot load SDL2: ") + (why ? why : "unknown error");
            return;
        }
#define KOVA_SDL_RESOLVE(fn)                                                                       \
    fn = reinterpret_cast<decltype(fn)>(dlsym(library, #fn));                                      \
    if (!fn) {                                                                                     \
        gError = "SDL2 lacks " #fn;                                                                \
        return;                                                                                    \
    }
        KOVA_SDL_FUNCTIONS(KOVA_SDL_RESOLVE)
#undef KOVA_SDL_RESOLVE
        gLoaded = true;
    });
    if (!gLoaded && error)
        *error = gError;
    return gLoaded;
}

bool SdlLoaded() { return gLoaded; }

} // namespace platform
