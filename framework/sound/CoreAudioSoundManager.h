// The sound-effect engine of the platform's audio output. So far it only keeps track of which
// of its 256 slots hold a loaded sound file, with their base volume and pan; it plays nothing.
#pragma once

#include <array>
#include <string>

#include "framework/sound/SoundManager.h"

namespace Kova {

class CoreAudioSoundManager : public SoundManager {
public:
    static constexpr unsigned int kMaxSounds = 256;

    CoreAudioSoundManager();
    ~CoreAudioSoundManager() override;

    bool LoadSound(unsigned int id, const std::string& path) override;
    void ReleaseSound(unsigned int id) override;
    bool SetBaseVolume(unsigned int id, double volume) override;
    bool SetBasePan(unsigned int id, int pan) override;
    int GetFreeSoundId() override;

private:
    struct Slot {
        bool loaded = false;
        std::string path;
        double baseVolume = 1.0;
        int basePan = 0;
    };
    std::array<Slot, kMaxSounds> mSlots;
};

} // namespace Kova
