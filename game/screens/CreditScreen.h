// The credits screen with its movie. Until its own screen exists it only notes the movie's events.
#pragma once

#include "framework/widgets/Widget.h"

class TurvApp;

class CreditScreen : public Kova::Widget {
public:
    TurvApp* mApp;
    bool mVideoLoaded = false;
    bool mVideoFinished = false;

    explicit CreditScreen(TurvApp* app);
    void VideoFinished();
    void VideoLoaded(bool ok);
};
