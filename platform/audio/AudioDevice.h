// The sound output of the process: mixes every attached source once per cycle. One device is
// current at a time; until a back end installs its own, a memory device that nobody steps is.
#pragma once

#include "platform/audio/AudioRender.h"

#include <mutex>
#include <vector>

namespace platform {

class AudioDevice {
public:
    explicit AudioDevice(double sampleRate = kAudioOutputSampleRate)
        : mSampleRate(sampleRate)
    {
    }
    virtual ~AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    static AudioDevice& Current();
    // Makes `device` current (null: the built-in memory device). Only while no source is attached.
    static void Install(AudioDevice* device);

    double SampleRate() const { return mSampleRate; }

    // Once detached, a source is not called again; detaching waits for a cycle in progress.
    void Attach(AudioSource* source);
    void Detach(AudioSource* source);
    size_t SourceCount() const;

    // Whether cycles come from a thread of the device's own (a sound card) or only from Step.
    virtual bool RendersByItself() const { return false; }
    // For code that waits for the render thread to act: where nobody else renders, renders one
    // short cycle on the calling thread; elsewhere nothing.
    virtual void Pump() {}

protected:
    // One cycle: `out` (frames interleaved stereo float) becomes the clipped sum of the sources.
    void RenderCycle(float* out, uint32_t frames);

private:
    double mSampleRate;
    mutable std::mutex mMutex;
    std::vector<AudioSource*> mSources;
    double mSampleTime = 0;
};

} // namespace platform
