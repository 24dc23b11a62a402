// Touch dispatch through the widget manager: press, drag off and back, release, second fingers,
// cancelled touches, disabled widgets, focus, and the base-modal stack.
#include "framework/widgets/WidgetManager.h"

#include <gtest/gtest.h>

#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Widget.h"
#include "tests/framework/widgets/WidgetTestHelpers.h"

using Kova::Widget;
using Kova::WidgetManager;
using widgettest::LogWidget;
using widgettest::MakeTouch;
using widgettest::RecordingButtonListener;

namespace {

// Each test gets a fresh fixture. The manager and the log are members, so they outlive the widgets
// declared in a test body; those may still be attached when they are destroyed and need both to
// exist.
class WidgetManagerTest : public ::testing::Test {
protected:
    WidgetManager mManager{nullptr};
    std::vector<std::string> mLog;

    void SetUp() override { mManager.Resize(480, 320); }

    // Takes screen coordinates. A new touch is built on each call because dispatch rewrites the
    // position in place to the target's local coordinates, so a reused one would be wrong the next
    // time.
    void Began(float x, float y)
    {
        _Touch t = MakeTouch(x, y, 0);
        mManager.TouchBegan(&t);
    }
    void Moved(float x, float y)
    {
        _Touch t = MakeTouch(x, y, 1);
        mManager.TouchMoved(&t);
    }
    void Ended(float x, float y)
    {
        _Touch t = MakeTouch(x, y, 3);
        mManager.TouchEnded(&t);
    }
};

} // namespace

TEST_F(WidgetManagerTest, PressDragOffAndBackRelease)
{
    RecordingButtonListener listener;
    Kova::ButtonWidget button(7, &listener);
    button.Resize(100, 100, 50, 30);
    mManager.AddWidget(&button);

    // The button covers 100 to 149 across and 100 to 129 down, so this point is inside it.
    Began(110.9f, 105.2f);
    EXPECT_TRUE(button.mIsDown);
    EXPECT_TRUE(button.mIsOver);
    EXPECT_EQ(mManager.mTouchWidget, &button);
    EXPECT_TRUE(button.IsButtonDown());
    // Hover is settled before the press: Enter and Move come first, then both forms of the press
    // callback.
    EXPECT_EQ(listener.mEvents,
              (std::vector<std::string>{"Enter(7)", "Move(7)", "Press(7,1)", "Press(7)"}));

    // Each frame gives one tick while the button is both held and under the finger.
    mManager.UpdateFrame();
    mManager.UpdateFrame();
    EXPECT_EQ(listener.mTicks, 2);

    Moved(300, 300); // off the button
    // The press belongs to the touch and lasts until release, while hover follows the finger.
    // IsButtonDown needs both, so it turns false here although mIsDown stays set.
    EXPECT_TRUE(button.mIsDown);
    EXPECT_FALSE(button.mIsOver);
    EXPECT_FALSE(button.IsButtonDown());
    mManager.UpdateFrame();
    EXPECT_EQ(listener.mTicks, 2); // no ticks while the finger is off

    Moved(120, 110); // back on
    EXPECT_TRUE(button.mIsOver);
    // Drops the Leave and Enter of the trip off and back, so only the release is compared below.
    listener.mEvents.clear();
    Ended(120, 110);
    EXPECT_FALSE(button.mIsDown);
    EXPECT_FALSE(button.mIsOver);
    EXPECT_EQ(mManager.mTouchWidget, nullptr);
    // The release is over the button, so the click is reported. Leave follows because no finger
    // remains to hover with.
    EXPECT_EQ(listener.mEvents, (std::vector<std::string>{"Depress(7)", "Leave(7)"}));
}

