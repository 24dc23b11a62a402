// Sound instances: requests posted on the main thread, applied after each render cycle, and the
// bus's pull through the instance's converter.
#include "framework/sound/CoreAudioSoundInstance.h"

#include "framework/sound/CoreAudioSoundBuffer.h"
#include "framework/sound/CoreAudioUtility.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace Kova {

namespace {
constexpr std::memory_order kRelaxed = std::memory_order_relaxed;

// Render-thread bit numbers of the requests.
constexpr uint32_t kPlayBit = 0, kStopBit = 1, kReleaseBit = 2, kPanBit = 3, kVolumeBit = 4,
                   kPitchBit = 5;
} // namespace

CoreAudioSoundInstance::CoreAudioSoundInstance(CoreAudioSoundManager*, CoreAudioSoundBuffer* slot,
                                               const platform::StreamFormat* busFormat,
                                               platform::SpinLock* channelLock)
    : mSource(slot)
    , mFormat(*busFormat)
    , mBasePan(slot->mBasePan)
    , mBaseVolume(slot->mBaseVolume)
    , mChannelLock(channelLock)
{
    // A format the converter cannot take leaves it null; such an instance ends as soon as it
    // starts.
    platform::AudioConverter::New(slot->mFormat, mFormat, &mConverter);
    Post(kVolume);
    Post(kPan);
    Post(kPitch);
}

CoreAudioSoundInstance::~CoreAudioSoundInstance()
{
    if (mConverter)
        platform::AudioConverter::Dispose(mConverter);
}

// Play, Stop and Release read the state and post under the channel lock, so that no maintenance
// pass runs between the two: a request can then never wait on an instance that the render thread
// no longer visits.
bool CoreAudioSoundInstance::Play(bool looping, bool autoRelease)
{
    // A zombified instance never plays again, and a free one is about to be deleted.
    if (!mSource || IsFree())
        return false;
    mChannelLock->Lock();
    if (mState.load() == DORMANT)
        mState = STARTING;
    mPlayLooping.store(looping, kRelaxed);
    mPlayAutoRelease.store(autoRelease, kRelaxed);
    Post(kPlay);
    mChannelLock->Unlock();
    return true;
}

bool CoreAudioSoundInstance::Play(bool looping) { return Play(looping, true); }

void CoreAudioSoundInstance::Stop()
{
    if (!mChannelLock)
        return;
    mChannelLock->Lock();
    if (mState.load() != DORMANT)
        Post(kStop);
    mChannelLock->Unlock();
}

void CoreAudioSoundInstance::Release()
{
    if (!mSource) {
        delete this;
        return;
    }
    mChannelLock->Lock();
    ReleaseLocked();
    mChannelLock->Unlock();
}

void CoreAudioSoundInstance::ReleaseLocked()
{
    if (mState.load() == DORMANT)
        mAutoRelease = true;
    else
        Post(kRelease);
}

void CoreAudioSoundInstance::SetVolume(double volume)
{
    mVolume.store(volume, kRelaxed);
    Post(kVolume);
}

void CoreAudioSoundInstance::SetBaseVolume(double volume)
{
    mBaseVolume.store(volume, kRelaxed);
    Post(kVolume);
}

void CoreAudioSoundInstance::RehupVolume() { Post(kVolume); }

void CoreAudioSoundInstance::SetPan(int pan)
{
    mPan.store(pan, kRelaxed);
    Post(kPan);
}

void CoreAudioSoundInstance::SetBasePan(int pan)
{
    mBasePan.store(pan, kRelaxed);
    Post(kPan);
}

void CoreAudioSoundInstance::AdjustPitch(double semitones)
{
    mRate.store(std::pow(1.0594630943592953, semitones), kRelaxed);
    Post(kPitch);
}

bool CoreAudioSoundInstance::IsPlaying()
{
    if (!mChannelLock)
        return false;
    mChannelLock->Lock();
    const bool playing = mState.load() == PLAYING || (mRequests.load() & kPlay);
    mChannelLock->Unlock();
    return playing;
}

bool CoreAudioSoundInstance::IsDormant() { return mState.load() == DORMANT; }

double CoreAudioSoundInstance::GetVolume() { return mVolume.load(kRelaxed); }

bool CoreAudioSoundInstance::IsFree() { return mAutoRelease.load() && IsDormant(); }

bool CoreAudioSoundInstance::IsAutoRelease()
{
    return mAutoRelease.load() && mPlayAutoRelease.load(kRelaxed);
}

void CoreAudioSoundInstance::Zombify()
{
    mState = DORMANT;
    mSource = nullptr;
    mChannelLock = nullptr;
    if (mConverter)
        platform::AudioConverter::Dispose(mConverter);
    mConverter = nullptr;
}

