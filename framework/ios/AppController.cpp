// The application delegate's sequences: launch, start-up thread, activation, frame, touches,
// life cycle, movies and the screen-rotation animation.
#include "framework/ios/AppController.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/Color.h"
#include "framework/ios/AppMain.h"
#include "framework/ios/KovaAppBridge.h"
#include "framework/ios/KovaTracker.h"
#include "framework/ios/PlatformServices.h"
#include "framework/util/Win32Emulation.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/MoviePlayer.h"
#include "platform/PhotoPicker.h"
#include "platform/TextField.h"

namespace Kova {

// Runs the application from launch to exit on top of the KovaAppBridge calls. The first activation
// starts a loader thread, which builds the view, runs AppMain, sets mAppFinishedLoading and posts
// a second activation to the main thread; that one starts the frame clock, which calls
// renderGLScene. Until loading has finished, input and life-cycle events are dropped or cut short.
// Movies and the photo picker stop the clock and start it again when they are done, and their
// callbacks find the controller through gAppController.
AppController* gAppController = nullptr;

namespace {

// World angle at the start and end of a turn, indexed by from x 5 + to.
const float RotationTab[25][2] = {
    {-1, -1}, {-1, -1}, {-1, -1},    {-1, -1},  {0, 0},     // from 0
    {-1, -1}, {0, 0},   {0, 180},    {0, 90},   {0, -90},   // from 1
    {-1, -1}, {180, 0}, {0, 0},      {180, 90}, {180, 270}, // from 2
    {-1, -1}, {90, 0},  {90, 180},   {0, 0},    {90, -90},  // from 3
    {-1, -1}, {-90, 0}, {-90, -180}, {-90, 90}, {0, 0},     // from 4
};

// Compares dotted version strings numerically: negative when a < b.
int CompareVersions(const std::string& a, const std::string& b)
{
    // Parts are compared as numbers, so 3.10 is above 3.2. A missing part counts as 0, which makes
    // 3 and 3.0 equal, and a character that is not a digit counts as the digit 0.
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        long x = 0, y = 0;
        while (i < a.size() && a[i] != '.')
            x = x * 10 + (a[i] >= '0' && a[i] <= '9' ? a[i] - '0' : 0), ++i;
        while (j < b.size() && b[j] != '.')
            y = y * 10 + (b[j] >= '0' && b[j] <= '9' ? b[j] - '0' : 0), ++j;
        if (x != y)
            return x < y ? -1 : 1;
        // Steps over the dot. The shorter string's index may run past its end; the size checks
        // then read nothing and its part stays 0.
        ++i, ++j;
    }
    return 0;
}

// One touch record per finger, filled on the stack.
template<typename Call>
void ForEachTouch(const platform::TouchPoint* t, int n, double eventTime, bool ended, Call call)
{
    for (int i = 0; i < n; ++i) {
        // The record lives only for one call, so the receiver must copy what it wants to keep.
        _Touch touch;
        touch.touch = const_cast<void*>(t[i].touch);
        touch.event = nullptr;
        touch.x = t[i].x;
        touch.y = t[i].y;
        touch.prevX = t[i].prevX;
        touch.prevY = t[i].prevY;
        touch.tapCount = t[i].tapCount;
        // An ended touch gets the time of the event that ended it, the others the time stored with
        // the touch.
        touch.timestamp = ended ? eventTime : t[i].timestamp;
        touch.phase = int32_t(t[i].phase);
        call(&touch);
    }
}

} // namespace

AppController::AppController() = default;

AppController::~AppController()
{
    if (mTextField != nullptr) {
        // The field outlives us; it must not call back into a dead delegate.
        mTextField->mShouldReturn = nullptr;
        mTextField->mShouldChangeCharacters = nullptr;
        mTextField->mDidEndEditing = nullptr;
        mTextField->mShouldClear = nullptr;
        mTextField->mKeyboardWillShow = mTextField->mKeyboardDidShow = nullptr;
        mTextField->mKeyboardWillHide = mTextField->mKeyboardDidHide = nullptr;
    }
    // A newer controller may have taken the pointer over; then it stays.
    if (gAppController == this)
        gAppController = nullptr;
}