TEST_F(WidgetManagerTest, ReleaseOffTheButtonIsNoClick)
{
    RecordingButtonListener listener;
    Kova::ButtonWidget button(3, &listener);
    button.Resize(0, 0, 50, 50);
    mManager.AddWidget(&button);
    Began(10, 10);
    Moved(200, 200);
    // The Leave from dragging off is dropped here. The release itself must then add nothing: no
    // Depress, and no second Leave.
    listener.mEvents.clear();
    Ended(200, 200);
    EXPECT_EQ(listener.mEvents, (std::vector<std::string>{}));
    EXPECT_FALSE(button.mIsDown);
}

TEST_F(WidgetManagerTest, TouchCoordinatesBecomeLocalAndTruncate)
{
    LogWidget outer("outer", &mLog, 50, 40, 200, 200);
    LogWidget inner("inner", &mLog, 10, 20, 50, 50);
    outer.AddWidget(&inner);
    mManager.AddWidget(&outer);
    // inner's origin on the screen is the sum of both offsets: 50 + 10 = 60 across and 40 + 20 =
    // 60 down.
    Began(65, 65); // on inner, which keeps the touch
    // A second finger just above inner still goes to it, in its own coordinates.
    _Touch t = MakeTouch(70.9f, 59.5f);
    t.prevX = 61;
    t.prevY = 62;
    mManager.TouchBegan(&t);
    // The caller's touch is changed in place: 70.9 - 60 = 10.9 and 59.5 - 60 = -0.5. The previous
    // position shifts by the same origin, giving 61 - 60 = 1 and 62 - 60 = 2.
    EXPECT_FLOAT_EQ(t.x, 10.9f);
    EXPECT_FLOAT_EQ(t.y, -0.5f);
    EXPECT_FLOAT_EQ(t.prevX, 1);
    EXPECT_FLOAT_EQ(t.prevY, 2);
    ASSERT_EQ(inner.mDowns.size(), 2u);
    // The callback takes whole numbers: 10.9 becomes 10 and -0.5 becomes 0, where floor would give
    // -1.
    EXPECT_EQ(inner.mDowns[1], std::make_pair(10, 0)); // toward zero, not floor
    EXPECT_TRUE(outer.mDowns.empty());
    Moved(100, 100);
    ASSERT_EQ(inner.mDrags.size(), 1u);
    // (100, 100) is outside inner, which still gets the drag because it holds the touch: 100 - 60
    // = 40 both ways.
    EXPECT_EQ(inner.mDrags[0], std::make_pair(40, 40));
}

TEST_F(WidgetManagerTest, SecondFingerGoesToTheFirstFingersWidget)
{
    LogWidget a("a", &mLog, 0, 0, 100, 100);
    LogWidget b("b", &mLog, 200, 0, 100, 100);
    mManager.AddWidget(&a);
    mManager.AddWidget(&b);
    Began(10, 10);
    // This point lies on b, but a already holds the touch and receives it. a's origin is (0, 0),
    // so its local position equals the screen one.
    Began(250, 50);
    ASSERT_EQ(a.mDowns.size(), 2u);
    EXPECT_EQ(a.mDowns[1], std::make_pair(250, 50));
    EXPECT_TRUE(b.mDowns.empty());
    // There is one touch widget, not one for each finger, so the first finger to lift ends a's
    // press even though the other is still down.
    Ended(250, 50);
    EXPECT_EQ(a.mUps.size(), 1u);
    EXPECT_FALSE(a.mIsDown);
    Ended(10, 10); // the second end finds no touch widget
    EXPECT_EQ(a.mUps.size(), 1u);
}

