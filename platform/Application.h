// The application run loop we stand in for: the process hands control to ApplicationMain with
// a delegate, and the host back end (window or headless) delivers life-cycle, touch and motion
// callbacks to it on the main thread, runs work queued for the main thread, and fires the frame
// clock while it is started.
#pragma once

#include <functional>

namespace platform {

struct Options;
class Host;

// Interface and device orientations, numbered as the platform numbers them (the bridge's values).
enum class Orientation : int {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeRight = 3, // home button on the right
    LandscapeLeft = 4,  // home button on the left
    FaceUp = 5,         // device orientations only
    FaceDown = 6,
};

// A finger's phase within one touch, numbered as the bridge's touch record numbers it.
enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

// One finger as the host reports it: view points, portrait, origin top left.
struct TouchPoint {
    const void* touch = nullptr; // same value from begin to end of one finger
    float x = 0, y = 0;
    float prevX = 0, prevY = 0;
    unsigned tapCount = 1;
    double timestamp = 0;
    TouchPhase phase = TouchPhase::Began;
};

class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    virtual void ApplicationDidFinishLaunching() {}
    virtual void ApplicationDidBecomeActive() {}
    virtual void ApplicationWillResignActive() {}
    virtual void ApplicationDidEnterBackground() {}
    virtual void ApplicationWillEnterForeground() {}
    virtual void ApplicationDidReceiveMemoryWarning() {}
    virtual void ApplicationWillTerminate() {}

    // Touches on the view; eventTime is the time of the event that carried them.
    virtual void TouchesBegan(const TouchPoint* /*touches*/, int /*count*/, double /*eventTime*/) {}
    virtual void TouchesMoved(const TouchPoint* /*touches*/, int /*count*/, double /*eventTime*/) {}
    virtual void TouchesEnded(const TouchPoint* /*touches*/, int /*count*/, double /*eventTime*/) {}
    virtual void TouchesCancelled() {}

    // Motion events; subtype 1 is a shake.
    virtual void MotionBegan(int /*subtype*/, double /*timestamp*/) {}
    virtual void MotionEnded(int /*subtype*/, double /*timestamp*/) {}
    virtual void MotionCancelled(int /*subtype*/, double /*timestamp*/) {}

    // The device turned to a new orientation; the view controller decides whether to follow.
    virtual void DeviceTurned(Orientation /*orientation*/) {}

    // Keys while no text field holds the keyboard: a press is KeyDown, then for a typed
    // character KeyChar, then KeyUp. A typed character's key code is its character code; the
    // named keys have the codes of NamedKeyCode (HostEvents.h).
    virtual void KeyDown(int /*keyCode*/) {}
    virtual void KeyChar(char32_t /*ch*/) {}
    virtual void KeyUp(int /*keyCode*/) {}
};

// Runs the application until the host quits; returns the process exit code.
int ApplicationMain(int argc, char** argv, ApplicationDelegate* delegate);

// Runs `work` on the main thread, in order, without waiting. Callable from any thread.
void PerformOnMainThread(std::function<void()> work);

// The frame clock (display link): calls `tick` on the main thread at 30 frames a second
// (in a headless run, once per simulated frame) until stopped.
void StartFrameClock(std::function<void()> tick);
void StopFrameClock();
bool FrameClockRunning();

// Asks the run loop to end; ApplicationWillTerminate follows.
void RequestQuit();

// The host the run loop runs on; null outside ApplicationMain (tests may install their own).
Host* CurrentHost();
void SetCurrentHost(Host* host);

} // namespace platform
