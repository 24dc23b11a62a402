// The application object: construction and destruction, Init, the fixed-step frame loop, touch
// and orientation handling, the empty hooks and the deferred deletion of widgets.
#include "framework/app/KovaAppBase.h"

#include <algorithm>
#include <cstdlib>

#include "framework/graphics/VertexBatch.h"
#include "framework/ios/ContentUpdateDriver.h"
#include "framework/resources/ResourceManager.h"
#include "framework/sound/CoreAudioSoundManager.h"
#include "framework/sound/FMODSoundManager.h"
#include "framework/sound/MusicInterface.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/Win32Emulation.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace Kova {

// Carries the application from construction to teardown. The constructor settles the screen size
// and builds the managers, Init reads the settings and then brings up graphics, sound and music,
// and Start may launch the loading thread. From then on UpdateApp calls Process, which turns
// elapsed clock time into fixed steps and runs UpdateFrames for each. Input and drawing go through
// mWidgetManager. Widgets given to SafeDeleteWidget wait in mSafeDeleteList until a step ends or
// the application shuts down.
KovaAppBase* gKovaAppBase = nullptr;

int32_t KovaAppBase::mResolutionType = 0;
float KovaAppBase::mLayoutScaleFactor = 0.0f;
std::string KovaAppBase::mResPathPrefix;

namespace {
// Platform time of the previous Process call; 0 before the first. One application exists at a
// time, and each new one starts the frame loop afresh.
double aPrevFrameTime = 0.0;
} // namespace

KovaAppBase::KovaAppBase()
{
    // Set before the managers are built, so code that runs while they are constructed can already
    // find the new application.
    gKovaAppBase = this;
    aPrevFrameTime = 0.0;
    mProductName = "Product";
    mTitle = L"KovaApp";
    mShutdown = false;

    mInterfaceOrientation = GetStartupOrientation();
    // The physical size is taken as portrait and swapped for everything else, an unknown
    // orientation included: a 768 by 1024 display starts as 1024 by 768 in landscape.
    if (mInterfaceOrientation == UI_ORIENTATION_PORTRAIT ||
        mInterfaceOrientation == UI_ORIENTATION_PORTRAIT_UPSIDE_DOWN) {
        mStartupWidth = GetPhysicalDisplayWidth();
        mStartupHeight = GetPhysicalDisplayHeight();
    } else {
        mStartupWidth = GetPhysicalDisplayHeight();
        mStartupHeight = GetPhysicalDisplayWidth();
    }
    mWidth = mStartupWidth;
    mHeight = mStartupHeight;

    mAutoStartLoadingThread = true;
    mContentUpdateDriver = new DynamicContent::ContentUpdateDriver();
    mMusicVolume = 0.85;
    mSfxVolume = 0.85;
    mWidgetManager = new WidgetManager(this);
    mResourceManager = new ResourceManager(this);
    mLocale = "en";
    mLanguage = "en";
    mUpdateAccumulator = 0.0;
}

KovaAppBase::~KovaAppBase()
{
    ProcessSafeDeleteList();
    // In a destructor a virtual call no longer reaches a subclass, so this runs KovaAppBase's own
    // WriteToRegistry; an override gets its turn in Shutdown.
    if (mReadFromRegistry) {
        platform::Preferences::Batch batch(platform::AppPreferences());
        WriteToRegistry();
    }

    for (auto& [id, dialog] : mDialogMap) {
        (void)id;
        mWidgetManager->RemoveWidget(dialog);
        delete dialog;
    }
    mDialogMap.clear();
    mDialogList.clear();

    // Nothing the loading thread may use is freed before it has ended.
    while (mLoadingThreadStarted && !mLoadingThreadCreateFailed && !mLoadingThreadCompleted)
        Sleep(20);

    delete mWidgetManager;
    mWidgetManager = nullptr;
    delete mResourceManager;
    mResourceManager = nullptr;
    deleteSharedImages();
    delete mMusicInterface;
    mMusicInterface = nullptr;
    delete mSoundManager;
    mSoundManager = nullptr;
    // Left alone when a newer application has already put itself here.
    if (gKovaAppBase == this)
        gKovaAppBase = nullptr;
    delete mContentUpdateDriver;
    mContentUpdateDriver = nullptr;
}

