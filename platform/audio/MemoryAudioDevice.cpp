// Caller-stepped output device.
#include "platform/audio/MemoryAudioDevice.h"

#include <algorithm>

namespace platform {

// Renders on the calling thread in cycles, for example 1000 frames as 512 and then 488, appending
// each to the capture if asked.
void MemoryAudioDevice::Step(uint32_t frames, uint32_t cycleFrames)
{
    std::lock_guard lock(mStepMutex);
    // With a cycle of zero frames the loop below would never end.
    cycleFrames = std::max(1u, cycleFrames);
    while (frames > 0) {
        const uint32_t n = std::min(frames, cycleFrames);
        mCycle.resize(2 * size_t(n));
        RenderCycle(mCycle.data(), n);
        if (mCapture)
            mCaptured.insert(mCaptured.end(), mCycle.begin(), mCycle.end());
        mFramesRendered += n;
        frames -= n;
    }
}

std::vector<float> MemoryAudioDevice::TakeCaptured()
{
    std::vector<float> out;
    out.swap(mCaptured);
    return out;
}

} // namespace platform
