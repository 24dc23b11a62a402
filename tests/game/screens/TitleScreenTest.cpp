// The title screen: the logo and title states, the loading bar's first speed estimate and its
// hold short of the end, the sprouts popping up along it, the start label and the hand-over to
// the main menu by a touch, by the label, or by itself for a level to restore.
#include <gtest/gtest.h>

#include <atomic>
#include <type_traits>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/GameSelector.h"
#include "game/screens/TitleScreen.h"
#include "tests/game/screens/SoundRecordingFixture.h"

namespace {

class TitleScreenTest : public SoundRecordingFixture {
protected:
    TitleScreenTest()
    {
        // The loading thread is played by the test: its counters and done flag.
        mApp->mLoadingThreadStarted = true;
        mApp->mNumLoadingThreadTasks = 1000;
        mApp->mCompletedLoadingThreadTasks = 0;
        mApp->mTitleScreen = new TitleScreen(mApp.get());
        mApp->mTitleScreen->Resize(0, 0, mApp->mWidth, mApp->mHeight);
        mApp->mWidgetManager->AddWidget(mApp->mTitleScreen);
        mTitle = mApp->mTitleScreen;
    }
    ~TitleScreenTest() override
    {
        mApp->mLoadingThreadStarted = false;
        mApp->mLoadingThreadCompleted = false;
    }
    void Updates(int n)
    {
        for (int i = 0; i < n && mApp->mTitleScreen != nullptr; ++i)
            mTitle->Update();
    }
    void Progress(int done) { mApp->mCompletedLoadingThreadTasks = done; }
    // Into the title state with the loader ready, the label and logo slid in.
    void ReadyTitle(int progress)
    {
        Updates(200);
        ASSERT_EQ(mTitle->mTitleState, 3);
        Progress(progress);
        mTitle->mLoadingBarReady = true;
        Updates(100);
        ASSERT_EQ(mTitle->mTitleStateCounter, 0);
    }
    int Reanimations() const
    {
        int count = 0;
        Reanimation* reanim = nullptr;
        while (mEffects.mReanimationHolder->mReanimations.IterateNext(reanim))
            ++count;
        return count;
    }

