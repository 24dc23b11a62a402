// Rumble through SDL's game-controller and haptic interfaces.
#include "platform/sdl/SdlRumble.h"

#include "platform/Log.h"
#include "platform/sdl/SdlLibrary.h"

namespace platform {
namespace {

// Looks for a device on the first call of Rumble and plays a fixed 300 ms rumble on it from then
// on, a game controller being preferred to a haptic device. The result of the search is kept, so a
// device plugged in later is not found.
constexpr Uint32 kRumbleMillis = 300;
// 49152 of 65535, about 0.75, which matches the haptic strength below.
constexpr Uint16 kControllerStrength = 0xC000;
constexpr float kHapticStrength = 0.75f;
constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;

} // namespace

SdlRumble::SdlRumble() = default;

SdlRumble::~SdlRumble()
{
    if (mController)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(mController));
    // Devices are closed before their subsystems are shut down.
    if (mHaptic)
        SDL_HapticClose(static_cast<SDL_Haptic*>(mHaptic));
    if (mOpened)
        SDL_QuitSubSystem(kSubsystems);
}

bool SdlRumble::Rumble()
{
    if (!mLookedFor) {
        // Set before the attempt, so a failure is not retried or logged again.
        mLookedFor = true;
        // SDL is not loaded here; testing SdlLoaded first avoids calling through a null pointer.
        if (!SdlLoaded() || SDL_InitSubSystem(kSubsystems) != 0) {
            Log(LogLevel::Info, "vibrate: no controller or haptic device can be opened");
            return false;
        }
        mOpened = true;
        for (int i = 0; i < SDL_NumJoysticks() && !mController; ++i)
            if (SDL_IsGameController(i))
                mController = SDL_GameControllerOpen(i);
        for (int i = 0; i < SDL_NumHaptics() && !mHaptic && !mController; ++i) {
            SDL_Haptic* h = SDL_HapticOpen(i);
            if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
                mHaptic = h;
            else if (h)
                SDL_HapticClose(h);
        }
        if (!mController && !mHaptic)
            Log(LogLevel::Info, "vibrate: no device here can vibrate; vibrations do nothing");
    }
    if (mController &&
        SDL_GameControllerRumble(static_cast<SDL_GameController*>(mController), kControllerStrength,
                                 kControllerStrength, kRumbleMillis) == 0)
        return true;
    return mHaptic && SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(mHaptic), kHapticStrength,
                                           kRumbleMillis) == 0;
}

} // namespace platform
