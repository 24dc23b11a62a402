// Sound recipes and their renderer. A recipe is a list of layers, each a source (noise through a
// swept filter, a tone, a voice through moving formants, a bell's partials, random grains, or a
// spoken line) under its own envelope, placed at its start time.
#include "tools/bundle/SoundSynthesis.h"

#include "tools/bundle/SoundLengths.h"
#include "tools/bundle/SoundRecipes.h"
#include "tools/bundle/SoundRender.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Bundle {
namespace {

using namespace Synth;

// Every sound that does not loop starts and ends in silence over these.
constexpr double kFadeIn = 0.003, kFadeOut = 0.012;
// What a loop's tail overlaps its head by, blended away at the seam.
constexpr double kLoopBlend = 0.25;
// A sound ends where what is left stays below this share of its peak.
constexpr float kTailShare = 0.002f;

uint64_t NameSeed(const std::string& name)
{
    uint64_t h = 1469598103934665603ull;
    for (char c : name)
        h = (h ^ uint8_t(c)) * 1099511628211ull;
    return h;
}

const std::vector<Design>& Designs()
{
    static const std::vector<Design> kDesigns = [] {
        std::vector<Design> all;
        for (auto part : {InterfaceSoundDesigns, ImpactSoundDesigns, WorldSoundDesigns}) {
            std::vector<Design> designs = part();
            all.insert(all.end(), designs.begin(), designs.end());
        }
        return all;
    }();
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
// tail past the loop's length over its head. A sound that does not loop is padded to its fixed
// length; a recipe that runs past it is an error, since cutting would hide that it was changed.
bool Finish(const Design& d, std::vector<float>& s, std::string* error)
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
        const size_t length = std::min(s.size(), end + size_t(kFadeOut * kRate));
        const size_t fade = std::min(length, size_t(kFadeOut * kRate));
        const size_t fixed = size_t(FixedSoundFrames(d.name));
        if (fixed > 0 && length > fixed) {
            if (error)
                *error = std::string(d.name) + " runs " + std::to_string(length) +
                         " frames, longer than its fixed length of " + std::to_string(fixed) +
                         " (tools/bundle/SoundLengths.cpp): shorten its recipe";
            return false;
        }
        s.resize(length);
        const size_t in = std::min(s.size(), size_t(kFadeIn * kRate));
        for (size_t i = 0; i < in; ++i)
            s[i] *= float(i) / float(in);
        for (size_t i = 0; i < fade; ++i)
            s[s.size() - 1 - i] *= float(i) / float(fade);
        s.resize(std::max(length, fixed), 0.0f);
    }
    float peak = 0;
    for (float v : s)
        peak = std::max(peak, std::abs(v));
    if (peak > 0) {
        const float scale = float(std::pow(10.0, KindPeakDb(d.kind) / 20.0)) / peak;
        for (float& v : s)
            v *= scale;
    }
    return true;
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
    case SoundKind::Chatter:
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

bool DesignSound(const std::string& name, DesignedSound* out, std::string* error)
{
    const Design* d = FindDesign(name);
    if (!d) {
        if (error)
            *error = "no sound is designed for " + name;
        return false;
    }
    Rng rng(NameSeed(name));
    std::vector<float> samples;
    for (const Layer& l : d->recipe())
        Render(l, rng, samples);
    if (!Finish(*d, samples, error))
        return false;
    out->kind = d->kind;
    out->loops = d->loops;
    out->samples = std::move(samples);
    return true;
}

} // namespace Bundle