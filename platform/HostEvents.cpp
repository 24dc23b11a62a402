// Life cycle, finger and orientation of a run, whichever host reports the events.
#include "platform/HostEvents.h"

#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/RunLoop.h"
#include "platform/TextField.h"

namespace platform {

// Turns host events into application delegate calls while tracking life cycle, orientation and a
// single finger. Launch installs the delegate and Terminate removes it; in between, the focus and
// window events change the state flags before making the matching call. Touches are mapped from
// landscape pixels to portrait points, and text or keys go either to the host's text input or to
// the delegate, depending on who holds the keyboard. Closing only asks the main run loop to quit.
HostEvents::HostEvents(Host& host, int screenWidth, int screenHeight, Orientation orientation)
    : mHost(host)
    , mWidth(float(screenWidth))
    , mHeight(float(screenHeight))
    , mOrientation(orientation)
{
}

void HostEvents::Launch(ApplicationDelegate& delegate)
{
    mDelegate = &delegate;
    mActive = true;
    mFocused = true;
    mBackground = false;
    delegate.ApplicationDidFinishLaunching();
    delegate.ApplicationDidBecomeActive();
}

void HostEvents::Terminate()
{
    if (!mDelegate)
        return;
    ApplicationDelegate* delegate = mDelegate;
    // Cleared before the call, so a second Terminate, or an event raised from inside the callback,
    // finds no delegate and is dropped.
    mDelegate = nullptr;
    delegate->ApplicationWillTerminate();
}

void HostEvents::FocusLost()
{
    mFocused = false;
    // Testing mActive keeps the delegate from hearing a second resign when the focus goes after
    // Minimised has already resigned.
    if (mDelegate && mActive) {
        mActive = false;
        mDelegate->ApplicationWillResignActive();
    }
}

void HostEvents::FocusGained()
{
    mFocused = true;
    // Focus that arrives while in the background does not activate; Restored does that, after the
    // foreground call.
    if (mDelegate && !mActive && !mBackground) {
        mActive = true;
        mDelegate->ApplicationDidBecomeActive();
    }
}

void HostEvents::Minimised()
{
    if (!mDelegate || mBackground)
        return;
    if (mActive) {
        mActive = false;
        mDelegate->ApplicationWillResignActive();
    }
    mBackground = true;
    mDelegate->ApplicationDidEnterBackground();
}

void HostEvents::Restored()
{
    if (!mDelegate || !mBackground)
        return;
    mBackground = false;
    mDelegate->ApplicationWillEnterForeground();
    // A restored window has the focus back; a script's foreground too.
    mFocused = true;
    mActive = true;
    mDelegate->ApplicationDidBecomeActive();
}

void HostEvents::Closed() { RunLoop::Main().RequestQuit(); }

void HostEvents::StopSignalled()
{
    // Goes first so that the background callback has run before the quit is requested; it does
    // nothing if already in the background.
    Minimised();
    Closed();
}

void HostEvents::LogicalToViewPoint(Orientation orientation, float width, float height, float x,
                                    float y, float& vx, float& vy)
{
    // Pixels per point, from the shorter side. On a 960 x 640 screen s is 2, so the point (100,
    // 50) becomes (25, 430) in LandscapeLeft and (295, 50) otherwise.
    const float s = (width < height ? width : height) / 320.0f;
    if (orientation == Orientation::LandscapeLeft) {
        vx = y / s;
        vy = (width - x) / s;
    } else {
        vx = (height - y) / s;
        vy = x / s;
    }
}

void HostEvents::Touch(TouchPhase phase, float x, float y)
{
    if (!mDelegate || (phase != TouchPhase::Began && !mFingerDown))
        return;
    float vx, vy;
    LogicalToViewPoint(mOrientation, mWidth, mHeight, x, y, vx, vy);
    const double now = ClockSeconds();
    TouchPoint t;
    t.touch = this; // one finger: the same value from begin to end
    // Starts from the last known position, which is exactly what the forced end of an earlier
    // touch below has to report.
    t.x = t.prevX = mPrevX;
    t.y = t.prevY = mPrevY;
    t.tapCount = 1;
    t.timestamp = now;
    if (phase == TouchPhase::Began && mFingerDown) {
        // A second press without a release: the first touch ends where it last was.
        t.phase = TouchPhase::Ended;
        mDelegate->TouchesEnded(&t, 1, now);
    }
    // A new touch has no earlier position, so its previous point equals its current one and the
    // first movement is zero.
    if (phase == TouchPhase::Began)
        t.prevX = vx, t.prevY = vy;
    t.x = vx;
    t.y = vy;
    t.phase = phase;
    mPrevX = vx;
    mPrevY = vy;
    switch (phase) {
    case TouchPhase::Began:
        mFingerDown = true;
        mDelegate->TouchesBegan(&t, 1, now);
        break;
    case TouchPhase::Moved:
    // A stationary finger is reported as a move whose point may equal the previous one.
    case TouchPhase::Stationary:
        mDelegate->TouchesMoved(&t, 1, now);
        break;
    case TouchPhase::Ended:
        mFingerDown = false;
        mDelegate->TouchesEnded(&t, 1, now);
        break;
    case TouchPhase::Cancelled:
        mFingerDown = false;
        mDelegate->TouchesCancelled();
        break;
    }
}

int NamedKeyCode(const std::string& name)
{
    static const struct {
        const char* name;
        int code;
    } kKeys[] = {
        {"return", 13}, {"backspace", 8}, {"tab", 9},    {"escape", 27}, {"space", 32},
        {"left", 37},   {"up", 38},       {"right", 39}, {"down", 40},   {"delete", 46},
    };
    for (const auto& key : kKeys) {
        if (name == key.name)
            return key.code;
    }
    return 0;
}

bool HostEvents::TextFieldTakesKeys() { return TextField::Shared().IsFirstResponder(); }

void HostEvents::PressKey(int keyCode, char32_t ch)
{
    if (!mDelegate)
        return;
    // The order is down, character, up; a zero character means the key types nothing and KeyChar
    // is left out.
    mDelegate->KeyDown(keyCode);
    if (ch != 0)
        mDelegate->KeyChar(ch);
    mDelegate->KeyUp(keyCode);
}

void HostEvents::Type(const std::string& utf8)
{
    for (char32_t c : DecodeUtf8(utf8)) {
        // Asked again for each character, because handling one may give the keyboard to the text
        // field or take it away.
        if (TextFieldTakesKeys())
            mHost.InputText(EncodeUtf8(std::u32string(1, c)), false);
        else
            PressKey(int(c), c);
    }
}

void HostEvents::Paste(const std::string& utf8)
{
    if (TextFieldTakesKeys())
        mHost.InputText(utf8, false);
    else
        Type(utf8);
}

void HostEvents::Key(const std::string& key)
{
    const int code = NamedKeyCode(key);
    if (TextFieldTakesKeys()) {
        if (key == "return" || key == "backspace")
            mHost.InputText(key, true);
        else if (key == "space")
            mHost.InputText(" ", false);
    } else if (code != 0) {
        // Space is the only named key that also sends a character.
        PressKey(code, code == 32 ? U' ' : 0);
    }
}

void HostEvents::Turn()
{
    mOrientation = mOrientation == Orientation::LandscapeRight ? Orientation::LandscapeLeft
                                                               : Orientation::LandscapeRight;
    if (mDelegate)
        mDelegate->DeviceTurned(mOrientation);
}

} // namespace platform
