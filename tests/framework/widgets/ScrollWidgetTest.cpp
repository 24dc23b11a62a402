// Scroll view: range, drag threshold and hand-over from a pressed client widget, rubber band,
// momentum, animated scrolls, paging and indicator fading.
#include "framework/widgets/ScrollWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/Image.h"
#include "framework/widgets/WidgetManager.h"
#include "tests/framework/widgets/WidgetTestHelpers.h"

using widgettest::LogWidget;
using widgettest::MakeTouch;

namespace {

// Feeds timed touches and counted update steps to a scroll view, then checks its offset, velocity,
// target and indicator opacity. The log counts whether an animated scroll arrived or was broken
// off. The fixture nests a button in a tall client, the client in the view and the view in the
// manager, so a press can begin on the button and be taken over by scrolling. Time comes only from
// the touch timestamps and the number of Update calls, which makes the results repeatable. Offsets
// run from 0 at the top down to negative values.
struct TargetLog : Kova::ScrollWidgetListener {
    int reached = 0, abandoned = 0;
    void ScrollTargetReached(Kova::ScrollWidget*) override { reached++; }
    void ScrollTargetAbandoned(Kova::ScrollWidget*) override { abandoned++; }
};

class ScrollWidgetTest : public ::testing::Test {
protected:
    std::vector<std::string> events;
    Kova::WidgetManager manager{nullptr};
    // The view and its content are created on the heap because deleting the view deletes the
    // content too.
    Kova::ScrollWidget* view = new Kova::ScrollWidget();
    Kova::Widget* client = new Kova::Widget();
    LogWidget* button = new LogWidget("button", &events, 10, 10, 50, 30);

    void SetUp() override
    {
        manager.Resize(480, 320);
        view->Resize(20, 10, 200, 300);
        client->Resize(0, 0, 200, 1000);
        client->AddWidget(button);
        view->AddWidget(client);
        manager.AddWidget(view);
    }
    void TearDown() override
    {
        // The view leaves the manager before it is deleted, so the manager is not left with a
        // dangling pointer.
        manager.RemoveWidget(view);
        delete view; // deletes the client and its subtree
    }

