// Sound recipes and their renderer. A recipe is a list of layers, each a source (noise through a
// swept filter, a tone, a voice through moving formants, a bell's partials, random grains, or a
// spoken line) under its own envelope, placed at its start time.
#include "tools/bundle/SoundSynthesis.h"

#include "tools/bundle/SpokenLines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numbers>

namespace Bundle {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRate = kSoundRate;
// Every sound that does not loop starts and ends in silence over these.
constexpr double kFadeIn = 0.003, kFadeOut = 0.012;
// What a loop's tail overlaps its head by, blended away at the seam.
constexpr double kLoopBlend = 0.25;
// A sound ends where what is left stays below this share of its peak.
constexpr float kTailShare = 0.002f;

double Hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

class Rng {
public:
    explicit Rng(uint64_t seed)
        : mState(seed | 1)
    {
    }
    // Uniform in -1..1.
    float Next()
    {
        mState ^= mState << 13;
        mState ^= mState >> 7;
        mState ^= mState << 17;
        return float(double(mState >> 11) / double(1ull << 52) - 1.0);
    }

private:
    uint64_t mState;
};

uint64_t NameSeed(const std::string& name)
{
    uint64_t h = 1469598103934665603ull;
    for (char c : name)
        h = (h ^ uint8_t(c)) * 1099511628211ull;
    return h;
}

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

enum class Src { Noise, Tone, Voice, Bell, Crackle, Speech };
enum class Wave { Sine, Saw, Square, Triangle };
enum class Pass { Low, Band, High };
// How a spoken line is shaped: a clear announcer, a slow groaning zombie, a fast chatterer.
enum class Shape { Announcer, Zombie, Chatter };

struct Layer {
    Src src = Src::Tone;
    double start = 0, length = 0.2;
    double f0 = 440, f1 = 440; // pitch, or the filter's centre, at the start and at the end
    double q = 1;              // filter sharpness; for a bell its partial set
    Wave wave = Wave::Sine;
    Pass pass = Pass::Band;
    double attack = 0.004, decay = 0, release = 0.02; // decay 0: held to the end
    float gain = 1;
    double vibRate = 0, vibDepth = 0;
    double tremRate = 0, tremDepth = 0;
    const char* vowels = "a";
    double density = 0; // grains per second
    SpokenLine line{};
    Shape shape = Shape::Announcer;

    Layer Env(double a, double d) const
    {
        Layer l = *this;
        l.attack = a;
        l.decay = d;
        return l;
    }
    Layer Rel(double r) const
    {
        Layer l = *this;
        l.release = r;
        return l;
    }
    Layer Gain(float g) const
    {
        Layer l = *this;
        l.gain = g;
        return l;
    }
    Layer Vib(double rate, double depth) const
    {
        Layer l = *this;
        l.vibRate = rate;
        l.vibDepth = depth;
        return l;
    }
    Layer Trem(double rate, double depth) const
    {
        Layer l = *this;
        l.tremRate = rate;
        l.tremDepth = depth;
        return l;
    }
    Layer Low() const
    {
        Layer l = *this;
        l.pass = Pass::Low;
        return l;
    }
    Layer High() const
    {
        Layer l = *this;
        l.pass = Pass::High;
        return l;
    }
    Layer As(Wave w) const
    {
        Layer l = *this;
        l.wave = w;
        return l;
    }
};

using Recipe = std::vector<Layer>;

// A layer of the source from `start` for `length`, its pitch or filter going from f0 to f1.
Layer Made(Src src, double start, double length, double f0, double f1)
{
    Layer l;
    l.src = src;
    l.start = start;
    l.length = length;
    l.f0 = f0;
    l.f1 = f1;
    return l;
}

Layer Noise(double start, double length, double fc0, double fc1, double q)
{
    Layer l = Made(Src::Noise, start, length, fc0, fc1);
    l.q = q;
    return l;
}

Layer Tone(Wave wave, double start, double length, double f0, double f1)
{
    return Made(Src::Tone, start, length, f0, f1).As(wave);
}

// A voice at pitch f0 moving to f1, passing through the vowels in turn.
Layer Voice(double start, double length, double f0, double f1, const char* vowels)
{
    Layer l = Made(Src::Voice, start, length, f0, f1).Env(0.04, 0).Rel(0.12);
    l.vowels = vowels;
    return l;
}

// Partial sets: 0 a bell, 1 struck metal, 2 glass and china, 3 a bright chime.
Layer Bell(double start, double length, double f, int set, double decay)
{
    Layer l = Made(Src::Bell, start, length, f, f).Env(0.001, decay);
    l.q = set;
    return l;
}

Layer Crackle(double start, double length, double density, double fc, double q)
{
    Layer l = Made(Src::Crackle, start, length, fc, fc);
    l.density = density;
    l.q = q;
    return l;
}

Layer Speech(double start, SpokenLine line, Shape shape)
{
    Layer l = Made(Src::Speech, start, 0, 0, 0);
    l.line = line;
    l.shape = shape;
    return l;
}

// A run of notes (MIDI note, beats; a note below 0 rests) from `start`.
void Melody(Recipe& r, double start, double beat,
            std::initializer_list<std::pair<int, double>> notes, Wave wave, double decay,
            float gain, double vibrato = 0)
{
    double t = start;
    for (const auto& [note, beats] : notes) {
        if (note >= 0)
            r.push_back(Tone(wave, t, beats * beat * 0.95, Hz(note), Hz(note))
                            .Env(0.006, decay)
                            .Rel(0.04)
                            .Gain(gain)
                            .Vib(5.5, vibrato));
        t += beats * beat;
    }
}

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
            const Svf::Out body = a.Step(x, 140, 0.7);
            y = body.high + 0.6 * b.Step(body.high, 2600, 1.2).band; // clear and present
            y = std::tanh(1.5 * y);
            break;
        }
        case Shape::Zombie: {
            y = a.Step(x, 1300, 0.9).low;
            y *= 1 + 0.5 * std::sin(2 * kPi * 27 * t); // a rasp in the throat
            y = std::tanh(2.2 * y);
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
    // A small room: two early reflections.
    const size_t d1 = size_t(0.037 * kRate), d2 = size_t(0.061 * kRate);
    out.resize(out.size() + d2, 0.0f);
    for (size_t i = out.size(); i-- > d2;)
        out[i] += 0.22f * out[i - d1] + 0.12f * out[i - d2];
    return out;
}

