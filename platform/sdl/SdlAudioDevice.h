// The sound card as an output device: SDL's audio thread renders each cycle. Open fails cleanly
// (null and a message) where there is no sound card, and the program then stays on a memory device.
#pragma once

#include "platform/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace platform {

class SdlAudioDevice : public AudioDevice {
public:
    static std::unique_ptr<SdlAudioDevice> Open(std::string* error);
    ~SdlAudioDevice() override;

    bool RendersByItself() const override { return true; }

private:
    SdlAudioDevice();
    static void Callback(void* self, uint8_t* stream, int length);

    uint32_t mDeviceId = 0;
};

} // namespace platform
