// SDL-driven output device.
#include "platform/sdl/SdlAudioDevice.h"

#include "platform/sdl/SdlLibrary.h"

namespace platform {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error)
{
    std::string why;
    if (!LoadSdl(&why)) {
        if (error)
            *error = why;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error)
            *error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    // Created only after the subsystem has started, since the destructor quits it on every path
    // from here.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    SDL_AudioSpec want{}, have{};
    want.freq = int(kAudioOutputSampleRate); // SDL converts when the card wants another rate
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = device.get();
    // With no changes allowed, SDL converts to the wanted format, so the callback can count on
    // stereo floats.
    device->mDeviceId = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->mDeviceId == 0) {
        if (error)
            *error = std::string("SDL audio device: ") + SDL_GetError();
        return nullptr; // the destructor quits the subsystem
    }
    // SDL opens devices paused; this starts the callbacks.
    SDL_PauseAudioDevice(device->mDeviceId, 0);
    return device;
}

SdlAudioDevice::SdlAudioDevice()
    : AudioDevice(kAudioOutputSampleRate)
{
}

SdlAudioDevice::~SdlAudioDevice()
{
    // Closing comes first: once it returns, no callback can still be using this object.
    if (mDeviceId)
        SDL_CloseAudioDevice(mDeviceId);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int length)
{
    // A frame is two 4-byte floats, 8 bytes, so 8192 bytes make 1024 frames.
    static_cast<SdlAudioDevice*>(self)->RenderCycle(reinterpret_cast<float*>(stream),
                                                    uint32_t(length) / 8);
}

} // namespace platform
