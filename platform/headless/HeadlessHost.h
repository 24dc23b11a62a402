// The headless back end: no display and no sound card. The view draws into an offscreen
// framebuffer, time is a fake clock that advances 1/30 s per frame (the wall clock too, from a
// fixed date or the one the options give), events come from a script, and chosen frames are
// written as PNG screenshots, so that a run repeats to the pixel. Every scripted event goes to
// the host-events core.
//
// What it does not do: keep any life-cycle, orientation or finger state (the core does); open a
// window, a sound card or SDL; take the time or the date from the system clock;
// follow more than one finger; report motion (shake) or memory warnings; draw the shared text
// field (scripts type into it blind).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/HostEvents.h"
#include "platform/Options.h"
#include "platform/headless/EventScript.h"
#include "platform/headless/HeadlessGLHost.h"

namespace platform {

class SoundOutput;

class HeadlessHost : public HeadlessGLHost {
public:
    explicit HeadlessHost(const Options& options);
    ~HeadlessHost() override;

    // Loads the script; false with a message on error.
    bool Open(std::string& error);

    int ScreenWidthPoints() const override;
    int ScreenHeightPoints() const override;
    float ScreenScale() const override;

    int Run(ApplicationDelegate& delegate) override;
    bool FramesSimulated() const override { return true; }
    bool FrameSeen() const override { return mFrameSeen; }
    // Logs the vibration with the frame it came in, for a script's run to see.
    bool Vibrate() override;

    // Frames shown so far (clock ticks and idle frames alike).
    int Frame() const { return mFrame; }

    // Fake time of the run, seconds.
    static double Now();

    // A watcher of the run (an autoplayer): called on the main thread after each frame has been
    // drawn and its screenshots written, with that frame's number. The events it appends are
    // delivered in the next frame right after that frame's script events, screenshots at the
    // screenshot point, so the same events written to a script replay the run frame for frame.
    // One per process, set before the run; an empty function removes it.
    using FrameObserver = std::function<void(int frame, std::vector<ScriptEvent>& next)>;
    static void SetFrameObserver(FrameObserver observer);

private:
    void Deliver(const ScriptEvent& e);
    bool WriteScreenshot(const std::string& path);

    Options mOptions;
    std::vector<ScriptEvent> mScript;
    std::unique_ptr<SoundOutput> mSound;
    int mFrame = 0;
    bool mFrameSeen = true;
    HostEvents mEvents;
};

} // namespace platform
