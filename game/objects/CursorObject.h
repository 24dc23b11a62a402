// What the touch holds over the board, and the preview of a planting spot. Until their own code
// exists they are the least the board asks: visibility and a step.
#pragma once

class CursorObject {
public:
    bool mVisible = true;
    int mUpdates = 0;
    void Update();
};

class CursorPreview {
public:
    bool mVisible = true;
    int mUpdates = 0;
    void Update();
};
