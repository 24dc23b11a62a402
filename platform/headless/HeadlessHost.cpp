// Headless run: frames are counted, not timed; every frame advances the fake clock by 1/30 s.
#include "platform/headless/HeadlessHost.h"

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "platform/ReplacingFile.h"
#include "platform/RunLoop.h"
#include "platform/StopSignals.h"
#include "platform/WallClock.h"
#include "platform/audio/SoundOutput.h"
#include "platform/headless/HeadlessGL.h"
#include "platform/headless/PngFile.h"

namespace platform {
namespace {

constexpr int64_t kFrameNanos = 1000000000LL / 30;
constexpr int kDefaultFrames = 300;
// The fake clock's first reading: an hour after the device started.
constexpr int64_t kFakeClockStart = 3600LL * 1000000000LL;
// How long the start-up thread may take before the run gives up (real time).
constexpr double kStartupLimitSeconds = 120.0;

std::atomic<int64_t> gFakeNanos{0};
int64_t FakeClockNanos() { return gFakeNanos.load(std::memory_order_relaxed); }

// The date a run starts on is fixed as well (1 January 2026, 00:00 UTC, unless the options give
// another), since the game seeds its levels' layouts from the wall clock; from there the frames
// move it as they move the clock.
constexpr int64_t kWallClockStart = 1767225600;
std::atomic<int64_t> gWallClockStart{kWallClockStart};
std::atomic<int64_t> gFakeStartNanos{0};
int64_t FakeWallClockSeconds()
{
    return gWallClockStart.load() + (FakeClockNanos() - gFakeStartNanos.load()) / 1000000000;
}

HeadlessHost::FrameObserver& Observer()
{
    static HeadlessHost::FrameObserver observer;
    return observer;
}

} // namespace

HeadlessHost::HeadlessHost(const Options& options)
    : mOptions(options)
    , mEvents(*this, options.screenWidth, options.screenHeight, options.orientation)
{
}

HeadlessHost::~HeadlessHost() { SetWallClockSource(nullptr); }

double HeadlessHost::Now() { return double(FakeClockNanos()) / 1e9; }

void HeadlessHost::SetFrameObserver(FrameObserver observer) { Observer() = std::move(observer); }

bool HeadlessHost::Open(std::string& error)
{
    if (!mOptions.script.empty() && !LoadEventScript(mOptions.script, mOptions.screenWidth,
                                                     mOptions.screenHeight, mScript, error))
        return false;
    for (const auto& s : mOptions.screenshots) {
        ScriptEvent e;
        e.frame = s.frame;
        e.kind = ScriptEventKind::Screenshot;
        e.text = s.path;
        mScript.push_back(e);
    }
    // The run delivers events in frame order and stops looking at the first one not yet due.
    std::stable_sort(mScript.begin(), mScript.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    // Fake time starts at the same reading on every run, so nothing of the real clock reaches
    // the run's files or pixels; counters from program start take their origin from here
    // (ClockOriginNanos). From here on only frames move it.
    gFakeNanos.store(kFakeClockStart);
    gFakeStartNanos.store(gFakeNanos.load());
    gWallClockStart.store(mOptions.startTime >= 0 ? mOptions.startTime : kWallClockStart);
    SetClockSource(&FakeClockNanos);
    SetWallClockSource(&FakeWallClockSeconds);
    // No sound card: the mixer renders into memory, stepped with the fake clock.
    mSound = SoundOutput::Open(false, nullptr);
    return true;
}

int HeadlessHost::ScreenWidthPoints() const { return 320; }
int HeadlessHost::ScreenHeightPoints() const { return 480; }
float HeadlessHost::ScreenScale() const { return mOptions.screenHeight >= 640 ? 2.0f : 1.0f; }

bool HeadlessHost::Vibrate()
{
    Log(LogLevel::Info, "vibrate: frame %d", mFrame);
    return true;
}

void HeadlessHost::Deliver(const ScriptEvent& e)
{
    switch (e.kind) {
    case ScriptEventKind::TouchDown:
        mEvents.Touch(TouchPhase::Began, e.x, e.y);
        break;
    case ScriptEventKind::TouchMove:
        mEvents.Touch(TouchPhase::Moved, e.x, e.y);
        break;
    case ScriptEventKind::TouchUp:
        mEvents.Touch(TouchPhase::Ended, e.x, e.y);
        break;
    case ScriptEventKind::Text:
        mEvents.Type(e.text);
        break;
    case ScriptEventKind::Paste:
        mEvents.Paste(e.text);
        break;
    case ScriptEventKind::Key:
        mEvents.Key(e.text);
        break;
    case ScriptEventKind::Rotate:
        mEvents.Turn();
        break;
    case ScriptEventKind::ResignActive:
        mEvents.FocusLost();
        break;
    case ScriptEventKind::Activate:
        mEvents.FocusGained();
        break;
    case ScriptEventKind::Background:
        mEvents.Minimised();
        break;
    case ScriptEventKind::Foreground:
        mEvents.Restored();
        break;
    case ScriptEventKind::Screenshot:
        if (!WriteScreenshot(e.text))
            Log(LogLevel::Error, "cannot write the screenshot %s", e.text.c_str());
        break;
    case ScriptEventKind::Signal:
        // To this thread, so the signal has been handled before the frame goes on: sent to the
        // process, another thread may take it a frame later on one run and not on the next.
        raise(e.text == "TERM" ? SIGTERM : SIGINT);
        break;
    case ScriptEventKind::ReadOnly:
        // Refused in the writer, not by the folder's mode, which does not stop a root process.
        RefuseWritesUnder(DocumentsDir() + e.text);
        Log(LogLevel::Info, "saves under %s%s are refused from now on", DocumentsDir().c_str(),
            e.text.c_str());
        break;
    case ScriptEventKind::Quit:
        mEvents.Closed();
        break;
    }
}

bool HeadlessHost::WriteScreenshot(const std::string& path)
{
    std::vector<unsigned char> portrait;
    int w = 0, h = 0;
    if (!mGL->ReadFramebuffer(portrait, w, h))
        return false;
    // Turn the portrait framebuffer to the way a person holds the device.
    std::vector<unsigned char> land(portrait.size());
    const int lw = h, lh = w;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int lx, ly;
            if (mEvents.CurrentOrientation() == Orientation::LandscapeLeft) {
                lx = h - 1 - y;
                ly = x;
            } else {
                lx = y;
                ly = w - 1 - x;
            }
            const unsigned char* src = &portrait[(size_t(y) * w + x) * 4];
            unsigned char* dst = &land[(size_t(ly) * lw + lx) * 4];
            dst[0] = src[0], dst[1] = src[1], dst[2] = src[2], dst[3] = 255;
        }
    }
    return WritePngFile(path, land.data(), lw, lh);
}

