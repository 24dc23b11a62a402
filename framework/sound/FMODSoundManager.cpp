// The audio-kit sound manager: the kit system runs while the manager is on, and every named
// sound is made from its file when the manager is switched on or loads it.
#include "framework/sound/FMODSoundManager.h"

#include "framework/sound/FMODUtility.h"
#include "platform/Log.h"

namespace Kova {

// Keeps effect sounds in numbered slots, each with a file name and, while the manager is on, a kit
// sound. Names outlive a switch-off, and Enable(true) makes the sounds again from them. To play,
// GetSoundInstance starts a sound paused on a channel and returns the instance for that channel's
// index, which the caller then sets up and plays. The kit system is shared with the music player,
// but it is opened and closed here.
FMODSoundManager::FMODSoundManager()
    : mSystem(sharedFMODSystem())
{
}

FMODSoundManager::~FMODSoundManager() { Enable(false); }

bool FMODSoundManager::CreateSound(unsigned int id)
{
    FMOD::Sound* sound = nullptr;
    // FMOD_CREATESAMPLE decodes the whole file into memory, so playing it needs no further file
    // access.
    if (mSystem->createSound(mFileNames[id].c_str(), FMOD_CREATESAMPLE, nullptr, &sound) != FMOD_OK)
        return false;
    // Effects give way to music for a channel.
    float frequency, volume, pan;
    int priority;
    sound->getDefaults(&frequency, &volume, &pan, &priority);
    sound->setDefaults(frequency, volume, pan, priority + 1);
    mSounds[id] = sound;
    return true;
}

void FMODSoundManager::Enable(bool enable)
{
    if (enable && !mEnabled) {
        FMOD_IPHONE_EXTRADRIVERDATA driverData = {1, 0, 0};
        // A failed init leaves mEnabled false, so a later Enable(true) tries again.
        if (mSystem->init(kNumChannels, FMOD_INIT_NORMAL, &driverData) != FMOD_OK)
            return;
        mSystem->getMasterChannelGroup(&mMasterGroup);
        mMasterGroup->setVolume(float(mMasterVolume));
        for (unsigned int id = 0; id < kMaxSounds; ++id)
            if (!mFileNames[id].empty())
                CreateSound(id);
        mEnabled = true;
    } else if (!enable && mEnabled) {
        for (FMOD::Sound*& sound : mSounds) {
            if (sound)
                sound->release();
            sound = nullptr;
        }
        // The master group belongs to the kit system, so the pointer is dropped, not released.
        mMasterGroup = nullptr;
        // Closing invalidates what was made on the system, music streams included, so the music
        // player has to be switched off first.
        mSystem->close();
        mEnabled = false;
    }
}

bool FMODSoundManager::Initialized() { return mSystem != nullptr; }

bool FMODSoundManager::LoadSound(unsigned int id, const std::string& path)
{
    if (id >= kMaxSounds)
        return false;
    if (!mSystem)
        return true;
    // Drops the slot's old sound and name, so a used id can be loaded again with another file.
    ReleaseSound(id);
    mFileNames[id] = path + ".wav";
    // A name whose sound cannot be made stays: the next switch-on tries it again.
    return !mEnabled || CreateSound(id);
}

int FMODSoundManager::LoadSound(const std::string& path)
{
    for (unsigned int id = 0; id < kMaxSounds; ++id)
        if (!mSounds[id])
            return LoadSound(id, path) ? int(id) : -1;
    return -1;
}

void FMODSoundManager::ReleaseSound(unsigned int id)
{
    if (id >= kMaxSounds)
        return;
    if (mSounds[id])
        mSounds[id]->release();
    mSounds[id] = nullptr;
    // Without a name, the next Enable(true) leaves the slot empty.
    mFileNames[id].clear();
}

void FMODSoundManager::SetVolume(double volume) { SetMasterVolume(volume); }

bool FMODSoundManager::SetBaseVolume(unsigned int id, double volume)
{
    if (id >= kMaxSounds || !mSounds[id])
        return false;
    float frequency, oldVolume, pan;
    int priority;
    mSounds[id]->getDefaults(&frequency, &oldVolume, &pan, &priority);
    // setDefaults writes all four values, so the other three are read first and passed back
    // unchanged. Instances already bound keep the base volume they copied.
    return mSounds[id]->setDefaults(frequency, float(volume), pan, priority) == FMOD_OK;
}

bool FMODSoundManager::SetBasePan(unsigned int id, int pan)
{
    if (id >= kMaxSounds || !mSounds[id])
        return false;
    float frequency, volume, oldPan;
    int priority;
    mSounds[id]->getDefaults(&frequency, &volume, &oldPan, &priority);
    // A pan of -50 is stored as -0.5.
    return mSounds[id]->setDefaults(frequency, volume, float(pan) / 100.0f, priority) == FMOD_OK;
}

SoundInstance* FMODSoundManager::GetSoundInstance(unsigned int id)
{
    if (id >= kMaxSounds || !mSystem || !mSounds[id])
        return nullptr;
    FMOD::Channel* channel = nullptr;
    const FMOD_RESULT result = mSystem->playSound(FMOD_CHANNEL_FREE, mSounds[id], true, &channel);
    if (result != FMOD_OK) {
        platform::Print(platform::LogStream::Err, "FMOD playSound error %d\n", int(result));
        return nullptr;
    }
    channel->setCallback(&IgnoreFMODChannelCallback);
    channel->setUserData(this);
    int index = -1;
    // The index selects the instance, so it must lie within mInstances.
    if (channel->getIndex(&index) != FMOD_OK || index < 0 || index >= kNumChannels)
        return nullptr;
    mInstances[index].Bind(channel, mSounds[id]);
    // The instance is reused when the kit hands out this index again; a pointer kept from before
    // then controls the newer sound.
    return &mInstances[index];
}

void FMODSoundManager::ReleaseSounds()
{
    for (unsigned int id = 0; id < kMaxSounds; ++id)
        ReleaseSound(id);
}

void FMODSoundManager::ReleaseChannels() {}

double FMODSoundManager::GetMasterVolume() { return mMasterVolume; }

void FMODSoundManager::SetMasterVolume(double volume)
{
    // Kept even while off; Enable(true) applies it to the master group.
    mMasterVolume = volume;
    if (mEnabled && mMasterGroup)
        mMasterGroup->setVolume(float(volume));
}

void FMODSoundManager::Flush() {}

void FMODSoundManager::StopAllSounds()
{
    for (int index = 0; index < kNumChannels; ++index) {
        FMOD::Channel* channel = nullptr;
        if (mSystem->getChannel(index, &channel) == FMOD_OK)
            channel->stop();
    }
}

int FMODSoundManager::GetFreeSoundId()
{
    // Goes by name, so a slot recorded while the manager is off counts as taken.
    for (int id = 0; id < kMaxSounds; ++id)
        if (mFileNames[id].empty())
            return id;
    return -1;
}

int FMODSoundManager::GetNumSounds()
{
    int count = 0;
    // A name whose sound could not be made, or that was recorded while off, adds nothing to the
    // count.
    for (FMOD::Sound* sound : mSounds)
        count += sound != nullptr;
    return count;
}

} // namespace Kova
