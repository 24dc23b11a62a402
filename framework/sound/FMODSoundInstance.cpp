// A sound instance on an audio-kit channel: every setting goes straight to the channel.
#include "framework/sound/FMODSoundInstance.h"

#include <algorithm>
#include <cmath>

namespace Kova {

// Controls one kit channel, combining the caller's volume and pan with base values that Bind
// copies from the sound. Bind must come first, since the channel pointer is used unchecked. The
// channel arrives paused and Play lets it sound, so volume, pan and pitch can be set before. A
// changed base value is heard only at the next SetVolume or SetPan.
void FMODSoundInstance::Bind(FMOD::Channel* channel, FMOD::Sound* sound)
{
    mChannel = channel;
    sound->getDefaults(&mDefaultFrequency, &mBaseVolume, &mBasePan, nullptr);
}

// The manager owns its instances.
void FMODSoundInstance::Release() {}

void FMODSoundInstance::SetBaseVolume(double volume) { mBaseVolume = float(volume); }

void FMODSoundInstance::SetBasePan(int pan) { mBasePan = float(pan) / 100.0f; }

void FMODSoundInstance::AdjustPitch(double semitones)
{
    // Counts from the sound's default frequency, so calls do not add up: 12 semitones give about
    // double the default each time.
    mChannel->setFrequency(float(mDefaultFrequency * std::pow(1.0594630943, semitones)));
}

void FMODSoundInstance::SetVolume(double volume)
{
    mChannel->setVolume(float(volume * mBaseVolume));
}

void FMODSoundInstance::SetPan(int pan)
{
    // With base 0.25, pan 5000 gives 0.75; pan 9000 gives 1.15, held at 1.
    mChannel->setPan(std::clamp(float(pan) / 10000.0f + mBasePan, -1.0f, 1.0f));
}

bool FMODSoundInstance::Play(bool looping) { return Play(looping, true); }

bool FMODSoundInstance::Play(bool looping, bool)
{
    mChannel->setLoopCount(looping ? -1 : 0);
    mChannel->setPaused(false);
    return true;
}

void FMODSoundInstance::Stop() { mChannel->stop(); }

bool FMODSoundInstance::IsPlaying()
{
    bool playing = false;
    return mChannel->isPlaying(&playing) == FMOD_OK && playing;
}

bool FMODSoundInstance::IsDormant() { return false; }

double FMODSoundInstance::GetVolume()
{
    float volume = 0.0f;
    if (mChannel->getVolume(&volume) != FMOD_OK)
        return mBaseVolume;
    return volume;
}

} // namespace Kova