TEST_F(WidgetManagerTest, CancelledTouchLeavesNothingPressed)
{
    RecordingButtonListener listener;
    Kova::ButtonWidget button(4, &listener);
    button.Resize(0, 0, 100, 100);
    LogWidget other("other", &mLog, 200, 0, 100, 100);
    mManager.AddWidget(&button);
    mManager.AddWidget(&other);

    Began(10, 10);
    listener.mEvents.clear();
    // Leave is sent but no Depress, so a cancelled touch ends the press without counting as a
    // click.
    mManager.TouchesCanceled();
    EXPECT_EQ(mManager.mTouchWidget, nullptr);
    EXPECT_FALSE(button.mIsDown);
    EXPECT_FALSE(button.mIsOver);
    EXPECT_EQ(listener.mEvents, (std::vector<std::string>{"Leave(4)"})); // no click
    mManager.UpdateFrame();
    // A press that survived the cancel would show up as a tick in this frame.
    EXPECT_EQ(listener.mTicks, 0);

    // The next touch goes where it lands, not to the cancelled widget.
    Began(250, 10);
    EXPECT_EQ(mManager.mTouchWidget, &other);
    EXPECT_EQ(other.mDowns.size(), 1u);
    Ended(250, 10);

    // A cancel while a plain widget is held ends its press with one MouseUp.
    Began(250, 10);
    mLog.clear();
    mManager.TouchesCanceled();
    // The order matters: hover has ended and the widget has heard of the cancel by the time Up
    // arrives.
    EXPECT_EQ(mLog, (std::vector<std::string>{"other:Leave", "other:Canceled", "other:Up"}));
    EXPECT_FALSE(other.mIsDown);
}

TEST_F(WidgetManagerTest, DisabledWidgetIsNeitherPressedNorHovered)
{
    RecordingButtonListener listener;
    Kova::ButtonWidget button(1, &listener);
    button.Resize(0, 0, 100, 100);
    mManager.AddWidget(&button);
    button.SetDisabled(true);
    Began(10, 10);
    // A disabled widget under the finger does not become the touch widget, so no press state is
    // left for the later end to undo.
    EXPECT_EQ(mManager.mTouchWidget, nullptr);
    EXPECT_FALSE(button.mIsOver);
    EXPECT_TRUE(listener.mEvents.empty());
    Ended(10, 10);

    // Disabling a held button releases it; enabling under the last pointer hovers it again.
    button.SetDisabled(false);
    Began(10, 10);
    // Disabling during a press must clear the widget's own flags and the manager's pointer, or
    // later moves would still go to the button.
    button.SetDisabled(true);
    EXPECT_FALSE(button.mIsDown);
    EXPECT_FALSE(button.mIsOver);
    EXPECT_EQ(mManager.mTouchWidget, nullptr);
    mManager.mLastMouseX = 20;
    mManager.mLastMouseY = 20;
    // No touch is sent here. Enabling tests hover again from the stored pointer position, (20,
    // 20), which is inside the button.
    button.SetDisabled(false);
    EXPECT_TRUE(button.mIsOver);
}

TEST_F(WidgetManagerTest, RemovingTheTouchedWidgetReleasesIt)
{
    LogWidget w("w", &mLog, 0, 0, 100, 100);
    mManager.AddWidget(&w);
    Began(10, 10);
    mLog.clear();
    mManager.RemoveWidget(&w);
    // Removal finishes the interaction while the widget can still be told: hover ends first, then
    // the press.
    EXPECT_EQ(mLog, (std::vector<std::string>{"w:Leave", "w:Up"}));
    EXPECT_EQ(mManager.mTouchWidget, nullptr);
    EXPECT_EQ(mManager.mOverWidget, nullptr);
    Ended(10, 10); // nothing left to release
    // The one Up is the one sent by the removal.
    EXPECT_EQ(w.mUps.size(), 1u);
}

