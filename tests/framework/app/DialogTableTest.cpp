// The application's dialog table driven through the bridge: opening, sizing, replacing, killing
// and deferred deletion of dialogs; their buttons reported as game button ids; modal dialogs
// shielding widgets below; widgets deleting themselves from their own handlers.
#include <gtest/gtest.h>

#include <functional>

#include "framework/ios/KovaAppBridge.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Dialog.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/WidgetManager.h"
#include "tests/framework/widgets/WidgetTestHelpers.h"
#include "tests/support/TestApp.h"

using Kova::Dialog;
using testsupport::AppEnvironment;
using widgettest::MakeTouch;

namespace {

// Exercises dialogs on a live application by watching two separate events: a dialog leaving the
// table or the widget manager, and its object being destroyed. GameApp hands out dialogs that bump
// a counter in their destructor, and Tap sends touches through the bridge, so button ids come back
// along the real input path. Destruction requested through the app is put off to a frame step,
// which is why tests compare the counter before and after UpdateFrames.
class TrackedDialog : public Dialog {
public:
    int* mDeleted;
    TrackedDialog(int* deleted, int id, bool modal, int mode)
        : Dialog(nullptr, nullptr, id, modal, L"Title", L"Body", L"", mode)
        , mDeleted(deleted)
    {
    }
    ~TrackedDialog() override { (*mDeleted)++; }
};

// The game side: records the button ids it is told about and can react to them.
class GameApp : public testsupport::TestApp {
public:
    std::vector<int> mPressed, mDepressed;
    int mOpened = 0, mClosed = 0, mDeleted = 0;
    // Optional hook run inside ButtonDepress, which lets a test act while the button's handler is
    // still on the stack.
    std::function<void(int)> mOnDepress;

    void ButtonPress(int id) override { mPressed.push_back(id); }
    void ButtonDepress(int id) override
    {
        // Recorded before the hook runs, so the id is kept even when the hook kills the dialog it
        // came from.
        mDepressed.push_back(id);
        if (mOnDepress)
            mOnDepress(id);
    }
    void ModalOpen() override { mOpened++; }
    void ModalClose() override { mClosed++; }
    // The texts passed to DoDialog are dropped here; only the id, modality and button mode reach
    // the tracked dialog.
    Dialog* NewDialog(int id, bool modal, const KovaString&, const KovaString&, const KovaString&,
                      int mode) override
    {
        return new TrackedDialog(&mDeleted, id, modal, mode);
    }
};

class DialogTableTest : public ::testing::Test {
protected:
    // Declared before mApp, so the environment exists before the app is constructed and outlives
    // it.
    AppEnvironment mEnv{480, 320, 3};
    GameApp mApp;

    void SetUp() override { mApp.mWidgetManager->Resize(mApp.mWidth, mApp.mHeight); }

    // The host reports view points; in this orientation logical (x, y) is view (320 - y, x).
    static _Touch ViewTouch(int x, int y, int phase)
    {
        // For example, logical (240, 100) becomes view (320 - 100, 240) = (220, 240).
        return MakeTouch(static_cast<float>(320 - y), static_cast<float>(x), phase);
    }
    // Uses the widget only for its centre point; the manager decides who receives the touch, so
    // tapping a shielded widget is a valid test of the shield.
    void Tap(Kova::Widget* w)
    {
        int x = w->GetAbsPos().mX + w->mWidth / 2, y = w->GetAbsPos().mY + w->mHeight / 2;
        _Touch t = ViewTouch(x, y, 0);
        KovaAppBridge_TouchBegan(&t);
        t = ViewTouch(x, y, 3);
        KovaAppBridge_TouchEnded(&t);
    }
};

class SelfDeletingWidget : public Kova::Widget {
public:
    bool* mDeleted;
    explicit SelfDeletingWidget(bool* deleted)
        : mDeleted(deleted)
    {
    }
    ~SelfDeletingWidget() override { *mDeleted = true; }
    void MouseUp(int, int, int, int) override
    {
        // Unlinked before it is queued, so the manager no longer lists the widget while it waits
        // to be deleted.
        mParent->RemoveWidget(this);
        Kova::gKovaAppBase->SafeDeleteWidget(this);
        mWidth = 1; // still ours to touch until the next deletion pass
    }
};

} // namespace