void Render(const Layer& l, Rng& rng, std::vector<float>& out)
{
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
            const double src = tilt + 0.04 * rng.Next();
            phase += 2 * kPi * f * (1 + 0.004 * rng.Next()) / kRate;
            const double pos = x * double(vowelCount - 1);
            const size_t k = std::min(size_t(pos), vowelCount - 1);
            const double w = pos - double(k);
            const Formants a = VowelFormants(l.vowels[k]);
            const Formants b = VowelFormants(l.vowels[std::min(k + 1, vowelCount - 1)]);
            auto mix = [&](int j) { return a.f[j] + (b.f[j] - a.f[j]) * w; };
            v = f1.Step(src, mix(0), mix(0) / 80).band +
                0.5 * f2.Step(src, mix(1), mix(1) / 110).band +
                0.25 * f3.Step(src, mix(2), mix(2) / 160).band + 0.1 * src;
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

// ---- Recipes -------------------------------------------------------------------------------

// Bites: a snap of teeth and a crunch of grains.
Recipe Chomp(double pitch, double length, float crunch)
{
    return {
        Noise(0, 0.05, 2400 * pitch, 900 * pitch, 1.5).Env(0.001, 0.02).Gain(1.0f),
        Tone(Wave::Sine, 0, 0.09, 220 * pitch, 90 * pitch).Env(0.002, 0.03).Gain(0.7f),
        Crackle(0.03, length, 900, 2200 * pitch, 3).Env(0.005, length / 3).Gain(crunch),
        Noise(0.07, length * 0.6, 1300 * pitch, 500 * pitch, 2).Env(0.004, length / 4).Gain(0.5f)};
}

// Wet hits: a smack that falls in pitch and a spray after it.
Recipe Splat(double pitch, double length, double spray)
{
    return {
        Noise(0, length, 2600 * pitch, 260 * pitch, 1.2).Env(0.001, length / 3),
        Tone(Wave::Sine, 0, 0.12, 160 * pitch, 60 * pitch).Env(0.001, 0.04).Gain(0.8f),
        Crackle(0.02, length * 1.2, 400 * spray, 3200 * pitch, 4).Env(0.01, length / 2).Gain(0.5f)};
}

// Explosions: a burst whose brightness falls, a low rumble decaying over about a second.
Recipe Explosion(double size, double brightness)
{
    return {
        Noise(0, 0.5 * size, 4200 * brightness, 250, 0.7).Low().Env(0.002, 0.12 * size),
        Crackle(0, 0.6 * size, 1800, 1500 * brightness, 2).Env(0.001, 0.18 * size).Gain(0.6f),
        Noise(0, 1.4 * size, 110 / std::sqrt(size), 60, 0.8).Low().Env(0.01, 0.5 * size).Gain(1.6f),
        Tone(Wave::Sine, 0, 1.1 * size, 58 / std::sqrt(size), 34)
            .Env(0.005, 0.35 * size)
            .Gain(0.9f)};
}

// Throws and shots: a pop and a whoosh through a rising band.
Recipe Whoosh(double from, double to, double length, float pop)
{
    return {Tone(Wave::Sine, 0, 0.06, 420 * from / 600, 180).Env(0.001, 0.015).Gain(pop),
            Noise(0, length, from, to, 2.5).Env(length * 0.35, 0).Rel(length * 0.6)};
}

// Zombie groans: a low voiced sweep through vowels, each variation with its own.
Recipe Groan(int v)
{
    static const struct {
        double f0, f1, length, vib;
        const char* vowels;
    } kGroans[] = {{92, 74, 1.1, 4.0, "oa"},    {78, 86, 1.4, 5.2, "uoa"},
                   {108, 76, 0.9, 3.0, "aou"},  {70, 63, 1.6, 6.0, "eoo"},
                   {120, 150, 1.0, 4.5, "oua"}, {85, 64, 1.3, 3.5, "aaou"}};
    const auto& g = kGroans[v % 6];
    return {Voice(0, g.length, g.f0, g.f1, g.vowels).Vib(g.vib, 0.035).Env(0.12, 0).Rel(0.35),
            Noise(0, g.length, 700, 500, 0.8).Env(0.2, 0).Rel(0.3).Gain(0.12f)};
}

// Screams: a voice high up, falling away.
Recipe Scream(double f0, double f1, double length, const char* vowels)
{
    return {Voice(0, length, f0, f1, vowels).Vib(6.5, 0.03).Env(0.03, 0).Rel(length * 0.4),
            Noise(0, length, 2500, 1500, 1).Env(0.03, 0).Rel(length * 0.4).Gain(0.08f)};
}

// Soil: a dull thud and falling crumbs.
Recipe Soil(double pitch, double length, double crumbs)
{
    return {
        Noise(0, 0.12, 500 * pitch, 180 * pitch, 0.8).Low().Env(0.002, 0.04).Gain(1.4f),
        Crackle(0.01, length, 700 * crumbs, 1600 * pitch, 2.5).Env(0.003, length / 3).Gain(0.7f),
        Noise(0.02, length, 900 * pitch, 400 * pitch, 1).Env(0.01, length / 3).Gain(0.3f)};
}

// Struck metal and plastic: the partials of the thing and the knock of the blow.
Recipe Clang(double f, int set, double ring, float knock)
{
    return {Bell(0, ring * 4, f, set, ring),
            Noise(0, 0.04, 3000, 1200, 1).Env(0.0005, 0.01).Gain(knock)};
}

Recipe Splash(double size)
{
    return {
        Tone(Wave::Sine, 0, 0.08 * size, 300 / size, 900 / size).Env(0.002, 0.03 * size).Gain(0.8f),
        Noise(0.01, 0.7 * size, 3500, 1200, 0.8).Env(0.01, 0.2 * size),
        Crackle(0.03, 0.9 * size, 300, 2500 / std::sqrt(size), 5).Env(0.02, 0.3 * size).Gain(0.6f)};
}

// A bright two-note ping.
Recipe Coin(double midi, int interval)
{
    return {Bell(0, 0.35, Hz(midi), 3, 0.08).Gain(0.7f),
            Bell(0.07, 0.7, Hz(midi + interval), 3, 0.22)};
}

Recipe Fire(double length, double roar)
{
    return {
        Noise(0, length, 400, 1400 * roar, 0.6).Env(length * 0.15, length * 0.5).Rel(length * 0.4),
        Crackle(0, length, 1500, 2800, 3).Env(0.02, length * 0.5).Rel(length * 0.3).Gain(0.6f),
        Noise(0, length, 90, 70, 0.7)
            .Low()
            .Env(length * 0.1, length * 0.6)
            .Rel(length * 0.3)
            .Gain(0.8f * float(roar))};
}

// A spring's wobble.
Recipe Spring(double f0, double length)
{
    return {Tone(Wave::Triangle, 0, length, f0, f0 * 2.2).Vib(14, 0.25).Env(0.002, length * 0.4),
            Noise(0, 0.03, 1500, 800, 1).Env(0.0005, 0.01).Gain(0.5f)};
}

SpokenLine Line(const char* text, const char* voice, int wpm, int pitch, int range)
{
    return SpokenLine{text, voice, wpm, pitch, range};
}

// Rezuv Zedu's chatter: nonsense words, high and quick.
Recipe Chatter(const char* words, int pitch, int wpm)
{
    return {Speech(0, Line(words, "en-us+m3", wpm, pitch, 90), Shape::Chatter)};
}

Recipe Brains(const char* words, int pitch)
{
    return {Speech(0, Line(words, "en-us+m1", 95, pitch, 30), Shape::Zombie)};
}

struct Design {
    const char* name;
    SoundKind kind;
    std::function<Recipe()> recipe;
    bool loops = false;
    double loopLength = 0; // seconds, for loops
};

Recipe With(Recipe a, const Recipe& b, double offset = 0)
{
    for (Layer l : b) {
        l.start += offset;
        a.push_back(l);
    }
    return a;
}

using K = SoundKind;
using W = Wave;

const std::vector<Design>& Designs()
{
    static const std::vector<Design> kDesigns = {
        // Interface.
        {"SOUND_TAP", K::Interface,
         [] {
             return Recipe{Noise(0, 0.03, 3500, 2500, 2).Env(0.0005, 0.006),
                           Tone(W::Sine, 0, 0.05, 1250, 1100).Env(0.001, 0.012).Gain(0.6f)};
         }},
        {"SOUND_TAP2", K::Interface,
         [] {
             return Recipe{Noise(0, 0.035, 2600, 1900, 2).Env(0.0005, 0.007),
                           Tone(W::Sine, 0, 0.06, 900, 800).Env(0.001, 0.015).Gain(0.6f)};
         }},
        {"SOUND_BUTTONCLICK", K::Interface,
         [] {
             return Recipe{Tone(W::Square, 0, 0.04, 2000, 1800).Env(0.0005, 0.008),
                           Tone(W::Square, 0.045, 0.035, 2600, 2400).Env(0.0005, 0.007).Gain(0.7f)};
         }},
        {"SOUND_GRAVEBUTTON", K::Interface,
         [] {
             return Recipe{Noise(0, 0.2, 420, 220, 1.2).Low().Env(0.001, 0.05).Gain(1.5f),
                           Tone(W::Sine, 0, 0.22, 150, 110).Env(0.001, 0.06),
                           Crackle(0, 0.18, 500, 1200, 3).Env(0.001, 0.05).Gain(0.4f)};
         }},
        {"SOUND_BLEEP", K::Interface,
         [] { return Recipe{Tone(W::Square, 0, 0.09, 1480, 1480).Env(0.002, 0).Rel(0.01)}; }},
        {"SOUND_PAUSE", K::Interface,
         [] {
             Recipe r;
             Melody(r, 0, 0.11, {{84, 1}, {79, 1}, {72, 2}}, W::Triangle, 0.12, 1.0f);
             return r;
         }},
        {"SOUND_BUZZER", K::Interface,
         [] {
             return Recipe{Tone(W::Square, 0, 0.5, 110, 108).Env(0.005, 0).Rel(0.03),
                           Tone(W::Saw, 0, 0.5, 116.5, 114).Env(0.005, 0).Rel(0.03).Gain(0.7f)};
         }},
        {"SOUND_SEEDLIFT", K::Interface,
         [] {
             return Recipe{Noise(0, 0.16, 1200, 4200, 2).Env(0.03, 0).Rel(0.08),
                           Tone(W::Sine, 0, 0.12, 500, 800).Env(0.01, 0.05).Gain(0.3f)};
         }},
        {"SOUND_LOADINGBAR_FLOWER", K::Interface,
         [] {
             return Recipe{Tone(W::Sine, 0, 0.18, 400, 1200).Env(0.003, 0.07),
                           Noise(0, 0.05, 2000, 1500, 2).Env(0.001, 0.01).Gain(0.4f)};
         }},
        {"SOUND_LOADINGBAR_ZOMBIE", K::Interface,
         [] {
             return Recipe{Voice(0, 0.35, 110, 85, "ou").Env(0.02, 0).Rel(0.12),
                           Noise(0, 0.08, 500, 300, 1).Low().Env(0.001, 0.02).Gain(0.6f)};
         }},

        // Stings and tunes.
        {"SOUND_WINMUSIC", K::Sting,
         [] {
             Recipe r;
             Melody(r, 0, 0.16, {{72, 1}, {76, 1}, {79, 1}, {84, 2}, {79, 1}, {84, 4}}, W::Square,
                    0.5, 0.6f, 0.01);
             Melody(r, 0, 0.16, {{48, 3}, {55, 3}, {60, 4}}, W::Triangle, 0.6, 0.5f);
             return r;
         }},
        {"SOUND_LOSEMUSIC", K::Sting,
         [] {
             Recipe r;
             Melody(r, 0, 0.38, {{67, 1}, {66, 1}, {65, 1}, {64, 4}}, W::Saw, 0, 0.5f, 0.03);
             Melody(r, 0, 0.38, {{43, 3}, {40, 4}}, W::Triangle, 0, 0.5f);
             return r;
         }},
        {"SOUND_FINALFANFARE", K::Sting,
         [] {
             Recipe r;
             Melody(
                 r, 0, 0.14,
                 {{67, 1}, {67, 1}, {67, 1}, {72, 3}, {-1, 1}, {70, 1}, {72, 1}, {76, 2}, {79, 6}},
                 W::Saw, 0, 0.45f, 0.012);
             Melody(r, 0, 0.14, {{48, 6}, {43, 4}, {48, 7}}, W::Square, 0, 0.35f);
             return r;
         }},
        {"SOUND_ACHIEVEMENT", K::Sting,
         [] {
             Recipe r;
             for (int i = 0; i < 4; ++i)
                 r.push_back(Bell(i * 0.09, 1.0, Hz(76 + 4 * i - (i == 3)), 3, 0.35).Gain(0.8f));
             return r;
         }},
        {"SOUND_PRIZE", K::Sting,
         [] {
             Recipe r;
             Melody(r, 0, 0.1, {{79, 1}, {83, 1}, {86, 1}, {91, 4}}, W::Triangle, 0.3, 0.8f);
             r.push_back(Crackle(0, 1.0, 120, 7000, 8).Env(0.01, 0.4).Gain(0.6f));
             return r;
         }},
        {"SOUND_LIGHTFILL", K::Sting,
         [] {
             return Recipe{Tone(W::Triangle, 0, 1.4, 300, 1800).Env(0.3, 0).Rel(0.4).Vib(7, 0.02),
                           Noise(0, 1.4, 2000, 7000, 3).Env(0.5, 0).Rel(0.4).Gain(0.3f),
                           Bell(1.1, 0.8, 1800, 3, 0.3).Gain(0.5f)};
         }},
        {"SOUND_CHIME", K::Sting,
         [] {
             return Recipe{Bell(0, 1.8, Hz(81), 0, 0.6),
                           Bell(0.25, 1.6, Hz(88), 0, 0.5).Gain(0.6f)};
         }},
        {"SOUND_POINTS", K::Interface,
         [] {
             return Recipe{Tone(W::Square, 0, 0.07, 990, 990).Env(0.001, 0.05),
                           Tone(W::Square, 0.06, 0.12, 1480, 1480).Env(0.001, 0.06)};
         }},
        {"SOUND_DIAMOND", K::Sting,
         [] {
             Recipe r;
             for (int i = 0; i < 6; ++i)
                 r.push_back(
                     Bell(i * 0.06, 0.8, Hz(88 + (i % 3) * 4 + (i / 3) * 5), 3, 0.25).Gain(0.7f));
             r.push_back(Crackle(0, 0.9, 200, 8000, 10).Env(0.005, 0.3).Gain(0.5f));
             return r;
         }},
        {"SOUND_COIN", K::Impact, [] { return Coin(88, 7); }},
        {"SOUND_MONEYFALLS", K::Impact,
         [] {
             Recipe r;
             for (int i = 0; i < 14; ++i)
                 r.push_back(Bell(0.05 * i + 0.013 * (i % 3), 0.25, Hz(86 + (i * 5) % 9), 3, 0.06)
                                 .Gain(0.6f));
             r.push_back(Crackle(0, 0.9, 250, 5000, 6).Env(0.01, 0.3).Gain(0.4f));
             return r;
         }},
        {"SOUND_SLOT_MACHINE", K::Impact,
         [] {
             Recipe r;
             for (int i = 0; i < 26; ++i)
                 r.push_back(Noise(i * 0.045, 0.025, 2800, 2000, 4).Env(0.0005, 0.006).Gain(0.8f));
             r.push_back(Bell(1.2, 0.6, Hz(84), 3, 0.2));
             r.push_back(Bell(1.32, 0.8, Hz(91), 3, 0.3));
             return r;
         }},
        {"SOUND_DANCER", K::Sting,
         [] {
             Recipe r;
             for (int b = 0; b < 9; ++b) {
                 r.push_back(Tone(W::Sine, b * 0.25, 0.18, 130, 45).Env(0.001, 0.06));
                 r.push_back(Noise(b * 0.25 + 0.125, 0.05, 8000, 8000, 0.7)
                                 .High()
                                 .Env(0.001, 0.012)
                                 .Gain(0.25f));
             }
             Melody(r, 0, 0.125,
                    {{40, 1},
                     {52, 1},
                     {40, 1},
                     {52, 1},
                     {43, 1},
                     {55, 1},
                     {45, 1},
                     {57, 1},
                     {40, 1},
                     {52, 1},
                     {40, 1},
                     {52, 1},
                     {38, 1},
                     {50, 1},
                     {43, 1},
                     {55, 1},
                     {40, 1}},
                    W::Square, 0.08, 0.35f);
             return r;
         },
         true, 2.0},
        {"SOUND_JACKINTHEBOX", K::Sting,
         [] {
             Recipe r;
             Melody(r, 0, 0.2,
                    {{72, 1},
                     {72, 0.5},
                     {74, 0.5},
                     {76, 1},
                     {72, 1},
                     {79, 1},
                     {76, 1},
                     {74, 2},
                     {72, 1},
                     {72, 1}},
                    W::Sine, 0.25, 0.5f);
             for (Layer& l : r)
                 l = Bell(l.start, 0.5, l.f0, 3, 0.18).Gain(0.7f);
             for (int i = 0; i < 10; ++i)
                 r.push_back(Noise(i * 0.2, 0.01, 4000, 4000, 3).Env(0.0005, 0.003).Gain(0.3f));
             return r;
         },
         true, 1.8},
        {"SOUND_PHONOGRAPH", K::Sting,
         [] {
             Recipe r;
             Melody(r, 0.1, 0.22, {{64, 1}, {67, 1}, {71, 2}, {69, 1}, {67, 1}, {64, 2}},
                    W::Triangle, 0.4, 0.5f, 0.015);
             r.push_back(Crackle(0, 2.0, 60, 3500, 2).Env(0.01, 0).Rel(0.2).Gain(0.8f));
             r.push_back(Noise(0, 2.0, 4000, 4000, 0.7).High().Env(0.05, 0).Rel(0.2).Gain(0.05f));
             return r;
         }},

        // Spoken lines.
        {"SOUND_READYSETPLANT", K::Speech,
         [] {
             return Recipe{Speech(0, Line("Ready", "en-us+m3", 140, 48, 60), Shape::Announcer),
                           Speech(0.75, Line("Set", "en-us+m3", 140, 52, 60), Shape::Announcer),
                           Speech(1.45, Line("Plant!", "en-us+m3", 130, 62, 80), Shape::Announcer)};
         }},
        {"SOUND_HUGE_WAVE", K::Speech,
         [] {
             return Recipe{
                 Speech(0, Line("A huge wave of zombies is approaching!", "en-us+m3", 150, 40, 50),
                        Shape::Announcer)};
         }},
        {"SOUND_FINALWAVE", K::Speech,
         [] {
             return Recipe{
                 Speech(0, Line("Final wave!", "en-us+m3", 120, 35, 70), Shape::Announcer)};
         }},
        {"SOUND_VARNEL4", K::Voice, [] { return Brains("braaains", 12); }},
        {"SOUND_VARNEL5", K::Voice, [] { return Brains("braains", 20); }},
        {"SOUND_VARNEL6", K::Voice, [] { return Brains("braaaains!", 6); }},
        {"SOUND_YUCK", K::Voice,
         [] { return Recipe{Speech(0, Line("yuck!", "en-us+m2", 160, 55, 70), Shape::Zombie)}; }},
        {"SOUND_YUCK2", K::Voice,
         [] { return Recipe{Speech(0, Line("yuuck!", "en-us+m2", 150, 48, 70), Shape::Zombie)}; }},
        {"SOUND_VEVUDIROZSHORT1", K::Speech, [] { return Chatter("wabba", 72, 260); }},
        {"SOUND_VEVUDIROZSHORT2", K::Speech, [] { return Chatter("wibba", 78, 270); }},
        {"SOUND_VEVUDIROZSHORT3", K::Speech, [] { return Chatter("wubba", 68, 255); }},
        {"SOUND_VEVUDIROZLONG1", K::Speech,
         [] { return Chatter("wabba gooba flibber dap", 72, 260); }},
        {"SOUND_VEVUDIROZLONG2", K::Speech,
         [] { return Chatter("blibba wop ziddle boop", 80, 270); }},
        {"SOUND_VEVUDIROZLONG3", K::Speech, [] { return Chatter("goopa doopa wibbity", 66, 255); }},
        {"SOUND_VEVUDIROZEXTRALONG1", K::Speech,
         [] { return Chatter("wabba gooba flibber dap, zibba wobba doodle dee bop", 72, 260); }},
        {"SOUND_VEVUDIROZEXTRALONG2", K::Speech,
         [] { return Chatter("blibba wop ziddle boop, flabba dabba gibber jibber", 80, 270); }},
        {"SOUND_VEVUDIROZEXTRALONG3", K::Speech,
         [] { return Chatter("goopa doopa wibbity wob, skiddly doo, bibba bobba", 66, 255); }},
        {"SOUND_VEVUDIROZCRAZY", K::Speech,
         [] {
             return Recipe{Speech(0,
                                  Line("waaaa hooo! wibbly wobbly whee!", "en-us+m3", 300, 95, 99),
                                  Shape::Chatter)};
         }},
        {"SOUND_VEVUDIROZSCREAM", K::Speech,
         [] {
             return Recipe{Speech(0, Line("aaaaaaah!", "en-us+m3", 90, 90, 99), Shape::Chatter)};
         }},
        {"SOUND_VEVUDIROZSCREAM2", K::Speech,
         [] {
             return Recipe{Speech(0, Line("waaaaaaah!", "en-us+m3", 95, 84, 99), Shape::Chatter)};
         }},

        // Alarms.
        {"SOUND_SIREN", K::Sting,
         [] {
             return Recipe{
                 Tone(W::Square, 0, 3.2, 720, 720).Vib(0.62, 0.32).Env(0.15, 0).Rel(0.4).Gain(0.7f),
                 Tone(W::Saw, 0, 3.2, 1440, 1440).Vib(0.62, 0.32).Env(0.15, 0).Rel(0.4).Gain(0.2f)};
         }},
        {"SOUND_AWOOGA", K::Sting,
         [] {
             return Recipe{Tone(W::Saw, 0, 0.55, 180, 420).Env(0.02, 0).Rel(0.08).Trem(30, 0.4),
                           Tone(W::Saw, 0.6, 0.5, 180, 420).Env(0.02, 0).Rel(0.08).Trem(30, 0.4),
                           Tone(W::Square, 0, 1.1, 90, 100).Env(0.02, 0).Rel(0.1).Gain(0.3f)};
         }},
        {"SOUND_HATCHBACK_OPEN", K::Impact,
         [] {
             return Recipe{
                 Noise(0, 0.1, 1000, 800, 1).Env(0.001, 0.02),
                 Tone(W::Saw, 0.05, 0.5, 300, 520).Env(0.05, 0).Rel(0.1).Vib(18, 0.04).Gain(0.25f),
                 Noise(0.05, 0.5, 2500, 3500, 6).Env(0.05, 0).Rel(0.1).Gain(0.4f)};
         }},
        {"SOUND_HATCHBACK_CLOSE", K::Impact,
         [] {
             return Recipe{Noise(0, 0.4, 300, 120, 0.8).Low().Env(0.001, 0.09).Gain(1.5f),
                           Bell(0, 0.4, 420, 1, 0.08).Gain(0.4f),
                           Crackle(0.02, 0.2, 600, 3000, 4).Env(0.001, 0.05).Gain(0.3f)};
         }},

        // Bites.
        {"SOUND_CHOMP", K::Impact, [] { return Chomp(1.0, 0.25, 0.8f); }},
        {"SOUND_CHOMP2", K::Impact, [] { return Chomp(0.9, 0.27, 0.9f); }},
        {"SOUND_CHOMPSOFT", K::Impact,
         [] {
             return Recipe{Noise(0, 0.18, 900, 400, 1).Low().Env(0.004, 0.05),
                           Crackle(0.02, 0.15, 300, 900, 2).Env(0.005, 0.05).Gain(0.4f)};
         }},
        {"SOUND_BIGCHOMP", K::Impact,
         [] {
             return With(Chomp(0.6, 0.45, 1.0f),
                         Recipe{Tone(W::Sine, 0.25, 0.3, 260, 90).Env(0.01, 0.12).Gain(0.7f)});
         }},
        {"SOUND_GRAVEBUSTERCHOMP", K::Impact,
         [] {
             return Recipe{
                 Crackle(0, 1.6, 2500, 1800, 3).Env(0.05, 0).Rel(0.3),
                 Noise(0, 1.6, 350, 200, 1.5).Trem(9, 0.8).Env(0.05, 0).Rel(0.3).Gain(1.2f),
                 Noise(0, 1.6, 90, 80, 1).Low().Env(0.05, 0).Rel(0.3).Gain(0.7f)};
         }},
        {"SOUND_GULP", K::Impact,
         [] {
             return Recipe{Voice(0, 0.32, 160, 70, "oum").Env(0.01, 0).Rel(0.08),
                           Tone(W::Sine, 0.05, 0.2, 420, 150).Env(0.005, 0.06).Gain(0.6f)};
         }},
        {"SOUND_SLURP", K::Impact,
         [] {
             return Recipe{
                 Noise(0, 0.6, 600, 2400, 6).Trem(22, 0.7).Env(0.05, 0).Rel(0.15),
                 Tone(W::Sine, 0, 0.6, 300, 700).Trem(22, 0.7).Env(0.05, 0).Rel(0.15).Gain(0.3f)};
         }},
        {"SOUND_JUICY", K::Impact,
         [] {
             return Recipe{Noise(0, 0.3, 1800, 700, 3).Env(0.002, 0.08),
                           Tone(W::Sine, 0, 0.1, 700, 350).Env(0.001, 0.04).Gain(0.6f),
                           Crackle(0.04, 0.3, 500, 2600, 6).Env(0.01, 0.1).Gain(0.6f)};
         }},

        // Wet hits and impacts.
        {"SOUND_SPLAT", K::Impact, [] { return Splat(1.0, 0.18, 1.0); }},
        {"SOUND_SPLAT2", K::Impact, [] { return Splat(0.8, 0.24, 1.4); }},
        {"SOUND_SPLAT3", K::Impact, [] { return Splat(1.22, 0.15, 0.7); }},
        {"SOUND_BUTTER", K::Impact,
         [] {
             return Recipe{Noise(0, 0.25, 900, 300, 0.9).Low().Env(0.003, 0.07).Gain(1.3f),
                           Tone(W::Sine, 0, 0.15, 240, 110).Env(0.002, 0.05).Gain(0.5f)};
         }},
        {"SOUND_MELONIMPACT", K::Impact,
         [] {
             return With(Splat(0.55, 0.35, 1.6),
                         Recipe{Noise(0, 0.3, 180, 90, 0.8).Low().Env(0.001, 0.08).Gain(1.5f)});
         }},
        {"SOUND_MELONIMPACT2", K::Impact,
         [] {
             return With(Splat(0.48, 0.42, 1.9),
                         Recipe{Noise(0, 0.35, 160, 80, 0.8).Low().Env(0.001, 0.1).Gain(1.5f)});
         }},
        {"SOUND_BONK", K::Impact,
         [] {
             return Recipe{Tone(W::Sine, 0, 0.25, 520, 380).Env(0.001, 0.05),
                           Noise(0, 0.03, 1500, 1000, 2).Env(0.0005, 0.008).Gain(0.6f),
                           Bell(0, 0.2, 520, 2, 0.04).Gain(0.3f)};
         }},
        {"SOUND_SHIELDHIT", K::Impact, [] { return Clang(610, 1, 0.18, 0.8f); }},
        {"SOUND_SHIELDHIT2", K::Impact, [] { return Clang(540, 1, 0.22, 0.9f); }},
        {"SOUND_PLASTICHIT", K::Impact,
         [] {
             return Recipe{Noise(0, 0.12, 1400, 800, 4).Env(0.0005, 0.025),
                           Tone(W::Triangle, 0, 0.1, 330, 300).Env(0.001, 0.025).Gain(0.6f)};
         }},
        {"SOUND_PLASTICHIT2", K::Impact,
         [] {
             return Recipe{Noise(0, 0.14, 1150, 700, 4).Env(0.0005, 0.03),
                           Tone(W::Triangle, 0, 0.12, 280, 250).Env(0.001, 0.03).Gain(0.6f)};
         }},
        {"SOUND_BOWLINGIMPACT", K::Impact,
         [] {
             return Recipe{Noise(0, 0.3, 700, 300, 1).Low().Env(0.001, 0.06).Gain(1.4f),
                           Bell(0, 0.5, 300, 2, 0.1).Gain(0.6f),
                           Tone(W::Sine, 0, 0.2, 150, 80).Env(0.001, 0.05)};
         }},
        {"SOUND_BOWLINGIMPACT2", K::Impact,
         [] {
             return Recipe{Noise(0, 0.35, 600, 250, 1).Low().Env(0.001, 0.07).Gain(1.4f),
                           Bell(0, 0.5, 255, 2, 0.12).Gain(0.6f),
                           Tone(W::Sine, 0, 0.22, 130, 70).Env(0.001, 0.06)};
         }},
        {"SOUND_BOWLING", K::Impact,
         [] {
             return Recipe{
                 Noise(0, 1.6, 160, 220, 1.2).Low().Trem(7, 0.4).Env(0.1, 0).Rel(0.5).Gain(1.2f),
                 Tone(W::Sine, 0, 1.6, 70, 90).Trem(7, 0.3).Env(0.1, 0).Rel(0.5).Gain(0.5f)};
         }},
        {"SOUND_BASKETBALL", K::Impact,
         [] {
             return Recipe{Tone(W::Sine, 0, 0.3, 190, 120).Env(0.001, 0.07),
                           Noise(0, 0.06, 900, 500, 1).Env(0.001, 0.012).Gain(0.6f),
                           Bell(0, 0.4, 380, 1, 0.06).Gain(0.15f)};
         }},
        {"SOUND_GARGANTUAR_THUMP", K::Blast,
         [] {
             return Recipe{Tone(W::Sine, 0, 0.7, 70, 38).Env(0.002, 0.2),
                           Noise(0, 0.6, 200, 90, 0.8).Low().Env(0.002, 0.15).Gain(1.3f),
                           Crackle(0.01, 0.3, 600, 1100, 3).Env(0.002, 0.08).Gain(0.4f)};
         }},
        {"SOUND_LIMBS_POP", K::Impact,
         [] {
             return Recipe{Tone(W::Sine, 0, 0.08, 900, 300).Env(0.001, 0.02),
                           Noise(0, 0.12, 1600, 600, 2).Env(0.001, 0.03).Gain(0.6f)};
         }},
        {"SOUND_BALLOON_POP", K::Impact,
         [] {
             return Recipe{Noise(0, 0.1, 6000, 6000, 0.6).High().Env(0.0003, 0.012).Gain(1.2f),
                           Noise(0, 0.2, 400, 300, 1).Low().Env(0.001, 0.03).Gain(0.6f)};
         }},
        {"SOUND_BALLOONINFLATE", K::Impact,
         [] {
             return Recipe{
                 Tone(W::Saw, 0, 0.8, 350, 900).Vib(11, 0.03).Env(0.05, 0).Rel(0.1).Gain(0.3f),
                 Noise(0, 0.8, 3000, 3000, 1).Env(0.05, 0).Rel(0.1).Gain(0.5f)};
         }},
        {"SOUND_VASE_BREAKING", K::Impact,
         [] {
             Recipe r{Noise(0, 0.5, 4000, 2000, 1).Env(0.0005, 0.08)};
             for (int i = 0; i < 7; ++i)
                 r.push_back(
                     Bell(0.015 * i + 0.01 * (i % 2), 0.5, 1900 + 530 * i, 2, 0.07).Gain(0.45f));
             r.push_back(Crackle(0.05, 0.6, 900, 5000, 4).Env(0.01, 0.18).Gain(0.7f));
             return r;
         }},
        {"SOUND_CERAMIC", K::Impact,
         [] {
             return Recipe{Bell(0, 0.5, 1650, 2, 0.12),
                           Noise(0, 0.03, 3000, 2000, 2).Env(0.0005, 0.006).Gain(0.5f)};
         }},
        {"SOUND_LADDER_ZOMBIE", K::Impact,
         [] {
             return Recipe{Clang(430, 1, 0.25, 1.0f)[0], Bell(0.13, 0.8, 470, 1, 0.2).Gain(0.8f),
                           Noise(0, 0.05, 2000, 900, 1).Env(0.0005, 0.015)};
         }},
        {"SOUND_BOSSBOULDERATTACK", K::Blast,
         [] {
             return Recipe{
                 Noise(0, 1.2, 140, 200, 1).Low().Trem(11, 0.5).Env(0.2, 0).Rel(0.1).Gain(1.1f),
                 Crackle(0, 1.2, 700, 700, 2).Env(0.2, 0).Rel(0.1).Gain(0.5f),
                 Noise(1.2, 0.8, 600, 100, 0.8).Low().Env(0.001, 0.25).Gain(1.6f),
                 Tone(W::Sine, 1.2, 0.8, 60, 35).Env(0.002, 0.25)};
         }},

        // Explosions and fire.
        {"SOUND_EXPLOSION", K::Blast, [] { return Explosion(1.0, 1.0); }},
        {"SOUND_CHERRYBOMB", K::Blast,
         [] {
             return With(Recipe{Noise(0, 0.3, 5000, 7000, 2).Env(0.05, 0).Rel(0.02).Gain(0.25f),
                                Crackle(0, 0.3, 900, 6000, 4).Env(0.05, 0).Rel(0.02).Gain(0.3f)},
                         With(Explosion(1.1, 1.4),
                              Recipe{Tone(W::Sine, 0, 0.1, 900, 200).Env(0.001, 0.02).Gain(0.5f)}),
                         0.3);
         }},
        {"SOUND_DOOMSHROOM", K::Blast,
         [] {
             return With(Explosion(2.2, 0.6),
                         Recipe{Tone(W::Saw, 0, 2.0, 48, 30).Env(0.05, 0.8).Gain(0.4f)});
         }},
        {"SOUND_POTATO_MINE", K::Blast,
         [] {
             return With(Explosion(0.75, 1.6),
                         Recipe{Tone(W::Sine, 0, 0.12, 400, 120).Env(0.001, 0.03)});
         }},
        {"SOUND_BOSSEXPLOSION", K::Blast,
         [] {
             Recipe r = Explosion(1.8, 1.0);
             r = With(r, Explosion(1.2, 1.3), 0.45);
             return With(r, Explosion(1.0, 0.8), 0.9);
         }},
        {"SOUND_REVERSE_EXPLOSION", K::Blast,
         [] {
             return Recipe{Noise(0, 1.0, 200, 3500, 0.7).Low().Env(0.9, 0).Rel(0.02),
                           Noise(0, 1.0, 70, 110, 0.8).Low().Env(0.8, 0).Rel(0.03).Gain(1.3f),
                           Crackle(0.5, 0.5, 1500, 1800, 2).Env(0.45, 0).Rel(0.02).Gain(0.5f)};
         }},
        {"SOUND_JALAPENO", K::Blast, [] { return Fire(1.6, 1.4); }},
        {"SOUND_IGNITE", K::Impact,
         [] {
             return Recipe{Noise(0, 0.4, 700, 2600, 1).Env(0.03, 0.15),
                           Crackle(0, 0.45, 1200, 3200, 3).Env(0.005, 0.15).Gain(0.5f)};
         }},
        {"SOUND_IGNITE2", K::Impact,
         [] {
             return Recipe{Noise(0, 0.5, 550, 2100, 1).Env(0.05, 0.18),
                           Crackle(0, 0.55, 1000, 2700, 3).Env(0.005, 0.18).Gain(0.6f)};
         }},
        {"SOUND_FIREPEA", K::Impact,
         [] {
             return With(Fire(0.35, 0.7),
                         Recipe{Tone(W::Sine, 0, 0.06, 380, 160).Env(0.001, 0.015)});
         }},
        {"SOUND_FROZEN", K::Impact,
         [] {
             return Recipe{
                 Crackle(0, 0.7, 1500, 6500, 6).Env(0.005, 0.25),
                 Tone(W::Sine, 0, 0.7, 2600, 3400).Env(0.01, 0.25).Vib(25, 0.01).Gain(0.3f),
                 Noise(0, 0.2, 5000, 5000, 1).High().Env(0.001, 0.05).Gain(0.4f)};
         }},
        {"SOUND_SNOW_PEA_SPARKLES", K::Impact,
         [] {
             Recipe r;
             for (int i = 0; i < 5; ++i)
                 r.push_back(Bell(i * 0.04, 0.3, Hz(96 + (i * 7) % 5), 3, 0.06).Gain(0.6f));
             r.push_back(Noise(0, 0.25, 7000, 7000, 2).Env(0.002, 0.08).Gain(0.3f));
             return r;
         }},
        {"SOUND_FROSTCART", K::Impact,
         [] {
             return Recipe{Noise(0, 1.0, 3000, 2200, 3).Trem(6, 0.6).Env(0.05, 0).Rel(0.2),
                           Bell(0.1, 0.4, Hz(93), 3, 0.1).Gain(0.3f),
                           Bell(0.55, 0.4, Hz(96), 3, 0.1).Gain(0.3f),
                           Noise(0, 1.0, 120, 140, 1).Low().Env(0.05, 0).Rel(0.2).Gain(0.5f)};
         }},
        {"SOUND_THUNDER", K::Blast,
         [] {
             return Recipe{
                 Crackle(0, 0.5, 3000, 2500, 1).Env(0.002, 0.12),
                 Noise(0, 0.4, 3000, 600, 0.7).Low().Env(0.002, 0.1).Gain(0.8f),
                 Noise(0.05, 2.8, 140, 60, 0.8).Low().Trem(2.3, 0.5).Env(0.08, 0.9).Gain(2.0f)};
         }},
        {"SOUND_RAIN", K::Ambience,
         [] {
             return Recipe{Noise(0, 4.3, 2600, 2600, 0.5).Env(0, 0).Rel(0),
                           Crackle(0, 4.3, 140, 4200, 5).Env(0, 0).Rel(0).Gain(0.5f),
                           Noise(0, 4.3, 500, 500, 0.7).Low().Env(0, 0).Rel(0).Gain(0.25f)};
         },
         true, 4.0},

        // Throws and shots.
        {"SOUND_THROW", K::Impact, [] { return Whoosh(600, 2400, 0.2, 0.8f); }},
        {"SOUND_THROW2", K::Impact, [] { return Whoosh(480, 1800, 0.26, 0.9f); }},
        {"SOUND_RVTHROW", K::Impact,
         [] {
             return With(Whoosh(250, 1200, 0.6, 0.3f),
                         Recipe{Noise(0, 0.2, 200, 100, 0.8).Low().Env(0.003, 0.06).Gain(1.2f)});
         }},
        {"SOUND_KERNELPULT", K::Impact,
         [] {
             return With(Whoosh(900, 2000, 0.18, 0.3f),
                         Recipe{Tone(W::Sine, 0, 0.05, 700, 500).Env(0.0005, 0.012).Gain(1.2f)});
         }},
        {"SOUND_KERNELPULT2", K::Impact,
         [] {
             return With(Whoosh(800, 1700, 0.22, 0.3f),
                         Recipe{Tone(W::Sine, 0, 0.06, 620, 420).Env(0.0005, 0.014).Gain(1.2f)});
         }},
        {"SOUND_COBLAUNCH", K::Impact,
         [] {
             return With(Whoosh(300, 3500, 0.9, 0.2f),
                         Recipe{Noise(0, 0.3, 300, 120, 0.8).Low().Env(0.002, 0.08).Gain(1.5f)});
         }},
        {"SOUND_SWING", K::Impact,
         [] { return Recipe{Noise(0, 0.3, 400, 1500, 3).Env(0.12, 0).Rel(0.15)}; }},
        {"SOUND_SHOOP", K::Impact,
         [] {
             return Recipe{Noise(0, 0.35, 500, 5000, 5).Env(0.05, 0).Rel(0.12),
                           Tone(W::Sine, 0, 0.3, 300, 1500).Env(0.05, 0).Rel(0.1).Gain(0.3f)};
         }},
        {"SOUND_PUFF", K::Impact,
         [] {
             return Recipe{Noise(0, 0.15, 1200, 600, 1).Env(0.005, 0.035),
                           Tone(W::Sine, 0, 0.05, 300, 200).Env(0.001, 0.015).Gain(0.5f)};
         }},
        {"SOUND_FUME", K::Impact,
         [] {
             return Recipe{Noise(0, 0.9, 900, 1800, 0.9).Env(0.05, 0).Rel(0.5),
                           Noise(0, 0.9, 250, 300, 1).Low().Env(0.05, 0).Rel(0.5).Gain(0.6f)};
         }},
        {"SOUND_BUGSPRAY", K::Impact,
         [] {
             return Recipe{Noise(0, 0.8, 6500, 6500, 1).High().Env(0.02, 0).Rel(0.2),
                           Noise(0, 0.8, 3000, 3000, 2).Env(0.02, 0).Rel(0.2).Gain(0.4f)};
         }},
        {"SOUND_BLOVER", K::Impact,
         [] {
             return Recipe{
                 Noise(0, 1.8, 300, 800, 1.2).Trem(1.4, 0.5).Env(0.3, 0).Rel(0.6),
                 Noise(0, 1.8, 1500, 1100, 3).Trem(2.1, 0.6).Env(0.3, 0).Rel(0.6).Gain(0.4f)};
         }},
        {"SOUND_MAGNETSHROOM", K::Impact,
         [] {
             return Recipe{Tone(W::Sine, 0, 0.7, 200, 1600).Vib(40, 0.2).Env(0.02, 0).Rel(0.2),
                           Tone(W::Square, 0, 0.7, 100, 800).Env(0.02, 0).Rel(0.2).Gain(0.2f)};
         }},
        {"SOUND_MINDCONTROLLED", K::Impact,
         [] {
             return Recipe{
                 Tone(W::Sine, 0, 1.0, 500, 300).Vib(6, 0.12).Env(0.05, 0).Rel(0.3),
                 Tone(W::Sine, 0, 1.0, 755, 450).Vib(6.5, 0.12).Env(0.05, 0).Rel(0.3).Gain(0.7f)};
         }},
        {"SOUND_PORTAL", K::Impact,
         [] {
             return Recipe{
                 Noise(0, 1.0, 300, 3000, 8).Vib(3, 0.4).Env(0.1, 0).Rel(0.4),
                 Tone(W::Sine, 0, 1.0, 120, 240).Vib(5, 0.1).Env(0.1, 0).Rel(0.4).Gain(0.4f)};
         }},
        {"SOUND_FLOOP", K::Impact,
         [] {
             return Recipe{Tone(W::Sine, 0, 0.25, 900, 220).Env(0.005, 0.1),
                           Tone(W::Triangle, 0, 0.25, 1800, 440).Env(0.005, 0.07).Gain(0.3f)};
         }},
        {"SOUND_PLANTGROW", K::Impact,
         [] {
             return Recipe{Tone(W::Triangle, 0, 0.6, 250, 900).Env(0.05, 0).Rel(0.15).Vib(9, 0.03),
                           Crackle(0, 0.6, 400, 2000, 3).Env(0.05, 0).Rel(0.15).Gain(0.4f)};
         }},
        {"SOUND_WAKEUP", K::Voice,
         [] {
             return Recipe{Voice(0.1, 1.5, 230, 150, "aaao").Vib(3, 0.06).Env(0.45, 0).Rel(0.6),
                           Noise(0, 1.7, 1200, 700, 0.7).Env(0.3, 0).Rel(0.7).Gain(0.35f),
                           Tone(W::Sine, 1.5, 0.25, 600, 900).Env(0.01, 0.08).Gain(0.3f)};
         }},
        {"SOUND_COFFEE", K::Impact,
         [] {
             Recipe r;
             for (int i = 0; i < 6; ++i)
                 r.push_back(Tone(W::Sine, 0.06 * i, 0.07, 500 + 90 * i, 900 + 120 * i)
                                 .Env(0.002, 0.02)
                                 .Gain(0.7f));
             return r;
         }},
        {"SOUND_FERTILIZER", K::Impact,
         [] {
             return Recipe{Crackle(0, 1.0, 2000, 3500, 2).Env(0.05, 0).Rel(0.3),
                           Noise(0, 1.0, 2500, 1500, 1).Env(0.05, 0).Rel(0.3).Gain(0.3f)};
         }},
        {"SOUND_WATERING", K::Impact,
         [] {
             return Recipe{Noise(0, 1.2, 1800, 1500, 1.2).Trem(13, 0.4).Env(0.1, 0).Rel(0.3),
                           Crackle(0, 1.2, 250, 1400, 8).Env(0.1, 0).Rel(0.3).Gain(0.8f)};
         }},
        {"SOUND_PAPER", K::Impact,
         [] {
             return Recipe{
                 Crackle(0, 0.45, 700, 4000, 1).Env(0.01, 0).Rel(0.15),
                 Noise(0, 0.45, 4000, 3000, 1.5).Trem(17, 0.7).Env(0.02, 0).Rel(0.15).Gain(0.4f)};
         }},
        {"SOUND_NEWSPAPER_RIP", K::Impact,
         [] {
             return Recipe{Crackle(0, 0.5, 3500, 2600, 1).Env(0.01, 0).Rel(0.05),
                           Noise(0, 0.5, 2000, 5000, 2).Env(0.02, 0).Rel(0.05).Gain(0.5f)};
         }},

        // Soil and plants.
        {"SOUND_PLANT", K::Impact, [] { return Soil(1.0, 0.25, 1.0); }},
        {"SOUND_PLANT2", K::Impact, [] { return Soil(0.8, 0.32, 1.3); }},
        {"SOUND_SHOVEL", K::Impact,
         [] {
             return With(Soil(1.2, 0.3, 0.8),
                         Recipe{Noise(0, 0.12, 3500, 2500, 5).Env(0.003, 0.04).Gain(0.7f),
                                Bell(0, 0.2, 1250, 1, 0.04).Gain(0.3f)});
         }},
        {"SOUND_PLANTERN", K::Impact,
         [] {
             return With(Soil(0.9, 0.2, 0.8), Recipe{Tone(W::Sine, 0.05, 0.8, 600, 900)
                                                         .Env(0.2, 0)
                                                         .Rel(0.3)
                                                         .Vib(5, 0.02)
                                                         .Gain(0.5f)});
         }},
        {"SOUND_GRASSSTEP", K::Impact,
         [] {
             return Recipe{Crackle(0, 0.2, 1500, 3000, 1.5).Env(0.005, 0.05),
                           Noise(0, 0.1, 500, 300, 1).Low().Env(0.002, 0.025).Gain(0.8f)};
         }},
        {"SOUND_DIRT_RISE", K::Impact,
         [] {
             return Recipe{Crackle(0, 1.0, 900, 1300, 2).Env(0.4, 0).Rel(0.3),
                           Noise(0, 1.0, 150, 350, 1).Low().Env(0.4, 0).Rel(0.3).Gain(1.2f)};
         }},
        {"SOUND_GRAVESTONE_RUMBLE", K::Impact,
         [] {
             return Recipe{
                 Noise(0, 1.1, 110, 130, 1.2).Low().Trem(14, 0.6).Env(0.1, 0).Rel(0.3).Gain(1.3f),
                 Crackle(0, 1.1, 500, 900, 2).Env(0.1, 0).Rel(0.3).Gain(0.5f)};
         }},
        {"SOUND_ROLL_IN", K::Impact,
         [] {
             return Recipe{Noise(0, 1.3, 250, 500, 1).Low().Trem(5, 0.3).Env(0.2, 0).Rel(0.3),
                           Crackle(0, 1.3, 600, 2500, 2).Env(0.2, 0).Rel(0.3).Gain(0.5f)};
         }},
        {"SOUND_FISHGRAVE_DIE", K::Impact,
         [] {
             return Recipe{
                 Crackle(0, 0.6, 1200, 1100, 2).Env(0.003, 0.2),
                 Noise(0, 0.5, 300, 120, 1).Low().Env(0.002, 0.12).Gain(1.2f),
                 Tone(W::Sine, 0.2, 0.6, 300, 700).Trem(16, 0.8).Env(0.02, 0).Rel(0.2).Gain(0.3f)};
         }},

        // Water.
        {"SOUND_PLANT_WATER", K::Impact, [] { return Splash(0.6); }},
        {"SOUND_ZOMBIE_ENTERING_WATER", K::Impact, [] { return Splash(1.0); }},
        {"SOUND_ZOMBIESPLASH", K::Impact,
         [] {
             return With(Splash(1.5),
                         Recipe{Noise(0, 0.3, 250, 100, 0.8).Low().Env(0.002, 0.08).Gain(1.0f)});
         }},
        {"SOUND_DOLPHIN_APPEARS", K::Impact,
         [] {
             Recipe r = Splash(0.8);
             for (int i = 0; i < 3; ++i)
                 r.push_back(Tone(W::Sine, 0.3 + 0.12 * i, 0.1, 2600 + 300 * i, 3400 + 200 * i)
                                 .Env(0.005, 0)
                                 .Rel(0.03)
                                 .Gain(0.5f));
             return r;
         }},
        {"SOUND_DOLPHIN_BEFORE_JUMPING", K::Voice,
         [] {
             Recipe r;
             for (int i = 0; i < 5; ++i)
                 r.push_back(Tone(W::Sine, 0.09 * i, 0.07, 3000 - 200 * i, 2200 - 100 * i)
                                 .Env(0.003, 0)
                                 .Rel(0.02));
             return r;
         }},
        {"SOUND_POOL_CLEANER", K::Impact,
         [] {
             return Recipe{
                 Tone(W::Saw, 0, 1.4, 95, 120).Trem(25, 0.3).Env(0.1, 0).Rel(0.3).Gain(0.5f),
                 Noise(0, 1.4, 1200, 1500, 1).Trem(8, 0.6).Env(0.1, 0).Rel(0.3).Gain(0.6f)};
         }},

        // Machines and zombies' gear.
        {"SOUND_DOZIMOWER", K::Impact,
         [] {
             return Recipe{
                 Tone(W::Saw, 0, 1.6, 48, 62).Trem(24, 0.6).Env(0.15, 0).Rel(0.4),
                 Noise(0, 1.6, 700, 900, 1).Trem(24, 0.6).Env(0.15, 0).Rel(0.4).Gain(0.7f)};
         }},
        {"SOUND_HYDRAULIC", K::Impact,
         [] {
             return Recipe{Noise(0, 1.1, 5000, 3500, 1).High().Env(0.05, 0).Rel(0.3).Gain(0.6f),
                           Tone(W::Saw, 0, 1.1, 90, 140).Env(0.1, 0).Rel(0.3).Gain(0.4f),
                           Noise(1.0, 0.2, 300, 150, 1).Low().Env(0.001, 0.05)};
         }},
        {"SOUND_HYDRAULIC_SHORT", K::Impact,
         [] {
             return Recipe{Noise(0, 0.4, 5000, 3500, 1).High().Env(0.02, 0).Rel(0.12).Gain(0.6f),
                           Tone(W::Saw, 0, 0.4, 110, 150).Env(0.03, 0).Rel(0.12).Gain(0.4f)};
         }},
        {"SOUND_DIGGER_ZOMBIE", K::Impact,
         [] {
             Recipe r;
             for (int i = 0; i < 6; ++i) {
                 r.push_back(
                     Crackle(i * 0.32, 0.22, 1800, 1500 + 300 * (i % 2), 2).Env(0.01, 0.07));
                 r.push_back(Noise(i * 0.32, 0.16, 300, 140, 1).Low().Env(0.002, 0.05).Gain(1.0f));
             }
             return r;
         },
         true, 1.6},
        {"SOUND_POGO_ZOMBIE", K::Impact, [] { return Spring(260, 0.45); }},
        {"SOUND_BOING", K::Impact, [] { return Spring(160, 0.7); }},
        {"SOUND_POLEVAULT", K::Impact,
         [] {
             return With(
                 Whoosh(350, 1500, 0.4, 0.2f),
                 Recipe{
                     Tone(W::Triangle, 0, 0.5, 140, 160).Vib(18, 0.1).Env(0.002, 0.15).Gain(0.7f)});
         }},
        {"SOUND_JACK_SURPRISE", K::Voice,
         [] { return With(Spring(300, 0.3), Scream(520, 780, 0.6, "oa"), 0.05); }},
        {"SOUND_JACK_SURPRISE2", K::Voice,
         [] { return With(Spring(280, 0.3), Scream(490, 720, 0.65, "oa"), 0.05); }},

        // Voices.
        {"SOUND_GROAN", K::Voice, [] { return Groan(0); }},
        {"SOUND_GROAN2", K::Voice, [] { return Groan(1); }},
        {"SOUND_GROAN3", K::Voice, [] { return Groan(2); }},
        {"SOUND_GROAN4", K::Voice, [] { return Groan(3); }},
        {"SOUND_GROAN5", K::Voice, [] { return Groan(4); }},
        {"SOUND_GROAN6", K::Voice, [] { return Groan(5); }},
        {"SOUND_LOWGROAN", K::Voice,
         [] {
             return Recipe{Voice(0, 2.0, 58, 50, "ouo").Vib(2.5, 0.04).Env(0.3, 0).Rel(0.6),
                           Noise(0, 2.0, 250, 200, 1).Low().Env(0.3, 0).Rel(0.6).Gain(0.3f)};
         }},
        {"SOUND_LOWGROAN2", K::Voice,
         [] {
             return Recipe{Voice(0, 2.1, 55, 48, "uou").Vib(2.2, 0.05).Env(0.3, 0).Rel(0.6),
                           Noise(0, 2.1, 240, 190, 1).Low().Env(0.3, 0).Rel(0.6).Gain(0.3f)};
         }},
        {"SOUND_GARGANTUDEATH", K::Voice,
         [] {
             return With(
                 Recipe{
                     Voice(0, 1.8, 110, 45, "aaou").Vib(5, 0.06).Env(0.05, 0).Rel(0.5).Gain(1.6f)},
                 Recipe{Tone(W::Sine, 0, 0.8, 60, 35).Env(0.002, 0.25),
                        Noise(0, 0.7, 220, 90, 0.8).Low().Env(0.002, 0.2).Gain(1.3f)},
                 1.3);
         }},
        {"SOUND_NEWSPAPER_RARRGH", K::Voice,
         [] {
             return Recipe{
                 Voice(0, 0.9, 190, 250, "rar").Vib(28, 0.08).Env(0.03, 0).Rel(0.2),
                 Noise(0, 0.9, 1500, 1800, 1).Trem(28, 0.5).Env(0.03, 0).Rel(0.2).Gain(0.5f)};
         }},
        {"SOUND_NEWSPAPER_RARRGH2", K::Voice,
         [] {
             return Recipe{
                 Voice(0, 1.1, 170, 230, "arra").Vib(24, 0.09).Env(0.03, 0).Rel(0.25),
                 Noise(0, 1.1, 1400, 1700, 1).Trem(24, 0.5).Env(0.03, 0).Rel(0.25).Gain(0.5f)};
         }},
        {"SOUND_SQUASH_HMM", K::Voice,
         [] { return Recipe{Voice(0, 0.55, 150, 130, "mm").Env(0.05, 0).Rel(0.15)}; }},
        {"SOUND_SQUASH_HMM2", K::Voice,
         [] { return Recipe{Voice(0, 0.7, 135, 165, "mmm").Env(0.05, 0).Rel(0.15)}; }},
        {"SOUND_SCREAM", K::Voice, [] { return Scream(650, 480, 1.3, "aae"); }},
        {"SOUND_BUNGEE_SCREAM", K::Voice, [] { return Scream(820, 420, 1.2, "aa"); }},
        {"SOUND_BUNGEE_SCREAM2", K::Voice, [] { return Scream(760, 360, 1.4, "ae"); }},
        {"SOUND_BUNGEE_SCREAM3", K::Voice, [] { return Scream(860, 470, 1.15, "aa"); }},
        {"SOUND_IMP", K::Voice,
         [] { return Recipe{Voice(0, 0.3, 420, 560, "ie").Vib(8, 0.04).Env(0.01, 0).Rel(0.08)}; }},
        {"SOUND_IMP2", K::Voice,
         [] { return Recipe{Voice(0, 0.36, 480, 380, "ei").Vib(9, 0.04).Env(0.01, 0).Rel(0.08)}; }},
        {"SOUND_ZOMBIE_FALLING_1", K::Voice,
         [] {
             return With(Recipe{Voice(0, 0.5, 100, 70, "ou").Env(0.02, 0).Rel(0.15)},
                         Recipe{Noise(0, 0.3, 300, 120, 0.8).Low().Env(0.001, 0.08).Gain(1.5f)},
                         0.35);
         }},
        {"SOUND_ZOMBIE_FALLING_2", K::Voice,
         [] {
             return With(Recipe{Voice(0, 0.6, 92, 62, "au").Env(0.02, 0).Rel(0.15)},
                         Recipe{Noise(0, 0.35, 260, 100, 0.8).Low().Env(0.001, 0.09).Gain(1.5f)},
                         0.45);
         }},
    };
    return kDesigns;
}

const Design* FindDesign(const std::string& name)
{
    for (const Design& d : Designs())
        if (name == d.name)
            return &d;
    return nullptr;
}

// Removes any offset, trims the silent tail and fades both ends, or, for a loop, blends the
// tail past the loop's length over its head.
void Finish(const Design& d, std::vector<float>& s)
{
    double prev = 0, out = 0;
    for (float& v : s) { // a gentle high-pass at 20 Hz
        out = 0.9943 * (out + v - prev);
        prev = v;
        v = float(out);
    }
    if (d.loops) {
        // A whole number of IMA4 packets, so that no padding sounds at the seam.
        const size_t n = size_t(d.loopLength * kRate) / 64 * 64;
        const size_t blend = size_t(kLoopBlend * kRate);
        s.resize(std::max(s.size(), n + blend), 0.0f);
        const bool noisy = d.kind == SoundKind::Ambience;
        for (size_t i = 0; i < blend; ++i) {
            const double x = double(i) / double(blend);
            // Uncorrelated noise keeps its loudness through an equal-power blend; a rhythm
            // that repeats itself through a linear one.
            const double head = noisy ? std::sin(0.5 * kPi * x) : x;
            const double tail = noisy ? std::cos(0.5 * kPi * x) : 1 - x;
            s[i] = float(s[i] * head + s[n + i] * tail);
        }
        s.resize(n);
    } else {
        float peak = 0;
        for (float v : s)
            peak = std::max(peak, std::abs(v));
        size_t end = s.size();
        while (end > 0 && std::abs(s[end - 1]) < peak * kTailShare)
            --end;
        s.resize(std::min(s.size(), end + size_t(kFadeOut * kRate)));
        const size_t in = std::min(s.size(), size_t(kFadeIn * kRate));
        const size_t fade = std::min(s.size(), size_t(kFadeOut * kRate));
        for (size_t i = 0; i < in; ++i)
            s[i] *= float(i) / float(in);
        for (size_t i = 0; i < fade; ++i)
            s[s.size() - 1 - i] *= float(i) / float(fade);
    }
    float peak = 0;
    for (float v : s)
        peak = std::max(peak, std::abs(v));
    if (peak > 0) {
        const float scale = float(std::pow(10.0, KindPeakDb(d.kind) / 20.0)) / peak;
        for (float& v : s)
            v *= scale;
    }
}

} // namespace

