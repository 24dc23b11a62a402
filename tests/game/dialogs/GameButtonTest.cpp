// The owner-drawn game button: the pointer it polls, in its parent's coordinates, the rule that
// keeps it still under an open dialog unless its parent has the focus, and the states that make
// it untouchable.
#include <gtest/gtest.h>

#include <vector>

#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/dialogs/GameButton.h"
#include "tests/game/board/BoardFixture.h"

namespace {

// Drives GameButton directly, without drawing it. Apart from the check of a new button's values,
// the tests place the pointer with Point, call Update so that the button polls it, and then read
// IsMouseOver. The pointer and the focus live in the application's widget manager, so the tests
// call Update after they change either. The destructor kills the message box and empties the
// safe-delete list, so a dialog left by a failed test is gone before the base fixture is torn
// down.
class GameButtonTest : public BoardFixture {
protected:
    ~GameButtonTest() override
    {
        mApp->KillDialog(DIALOG_MESSAGE_BOX);
        mApp->ProcessSafeDeleteList();
    }
    void Point(int x, int y)
    {
        mApp->mWidgetManager->mLastMouseX = x;
        mApp->mWidgetManager->mLastMouseY = y;
    }
};

TEST_F(GameButtonTest, StartsBlankWithTheTableColours)
{
    GameButton button(7);
    EXPECT_EQ(button.mId, 7);
    EXPECT_EQ(button.mWidth, 0);
    EXPECT_FALSE(button.mIsOver || button.mIsPressed || button.mDisabled || button.mBtnNoDraw);
    EXPECT_EQ(button.mFont, nullptr);
    EXPECT_EQ(button.mNormalRect.mWidth, 0);
    // Red, green and blue of the six colours in order; the alpha must be 255 for each of them.
    const int expected[6][3] = {{0, 0, 0},       {0, 0, 0},       {0, 0, 0},
                                {255, 255, 255}, {132, 132, 132}, {212, 212, 212}};
    for (int i = 0; i < 6; ++i) {
        const Kova::Color& c = button.mColors[i];
        EXPECT_EQ((std::vector<int>{c.mRed, c.mGreen, c.mBlue, c.mAlpha}),
                  (std::vector<int>{expected[i][0], expected[i][1], expected[i][2], 255}))
            << i;
    }
}

TEST_F(GameButtonTest, FollowsThePointerInItsParentsCoordinates)
{
    Kova::Widget parent;
    parent.Resize(100, 50, 200, 200);
    GameButton button(1);
    button.mParentWidget = &parent;
    button.Resize(10, 10, 40, 20);
    struct Case {
        int x, y;
        bool over;
    };
    // The button's corner is at 100 + 10, 50 + 10, so it covers x 110 to 149 and y 60 to 79; x 150
    // and y 80 are already outside.
    const Case cases[] = {{110, 60, true},  {149, 79, true},  {150, 60, false},
                          {109, 60, false}, {120, 80, false}, {30, 30, false}};
    for (const Case& c : cases) {
        Point(c.x, c.y);
        button.Update();
        EXPECT_EQ(button.IsMouseOver(), c.over) << c.x << "," << c.y;
    }
}

TEST_F(GameButtonTest, HiddenOrDisabledButtonsAreNeverUnderTheFinger)
{
    GameButton button(1);
    button.Resize(0, 0, 50, 50);
    Point(10, 10);
    // The first pass only hides the button and the second only disables it, so either flag alone
    // must be enough.
    for (int state = 0; state < 2; ++state) {
        button.mBtnNoDraw = state == 0;
        button.mDisabled = state == 1;
        button.Update();
        EXPECT_TRUE(button.mIsOver) << "the pointer is still tracked";
        EXPECT_FALSE(button.IsMouseOver());
    }
}

TEST_F(GameButtonTest, AnOpenDialogStillsButtonsWhoseParentLacksTheFocus)
{
    Kova::Widget parent;
    GameButton free(1);
    free.Resize(0, 0, 50, 50);
    GameButton owned(2);
    owned.mParentWidget = &parent;
    owned.Resize(0, 0, 50, 50);
    Point(10, 10);
    mApp->DoDialog(DIALOG_MESSAGE_BOX, true, L"", L"", L"", 3);
    // With no focus at all, free has no parent and the focus is null too: two nulls must not count
    // as a match.
    mApp->mWidgetManager->mFocusWidget = nullptr;
    free.Update();
    owned.Update();
    EXPECT_FALSE(free.IsMouseOver());
    EXPECT_FALSE(owned.IsMouseOver());
    mApp->mWidgetManager->mFocusWidget = &parent;
    owned.Update();
    EXPECT_TRUE(owned.IsMouseOver());
    // The manager must not keep pointing at the local parent; it also shows that free wakes
    // because the dialog is gone, not through the focus.
    mApp->mWidgetManager->mFocusWidget = nullptr;
    mApp->KillDialog(DIALOG_MESSAGE_BOX);
    free.Update();
    EXPECT_TRUE(free.IsMouseOver());
}

} // namespace