TEST_F(WidgetManagerTest, FocusFollowsTouchesAndTab)
{
    LogWidget a("a", &mLog, 0, 0, 100, 100);
    LogWidget b("b", &mLog, 200, 0, 100, 100);
    a.mWantsFocus = true;
    b.mWantsFocus = true;
    // Each link serves one direction: Tab follows mTabNext, and Tab with shift held follows
    // mTabPrev. They are set separately and do not imply each other.
    a.mTabNext = &b;
    b.mTabPrev = &a;
    mManager.AddWidget(&a);
    mManager.AddWidget(&b);

    Began(10, 10);
    Ended(10, 10);
    EXPECT_EQ(mManager.mFocusWidget, &a);
    EXPECT_TRUE(a.mHasFocus);
    // The key goes straight to the widget and bypasses the manager's key table, which is why shift
    // is set in that table by hand below.
    a.KeyDown(Kova::KEYCODE_TAB);
    EXPECT_EQ(mManager.mFocusWidget, &b);
    EXPECT_FALSE(a.mHasFocus);
    EXPECT_TRUE(b.mHasFocus);
    mManager.mKeyDown[Kova::KEYCODE_SHIFT] = true;
    b.KeyDown(Kova::KEYCODE_TAB);
    EXPECT_EQ(mManager.mFocusWidget, &a);
    // Shift is still marked as down, so this Tab also looks backwards.
    a.KeyDown(Kova::KEYCODE_TAB); // no previous neighbour: focus stays
    EXPECT_EQ(mManager.mFocusWidget, &a);

    Widget detached;
    // A widget outside the tree cannot hold focus. The request still takes it from a, so nobody
    // has it afterwards.
    mManager.SetFocus(&detached);
    EXPECT_EQ(mManager.mFocusWidget, nullptr);
    EXPECT_FALSE(a.mHasFocus);
    EXPECT_FALSE(detached.mHasFocus);
}

TEST_F(WidgetManagerTest, ModalWidgetReleasesPressTakesFocusAndGivesItBack)
{
    RecordingButtonListener listener;
    Kova::ButtonWidget behind(9, &listener);
    behind.Resize(0, 0, 100, 100);
    LogWidget field("field", &mLog, 200, 0, 100, 100);
    LogWidget dialog("dialog", &mLog, 300, 200, 100, 100);
    mManager.AddWidget(&behind);
    mManager.AddWidget(&field);
    // This is the focus that AddBaseModal remembers and RemoveBaseModal gives back. The press on
    // behind that follows does not take it away.
    mManager.SetFocus(&field);
    Began(10, 10);
    listener.mEvents.clear();

    mManager.AddWidget(&dialog);
    // The dialog must be in the tree already. Becoming modal releases the press held below it and
    // clears the focus.
    mManager.AddBaseModal(&dialog);
    EXPECT_FALSE(behind.mIsDown);
    EXPECT_EQ(mManager.mTouchWidget, nullptr);
    EXPECT_EQ(listener.mEvents, (std::vector<std::string>{"Leave(9)"})); // released, not clicked
    EXPECT_EQ(mManager.mFocusWidget, nullptr);
    EXPECT_FALSE(field.mHasFocus);
    // The finger lifts after its press was already released, so there is no touch widget to end.
    Ended(10, 10);

    // Widgets below cannot be touched, the modal one can.
    listener.mEvents.clear();
    Began(10, 10);
    Ended(10, 10);
    EXPECT_TRUE(listener.mEvents.empty());
    Began(310, 210);
    EXPECT_EQ(dialog.mDowns.size(), 1u);
    Ended(310, 210);

    mManager.RemoveBaseModal(&field); // not on top: nothing
    EXPECT_EQ(mManager.mBaseModalWidget, &dialog);
    // Lifts the shield and restores the focus saved when the dialog became modal.
    mManager.RemoveBaseModal(&dialog);
    EXPECT_EQ(mManager.mBaseModalWidget, nullptr);
    EXPECT_EQ(mManager.mFocusWidget, &field);
    EXPECT_TRUE(field.mHasFocus);
    Began(10, 10);
    EXPECT_TRUE(behind.mIsDown);
    Ended(10, 10);
}

TEST_F(WidgetManagerTest, FocusTakenMeanwhileIsNotOverwrittenWhenModalCloses)
{
    LogWidget field("field", &mLog, 0, 0, 10, 10);
    LogWidget dialog("dialog", &mLog, 100, 100, 10, 10);
    LogWidget entry("entry", &mLog, 0, 0, 5, 5);
    mManager.AddWidget(&field);
    mManager.SetFocus(&field);
    mManager.AddWidget(&dialog);
    dialog.AddWidget(&entry);
    mManager.AddBaseModal(&dialog);
    // With focus now on entry, closing the modal must leave it there; field, which was remembered
    // at opening, gets it only if nobody has it.
    mManager.SetFocus(&entry);
    mManager.RemoveBaseModal(&dialog);
    EXPECT_EQ(mManager.mFocusWidget, &entry);
    EXPECT_FALSE(field.mHasFocus);
}

