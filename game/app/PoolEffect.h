// The water of the pool stages, drawn under the board's objects. Made on the loading thread; it
// holds only the application, and its per-frame update has nothing to move.
#pragma once

class TurvApp;

namespace Kova {
class Graphics;
}

class PoolEffect {
public:
    TurvApp* mApp = nullptr;
    // Frames updated; read by nothing but tests of the board's update.
    int mPoolCounter = 0;

    void PoolEffectInitialize();
    void PoolEffectDispose();
    void PoolEffectUpdate();
    void PoolEffectDraw(Kova::Graphics* g, bool night);
};
