// A minimal application object for tests: counts its steps and hook calls, lets a test choose
// the frame rate and the loading work, and keeps its settings in a private preferences file.
#pragma once

#include <functional>
#include <string>

#include "framework/app/KovaAppBase.h"

namespace testsupport {

class TestApp : public Kova::KovaApp {
public:
    TestApp();
    ~TestApp() override;

    void UpdateFrames() override;
    void LoadingThreadCompleted() override;
    void LoadingThreadProc() override;
    bool UseAdaptiveFrameRate() override { return mAdaptive; }
    float GetAdaptiveFrameRate(bool inverse) override;

    int mSteps = 0;
    int mCompletedCalls = 0;
    bool mAdaptive = false;                 // true: 30 steps a second
    std::function<void(TestApp*)> mLoading; // runs on the loading thread
};

// Points the application's preferences, Documents and bundle folders at a fresh temporary
// folder for its lifetime, and the screen at the given landscape size and start orientation.
class AppEnvironment {
public:
    explicit AppEnvironment(int width = 480, int height = 320, int orientation = 3);
    ~AppEnvironment();
    const std::string& Dir() const { return mDir; }
    std::string PrefsFile() const { return mDir + "/prefs.dat"; }

private:
    std::string mDir;
};

} // namespace testsupport
