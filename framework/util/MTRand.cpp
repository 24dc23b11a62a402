// MT19937 seeding, state regeneration and tempering.
#include "framework/util/MTRand.h"

namespace Kova {

namespace {
// Seeding fills the state words and marks them as used up, so the first draw regenerates the
// block; after that Next() tempers one word per call and regenerates after every 624. The ranged
// and float versions each consume one such draw. The free Rand functions share gCommonMTRand, so
// each call advances the sequence for all its users.
constexpr int M = 397;
constexpr uint32_t MATRIX_A = 0x9908b0dfU;
constexpr uint32_t UPPER_MASK = 0x80000000U;
constexpr uint32_t LOWER_MASK = 0x7fffffffU;
} // namespace

MTRand gCommonMTRand;

MTRand::MTRand() { Seed(DEFAULT_SEED); }

MTRand::MTRand(unsigned long seed) { Seed(seed); }

void MTRand::Seed(unsigned long seed)
{
    if (seed == 0)
        seed = DEFAULT_SEED;
    mt[0] = static_cast<uint32_t>(seed);
    for (int i = 1; i < N; ++i)
        mt[i] = 1812433253U * (mt[i - 1] ^ (mt[i - 1] >> 30)) + static_cast<uint32_t>(i);
    mti = N;
}

void MTRand::Generate()
{
    // Must run upward in place: from k = 227 on, (k + M) % N lands on words already renewed in
    // this pass.
    for (int k = 0; k < N; ++k) {
        uint32_t y = (mt[k] & UPPER_MASK) | (mt[(k + 1) % N] & LOWER_MASK);
        mt[k] = mt[(k + M) % N] ^ (y >> 1) ^ ((y & 1U) ? MATRIX_A : 0U);
    }
    mti = 0;
}

unsigned long MTRand::Next()
{
    if (mti >= N)
        Generate();
    uint32_t y = mt[mti++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680U;
    y ^= (y << 15) & 0xefc60000U;
    y ^= y >> 18;
    return y & LOWER_MASK;
}

unsigned long MTRand::Next(unsigned long range)
{
    // Drawn before the range is looked at, so a range of 0 still advances the sequence.
    unsigned long value = Next();
    return range == 0 ? 0 : value % range;
}

unsigned long MTRand::NextNoAssert(unsigned long range) { return Next(range); }

float MTRand::Next(float range)
{
    // Divided as double because a float cannot hold all 31 bits of a draw.
    return static_cast<float>(static_cast<double>(Next()) / 2147483647.0 * range);
}

int Rand() { return static_cast<int>(gCommonMTRand.Next()); }

int Rand(int range)
{
    // A negative range would wrap to a huge modulus; treat it like 0.
    return static_cast<int>(
        gCommonMTRand.Next(range > 0 ? static_cast<unsigned long>(range) : 0UL));
}

float Rand(float range) { return gCommonMTRand.Next(range); }

} // namespace Kova