void KovaAppBase::Init()
{
    if (mShutdown)
        return;
    InitPropertiesHook();
    ReadFromRegistry();
    srandom(Win32Emulation::GetTickCount());
    PreDisplayHook();

    if (mInterfaceOrientation == UI_ORIENTATION_LANDSCAPE_LEFT) {
        platform::Log(platform::LogLevel::Info, "*** STARTING LANDSCAPE RIGHT ***");
        SetWorldRotation(-90.0f);
    } else if (mInterfaceOrientation == UI_ORIENTATION_LANDSCAPE_RIGHT) {
        platform::Log(platform::LogLevel::Info, "*** STARTING LANDSCAPE LEFT ***");
        SetWorldRotation(90.0f);
    }

    mLocale = GetPreferredOSLocale();
    mLanguage = GetPreferredOSLang();
    InitGraphics();
    mWidgetManager->Resize(mWidth, mHeight);

    if (!mSoundManager)
        mSoundManager = mUseAlternateAudio ? static_cast<SoundManager*>(new FMODSoundManager())
                                           : new CoreAudioSoundManager();
    // The volume setters only remember the level while there is no back end, so they are called
    // again here, once it exists, to hand the remembered level over.
    SetSfxVolume(mSfxVolume);
    if (!mMusicInterface)
        mMusicInterface = CreateMusicInterface();
    SetMusicVolume(mMusicVolume);

    InitHook();
    mInitialized = true;
}

void KovaAppBase::Start()
{
    if (mAutoStartLoadingThread)
        StartLoadingThread();
}

bool KovaAppBase::UpdateApp()
{
    Process(true);
    return true;
}

// With the default rate of 100 a step is 0.01 s. If 0.004 s was left over and 0.025 s has passed,
// the 0.029 s give two updates and 0.009 s is kept for the next call. The argument is ignored.
bool KovaAppBase::Process(bool)
{
    const int rate = static_cast<int>(GetAdaptiveFrameRate(false));
    const double step = 1.0 / rate;
    const double now = platform::ClockSeconds();
    // The first call, or a negative accumulator, restarts the timing: elapsed becomes 0 and the
    // accumulator holds one step, so one update runs at once.
    if (aPrevFrameTime == 0.0 || mUpdateAccumulator < 0) {
        mUpdateAccumulator = step;
        aPrevFrameTime = now;
    }
    const double elapsed = now - aPrevFrameTime;
    mWidgetManager->PreUpdateFrame(elapsed);

    // At most a tenth of a second of catch-up, however long the frame took.
    const double cap = (rate / 10) * step;
    double acc = mUpdateAccumulator + elapsed;
    // After a 2 s stall at rate 100 the cap is 10 steps, or 0.1 s. The rest of the time is
    // dropped, so the game falls behind the clock instead of running a burst of 200 updates.
    if (acc > cap)
        acc = cap;
    int count = 0;
    while (acc >= step) {
        acc -= step;
        ++count;
        UpdateFrames();
    }
    mWidgetManager->PostUpdateFrame(step, count);
    // Written only after the loop, so anything an update stores in mUpdateAccumulator is replaced
    // here.
    mUpdateAccumulator = acc;
    aPrevFrameTime = now;
    return true;
}

void KovaAppBase::UpdateFrames()
{
    // Polled here so that the hook runs inside an update step and not on the loading thread. The
    // second flag is set before the call, which keeps it to one call.
    if (mLoadingThreadCompleted && !mLoadingCompletedNoticed) {
        mLoadingCompletedNoticed = true;
        LoadingThreadCompleted();
    }
    ++mUpdateCount;
    mWidgetManager->UpdateFrame();
    if (mMusicInterface)
        mMusicInterface->Update();
    CleanSharedImages();
    // Last in the step, when the widget manager's update has returned and is no longer running a
    // queued widget's code.
    ProcessSafeDeleteList();
}

