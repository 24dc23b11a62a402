// The game's GL view on the host's context and framebuffer.
#include "framework/ios/GameView.h"

#include "platform/Host.h"
#include "platform/Log.h"

namespace Kova {

// Wraps the host's GL context and framebuffer as a view. If the host is missing or makes no
// context, mValid stays false and the context and surface calls do nothing or return false or 0.
// createSurface must succeed before the surface size is other than zero; after that, swapBuffers
// presents each frame.
EAGLView::EAGLView(const ViewRect& frame, platform::Host* host)
    : mHost(host ? host : platform::CurrentHost())
    , mBounds{0, 0, frame.width, frame.height}
{
    mValid = mHost && mHost->CreateContext();
}

EAGLView::~EAGLView() = default;

bool EAGLView::createSurface(float width, float height)
{
    if (!mValid || !setCurrentContext())
        return false;
    if (!mHost->CreateSurface(int(width), int(height)))
        return false;
    mSize[0] = width;
    mSize[1] = height; // the host sets viewport and scissor on its first surface only
    return true;
}

void EAGLView::swapBuffers()
{
    if (!mValid)
        return;
    // A context made current just for presenting is released again afterwards, so the calling
    // thread is left without one, as it was found.
    const bool wasCurrent = isCurrentContext();
    if (!wasCurrent)
        setCurrentContext();
    mHost->Present();
    if (!wasCurrent)
        clearCurrentContext();
}

bool EAGLView::setCurrentContext() { return mValid && mHost->MakeContextCurrent(); }
void EAGLView::clearCurrentContext()
{
    if (mValid)
        mHost->ClearCurrentContext();
}
bool EAGLView::isCurrentContext() { return mValid && mHost->IsContextCurrent(); }
unsigned EAGLView::framebuffer() const { return mValid ? mHost->Framebuffer() : 0; }

void EAGLView::convertPointFromViewToSurface(float& x, float& y) const
{
    if (mBounds.width <= 0 || mBounds.height <= 0)
        return;
    // Scales by the ratio of surface to bounds: with bounds 320 wide and a surface 640 wide, x =
    // 160 becomes 320.
    x = (x - mBounds.x) / mBounds.width * mSize[0];
    y = (y - mBounds.y) / mBounds.height * mSize[1];
}

GameView::GameView(const ViewRect& frame, platform::Host* host)
    : EAGLView(frame, host)
{
    mLockBounds = false;
    setCenter(0, 0);
}

void GameView::setBounds(const ViewRect& bounds)
{
    if (mLockBounds)
        return;
    platform::Print(platform::LogStream::Out, "Setting Bounds: %dx%d\n", int(bounds.width),
                    int(bounds.height));
    mBounds = bounds;
}

void GameView::setCenter(float, float)
{
    // Taken from the bounds at the time of the call; setBounds does not update it.
    mCenter[0] = mBounds.width * 0.5f;
    mCenter[1] = mBounds.height * 0.5f;
}

} // namespace Kova
