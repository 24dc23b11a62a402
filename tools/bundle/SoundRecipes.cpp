#include "tools/bundle/SoundRecipes.h"

namespace Bundle::Synth {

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

// A kernel flung: the arm's woody knock, then the kernel popping open, sharp and hollow.
Recipe KernelPop(double pitch, double gap)
{
    return {Noise(0, 0.06, 900 * pitch, 700 * pitch, 6).Env(0.0005, 0.012).Gain(1.0f),
            Tone(W::Sine, 0, 0.05, 420 * pitch, 300 * pitch).Env(0.0005, 0.01).Gain(0.6f),
            Noise(gap, 0.02, 7000, 5000, 0.6).High().Env(0.0002, 0.003).Gain(1.6f),
            Tone(W::Sine, gap, 0.06, 1500 * pitch, 800 * pitch).Env(0.0003, 0.012).Gain(1.0f),
            Noise(gap, 0.08, 2600 * pitch, 1800 * pitch, 5).Env(0.0005, 0.02).Gain(0.8f)};
}

// Zombie groans: a moan that rises and falls through moving vowels; each variation its own
// pitch, course, vowels and creak, some in two breaths.
Recipe Groan(int v)
{
    static const struct Breath {
        double start, length, f0, f1, arc, arcAt, rough, vib;
        const char* vowels;
    } kGroans[6][2] = {
        // A long "uuh-aah" that swells early and sinks away.
        {{0, 1.2, 92, 68, 5, 0.3, 0.1, 4.0, "uoaa"}},
        // Closed lips opening late, rising to the end and falling.
        {{0, 1.4, 88, 72, 6, 0.5, 0.25, 5.0, "maao"}},
        // A short grunt, then the moan.
        {{0, 0.24, 118, 96, 2, 0.4, 0.2, 0, "ae"}, {0.3, 0.6, 96, 72, 7, 0.4, 0.15, 3.5, "aou"}},
        // Low and creaking, falling to a growl.
        {{0, 1.5, 78, 62, 5, 0.4, 0.45, 3.0, "ooar"}},
        // A wail that climbs far and falls.
        {{0, 1.1, 112, 88, 7, 0.4, 0.05, 5.0, "ouaeo"}},
        // A throaty "rraah" in two heaves.
        {{0, 0.55, 84, 80, 8, 0.45, 0.4, 0, "raa"}, {0.6, 0.75, 80, 60, 6, 0.4, 0.45, 0, "aoo"}},
    };
    Recipe r;
    for (const Breath& b : kGroans[v % 6]) {
        if (b.length <= 0)
            continue;
        r.push_back(Voice(b.start, b.length, b.f0, b.f1, b.vowels)
                        .Arc(b.arc, b.arcAt)
                        .Rough(b.rough)
                        .Vib(b.vib, 0.03)
                        .Env(b.length * 0.15, 0)
                        .Rel(b.length * 0.35));
        r.push_back(Noise(b.start, b.length, 700, 500, 0.8)
                        .Env(b.length * 0.2, 0)
                        .Rel(b.length * 0.3)
                        .Gain(0.1f));
    }
    return r;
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
    return {Speech(0, Line(words, "en-us+klatt2", 110, pitch, 30), Shape::Zombie)};
}

// The announcer's voice: the one a listener makes out best, at a brisk, even pace.
SpokenLine Announcer(const char* text, int pitch, int wordsPerMinute)
{
    return Line(text, "en-us+klatt5", wordsPerMinute, pitch, 50);
}
Recipe With(Recipe a, const Recipe& b, double offset)
{
    for (Layer l : b) {
        l.start += offset;
        a.push_back(l);
    }
    return a;
}

Recipe EndingBy(Recipe r, double seconds)
{
    for (Layer& l : r)
        l.end = seconds;
    return r;
}

} // namespace Bundle::Synth
