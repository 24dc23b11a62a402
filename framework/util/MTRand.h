// Mersenne Twister (MT19937) generator and the shared generator behind Kova::Rand.
#pragma once

#include <cstdint>

namespace Kova {

class MTRand {
public:
    static constexpr int N = 624;
    static constexpr unsigned long DEFAULT_SEED = 4357;

    MTRand();
    // A seed of 0 is replaced by the default seed.
    explicit MTRand(unsigned long seed);

    // 0 .. 2147483647 (bit 31 of the tempered output is cleared).
    unsigned long Next();
    // 0 .. range-1; a range of 0 yields 0 rather than dividing by zero.
    unsigned long Next(unsigned long range);
    unsigned long NextNoAssert(unsigned long range);
    // 0 .. range, both ends possible.
    float Next(float range);

    uint32_t mt[N];
    int mti;

private:
    void Seed(unsigned long seed);
    void Generate();
};

extern MTRand gCommonMTRand;

int Rand();
int Rand(int range);
float Rand(float range);

} // namespace Kova