TEST_F(WidgetManagerTest, StackedModalsWhoseLowerLeftTheTreePopTogether)
{
    LogWidget lower("lower", &mLog, 0, 0, 10, 10);
    LogWidget upper("upper", &mLog, 20, 0, 10, 10);
    mManager.AddWidget(&lower);
    mManager.AddBaseModal(&lower);
    mManager.AddWidget(&upper);
    mManager.AddBaseModal(&upper);
    ASSERT_EQ(mManager.mPreModalInfoList.size(), 2u);
    mManager.RemoveWidget(&lower);
    // A single call empties both records: upper is closed, and lower, no longer in the tree,
    // cannot become the active modal again.
    mManager.RemoveBaseModal(&upper);
    EXPECT_TRUE(mManager.mPreModalInfoList.empty());
    EXPECT_EQ(mManager.mBaseModalWidget, nullptr);
    // With no modal left, nothing may be masked, or widgets would stay without their flags.
    EXPECT_EQ(mManager.mBelowModalFlagsMod.mRemoveFlags, 0u);
}

TEST_F(WidgetManagerTest, ModalFlagsReachWidgetsByPosition)
{
    class FlagSpy : public LogWidget {
    public:
        using LogWidget::LogWidget;
        uint32_t mSeen = 0;
        void UpdateAll(Kova::ModalFlags* flags) override
        {
            // Records what the manager passes in. UpdateAll is reached even for a widget whose
            // update flag is masked, so below has a value here although it never logs an Update.
            mSeen = flags->GetFlags();
            LogWidget::UpdateAll(flags);
        }
    };
    FlagSpy below("below", &mLog), modal("modal", &mLog), above("above", &mLog);
    mManager.AddWidget(&below);
    mManager.AddWidget(&modal);
    mManager.AddWidget(&above);
    // Adds no flags and removes the update flag, for widgets below the modal only. The modal one
    // and those above keep the full default set.
    mManager.AddBaseModal(&modal, Kova::FlagsMod(0, Kova::WIDGET_FLAG_UPDATE));
    mManager.UpdateFrame();
    EXPECT_EQ(mLog, (std::vector<std::string>{"modal:Update", "above:Update"}));
    EXPECT_EQ(below.mSeen, Kova::DEFAULT_WIDGET_FLAGS & ~Kova::WIDGET_FLAG_UPDATE);
    EXPECT_EQ(above.mSeen, Kova::DEFAULT_WIDGET_FLAGS);
}

TEST_F(WidgetManagerTest, ResizeUnderTheFingerRehupsHover)
{
    LogWidget w("w", &mLog, 0, 0, 100, 100);
    mManager.AddWidget(&w);
    Began(50, 50);
    EXPECT_TRUE(w.mIsOver);
    mLog.clear();
    w.Resize(0, 0, 100, 100); // unchanged: nothing re-evaluated
    EXPECT_TRUE(mLog.empty());
    // Moving tests hover again at the finger's last position: (50, 50) is outside the new area,
    // which starts at 200. The press stays, as it does when a finger is dragged off.
    w.Move(200, 200); // moves away from the still finger
    EXPECT_FALSE(w.mIsOver);
    EXPECT_TRUE(w.mIsDown);
    Ended(50, 50);
}

