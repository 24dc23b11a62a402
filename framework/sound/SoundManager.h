// The sound-effect interface every back end implements: up to 256 loaded sounds addressed by
// sound id (0..255), and instances of them on a limited set of channels.
#pragma once

#include "framework/sound/SoundInstance.h"

#include <string>

namespace Kova {

class SoundManager {
public:
    virtual ~SoundManager() {}
    virtual void Enable(bool enable) = 0;
    virtual bool Initialized() = 0;
    // Replaces what slot `id` held; false for an id of 256 or more or an unreadable file.
    virtual bool LoadSound(unsigned int id, const std::string& path) = 0;
    // The id of a slot already holding `path`, else of a newly loaded one; -1 when none is free
    // or the load fails.
    virtual int LoadSound(const std::string& path) = 0;
    virtual void ReleaseSound(unsigned int id) = 0;
    // The sound-effect volume: a factor on every instance's gain, playing ones included.
    virtual void SetVolume(double volume) = 0;
    // Copied into instances made afterwards; false for an id above 255.
    virtual bool SetBaseVolume(unsigned int id, double volume) = 0;
    virtual bool SetBasePan(unsigned int id, int pan) = 0;
    // A new, not yet playing instance on a free channel; null when the id is not loaded, the
    // output is off or every channel is taken.
    virtual SoundInstance* GetSoundInstance(unsigned int id) = 0;
    virtual void ReleaseSounds() = 0;
    virtual void ReleaseChannels() = 0;
    virtual double GetMasterVolume() = 0;
    virtual void SetMasterVolume(double volume) = 0;
    virtual void Flush() = 0;
    // Instances played with auto-release are released as well.
    virtual void StopAllSounds() = 0;
    // The lowest free id, -1 when all 256 are loaded.
    virtual int GetFreeSoundId() = 0;
    virtual int GetNumSounds() = 0;
};

} // namespace Kova
