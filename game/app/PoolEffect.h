// The object that draws the pool's water. Made on the loading thread; until the pool's drawing
// stands it holds nothing, so making and disposing it are all there is.
#pragma once

class PoolEffect {
public:
    void PoolEffectInitialize();
    void PoolEffectDispose();
};
