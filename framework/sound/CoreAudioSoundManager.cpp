// The sound-effect back end: slots, channels, the audio units and the render notification.
#include "framework/sound/CoreAudioSoundManager.h"

#include "framework/sound/CoreAudioUtility.h"
#include "framework/sound/StatusCheckedCall.h"
#include "framework/util/Common.h"
#include "platform/Log.h"
#include "platform/audio/AudioFile.h"
#include "platform/audio/AudioSession.h"

namespace Kova {

// Keeps sound files in numbered slots and plays them through channels, each one an input bus of a
// mixer that feeds the output unit. A load fills a slot, GetSoundInstance puts an instance on a
// free channel, and the instance then posts requests that RenderNotification applies after a
// render cycle. The main thread and the render thread share the channel table under one spin lock
// per channel; the render side only tries the locks. Instances point into slot memory, so a slot
// is freed only after its instances are free, and channels are emptied before the mixer is
// deleted.
CoreAudioSoundManager::CoreAudioSoundManager()
{
    StatusCheckedCall(platform::AudioSession::Shared().Initialize(this),
                      "AudioSessionInitialize( NULL, NULL, NULL, this )");
}

CoreAudioSoundManager::~CoreAudioSoundManager()
{
    // Units go first: this empties the channel table, so the ReleaseSound calls below find no
    // instance to wait for and only free memory.
    ReleaseAudioUnits();
    for (unsigned int id = 0; id < kNumSounds; ++id)
        ReleaseSound(id);
}

// Repeated calls with the same value do nothing, because mEnabled guards both branches. Loaded
// slots survive a disable; only the units and the channels go.
void CoreAudioSoundManager::Enable(bool enable)
{
    if (enable && !mEnabled) {
        CreateAudioUnits();
        mEnabled = true;
    } else if (!enable && mEnabled) {
        mEnabled = false;
        ReleaseAudioUnits();
    }
}

bool CoreAudioSoundManager::Initialized() { return mOutputUnit != nullptr; }

// Start comes last, so the first render cycle finds the mixer connected, the channel table empty
// and every lock open.
void CoreAudioSoundManager::CreateAudioUnits()
{
    if (mOutputUnit)
        return;
    mOutputUnit = new platform::OutputUnit;
    mOutputUnit->AddRenderNotify(&CoreAudioSoundManager::RenderNotificationProc, this);
    mMixerUnit = new platform::Mixer(platform::AudioDevice::Current().SampleRate());
    mMixerUnit->SetBusCount(kNumChannels);
    mOutputUnit->ConnectInput(mMixerUnit);
    for (int i = 0; i < kNumChannels; ++i) {
        mChannels[i] = nullptr;
        mChannelLocks[i].Unlock();
    }
    mOutputUnit->Initialize();
    mOutputUnit->Start();
}

// Safe to repeat, since a null output unit returns at once. ReleaseChannels must run between the
// stop and the deletes: it still passes mMixerUnit to the maintenance of the remaining instances.
void CoreAudioSoundManager::ReleaseAudioUnits()
{
    if (!mOutputUnit)
        return;
    StatusCheckedCall(mOutputUnit->Stop(), "::AudioOutputUnitStop( mOutputUnit )");
    ReleaseChannels();
    StatusCheckedCall(mOutputUnit->Uninitialize(), "::AudioUnitUninitialize( mOutputUnit )");
    delete mMixerUnit;
    mMixerUnit = nullptr;
    delete mOutputUnit;
    mOutputUnit = nullptr;
    SummarizeNoChannel();
}

bool CoreAudioSoundManager::OutputIsRunning() const
{
    return mOutputUnit && mOutputUnit->IsRunning();
}

bool CoreAudioSoundManager::LoadSound(unsigned int id, const std::string& path)
{
    if (id >= kNumSounds)
        return false;
    if (mSounds[id].IsLoaded())
        ReleaseSound(id);
    return LoadCoreAudioFile(id, path);
}

// Answers the slot that already holds this path, so one file is not loaded twice through this
// overload. Otherwise it takes free slots from the highest id down, the opposite end from
// GetFreeSoundId. Answers -1 when no slot is free or the load fails.
int CoreAudioSoundManager::LoadSound(const std::string& path)
{
    for (unsigned int id = 0; id < kNumSounds; ++id)
        if (mSounds[id].mFileName == path)
            return int(id);
    for (int id = kNumSounds - 1; id >= 0; --id)
        if (!mSounds[id].IsLoaded())
            return LoadSound(unsigned(id), path) ? id : -1;
    return -1;
}

// The slot must be free, because AllocateWithPacketCount overwrites mPackets without freeing it;
// LoadSound sees to that.
bool CoreAudioSoundManager::LoadCoreAudioFile(unsigned int id, const std::string& path)
{
    platform::AudioFile* file = nullptr;
    if (platform::AudioFile::Open(path, &file) != platform::kAudioOK)
        return false;
    CoreAudioSoundBuffer& sound = mSounds[id];
    sound.mFileName = path;
    uint32_t size = sizeof sound.mFormat;
    uint64_t packetCount = 0;
    bool ok = file->GetProperty(platform::AudioFileProperty::DataFormat, &size, &sound.mFormat) ==
              platform::kAudioOK;
    size = sizeof packetCount;
    ok = ok && file->GetProperty(platform::AudioFileProperty::AudioDataPacketCount, &size,
                                 &packetCount) == platform::kAudioOK;
    ok = ok && sound.AllocateWithPacketCount(packetCount);
    // Each buffer is filled to its end before the next one starts, while index runs on through the
    // file. With two non-interleaved channels and 1000 packets, the first buffer takes packets 0
    // to 499 and the second 500 to 999.
    if (ok) {
        // Non-interleaved data holds the channels one after the other, each buffer's share.
        uint64_t index = 0;
        for (uint32_t b = 0; ok && b < sound.mPackets->numberBuffers; ++b) {
            uint8_t* p = static_cast<uint8_t*>(sound.mPackets->buffers[b].data);
            uint8_t* const end = p + sound.mPackets->buffers[b].dataByteSize;
            while (index < packetCount && p < end) {
                // In and out value: the room left in the buffer goes in, the bytes read come out
                // and move p. A short read therefore just leads to another round.
                uint32_t bytes = uint32_t(end - p);
                uint32_t n = uint32_t(std::min<uint64_t>(packetCount - index, UINT32_MAX));
                if (file->ReadPackets(false, &bytes, nullptr, int64_t(index), &n, p) !=
                        platform::kAudioOK ||
                    n == 0)
                    break;
                index += n;
                p += bytes;
            }
            // A read that failed or gave no packets leaves p before end, which ends the outer loop
            // too.
            ok = p == end;
        }
        // Buffers can be full without holding the whole file. A format whose bytesPerPacket is 0
        // gets empty buffers, so index stays 0 and a file with packets is refused here.
        ok = ok && index == packetCount;
    }
    platform::AudioFile::Close(file);
    // A sound that did not load whole keeps neither its memory nor its name, so the slot stays
    // free for the next load.
    if (!ok)
        sound.Free();
    return ok;
}

void CoreAudioSoundManager::ReleaseSound(unsigned int id)
{
    if (id >= kNumSounds || !mSounds[id].IsLoaded())
        return;
    for (int ch = 0; ch < kNumChannels; ++ch) {
        CoreAudioSoundInstance* instance = mChannels[ch];
        // The converter is handed references into the slot's packets, not copies, so every
        // instance of this slot must be off its bus before Free. The freed instance stays in the
        // table until FindFreeChannel deletes it.
        if (instance && instance->mSource == &mSounds[id]) {
            instance->Release();
            WaitUntilFree(ch);
        }
    }
    mSounds[id].Free();
}

// Call only after Release on an instance in this channel; without that request the loop may never
// end. The lock is not held while waiting, so the render thread can take the release.
void CoreAudioSoundManager::WaitUntilFree(int channel)
{
    CoreAudioSoundInstance* instance = mChannels[channel];
    while (!instance->IsFree()) {
        if (!OutputIsRunning()) {
            // Nothing renders any more: take the requests here, as the render thread would have.
            mChannelLocks[channel].Lock();
            instance->DoPostRenderMaintenance(mMixerUnit, uint32_t(channel), mSfxVolume);
            mChannelLocks[channel].Unlock();
            return; // the release has been taken, so the instance is free
        }
        platform::AudioDevice::Current().Pump();
        Sleep(0);
    }
}

// The new value is stored before the requests are posted, so the pass that takes a request
// computes its gain with it. The render thread skips dormant instances, whose request waits until
// they play.
void CoreAudioSoundManager::SetVolume(double volume)
{
    mSfxVolume = volume;
    for (int ch = 0; ch < kNumChannels; ++ch)
        if (CoreAudioSoundInstance* instance = mChannels[ch])
            instance->RehupVolume();
}

// Instances copy the base volume and pan when they are built, so a change here reaches only those
// created later.
bool CoreAudioSoundManager::SetBaseVolume(unsigned int id, double volume)
{
    if (id >= kNumSounds)
        return false;
    mSounds[id].mBaseVolume = volume;
    return true;
}

bool CoreAudioSoundManager::SetBasePan(unsigned int id, int pan)
{
    if (id >= kNumSounds)
        return false;
    mSounds[id].mBasePan = pan;
    return true;
}

// Finished instances are deleted here, when their channel is next wanted, and not on the render
// thread. A channel whose lock is taken at this moment counts as occupied, so the search never
// waits.
int CoreAudioSoundManager::FindFreeChannel()
{
    for (int ch = 0; ch < kNumChannels; ++ch) {
        if (!mChannelLocks[ch].Try())
            continue;
        CoreAudioSoundInstance* instance = mChannels[ch];
        bool found = !instance;
        if (instance && instance->IsFree()) {
            delete instance;
            mChannels[ch] = nullptr;
            found = true;
        }
        mChannelLocks[ch].Unlock();
        if (found)
            return ch;
    }
    return -1;
}

SoundInstance* CoreAudioSoundManager::GetSoundInstance(unsigned int id)
{
    if (id >= kNumSounds || !mOutputUnit)
        return nullptr;
    // The channel is sought before the slot is checked, so a full table is counted against this id
    // even if nothing is loaded in it.
    const int ch = FindFreeChannel();
    if (ch < 0) {
        NoteNoFreeChannel(id);
        return nullptr;
    }
    if (!mSounds[id].IsLoaded())
        return nullptr;
    platform::StreamFormat format;
    // The instance's converter must produce what this bus takes, so the format is asked of the bus
    // and not of the slot.
    mMixerUnit->GetBusFormat(uint32_t(ch), &format);
    auto* instance = new CoreAudioSoundInstance(this, &mSounds[id], &format, &mChannelLocks[ch]);
    mChannels[ch] = instance;
    return instance;
}

namespace {

// Strips factors of ten: 100 becomes 10, then 1, and passes; 50 becomes 5 and fails. Zero skips
// the loop and fails as well.
bool IsPowerOfTen(uint32_t n)
{
    while (n >= 10 && n % 10 == 0)
        n /= 10;
    return n == 1;
}

} // namespace

// Prints the 1st, 10th, 100th failure and so on for each id, so a busy game does not flood the
// log.
void CoreAudioSoundManager::NoteNoFreeChannel(unsigned int id)
{
    const uint32_t n = ++mNoChannelCounts[id];
    if (n == 1)
        platform::Print(platform::LogStream::Out, "Unable to find free channel for sfx %d\n",
                        int(id));
    else if (IsPowerOfTen(n))
        platform::Print(platform::LogStream::Out,
                        "Unable to find free channel for sfx %d (%u times so far)\n", int(id), n);
}

void CoreAudioSoundManager::SummarizeNoChannel()
{
    for (unsigned int id = 0; id < kNumSounds; ++id) {
        const uint32_t n = mNoChannelCounts[id];
        // Skips totals that NoteNoFreeChannel has already printed. After 37 failures the log shows
        // 1 and 10, so 37 is reported here; after exactly 10 nothing is added.
        if (n > 1 && !IsPowerOfTen(n))
            platform::Print(platform::LogStream::Out,
                            "Unable to find free channel for sfx %d (%u times)\n", int(id), n);
        mNoChannelCounts[id] = 0;
    }
}

void CoreAudioSoundManager::ReleaseSounds()
{
    for (unsigned int id = 0; id < kNumSounds; ++id)
        ReleaseSound(id);
}

// Repeats until a pass finds the table empty, so the pass that clears the last channel is followed
// by one more. While the output still runs, it only asks instances to release and deletes those
// already free; once it has stopped, it settles each one itself.
void CoreAudioSoundManager::ReleaseChannels()
{
    uint32_t isRunning = 0;
    for (;;) {
        if (mOutputUnit)
            StatusCheckedCall(mOutputUnit->GetIsRunning(&isRunning),
                              "::AudioUnitGetProperty( mOutputUnit, "
                              "kAudioOutputUnitProperty_IsRunning, kAudioUnitScope_Global, 0, "
                              "&isRunning, &dataSize )");
        int occupied = 0;
        for (int ch = 0; ch < kNumChannels; ++ch) {
            CoreAudioSoundInstance* instance = mChannels[ch];
            if (!instance)
                continue;
            ++occupied;
            if (!mChannelLocks[ch].Try())
                continue;
            if (!isRunning && mMixerUnit) {
                // Requests still posted (a play not yet begun, a release) are taken here, so
                // that the choice below sees what the render thread would have made of them.
                instance->DoPostRenderMaintenance(mMixerUnit, uint32_t(ch), mSfxVolume);
            }
            if (instance->IsFree()) {
                delete instance;
                mChannels[ch] = nullptr;
            } else if (!isRunning) {
                // An instance played with auto-release is deleted. Any other may still be held by
                // its caller, so it is cut off from slot, converter and lock and left for the
                // holder's Release to delete.
                if (instance->IsAutoRelease())
                    delete instance;
                else
                    instance->Zombify();
                mChannels[ch] = nullptr;
            } else {
                // The lock is already held here, and Release would try to take it again and spin
                // for ever.
                instance->ReleaseLocked();
            }
            mChannelLocks[ch].Unlock();
        }
        if (isRunning && occupied)
            platform::AudioDevice::Current().Pump();
        Sleep(1);
        if (!occupied)
            break;
    }
}

double CoreAudioSoundManager::GetMasterVolume()
{
    // Without an output the volume a new one starts with.
    return mOutputUnit ? double(mOutputUnit->Volume()) : 1.0;
}

// Without an output unit the value is dropped, not kept for the next one.
void CoreAudioSoundManager::SetMasterVolume(double volume)
{
    if (mOutputUnit)
        mOutputUnit->SetVolume(float(volume));
}

void CoreAudioSoundManager::Flush() {}

// Taking a stop clears mAutoRelease, so an auto-released instance would keep its channel after
// Stop alone; the Release that follows makes it free. Instances played without auto-release are
// only stopped and can be played again by their holder.
void CoreAudioSoundManager::StopAllSounds()
{
    for (int ch = 0; ch < kNumChannels; ++ch) {
        CoreAudioSoundInstance* instance = mChannels[ch];
        if (!instance)
            continue;
        const bool autoRelease = instance->mPlayAutoRelease.load();
        instance->Stop();
        if (autoRelease)
            instance->Release();
    }
}

int CoreAudioSoundManager::GetFreeSoundId()
{
    for (unsigned int id = 0; id < kNumSounds; ++id)
        if (!mSounds[id].IsLoaded())
            return int(id);
    return -1;
}

int CoreAudioSoundManager::GetNumSounds()
{
    int n = 0;
    for (const CoreAudioSoundBuffer& sound : mSounds)
        n += sound.IsLoaded();
    return n;
}

platform::AudioStatus CoreAudioSoundManager::RenderNotificationProc(
    void* refCon, uint32_t* ioActionFlags, const platform::AudioTimeStamp* timeStamp, uint32_t bus,
    uint32_t frames, platform::AudioBufferList* ioData)
{
    return static_cast<CoreAudioSoundManager*>(refCon)->RenderNotification(ioActionFlags, timeStamp,
                                                                           bus, frames, ioData);
}

platform::AudioStatus CoreAudioSoundManager::RenderNotification(uint32_t* ioActionFlags,
                                                                const platform::AudioTimeStamp*,
                                                                uint32_t, uint32_t,
                                                                platform::AudioBufferList*)
{
    // Acts only on the call after rendering, when the mixer has finished pulling from the
    // instances for this cycle.
    if (!(*ioActionFlags & platform::kRenderActionPostRender))
        return platform::kAudioOK;
    for (int ch = 0; ch < kNumChannels; ++ch) {
        // The render thread must not wait for the main thread. A channel skipped here keeps its
        // request bits, and a later cycle takes them.
        if (!mChannelLocks[ch].Try())
            continue;
        CoreAudioSoundInstance* instance = mChannels[ch];
        // Play moves a dormant instance to STARTING under the lock before it posts, so a new play
        // is not passed over by this test.
        if (instance && !instance->IsDormant())
            instance->DoPostRenderMaintenance(mMixerUnit, uint32_t(ch), mSfxVolume);
        mChannelLocks[ch].Unlock();
    }
    return platform::kAudioOK;
}

} // namespace Kova
