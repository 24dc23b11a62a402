// Main-thread work queue and frame-clock state.
#include "platform/RunLoop.h"

#include <chrono>

#include "platform/Application.h"

namespace platform {

// The loop is built on the first call and lives until the program ends. Initialising a function's
// static is thread safe, so any thread may make that first call.
RunLoop& RunLoop::Main()
{
    static RunLoop loop;
    return loop;
}

void RunLoop::Post(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> lock(mLock);
        mQueue.push_back(std::move(work));
    }
    // Notified after the lock is dropped, so the woken thread does not at once block on it.
    mWake.notify_all();
}

bool RunLoop::RunPending()
{
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mLock);
        // The swap empties the queue under the lock and the work runs without it, so a job may
        // call Post itself. What it posts lands in mQueue and waits for the next call.
        batch.swap(mQueue);
    }
    for (auto& work : batch)
        work();
    return !batch.empty();
}

bool RunLoop::WaitForWork(double seconds)
{
    std::unique_lock<std::mutex> lock(mLock);
    // The condition is tested before sleeping and after every wake, so work queued earlier returns
    // at once and a spurious wake does not count. A quit also ends the wait, but the result stays
    // false unless work is queued too.
    return mWake.wait_for(lock, std::chrono::duration<double>(seconds), [&] {
        return !mQueue.empty() || mQuit;
    }) && !mQueue.empty();
}

bool RunLoop::HasPending()
{
    std::lock_guard<std::mutex> lock(mLock);
    return !mQueue.empty();
}

void RunLoop::StartClock(std::function<void()> tick)
{
    std::lock_guard<std::mutex> lock(mLock);
    mTick = std::move(tick);
    mClockRunning = true;
}

void RunLoop::StopClock()
{
    std::lock_guard<std::mutex> lock(mLock);
    // Only the flag drops; mTick keeps its function, so readers have to check the flag as well.
    mClockRunning = false;
}

bool RunLoop::ClockRunning()
{
    std::lock_guard<std::mutex> lock(mLock);
    return mClockRunning;
}

// Each callback is copied under the lock and called outside it. The mutex is not recursive, so a
// tick that called StopClock or SetOverlay with the lock held would deadlock.
bool RunLoop::FireClock()
{
    std::function<void()> tick, overlay;
    {
        std::lock_guard<std::mutex> lock(mLock);
        if (mClockRunning)
            tick = mTick; // the callback may stop or restart the clock
    }
    if (tick)
        tick();
    {
        std::lock_guard<std::mutex> lock(mLock);
        overlay = mOverlay; // read after the tick, which may have put one up
    }
    if (overlay)
        overlay();
    // Tests the local copies, so a tick that stopped the clock still counts as having run.
    return tick || overlay;
}

void RunLoop::SetOverlay(std::function<void()> draw)
{
    std::lock_guard<std::mutex> lock(mLock);
    mOverlay = std::move(draw);
}

bool RunLoop::Ticking()
{
    std::lock_guard<std::mutex> lock(mLock);
    return (mClockRunning && mTick) || mOverlay;
}

void RunLoop::RequestQuit()
{
    {
        std::lock_guard<std::mutex> lock(mLock);
        mQuit = true;
    }
    mWake.notify_all();
}

bool RunLoop::QuitRequested()
{
    std::lock_guard<std::mutex> lock(mLock);
    return mQuit;
}

// Queued work is dropped without being run.
void RunLoop::Reset()
{
    std::lock_guard<std::mutex> lock(mLock);
    mQueue.clear();
    mTick = nullptr;
    mOverlay = nullptr;
    mClockRunning = false;
    mQuit = false;
}

void PerformOnMainThread(std::function<void()> work) { RunLoop::Main().Post(std::move(work)); }
void StartFrameClock(std::function<void()> tick) { RunLoop::Main().StartClock(std::move(tick)); }
void StopFrameClock() { RunLoop::Main().StopClock(); }
bool FrameClockRunning() { return RunLoop::Main().ClockRunning(); }
void RequestQuit() { RunLoop::Main().RequestQuit(); }

} // namespace platform
