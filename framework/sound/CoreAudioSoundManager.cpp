// The sound-effect engine of the platform's audio output: slot bookkeeping only.
#include "framework/sound/CoreAudioSoundManager.h"

#include "platform/audio/AudioFile.h"

namespace Kova {

CoreAudioSoundManager::CoreAudioSoundManager() = default;
CoreAudioSoundManager::~CoreAudioSoundManager() = default;

bool CoreAudioSoundManager::LoadSound(unsigned int id, const std::string& path)
{
    if (id >= kMaxSounds)
        return false;
    CoreAudioSoundManager::ReleaseSound(id);
    platform::AudioFile* file = nullptr;
    if (platform::AudioFile::Open(path, &file) != platform::kAudioOK || !file)
        return false;
    platform::AudioFile::Close(file);
    mSlots[id].loaded = true;
    mSlots[id].path = path;
    return true;
}

void CoreAudioSoundManager::ReleaseSound(unsigned int id)
{
    if (id < kMaxSounds)
        mSlots[id] = Slot();
}

bool CoreAudioSoundManager::SetBaseVolume(unsigned int id, double volume)
{
    if (id >= kMaxSounds)
        return false;
    mSlots[id].baseVolume = volume;
    return true;
}

bool CoreAudioSoundManager::SetBasePan(unsigned int id, int pan)
{
    if (id >= kMaxSounds)
        return false;
    mSlots[id].basePan = pan;
    return true;
}

int CoreAudioSoundManager::GetFreeSoundId()
{
    for (unsigned int id = 0; id < kMaxSounds; ++id)
        if (!mSlots[id].loaded)
            return int(id);
    return -1;
}

} // namespace Kova
