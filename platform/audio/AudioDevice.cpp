// Source mixing and the current device.
#include "platform/audio/AudioDevice.h"

#include "platform/audio/FiniteSample.h"
#include "platform/audio/MemoryAudioDevice.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace platform {
namespace {

std::atomic<AudioDevice*> gInstalled{nullptr};

AudioDevice& BuiltIn()
{
    static MemoryAudioDevice device;
    return device;
}

} // namespace

AudioDevice& AudioDevice::Current()
{
    AudioDevice* d = gInstalled.load();
    return d ? *d : BuiltIn();
}

void AudioDevice::Install(AudioDevice* device) { gInstalled = device; }

void AudioDevice::Attach(AudioSource* source)
{
    std::lock_guard lock(mMutex);
    if (std::find(mSources.begin(), mSources.end(), source) == mSources.end())
        mSources.push_back(source);
}

void AudioDevice::Detach(AudioSource* source)
{
    std::lock_guard lock(mMutex);
    mSources.erase(std::remove(mSources.begin(), mSources.end(), source), mSources.end());
}

size_t AudioDevice::SourceCount() const
{
    std::lock_guard lock(mMutex);
    return mSources.size();
}

void AudioDevice::RenderCycle(float* out, uint32_t frames)
{
    std::memset(out, 0, sizeof(float) * 2 * size_t(frames));
    std::lock_guard lock(mMutex);
    AudioTimeStamp time{mSampleTime};
    for (AudioSource* s : mSources)
        s->MixInto(out, frames, time);
    // The last guard: a sum that overflowed, or a source's value that is no number, is
    // silence, not something the card is handed.
    for (size_t i = 0; i < 2 * size_t(frames); ++i)
        out[i] = std::clamp(FiniteOrSilence(out[i]), -1.0f, 1.0f);
    mSampleTime += frames;
}

} // namespace platform
