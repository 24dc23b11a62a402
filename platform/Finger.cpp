// Pointer-to-touch conversion shared by the window and headless hosts.
#include "platform/Finger.h"

namespace platform {

// Turns pointer positions into the points of a portrait view and pointer actions into touch
// callbacks for the delegate. A host converts the position first, then passes the result to
// Finger::Touch, which remembers the last point and whether the finger is down.
void LogicalToViewPoint(int orientation, float width, float height, float lx, float ly, float& vx,
                        float& vy)
{
    // On a 960 x 640 screen s is 2, so the logical corner (0, 0) becomes (0, 480) in orientation 4
    // and (320, 0) otherwise.
    const float s = (width < height ? width : height) / 320.0f;
    if (orientation == 4) {
        vx = ly / s;
        vy = (width - lx) / s;
    } else {
        vx = (height - ly) / s;
        vy = lx / s;
    }
}

void Finger::Touch(ApplicationDelegate& delegate, int phase, float vx, float vy, double timestamp)
{
    if (phase != 0 && !mDown)
        return;
    TouchPoint t;
    t.touch = this;
    t.x = vx;
    t.y = vy;
    // A new press has no earlier point, so it starts with no movement.
    t.prevX = phase == 0 ? vx : mPrevX;
    t.prevY = phase == 0 ? vy : mPrevY;
    t.tapCount = 1;
    t.timestamp = timestamp;
    t.phase = phase;
    mPrevX = vx;
    mPrevY = vy;
    if (phase == 0) {
        if (mDown) { // a second press without a release: end the first touch
            // The ending touch carries the new press's position, and it goes out before
            // TouchesBegan because both use the same touch pointer.
            TouchPoint end = t;
            end.phase = 3;
            delegate.TouchesEnded(&end, 1, timestamp);
        }
        mDown = true;
        delegate.TouchesBegan(&t, 1, timestamp);
    } else if (phase == 1) {
        delegate.TouchesMoved(&t, 1, timestamp);
    } else {
        mDown = false;
        delegate.TouchesEnded(&t, 1, timestamp);
    }
}

} // namespace platform