AppController* AppController::sharedAppController() { return gAppController; }

// Only resets the state; loading begins with the first activation. Both loading flags must be
// false here, or that activation would not start the loader.
void AppController::ApplicationDidFinishLaunching()
{
    mAppFinishedLoading = false;
    mAppBackgroundLoading = false;
    gAppController = this;
    mIsRotating = false;
    mIsAnimating = false;
    // Compared by number, so 3.0 gives false while 3.1 and 4.0 give true.
    mDisplayLinkSupported = CompareVersions(platform::SystemVersion(), "3.1") >= 0;
    // The launch image stays until the game view is shown.
    mLoaderShown = true;
}

// Runs twice at start-up: the first call starts the loader and returns, and loadGame posts the
// second once the game is ready. Later calls go straight to the second part.
void AppController::ApplicationDidBecomeActive()
{
    if (!mAppFinishedLoading) {
        // The flag is set here, before the thread exists, so a second activation while the
        // thread is starting cannot start another one.
        if (!mAppBackgroundLoading.exchange(true))
            std::thread([this] { loadGame(); }).detach();
        return;
    }
    // During a movie the game is told of the activation, but no frame is drawn and the clock stays
    // as it is; moviePlayBackDidFinish starts it.
    if (!mAppPlayingMovie) {
        if (mLoaderShown)
            mLoaderShown = false;
        // Draws one frame at once instead of waiting for the first tick of the clock.
        renderGLScene();
    }
    KovaAppBridge_AppBecameActive();
    if (!mAppPlayingMovie)
        startAnimating();
    // A turn that began with the clock stopped would stop it again at its end; the clock now has
    // to go on running.
    mStopAnimatingAfterRotation = false;
    KovaTracker::appLaunched();
}

// Runs on the loader thread. The order matters: the view and text field exist before AppMain runs
// the game's start-up, and the surface is created after it, once the scale is known.
void AppController::loadGame()
{
    mAppBackgroundLoading = true;
    // A new thread has no pool of its own; this one is given back at the end of the method.
    void* pool = CreateAutoReleasePool();
    mViewController = std::make_unique<GameViewController>(GetStartupOrientation());
    mView = mViewController->view();
    mView->setEventDelegate(this);
    mRotationInterpolator = std::make_unique<KeyInterpolator<float>>();
    // Sets mTextField and its default font size, both needed before the size is adjusted below.
    setUpTextField();

    KovaAppBridge_Init();
    AppMain();

    platform::Host* host = platform::CurrentHost();
    // Without a host the values are a scale of 1 and a screen of 320 x 480 points.
    const float scale = host ? KovaAppBridge_GetAppScaleFactor() : 1.0f;
    if (scale != 1.0f)
        mView->setContentScaleFactor(scale);
    const float width = host ? float(host->ScreenWidthPoints()) : 320.0f;
    const float height = host ? float(host->ScreenHeightPoints()) : 480.0f;
    // Phone-sized screens with more than one pixel a point get the smaller field font.
    if (host && std::max(width, height) < 1024 && scale != 1.0f)
        mTextField->mFontSize = 20.0f;
    // The surface is measured in pixels: 320 x 480 points at scale 2 make 640 x 960.
    mView->createSurface(width * scale, height * scale);
    // The main thread draws from now on; an EGL context can be current on one thread only.
    mView->clearCurrentContext();

    // Set before the activation is posted; with the flag still false, that activation would return
    // early and the clock would not start.
    mAppFinishedLoading = true;
    platform::PerformOnMainThread([this] { ApplicationDidBecomeActive(); });
    DestroyAutoReleasePool(pool);
}

