// SDL2, loaded when a window or the sound card is first opened rather than with the program, so
// that a headless run never loads it nor the many libraries it pulls in. The SDL functions the
// back end calls are pointers of the same names in namespace platform, filled from the library;
// code in that namespace calls them as it would call SDL itself.
#pragma once

#include <SDL2/SDL.h>

#include <string>

#define KOVA_SDL_FUNCTIONS(X)                                                                      \
    X(SDL_CloseAudioDevice)                                                                        \
    X(SDL_CreateWindow)                                                                            \
    X(SDL_DestroyWindow)                                                                           \
    X(SDL_GL_CreateContext)                                                                        \
    X(SDL_GL_DeleteContext)                                                                        \
    X(SDL_GL_GetCurrentContext)                                                                    \
    X(SDL_GL_GetDrawableSize)                                                                      \
    X(SDL_GL_GetProcAddress)                                                                       \
    X(SDL_GL_MakeCurrent)                                                                          \
    X(SDL_GL_SetAttribute)                                                                         \
    X(SDL_GL_SetSwapInterval)                                                                      \
    X(SDL_GL_SwapWindow)                                                                           \
    X(SDL_GameControllerClose)                                                                     \
    X(SDL_GameControllerOpen)                                                                      \
    X(SDL_GameControllerRumble)                                                                    \
    X(SDL_GetError)                                                                                \
    X(SDL_GetWindowSize)                                                                           \
    X(SDL_HapticClose)                                                                             \
    X(SDL_HapticOpen)                                                                              \
    X(SDL_HapticRumbleInit)                                                                        \
    X(SDL_HapticRumblePlay)                                                                        \
    X(SDL_HapticRumbleSupported)                                                                   \
    X(SDL_InitSubSystem)                                                                           \
    X(SDL_IsGameController)                                                                        \
    X(SDL_NumHaptics)                                                                              \
    X(SDL_NumJoysticks)                                                                            \
    X(SDL_OpenAudioDevice)                                                                         \
    X(SDL_PauseAudioDevice)                                                                        \
    X(SDL_PollEvent)                                                                               \
    X(SDL_QuitSubSystem)                                                                           \
    X(SDL_SetHint)                                                                                 \
    X(SDL_SetWindowTitle)                                                                          \
    X(SDL_WaitEventTimeout)

namespace platform {

#define KOVA_SDL_DECLARE(name) extern decltype(&::name) name;
KOVA_SDL_FUNCTIONS(KOVA_SDL_DECLARE)
#undef KOVA_SDL_DECLARE

// Loads the library and every function above, once; later calls answer as the first did. False
// with a message when the library or a function is missing. Callable from any thread.
bool LoadSdl(std::string* error);

// Whether LoadSdl has succeeded in this process.
bool SdlLoaded();

} // namespace platform
