// The platform's movie player: plays a movie file full screen over the view, in a window and
// headless alike. Presenting opens the file and decodes its first picture, then reports on the
// main thread whether it loaded; a movie that loaded draws its pictures over the view at their
// own pace, one host frame after another, on the process clock (the fake clock in a scripted
// run, so the same frames show the same pictures on every run), and reports its end. One that
// did not load reports its end right after. The view's frame clock may stay stopped all along:
// the run loop draws the movie as its overlay. A movie's sound plays through the process's audio
// device at its own times from the first picture on, held with the pictures and ended with them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class MovieDecoder;
class MovieSound;

class MoviePlayer {
public:
    // The player's scaling and control modes, numbered as the application passes them.
    enum ScalingMode { ScaleNone = 0, ScaleAspectFit = 1, ScaleAspectFill = 2, ScaleFill = 3 };
    enum ControlMode { ControlDefault = 0, ControlVolumeOnly = 1, ControlHidden = 2 };

    explicit MoviePlayer(std::string path);
    ~MoviePlayer();
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;

    const std::string& Path() const { return mPath; }
    // None shows the movie's pixels as points, centred; the others fit it to the screen. A mode
    // other than the one the player has is reported to the scaling observer.
    void SetScalingMode(int mode);
    // With the default controls a tap on the movie ends it, as their done button does; with
    // the volume alone or none, taps do nothing.
    void SetControlMode(int mode) { mControlMode = mode; }
    // The colour around a movie that does not cover the screen; a movie is opaque, and so is it.
    void SetBackgroundColor(float r, float g, float b)
    {
        mColor[0] = r, mColor[1] = g, mColor[2] = b;
    }
    // The sound's volume, 0 to 1.
    void SetVolume(float volume);
    // How the view is held (the interface orientation's number, 3 or 4 for the landscapes,
    // 1 or 2 for the portraits): the movie is drawn upright for that.
    void SetOrientation(int orientation) { mOrientation = orientation; }
    int ScalingMode() const { return mScalingMode; }
    int ControlMode() const { return mControlMode; }

    // Who hears of the preload's end (error true when the movie cannot be played), of the
    // playback's end and of a change of the scaling mode; all are told on the main thread.
    void Observe(std::function<void(bool error)> preloaded, std::function<void()> finished,
                 std::function<void()> scalingChanged = {})
    {
        mPreloaded = std::move(preloaded);
        mFinished = std::move(finished);
        mScalingChanged = std::move(scalingChanged);
    }
    // Opens the movie and starts playing it: the preload's end follows, then once the movie has
    // ended, or at once after an error, the playback's end.
    void Present();
    // Presents the movie when it is not yet, else resumes it.
    void Play();
    void Pause();
    // Ends playback without reporting it; the picture stays where it was.
    void Stop();
    bool Playing() const { return mPlaying; }

    // A touch on the movie ended.
    void Tapped();

    // One host frame of the movie: the picture due now drawn over the view and shown; the end
    // reported after the last picture has had its time. The run loop calls it.
    void ShowFrame();

    // What was shown, for tests: the index of the picture on screen (-1 before the first), the
    // pictures turned into pixels, and whether the end has been reported.
    int PictureShown() const { return mPictureShown; }
    int PicturesConverted() const { return mPicturesConverted; }
    bool Ended() const { return mEnded; }
    bool Loaded() const { return mDecoder != nullptr; }
    bool HasSound() const { return mSound != nullptr; }

private:
    void End();
    void EndSound();
    void Draw();
    void ReleaseTexture();

    std::string mPath;
    int mScalingMode = ScaleNone;
    int mControlMode = ControlDefault;
    int mOrientation = 3;
    float mColor[3] = {0, 0, 0};
    bool mPlaying = false;
    bool mPresented = false;
    bool mEnded = false;
    float mVolume = 1.0f;
    std::unique_ptr<MovieDecoder> mDecoder;
    std::unique_ptr<MovieSound> mSound;
    std::function<void(bool)> mPreloaded;
    std::function<void()> mFinished;
    std::function<void()> mScalingChanged;
    // Playback time: the clock's reading when it last started, and the time played before it.
    bool mClockStarted = false;
    int64_t mClockBase = 0;
    int64_t mPlayed = 0;
    int mPictureShown = -1;
    int mPicturesConverted = 0;
    unsigned mTexture = 0;
    int mTextureWidth = 0, mTextureHeight = 0;
    int mUploaded = -1; // picture index in the texture
};

} // namespace platform
