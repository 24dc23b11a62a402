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
    const int w = mGL->SurfaceWidth(), h = mGL->SurfaceHeight();
    if (!mGL->IsContextCurrent() || w < 1 || h < 1)
        return false;
    // Turned from the portrait framebuffer to the way a person holds the device: each row of
    // the shot is a column of the framebuffer, read a strip of columns at a time.
    const int lw = h, lh = w;
    const bool left = mEvents.CurrentOrientation() == Orientation::LandscapeLeft;
    constexpr int kStripColumns = 16;
    std::vector<unsigned char> strip, row(size_t(lw) * 4);
    int stripX = 0, stripCount = 0;
    return WritePngRows(path, lw, lh, [&](int ly) -> const unsigned char* {
        const int x = left ? ly : w - 1 - ly; // the framebuffer column of this row
        if (x < stripX || x >= stripX + stripCount) {
            // The next rows' columns: rising from x when turned left, falling when right.
            stripX = left ? x : std::max(0, x - kStripColumns + 1);
            stripCount = std::min(kStripColumns, w - stripX);
            if (!mGL->ReadColumns(stripX, stripCount, strip))
                return nullptr;
        }
        for (int lx = 0; lx < lw; ++lx) {
            const int y = left ? h - 1 - lx : lx;   // top-down row in the framebuffer
            const size_t glRow = size_t(h - 1 - y); // GL's rows run bottom up
            const unsigned char* src =
                &strip[(glRow * size_t(stripCount) + size_t(x - stripX)) * 4];
            unsigned char* dst = &row[size_t(lx) * 4];
            dst[0] = src[0], dst[1] = src[1], dst[2] = src[2], dst[3] = 255;
        }
        return row.data();
    });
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
