// One sound on one audio-kit channel. The kit's sound manager keeps one per channel index and
// binds it to the channel each time that index is handed out.
#pragma once

#include "framework/sound/SoundInstance.h"
#include "platform/audio/AudioKit.h"

namespace Kova {

class FMODSoundInstance : public SoundInstance {
public:
    FMOD::Channel* mChannel = nullptr;
    float mDefaultFrequency = 0.0f;
    float mBaseVolume = 1.0f;
    float mBasePan = 0.0f;

    FMODSoundInstance() = default;
    ~FMODSoundInstance() override = default;

    // Takes the sound's defaults as the base of this instance.
    void Bind(FMOD::Channel* channel, FMOD::Sound* sound);

    void Release() override;
    void SetBaseVolume(double volume) override;
    void SetBasePan(int pan) override;
    void AdjustPitch(double semitones) override;
    void SetVolume(double volume) override;
    void SetPan(int pan) override;
    bool Play(bool looping) override;
    bool Play(bool looping, bool autoRelease) override;
    void Stop() override;
    bool IsPlaying() override;
    bool IsDormant() override;
    double GetVolume() override;
};

} // namespace Kova
