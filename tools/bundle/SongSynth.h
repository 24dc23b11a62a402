// The instruments the songs are played on: pitched voices read from a wavetable of harmonics under
// an envelope, drum hits from filtered noise and falling sines, and an echo. Everything is mixed
// into one loop of samples: a sound that runs past the loop's end comes in again at its start, so
// the last bar's tails flow over the first and the seam has no edge.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Bundle {

constexpr int kSongHarmonics = 8;

struct SongInstrument {
    float harmonics[kSongHarmonics]; // relative strengths of the first harmonics
    double attack;                   // seconds to full level
    double decay;                    // seconds for the level above `sustain` to fall to a third
    double sustain;                  // level held while the note lasts, 0..1
    double release;                  // seconds to fall silent after the note ends
    double vibrato;                  // relative pitch depth at 5 Hz
};

// A pitched voice: the instrument's wavetable, made once, and every note it has played, kept
// for the next time the tune plays it (a song repeats its notes many times over).
class SongVoice {
public:
    SongVoice(const SongInstrument& instrument, double rate);
    // Adds a note of `frames` frames (then its release) at `start`, wrapping around `loop`.
    void Play(std::vector<float>& loop, double midi, size_t start, size_t frames, float amplitude);

private:
    static constexpr size_t kTableSize = 4096;
    std::vector<float> Render(double midi, size_t frames) const;

    SongInstrument mInstrument;
    double mRate;
    std::vector<float> mTable;
    std::map<std::pair<double, size_t>, std::vector<float>> mNotes;
};

// One drum kit's hits, made once per song from a seed so that every build makes the same.
struct SongDrums {
    std::vector<float> kick, snare, hat, tom;
    SongDrums(double rate, uint32_t seed);
};

// Adds `hit` at `start`, wrapping around `loop`.
void AddHit(std::vector<float>& loop, const std::vector<float>& hit, size_t start, float amplitude);

// Mixes `repeats` echoes of `dry`, each `delay` frames later and `feedback` times softer, into
// `loop` (both the loop's length; echoes wrap too).
void AddEcho(std::vector<float>& loop, const std::vector<float>& dry, size_t delay, float feedback,
             int repeats);

} // namespace Bundle
