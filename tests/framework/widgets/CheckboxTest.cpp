// Check box and slider driven by touches through the widget manager.
#include "framework/widgets/Checkbox.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/graphics/Image.h"
#include "framework/widgets/Slider.h"
#include "framework/widgets/WidgetManager.h"
#include "tests/framework/widgets/WidgetTestHelpers.h"

using widgettest::MakeTouch;

namespace {

// Sends touches through a widget manager to a check box and a slider and records what their
// listeners hear. The check box flips when the touch begins and reports each flip once. The slider
// either grabs its thumb, and reports while it is dragged, or jumps to the touched place and
// reports only when the finger lifts. Values set from code can change either control without a
// report.
struct CheckLog : Kova::CheckboxListener {
    std::vector<std::pair<int, bool>> calls;
    void CheckboxChecked(int id, bool checked) override { calls.emplace_back(id, checked); }
};

// Keeps the values in order with repeats, so a test can tell a missing report from a doubled one.
struct SliderLog : Kova::SliderListener {
    std::vector<double> values;
    void SliderVal(int id, double value) override
    {
        EXPECT_EQ(id, 7);
        values.push_back(value);
    }
};

void Tap(Kova::WidgetManager& m, float x, float y)
{
    _Touch t = MakeTouch(x, y, 0);
    m.TouchBegan(&t);
    _Touch e = MakeTouch(x, y, 3);
    m.TouchEnded(&e);
}

TEST(CheckboxTest, FlipsOnTouchDownAndTellsTheListenerEachState)
{
    Kova::WidgetManager manager(nullptr);
    manager.Resize(480, 320);
    CheckLog log;
    Kova::Checkbox box(nullptr, nullptr, 3, &log);
    box.Resize(10, 10, 20, 20);
    manager.AddWidget(&box);
    EXPECT_TRUE(box.mShowFingerOnHover);

    _Touch t = MakeTouch(15, 15, 0);
    manager.TouchBegan(&t);
    EXPECT_TRUE(box.IsChecked()); // before the finger lifts
    _Touch e = MakeTouch(15, 15, 3);
    manager.TouchEnded(&e);
    EXPECT_TRUE(box.IsChecked());
    Tap(manager, 15, 15);
    EXPECT_FALSE(box.IsChecked());
    EXPECT_EQ(log.calls, (std::vector<std::pair<int, bool>>{{3, true}, {3, false}}));

    // The second argument decides whether the listener hears of the change: this call adds no
    // entry, the next one adds the third.
    box.SetChecked(true, false);
    EXPECT_TRUE(box.IsChecked());
    box.SetChecked(false, true);
    EXPECT_EQ(log.calls.size(), 3u);
    EXPECT_EQ(log.calls.back(), std::make_pair(3, false));

    // Without a listener it flips silently.
    box.mListener = nullptr;
    Tap(manager, 15, 15);
    EXPECT_TRUE(box.IsChecked());
    manager.RemoveWidget(&box);
}

// The slider is built from the addresses of track, thumb and log, so these must be declared before
// it. With a thumb of 20 in a width of 200 there are 180 pixels of travel, and the value 0.5 puts
// the thumb's left edge at 90.
class SliderTest : public ::testing::Test {
protected:
    Kova::WidgetManager manager{nullptr};
    Kova::Image track, thumb;
    SliderLog log;
    Kova::Slider slider{&track, &thumb, 7, &log};

    void SetUp() override
    {
        manager.Resize(480, 320);
        thumb.mWidth = 20;
        thumb.mHeight = 20;
        slider.Resize(100, 50, 200, 20);
        slider.SetValue(0.5);
        manager.AddWidget(&slider);
    }
    void TearDown() override { manager.RemoveWidget(&slider); }

    // x counts from the slider's left edge at 100, and y 60 lies within its rows 50 to 69.
    void Begin(float x)
    {
        _Touch t = MakeTouch(100 + x, 60, 0);
        manager.TouchBegan(&t);
    }
    void Move(float x)
    {
        _Touch t = MakeTouch(100 + x, 60, 1);
        manager.TouchMoved(&t);
    }
    void End(float x)
    {
        _Touch t = MakeTouch(100 + x, 60, 3);
        manager.TouchEnded(&t);
    }
};

TEST_F(SliderTest, DraggingTheThumbReportsEachNewValueAndTheFinalOne)
{
    Begin(95); // thumb spans 90 to 109
    EXPECT_TRUE(slider.mDragging);
    EXPECT_EQ(slider.mRelX, 5);
    // The grab offset is taken off first: (185 - 5) / 180 = 1.0, and the later move gives (50 - 5)
    // / 180 = 0.25.
    Move(185);
    EXPECT_DOUBLE_EQ(slider.mVal, 1.0);
    Move(230); // already at the end: nothing new
    Move(50);
    EXPECT_DOUBLE_EQ(slider.mVal, 0.25);
    // Lifting the finger reports the value again even though it didn't change, hence the second
    // 0.25 in the list.
    End(50);
    EXPECT_FALSE(slider.mDragging);
    EXPECT_EQ(log.values, (std::vector<double>{1.0, 0.25, 0.25}));
}

TEST_F(SliderTest, ATouchBesideTheThumbJumpsAndReportsOnlyOnRelease)
{
    Begin(50);
    EXPECT_FALSE(slider.mDragging);
    // The jump fits 50 over the full width of 200, not over the 180 pixels of travel.
    EXPECT_DOUBLE_EQ(slider.mVal, 0.25);
    Move(120); // not grabbed: the value stays
    EXPECT_DOUBLE_EQ(slider.mVal, 0.25);
    EXPECT_TRUE(log.values.empty());
    End(120);
    EXPECT_EQ(log.values, (std::vector<double>{0.25}));

    slider.SetValue(-3);
    EXPECT_DOUBLE_EQ(slider.mVal, 0.0);
    slider.SetValue(7);
    EXPECT_DOUBLE_EQ(slider.mVal, 1.0);
    EXPECT_EQ(log.values.size(), 1u);
}

TEST_F(SliderTest, AThumbAsWideAsTheSliderCannotDivideByZero)
{
    // The thumb now fills the slider and leaves 200 - 200 = 0 pixels of travel, so a drag must
    // leave the value alone.
    thumb.mWidth = 200;
    slider.SetValue(0.5);
    Begin(10);
    ASSERT_TRUE(slider.mDragging);
    Move(150);
    EXPECT_DOUBLE_EQ(slider.mVal, 0.5);
    End(150);
}

} // namespace
