// Colour multiplication, addition and flashing.
#include "game/effects/ZelColor.h"

#include "game/effects/ZelMath.h"

#include <cstdlib>

// Combines colours channel by channel, alpha included, and derives a flashing grey from a counter.
// Products and sums are formed in 64 bits and clamped before narrowing, so large channel values
// cannot overflow.
int ColorComponentMultiply(int a, int b)
{
    long long product = static_cast<long long>(a) * b / 255;
    return static_cast<int>(product < 0 ? 0 : product > 255 ? 255 : product);
}

Kova::Color ColorsMultiply(const Kova::Color& a, const Kova::Color& b)
{
    return Kova::Color(
        ColorComponentMultiply(a.mRed, b.mRed), ColorComponentMultiply(a.mGreen, b.mGreen),
        ColorComponentMultiply(a.mBlue, b.mBlue), ColorComponentMultiply(a.mAlpha, b.mAlpha));
}

namespace {
int AddChannel(int a, int b)
{
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(sum < 0 ? 0 : sum > 255 ? 255 : sum);
}
} // namespace

Kova::Color ColorAdd(const Kova::Color& a, const Kova::Color& b)
{
    return Kova::Color(AddChannel(a.mRed, b.mRed), AddChannel(a.mGreen, b.mGreen),
                       AddChannel(a.mBlue, b.mBlue), AddChannel(a.mAlpha, b.mAlpha));
}

Kova::Color GetFlashingColor(int counter, int period)
{
    // Below 2, half would be 0 or negative, and 0 would break the division.
    if (period < 2)
        return Kova::Color(255, 255, 255, 255);
    int half = period / 2;
    int distance = std::abs(half - counter % period);
    // With period 20, counters 0, 5 and 10 give 255, 155 and 55. The clamp matters for negative
    // counters, whose remainder can put the distance above half.
    int grey = ClampInt(distance * 200 / half + 55, 0, 255);
    return Kova::Color(grey, grey, grey, 255);
}
