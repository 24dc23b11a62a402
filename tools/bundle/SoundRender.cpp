// Sound recipes and their renderer. A recipe is a list of layers, each a source (noise through a
// swept filter, a tone, a voice through moving formants, a bell's partials, random grains, or a
// spoken line) under its own envelope, placed at its start time.
#include "tools/bundle/SoundRender.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Bundle::Synth {
namespace {

// A state-variable filter that stays stable however its cutoff moves.
class Svf {
public:
    struct Out {
        double low, band, high;
    };
    Out Step(double x, double cutoff, double q)
    {
        const double g = std::tan(kPi * std::clamp(cutoff, 10.0, 0.45 * kRate) / kRate);
        const double k = 1.0 / std::max(q, 0.05);
        const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = x - mS2;
        const double v1 = a1 * mS1 + a2 * v3;
        const double v2 = mS2 + a2 * mS1 + a3 * v3;
        mS1 = 2 * v1 - mS1;
        mS2 = 2 * v2 - mS2;
        return {v2, k * v1, x - k * v1 - v2}; // the band output peaks at 1
    }

private:
    double mS1 = 0, mS2 = 0;
};

// Formant frequencies (F1, F2, F3) of the vowels the voices use; 'm' a closed hum, 'r' a growl.
struct Formants {
    double f[3];
};
Formants VowelFormants(char v)
{
    switch (v) {
    case 'a':
        return {{730, 1090, 2440}};
    case 'e':
        return {{530, 1840, 2480}};
    case 'i':
        return {{270, 2290, 3010}};
    case 'o':
        return {{570, 840, 2410}};
    case 'u':
        return {{300, 870, 2240}};
    case 'm':
        return {{250, 1100, 2300}};
    case 'r':
        return {{490, 1350, 1690}};
    default:
        return {{500, 1500, 2500}};
    }
}

double Sweep(double from, double to, double x)
{
    if (from <= 0 || to <= 0)
        return from + (to - from) * x;
    return from * std::pow(to / from, x);
}

// 0 at both ends, 1 at `at`, smooth in between: the course of a pitch that rises and falls.
double Hump(double x, double at)
{
    at = std::clamp(at, 0.01, 0.99);
    return x < at ? 0.5 - 0.5 * std::cos(kPi * x / at)
                  : 0.5 + 0.5 * std::cos(kPi * (x - at) / (1 - at));
}

double Envelope(const Layer& l, double t)
{
    double e = l.attack > 0 ? std::min(1.0, t / l.attack) : 1.0;
    if (l.decay > 0)
        e *= std::exp(-t / l.decay);
    if (l.release > 0)
        e *= std::clamp((l.length - t) / l.release, 0.0, 1.0);
    return e;
}

double WaveValue(Wave w, double phase)
{
    const double frac = phase / (2 * kPi) - std::floor(phase / (2 * kPi));
    switch (w) {
    case Wave::Sine:
        return std::sin(phase);
    case Wave::Saw:
        return 2 * frac - 1;
    case Wave::Square:
        return std::tanh(4 * std::sin(phase)) * 0.8;
    case Wave::Triangle:
        return 1 - 4 * std::abs(frac - 0.5);
    }
    return 0;
}

// Spoken words through the shape's own filters.
std::vector<float> ShapedSpeech(const Layer& l)
{
    std::vector<float> words = SpeakLine(l.line, kRate);
    Svf a, b;
    std::vector<float> out;
    out.reserve(words.size() + size_t(0.2 * kRate));
    for (size_t i = 0; i < words.size(); ++i) {
        const double x = words[i];
        const double t = double(i) / kRate;
        double y = 0;
        switch (l.shape) {
        case Shape::Announcer: {
            const Svf::Out body = a.Step(x, 100, 0.7);
            y = body.high + 0.4 * b.Step(body.high, 2600, 1.2).band; // clear and present
            break;
        }
        case Shape::Zombie: {
            // Dark and rasping, yet with the consonants left to make the word out by.
            y = a.Step(x, 2800, 0.8).low;
            y *= 1 + 0.3 * std::sin(2 * kPi * 27 * t); // a rasp in the throat
            y = std::tanh(1.8 * y);
            break;
        }
        case Shape::Chatter: {
            y = b.Step(a.Step(x, 3800, 0.8).low, 280, 0.7).high;
            y = std::tanh(1.8 * y);
            break;
        }
        }
        out.push_back(float(y));
    }
    // A small room: two faint early reflections, too faint to blur the consonants.
    const size_t d1 = size_t(0.037 * kRate), d2 = size_t(0.061 * kRate);
    out.resize(out.size() + d2, 0.0f);
    for (size_t i = out.size(); i-- > d2;)
        out[i] += 0.1f * out[i - d1] + 0.05f * out[i - d2];
    return out;
}

} // namespace