int CoreAudioSoundInstance::DoPostRenderMaintenance(platform::Mixer* mixer, uint32_t bus,
                                                    double sfxVolume)
{
    int s = mState.load();
    if (Take(kPlayBit) && s == STARTING) {
        mLooping = mPlayLooping.load(kRelaxed);
        mAutoRelease = mPlayAutoRelease.load(kRelaxed);
        mPosition = 0;
        // Nothing of an earlier play may be left in the converter.
        if (mConverter)
            mConverter->Reset();
        ConnectRender(mixer, bus, &CoreAudioSoundInstance::RenderProc, this);
        s = PLAYING;
    }
    if (Take(kStopBit) && s == PLAYING) {
        ConnectRender(mixer, bus, nullptr, nullptr);
        mAutoRelease = false;
        s = DORMANT;
    } else if (s == FINISHED) {
        ConnectRender(mixer, bus, nullptr, nullptr);
        s = DORMANT;
    }
    // A release always frees, also when it meets an instance this pass has just stopped or
    // found finished: otherwise the instance would keep its channel for ever.
    if (Take(kReleaseBit)) {
        if (s != DORMANT && s != STARTING)
            ConnectRender(mixer, bus, nullptr, nullptr);
        mAutoRelease = true;
        s = DORMANT;
    }
    if (Take(kVolumeBit) && s != DORMANT) {
        const double linear = mBaseVolume.load(kRelaxed) * sfxVolume * mVolume.load(kRelaxed);
        double gain = 20.0 * std::log10(linear);
        if (!(gain > -120.0))
            gain = -120.0;
        mixer->SetParameter(platform::MixerParameter::Gain, bus, float(gain));
    }
    // The game's data relies on this scale: on this mixer 5000 is full right, -5000 full left,
    // and 10000 is centred again.
    if (Take(kPanBit) && s != DORMANT) {
        const double azimuth = (mBasePan.load(kRelaxed) + mPan.load(kRelaxed)) / 10000.0 * 180.0;
        mixer->SetParameter(platform::MixerParameter::Azimuth, bus, float(azimuth));
    }
    if (Take(kPitchBit) && s != DORMANT) {
        float rate = float(mRate.load(kRelaxed));
        rate = std::min(rate, 1.1f);
        rate = std::max(rate, 0.5f);
        if (platform::AudioStatus status =
                mixer->SetParameter(platform::MixerParameter::PlaybackRate, bus, rate))
            platform::Print(platform::LogStream::Out, "AudioUnitSetParameter failed with %ld\n",
                            long(status));
    }
    mState = s;
    return 0;
}

platform::AudioStatus CoreAudioSoundInstance::RenderProc(void* refCon, uint32_t* ioActionFlags,
                                                         const platform::AudioTimeStamp*, uint32_t,
                                                         uint32_t frames,
                                                         platform::AudioBufferList* ioData)
{
    auto* self = static_cast<CoreAudioSoundInstance*>(refCon);
    const uint32_t bytesPerPacket = self->mFormat.bytesPerPacket;
    uint32_t packets = frames;
    platform::AudioStatus status = platform::kAudioOK;
    if (self->mConverter) {
        const uint32_t size = ioData->buffers[0].dataByteSize;
        status = self->mConverter->FillComplexBuffer(&CoreAudioSoundInstance::ConverterProc, self,
                                                     &packets, ioData, nullptr);
        ioData->buffers[0].dataByteSize = size;
    } else {
        packets = 0;
        self->mState = FINISHED;
    }
    ClearAudioPackets(ioData, packets, frames - packets, bytesPerPacket);
    if (packets == 0)
        *ioActionFlags |= platform::kRenderActionOutputIsSilence;
    return status;
}

platform::AudioStatus CoreAudioSoundInstance::ConverterProc(platform::AudioConverter*,
                                                            uint32_t* ioPacketCount,
                                                            platform::AudioBufferList* ioData,
                                                            platform::PacketDescription**,
                                                            void* userData)
{
    auto* self = static_cast<CoreAudioSoundInstance*>(userData);
    if (self->mState.load(kRelaxed) != PLAYING) {
        *ioPacketCount = 0;
        return platform::kAudioOK;
    }
    const CoreAudioSoundBuffer* source = self->mSource;
    const uint32_t total = source->GetPacketCount();
    const uint32_t n = std::min(total - std::min(self->mPosition, total), *ioPacketCount);
    *ioPacketCount = n;
    ReferenceAudioPackets(ioData, source->mPackets, self->mPosition, n,
                          source->mFormat.bytesPerPacket);
    self->mPosition += n;
    if (self->mPosition >= total) {
        if (self->mLooping)
            self->mPosition = 0;
        else
            self->mState = FINISHED;
    }
    return platform::kAudioOK;
}

} // namespace Kova
