// The renderer of a recipe's layers into samples, and the random source it draws its noise from.
#pragma once

#include "tools/bundle/SoundLayers.h"

#include <cstdint>
#include <vector>

namespace Bundle::Synth {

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

// Adds the layer, from its start time, to `out`, which grows to hold it.
void Render(const Layer& l, Rng& rng, std::vector<float>& out);

} // namespace Bundle::Synth
