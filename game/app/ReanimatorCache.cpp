// The picture cache's life: nothing to make or free yet.
#include "game/app/ReanimatorCache.h"

void ReanimatorCache::ReanimatorCacheInitialize() {}

void ReanimatorCache::ReanimatorCacheDispose() {}
