// One step of a music fade, shared by the music back ends: a rising fade stops at its target, a
// falling fade that passes its target ends the song.
#pragma once

namespace Kova {

enum class MusicFadeStep { None, Apply, Stop };

inline MusicFadeStep StepMusicFade(double& gain, double& gainStep, double targetGain)
{
    double next = gain + gainStep;
    if (gainStep > 0) {
        if (next > targetGain) {
            next = targetGain;
            gainStep = 0;
        }
        gain = next;
        return MusicFadeStep::Apply;
    }
    if (gainStep < 0) {
        if (next < targetGain) {
            gainStep = 0;
            return MusicFadeStep::Stop;
        }
        gain = next;
        return MusicFadeStep::Apply;
    }
    return MusicFadeStep::None;
}

} // namespace Kova
