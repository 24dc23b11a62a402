// The desktop back end: an SDL2 window with an OpenGL ES 1 context. The device's portrait
// framebuffer is an offscreen target that Present turns onto the landscape window; the mouse
// and touch screen become touches, window focus and minimising drive the life cycle, and
// Ctrl+R turns the device between the two landscape orientations.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Finger.h"
#include "platform/Host.h"
#include "platform/Options.h"

struct SDL_Window;

namespace platform {
class SoundOutput;
}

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
    bool MakeWorkerContextCurrent(void* context) override;

    int Run(ApplicationDelegate& delegate) override;

    // Typed text (UTF-8) and the Return and Backspace keys go to the shared text field.
    void SetTextInput(std::function<void(const std::string& text, bool isKey)> input)
    {
        mTextInput = std::move(input);
    }

private:
    void HandleEvent(const void* event, ApplicationDelegate& delegate);
    void ShowTextField();
    // x, y: window position in 0..1 of its width and height.
    void Touch(ApplicationDelegate& delegate, int phase, float x, float y);

    Options mOptions;
    std::unique_ptr<SoundOutput> mSound;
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
    int mOrientation = 3;
    Finger mFinger;
    bool mActive = true;
    bool mMinimised = false;
    std::function<void(const std::string&, bool)> mTextInput;
    std::string mTitle = "Turv";
};

} // namespace platform
