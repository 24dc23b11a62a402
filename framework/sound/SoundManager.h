// The sound-effect engine as the application object drives it: one instance per playing sound.
#pragma once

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
    virtual double GetMasterVolume() { return mMasterVolume; }
    virtual void SetMasterVolume(double volume) { mMasterVolume = volume; }

protected:
    double mMasterVolume = 1.0;
};

} // namespace Kova
