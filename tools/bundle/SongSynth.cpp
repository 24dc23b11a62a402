// Notes are read from a table rather than summed from sines, and envelopes step by
// multiplication, so that a minute of song for each of twelve tunes costs the build seconds at
// most, even sanitized.
#include "tools/bundle/SongSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Bundle {
namespace {

constexpr double kVibratoHz = 5.0;

// A period of a pure sine, for the vibrato.
const std::vector<float>& SineTable(size_t size)
{
    // The table is built by the first call and shared by every later one, so `size` counts only
    // that first time and callers must agree on it.
    static const std::vector<float> table = [size] {
        std::vector<float> t(size);
        for (size_t i = 0; i < size; ++i)
            t[i] = float(std::sin(2 * std::numbers::pi * double(i) / double(size)));
        return t;
    }();
    return table;
}

// Deterministic white noise in -1..1.
class Noise {
public:
    // A zero state would stay zero through every shift and xor below, so seed 0 becomes 1.
    explicit Noise(uint32_t seed)
        : mState(seed ? seed : 1)
    {
    }
    float Next()
    {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        // The state is never 0, so dividing by 2^31 gives a value just above 0 up to 2, and
        // subtracting 1 centres it.
        return float(double(mState) / 2147483648.0 - 1.0);
    }

private:
    uint32_t mState;
};

// Scales a hit to a peak of 1 and tapers its last tenth to silence, so it never ends on a step.
void Finish(std::vector<float>& hit)
{
    float peak = 0;
    for (float v : hit)
        peak = std::max(peak, std::abs(v));
    // The added 1 keeps the divisor above zero for very short hits. With 100 samples the taper is
    // 11: sample 89 is scaled by 10/11 and sample 99 by 0.
    const size_t taper = hit.size() / 10 + 1;
    for (size_t i = 0; i < hit.size(); ++i) {
        // An all-silent hit has no peak to divide by and stays zero.
        float v = peak > 0 ? hit[i] / peak : 0.0f;
        if (hit.size() - i <= taper)
            v *= float(hit.size() - i - 1) / float(taper);
        hit[i] = v;
    }
}

// A sine whose pitch falls from `high` to `low` Hz over `fall` seconds, fading over `decay`.
std::vector<float> FallingSine(double rate, double seconds, double low, double high, double fall,
                               double decay)
{
    std::vector<float> hit(size_t(seconds * rate));
    double phase = 0;
    for (size_t i = 0; i < hit.size(); ++i) {
        const double t = double(i) / rate;
        const double onset = std::min(1.0, t / 0.001);
        hit[i] = float(onset * std::exp(-t / decay) * std::sin(phase));
        // Summing the phase frame by frame lets the pitch glide without jumps. The kick starts at
        // 160 Hz and after 0.03 s is at 48 + 112/e, about 89 Hz.
        phase += 2 * std::numbers::pi * (low + (high - low) * std::exp(-t / fall)) / rate;
    }
    return hit;
}

} // namespace

SongVoice::SongVoice(const SongInstrument& instrument, double rate)
    : mInstrument(instrument)
    , mRate(rate)
    , mTable(kTableSize)
{
    float peak = 0;
    for (size_t i = 0; i < kTableSize; ++i) {
        double v = 0;
        for (int h = 0; h < kSongHarmonics; ++h)
            v += instrument.harmonics[h] *
                 std::sin(2 * std::numbers::pi * (h + 1) * double(i) / double(kTableSize));
        mTable[i] = float(v);
        peak = std::max(peak, std::abs(mTable[i]));
    }
    // Scaling to a peak of 1 makes loudness depend on the envelope and amplitude, not on how many
    // harmonics are mixed. A table of zeros is left alone.
    for (float& v : mTable)
        v /= peak > 0 ? peak : 1.0f;
}

void SongVoice::Play(std::vector<float>& loop, double midi, size_t start, size_t frames,
                     float amplitude)
{
    // Looking up a new pitch and length inserts an empty vector, which marks it as not yet
    // rendered; a rendered note has at least one release frame, so it is never empty. Amplitude is
    // left out of the key because it is applied only while mixing.
    std::vector<float>& note = mNotes[{midi, frames}];
    if (note.empty())
        note = Render(midi, frames);
    AddHit(loop, note, start, amplitude);
}

