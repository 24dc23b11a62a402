// Still pictures of plants and zombies, drawn in place of their live animations by the seed
// packets, vases, the almanac, quick play and the board's least object drawing.
#pragma once

#include <cstdint>

namespace Kova {
class Graphics;
}

enum SeedType : int32_t;
enum ZombieType : int32_t;
using DrawVariation = int32_t;

inline constexpr DrawVariation VARIATION_SPROUT = 15;
inline constexpr DrawVariation VARIATION_MARIGOLD_SPROUT = 19;

class ReanimatorCache {
public:
    void ReanimatorCacheInitialize();
    void ReanimatorCacheDispose();
    // With standing set, (x, y) is the bottom centre of the picture. Seeds without a picture
    // draw nothing.
    void DrawCachedPlant(Kova::Graphics* g, float x, float y, SeedType seed,
                         DrawVariation variation, bool standing);
    // Types beyond the pictured ones draw nothing.
    void DrawCachedZombie(Kova::Graphics* g, float x, float y, ZombieType type);
};

// The picture's resource id of a seed type, -1 for none.
int CachedPlantImageId(int seed);
