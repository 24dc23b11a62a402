// Dialog buttons by mode, button row layout, preferred height, reports to the listener, colour
// defaults, order in the tree and dragging limits.
#include "framework/widgets/Dialog.h"

#include <gtest/gtest.h>

#include "framework/graphics/Image.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/WidgetManager.h"
#include "tests/framework/widgets/WidgetTestHelpers.h"

using Kova::Dialog;
using widgettest::MakeTouch;
using widgettest::TestFont;

namespace {

// Exercises dialogs from construction to dragging, mostly by reading their public fields after
// each call. The recorder turns press and release callbacks into strings such as "Press(7,1001)",
// dialog id first and button id second, so one vector comparison checks order and arguments
// together. Construction, layout, height and colour tests use a dialog alone. The others add it to
// a WidgetManager, which supplies touches, tree order and screen limits. There the dialog lives on
// the stack and has to be removed from the manager before the test ends.
class RecordingDialogListener : public Kova::DialogListener {
public:
    std::vector<std::string> mEvents;
    void DialogButtonPress(int d, int b) override
    {
        mEvents.push_back("Press(" + std::to_string(d) + "," + std::to_string(b) + ")");
    }
    void DialogButtonDepress(int d, int b) override
    {
        mEvents.push_back("Depress(" + std::to_string(d) + "," + std::to_string(b) + ")");
    }
};

} // namespace

// The mode passed last to the constructor decides which buttons exist and what they say. The first
// button has id 1000 and the second 1001 whatever the labels are, so listeners can rely on the
// ids.
TEST(DialogTest, ButtonsByMode)
{
    Dialog yesNo(nullptr, nullptr, 1, true, L"", L"", L"", Dialog::BUTTONS_YES_NO);
    ASSERT_NE(yesNo.mYesButton, nullptr);
    ASSERT_NE(yesNo.mNoButton, nullptr);
    EXPECT_EQ(yesNo.mYesButton->mId, 1000);
    EXPECT_EQ(yesNo.mNoButton->mId, 1001);
    EXPECT_EQ(yesNo.mYesButton->mLabel, L"YES");
    EXPECT_EQ(yesNo.mNoButton->mLabel, L"NO");
    EXPECT_EQ(yesNo.mResult, Kova::DIALOG_NO_RESULT);
    EXPECT_EQ(yesNo.mPriority, 1);

    Dialog okCancel(nullptr, nullptr, 2, false, L"", L"", L"", Dialog::BUTTONS_OK_CANCEL);
    EXPECT_EQ(okCancel.mYesButton->mLabel, L"OK");
    EXPECT_EQ(okCancel.mNoButton->mLabel, L"CANCEL");

    // In footer mode the footer text becomes the label of a single button. It reuses the first
    // button's id 1000, and the second pointer stays null, so code must test mNoButton before
    // using it.
    Dialog footer(nullptr, nullptr, 3, false, L"", L"", L"Continue", Dialog::BUTTONS_FOOTER);
    ASSERT_NE(footer.mYesButton, nullptr);
    EXPECT_EQ(footer.mNoButton, nullptr);
    EXPECT_EQ(footer.mYesButton->mId, 1000);
    EXPECT_EQ(footer.mYesButton->mLabel, L"Continue");

    // Values that match none of the three button modes, a negative one included, give a dialog
    // with no buttons instead of falling back to a default pair.
    for (int mode : {0, 4, -1}) {
        Dialog none(nullptr, nullptr, 4, false, L"", L"", L"", mode);
        EXPECT_EQ(none.mYesButton, nullptr);
        EXPECT_EQ(none.mNoButton, nullptr);
    }
}

TEST(DialogTest, ButtonRowLayout)
{
    Dialog two(nullptr, nullptr, 1, false, L"", L"", L"", Dialog::BUTTONS_YES_NO);
    // Resize lays out the row. The insets leave 300 - 24 - 24 = 252 pixels; less a gap of 8 that
    // is 244, or 122 for each button. The first starts at 10 + 24 = 34 and the second at 34 + 122
    // + 8 = 164. These positions include the dialog's own origin.
    two.Resize(10, 20, 300, 200);
    EXPECT_EQ(two.mYesButton->GetRect().mX, 34);
    EXPECT_EQ(two.mYesButton->mWidth, 122);
    EXPECT_EQ(two.mNoButton->mX, 164);
    EXPECT_EQ(two.mNoButton->mWidth, 122);
    // Counted up from the bottom edge: the lower inset of 24, then the button height of 24, which
    // puts the row at y 172.
    EXPECT_EQ(two.mYesButton->mY, 20 + 200 - 24 - 24);
    EXPECT_EQ(two.mNoButton->mY, two.mYesButton->mY);
    EXPECT_EQ(two.mYesButton->mHeight, 24);

    Dialog one(nullptr, nullptr, 1, false, L"", L"", L"Go", Dialog::BUTTONS_FOOTER);
    one.mButtonMargin = 30; // not used for a single button
    // The margin is changed before Resize because the layout happens there. The lone button then
    // takes the full inner width, 300 - 48 = 252.
    one.Resize(10, 20, 300, 200);
    EXPECT_EQ(one.mYesButton->mX, 34);
    EXPECT_EQ(one.mYesButton->mWidth, 252);
}