// Calls may be repeated: mIsAnimating lets only the first one start the clock, and stopAnimating
// mirrors it.
void AppController::startAnimating()
{
    if (mIsAnimating)
        return;
    platform::StartFrameClock([this] { renderGLScene(); });
    mIsAnimating = true;
}

void AppController::stopAnimating()
{
    if (!mIsAnimating)
        return;
    platform::StopFrameClock();
    mIsAnimating = false;
}

// Makes one frame, from the clock or directly. While the screen turns, only the world angle moves
// and the game is not updated; otherwise the game is updated. Both cases then draw and swap.
void AppController::renderGLScene()
{
    if (!mView)
        return;
    if (mIsRotating) {
        const uint32_t elapsed = Win32Emulation::GetTickCount() - mStartRotTick;
        const float angle = (*mRotationInterpolator)(float(elapsed));
        const int lastTick = mRotationInterpolator->LastTick();
        // With the last key at 300 ms, the game learns its new orientation on the first frame at
        // 150 ms or later. mRotatedHalfWay keeps this to once a turn.
        if (!mRotatedHalfWay && elapsed >= uint32_t(lastTick / 2)) {
            KovaAppBridge_InterfaceOrientationChanged(UI_ORIENTATION(mNewOrientation));
            mRotatedHalfWay = true;
        }
        KovaAppBridge_GraphicsSetWorldRotation(angle);
        // The turn ends on the first frame after the last key. Stopping the clock here does not
        // drop this frame: it is still drawn below.
        if (elapsed > uint32_t(lastTick)) {
            mIsRotating = false;
            if (mStopAnimatingAfterRotation)
                stopAnimating();
        }
    } else {
        mView->setCurrentContext();
        KovaAppBridge_Update();
    }
    // Held over both the drawing and the swap, so another thread that takes the graphics lock
    // waits until the frame is out.
    KovaAppBridge_GraphicsLock();
    // The turning branch above has not made the context current, so it is done here for both
    // cases.
    mView->setCurrentContext();
    KovaAppBridge_Draw();
    // Drawing runs the game's code; setting the context again makes the swap independent of what
    // that code left current.
    mView->setCurrentContext();
    mView->swapBuffers();
    KovaAppBridge_GraphicsUnlock();
    ++mFramesDrawn;
}

// Starts the turn; renderGLScene carries it out frame by frame. Equal or out-of-range orientations
// are ignored, and so are turns while the interpolator, made by loadGame, does not exist.
void AppController::rotateOrientationFrom(int from, int to)
{
    if (from == to || from < 0 || from > 4 || to < 0 || to > 4 || !mRotationInterpolator)
        return;
    mNewOrientation = to;
    // From 1 to 3 reads entry 1 x 5 + 3 = 8, the pair {0, 90}: the picture turns from 0 to 90
    // degrees.
    const float* angles = RotationTab[from * 5 + to];
    mRotationInterpolator->SetKey(0, angles[0], true, true);
    // The key times are in milliseconds, as is the elapsed time they are compared with, so a turn
    // takes 0.3 seconds.
    mRotationInterpolator->SetKey(300, angles[1], true, true);
    mStartRotTick = Win32Emulation::GetTickCount();
    mIsRotating = true;
    mRotatedHalfWay = false;
    // A turn needs frames even while the game stands still. The clock is then started just for it,
    // and the flag makes renderGLScene stop it at the end.
    if (!mIsAnimating) {
        mStopAnimatingAfterRotation = true;
        startAnimating();
    } else {
        mStopAnimatingAfterRotation = false;
    }
}

// Dropped while a movie plays, as well as before the game is loaded.
void AppController::DeviceTurned(platform::Orientation orientation)
{
    if (mAppFinishedLoading && mViewController && !mAppPlayingMovie)
        mViewController->deviceTurned(UI_ORIENTATION(orientation));
}

