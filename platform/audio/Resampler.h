// Changes the rate of a pulled stream of interleaved stereo float frames by linear interpolation.
// At a ratio of exactly 1 it passes frames through untouched. Allocates only when made.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Resampler {
public:
    // Fills `dst` with up to `frames` frames; answers how many it gave (fewer means the end).
    using PullProc = uint32_t (*)(void* context, float* dst, uint32_t frames);

    static constexpr uint32_t kChunkFrames = 1024;
    static constexpr double kMinRatio = 1.0 / 64;
    static constexpr double kMaxRatio = 8.0;

    // Holds input for ratios up to maxRatio (at most kMaxRatio): a stream whose ratio stays
    // low needs a fraction of the largest buffer.
    explicit Resampler(double maxRatio = kMaxRatio);

    // `ratio` input frames per output frame (clamped to kMinRatio and the ratio it was made for). Answers the frames
    // written, fewer than asked only when the source ran out; every position before the end of
    // the source comes out, those after its last frame holding that frame.
    uint32_t Render(float* out, uint32_t frames, double ratio, PullProc pull, void* context);

    // Forgets held frames and the position between them (a new stream follows).
    void Reset();

private:
    double mMaxRatio;
    std::vector<float> mHeld; // input frames from the one the position lies on
    uint32_t mHave = 0;
    double mPosition = 0;
};

} // namespace platform