std::vector<std::string> DesignedSoundNames()
{
    std::vector<std::string> names;
    for (const Design& d : Designs())
        names.push_back(d.name);
    return names;
}

double KindPeakDb(SoundKind kind)
{
    switch (kind) {
    case SoundKind::Blast:
        return -1.0;
    case SoundKind::Impact:
        return -3.0;
    case SoundKind::Voice:
        return -3.0;
    case SoundKind::Speech:
        return -1.5;
    case SoundKind::Sting:
        return -4.0;
    case SoundKind::Interface:
        return -7.0;
    case SoundKind::Ambience:
        return -9.0;
    }
    return -3.0;
}

bool DesignedSoundKind(const std::string& name, SoundKind* kind)
{
    const Design* d = FindDesign(name);
    if (d)
        *kind = d->kind;
    return d != nullptr;
}

bool DesignSound(const std::string& name, DesignedSound* out)
{
    const Design* d = FindDesign(name);
    if (!d)
        return false;
    Rng rng(NameSeed(name));
    std::vector<float> samples;
    for (const Layer& l : d->recipe())
        Render(l, rng, samples);
    Finish(*d, samples);
    out->kind = d->kind;
    out->loops = d->loops;
    out->samples = std::move(samples);
    return true;
}

} // namespace Bundle
