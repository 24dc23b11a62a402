// The first screen: company logo, then the title picture with the loading bar that keeps pace
// with the loading thread; a touch on the full bar hands over to the rest of the game.
#pragma once

#include "framework/widgets/Widget.h"

class TurvApp;

class TitleScreen : public Kova::Widget {
public:
    TurvApp* mApp;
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
    // Set by the loading thread once the bar's own resources and the string table are in.
    volatile bool mLoadingBarReady = false;
    bool mNeedToUnpackLoadingAtlas = true;
    int mLabelX = 0;
    int mLabelY = 0;
    bool mLabelVisible = false;
    bool mClickToStart = false;

    explicit TitleScreen(TurvApp* app);
    ~TitleScreen() override;

    void Update() override;
    void Draw(Kova::Graphics* g) override;
    void MouseDown(int x, int y, int clickCount) override;
};
