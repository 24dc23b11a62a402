// Stand-in for the platform's movie player. This host cannot decode movies: presenting one
// reports, through the run loop, that loading failed and then that playback finished, so the
// application's movie path always ends and its frame clock always restarts.
#pragma once

#include <functional>
#include <string>

namespace platform {

class MoviePlayer {
public:
    explicit MoviePlayer(std::string path)
        : mPath(std::move(path))
    {
    }

    const std::string& Path() const { return mPath; }
    void SetFullscreen(bool on) { mFullscreen = on; }
    void SetScalingMode(int mode) { mScalingMode = mode; }
    void SetControlMode(int mode) { mControlMode = mode; }
    void SetBackgroundColor(float r, float g, float b, float a)
    {
        mColor[0] = r, mColor[1] = g, mColor[2] = b, mColor[3] = a;
    }
    int ScalingMode() const { return mScalingMode; }

    // Shows the movie: `preloaded(error)` and then `finished()` follow on the main thread.
    void Present(std::function<void(bool error)> preloaded, std::function<void()> finished);
    void Play() { mPlaying = true; }
    void Pause() { mPlaying = false; }
    void Stop() { mPlaying = false; }
    bool Playing() const { return mPlaying; }

private:
    std::string mPath;
    bool mFullscreen = false;
    int mScalingMode = 0;
    int mControlMode = 0;
    float mColor[4] = {0, 0, 0, 1};
    bool mPlaying = false;
};

} // namespace platform