// A gap is added only between parts that are present. The full first case comes to 150, while a
// lone footer gives 48 + 16 = 64 with no gap in front, and a lone button row gives 48 + 32 = 80.
TEST(DialogTest, PreferredHeightCountsPartsAndGaps)
{
    TestFont font;
    struct Case {
        const wchar_t* header;
        const wchar_t* lines;
        const wchar_t* footer;
        int mode;
        int expected;
    } cases[] = {
        // insets 48; header 14; gap 10 + one body line 14; 8 + footer 16; 8 + row 24 + 8
        {L"H", L"abc", L"F", Dialog::BUTTONS_YES_NO, 48 + 14 + 10 + 14 + 8 + 16 + 8 + 32},
        {L"H", L"", L"", 0, 48 + 14},
        {L"", L"", L"", 0, 48},
        {L"", L"", L"", Dialog::BUTTONS_YES_NO, 48 + 32},
        // The footer is the button's label in mode 3: no footer line.
        {L"H", L"", L"Go", Dialog::BUTTONS_FOOTER, 48 + 14 + 8 + 32},
        {L"", L"", L"F", 0, 48 + 16},
    };
    for (const Case& c : cases) {
        Dialog d(nullptr, nullptr, 1, false, c.header, c.lines, c.footer, c.mode);
        // Text heights come from the fonts, so both are set before the height is asked for.
        d.SetHeaderFont(&font);
        d.SetLinesFont(&font);
        EXPECT_EQ(d.GetPreferredHeight(240), c.expected) << c.mode << " " << c.footer;
    }
}

TEST(DialogTest, ButtonReportsSetTheResult)
{
    Kova::WidgetManager manager(nullptr);
    manager.Resize(480, 320);
    RecordingDialogListener listener;
    Dialog d(nullptr, nullptr, 7, false, L"", L"", L"", Dialog::BUTTONS_YES_NO);
    d.mListener = &listener;
    d.Resize(100, 100, 200, 100);
    manager.AddWidget(&d);

    // Through real touches on the NO button.
    Kova::DialogButton* no = d.mNoButton;
    // The buttons are entries of the manager's own list and not children of the dialog, so mX and
    // mY can serve directly as touch coordinates. The offset of 5 lands well inside the button.
    float x = static_cast<float>(no->mX + 5), y = static_cast<float>(no->mY + 5);
    _Touch t = MakeTouch(x, y);
    manager.TouchBegan(&t);
    // Phase 3 is the end of a touch. The release, not the press, is what stores the button id in
    // mResult.
    t = MakeTouch(x, y, 3);
    manager.TouchEnded(&t);
    EXPECT_EQ(listener.mEvents, (std::vector<std::string>{"Press(7,1001)", "Depress(7,1001)"}));
    EXPECT_EQ(d.mResult, 1001);

    listener.mEvents.clear();
    // 1002 is the first id past the two buttons. It must neither reach the listener nor disturb
    // the result already stored.
    d.ButtonDepress(1002);
    d.ButtonPress(1002);
    EXPECT_TRUE(listener.mEvents.empty());
    EXPECT_EQ(d.mResult, 1001);
    d.ButtonDepress(1000); // a later release overwrites the result
    EXPECT_EQ(d.mResult, 1000);
    manager.RemoveWidget(&d);
}

