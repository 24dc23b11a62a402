// The one guard for samples that come from outside (sound files, music, films) on their way to a
// mix, a peak or integer PCM.
#pragma once

#include <limits>

namespace platform {

// A sample that is no number, infinite, or beyond what a float holds is silence: one such value
// would take every sound summed with it along, and its conversion to an integer is undefined.
// Every other sample is kept exactly.
constexpr float FiniteOrSilence(double sample)
{
    return sample >= -std::numeric_limits<float>::max() &&
                   sample <= std::numeric_limits<float>::max()
               ? float(sample)
               : 0.0f;
}

} // namespace platform
