// The arranger: each bar of a score becomes a chord held under it, a bass line and a melody
// carried onto the bar's chord root (so a motif moves with the harmony), a drum bar, and where
// the section asks for one an arpeggio. Everything is mixed into a loop in which tails wrap
// around, so the last bar sounds on into the first and the seam is as smooth as any bar line.
#include "tools/bundle/PlaceholderMusic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "framework/util/Common.h"
#include "platform/audio/StreamFormat.h"
#include "tools/bundle/SongScores.h"
#include "tools/bundle/SongSynth.h"
#include "tools/writers/SoundWriter.h"

namespace Bundle {
namespace {

constexpr float kLeadLevel = 0.28f, kChordLevel = 0.07f, kBassLevel = 0.3f, kArpeggioLevel = 0.1f;
constexpr float kKickLevel = 0.45f, kSnareLevel = 0.25f, kHatLevel = 0.08f, kTomLevel = 0.3f;
constexpr float kSoftHit = 0.5f;
constexpr float kEchoFeedback = 0.35f;
constexpr int kEchoRepeats = 3;
constexpr double kChordGate = 1.0, kBassGate = 0.9;

// The MIDI note `steps` scale steps above `base`'s tonic.
double Pitch(const SongScore& score, int base, int steps)
{
    const int octave = steps >= 0 ? steps / 7 : -((6 - steps) / 7);
    return base + 12 * octave + score.scale[steps - 7 * octave];
}

struct Bar {
    const SongScore& score;
    size_t start;      // first frame
    size_t stepFrames; // frames per pattern character
};

// Plays a melodic pattern over a bar, `root` scale steps above `base`'s tonic.
void PlayPattern(std::vector<float>& out, SongVoice& voice, const Bar& bar, const char* pattern,
                 int base, int root, double gate, float level)
{
    const size_t length = pattern ? std::strlen(pattern) : 0;
    if (length == 0)
        return;
    const int steps = bar.score.stepsPerBar;
    for (int s = 0; s < steps; ++s) {
        const char c = pattern[size_t(s) % length];
        if (c < '0' || c > '9')
            continue;
        int held = 1;
        while (s + held < steps && pattern[size_t(s + held) % length] == '-')
            ++held;
        const size_t frames = size_t(double(held) * double(bar.stepFrames) * gate);
        voice.Play(out, Pitch(bar.score, base, root + (c - '0')),
                   bar.start + size_t(s) * bar.stepFrames, frames, level);
    }
}

float HitLevel(const char* pattern, int step)
{
    const size_t length = std::strlen(pattern);
    if (length == 0)
        return 0;
    const char c = pattern[size_t(step) % length];
    return c == 'x' ? 1.0f : c == 'o' ? kSoftHit : 0.0f;
}

// The light groove keeps the hats, the toms and the bar's first kick; a fill rolls the snare
// through the last beat.
void PlayDrums(std::vector<float>& out, const SongDrums& kit, const Bar& bar, int drums, bool fill)
{
    const SongScore& score = bar.score;
    const int fillFrom = score.stepsPerBar - score.stepsPerBar / score.beatsPerBar;
    for (int s = 0; s < score.stepsPerBar; ++s) {
        const size_t at = bar.start + size_t(s) * bar.stepFrames;
        float kick = HitLevel(score.kick, s), snare = HitLevel(score.snare, s);
        if (drums < 2) {
            kick = s == 0 ? kick : 0.0f;
            snare = 0;
        } else if (fill && s >= fillFrom) {
            snare = std::max(snare, kSoftHit + kSoftHit * float(s - fillFrom) /
                                                   float(score.stepsPerBar - fillFrom));
        }
        if (kick > 0)
            AddHit(out, kit.kick, at, kKickLevel * kick);
        if (snare > 0)
            AddHit(out, kit.snare, at, kSnareLevel * snare);
        if (const float hat = HitLevel(score.hat, s); hat > 0)
            AddHit(out, kit.hat, at, kHatLevel * hat);
        if (const float tom = HitLevel(score.tom, s); tom > 0)
            AddHit(out, kit.tom, at, kTomLevel * tom);
    }
}

uint32_t Seed(const char* file)
{
    uint32_t h = 2166136261u;
    for (const char* p = file; *p; ++p)
        h = (h ^ uint8_t(*p)) * 16777619u;
    return h;
}

std::vector<float> Perform(const SongScore& score)
{
    const size_t stepFrames =
        size_t(kSongRate * 60 / score.bpm * score.beatsPerBar / score.stepsPerBar);
    const size_t barFrames = stepFrames * size_t(score.stepsPerBar);
    size_t bars = 0;
    for (const SongSection& section : score.sections)
        bars += std::strlen(section.chords);
    std::vector<float> mix(bars * barFrames), melody(mix.size());
    SongVoice lead(score.lead, kSongRate), chord(score.chord, kSongRate),
        bass(score.bass, kSongRate), arpeggio(score.arpeggio, kSongRate);
    const SongDrums kit(kSongRate, Seed(score.file));
    const int tonic = score.tonic;
    size_t start = 0;
    for (const SongSection& section : score.sections) {
        const size_t length = std::strlen(section.chords);
        for (size_t b = 0; b < length; ++b, start += barFrames) {
            const Bar bar{score, start, stepFrames};
            const int degree = section.chords[b] - '1';
            // The melody keeps near the tonic: chords from the fifth up carry it from below.
            const int near = degree >= 4 ? degree - 7 : degree;
            const bool phraseEnd = b % 4 == 3 || b + 1 == length;
            PlayPattern(melody, lead, bar, phraseEnd ? section.answer : section.motif, tonic,
                        near + section.lift, score.gate, kLeadLevel);
            PlayPattern(mix, arpeggio, bar, section.arpeggio, tonic, near, score.gate,
                        kArpeggioLevel);
            PlayPattern(mix, bass, bar, section.bass, tonic - 24, degree, kBassGate, kBassLevel);
            for (int tone : {0, 2, 4})
                chord.Play(mix, Pitch(score, tonic - 12, degree + tone), start,
                           size_t(double(barFrames) * kChordGate), kChordLevel);
            if (section.drums > 0)
                PlayDrums(mix, kit, bar, section.drums, b + 1 == length);
        }
    }
    if (score.echoBeats > 0)
        AddEcho(mix, melody,
                size_t(score.echoBeats * double(barFrames) / double(score.beatsPerBar)),
                kEchoFeedback, kEchoRepeats);
    float peak = 0;
    double energy = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        mix[i] += melody[i];
        peak = std::max(peak, std::abs(mix[i]));
        energy += double(mix[i]) * mix[i];
    }
    // As loud as the others where the peak allows, so a change of screen keeps the level.
    const double rms = std::sqrt(energy / double(std::max<size_t>(1, mix.size())));
    const float gain = peak > 0 ? std::min(kSongPeak / peak, float(kSongLoudness / rms)) : 1.0f;
    for (float& v : mix)
        v *= gain;
    return mix;
}

} // namespace