// One dialog made without a button image must not turn the button labels of later dialogs black.
TEST(DialogTest, PlainButtonColoursStayWithTheirDialog)
{
    // With no button image the label colour is black and the row falls back to a height of 24.
    Dialog plain(nullptr, nullptr, 1, false, L"", L"", L"", Dialog::BUTTONS_YES_NO);
    EXPECT_EQ(plain.GetColor(Dialog::COLOR_BUTTON_TEXT).mRed, 0);
    EXPECT_EQ(plain.mYesButton->GetColor(Kova::BUTTON_COLOR_LABEL).mRed, 0);
    EXPECT_EQ(plain.mButtonHeight, 24);

    // Only the size fields are filled in, since nothing is drawn here. The image height of 30
    // replaces the default button height.
    Kova::Image buttonImage;
    buttonImage.mWidth = 60;
    buttonImage.mHeight = 30;
    Dialog imaged(nullptr, &buttonImage, 2, false, L"", L"", L"", Dialog::BUTTONS_YES_NO);
    EXPECT_EQ(imaged.mButtonHeight, 30);
    for (int index : {Dialog::COLOR_BUTTON_TEXT, Dialog::COLOR_BUTTON_TEXT_HILITE}) {
        const Kova::Color& c = imaged.GetColor(index);
        EXPECT_EQ(c.mRed + c.mGreen + c.mBlue, 3 * 255) << index;
    }
    EXPECT_EQ(imaged.mYesButton->GetColor(Kova::BUTTON_COLOR_LABEL_HILITE).mGreen, 255);
    EXPECT_EQ(imaged.GetColor(Dialog::COLOR_LINES).mBlue, 0); // yellow body text
    EXPECT_EQ(imaged.GetColor(Dialog::COLOR_BKG).mRed, 80);

    // SetColor of the button roles reaches the buttons.
    imaged.SetColor(Dialog::COLOR_BUTTON_TEXT, Kova::Color(1, 2, 3));
    // Reading the colour from the button, not the dialog, shows that the change was passed on and
    // not merely stored.
    EXPECT_EQ(imaged.mNoButton->GetColor(Kova::BUTTON_COLOR_LABEL).mBlue, 3);
}

TEST(DialogTest, ButtonsFollowTheDialogInTheTree)
{
    Kova::WidgetManager manager(nullptr);
    Kova::Widget other;
    Dialog d(nullptr, nullptr, 1, false, L"", L"", L"", Dialog::BUTTONS_YES_NO);
    // Adding the dialog also inserts its buttons directly after it, ahead of widgets added later.
    manager.AddWidget(&d);
    manager.AddWidget(&other);
    std::vector<Kova::Widget*> order(manager.mWidgets.begin(), manager.mWidgets.end());
    EXPECT_EQ(order, (std::vector<Kova::Widget*>{&d, d.mYesButton, d.mNoButton, &other}));
    // Raising the dialog carries its buttons along, and they must stay behind it in the list.
    // Their mutual order turns round, which does no harm because they do not overlap.
    manager.BringToFront(&d);
    order.assign(manager.mWidgets.begin(), manager.mWidgets.end());
    EXPECT_EQ(order, (std::vector<Kova::Widget*>{&other, &d, d.mNoButton, d.mYesButton}));
    // Removing the dialog takes both buttons out as well, so the manager keeps no pointers to
    // them.
    manager.RemoveWidget(&d);
    order.assign(manager.mWidgets.begin(), manager.mWidgets.end());
    EXPECT_EQ(order, (std::vector<Kova::Widget*>{&other}));
}

TEST(DialogTest, DraggingStopsEightPixelsPastTheScreen)
{
    Kova::WidgetManager manager(nullptr);
    manager.Resize(480, 320);
    Dialog d(nullptr, nullptr, 1, false, L"", L"", L"", 0);
    d.Resize(100, 100, 200, 100);
    manager.AddWidget(&d);
    // The grab point is in the dialog's own coordinates and is kept in mDragX and mDragY for the
    // whole drag.
    d.MouseDown(50, 50, 1);
    EXPECT_TRUE(d.mDragging);
    // Unlimited, the dialog would move to 100 - 1000 - 50 = -950, but it is held at -8. Screen
    // column 0 then lies 8 pixels inside it, which is the new mDragX.
    d.MouseDrag(-1000, -1000);
    EXPECT_EQ(d.mX, -8);
    EXPECT_EQ(d.mY, -8);
    EXPECT_EQ(d.mDragX, 8); // the grab point stays inside the dialog
    // At the far side mX is held at 488 - 200 = 288. The last screen column, 479, is then 191
    // pixels inside the dialog, hence 200 - 9.
    d.MouseDrag(2000, 2000);
    EXPECT_EQ(d.mX + d.mWidth, 480 + 8);
    EXPECT_EQ(d.mY + d.mHeight, 320 + 8);
    EXPECT_EQ(d.mDragX, 200 - 9);
    d.MouseUp(0, 0, 1);
    EXPECT_FALSE(d.mDragging);
    // After the release a drag must leave the dialog where it is, so mX is still 288.
    d.MouseDrag(100, 100);
    EXPECT_EQ(d.mX, 288);
    d.MouseDown(10, 10, 2); // a double click starts no drag
    EXPECT_FALSE(d.mDragging);
    manager.RemoveWidget(&d);
}
