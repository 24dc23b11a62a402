// The headless back end: no display and no sound card. The view draws into an offscreen
// framebuffer, time is a fake clock that advances 1/30 s per frame, events come from a script,
// and chosen frames are written as PNG screenshots, so that a run repeats to the pixel.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Finger.h"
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

    // Typed text and keys from the script go to the shared text field.
    void SetTextInput(std::function<void(const ScriptEvent&)> input)
    {
        mTextInput = std::move(input);
    }

    // Frames shown so far (clock ticks and idle frames alike).
    int Frame() const { return mFrame; }

    // Fake time of the run, seconds.
    static double Now();

private:
    void Deliver(const ScriptEvent& e, ApplicationDelegate& delegate);
    void Touch(ApplicationDelegate& delegate, int phase, float lx, float ly);
    bool WriteScreenshot(const std::string& path);

    Options mOptions;
    std::vector<ScriptEvent> mEvents;
    std::unique_ptr<SoundOutput> mSound;
    int mFrame = 0;
    int mOrientation = 3;
    Finger mFinger;
    bool mActive = true;
    std::function<void(const ScriptEvent&)> mTextInput;
};

} // namespace platform
