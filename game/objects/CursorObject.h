// What the touch holds over the board, and the preview of a planting spot. Until their own code
// exists they are the least the board asks: visibility and a step.
#pragma once

namespace Kova {
class Graphics;
}

class CursorObject {
public:
    bool mVisible = true;
    int mUpdates = 0;
    int mCursorType = 0;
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
