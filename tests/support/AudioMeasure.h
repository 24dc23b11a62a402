// Measuring rendered interleaved stereo: level and pitch of one channel.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace platform::test {

inline double Rms(const std::vector<float>& stereo, int channel, size_t skipFrames = 0)
{
    double sum = 0;
    size_t n = 0;
    for (size_t i = skipFrames; i < stereo.size() / 2; ++i, ++n)
        sum += double(stereo[2 * i + channel]) * stereo[2 * i + channel];
    return n ? std::sqrt(sum / n) : 0.0;
}

// Frequency from rising zero crossings between the first and last one; a crossing counts only
// after the signal has been below -threshold, so that coding noise near zero adds none.
inline double Frequency(const std::vector<float>& stereo, int channel, double rate,
                        float threshold = 0.05f)
{
    double first = -1, last = -1;
    int crossings = 0;
    bool armed = false;
    for (size_t i = 1; i < stereo.size() / 2; ++i) {
        const float a = stereo[2 * (i - 1) + channel], b = stereo[2 * i + channel];
        if (a < -threshold)
            armed = true;
        if (armed && a < 0 && b >= 0) {
            armed = false;
            const double t = (i - 1) + a / double(a - b);
            if (first < 0)
                first = t;
            else
                ++crossings;
            last = t;
        }
    }
    return crossings > 0 ? crossings * rate / (last - first) : 0.0;
}

inline std::vector<float> Tone(double frequency, double rate, size_t frames, float amplitude)
{
    std::vector<float> out(frames);
    for (size_t i = 0; i < frames; ++i)
        out[i] = amplitude * float(std::sin(2 * M_PI * frequency * double(i) / rate));
    return out;
}

} // namespace platform::test
