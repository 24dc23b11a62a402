// The first screen: company logo, then the title picture with the loading bar that keeps pace
// with the loading thread; a touch on the full bar hands over to the rest of the game.
#pragma once

#include <atomic>

#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"

namespace Kova {
class HyperlinkWidget;
class Image;
} // namespace Kova
class TurvApp;

class TitleScreen : public Kova::Widget, public Kova::ButtonListener {
public:
    static constexpr int kNumPreflightImages = 28;
    static constexpr int kNumPopUps = 5;
    // Fractions of the full bar at which a sprout (the last: a zombie head) pops up.
    static constexpr float kPopUpPoints[kNumPopUps] = {0.11f, 0.32f, 0.52f, 0.72f, 0.906f};

    TurvApp* mApp;
    // "[LOADING]", later "[CLICK_TO_START]"; a top-level widget beside this screen.
    Kova::HyperlinkWidget* mStartLabel;
    int mTitleState = 0; // 0 not started, 1 company logo, 3 title with loading bar
    int mTitleStateCounter = 0;
    int mTitleStateDuration = 0;
    int mUpdateCount = 0;
    float mCurBarWidth = 0.0f;
    float mTotalBarWidth;
    float mBarVel = 0.2f;
    float mBarStartProgress = 0.0f;
    float mPrevLoadingPercent = 0.0f;
    bool mLoadingFinished = false;
    bool mFirstBarUpdate = true;
    // Set by the loading thread once the bar's own resources and the string table are in; its
    // release store publishes them to the main thread's acquire load.
    std::atomic<bool> mLoadingBarReady{false};
    bool mNeedToUnpackLoadingAtlas = true;
    int mPreflightIndex = 0;

    explicit TitleScreen(TurvApp* app);
    ~TitleScreen() override;

    void AddedToManager(Kova::WidgetManager* manager) override;
    void RemovedFromManager(Kova::WidgetManager* manager) override;
    void Update() override;
    void Draw(Kova::Graphics* g) override;
    using Kova::Widget::MouseDown;
    void MouseDown(int x, int y, int clickCount) override;
    using Kova::ButtonListener::ButtonPress;
    void ButtonPress(int id) override;
    void ButtonDepress(int id) override;

    // Touches one pixel of the next bound image of the game's large textures, one per frame.
    void PreflightNextImage(Kova::Graphics* g);
    // The images the preflight touches, in order.
    static Kova::Image* PreflightImage(int index);

private:
    // A simulated run's frames while the loading thread works wait out a device's frame.
    void PaceFrameWhileLoading();

    // The clock's reading at the last paced frame (it moves once a frame in a simulated run).
    double mPacedFrameClock = -1;

    void FirstBarUpdate(float progress);
    void SteerBarSpeed(float fraction);
    void AddPopUps(float previousWidth);
    void DrawLoadingBar(Kova::Graphics* g);
};
