// Offscreen GL of the headless view (filled in on the EGL layer).
#include "platform/headless/OffscreenGL.h"

namespace platform {

struct OffscreenGL::State {};

OffscreenGL::OffscreenGL() : mState(new State) {}
OffscreenGL::~OffscreenGL() { delete mState; }
bool OffscreenGL::CreateContext() { return false; }
bool OffscreenGL::MakeCurrent() { return false; }
void OffscreenGL::ClearCurrent() {}
bool OffscreenGL::IsCurrent() { return false; }
bool OffscreenGL::CreateFramebuffer(int, int) { return false; }
unsigned OffscreenGL::Framebuffer() const { return 0; }
void OffscreenGL::Finish() {}
bool OffscreenGL::ReadPixels(std::vector<unsigned char>&, int&, int&) { return false; }
void* OffscreenGL::CreateSharedContext() { return nullptr; }
void OffscreenGL::DestroySharedContext(void*) {}
bool OffscreenGL::MakeSharedCurrent(void*) { return false; }

}  // namespace platform