bool KovaAppBase::DrawDirtyStuff() { return mWidgetManager->DrawScreen(); }

// Queue a widget once only: duplicates are not looked for, and each entry leads to a delete.
void KovaAppBase::SafeDeleteWidget(Widget* widget)
{
    mSafeDeleteList.push_back(WidgetSafeDeleteInfo{mUpdateDepth, widget});
}

void KovaAppBase::ProcessSafeDeleteList()
{
    // Deleting a widget may queue more; those appended behind the cursor are seen by this pass.
    for (auto it = mSafeDeleteList.begin(); it != mSafeDeleteList.end();) {
        // An entry goes only when the depth is back at or below the one it was queued at: queued
        // at 1, it stays while the depth is 2 and is deleted at 1 or 0.
        if (it->mUpdateDepth >= mUpdateDepth) {
            Widget* widget = it->mWidget;
            it = mSafeDeleteList.erase(it);
            delete widget;
        } else {
            ++it;
        }
    }
}

// Rewrites the touch in place, so a set of coordinates must pass through once only. Both positions
// are converted, which keeps the movement between them in one coordinate system.
void KovaAppBase::MapTouch(_Touch* touch)
{
    // The turned orientations scale from a 320-unit short side: for 1024 by 768 the factor is 2.4,
    // and a landscape-right touch at (100, 200) becomes (480, 768 - 240), that is (480, 528).
    const float s = static_cast<float>(std::min(mWidth, mHeight)) / 320.0f;
    auto map = [&](float& x, float& y) {
        const float xs = x * s;
        const float ys = y * s;
        switch (mInterfaceOrientation) {
        case UI_ORIENTATION_LANDSCAPE_RIGHT:
            x = ys;
            y = mHeight - xs;
            break;
        case UI_ORIENTATION_LANDSCAPE_LEFT:
            x = mWidth - ys;
            y = xs;
            break;
        case UI_ORIENTATION_PORTRAIT_UPSIDE_DOWN:
            x = mWidth - xs;
            y = mHeight - ys;
            break;
        default:
            break; // portrait and unknown: handed on exactly as they came
        }
    };
    map(touch->x, touch->y);
    map(touch->prevX, touch->prevY);
}

void KovaAppBase::TouchBegan(_Touch* touch)
{
    MapTouch(touch);
    mWidgetManager->TouchBegan(touch);
}

void KovaAppBase::TouchMoved(_Touch* touch)
{
    MapTouch(touch);
    mWidgetManager->TouchMoved(touch);
}

void KovaAppBase::TouchEnded(_Touch* touch)
{
    MapTouch(touch);
    mWidgetManager->TouchEnded(touch);
}

void KovaAppBase::TouchesCanceled() { mWidgetManager->TouchesCanceled(); }

void KovaAppBase::KeyDown(KeyCode key) { mWidgetManager->KeyDown(key); }
void KovaAppBase::KeyChar(wchar_t ch) { mWidgetManager->KeyChar(ch); }
void KovaAppBase::KeyUp(KeyCode key) { mWidgetManager->KeyUp(key); }

// Undoes the turn made in MapTouch but not its scaling: at 1024 by 768 in landscape right, (480,
// 528) gives (240, 480). An unknown orientation answers (-1, -1).
void KovaAppBase::MapLogicalPointToScreenPoint(float x, float y, float* screenX, float* screenY)
{
    switch (mInterfaceOrientation) {
    case UI_ORIENTATION_PORTRAIT:
        *screenX = x;
        *screenY = y;
        break;
    case UI_ORIENTATION_PORTRAIT_UPSIDE_DOWN:
        // The inverse of the touch mapping for this orientation.
        *screenX = mWidth - x;
        *screenY = mHeight - y;
        break;
    case UI_ORIENTATION_LANDSCAPE_RIGHT:
        *screenX = mHeight - y;
        *screenY = x;
        break;
    case UI_ORIENTATION_LANDSCAPE_LEFT:
        *screenX = y;
        *screenY = mWidth - x;
        break;
    default:
        *screenX = -1.0f;
        *screenY = -1.0f;
        break;
    }
}

