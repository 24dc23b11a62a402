// The window's stand-in for the device's vibration: a game controller's rumble, else a haptic
// device's, through SDL. The devices are looked for on the first vibration only; where none can
// rumble, nothing vibrates.
#pragma once

namespace platform {

class SdlRumble {
public:
    SdlRumble();
    ~SdlRumble();
    SdlRumble(const SdlRumble&) = delete;
    SdlRumble& operator=(const SdlRumble&) = delete;

    // One short rumble; false when no device can.
    bool Rumble();

private:
    bool mLookedFor = false;     // the devices were looked for; a run looks (and warns) once
    bool mOpened = false;        // SDL's controller and haptic services were started
    void* mController = nullptr; // SDL_GameController
    void* mHaptic = nullptr;     // SDL_Haptic, with rumble initialised
};

} // namespace platform
