// The headless view's GL: an OpenGL ES 1 context with no display and an offscreen framebuffer
// of the device's portrait pixel size, plus worker contexts that share its textures.
#pragma once

#include <vector>

namespace platform {

class OffscreenGL {
public:
    OffscreenGL();
    ~OffscreenGL();
    OffscreenGL(const OffscreenGL&) = delete;
    OffscreenGL& operator=(const OffscreenGL&) = delete;

    bool CreateContext();  // made current on the calling thread
    bool MakeCurrent();
    void ClearCurrent();
    bool IsCurrent();
    bool CreateFramebuffer(int width, int height);
    unsigned Framebuffer() const;
    void Finish();
    bool ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height);

    void* CreateSharedContext();
    void DestroySharedContext(void* context);
    bool MakeSharedCurrent(void* context);

private:
    struct State;
    State* mState;
};

}  // namespace platform
