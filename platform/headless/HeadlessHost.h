// The headless back end: no display and no sound card. The view draws into an offscreen
// framebuffer, time is a fake clock that advances 1/30 s per frame, events come from a script,
// and chosen frames are written as PNG screenshots, so that a run repeats to the pixel. Every
// scripted event goes to the host-events core.
//
// What it does not do: keep any life-cycle, orientation or finger state (the core does); open a
// window, a sound card or SDL; take the time from the system clock once the run has started;
// follow more than one finger; report motion (shake) or memory warnings; draw the shared text
// field (scripts type into it blind).
#pragma once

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

    // Frames shown so far (clock ticks and idle frames alike).
    int Frame() const { return mFrame; }

    // Fake time of the run, seconds.
    static double Now();

private:
    void Deliver(const ScriptEvent& e);
    bool WriteScreenshot(const std::string& path);

    Options mOptions;
    std::vector<ScriptEvent> mScript;
    std::unique_ptr<SoundOutput> mSound;
    int mFrame = 0;
    HostEvents mEvents;
};

} // namespace platform
