// What a host sets up for sound: the sound card when asked for and present, else a memory device
// that the host advances with its own (possibly fake) time. Installed as the current device for
// its lifetime; make it before any sound is started and drop it after the last one has stopped.
#pragma once

#include "platform/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace platform {

class MemoryAudioDevice;

class SoundOutput {
public:
    // `message` tells why the sound card is not used when it was asked for.
    static std::unique_ptr<SoundOutput> Open(bool useSoundCard, std::string* message);
    ~SoundOutput();

    bool UsesSoundCard() const { return mCard != nullptr; }
    AudioDevice& Device() const;
    // Without a sound card: renders the frames `seconds` of time hold, carrying the fractions over.
    void Advance(double seconds);

private:
    SoundOutput() = default;
    std::unique_ptr<AudioDevice> mCard;
    std::unique_ptr<MemoryAudioDevice> mMemory;
    double mPendingFrames = 0;
};

} // namespace platform
