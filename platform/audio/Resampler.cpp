// Linear-interpolation rate changer.
#include "platform/audio/Resampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

// Produces output in chunks of at most kChunkFrames, pulling just enough input to interpolate each
// one. Held frames and a fractional position carry over between chunks and calls, so a stream may
// be rendered in pieces of any size. The buffer is sized here for the largest allowed ratio, and
// Render clamps to that ratio so a chunk's input fits. Call Reset before feeding a different
// stream.
Resampler::Resampler(double maxRatio)
    : mMaxRatio(std::clamp(maxRatio, 1.0, kMaxRatio))
    , mHeld(2 * (size_t(kChunkFrames * mMaxRatio) + 4))
{
}

void Resampler::Reset()
{
    mHave = 0;
    mPosition = 0;
}

uint32_t Resampler::Render(float* out, uint32_t frames, double ratio, PullProc pull, void* context)
{
    ratio = std::clamp(ratio, kMinRatio, mMaxRatio);
    uint32_t done = 0;
    while (done < frames) {
        const uint32_t n = std::min(frames - done, kChunkFrames);
        float* dst = out + 2 * size_t(done);
        // Direct pulls are allowed only with nothing held and no fraction pending; otherwise held
        // input would be skipped when the ratio returns to 1.
        if (ratio == 1.0 && mHave == 0 && mPosition == 0) {
            const uint32_t got = pull(context, dst, n);
            done += got;
            if (got < n)
                break;
            continue;
        }
        // Rounding up includes the right-hand neighbour of the last position. With ratio 0.5,
        // position 0 and n = 4 the last position is 1.5, so index 2 is needed and three frames are
        // pulled.
        const uint32_t lastIndex = uint32_t(std::ceil(mPosition + (n - 1) * ratio));
        const uint32_t room = uint32_t(mHeld.size() / 2) - mHave;
        // A short pull means the source has ended: the positions between its last frame and
        // the end still come out, holding that frame, so no sound loses its tail.
        bool ended = false;
        if (lastIndex + 1 > mHave) {
            const uint32_t wanted = std::min(lastIndex + 1 - mHave, room);
            const uint32_t got = pull(context, &mHeld[2 * size_t(mHave)], wanted);
            mHave += got;
            ended = got < wanted;
        }
        uint32_t produced = 0;
        // Positions with both neighbours held need none of the end's checks.
        const double inside = double(mHave) - 1.0;
        for (; produced < n; ++produced) {
            const double p = mPosition + produced * ratio;
            if (!(p < inside))
                break;
            const uint32_t i = uint32_t(p);
            const float f = float(p - i);
            const float* a = &mHeld[2 * i];
            dst[2 * produced] = a[0] + (a[2] - a[0]) * f;
            dst[2 * produced + 1] = a[1] + (a[3] - a[1]) * f;
        }
        for (; produced < n; ++produced) {
            const double p = mPosition + produced * ratio;
            const uint32_t i = uint32_t(p);
            const float f = float(p - i);
            // Within rounding of the source's end counts as past it.
            if (i >= mHave || (ended && p > double(mHave) - 1e-6))
                break;
            const float* a = &mHeld[2 * i];
            // After the end the last frame stands in for its missing neighbour: three source
            // frames at ratio 0.5 give six output frames, the last two both equal to frame 2.
            if (f == 0.0f || (ended && i + 1 == mHave)) {
                dst[2 * produced] = a[0];
                dst[2 * produced + 1] = a[1];
            } else {
                if (i + 1 >= mHave)
                    break;
                dst[2 * produced] = a[0] + (a[2] - a[0]) * f;
                dst[2 * produced + 1] = a[1] + (a[3] - a[1]) * f;
            }
        }
        done += produced;
        mPosition += produced * ratio;
        // At high ratios the position can lie beyond the held frames; the excess stays in
        // mPosition and is skipped in the next input.
        const uint32_t drop = std::min(uint32_t(mPosition), mHave);
        mPosition -= drop;
        std::memmove(mHeld.data(), &mHeld[2 * size_t(drop)], sizeof(float) * 2 * (mHave - drop));
        mHave -= drop;
        if (produced < n)
            break;
    }
    return done;
}

} // namespace platform
