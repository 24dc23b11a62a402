// The sound-effect back end on the audio kit: up to 256 sounds made from their files while the
// kit runs, played on the kit's 32 channels through one instance per channel index.
#pragma once

#include "framework/sound/FMODSoundInstance.h"
#include "framework/sound/SoundManager.h"
#include "platform/audio/AudioKit.h"

#include <string>

namespace Kova {

class FMODSoundManager : public SoundManager {
public:
    static constexpr int kMaxSounds = 256;
    static constexpr int kNumChannels = 32;

    bool mEnabled = false;
    double mMasterVolume = 1.0;
    FMOD::System* mSystem;
    FMOD::ChannelGroup* mMasterGroup = nullptr;
    std::string mFileNames[kMaxSounds];
    FMOD::Sound* mSounds[kMaxSounds] = {};
    FMODSoundInstance mInstances[kNumChannels];

    FMODSoundManager();
    ~FMODSoundManager() override;
    FMODSoundManager(const FMODSoundManager&) = delete;
    FMODSoundManager& operator=(const FMODSoundManager&) = delete;

    void Enable(bool enable) override;
    bool Initialized() override;
    // Opens path + ".wav"; while off, only records the name for the next Enable(true).
    bool LoadSound(unsigned int id, const std::string& path) override;
    int LoadSound(const std::string& path) override;
    void ReleaseSound(unsigned int id) override;
    void SetVolume(double volume) override;
    bool SetBaseVolume(unsigned int id, double volume) override;
    bool SetBasePan(unsigned int id, int pan) override;
    // Paused on its channel until played.
    SoundInstance* GetSoundInstance(unsigned int id) override;
    void ReleaseSounds() override;
    void ReleaseChannels() override;
    double GetMasterVolume() override;
    void SetMasterVolume(double volume) override;
    void Flush() override;
    void StopAllSounds() override;
    int GetFreeSoundId() override;
    int GetNumSounds() override;

private:
    bool CreateSound(unsigned int id);
};

} // namespace Kova
