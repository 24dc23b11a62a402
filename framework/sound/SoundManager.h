// The sound-effect engine as the application object drives it: one instance per playing sound.
#pragma once

#include <string>

namespace Kova {

class SoundInstance {
public:
    virtual ~SoundInstance() = default;
    virtual void SetPan(int pan) { (void)pan; }
    // With autoRelease the engine releases the instance when it has finished.
    virtual bool Play(bool looping, bool autoRelease)
    {
        (void)looping;
        (void)autoRelease;
        return false;
    }
};

class SoundManager {
public:
    virtual ~SoundManager() = default;
    virtual void Enable(bool enable) { (void)enable; }
    virtual void SetVolume(double volume) { (void)volume; }
    // A free instance of the loaded sound id, or null.
    virtual SoundInstance* GetSoundInstance(unsigned int id)
    {
        (void)id;
        return nullptr;
    }
    // Loads the file at the full path into slot id, replacing what it held; false for an id
    // above 255 or a file that does not load.
    virtual bool LoadSound(unsigned int id, const std::string& path)
    {
        (void)id;
        (void)path;
        return false;
    }
    // Frees slot id; a slot that holds no sound is left alone.
    virtual void ReleaseSound(unsigned int id) { (void)id; }
    // Copied into each instance made afterwards; false for an id above 255.
    virtual bool SetBaseVolume(unsigned int id, double volume)
    {
        (void)id;
        (void)volume;
        return false;
    }
    virtual bool SetBasePan(unsigned int id, int pan)
    {
        (void)id;
        (void)pan;
        return false;
    }
    // The lowest free slot, or -1 when all 256 hold a sound.
    virtual int GetFreeSoundId() { return -1; }
    virtual double GetMasterVolume() { return mMasterVolume; }
    virtual void SetMasterVolume(double volume) { mMasterVolume = volume; }

protected:
    double mMasterVolume = 1.0;
};

} // namespace Kova
