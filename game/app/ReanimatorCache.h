// Cached pictures of plants and zombies. Made on the loading thread; until the cache is drawn
// into it holds no picture, so making and disposing it are all there is.
#pragma once

class ReanimatorCache {
public:
    void ReanimatorCacheInitialize();
    void ReanimatorCacheDispose();
};
