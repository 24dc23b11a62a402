// Button events and hover fading, the dialog button's pressed look, and the hyperlink.
#include "framework/widgets/ButtonWidget.h"

#include <gtest/gtest.h>

#include "framework/widgets/DialogButton.h"
#include "framework/widgets/WidgetManager.h"
#include "tests/framework/widgets/WidgetTestHelpers.h"

using Kova::ButtonWidget;
using widgettest::MakeTouch;
using widgettest::RecordingButtonListener;

// Drives buttons through a widget manager and checks the hover alpha, the events sent to the
// listener and the default colours. Pointer moves and touches change a button's over and down
// state, and UpdateFrame then moves the alpha by one step per call. Some alpha changes happen in
// the pointer call itself, so it matters whether a frame runs between entering and leaving. The
// buttons are built with their listener, and the manager gets them by address.
TEST(ButtonWidgetTest, HoverFadesInAndOutByStep)
{
    Kova::WidgetManager manager(nullptr);
    manager.Resize(480, 320);
    RecordingButtonListener listener;
    ButtonWidget button(1, &listener);
    button.Resize(0, 0, 50, 50);
    button.mOverAlphaFadeInSpeed = 0.25;
    button.mOverAlphaFadeOutSpeed = 0.5;
    manager.AddWidget(&button);
    manager.MousePosition(10, 10);
    ASSERT_TRUE(button.mIsOver);
    // Four steps of 0.25 reach exactly 1.0. Leaving then takes two frames of 0.5 to get back to 0.
    for (int i = 0; i < 4; i++)
        manager.UpdateFrame();
    EXPECT_DOUBLE_EQ(button.mOverAlpha, 1.0);
    manager.MousePosition(-1, -1);
    manager.UpdateFrame();
    EXPECT_DOUBLE_EQ(button.mOverAlpha, 0.5);
    manager.UpdateFrame();
    EXPECT_DOUBLE_EQ(button.mOverAlpha, 0.0);

    // Without a fade-out speed, leaving drops the alpha at once.
    button.mOverAlphaFadeOutSpeed = 0;
    manager.MousePosition(10, 10);
    manager.UpdateFrame();
    EXPECT_DOUBLE_EQ(button.mOverAlpha, 0.25);
    manager.MousePosition(-1, -1);
    // No frame has run since the pointer left, so the drop must happen inside MousePosition.
    EXPECT_DOUBLE_EQ(button.mOverAlpha, 0.0);

    // A fade-out from nothing starts full, so the hover image fades out after a quick tap.
    button.mOverAlphaFadeOutSpeed = 0.5;
    // No frame runs between entering and leaving, so the alpha is still 0 on the way out and has
    // to jump to 1.0 there.
    manager.MousePosition(10, 10);
    manager.MousePosition(-1, -1);
    EXPECT_DOUBLE_EQ(button.mOverAlpha, 1.0);
}

TEST(ButtonWidgetTest, DownTickHandlerThatReleasesTheButtonStopsFading)
{
    Kova::WidgetManager manager(nullptr);
    manager.Resize(480, 320);
    class Releaser : public RecordingButtonListener {
    public:
        ButtonWidget* mButton = nullptr;
        void ButtonDownTick(int id) override
        {
            RecordingButtonListener::ButtonDownTick(id);
            mButton->mIsOver = false; // as if the finger had slid off
        }
    } listener;
    ButtonWidget button(2, &listener);
    // The button needs its listener when it is built, so the listener can only learn the button's
    // address afterwards.
    listener.mButton = &button;
    button.Resize(0, 0, 50, 50);
    button.mOverAlphaFadeInSpeed = 0.25;
    manager.AddWidget(&button);
    _Touch t = MakeTouch(5, 5);
    manager.TouchBegan(&t);
    // The tick handler runs inside this call and clears mIsOver. The fade step must look at the
    // flag after the handler returns; a value read earlier would add 0.25.
    manager.UpdateFrame();
    EXPECT_EQ(listener.mTicks, 1);
    EXPECT_DOUBLE_EQ(button.mOverAlpha, 0.0); // pressed and no longer over: no fade
}

TEST(ButtonWidgetTest, ReleaseCountsOnlyWhileTheAppHasFocus)
{
    Kova::WidgetManager manager(nullptr);
    manager.Resize(480, 320);
    RecordingButtonListener listener;
    ButtonWidget button(5, &listener);
    button.Resize(0, 0, 50, 50);
    manager.AddWidget(&button);
    manager.mHasFocus = false;
    _Touch t = MakeTouch(5, 5);
    manager.TouchBegan(&t);
    t = MakeTouch(5, 5, 3);
    manager.TouchEnded(&t);
    // Other events may be recorded, but none may carry the release name, since the focus flag was
    // off for the whole touch.
    for (const std::string& e : listener.mEvents)
        EXPECT_EQ(e.find("Depress"), std::string::npos);
}

TEST(ButtonWidgetTest, DefaultColourTables)
{
    ButtonWidget plain(1, nullptr);
    // A null image and listener are enough here, as only the colour table and the defaults are
    // read.
    Kova::DialogButton boxed(nullptr, 2, nullptr);
    ASSERT_EQ(plain.mColors.size(), 6u);
    ASSERT_EQ(boxed.mColors.size(), 6u);
    EXPECT_EQ(plain.GetColor(Kova::BUTTON_COLOR_LABEL).mRed, 0);
    EXPECT_EQ(boxed.GetColor(Kova::BUTTON_COLOR_LABEL).mRed, 255);
    EXPECT_EQ(plain.GetColor(Kova::BUTTON_COLOR_BACKGROUND).mGreen, 212);
    EXPECT_EQ(plain.GetColor(Kova::BUTTON_COLOR_MEDIUM_EDGE).mBlue, 132);
    EXPECT_TRUE(boxed.mShowFingerOnHover);
    EXPECT_EQ(boxed.mTranslateX, 1);
    EXPECT_TRUE(plain.mHasAlpha);
}
