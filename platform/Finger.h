// One finger of a host that has a pointer rather than a touch screen: turns logical (landscape)
// points into the view's portrait points and the touch records the delegate receives.
#pragma once

#include "platform/Application.h"

namespace platform {

// A logical point of a width x height landscape screen, as the view of a device held in
// `orientation` (3 or 4) sees it, in points (the shorter side is 320).
void LogicalToViewPoint(int orientation, float width, float height, float lx, float ly, float& vx,
                        float& vy);

class Finger {
public:
    // phase: 0 down, 1 move, 3 up. Moves and ups without a finger down are dropped.
    void Touch(ApplicationDelegate& delegate, int phase, float viewX, float viewY,
               double timestamp);
    bool Down() const { return mDown; }

private:
    bool mDown = false;
    float mPrevX = 0, mPrevY = 0;
};

} // namespace platform