// While a movie is on screen its player has the touches; the game's view sees none.
bool AppController::movieOnScreen() const
{
    // The player object exists before its movie is loaded and may still exist after the end, so
    // its presence alone does not mean a movie is showing.
    return mMoviePlayer && mMoviePlayer->Loaded() && !mMoviePlayer->Ended();
}

void AppController::TouchesBegan(const platform::TouchPoint* t, int n, double time)
{
    if (mAppFinishedLoading && !movieOnScreen())
        ForEachTouch(t, n, time, false, KovaAppBridge_TouchBegan);
}

void AppController::TouchesMoved(const platform::TouchPoint* t, int n, double time)
{
    if (mAppFinishedLoading && !movieOnScreen())
        ForEachTouch(t, n, time, false, KovaAppBridge_TouchMoved);
}

// During a movie the end of a touch counts as a tap for the player, and the game does not get it.
void AppController::TouchesEnded(const platform::TouchPoint* t, int n, double time)
{
    if (movieOnScreen())
        mMoviePlayer->Tapped();
    else if (mAppFinishedLoading)
        ForEachTouch(t, n, time, true, KovaAppBridge_TouchEnded);
}

void AppController::TouchesCancelled()
{
    if (mAppFinishedLoading && !movieOnScreen())
        KovaAppBridge_TouchesCancelled();
}

// Keys, unlike touches, reach the game during a movie too.
void AppController::KeyDown(int keyCode)
{
    if (mAppFinishedLoading)
        KovaAppBridge_KeyDown(keyCode);
}

void AppController::KeyChar(char32_t ch)
{
    if (mAppFinishedLoading)
        KovaAppBridge_KeyChar(static_cast<wchar_t>(ch));
}

void AppController::KeyUp(int keyCode)
{
    if (mAppFinishedLoading)
        KovaAppBridge_KeyUp(keyCode);
}

void AppController::MotionBegan(int subtype, double time)
{
    // Subtype 1 is the shake; other motions are ignored here and in the two methods below.
    if (mAppFinishedLoading && subtype == 1)
        KovaAppBridge_ShakeBegan(time);
}

void AppController::MotionEnded(int subtype, double time)
{
    if (mAppFinishedLoading && subtype == 1)
        KovaAppBridge_ShakeEnded(time);
}

void AppController::MotionCancelled(int subtype, double time)
{
    if (mAppFinishedLoading && subtype == 1)
        KovaAppBridge_ShakeCancelled(time);
}

void AppController::keyboardWillShow(const float* rect) { KovaAppBridge_KeyboardWillShow(rect); }
void AppController::keyboardDidShow(const float* rect) { KovaAppBridge_KeyboardDidShow(rect); }
void AppController::keyboardWillHide(const float* rect) { KovaAppBridge_KeyboardWillHide(rect); }
void AppController::keyboardDidHide(const float* rect) { KovaAppBridge_KeyboardDidHide(rect); }

void AppController::setUpTextField()
{
    // The field is shared and not owned. The callbacks set below hold this controller's address,
    // which is why the destructor clears them.
    mTextField = &platform::TextField::Shared();
    mTextField->SetFrame(0, 0, 0, 0);
    mTextField->mFontName = "Arial";
    mTextField->mFontSize = 24.0f;
    mTextField->mKeyboardType = 6;       // name and phone pad
    mTextField->mAutocorrectionType = 1; // off
    mTextField->mClearButtonMode = 1;    // while editing
    mTextField->mShouldReturn = [this] { return textFieldShouldReturn(); };
    mTextField->mShouldChangeCharacters = [this](int location, int length,
                                                 const std::u32string& text) {
        return textFieldShouldChangeCharacters(location, length, text);
    };
    mTextField->mDidEndEditing = [this] { textFieldDidEndEditing(); };
    mTextField->mShouldClear = [this] { return textFieldShouldClear(); };
    mTextField->mKeyboardWillShow = [this](const float* rect) { keyboardWillShow(rect); };
    mTextField->mKeyboardDidShow = [this](const float* rect) { keyboardDidShow(rect); };
    mTextField->mKeyboardWillHide = [this](const float* rect) { keyboardWillHide(rect); };
    mTextField->mKeyboardDidHide = [this](const float* rect) { keyboardDidHide(rect); };
}

