// The credits: for a player who has finished the adventure first the credits movie, then the
// credits text scrolling up in two columns, with a main-menu button and, after the movie, a
// replay button.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"

class NewTurvButton;
class TurvStoneButton;
class TurvApp;

class CreditScreen : public Kova::Widget, public Kova::ButtonListener {
public:
    static constexpr int kMaxSections = 120;
    enum {
        CREDITS_BUTTON_REPLAY = 0,
        CREDITS_BUTTON_MAIN_MENU = 1,
    };

    TurvApp* mApp;
    TurvStoneButton* mMainMenuButton;
    NewTurvButton* mReplayButton;
    // While true the credits text is not drawn.
    bool mMovieShowing = false;
    bool mDrawnOnce = false;
    bool mMoviePending = false;
    KovaString mRoles[kMaxSections];
    KovaString mNames[kMaxSections];
    int mSectionCount = 0;
    int mCreditsHeight = 0;
    // The first section's top.
    float mScrollY = 0;
    int mUpdatesSinceMovie = 0;
    double mSecondsPerTick = 1e-9;
    std::vector<int> mSectionHeights;
    int mWholeScrollY = 0;
    // The frame clock at the last draw of the 960 x 640 layout (-1 before it), and the time
    // not yet turned into a whole pixel of scroll.
    int64_t mLastDrawNanos = -1;
    double mPixelSeconds = 0;
    static constexpr double kSecondsPerPixel = 0.02;
    static constexpr double kMaxStepSeconds = 0.1;

    explicit CreditScreen(TurvApp* app);
    ~CreditScreen() override;

    void AddedToManager(Kova::WidgetManager* manager) override;
    void RemovedFromManager(Kova::WidgetManager* manager) override;
    void Update() override;
    void Draw(Kova::Graphics* g) override;
    using Kova::Widget::MouseUp;
    void MouseUp(int x, int y, int clickCount) override;
    using Kova::ButtonListener::ButtonPress;
    void ButtonPress(int id) override;
    void ButtonDepress(int id) override;

    void VideoLoaded(bool ok);
    void VideoFinished();
    void RestartScroll();
    void DrawCredits(Kova::Graphics* g);
    // Whole pixels the 960 x 640 scroll moves at this draw.
    int WholePixelsDue();
    // Returns the y below the section; with g null only measures.
    int DrawSection(Kova::Graphics* g, const KovaString& role, const KovaString& names, int y);
    int GetCreditsHeight();
};
