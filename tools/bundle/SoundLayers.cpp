#include "tools/bundle/SoundLayers.h"

namespace Bundle::Synth {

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
            float gain, double vibrato)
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

} // namespace Bundle::Synth