int HeadlessHost::Run(ApplicationDelegate& delegate)
{
    RunLoop& loop = RunLoop::Main();
    mEvents.Launch(delegate);

    // The start-up thread hands back through the run loop and starts the frame clock; frames
    // are counted from then on, so a run does not depend on how long loading took.
    const int64_t started = SystemClockNanos();
    while (!loop.ClockRunning() && !loop.QuitRequested() && !StopSignalled()) {
        loop.WaitForWork(0.05);
        loop.RunPending();
        if (double(SystemClockNanos() - started) / 1e9 > kStartupLimitSeconds) {
            Log(LogLevel::Error, "headless: the application did not start its frame clock");
            break;
        }
    }

    const int frames = mOptions.frames >= 0 ? mOptions.frames : kDefaultFrames;
    std::vector<bool> done(mScript.size(), false);
    auto deliverDue = [&](bool screenshots) {
        for (size_t i = 0; i < mScript.size() && mScript[i].frame <= mFrame; ++i) {
            if (done[i] || (mScript[i].kind == ScriptEventKind::Screenshot) != screenshots)
                continue;
            done[i] = true;
            Deliver(mScript[i]);
        }
    };
    std::vector<ScriptEvent> observed; // the observer's events for this frame
    auto screenshotDue = [&] {
        for (size_t i = 0; i < mScript.size() && mScript[i].frame <= mFrame; ++i)
            if (!done[i] && mScript[i].kind == ScriptEventKind::Screenshot)
                return true;
        for (const ScriptEvent& e : observed)
            if (e.kind == ScriptEventKind::Screenshot)
                return true;
        return false;
    };
    auto deliverObserved = [&](bool screenshots) {
        for (const ScriptEvent& e : observed)
            if ((e.kind == ScriptEventKind::Screenshot) == screenshots)
                Deliver(e);
    };
    while (mFrame < frames && !loop.QuitRequested()) {
        if (StopSignalled()) {
            mEvents.StopSignalled();
            break;
        }
        ++mFrame;
        gFakeNanos.fetch_add(kFrameNanos);
        if (mSound)
            mSound->Advance(double(kFrameNanos) / 1e9);
        deliverDue(false);
        deliverObserved(false);
        mFrameSeen = mOptions.drawEveryFrame || screenshotDue();
        loop.RunPending();
        loop.FireClock();
        loop.RunPending();
        deliverDue(true); // screenshots show the frame just drawn
        deliverObserved(true);
        observed.clear();
        if (Observer()) {
            Observer()(mFrame, observed);
            for (ScriptEvent& e : observed)
                e.frame = mFrame + 1;
        }
    }
    mEvents.Terminate();
    return 0;
}

} // namespace platform
