// The main thread's run loop shared by the host back ends: work queued for the main thread and
// the state of the frame clock. The back end decides when to run them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

class RunLoop {
public:
    static RunLoop& Main();

    void Post(std::function<void()> work);
    // Runs the work queued so far (not work queued while running it); true when any ran.
    bool RunPending();
    // Waits until work is queued, a quit is requested or `seconds` pass; true when woken by work.
    bool WaitForWork(double seconds);
    bool HasPending();

    void StartClock(std::function<void()> tick);
    void StopClock();
    bool ClockRunning();
    // Fires the clock's callback once when it runs, then draws the overlay when one is shown;
    // false when neither ran.
    bool FireClock();

    // What the platform itself shows over the view (a movie): drawn in the frames the clock
    // would fire, whether the application's clock runs or not. An empty function removes it.
    void SetOverlay(std::function<void()> draw);
    // The clock runs or an overlay is shown: the host paces frames.
    bool Ticking();

    void RequestQuit();
    bool QuitRequested();

    // Back to a fresh loop (between runs in one process, e.g. tests).
    void Reset();

private:
    std::mutex mLock;
    std::condition_variable mWake;
    std::deque<std::function<void()>> mQueue;
    std::function<void()> mTick;
    std::function<void()> mOverlay;
    bool mClockRunning = false;
    bool mQuit = false;
};

} // namespace platform
