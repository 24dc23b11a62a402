// One playing (or ready) copy of a loaded sound, as every sound back end hands it out. The back
// end owns it: a holder either plays it with auto-release and drops it, or keeps it and gives it
// up with Release() exactly once.
#pragma once

namespace Kova {

class SoundInstance {
protected:
    // Only the back end deletes instances.
    virtual ~SoundInstance() {}

public:
    // Volumes are linear factors (1.0 full); pans are scaled by 10000, 0 centre and negative to
    // the left (each back end says where full left and right lie); pitches are semitones.
    virtual void Release() = 0;
    virtual void SetBaseVolume(double volume) = 0;
    virtual void SetBasePan(int pan) = 0;
    virtual void AdjustPitch(double semitones) = 0;
    virtual void SetVolume(double volume) = 0;
    virtual void SetPan(int pan) = 0;
    // Play(looping) is Play(looping, true).
    virtual bool Play(bool looping) = 0;
    virtual bool Play(bool looping, bool autoRelease) = 0;
    virtual void Stop() = 0;
    // True from Play until the sound has ended, even before any audio has been made.
    virtual bool IsPlaying() = 0;
    virtual bool IsDormant() = 0;
    virtual double GetVolume() = 0;
};

} // namespace Kova
