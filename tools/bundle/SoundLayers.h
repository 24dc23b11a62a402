// The parts a sound recipe is made of: layers, each a source under its own envelope, placed at
// its start time, and the makers of each kind of layer.
#pragma once

#include "tools/bundle/SoundSynthesis.h"
#include "tools/bundle/SpokenLines.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

namespace Bundle::Synth {

constexpr double kPi = std::numbers::pi;
constexpr double kRate = kSoundRate;
// What a layer cut short (Layer::end) fades out over: too long to click.
constexpr double kEndFade = 0.08;

inline double Hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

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
    double arc = 0, arcAt = 0.5; // semitones the pitch rises by and falls back from, and where
    double rough = 0;            // a voice's creak: every other glottal pulse this much weaker
    double tremRate = 0, tremDepth = 0;
    const char* vowels = "a";
    double density = 0; // grains per second
    SpokenLine line{};
    Shape shape = Shape::Announcer;
    // 0: the layer runs to its source's end; else the time, from the recipe's start, at which
    // it has faded out to silence over kEndFade.
    double end = 0;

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
    Layer Arc(double semitones, double at) const
    {
        Layer l = *this;
        l.arc = semitones;
        l.arcAt = at;
        return l;
    }
    Layer Rough(double share) const
    {
        Layer l = *this;
        l.rough = share;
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
Layer Made(Src src, double start, double length, double f0, double f1);
Layer Noise(double start, double length, double fc0, double fc1, double q);
Layer Tone(Wave wave, double start, double length, double f0, double f1);
// A voice at pitch f0 moving to f1, passing through the vowels in turn.
Layer Voice(double start, double length, double f0, double f1, const char* vowels);
// Partial sets: 0 a bell, 1 struck metal, 2 glass and china, 3 a bright chime.
Layer Bell(double start, double length, double f, int set, double decay);
Layer Crackle(double start, double length, double density, double fc, double q);
Layer Speech(double start, SpokenLine line, Shape shape);
// A run of notes (MIDI note, beats; a note below 0 rests) from `start`.
void Melody(Recipe& r, double start, double beat,
            std::initializer_list<std::pair<int, double>> notes, Wave wave, double decay,
            float gain, double vibrato = 0);

} // namespace Bundle::Synth