std::vector<std::string> PlaceholderSongFiles()
{
    std::vector<std::string> files;
    for (const SongScore& score : SongScores())
        files.push_back(score.file);
    return files;
}

std::vector<float> PlaceholderSongSamples(const std::string& file)
{
    for (const SongScore& score : SongScores())
        if (file == score.file)
            return Perform(score);
    return {};
}

bool WritePlaceholderSong(const std::string& bundle, const std::string& file)
{
    const std::vector<float> loop = PlaceholderSongSamples(file);
    if (loop.empty())
        return false;
    std::vector<float> samples(kSongLeadInFrames, 0.0f);
    samples.insert(samples.end(), loop.begin(), loop.end());
    Writers::SoundFile song =
        Writers::EncodeTrimmedSound(platform::StreamFormat::IMA4(kSongRate, 1), samples,
                                    kSongLeadInFrames, int64_t(loop.size()));
    // The player takes a packet table's trims only from files that carry a magic cookie, as
    // encoded music files do; this one names the encoding.
    song.magicCookie = {'i', 'm', 'a', '4'};
    const std::string dir = bundle + "music/";
    Kova::MkDir(dir);
    if (Writers::WriteCafFile(dir + file, song))
        return true;
    std::fprintf(stderr, "make_bundle: cannot write %s%s\n", dir.c_str(), file.c_str());
    return false;
}

bool WritePlaceholderMusic(const std::string& bundle)
{
    bool ok = true;
    for (const std::string& file : PlaceholderSongFiles())
        ok = WritePlaceholderSong(bundle, file) && ok;
    return ok;
}

} // namespace Bundle