TEST_F(WidgetManagerTest, DeferredOverlaysDrawByPriority)
{
    class OverlayWidget : public LogWidget {
    public:
        using LogWidget::LogWidget;
        std::vector<int> mDefer; // priorities deferred from Draw
        void Draw(Kova::Graphics*) override
        {
            Note("Draw");
            // Each call queues one DrawOverlay for this widget, with no merging of equal
            // priorities.
            for (int p : mDefer)
                DeferOverlay(p);
        }
        void DrawOverlay(Kova::Graphics*, int priority) override
        {
            Note("Overlay" + std::to_string(priority));
        }
    };
    OverlayWidget a("a", &mLog), b("b", &mLog), late("late", &mLog);
    a.mDefer = {5, 1, 1};
    mManager.AddWidget(&a);
    mManager.AddWidget(&b);
    mManager.DrawScreen();
    // Both after the tree, lowest priority first; deferring twice draws twice.
    EXPECT_EQ(mLog, (std::vector<std::string>{"a:Draw", "b:Draw", "a:Overlay1", "a:Overlay1",
                                              "a:Overlay5"}));

    // A later widget of priority 3 draws the priority-1 overlays just before itself.
    mLog.clear();
    a.mDefer = {5, 1};
    // late is the last widget in the tree. Priority 1 is below its 3, so that overlay is drawn
    // ahead of it, while priority 5 waits until the tree is done.
    late.mPriority = 3;
    mManager.AddWidget(&late);
    mManager.DrawScreen();
    EXPECT_EQ(mLog, (std::vector<std::string>{"a:Draw", "b:Draw", "a:Overlay1", "late:Draw",
                                              "a:Overlay5"}));
    // The graphics pointer is valid only during drawing and must not be left behind.
    EXPECT_EQ(mManager.mCurrentGraphics, nullptr);

    // Hidden widgets are not drawn.
    mLog.clear();
    // Draw queues overlays anew on each pass, so the list is emptied to keep them out of this one.
    a.mDefer.clear();
    b.SetVisible(false);
    mManager.DrawScreen();
    EXPECT_EQ(mLog, (std::vector<std::string>{"a:Draw", "late:Draw"}));
}

TEST_F(WidgetManagerTest, KeysGoToTheFocusWidgetWhichTabMoves)
{
    struct KeyWidget : Widget {
        std::string keys;
        // The key is noted before the base class acts on it, because for Tab the base moves the
        // focus on.
        void KeyDown(Kova::KeyCode key) override
        {
            keys += "d" + std::to_string(key) + " ";
            Widget::KeyDown(key);
        }
        void KeyChar(wchar_t ch) override { keys += "c" + std::to_string(int(ch)) + " "; }
        void KeyUp(Kova::KeyCode key) override { keys += "u" + std::to_string(key) + " "; }
    };
    KeyWidget a, b;
    a.mTabNext = &b;
    mManager.AddWidget(&a);
    mManager.AddWidget(&b);
    mManager.KeyDown(Kova::KEYCODE_SPACE); // no focus: nobody hears it
    mManager.KeyUp(Kova::KEYCODE_SPACE);
    mManager.SetFocus(&a);
    mManager.KeyDown(Kova::KeyCode('q'));
    // The manager keeps the pressed state itself and also passes the key to the focus widget.
    EXPECT_TRUE(mManager.mKeyDown[Kova::KeyCode('q')]);
    mManager.KeyChar(L'q');
    mManager.KeyUp(Kova::KeyCode('q'));
    EXPECT_FALSE(mManager.mKeyDown[Kova::KeyCode('q')]);
    // a receives this Tab, and focus moves to b while it is handled. The matching key up therefore
    // reaches b, and a never sees it.
    mManager.KeyDown(Kova::KEYCODE_TAB);
    EXPECT_EQ(mManager.mFocusWidget, &b);
    mManager.KeyUp(Kova::KEYCODE_TAB);       // to the new focus
    mManager.KeyDown(Kova::KeyCode(0x263A)); // a code past the table is handed on all the same
    // Codes are written in decimal: 'q' is 113, Tab is 9 and 0x263A is 9786.
    EXPECT_EQ(a.keys, "d113 c113 u113 d9 ");
    EXPECT_EQ(b.keys, "u9 d9786 ");
    mManager.RemoveWidget(&a);
    mManager.RemoveWidget(&b);
}