    TitleScreen* mTitle;
};

// The loading thread writes the flag and the main thread reads it: a plain or volatile bool
// would be a data race that publishes none of what the thread loaded before it.
static_assert(std::is_same_v<decltype(TitleScreen::mLoadingBarReady), std::atomic<bool>>);

TEST_F(TitleScreenTest, TheLogoShowsTwoSecondsThenTheTitleWaitsForTheLoader)
{
    EXPECT_EQ(mTitle->mStartLabel->mWidgetManager, mApp->mWidgetManager)
        << "the label goes into the manager with the screen";
    EXPECT_FALSE(mTitle->mStartLabel->mVisible);
    EXPECT_TRUE(mTitle->mStartLabel->mDisabled);
    mTitle->Update();
    EXPECT_EQ(mTitle->mTitleState, 1);
    EXPECT_EQ(mTitle->mTitleStateDuration, 200);
    EXPECT_EQ(mTitle->mTitleStateCounter, 199);
    Updates(198);
    EXPECT_EQ(mTitle->mTitleState, 1);
    Updates(1);
    EXPECT_EQ(mTitle->mTitleState, 3);
    EXPECT_EQ(mTitle->mTitleStateCounter, 100);
    // Without the loader nothing moves and nothing is set up.
    Updates(150);
    EXPECT_TRUE(mTitle->mFirstBarUpdate);
    EXPECT_FLOAT_EQ(mTitle->mCurBarWidth, 0.0f);
    EXPECT_FALSE(mTitle->mStartLabel->mVisible);

    mApp->mLanguage = "en";
    mTitle->mLoadingBarReady = true;
    Updates(1);
    EXPECT_FALSE(mTitle->mFirstBarUpdate);
    EXPECT_TRUE(mTitle->mStartLabel->mVisible);
    EXPECT_TRUE(mTitle->mStartLabel->mDisabled);
    EXPECT_EQ(mTitle->mStartLabel->mLabel, ZelStringTranslate(L"[LOADING]"));
    EXPECT_EQ(mTitle->mStartLabel->mHeight, IAS(18));
    EXPECT_EQ(mTitle->mStartLabel->mWidth, static_cast<int>(IAS(314.0f)));
    // The counter is long over: the label has bounced back to its place and the bar moves.
    EXPECT_EQ(mTitle->mStartLabel->mY, IAS(284));
    EXPECT_GT(mTitle->mCurBarWidth, 0.0f);

    mApp->mWidgetManager->RemoveWidget(mTitle);
    EXPECT_EQ(mTitle->mStartLabel->mWidgetManager, nullptr);
}

TEST_F(TitleScreenTest, TheFirstSpeedEstimatesTheRestFromTheProgressSoFar)
{
    struct Case {
        int updates, done;
        float expectedRemaining;
    };
    const Case cases[] = {
        {200, 500, 200.0f}, // half done after 200 updates: 200 more
        {10, 990, 100.0f},  // nearly done at once: never below 100
        {300, 10, 3000.0f}, // a slow start: never above 3000
        {300, 0, 3000.0f},  // no progress yet: the longest estimate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.done);
        TitleScreen title(mApp.get());
        title.Resize(0, 0, mApp->mWidth, mApp->mHeight);
        title.mTitleState = 3;
        title.mTitleStateCounter = 80;
        title.mUpdateCount = c.updates - 1;
        title.mLoadingBarReady = true;
        Progress(c.done);
        title.Update();
        EXPECT_FLOAT_EQ(title.mBarVel, title.mTotalBarWidth / c.expectedRemaining);
        EXPECT_FLOAT_EQ(title.mBarStartProgress, std::min(c.done / 1000.0f, 0.9f));
        // The label is still below the screen: it rises from the counter's 60.
        EXPECT_EQ(title.mStartLabel->mY, IAS(390));
        EXPECT_FLOAT_EQ(title.mCurBarWidth, 0.0f);
    }
    mApp->mLanguage = "zh-Hans";
    TitleScreen title(mApp.get());
    title.mTitleState = 3;
    title.mLoadingBarReady = true;
    title.Update();
    EXPECT_EQ(title.mStartLabel->mHeight, IAS(16));
}

TEST_F(TitleScreenTest, TheBarHoldsShortOfTheEndUntilLoadingHasFinished)
{
    ReadyTitle(990);
    Progress(1000);
    mTitle->mBarVel = 2.0f;
    Updates(1000);
    EXPECT_FLOAT_EQ(mTitle->mCurBarWidth, 0.99f * mTitle->mTotalBarWidth);
    EXPECT_FALSE(mTitle->mLoadingFinished);
    EXPECT_TRUE(mTitle->mStartLabel->mDisabled);
    // A touch before loading has finished is ignored.
    mTitle->MouseDown(240, 160, 1);
    EXPECT_EQ(mApp->mTitleScreen, mTitle);
    EXPECT_EQ(Played(Kova::SOUND_BUTTONCLICK), 0);

    mApp->mLoadingThreadCompleted = true;
    Updates(1);
    EXPECT_TRUE(mTitle->mLoadingFinished);
    EXPECT_FALSE(mTitle->mStartLabel->mDisabled);
    EXPECT_TRUE(mTitle->mStartLabel->mVisible);
    Updates(100);
    EXPECT_FLOAT_EQ(mTitle->mCurBarWidth, mTitle->mTotalBarWidth);
    EXPECT_EQ(mTitle->mStartLabel->mLabel, ZelStringTranslate(L"[CLICK_TO_START]"));
    Updates(100);
    EXPECT_FLOAT_EQ(mTitle->mCurBarWidth, mTitle->mTotalBarWidth) << "the full bar stays full";
    EXPECT_EQ(mApp->mTitleScreen, mTitle) << "without a level to restore it waits for a touch";

    mTitle->MouseDown(240, 160, 1);
    EXPECT_EQ(Played(Kova::SOUND_BUTTONCLICK), 1);
    EXPECT_EQ(mApp->mTitleScreen, nullptr);
    EXPECT_EQ(mTitle->mStartLabel->mWidgetManager, nullptr);
    ASSERT_NE(mApp->mGameSelector, nullptr);
    EXPECT_EQ(mApp->mGameScene, SCENE_MENU);
}

TEST_F(TitleScreenTest, LoadingDoneDuringTheLogoStillWaitsForTheSlideIn)
{
    Updates(50);
    Progress(1000);
    mApp->mLoadingThreadCompleted = true;
    mTitle->mLoadingBarReady = true;
    Updates(150);
    EXPECT_EQ(mTitle->mTitleState, 3);
    Updates(99);
    EXPECT_FALSE(mTitle->mLoadingFinished);
    EXPECT_TRUE(mTitle->mStartLabel->mDisabled);
    Updates(1);
    EXPECT_TRUE(mTitle->mLoadingFinished);
    EXPECT_FALSE(mTitle->mStartLabel->mDisabled);
    // The label's own button hands over; other ids do not.
    mTitle->ButtonPress(0);
    EXPECT_EQ(Played(Kova::SOUND_BUTTONCLICK), 1);
    mTitle->ButtonDepress(1);
    EXPECT_EQ(mApp->mTitleScreen, mTitle);
    mTitle->ButtonDepress(0);
    EXPECT_EQ(mApp->mTitleScreen, nullptr);
    EXPECT_NE(mApp->mGameSelector, nullptr);
}

TEST_F(TitleScreenTest, ALevelToRestoreHandsOverAsSoonAsTheBarIsFull)
{
    mApp->mRestoreLocation = 1;
    ReadyTitle(1000);
    mApp->mLoadingThreadCompleted = true;
    mTitle->mCurBarWidth = mTitle->mTotalBarWidth - 0.5f;
    mTitle->mBarVel = 0.2f;
    Updates(1); // marks loading finished, the bar held short of its end
    ASSERT_TRUE(mTitle->mLoadingFinished);
    EXPECT_EQ(mApp->mTitleScreen, mTitle);
    Updates(40);
    EXPECT_EQ(mApp->mTitleScreen, nullptr);
    // No saved level to restore: the main menu.
    EXPECT_NE(mApp->mGameSelector, nullptr);
}

TEST_F(TitleScreenTest, EachSproutPopsUpOnceWhereTheBarFirstReachesIt)
{
    ReadyTitle(0);
    const int before = Reanimations();
    mTitle->mCurBarWidth = 0;
    const float full = mTitle->mTotalBarWidth;
    struct Step {
        float to;
        int popUps, flowers, zombies;
    };
    const Step steps[] = {
        {0.10f * full, 0, 0, 0}, {0.12f * full, 1, 1, 0}, {0.50f * full, 2, 2, 0},
        {0.60f * full, 3, 3, 0}, {0.90f * full, 4, 4, 0}, {0.95f * full, 5, 5, 1},
        {0.99f * full, 5, 5, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.to);
        // One update moves the bar by exactly its speed; steering is kept out of the way.
        mTitle->mPrevLoadingPercent = 10.0f;
        mTitle->mBarVel = step.to - mTitle->mCurBarWidth;
        mTitle->Update();
        EXPECT_EQ(Reanimations() - before, step.popUps);
        EXPECT_EQ(Played(Kova::SOUND_LOADINGBAR_FLOWER), step.flowers);
        EXPECT_EQ(Played(Kova::SOUND_LOADINGBAR_ZOMBIE), step.zombies);
    }
    // Sprouts play once and hold; the last pop-up is the zombie head, moved left.
    Reanimation* reanim = nullptr;
    Reanimation* last = nullptr;
    while (mEffects.mReanimationHolder->mReanimations.IterateNext(reanim)) {
        EXPECT_EQ(reanim->mLoopType, REANIM_PLAY_ONCE_AND_HOLD);
        EXPECT_FLOAT_EQ(reanim->mAnimRate, 18.0f);
        last = reanim;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->mReanimationType, 1);
    EXPECT_FLOAT_EQ(last->mOverlayMatrix.m02,
                    Kova::TitleScreen_ReanimStart_X + 0.906f * full - IAS(20.0f));
}

TEST_F(TitleScreenTest, ThePreflightTouchesOneBoundImageAFrameInOrder)
{
    Kova::Image* saved[3] = {Kova::IMAGE_GORSEWICK_1, Kova::IMAGE_GORSEWICK_2,
                             Kova::IMAGE_SEEDATLAS};
    Kova::Image image;
    image.mWidth = image.mHeight = 4;
    Kova::IMAGE_GORSEWICK_1 = &image;
    Kova::IMAGE_GORSEWICK_2 = nullptr;
    EXPECT_EQ(TitleScreen::PreflightImage(0), &image);
    Kova::Graphics g;
    g.SetClipRect(0, 0, 0, 0);
    mTitle->PreflightNextImage(&g);
    EXPECT_EQ(mTitle->mPreflightIndex, 1);
    mTitle->PreflightNextImage(&g);
    EXPECT_EQ(mTitle->mPreflightIndex, 1) << "an unbound image holds the list";
    Kova::IMAGE_GORSEWICK_2 = &image;
    Kova::IMAGE_SEEDATLAS = &image;
    mTitle->PreflightNextImage(&g);
    mTitle->PreflightNextImage(&g);
    EXPECT_EQ(mTitle->mPreflightIndex, 3);
    mTitle->mPreflightIndex = TitleScreen::kNumPreflightImages;
    mTitle->PreflightNextImage(&g);
    EXPECT_EQ(mTitle->mPreflightIndex, TitleScreen::kNumPreflightImages);
    Kova::IMAGE_GORSEWICK_1 = saved[0];
    Kova::IMAGE_GORSEWICK_2 = saved[1];
    Kova::IMAGE_SEEDATLAS = saved[2];
}

} // namespace
