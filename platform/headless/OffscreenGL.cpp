// Offscreen GL of the headless view, on the EGL surfaceless layer.
#include "platform/headless/OffscreenGL.h"

#include "platform/headless/HeadlessGL.h"

namespace platform {

// Defined here so that the header needs no HeadlessGL; the methods below forward to it.
struct OffscreenGL::State {
    HeadlessGL gl;
};

OffscreenGL::OffscreenGL() : mState(new State) {}
// The delete has to stand where State is complete. It runs HeadlessGL's destructor, which frees
// the framebuffer and the main context; contexts from CreateSharedContext are the caller's to
// destroy.
OffscreenGL::~OffscreenGL() { delete mState; }
bool OffscreenGL::CreateContext() { return mState->gl.CreateContext(); }
bool OffscreenGL::MakeCurrent() { return mState->gl.MakeContextCurrent(); }
void OffscreenGL::ClearCurrent() { mState->gl.ClearCurrentContext(); }
bool OffscreenGL::IsCurrent() { return mState->gl.IsContextCurrent(); }
bool OffscreenGL::CreateFramebuffer(int width, int height)
{
    return mState->gl.CreateSurface(width, height);
}
unsigned OffscreenGL::Framebuffer() const { return mState->gl.Framebuffer(); }
void OffscreenGL::Finish() { mState->gl.Present(); }
bool OffscreenGL::ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height)
{
    // Fails unless a framebuffer exists and the main context is current on this thread; rows come
    // top first.
    return mState->gl.ReadFramebuffer(rgba, width, height);
}
void* OffscreenGL::CreateSharedContext() { return mState->gl.CreateWorkerContext(); }
void OffscreenGL::DestroySharedContext(void* context) { mState->gl.DestroyWorkerContext(context); }
bool OffscreenGL::MakeSharedCurrent(void* context)
{
    return mState->gl.MakeWorkerContextCurrent(context);
}

}  // namespace platform
