// The application delegate: owns the view controller and view, the frame clock and the
// rotation animation; loads the game on a start-up thread, hands back to the main thread, and
// turns every host callback into bridge calls. It never calls the application object itself.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/ios/GameViewController.h"
#include "framework/util/KeyInterpolator.h"
#include "platform/Application.h"

namespace platform {
class MoviePlayer;
class PhotoPicker;
struct PickedImage;
class TextField;
} // namespace platform

namespace Kova {

class AppController : public platform::ApplicationDelegate {
public:
    AppController();
    ~AppController() override;

    static AppController* sharedAppController();
    GameView* eaglView() const { return mView; }
    GameViewController* viewController() const { return mViewController.get(); }

    // Life cycle (host callbacks).
    void ApplicationDidFinishLaunching() override;
    void ApplicationDidBecomeActive() override;
    void ApplicationWillResignActive() override;
    void ApplicationDidEnterBackground() override;
    void ApplicationWillEnterForeground() override;
    void ApplicationDidReceiveMemoryWarning() override;
    void ApplicationWillTerminate() override;
    void TouchesBegan(const platform::TouchPoint* t, int n, double eventTime) override;
    void TouchesMoved(const platform::TouchPoint* t, int n, double eventTime) override;
    void TouchesEnded(const platform::TouchPoint* t, int n, double eventTime) override;
    void TouchesCancelled() override;
    void MotionBegan(int subtype, double timestamp) override;
    void MotionEnded(int subtype, double timestamp) override;
    void MotionCancelled(int subtype, double timestamp) override;
    void DeviceTurned(platform::Orientation orientation) override;
    void KeyDown(int keyCode) override;
    void KeyChar(char32_t ch) override;
    void KeyUp(int keyCode) override;

    // Start-up thread body.
    void loadGame();

    // Frame clock.
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return mIsAnimating; }
    void renderGLScene();

    // Rotation animation.
    void rotateOrientationFrom(int from, int to);
    bool isRotating() const { return mIsRotating; }

    // Keyboard notifications: the keyboard's rectangle in points.
    void keyboardWillShow(const float* rect);
    void keyboardDidShow(const float* rect);
    void keyboardWillHide(const float* rect);
    void keyboardDidHide(const float* rect);

    // The shared text field and its delegate methods.
    platform::TextField* sharedUITextField() const { return mTextField; }
    void setUpTextField();
    void showTextField();
    void hideTextField();
    bool textFieldShouldReturn();
    bool textFieldShouldChangeCharacters(int location, int length, const std::u32string& text);
    void textFieldDidEndEditing();
    bool textFieldShouldClear();

    // Movies.
    platform::MoviePlayer* newMoviePlayer(const std::string& path);
    void showMoviePlayer();
    void moviePreloadDidFinish(bool error);
    void moviePlayBackDidFinish();
    void movieScalingModeDidChange();
    bool isPlayingMovie() const { return mAppPlayingMovie; }
    bool movieOnScreen() const;

    // Photo picker.
    void showImagePicker();
    void hideImagePicker();
    void imagePickerDidFinishPicking(const platform::PickedImage* image);
    void imagePickerDidCancel();
    bool imagePickerShown() const { return mImagePickerController != nullptr; }

    bool appFinishedLoading() const { return mAppFinishedLoading; }
    bool launchImageShown() const { return mLoaderShown; }
    int framesDrawn() const { return mFramesDrawn; }

private:
    std::unique_ptr<GameViewController> mViewController;
    GameView* mView = nullptr;
    bool mIsAnimating = false;
    bool mDisplayLinkSupported = true;
    platform::TextField* mTextField = nullptr;
    std::unique_ptr<platform::MoviePlayer> mMoviePlayer;
    std::unique_ptr<platform::PhotoPicker> mImagePickerController;
    int mOldOrientation = 0;
    bool mIsRotating = false;
    bool mRotatedHalfWay = false;
    std::unique_ptr<KeyInterpolator<float>> mRotationInterpolator;
    int mNewOrientation = 0;
    uint32_t mStartRotTick = 0;
    bool mStopAnimatingAfterRotation = false;
    bool mLoaderShown = false;
    std::atomic<bool> mAppFinishedLoading{false};
    std::atomic<bool> mAppBackgroundLoading{false};
    bool mAppPlayingMovie = false;
    int mFramesDrawn = 0;
};

// The one delegate, set at launch.
extern AppController* gAppController;

} // namespace Kova