TEST_F(DialogTableTest, UnsizedDialogIsCentredAndSizedByItsContent)
{
    ASSERT_EQ(mApp.mWidth, 480);
    ASSERT_EQ(mApp.mHeight, 320);
    Dialog* d = mApp.DoDialog(3, false, L"H", L"Body", L"", Dialog::BUTTONS_YES_NO);
    // The width of 240 is half of 480, which leaves (480 - 240) / 2 = 120 on each side.
    EXPECT_EQ(d->mX, 120);
    EXPECT_EQ(d->mY, 64);
    EXPECT_EQ(d->mWidth, 240);
    EXPECT_EQ(d->mHeight, d->GetPreferredHeight(240));
    EXPECT_EQ(mApp.GetDialog(3), d);
    EXPECT_TRUE(mApp.mWidgetManager->HasWidget(d));
    EXPECT_TRUE(mApp.mWidgetManager->HasWidget(d->mYesButton));

    // Bypasses DoDialog: a dialog that already has a size must keep its rectangle when it is
    // added.
    auto* sized = new Dialog(nullptr, nullptr, 4, false, L"", L"", L"", 0);
    sized->Resize(5, 6, 70, 80);
    mApp.AddDialog(sized);
    EXPECT_EQ(sized->GetRect().mX, 5);
    EXPECT_EQ(sized->mHeight, 80);
    EXPECT_EQ(mApp.GetDialogCount(), 2);
}

TEST_F(DialogTableTest, SameIdReplacesTheOlderDialogAfterTheNextStep)
{
    Dialog* first = mApp.DoDialog(5, false, L"", L"", L"", 0);
    Dialog* second = mApp.DoDialog(5, false, L"", L"", L"", 0);
    EXPECT_NE(first, second);
    // The table holds one dialog per id, so the second one takes the place of the first instead of
    // adding to the count.
    EXPECT_EQ(mApp.GetDialogCount(), 1);
    EXPECT_EQ(mApp.GetDialog(5), second);
    EXPECT_FALSE(mApp.mWidgetManager->HasWidget(first));
    EXPECT_EQ(mApp.mDeleted, 0); // queued, not yet deleted
    mApp.UpdateFrames();
    EXPECT_EQ(mApp.mDeleted, 1);
}

TEST_F(DialogTableTest, ButtonsReportGameIdsThroughTheBridge)
{
    Dialog* d = mApp.DoDialog(7, false, L"", L"", L"", Dialog::BUTTONS_OK_CANCEL);
    Tap(d->mYesButton);
    Tap(d->mNoButton);
    // The game sees 2000 plus the dialog id for the yes button and 3000 plus it for the no button,
    // so dialog 7 gives 2007 and 3007.
    EXPECT_EQ(mApp.mPressed, (std::vector<int>{2007, 3007}));
    EXPECT_EQ(mApp.mDepressed, (std::vector<int>{2007, 3007}));
    // The result keeps the dialog's own button id from the latest tap, not the 3007 reported to
    // the game.
    EXPECT_EQ(d->mResult, 1001);
    // Button 1002 has no game id, so neither call may add to the two entries already recorded.
    mApp.DialogButtonDepress(7, 1002);
    mApp.DialogButtonPress(7, 1002);
    EXPECT_EQ(mApp.mDepressed.size(), 2u);
    EXPECT_EQ(mApp.mPressed.size(), 2u);
}

TEST_F(DialogTableTest, ModalDialogShieldsWidgetsBelowUntilKilled)
{
    Kova::WidgetManager* manager = mApp.mWidgetManager;
    widgettest::RecordingButtonListener listener;
    Kova::ButtonWidget behind(42, &listener);
    behind.Resize(0, 0, 480, 320);
    manager->AddWidget(&behind);

    Dialog* d = mApp.DoDialog(8, true, L"", L"", L"", Dialog::BUTTONS_YES_NO);
    EXPECT_EQ(mApp.mOpened, 1);
    EXPECT_EQ(manager->mBaseModalWidget, d);
    Tap(&behind);
    EXPECT_TRUE(listener.mEvents.empty());
    Tap(d->mYesButton);
    EXPECT_EQ(mApp.mDepressed, (std::vector<int>{2008}));

    EXPECT_TRUE(mApp.KillDialog(8));
    EXPECT_EQ(mApp.mClosed, 1);
    EXPECT_EQ(manager->mBaseModalWidget, nullptr);
    // No frame has run since the kill: the shield ends with KillDialog itself, not with the later
    // deletion.
    Tap(&behind);
    EXPECT_NE(std::find(listener.mEvents.begin(), listener.mEvents.end(), "Depress(42)"),
              listener.mEvents.end());
    mApp.UpdateFrames();
    EXPECT_EQ(mApp.mDeleted, 1);
    // The button lives on this test's stack while the manager outlives it, so it must be unlinked
    // before the test returns.
    manager->RemoveWidget(&behind);
}

