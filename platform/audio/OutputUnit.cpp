// The sound-effect output stage.
#include "platform/audio/OutputUnit.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Feeds a mixer's output into an audio device while started. Start needs Initialize first and
// attaches the unit to the current device, whose cycles reach MixInto; Stop detaches it. mMutex
// guards the mixer pointer, the notifications and the device pointer. MixInto holds it throughout,
// so a render callback must not call a method here that locks it.
OutputUnit::OutputUnit()
    : mBuffer(2 * Resampler::kChunkFrames)
{
}

OutputUnit::~OutputUnit() { Stop(); }

AudioStatus OutputUnit::ConnectInput(Mixer* mixer)
{
    std::lock_guard lock(mMutex);
    mMixer = mixer;
    return kAudioOK;
}

AudioStatus OutputUnit::AddRenderNotify(AudioRenderProc proc, void* refCon)
{
    if (!proc)
        return kAudioErrParam;
    std::lock_guard lock(mMutex);
    mNotifies.push_back({proc, refCon});
    return kAudioOK;
}

AudioStatus OutputUnit::RemoveRenderNotify(AudioRenderProc proc, void* refCon)
{
    std::lock_guard lock(mMutex);
    auto it = std::find_if(mNotifies.begin(), mNotifies.end(),
                           [&](const Notify& n) { return n.proc == proc && n.refCon == refCon; });
    if (it == mNotifies.end())
        return kAudioErrParam;
    mNotifies.erase(it);
    return kAudioOK;
}

AudioStatus OutputUnit::Initialize()
{
    std::lock_guard lock(mMutex);
    mInitialized = true;
    return kAudioOK;
}

AudioStatus OutputUnit::Uninitialize()
{
    // Runs before the lock is taken, because Stop locks the same non-recursive mutex.
    Stop();
    std::lock_guard lock(mMutex);
    mInitialized = false;
    return kAudioOK;
}

AudioStatus OutputUnit::Start()
{
    AudioDevice* device;
    {
        std::lock_guard lock(mMutex);
        if (!mInitialized)
            return kAudioErrNotInitialized;
        // Already started: the unit stays on its first device even if another has become current.
        if (mDevice)
            return kAudioOK;
        mDevice = device = &AudioDevice::Current();
        mRunning = true;
    }
    // Called with mMutex released, since MixInto takes it when rendering.
    device->Attach(this);
    return kAudioOK;
}

AudioStatus OutputUnit::Stop()
{
    AudioDevice* device;
    {
        std::lock_guard lock(mMutex);
        device = mDevice;
        // Cleared under the lock, so of several Stop calls just one gets the pointer and detaches.
        mDevice = nullptr;
        mRunning = false;
    }
    if (device)
        device->Detach(this);
    return kAudioOK;
}

AudioStatus OutputUnit::GetIsRunning(uint32_t* running) const
{
    if (!running)
        return kAudioErrParam;
    *running = IsRunning() ? 1 : 0;
    return kAudioOK;
}

AudioStatus OutputUnit::SetVolume(float volume)
{
    if (!std::isfinite(volume))
        return kAudioErrParam;
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    return kAudioOK;
}

void OutputUnit::MixInto(float* mix, uint32_t frames, const AudioTimeStamp& time)
{
    std::lock_guard lock(mMutex);
    const float volume = mVolume;
    AudioTimeStamp cycleTime = time;
    for (uint32_t done = 0; done < frames;) {
        // mBuffer holds kChunkFrames stereo frames, so a longer cycle is split, and notifications
        // run once per chunk rather than once per cycle.
        const uint32_t n = std::min(frames - done, Resampler::kChunkFrames);
        LocalBufferList<> local;
        AudioBufferList* list = local.List();
        list->buffers[0] = {2, n * 8, mBuffer.data()};
        for (const Notify& notify : mNotifies) {
            uint32_t flags = kRenderActionPreRender;
            notify.proc(notify.refCon, &flags, &cycleTime, 0, n, list);
        }
        if (mMixer)
            mMixer->Render(cycleTime, n, mBuffer.data());
        else
            std::fill(mBuffer.begin(), mBuffer.begin() + 2 * n, 0.0f);
        // These see the mix before the volume is applied; samples they change in mBuffer are
        // heard, as it is added to the output afterwards.
        for (const Notify& notify : mNotifies) {
            uint32_t flags = kRenderActionPostRender;
            notify.proc(notify.refCon, &flags, &cycleTime, 0, n, list);
        }
        float* dst = mix + 2 * size_t(done);
        for (uint32_t i = 0; i < 2 * n; ++i)
            dst[i] += mBuffer[i] * volume;
        done += n;
        // Moves the time on so that each chunk carries the sample time of its own first frame.
        cycleTime.sampleTime += n;
    }
}

} // namespace platform