void Render(const Layer& l, Rng& rng, std::vector<float>& out)
{
    if (l.end > 0) { // the whole layer alone, so that it sounds as it does uncut up to its fade
        Layer whole = l;
        whole.end = 0;
        std::vector<float> alone;
        Render(whole, rng, alone);
        const size_t stop = std::min(alone.size(), size_t(l.end * kRate));
        if (stop < alone.size()) { // a layer that ends sooner keeps its own end
            const size_t fade = std::min(stop, size_t(kEndFade * kRate));
            for (size_t i = 0; i < fade; ++i)
                alone[stop - 1 - i] *= float(i) / float(fade);
            alone.resize(stop);
        }
        if (out.size() < stop)
            out.resize(stop, 0.0f);
        for (size_t i = 0; i < stop; ++i)
            out[i] += alone[i];
        return;
    }
    const size_t first = size_t(l.start * kRate);
    if (l.src == Src::Speech) {
        const std::vector<float> words = ShapedSpeech(l);
        if (out.size() < first + words.size())
            out.resize(first + words.size(), 0.0f);
        for (size_t i = 0; i < words.size(); ++i)
            out[first + i] += l.gain * words[i];
        return;
    }
    const size_t n = size_t(l.length * kRate);
    if (out.size() < first + n)
        out.resize(first + n, 0.0f);
    Svf filter, f1, f2, f3;
    double phase = 0;
    double grain = 0, tilt = 0;
    bool oddPulse = false;
    static constexpr double kPartials[4][5] = {{1, 2.0, 2.76, 4.07, 5.4},
                                               {1, 1.47, 2.09, 2.56, 3.6},
                                               {1, 2.32, 4.25, 6.63, 9.1},
                                               {1, 3.0, 4.1, 5.95, 8.2}};
    const int partialSet = std::clamp(int(l.q), 0, 3);
    const size_t vowelCount = std::max<size_t>(1, std::strlen(l.vowels));
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double x = n > 1 ? double(i) / double(n - 1) : 0;
        double f = Sweep(l.f0, l.f1, x);
        const double hump = l.arc != 0 ? Hump(x, l.arcAt) : 0;
        if (l.arc != 0)
            f *= std::pow(2.0, l.arc * hump / 12);
        if (l.vibDepth > 0)
            f *= 1 + l.vibDepth * std::sin(2 * kPi * l.vibRate * t);
        double v = 0;
        switch (l.src) {
        case Src::Noise: {
            const Svf::Out o = filter.Step(rng.Next(), f, l.q);
            v = l.pass == Pass::Low ? o.low : l.pass == Pass::High ? o.high : o.band;
            break;
        }
        case Src::Tone:
            v = WaveValue(l.wave, phase);
            phase += 2 * kPi * f / kRate;
            break;
        case Src::Voice: {
            // A glottal buzz with a breath of noise, through formants that glide from vowel to
            // vowel.
            tilt += 0.25 * (WaveValue(Wave::Saw, phase) - tilt); // the throat's softening
            // A voice swells as it rises.
            const double src =
                (tilt * (oddPulse ? 1 - l.rough : 1) + 0.04 * rng.Next()) * (0.7 + 0.3 * hump);
            phase += 2 * kPi * f * (1 + 0.004 * rng.Next()) / kRate;
            if (phase >= 2 * kPi) {
                phase -= 2 * kPi;
                oddPulse = !oddPulse;
            }
            const double pos = x * double(vowelCount - 1);
            const size_t k = std::min(size_t(pos), vowelCount - 1);
            const double w = pos - double(k);
            const Formants a = VowelFormants(l.vowels[k]);
            const Formants b = VowelFormants(l.vowels[std::min(k + 1, vowelCount - 1)]);
            auto mix = [&](int j) { return a.f[j] + (b.f[j] - a.f[j]) * w; };
            // The second and third formants strong enough to hear the vowel by, not one band.
            v = f1.Step(src, mix(0), mix(0) / 80).band +
                0.9 * f2.Step(src, mix(1), mix(1) / 110).band +
                0.5 * f3.Step(src, mix(2), mix(2) / 160).band + 0.1 * src;
            break;
        }
        case Src::Bell:
            for (int p = 0; p < 5; ++p) {
                const double ratio = kPartials[partialSet][p];
                if (f * ratio > 0.45 * kRate)
                    break;
                v += std::sin(2 * kPi * f * ratio * t) *
                     std::exp(-t * p * 2.5 / std::max(l.decay, 0.01)) / (1 + 0.7 * p);
            }
            break;
        case Src::Crackle: {
            if (rng.Next() * 0.5 + 0.5 < l.density / kRate)
                grain = rng.Next();
            v = filter.Step(grain, f * (1 + 0.3 * rng.Next()), l.q).band;
            grain *= 0.2;
            break;
        }
        case Src::Speech:
            break;
        }
        double e = Envelope(l, t) * l.gain;
        if (l.tremDepth > 0)
            e *= 1 - l.tremDepth * (0.5 + 0.5 * std::sin(2 * kPi * l.tremRate * t));
        out[first + i] += float(v * e);
    }
}

} // namespace Bundle::Synth
