// The desktop back end: an SDL2 window with an OpenGL ES 1 context. The device's portrait
// framebuffer is an offscreen target that Present turns onto the landscape window; the mouse
// and touch screen become touches, window focus and minimising drive the life cycle, and
// Ctrl+R turns the device between the two landscape orientations. Every event goes to the
// host-events core.
//
// What it does not do: keep any life-cycle, orientation or finger state (the core does); follow
// more than one finger (a second finger down ends the first touch); draw the shared text field
// (its text shows in the window's title); report motion (shake), memory warnings or the
// portrait orientations; keep its own time (frames follow the process clock at 30 a second).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/HostEvents.h"
#include "platform/Options.h"

struct SDL_Window;

namespace platform {
class SdlRumble;
class SoundOutput;
} // namespace platform

namespace platform {

class SdlHost : public Host {
public:
    explicit SdlHost(const Options& options);
    ~SdlHost() override;

    // Opens the window and makes the GL context; false with a message when there is no display.
    bool Open(std::string& error);

    int ScreenWidthPoints() const override { return 320; }
    int ScreenHeightPoints() const override { return 480; }
    float ScreenScale() const override;

    bool CreateContext() override;
    bool MakeContextCurrent() override;
    void ClearCurrentContext() override;
    bool IsContextCurrent() override;
    bool CreateSurface(int widthPixels, int heightPixels) override;
    unsigned Framebuffer() override { return mFramebuffer; }
    void Present() override;
    bool ReadFramebuffer(std::vector<unsigned char>& rgba, int& width, int& height) override;
    void* CreateWorkerContext() override;
    void DestroyWorkerContext(void* context) override;
    void ParkWorkerContext(void* context) override;
    bool MakeWorkerContextCurrent(void* context) override;

    int Run(ApplicationDelegate& delegate) override;
    // Rumbles the first game controller or haptic device that can.
    bool Vibrate() override;

private:
    void HandleEvent(const void* event);
    void ShowTextField();
    // x, y: window position in 0..1 of its width and height.
    void Touch(TouchPhase phase, float x, float y);

    Options mOptions;
    std::unique_ptr<SoundOutput> mSound;
    std::unique_ptr<SdlRumble> mRumble;
    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;    // SDL's GL context
    void* mEglDisplay = nullptr; // for worker contexts
    void* mEglConfig = nullptr;
    void* mEglContext = nullptr;
    unsigned mFramebuffer = 0;
    unsigned mColorTexture = 0;
    int mSurfaceWidth = 0, mSurfaceHeight = 0;
    int mTextureWidth = 0, mTextureHeight = 0;
    bool mHasBeenCurrent = false;
    HostEvents mEvents;
    std::string mTitle = "Turv";
};

} // namespace platform
