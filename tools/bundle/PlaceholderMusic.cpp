// Placeholder songs: a melody and a bass line per tune, synthesised note by note and written as
// IMA4 CAF files with a packet table, so that the player trims their lead-in and padding at the
// loop seam.
#include "tools/bundle/PlaceholderMusic.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "framework/util/Common.h"
#include "platform/audio/StreamFormat.h"
#include "tools/writers/SoundWriter.h"

namespace Bundle {
namespace {

constexpr double kSongRate = 22050;
// Silence before the loop that only the first play-through sounds (trimmed at every seam).
constexpr int32_t kLeadInFrames = 100;

using Scale = int[7];
constexpr Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr Scale kMixolydian = {0, 2, 4, 5, 7, 9, 10};
constexpr Scale kPentatonic = {0, 2, 4, 7, 9, 12, 14};
constexpr Scale kWholeTone = {0, 2, 4, 6, 8, 10, 12};
constexpr Scale kDiminished = {0, 1, 3, 4, 6, 7, 9};

// Patterns have one character per eighth note: a scale degree '0'..'9', '-' holding the note
// before, '.' a rest. The bass repeats its own pattern two octaves below the root.
struct Tune {
    const char* file;
    double bpm;
    int root; // MIDI note of degree 0
    const int* scale;
    float harmonics[6];
    double decay;   // seconds for a note to fall to a third
    double vibrato; // relative depth at 5 Hz
    const char* melody;
    const char* bass;
};

const Tune kTunes[] = {
    {"day.caf",
     132,
     72,
     kMajor,
     {1, .4f, .2f, .1f},
     .25,
     0,
     "0.2.4.2.5.4.2.0.1.3.5.3.6.5.4...",
     "0...4...0...4...3...4...0...4..."},
    {"night.caf",
     84,
     62,
     kMinor,
     {1, .1f},
     .6,
     0,
     "4---2---0---2---4-5-4-2-1---0---",
     "0.......5.......3.......4......."},
    {"pool.caf",
     110,
     67,
     kMajor,
     {1, 0, .3f},
     .3,
     .01,
     "02470247135713572469246924680...",
     "0...0...3...3...1...1...4...4..."},
    {"fog.caf",
     72,
     57,
     kWholeTone,
     {1, .2f, 0, .2f},
     1.0,
     0,
     "0-----3-----1-----4-----2---....",
     "0...............2..............."},
    {"roof.caf",
     150,
     65,
     kMixolydian,
     {1, 0, .33f, 0, .2f},
     .08,
     0,
     "0.0.4.0.6.5.4.2.0.0.4.0.7.6.5.4.",
     "0.0.0.0.3.3.3.3.4.4.4.4.0.0.0.0."},
    {"chooseyourseeds.caf",
     100,
     69,
     kMajor,
     {1, .5f, .25f},
     .3,
     0,
     "0..2..4..2..5..4..2..0..1..3..5..0..",
     "0.....4.....0.....4.....3.....4....."},
    {"vevudiroz.caf",
     120,
     64,
     kMajor,
     {1, .6f, .4f, .3f, .2f},
     .12,
     0,
     "0.4.7.4.5.9.7.4.0.4.7.4.8.7.5.2.",
     "0.4.0.4.3.5.3.5.0.4.0.4.1.4.1.4."},
    {"cerebrawl.caf",
     96,
     60,
     kDiminished,
     {1, .2f, .4f},
     .2,
     0,
     "0.1.2.1.3.2.1.0.4.3.2.1.0...6.5.",
     "0...0...1...1...2...2...0...0..."},
    {"loonboon.caf",
     168,
     74,
     kPentatonic,
     {1, .3f},
     .1,
     0,
     "01234321234543213456543201.0.0..",
     "0.3.0.3.1.4.1.4.2.3.2.3.0.3.0..."},
    {"conveyor.caf",
     140,
     69,
     kMinor,
     {1, 0, .33f, 0, .2f, 0},
     .1,
     0,
     "0.0.0.2.3.3.3.4.0.0.0.2.5.4.3.2.",
     "0000222233331111000022223333444."},
    {"boss.caf",
     156,
     50,
     kMinor,
     {1, .5f, .33f, .25f, .2f},
     .15,
     0,
     "0.0.1.0.2.1.0.6.0.0.1.0.3.2.1.0.",
     "0000000033333333444444440000000."},
    {"zengarden.caf",
     66,
     67,
     kPentatonic,
     {1, .05f},
     1.2,
     .004,
     "0--2--4--2--3--2--1--0--",
     "0...........3..........."},
};

// Adds one note of `steps` steps from step `first` to the mono samples.
void AddNote(std::vector<float>& out, const Tune& tune, int degree, int octaveShift, size_t first,
             size_t steps, size_t stepFrames, float amplitude)
{
    const int midi = tune.root + 12 * octaveShift + tune.scale[degree % 7] + 12 * (degree / 7);
    const double frequency = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    const size_t start = first * stepFrames, frames = steps * stepFrames;
    const double attack = 0.005 * kSongRate, release = 0.01 * kSongRate;
    double phase = 0;
    for (size_t i = 0; i < frames && start + i < out.size(); ++i) {
        const double t = double(i) / kSongRate;
        double envelope = std::exp(-t / tune.decay);
        if (i < attack)
            envelope *= i / attack;
        if (frames - i < release)
            envelope *= (frames - i) / release; // every note ends at rest: no click anywhere
        double v = 0;
        for (int h = 0; h < 6; ++h)
            v += tune.harmonics[h] * std::sin((h + 1) * phase);
        out[start + i] += float(amplitude * envelope * v);
        const double f = frequency * (1 + tune.vibrato * std::sin(2 * std::numbers::pi * 5 * t));
        phase += 2 * std::numbers::pi * f / kSongRate;
    }
}

void AddPattern(std::vector<float>& out, const Tune& tune, const char* pattern, int octaveShift,
                size_t steps, size_t stepFrames, float amplitude)
{
    const size_t length = std::strlen(pattern);
    for (size_t s = 0; s < steps; ++s) {
        const char c = pattern[s % length];
        if (c < '0' || c > '9')
            continue;
        size_t held = 1;
        while (s + held < steps && pattern[(s + held) % length] == '-')
            ++held;
        AddNote(out, tune, c - '0', octaveShift, s, held, stepFrames, amplitude);
    }
}

const Tune* FindTune(const std::string& file)
{
    for (const Tune& tune : kTunes)
        if (file == tune.file)
            return &tune;
    return nullptr;
}

} // namespace

std::vector<std::string> PlaceholderSongFiles()
{
    std::vector<std::string> files;
    for (const Tune& tune : kTunes)
        files.push_back(tune.file);
    return files;
}

std::vector<float> PlaceholderSongSamples(const std::string& file, double rate)
{
    const Tune* tune = FindTune(file);
    if (!tune || rate != kSongRate)
        return {};
    const size_t steps = std::strlen(tune->melody);
    const size_t stepFrames = size_t(kSongRate * 60 / tune->bpm / 2);
    std::vector<float> out(steps * stepFrames);
    AddPattern(out, *tune, tune->melody, 0, steps, stepFrames, 0.3f);
    AddPattern(out, *tune, tune->bass, -2, steps, stepFrames, 0.25f);
    return out;
}

bool WritePlaceholderMusic(const std::string& bundle)
{
    const std::string dir = bundle + "music/";
    Kova::MkDir(dir);
    bool ok = true;
    for (const Tune& tune : kTunes) {
        const std::vector<float> loop = PlaceholderSongSamples(tune.file, kSongRate);
        std::vector<float> samples(kLeadInFrames, 0.0f);
        samples.insert(samples.end(), loop.begin(), loop.end());
        Writers::SoundFile song =
            Writers::EncodeTrimmedSound(platform::StreamFormat::IMA4(kSongRate, 1), samples,
                                        kLeadInFrames, int64_t(loop.size()));
        // The player takes a packet table's trims only from files that carry a magic cookie, as
        // encoded music files do; this one names the encoding.
        song.magicCookie = {'i', 'm', 'a', '4'};
        if (!Writers::WriteCafFile(dir + tune.file, song)) {
            std::fprintf(stderr, "make_bundle: cannot write %s%s\n", dir.c_str(), tune.file);
            ok = false;
        }
    }
    return ok;
}

} // namespace Bundle
