// OpenGL ES 1.1 without a display: an EGL context on Mesa's surfaceless platform drawing into a
// framebuffer object of the device's portrait pixel size, plus worker contexts that share its
// textures. Stands in for the EAGL context and layer of the view; the headless host and the
// test harness use it.
#pragma once

#include <string>
#include <vector>

namespace platform {

class HeadlessGL {
public:
    HeadlessGL();
    ~HeadlessGL();
    HeadlessGL(const HeadlessGL&) = delete;
    HeadlessGL& operator=(const HeadlessGL&) = delete;

    // Makes the main GL ES 1 context and makes it current on the calling thread.
    bool CreateContext();
    bool MakeContextCurrent();
    void ClearCurrentContext();
    bool IsContextCurrent() const;
    void* MainContext() const { return mContext; }

    // The main framebuffer (a framebuffer object with a colour renderbuffer); the first call
    // sets the viewport and scissor box to its size and leaves it bound. A second call makes a
    // new framebuffer of the new size.
    bool CreateSurface(int widthPixels, int heightPixels);
    unsigned Framebuffer() const { return mFramebuffer; }
    int SurfaceWidth() const { return mWidth; }
    int SurfaceHeight() const { return mHeight; }
    // Nothing is shown; finishes the frame so that a read sees all of it.
    void Present();
    // The main framebuffer as RGBA rows, top row first. Needs the main context current.
    bool ReadFramebuffer(std::vector<unsigned char>& rgba, int& width, int& height);
    // count columns of it from column x as RGBA, count pixels a row, the bottom row first (as GL
    // keeps them): a reader of a few columns at a time holds no frame-sized buffer.
    bool ReadColumns(int x, int count, std::vector<unsigned char>& rgba);

    // Contexts for worker threads, in the main context's share group.
    void* CreateWorkerContext();
    void DestroyWorkerContext(void* context);
    void ParkWorkerContext(void* context);        // see Host::ParkWorkerContext
    bool MakeWorkerContextCurrent(void* context); // null: no context

    // Why the last failing call failed.
    const std::string& LastError() const { return mError; }

private:
    bool Fail(const std::string& what);
    bool MakeCurrent(void* context);
    void DestroySurface();

    void* mDisplay = nullptr;
    void* mConfig = nullptr;
    void* mContext = nullptr;
    unsigned mFramebuffer = 0;
    unsigned mRenderbuffer = 0;
    int mWidth = 0;
    int mHeight = 0;
    bool mHasBeenCurrent = false;
    std::string mError;
};

} // namespace platform