void AppController::showTextField()
{
    if (mTextField == nullptr)
        return;
    // The field has to be in the view before it can take the keyboard; hideTextField undoes the
    // two steps in reverse order.
    mTextField->AddToView();
    mTextField->BecomeFirstResponder();
}

void AppController::hideTextField()
{
    if (mTextField == nullptr)
        return;
    mTextField->ResignFirstResponder();
    mTextField->RemoveFromView();
}

bool AppController::textFieldShouldReturn()
{
    // The return key closes the field, not just the keyboard.
    hideTextField();
    return true;
}

bool AppController::textFieldShouldChangeCharacters(int location, int length,
                                                    const std::u32string& text)
{
    // Each 32-bit character becomes one wchar_t. The string lives only until the call returns, so
    // the bridge must not keep the pointer.
    std::wstring replacement(text.begin(), text.end());
    return KovaAppBridge_ShouldChangeCharacters(location, length, replacement.c_str());
}

void AppController::textFieldDidEndEditing() { KovaAppBridge_EditingEnded(); }

bool AppController::textFieldShouldClear() { return KovaAppBridge_EditShouldClear(); }

// A previous player is destroyed when the new one takes its place. The controller owns the player;
// the returned pointer is good only until the movie ends, fails to load or is replaced.
platform::MoviePlayer* AppController::newMoviePlayer(const std::string& path)
{
    mMoviePlayer = std::make_unique<platform::MoviePlayer>(path);
    // The player's notifications, observed from any player.
    mMoviePlayer->Observe(
        [](bool error) {
            // Looks the controller up instead of capturing this, so a notification that comes
            // after its end does nothing.
            if (gAppController)
                gAppController->moviePreloadDidFinish(error);
        },
        [] {
            if (gAppController)
                gAppController->moviePlayBackDidFinish();
        },
        [] {
            if (gAppController)
                gAppController->movieScalingModeDidChange();
        });
    if (mViewController)
        mMoviePlayer->SetOrientation(mViewController->interfaceOrientation());
    return mMoviePlayer.get();
}

void AppController::showMoviePlayer()
{
    // The clock stops first, so no game frames are drawn while the movie is being presented.
    stopAnimating();
    if (!mMoviePlayer)
        return;
    mMoviePlayer->Present();
}

void AppController::moviePreloadDidFinish(bool error)
{
    if (!mMoviePlayer)
        return;
    if (error)
        mMoviePlayer.reset();
    else
        stopAnimating();
    // The bridge expects success, the reverse of the error flag received here.
    KovaAppBridge_MoviePreloadDidFinish(!error);
    mAppPlayingMovie = true;
}

void AppController::moviePlayBackDidFinish()
{
    if (mMoviePlayer) {
        mMoviePlayer->Pause();
        mMoviePlayer->Stop();
    }
    // Released before the game is told, so movieOnScreen is already false by then and touches go
    // to the game again.
    mMoviePlayer.reset();
    KovaAppBridge_MoviePlaybackDidFinish();
    mAppPlayingMovie = false;
    startAnimating();
}

void AppController::movieScalingModeDidChange()
{
    HideStatusBar();
    KovaAppBridge_MovieScalingModeDidChange();
}