// Sorting the two sides first makes the result independent of the current shape: 1024 by 768
// turned to portrait gives 768 by 1024, and a second change to portrait leaves that as it is.
void KovaAppBase::InterfaceOrientationChanged(UI_ORIENTATION orientation)
{
    const int a = std::min(mWidth, mHeight);
    const int b = std::max(mWidth, mHeight);
    if (orientation == UI_ORIENTATION_PORTRAIT ||
        orientation == UI_ORIENTATION_PORTRAIT_UPSIDE_DOWN) {
        mWidth = a;
        mHeight = b;
    } else {
        mWidth = b;
        mHeight = a;
    }
    InitGraphics();
    mWidgetManager->InterfaceOrientationChanged(orientation);
    // Set last, so while graphics and widgets are being updated the sizes are new but this member
    // still names the old orientation.
    mInterfaceOrientation = orientation;
}

bool KovaAppBase::OrientationIsPortrait(UI_ORIENTATION orientation)
{
    return orientation == UI_ORIENTATION_PORTRAIT ||
           orientation == UI_ORIENTATION_PORTRAIT_UPSIDE_DOWN;
}

bool KovaAppBase::OrientationIsLandscape(UI_ORIENTATION orientation)
{
    return orientation == UI_ORIENTATION_LANDSCAPE_RIGHT ||
           orientation == UI_ORIENTATION_LANDSCAPE_LEFT;
}

bool KovaAppBase::ShouldAutorotateToInterfaceOrientation(UI_ORIENTATION)
{
    return !mRotationLocked;
}

void KovaAppBase::KeyboardWillShow(TRect<int>& rect) { mWidgetManager->KeyboardWillShow(rect); }
void KovaAppBase::KeyboardDidShow(TRect<int>& rect) { mWidgetManager->KeyboardDidShow(rect); }
void KovaAppBase::KeyboardWillHide(TRect<int>& rect) { mWidgetManager->KeyboardWillHide(rect); }
void KovaAppBase::KeyboardDidHide(TRect<int>& rect) { mWidgetManager->KeyboardDidHide(rect); }

void KovaAppBase::Redraw(TRect<int>*) { mWidgetManager->MarkAllDirty(); }

void KovaAppBase::Shutdown()
{
    ProcessSafeDeleteList();
    if (mReadFromRegistry) {
        // Each value is synchronised as it is written; the batch makes them one file write,
        // and the destructor's second pass, changing nothing, writes none.
        platform::Preferences::Batch batch(platform::AppPreferences());
        WriteToRegistry();
    }
}

bool KovaAppBase::UseAdaptiveFrameRate() { return false; }

// An override must keep the rate at 10 or more: Process builds its cap from the integer division
// rate / 10, which is 0 below that and would let no update run.
float KovaAppBase::GetAdaptiveFrameRate(bool inverse) { return inverse ? 0.01f : 100.0f; }

// Hooks the game overrides; empty here.
void KovaAppBase::LoadingThreadCompleted() {}
void KovaAppBase::DeviceOrientationChanged(UI_ORIENTATION) {}
void KovaAppBase::InitHook() {}
void KovaAppBase::ShutdownHook() {}
void KovaAppBase::PreTerminate() {}
void KovaAppBase::LoadingThreadProc() {}
void KovaAppBase::PreDisplayHook() {}
void KovaAppBase::AccelerometerDidAccelerate(double, double, double, double) {}
void KovaAppBase::AppEnteredBackground() {}
void KovaAppBase::InitPropertiesHook() {}
void KovaAppBase::ImagePickerDone() {}
void KovaAppBase::ImagePickerCancelled() {}
void KovaAppBase::MoviePlayerContentPreloadDidFinish(bool) {}
void KovaAppBase::MoviePlayerPlaybackDidFinish() {}
void KovaAppBase::MoviePlayerScalingModeDidChange() {}
void KovaAppBase::ShakeBegan(double) {}
void KovaAppBase::ShakeEnded(double) {}
void KovaAppBase::ShakeCancelled(double) {}

KovaApp::KovaApp() = default;
KovaApp::~KovaApp() = default;

} // namespace Kova