std::vector<float> SongVoice::Render(double midi, size_t frames) const
{
    const float* table = mTable.data();
    const float* sine = SineTable(kTableSize).data();
    // Table entries to advance per frame: MIDI 69 is 440 Hz, which at a rate of 44100 gives about
    // 40.9 entries.
    const double step = 440.0 * std::pow(2.0, (midi - 69) / 12.0) * double(kTableSize) / mRate;
    const double vibratoStep = kVibratoHz * double(kTableSize) / mRate;
    // At least one frame avoids a division by zero. The cap at `frames + 1` speeds up an attack
    // longer than its note: with 100 frames the gate still reaches 100/101 before the release.
    const size_t attack = std::clamp<size_t>(size_t(mInstrument.attack * mRate), 1, frames + 1);
    const size_t release = std::max<size_t>(1, size_t(mInstrument.release * mRate));
    std::vector<float> note(frames + release);
    float* out = note.data();
    // Multiplied in once per frame, this leaves a third after `decay` seconds: with a sustain of
    // 0.4 the level goes from 1 to 0.4 + 0.6/3 = 0.6.
    const double fallPerFrame = std::exp(-std::log(3.0) / (mInstrument.decay * mRate));
    const double sustain = mInstrument.sustain, depth = mInstrument.vibrato;
    const double size = double(kTableSize);
    double phase = 0, vibratoPhase = 0, fall = 1 - sustain, gate = 0;
    size_t i = 0;
    // Three stretches: the attack rises, the note holds, the release falls from where it got to.
    const size_t ends[3] = {std::min(attack, frames), frames, frames + release};
    // `i`, the phases and the envelope carry over between stretches, so the joins are seamless.
    // When the attack fills the note, the middle stretch runs no frames.
    for (size_t stretch = 0; stretch < 3; ++stretch) {
        // The release slope is taken from the gate on entering the last stretch, so it must be
        // worked out here and not before the loop.
        const double gateStep = stretch == 0   ? 1.0 / double(attack)
                                : stretch == 1 ? 0.0
                                               : -gate / double(release);
        for (; i < ends[stretch]; ++i) {
            out[i] = float(gate * (sustain + fall)) * table[size_t(phase)];
            fall *= fallPerFrame;
            gate += gateStep;
            if (depth != 0) {
                phase += step * (1 + depth * sine[size_t(vibratoPhase)]);
                vibratoPhase += vibratoStep;
                if (vibratoPhase >= size)
                    vibratoPhase -= size;
            } else {
                phase += step;
            }
            // A single subtraction suffices only while a step is shorter than the table, that is,
            // while the pitch stays below the sample rate; otherwise the next read would run past
            // the end.
            if (phase >= size)
                phase -= size;
        }
    }
    return note;
}

SongDrums::SongDrums(double rate, uint32_t seed)
{
    kick = FallingSine(rate, 0.3, 48, 160, 0.03, 0.1);
    tom = FallingSine(rate, 0.45, 92, 140, 0.05, 0.15);
    // The snare and then the hat draw from this one sequence, so changing the snare's length or
    // the order of the loops changes the hat too.
    Noise noise(seed);
    const double highPass = std::exp(-2 * std::numbers::pi * 900 / rate);
    const double lowPass = 1 - std::exp(-2 * std::numbers::pi * 6000 / rate);
    snare.resize(size_t(0.22 * rate));
    double previous = 0, high = 0, low = 0, phase = 0;
    for (size_t i = 0; i < snare.size(); ++i) {
        const double t = double(i) / rate, x = noise.Next();
        // One-pole filters in series: this one removes noise below about 900 Hz, and the next
        // smooths away what lies above about 6000 Hz.
        high = highPass * (high + x - previous);
        previous = x;
        low += lowPass * (high - low);
        // The filtered noise is the rattle; the 185 Hz sine under it is the drum's body and dies
        // away sooner.
        snare[i] = float(std::exp(-t / 0.06) * low + 0.6 * std::exp(-t / 0.04) * std::sin(phase));
        phase += 2 * std::numbers::pi * 185 / rate;
    }
    hat.resize(size_t(0.07 * rate));
    double last = 0, lastDifference = 0;
    for (size_t i = 0; i < hat.size(); ++i) {
        // Differencing the noise twice cancels slow movement and favours the highest frequencies,
        // which gives the hat its thin sound without a filter.
        const double x = noise.Next(), difference = x - last;
        hat[i] = float(std::exp(-double(i) / rate / 0.012) * (difference - lastDifference));
        last = x;
        lastDifference = difference;
    }
    // The raw hits have differing peaks, so all four are levelled here, leaving their balance to
    // the amplitude given when they are mixed.
    for (std::vector<float>* hit : {&kick, &snare, &hat, &tom})
        Finish(*hit);
}

void AddHit(std::vector<float>& loop, const std::vector<float>& hit, size_t start, float amplitude)
{
    const size_t n = loop.size();
    if (n == 0)
        return;
    float* out = loop.data();
    // The empty-loop check above must come first, since this would divide by zero. A hit longer
    // than the loop wraps more than once and adds onto itself.
    size_t at = start % n;
    for (float v : hit) {
        out[at] += amplitude * v;
        if (++at == n)
            at = 0;
    }
}

void AddEcho(std::vector<float>& loop, const std::vector<float>& dry, size_t delay, float feedback,
             int repeats)
{
    // If the lengths differ, echoes wrap at the shorter one.
    const size_t n = std::min(loop.size(), dry.size());
    if (n == 0)
        return;
    float gain = 1;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        // Reducing the offset below `n` keeps `at` under `2 * n`, so one subtraction wraps it.
        // With `n` 1000 and a delay of 400, the third echo lands 200 frames in.
        const size_t offset = (size_t(r) * delay) % n;
        for (size_t i = 0; i < n; ++i) {
            size_t at = i + offset;
            if (at >= n)
                at -= n;
            // Reading from `dry` keeps the repeats apart; if it were the same buffer as `loop`,
            // echoes already added would be echoed again.
            loop[at] += gain * dry[i];
        }
    }
}

} // namespace Bundle
