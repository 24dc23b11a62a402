// A pull-model mixer: each input bus pulls interleaved stereo float frames through its render
// callback, is resampled by its playback rate, scaled by its gain, balanced by its azimuth and
// summed into the output.
#pragma once

#include "platform/audio/AudioRender.h"
#include "platform/audio/Resampler.h"
#include "platform/audio/SpinLock.h"

#include <atomic>
#include <memory>
#include <vector>

namespace platform {

enum class MixerParameter : uint32_t {
    Azimuth = 0,      // degrees; 90 full right, -90 full left, 0 and 180 centre
    Gain = 3,         // decibels, -120 (silence) to +20
    PlaybackRate = 4, // 0.5 to 2
};

class Mixer {
public:
    static constexpr uint32_t kMaxBuses = 64;
    static constexpr float kSilentGain = -120.0f;
    static constexpr float kMinPlaybackRate = 0.5f;
    static constexpr float kMaxPlaybackRate = 2.0f;

    explicit Mixer(double sampleRate = kAudioOutputSampleRate);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    AudioStatus SetBusCount(uint32_t count); // 1..kMaxBuses; 8 when made
    uint32_t BusCount() const { return mBusCount.load(); }

    // Every bus takes interleaved stereo 32-bit float at the mixer's rate.
    AudioStatus GetBusFormat(uint32_t bus, StreamFormat* format) const;
    double SampleRate() const { return mSampleRate; }

    // A null proc disconnects the bus. Safe from the render thread between cycles.
    AudioStatus SetRenderCallback(uint32_t bus, AudioRenderProc proc, void* refCon);
    AudioStatus SetParameter(MixerParameter parameter, uint32_t bus, float value);
    AudioStatus GetParameter(MixerParameter parameter, uint32_t bus, float* value) const;

    // Replaces `out` (frames interleaved stereo frames) with the mix of every connected bus.
    AudioStatus Render(const AudioTimeStamp& time, uint32_t frames, float* out);

private:
    struct Bus;
    static uint32_t PullBus(void* bus, float* dst, uint32_t frames);

    double mSampleRate;
    std::atomic<uint32_t> mBusCount{8};
    std::vector<std::unique_ptr<Bus>> mBuses;
    std::vector<float> mScratch;
};

} // namespace platform