TEST_F(DialogTableTest, KillWithoutRemovalLeavesTheDialogToTheCaller)
{
    Dialog* d = mApp.DoDialog(7, true, L"", L"", L"", Dialog::BUTTONS_YES_NO);
    // With both flags false the table entry and the modal state go, but the dialog stays in the
    // manager and is not queued for deletion.
    EXPECT_TRUE(mApp.KillDialog(7, false, false));
    EXPECT_EQ(mApp.GetDialog(7), nullptr);
    EXPECT_EQ(mApp.GetDialogCount(), 0);
    EXPECT_EQ(mApp.mClosed, 1);
    EXPECT_EQ(mApp.mWidgetManager->mBaseModalWidget, nullptr);
    EXPECT_TRUE(mApp.mWidgetManager->HasWidget(d));
    mApp.UpdateFrames();
    EXPECT_EQ(mApp.mDeleted, 0);
    EXPECT_FALSE(mApp.KillDialog(99));
    EXPECT_FALSE(mApp.KillDialog(7));
    // The caller owns the dialog now and must unlink it before deleting it, or the manager would
    // keep a dangling pointer.
    mApp.mWidgetManager->RemoveWidget(d);
    delete d;
}

TEST_F(DialogTableTest, DialogKillsItselfFromItsOwnButton)
{
    Dialog* d = mApp.DoDialog(9, true, L"", L"", L"", Dialog::BUTTONS_YES_NO);
    mApp.mOnDepress = [&](int id) {
        if (id == 2009)
            mApp.KillDialog(9);
    };
    Tap(d->mYesButton); // the button's own handler is still running when the dialog is killed
    EXPECT_EQ(mApp.GetDialogCount(), 0);
    EXPECT_EQ(mApp.mDeleted, 0);
    mApp.UpdateFrames();
    EXPECT_EQ(mApp.mDeleted, 1);
    // The dialog's buttons have to leave the manager along with it.
    EXPECT_TRUE(mApp.mWidgetManager->mWidgets.empty());
}

TEST_F(DialogTableTest, WidgetDeletesItselfFromItsTouchHandler)
{
    bool deleted = false;
    auto* w = new SelfDeletingWidget(&deleted);
    w->Resize(10, 10, 50, 50);
    mApp.mWidgetManager->AddWidget(w);
    Tap(w);
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(mApp.mWidgetManager->mWidgets.empty());
    mApp.UpdateFrames();
    EXPECT_TRUE(deleted);
}

TEST_F(DialogTableTest, WaitForResultEndsWithTheReleasedButton)
{
    Dialog* d = mApp.DoDialog(11, true, L"", L"", L"", Dialog::BUTTONS_YES_NO);
    // A widget that presses NO from the frame loop, as a finger would between frames.
    class Presser : public Kova::Widget {
    public:
        Dialog* mDialog;
        void Update() override
        {
            Widget::Update();
            mDialog->mNoButton->mIsOver = true;
            mDialog->ButtonDepress(1001);
        }
    } presser;
    // Set before the widget is added, because Update dereferences it on the first frame.
    presser.mDialog = d;
    mApp.mWidgetManager->AddWidget(&presser);
    // The wait runs the frames that call presser.Update, so the answer arrives from inside this
    // call.
    EXPECT_EQ(d->WaitForResult(true), 1001);
    EXPECT_EQ(mApp.GetDialogCount(), 0);
    EXPECT_EQ(mApp.mDepressed, (std::vector<int>{3011}));
    mApp.mWidgetManager->RemoveWidget(&presser);
    mApp.UpdateFrames();
    EXPECT_EQ(mApp.mDeleted, 1);
}

// A dialog killed and deleted by the frames its own wait runs must end the wait safely.
TEST_F(DialogTableTest, WaitForResultSurvivesTheDialogBeingDeleted)
{
    Dialog* d = mApp.DoDialog(12, false, L"", L"", L"", 0);
    class Killer : public Kova::Widget {
    public:
        void Update() override
        {
            Widget::Update();
            // Runs on each frame of the wait; once the dialog is out of the table, a further call
            // just returns false.
            Kova::gKovaAppBase->KillDialog(12);
        }
    } killer;
    mApp.mWidgetManager->AddWidget(&killer);
    EXPECT_EQ(d->WaitForResult(true), Kova::DIALOG_NO_RESULT);
    // No UpdateFrames call is needed here: the wait's own frames already deleted the dialog, so d
    // must not be used after the wait returns.
    EXPECT_EQ(mApp.mDeleted, 1);
    mApp.mWidgetManager->RemoveWidget(&killer);
}
