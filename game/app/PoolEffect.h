// The object that draws the pool's water. Made on the loading thread; until the pool's drawing
// stands it holds only its clock, which the board's step advances on pool stages.
#pragma once

class PoolEffect {
public:
    int mPoolCounter = 0;

    void PoolEffectInitialize();
    void PoolEffectDispose();
    void PoolEffectUpdate();
};
