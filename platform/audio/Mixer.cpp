// Mixing of pulled input buses.
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace platform {
namespace {

// dst += src scaled by the two sides' gains, over interleaved stereo frames; the buffers never
// overlap, so the loop runs on whole vectors.
void AddScaled(float* __restrict dst, const float* __restrict src, uint32_t frames, float left,
               float right)
{
    for (size_t k = 0; k < frames; ++k) { // size_t: no wrap that would keep it scalar
        dst[2 * k] += src[2 * k] * left;
        dst[2 * k + 1] += src[2 * k + 1] * right;
    }
}

} // namespace

struct Mixer::Bus {
    uint32_t index = 0;
    SpinLock lock; // guards proc, refCon and generation as one
    AudioRenderProc proc = nullptr;
    void* refCon = nullptr;
    uint32_t generation = 0;
    std::atomic<float> gain{0.0f};
    std::atomic<float> azimuth{0.0f};
    std::atomic<float> rate{1.0f};
    // Render thread only.
    uint32_t renderedGeneration = 0;
    // Made with the bus's first callback, before the render thread can see it, and kept: most
    // buses of a mixer are never connected.
    std::unique_ptr<Resampler> resampler;
    AudioRenderProc pullProc = nullptr;
    void* pullRefCon = nullptr;
    const AudioTimeStamp* pullTime = nullptr;
};

Mixer::Mixer(double sampleRate)
    : mSampleRate(sampleRate)
    , mScratch(2 * Resampler::kChunkFrames)
{
    for (uint32_t i = 0; i < kMaxBuses; ++i) {
        mBuses.push_back(std::make_unique<Bus>());
        mBuses.back()->index = i;
    }
}

Mixer::~Mixer() = default;

AudioStatus Mixer::SetBusCount(uint32_t count)
{
    if (count < 1 || count > kMaxBuses)
        return kAudioErrParam;
    mBusCount = count;
    return kAudioOK;
}

AudioStatus Mixer::GetBusFormat(uint32_t bus, StreamFormat* format) const
{
    if (bus >= BusCount() || !format)
        return kAudioErrParam;
    *format = StreamFormat::Canonical(mSampleRate);
    return kAudioOK;
}

AudioStatus Mixer::SetRenderCallback(uint32_t bus, AudioRenderProc proc, void* refCon)
{
    if (bus >= BusCount())
        return kAudioErrParam;
    Bus& b = *mBuses[bus];
    if (proc && !b.resampler)
        b.resampler = std::make_unique<Resampler>(kMaxPlaybackRate);
    b.lock.Lock();
    b.proc = proc;
    b.refCon = proc ? refCon : nullptr;
    ++b.generation;
    b.lock.Unlock();
    return kAudioOK;
}

AudioStatus Mixer::SetParameter(MixerParameter parameter, uint32_t bus, float value)
{
    if (bus >= BusCount() || !std::isfinite(value))
        return kAudioErrParam;
    Bus& b = *mBuses[bus];
    switch (parameter) {
    case MixerParameter::Gain:
        if (value > 20.0f)
            return kAudioErrParam;
        b.gain = std::max(value, kSilentGain);
        return kAudioOK;
    case MixerParameter::Azimuth:
        b.azimuth = value;
        return kAudioOK;
    case MixerParameter::PlaybackRate:
        if (value < kMinPlaybackRate || value > kMaxPlaybackRate)
            return kAudioErrParam;
        b.rate = value;
        return kAudioOK;
    }
    return kAudioErrParam;
}

AudioStatus Mixer::GetParameter(MixerParameter parameter, uint32_t bus, float* value) const
{
    if (bus >= BusCount() || !value)
        return kAudioErrParam;
    const Bus& b = *mBuses[bus];
    switch (parameter) {
    case MixerParameter::Gain:
        *value = b.gain;
        return kAudioOK;
    case MixerParameter::Azimuth:
        *value = b.azimuth;
        return kAudioOK;
    case MixerParameter::PlaybackRate:
        *value = b.rate;
        return kAudioOK;
    }
    return kAudioErrParam;
}

uint32_t Mixer::PullBus(void* context, float* dst, uint32_t frames)
{
    auto* b = static_cast<Bus*>(context);
    LocalBufferList<> local;
    AudioBufferList* list = local.List();
    list->buffers[0] = {2, frames * 8, dst};
    uint32_t flags = 0;
    const AudioStatus status =
        b->pullProc(b->pullRefCon, &flags, b->pullTime, b->index, frames, list);
    if (status != kAudioOK || (flags & kRenderActionOutputIsSilence))
        std::memset(dst, 0, size_t(frames) * 8);
    else if (list->buffers[0].data != dst && list->buffers[0].data)
        std::memcpy(dst, list->buffers[0].data,
                    std::min<size_t>(size_t(frames) * 8, list->buffers[0].dataByteSize));
    return frames; // a bus never ends; a short fill counts as silence
}

AudioStatus Mixer::Render(const AudioTimeStamp& time, uint32_t frames, float* out)
{
    std::memset(out, 0, sizeof(float) * 2 * size_t(frames));
    const uint32_t count = BusCount();
    for (uint32_t i = 0; i < count; ++i) {
        Bus& b = *mBuses[i];
        b.lock.Lock();
        AudioRenderProc proc = b.proc;
        void* refCon = b.refCon;
        const uint32_t generation = b.generation;
        b.lock.Unlock();
        if (!proc)
            continue;
        // The resampler was made before the callback it serves was published under the lock.
        if (generation != b.renderedGeneration) {
            b.resampler->Reset();
            b.renderedGeneration = generation;
        }
        b.pullProc = proc;
        b.pullRefCon = refCon;
        b.pullTime = &time;
        const float linear = b.gain <= kSilentGain ? 0.0f : std::pow(10.0f, b.gain / 20.0f);
        // Balance: the side away from the azimuth is turned down, the near side kept.
        const float pan = std::sin(b.azimuth * float(std::numbers::pi / 180.0));
        const float left = linear * std::min(1.0f, 1.0f - pan);
        const float right = linear * std::min(1.0f, 1.0f + pan);
        const double rate = b.rate;
        for (uint32_t done = 0; done < frames;) {
            const uint32_t n = std::min(frames - done, Resampler::kChunkFrames);
            const uint32_t got = b.resampler->Render(mScratch.data(), n, rate, &Mixer::PullBus, &b);
            AddScaled(out + 2 * size_t(done), mScratch.data(), got, left, right);
            done += n;
        }
    }
    return kAudioOK;
}

} // namespace platform
