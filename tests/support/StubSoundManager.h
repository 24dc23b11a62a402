// A sound manager that plays nothing, for tests that only watch some of its calls: derive and
// override what the test records. Loads succeed into the lowest free id; no instance is made.
#pragma once

#include "framework/sound/SoundManager.h"

#include <string>

namespace testsupport {

class StubSoundManager : public Kova::SoundManager {
public:
    void Enable(bool enable) override { mEnabled = enable; }
    bool Initialized() override { return mEnabled; }
    bool LoadSound(unsigned int id, const std::string&) override
    {
        if (id >= 256)
            return false;
        mLoaded[id] = true;
        return true;
    }
    int LoadSound(const std::string& path) override
    {
        const int id = GetFreeSoundId();
        return id >= 0 && LoadSound(unsigned(id), path) ? id : -1;
    }
    void ReleaseSound(unsigned int id) override
    {
        if (id < 256)
            mLoaded[id] = false;
    }
    void SetVolume(double) override {}
    bool SetBaseVolume(unsigned int id, double) override { return id < 256; }
    bool SetBasePan(unsigned int id, int) override { return id < 256; }
    Kova::SoundInstance* GetSoundInstance(unsigned int) override { return nullptr; }
    void ReleaseSounds() override
    {
        for (bool& loaded : mLoaded)
            loaded = false;
    }
    void ReleaseChannels() override {}
    double GetMasterVolume() override { return mMasterVolume; }
    void SetMasterVolume(double volume) override { mMasterVolume = volume; }
    void Flush() override {}
    void StopAllSounds() override {}
    int GetFreeSoundId() override
    {
        for (int id = 0; id < 256; ++id)
            if (!mLoaded[id])
                return id;
        return -1;
    }
    int GetNumSounds() override
    {
        int n = 0;
        for (bool loaded : mLoaded)
            n += loaded;
        return n;
    }

    bool mEnabled = false;
    bool mLoaded[256] = {};
    double mMasterVolume = 1.0;
};

} // namespace testsupport