    // Positions are given relative to the view, and its origin (20, 10) is added here. The
    // timestamp is set by hand because the scroll velocity is worked out from it.
    void Touch(int phase, float x, float y, double time)
    {
        _Touch t = MakeTouch(x + 20, y + 10, phase);
        t.timestamp = time;
        if (phase == 0)
            manager.TouchBegan(&t);
        else if (phase == 1)
            manager.TouchMoved(&t);
        else
            manager.TouchEnded(&t);
    }
    void Steps(int n)
    {
        for (int i = 0; i < n; i++)
            view->Update();
    }
};

TEST_F(ScrollWidgetTest, RangeFollowsTheClientSize)
{
    // The lowest offset is the view height less the client height, 300 - 1000 = -700, which brings
    // the client's bottom edge to the view's.
    EXPECT_FLOAT_EQ(view->mScrollMin.mY, -700);
    EXPECT_FLOAT_EQ(view->mScrollMax.mY, 0);
    EXPECT_EQ(view->mScrollDirections, 2);
    client->Resize(0, 0, 400, 200);
    // The view is told of the new client size so that it works out its range again.
    view->ClientSizeChanged();
    EXPECT_EQ(view->mScrollDirections, 0); // wider, but the mode is vertical only
    view->SetScrollMode(Kova::ScrollWidget::SCROLL_BOTH);
    // The client is 400 wide in a view of 200 but only 200 high in one of 300, so even with both
    // directions allowed just the horizontal one is active.
    EXPECT_EQ(view->mScrollDirections, 1);
    // A second client is refused.
    Kova::Widget other;
    view->AddWidget(&other);
    EXPECT_EQ(view->mClient, client);
    EXPECT_FALSE(view->HasWidget(&other));
}

TEST_F(ScrollWidgetTest, TapsReachClientWidgetsUntilTheFingerMovesMoreThanFourPixels)
{
    Touch(0, 20, 20, 0.0);
    EXPECT_EQ(view->mPressedWidget, button);
    EXPECT_TRUE(button->mIsDown);
    ASSERT_EQ(button->mDowns.size(), 1u);
    // The button sits at (10, 10) in the client, so a press at (20, 20) reaches it as (10, 10).
    EXPECT_EQ(button->mDowns[0], std::make_pair(10, 10));
    Touch(1, 20, 24, 0.01); // exactly 4: still a tap
    EXPECT_FALSE(view->mDragging);
    ASSERT_EQ(button->mDrags.size(), 1u);
    EXPECT_EQ(button->mDrags[0], std::make_pair(10, 14));
    // Past the threshold the view takes the touch over. The button gets a cancel and not a
    // release, so a scroll that begins on it does not trigger it.
    Touch(1, 20, 24.5f, 0.02);
    EXPECT_TRUE(view->mDragging);
    EXPECT_EQ(view->mPressedWidget, nullptr);
    EXPECT_FALSE(button->mIsDown);
    EXPECT_EQ(events.back(), "button:Canceled");
    EXPECT_EQ(client->mY, 2); // pulled 4.5 past the top: half the overshoot shows
    Touch(3, 20, 24.5f, 0.03);
    EXPECT_TRUE(button->mUps.empty());

    // With scrolling disabled a tap still lands, but moves never reach the widget.
    view->EnableScroll(false);
    // The drag count stays at the one from the first part, while the release now arrives and makes
    // the first entry in mUps.
    Touch(0, 20, 20, 1.0);
    Touch(1, 20, 60, 1.01);
    Touch(3, 20, 60, 1.02);
    EXPECT_EQ(button->mDrags.size(), 1u);
    EXPECT_EQ(button->mUps.size(), 1u);
}

TEST_F(ScrollWidgetTest, RubberBandDuringADragAndOnRelease)
{
    Touch(0, 100, 100, 0.0);
    Touch(1, 100, 200, 0.1); // 100 past the top
    EXPECT_FLOAT_EQ(view->mScrollOffset.mY, 50);
    // Beyond the edge no speed is gathered, so letting go leads to the pull back and not to a
    // fling.
    EXPECT_FLOAT_EQ(view->mScrollVelocity.mY, 0);
    Touch(3, 100, 200, 0.1);
    Steps(1);
    EXPECT_FLOAT_EQ(view->mScrollOffset.mY, 45); // a tenth of the way back
    Steps(300);
    EXPECT_NEAR(view->mScrollOffset.mY, 0, 0.01);

    // Without bounce the offset stops dead at either end: the second move would give -800 and is
    // held at -700.
    view->EnableBounce(false);
    Touch(0, 100, 100, 1.0);
    Touch(1, 100, 200, 1.1);
    EXPECT_FLOAT_EQ(view->mScrollOffset.mY, 0);
    Touch(1, 100, -800, 1.2);
    EXPECT_FLOAT_EQ(view->mScrollOffset.mY, -700);
    Touch(3, 100, -800, 1.2);
}

TEST_F(ScrollWidgetTest, FlingMomentumAndZeroTimeSteps)
{
    Touch(0, 100, 200, 0.0);
    Touch(1, 100, 100, 0.1); // -100 px over 0.1 s, weight 1
    // -100 pixels divided by 0.1 seconds.
    EXPECT_FLOAT_EQ(view->mScrollVelocity.mY, -1000);
    // Dividing by the zero time step would spoil the velocity, so the release keeps the last value
    // and the fling survives.
    Touch(3, 100, 100, 0.1); // zero time step: the velocity stays
    EXPECT_FLOAT_EQ(view->mScrollVelocity.mY, -1000);
    Steps(1);
    // One step adds a hundredth of the velocity, -100 - 10 = -110, and only then slows it from
    // -1000 to -975.
    EXPECT_FLOAT_EQ(view->mScrollOffset.mY, -110);
    EXPECT_FLOAT_EQ(view->mScrollVelocity.mY, -975);
    EXPECT_EQ(client->mY, -110);
    Steps(2000);
    EXPECT_FLOAT_EQ(view->mScrollVelocity.mY, 0);
    EXPECT_GE(view->mScrollOffset.mY, -700.01f);
}

TEST_F(ScrollWidgetTest, AnimatedScrollArrivesOrIsAbandoned)
{
    TargetLog log;
    view->mListener = &log;
    // Points are given in client coordinates, so the point at y 100 corresponds to an offset of
    // -100. The first step covers a tenth of the distance.
    view->ScrollToPoint(Kova::TPoint<int>(0, 100), true);
    Steps(1);
    EXPECT_FLOAT_EQ(view->mScrollOffset.mY, -10);
    Steps(200);
    // The updates go on long after the arrival, yet the listener hears of it once.
    EXPECT_EQ(log.reached, 1);
    EXPECT_FLOAT_EQ(view->mScrollOffset.mY, -100); // snapped exactly
    EXPECT_FALSE(view->mAnimating);

    view->ScrollToMin(true);
    // Three steps are too few to arrive, so the touch interrupts a scroll that is still running.
    Steps(3);
    Touch(0, 100, 100, 5.0);
    EXPECT_EQ(log.abandoned, 1);
    EXPECT_FALSE(view->mAnimating);
    // While the finger is down, a programmatic scroll is ignored.
    view->ScrollToPoint(Kova::TPoint<int>(0, 300), false);
    EXPECT_NE(view->mScrollOffset.mY, -300);
    Touch(3, 100, 100, 5.0);
    // The same call works once the finger is up and, not being animated, moves the client at once.
    view->ScrollToPoint(Kova::TPoint<int>(0, 300), false);
    EXPECT_EQ(client->mY, -300);
}

TEST_F(ScrollWidgetTest, PagingSnapsToTheNearestOrFlickedPage)
{
    view->mPagingEnabled = true;
    // The size is set again after paging is switched on so that the pages are counted: 1000 / 300
    // gives 3 whole pages.
    view->Resize(20, 10, 200, 300);
    EXPECT_EQ(view->mPageCount.mY, 3);
    Kova::PageControl pages;
    view->mPageControl = &pages;
    Touch(0, 100, 200, 0.0);
    Touch(1, 100, 20, 1.0); // slow drag to -180: nearest page is 1
    Touch(3, 100, 20, 1.0);
    // An offset of -180 is 0.6 of a page of 300, which rounds to page 1 with its target at -300.
    EXPECT_EQ(view->mCurrentPage.mY, 1);
    EXPECT_FLOAT_EQ(view->mScrollTarget.mY, -300);
    Steps(300);
    EXPECT_FLOAT_EQ(view->mScrollOffset.mY, -300);

    Touch(0, 100, 200, 2.0);
    Touch(1, 100, 180, 2.05); // a short quick flick upwards goes on to page 2
    Touch(3, 100, 180, 2.05);
    // The flick covers only 20 pixels, and at -320 page 1 is still the nearest. Its speed, 20
    // pixels in 0.05 seconds, is what carries it on to the next page.
    EXPECT_EQ(view->mCurrentPage.mY, 2);
}

TEST_F(ScrollWidgetTest, IndicatorsFadeInWhileTouchedAndOutAfterRelease)
{
    Touch(0, 100, 100, 0.0);
    // Full opacity is reached on exactly the 20th step, so the checks stand on both sides of it.
    Steps(19);
    EXPECT_LT(view->mIndicatorsOpacity, 1.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(view->mIndicatorsOpacity, 1.0f);
    Touch(3, 100, 100, 0.0);
    // After the release the bars stay opaque for 99 steps, begin to fade on the 100th and are gone
    // on the 150th.
    Steps(99);
    EXPECT_FLOAT_EQ(view->mIndicatorsOpacity, 1.0f);
    Steps(1);
    EXPECT_LT(view->mIndicatorsOpacity, 1.0f);
    Steps(49);
    EXPECT_GT(view->mIndicatorsOpacity, 0.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(view->mIndicatorsOpacity, 0.0f);

    Kova::Image bars;
    bars.mWidth = 5;
    bars.mHeight = 5;
    // This creates a proxy as wide as the view to draw the bars. It must not be taken for the
    // client, so mClient is checked again.
    view->EnableIndicators(&bars);
    ASSERT_NE(view->mIndicatorsProxy, nullptr);
    EXPECT_EQ(view->mClient, client);
    EXPECT_EQ(view->mIndicatorsProxy->mWidth, 200);
    // Passing null removes the proxy. It also matters for lifetime here, since the image is a
    // local that ends before the view is deleted.
    view->EnableIndicators(nullptr);
    EXPECT_EQ(view->mIndicatorsProxy, nullptr);
}

} // namespace
