// What the touch holds over the board, and the preview of a planting spot. Until their own code
// exists they are the least the board asks: visibility and a step.
#pragma once

namespace Kova {
class Graphics;
}
#include <cstdint>

class CursorObject {
public:
    bool mVisible = true;
    int mUpdates = 0;
    // What the touch holds; the board fills and clears these.
    int32_t mSeedBankIndex = -1;
    int32_t mType = -1;
    int32_t mImitaterType = -1;
    int32_t mCursorType = 0;
    uint32_t mCoinID = 0;
    uint32_t mGlovePlantID = 0;
    uint32_t mReserved = 0;
    uint32_t mCobCannonPlantID = 0;
    uint32_t mHammerReanimID = 0;
    void Update();
    void DrawGroundLayer(Kova::Graphics* g);
    void DrawTopLayer(Kova::Graphics* g);
};

class CursorPreview {
public:
    bool mVisible = true;
    int mUpdates = 0;
    int mRenderOrder = 400000;
    void Update();
    void Draw(Kova::Graphics* g);
};