void AppController::showImagePicker()
{
    if (!mImagePickerController)
        mImagePickerController = std::make_unique<platform::PhotoPicker>();
    // Kept so that hideImagePicker can tell whether the device was turned while the picker was up;
    // without a view controller it is 0.
    mOldOrientation = mViewController ? mViewController->interfaceOrientation() : 0;
    // The picker is treated like a loss of activity: the game is told, the clock stops and one
    // last frame is drawn. hideImagePicker ends this with an activation.
    ApplicationWillResignActive();
    mImagePickerController->Present(
        [](const platform::PickedImage* image) {
            if (gAppController)
                gAppController->imagePickerDidFinishPicking(image);
        },
        [] {
            if (gAppController)
                gAppController->imagePickerDidCancel();
        });
}

void AppController::hideImagePicker()
{
    if (mImagePickerController)
        mImagePickerController->Dismiss();
    mImagePickerController.reset();
    // The game is told of a new orientation only if it differs from the one remembered at the
    // start, and before it becomes active again.
    if (mViewController && mViewController->interfaceOrientation() != mOldOrientation)
        KovaAppBridge_InterfaceOrientationChanged(mViewController->interfaceOrientation());
    ApplicationDidBecomeActive();
}

void AppController::imagePickerDidFinishPicking(const platform::PickedImage* image)
{
    hideImagePicker();
    KovaAppBridge_DidFinishPickingImage(const_cast<platform::PickedImage*>(image), nullptr);
}

void AppController::imagePickerDidCancel()
{
    // The game is active again, with its clock running unless a movie plays, before it hears of
    // the cancellation.
    hideImagePicker();
    KovaAppBridge_ImagePickerControllerDidCancel();
}

void AppController::ApplicationWillResignActive()
{
    if (!mAppFinishedLoading)
        return;
    // Told first, so the single frame below already shows the game as inactive. The clock is
    // stopped before that frame, making it the last one until the next activation.
    KovaAppBridge_AppResignedActive();
    stopAnimating();
    renderGLScene(); // the paused state is drawn once
}

void AppController::ApplicationDidEnterBackground()
{
    if (mAppFinishedLoading)
        KovaAppBridge_AppDidEnterBackground();
}

void AppController::ApplicationWillEnterForeground()
{
    if (!mAppFinishedLoading)
        return;
    // The activation that follows counts the launch; counting here too would count a return
    // from the background twice.
    KovaAppBridge_AppWillEnterForeground();
}

void AppController::ApplicationDidReceiveMemoryWarning()
{
    if (mAppFinishedLoading)
        KovaAppBridge_MemoryWarning();
}

void AppController::ApplicationWillTerminate()
{
    if (!mAppFinishedLoading)
        return;
    // Comes before AppExit, so the clock asks for no more frames while the game is shut down.
    stopAnimating();
    AppExit();
    KovaAppBridge_Terminated();
    // From here on rotateOrientationFrom returns at once, since it needs the interpolator.
    mRotationInterpolator.reset();
}

// Does nothing without a controller. From system version 3.2 the player is shown over the screen
// and control and colour are not used; older systems get both and start playing directly, with the
// frame clock left alone.
void PlayMovie(const std::string& path, MOVIESCALINGMODE scaling, MOVIECONTROLMODE control,
               int colour)
{
    AppController* app = AppController::sharedAppController();
    if (!app)
        return;
    platform::MoviePlayer* player = app->newMoviePlayer(path);
    player->SetScalingMode(int(scaling));
    // A movie's sound is heard as loud as the game's music.
    if (gKovaAppBase)
        player->SetVolume(float(gKovaAppBase->GetMusicVolume()));
    // The player always covers the whole screen: its full-screen setting has nothing to change.
    if (CompareVersions(platform::SystemVersion(), "3.2") >= 0) {
        app->showMoviePlayer();
    } else {
        const Color c(colour);
        player->SetControlMode(int(control));
        // The colour's bytes become fractions: 255 gives 1.0 and 51 gives 0.2.
        player->SetBackgroundColor(c.mRed / 255.0f, c.mGreen / 255.0f, c.mBlue / 255.0f);
        player->Play();
    }
}

} // namespace Kova
