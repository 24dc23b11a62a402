// A minimal application object for tests and the folders it works in.
#include "tests/support/TestApp.h"

#include <cstdlib>

#include "platform/Folders.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"

namespace testsupport {

// Gives a test an application whose hooks count calls or run what the test supplies, and an
// environment that redirects the platform layer's shared settings on construction and resets them
// on destruction. Those settings belong to no one object, so environments must not overlap: the
// first to end resets them for both.
TestApp::TestApp() = default;
TestApp::~TestApp() = default;

void TestApp::UpdateFrames()
{
    ++mSteps;
    Kova::KovaApp::UpdateFrames();
}

void TestApp::LoadingThreadCompleted() { ++mCompletedCalls; }

void TestApp::LoadingThreadProc()
{
    // An empty std::function throws when called, so no work set means nothing is loaded.
    if (mLoading)
        mLoading(this);
}

float TestApp::GetAdaptiveFrameRate(bool inverse)
{
    if (!mAdaptive)
        return Kova::KovaApp::GetAdaptiveFrameRate(inverse);
    // Inverse gives seconds per step: 1/30, about 0.033.
    return inverse ? 1.0f / 30.0f : 30.0f;
}

AppEnvironment::AppEnvironment(int width, int height, int orientation)
{
    char tmpl[] = "/tmp/kova-app-XXXXXX";
    mDir = mkdtemp(tmpl) ? tmpl : "/tmp";
    platform::SetDocumentsDir(mDir + "/Documents");
    platform::SetBundleDir(mDir + "/bundle");
    platform::MakeDirs(mDir + "/bundle/");
    platform::SetPreferencesFile(PrefsFile());
    platform::SetScreenSize(width, height);
    platform::SetStartupOrientation(orientation);
}

AppEnvironment::~AppEnvironment()
{
    platform::SetPreferencesFile(std::string());
    platform::SetDocumentsDir(std::string());
    platform::SetBundleDir(std::string());
    platform::SetScreenSize(320, 480);
    platform::SetStartupOrientation(3);
    std::system(("rm -rf '" + mDir + "'").c_str());
}

} // namespace testsupport
