// An output device without hardware: the caller steps it by a number of frames and may keep what
// was rendered. Tests and headless runs use it; no clock is involved.
#pragma once

#include "platform/audio/AudioDevice.h"

#include <mutex>
#include <vector>

namespace platform {

class MemoryAudioDevice : public AudioDevice {
public:
    explicit MemoryAudioDevice(double sampleRate = kAudioOutputSampleRate)
        : AudioDevice(sampleRate)
    {
    }

    // Renders `frames` frames on the calling thread, in cycles of at most `cycleFrames`. Callers on
    // different threads take turns.
    void Step(uint32_t frames, uint32_t cycleFrames = 512);

    static constexpr uint32_t kPumpFrames = 64;
    void Pump() override { Step(kPumpFrames); }

    // Keep rendered frames (interleaved stereo) for Captured(); off when made.
    void SetCapture(bool capture) { mCapture = capture; }
    const std::vector<float>& Captured() const { return mCaptured; }
    std::vector<float> TakeCaptured(); // not while another thread steps
    uint64_t FramesRendered() const { return mFramesRendered; }

private:
    std::mutex mStepMutex;
    bool mCapture = false;
    std::vector<float> mCaptured;
    std::vector<float> mCycle;
    uint64_t mFramesRendered = 0;
};

} // namespace platform
