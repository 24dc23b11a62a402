// Range, uniform, weighted and smoothed random choices.
#include "game/effects/ZelRandom.h"

#include "framework/util/MTRand.h"
#include "game/effects/ZelMath.h"

#include <climits>

int RandRangeInt(int low, int high)
{
    // Always one draw, so the shared sequence does not depend on the range. An empty range
    // draws from 0 and yields low; a range wider than the generator's is cut to it.
    long long span = static_cast<long long>(high) - low + 1;
    int range = span > INT_MAX ? INT_MAX : span < 0 ? 0 : static_cast<int>(span);
    return static_cast<int>(low + static_cast<long long>(Kova::Rand(range)));
}

float RandRangeFloat(float low, float high) { return low + Kova::Rand(high - low); }

int ZelPickFromArray(const int* items, int count)
{
    if (count <= 0)
        return 0;
    return items[Kova::Rand(count)];
}

namespace {
// Index of the chosen entry: draw below the total and walk the running sum.
template<typename Entry> int PickWeightedIndex(const Entry* entries, int count)
{
    long long total = 0;
    for (int i = 0; i < count; ++i)
        total += entries[i].mWeight;
    if (total <= 0)
        return 0;
    int r = Kova::Rand(static_cast<int>(total > INT_MAX ? INT_MAX : total));
    long long sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += entries[i].mWeight;
        if (r < sum)
            return i;
    }
    return 0; // only reachable with negative weights among positive ones
}
} // namespace

ZelWeightedArray* ZelPickArrayItemFromWeightedArray(ZelWeightedArray* entries, int count)
{
    if (count <= 0)
        return nullptr;
    return &entries[PickWeightedIndex(entries, count)];
}

int ZelPickFromWeightedArray(ZelWeightedArray* entries, int count)
{
    ZelWeightedArray* chosen = ZelPickArrayItemFromWeightedArray(entries, count);
    return chosen ? chosen->mItem : 0;
}

ZelWeightedGridArray* ZelPickFromWeightedGridArray(ZelWeightedGridArray* entries, int count)
{
    if (count <= 0)
        return nullptr;
    return &entries[PickWeightedIndex(entries, count)];
}

float ZelCalcSmoothWeight(float weight, float picksSinceLast, float picksSinceSecondLast)
{
    if (weight < 0.000001f)
        return 0.0f;
    float expected1 = 1.0f / weight;
    float expected2 = expected1 + expected1;
    float a1 = ((picksSinceLast + 1.0f - expected1) / expected1) * 2.0f + 1.0f;
    float a2 = ((picksSinceSecondLast + 1.0f - expected2) / expected2) * 2.0f + 1.0f;
    float factor = ClampFloat(a1 * 0.75f + a2 * 0.25f, 0.01f, 100.0f);
    return weight * factor;
}

int ZelPickFromSmoothArray(ZelSmoothArray* entries, int count)
{
    if (count <= 0)
        return 0;
    float total = 0.0f;
    for (int i = 0; i < count; ++i)
        total += entries[i].mWeight;
    // With every weight 0 the shares are not numbers, no comparison holds and the last entry wins.
    float inverse = 1.0f / total;
    auto smooth = [&](const ZelSmoothArray& e) {
        return ZelCalcSmoothWeight(e.mWeight * inverse, e.mPicksSinceLast, e.mPicksSinceSecondLast);
    };
    float smoothTotal = 0.0f;
    for (int i = 0; i < count; ++i)
        smoothTotal += smooth(entries[i]);
    float r = Kova::Rand(smoothTotal);
    float sum = 0.0f;
    int chosen = 0;
    for (; chosen < count - 1; ++chosen) {
        sum += smooth(entries[chosen]);
        if (r <= sum)
            break;
    }
    ZelUpdateSmoothArrayPick(entries, count, chosen);
    return entries[chosen].mItem;
}

void ZelUpdateSmoothArrayPick(ZelSmoothArray* entries, int count, int chosenIndex)
{
    for (int i = 0; i < count; ++i) {
        if (entries[i].mWeight > 0.0f) {
            entries[i].mPicksSinceLast += 1.0f;
            entries[i].mPicksSinceSecondLast += 1.0f;
        }
    }
    if (chosenIndex < 0 || chosenIndex >= count)
        return;
    entries[chosenIndex].mPicksSinceSecondLast = entries[chosenIndex].mPicksSinceLast;
    entries[chosenIndex].mPicksSinceLast = 0.0f;
}
