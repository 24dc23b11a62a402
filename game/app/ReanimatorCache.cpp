// Cached plant and zombie pictures: each seed and zombie type has one picture among the resources.
#include "game/app/ReanimatorCache.h"

#include "framework/graphics/Graphics.h"
#include "game/effects/ZelDrawing.h"
#include "game/res/Resources.h"

namespace {

// Turns a seed or zombie type into a resource id by adding it to the first id of its run, then
// draws that image at the scale held by the graphics object. Seeds reach 122 + 48 = 170 and
// zombies 172 + 25 = 197. Both draw calls check the type before asking for an image, and nothing
// is kept between calls.
constexpr int kFirstCachedPlantId = 122; // IMAGE_CACHED_PLANT_00, seeds 0..48 in order
constexpr int kLastPicturedSeed = 48;
constexpr int kSeedSprout = 51;
constexpr int kNumSeedRows = 53;
constexpr int kFirstCachedZombieId = 172; // IMAGE_CACHED_ZOMBIE_00
constexpr int kLastPicturedZombie = 25;

} // namespace

void ReanimatorCache::ReanimatorCacheInitialize() {}

void ReanimatorCache::ReanimatorCacheDispose() {}

int CachedPlantImageId(int seed)
{
    if (seed < 0 || seed >= kNumSeedRows)
        return -1;
    if (seed <= kLastPicturedSeed)
        return kFirstCachedPlantId + seed;
    // Seeds 49, 50 and 52 pass the range check but have no picture, so they give -1.
    return seed == kSeedSprout ? Kova::GetIdByImage(Kova::IMAGE_CACHED_SPROUT) : -1;
}

void ReanimatorCache::DrawCachedPlant(Kova::Graphics* g, float x, float y, SeedType seed,
                                      DrawVariation variation, bool standing)
{
    const int id = CachedPlantImageId(seed);
    if (id < 0)
        return;
    Kova::Image* image = Kova::GetImageById(id);
    // The variation replaces the picture only after the seed's own id was found, so a seed without
    // one draws nothing here either.
    if (variation == VARIATION_SPROUT)
        image = Kova::IMAGE_CACHED_SPROUT;
    else if (variation == VARIATION_MARIGOLD_SPROUT)
        image = Kova::IMAGE_CACHED_MARIGOLD_SPROUT;
    if (!image)
        return;
    int px = int(x), py = int(y);
    if (standing) {
        // The halving is done in whole pixels before scaling: width 75 at scale 2 moves x = 200 to
        // 200 - 37 * 2 = 126.
        px = int(x - float(image->GetWidth() / 2) * g->mScaleX);
        py = int(y - float(image->GetHeight()) * g->mScaleY);
    }
    ZelDrawImageScaledF(g, image, float(px), float(py), g->mScaleX, g->mScaleY);
}

void ReanimatorCache::DrawCachedZombie(Kova::Graphics* g, float x, float y, ZombieType type)
{
    if (type < 0 || type > kLastPicturedZombie)
        return;
    if (Kova::Image* image = Kova::GetImageById(kFirstCachedZombieId + type))
        ZelDrawImageScaledF(g, image, x, y, g->mScaleX, g->mScaleY);
}
