// The full-screen OpenGL ES view: EAGLView holds the GL context and the framebuffer the game
// draws into (here provided by the host back end), GameView adds the locked bounds. The host
// delivers the view's touches and motion straight to the event delegate.
#pragma once

#include "platform/Application.h"

namespace platform {
class Host;
}

namespace Kova {

struct ViewRect {
    float x = 0, y = 0, width = 0, height = 0;
};

class EAGLView {
public:
    // Null host: the run loop's current host. Check Valid(): false when no GL context could be made.
    EAGLView(const ViewRect& frame, platform::Host* host = nullptr);
    virtual ~EAGLView();

    bool Valid() const { return mValid; }
    bool createSurface(float width, float height);
    void swapBuffers();
    bool setCurrentContext();
    void clearCurrentContext();
    bool isCurrentContext();
    unsigned framebuffer() const;
    float surfaceWidth() const { return mSize[0]; }
    float surfaceHeight() const { return mSize[1]; }
    float contentScaleFactor() const { return mContentScale; }
    void setContentScaleFactor(float scale) { mContentScale = scale; }
    const ViewRect& bounds() const { return mBounds; }

    // Unused by the program; kept with the view's contract.
    void convertPointFromViewToSurface(float& x, float& y) const;

protected:
    platform::Host* mHost;
    ViewRect mBounds;
    float mSize[2] = {0, 0};
    float mContentScale = 1.0f;
    bool mValid = false;
};

class GameView : public EAGLView {
public:
    explicit GameView(const ViewRect& frame, platform::Host* host = nullptr);

    void setLockBounds(bool lock) { mLockBounds = lock; }
    void setEventDelegate(platform::ApplicationDelegate* d) { mEventDelegate = d; }
    platform::ApplicationDelegate* eventDelegate() const { return mEventDelegate; }

    // Ignored while the bounds are locked.
    void setBounds(const ViewRect& bounds);
    // Always centres the view on its own bounds, whatever point is given.
    void setCenter(float x, float y);
    float centerX() const { return mCenter[0]; }
    float centerY() const { return mCenter[1]; }

private:
    platform::ApplicationDelegate* mEventDelegate = nullptr;
    bool mLockBounds = false;
    float mCenter[2] = {0, 0};
};

} // namespace Kova
