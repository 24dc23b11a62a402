// The one interface between the run loop and a back end: the screen the device would have, the
// view's GL context and framebuffer, contexts for worker threads, presenting, the event loop
// itself, and where typed text goes. Back ends: platform/sdl (a desktop window) and
// platform/headless (no display, scripted events, fake clock); both report their events to the
// host-events core (HostEvents.h).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class ApplicationDelegate;

class Host {
public:
    virtual ~Host() = default;

    // Device screen in portrait points and its scale (points x scale = pixels).
    virtual int ScreenWidthPoints() const = 0;
    virtual int ScreenHeightPoints() const = 0;
    virtual float ScreenScale() const = 0;

    // The view's GL ES 1 context: made current on the calling thread by CreateContext.
    virtual bool CreateContext() = 0;
    virtual bool MakeContextCurrent() = 0;
    virtual void ClearCurrentContext() = 0;
    virtual bool IsContextCurrent() = 0;

    // The view's framebuffer of the given pixel size (portrait); the main render target.
    virtual bool CreateSurface(int widthPixels, int heightPixels) = 0;
    virtual unsigned Framebuffer() = 0;
    // Shows the framebuffer's current contents.
    virtual void Present() = 0;
    // Reads the framebuffer as RGBA rows, top row first, in the device's portrait layout.
    virtual bool ReadFramebuffer(std::vector<unsigned char>& rgba, int& width, int& height) = 0;

    // Contexts for worker threads that share textures with the view's context.
    virtual void* CreateWorkerContext() = 0;
    virtual void DestroyWorkerContext(void* context) = 0;
    // The context waits to be handed out again: its GL state may be let go, the handle stays
    // valid, and making it current again gives a context in the same share group.
    virtual void ParkWorkerContext(void* context) = 0;
    virtual bool MakeWorkerContextCurrent(void* context) = 0; // null: no context

    // Runs the event loop until quit; returns the exit code.
    virtual int Run(ApplicationDelegate& delegate) = 0;

    // Vibrates the device once; false where nothing here can vibrate.
    virtual bool Vibrate() { return false; }

    // True when frames are counted, not timed (a scripted run): they come as fast as the main
    // thread draws them, so whatever another thread finishes is seen at a frame that depends on
    // the machine's speed unless the application waits for it at a frame of its own choosing.
    virtual bool FramesSimulated() const { return false; }

    // Whether the frame about to be made is seen. A scripted run reads only its screenshots'
    // frames, so the others are stepped without drawing; the game's state is the same either way.
    virtual bool FrameSeen() const { return true; }

    // Where the text the host receives goes: typed text (UTF-8) with isKey false, the keys
    // "return" and "backspace" with isKey true. ApplicationMain points it at the shared text
    // field; without one, text is dropped.
    using TextInput = std::function<void(const std::string& text, bool isKey)>;
    void SetTextInput(TextInput input) { mTextInput = std::move(input); }
    void InputText(const std::string& text, bool isKey) const
    {
        if (mTextInput)
            mTextInput(text, isKey);
    }

private:
    TextInput mTextInput;
};

} // namespace platform
