// Sound output set-up for the hosts.
#include "platform/audio/SoundOutput.h"

#include "platform/audio/MemoryAudioDevice.h"
#include "platform/sdl/SdlAudioDevice.h"

#include <cmath>

namespace platform {

// Chooses one of two devices and installs it as the current one; the destructor uninstalls it
// before the members that own it are destroyed. Only the memory device is driven through Advance.
std::unique_ptr<SoundOutput> SoundOutput::Open(bool useSoundCard, std::string* message)
{
    std::unique_ptr<SoundOutput> output(new SoundOutput);
    if (useSoundCard)
        output->mCard = SdlAudioDevice::Open(message);
    if (!output->mCard)
        output->mMemory = std::make_unique<MemoryAudioDevice>();
    AudioDevice::Install(&output->Device());
    return output;
}

SoundOutput::~SoundOutput() { AudioDevice::Install(nullptr); }

AudioDevice& SoundOutput::Device() const
{
    if (mCard)
        return *mCard;
    return *mMemory;
}

void SoundOutput::Advance(double seconds)
{
    if (!mMemory || !(seconds > 0))
        return;
    // At 44100 Hz, steps of 1/64 s are 689.0625 frames: 689 are rendered each time and 690 on the
    // sixteenth.
    mPendingFrames += seconds * mMemory->SampleRate();
    const double whole = std::floor(mPendingFrames);
    mPendingFrames -= whole;
    mMemory->Step(uint32_t(whole));
}

} // namespace platform
