// Base widget behaviour: colour table, click-count mapping, layout rules, digit counts, centred
// text placement and the font copies kept by buttons and dialogs.
#include "framework/widgets/Widget.h"

#include <gtest/gtest.h>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Dialog.h"
#include "tests/framework/widgets/WidgetTestHelpers.h"

using Kova::Color;
using Kova::Widget;
using widgettest::TestFont;

namespace {

void ExpectColor(const Color& c, int r, int g, int b, int a)
{
    EXPECT_EQ(c.mRed, r);
    EXPECT_EQ(c.mGreen, g);
    EXPECT_EQ(c.mBlue, b);
    EXPECT_EQ(c.mAlpha, a);
}

// Overriding the four-argument forms would hide the three-argument ones that the test calls; the
// using lines keep them reachable.
class ClickSpy : public Widget {
public:
    // -9 is a value no case expects, so a callback that was never called shows up as a failure.
    int mButton = -9, mClicks = -9;
    using Widget::MouseDown;
    using Widget::MouseUp;
    void MouseDown(int, int, int button, int clickCount) override
    {
        mButton = button;
        mClicks = clickCount;
    }
    void MouseUp(int, int, int button, int clickCount) override
    {
        // The 10 tells a release from a press: button 2 is recorded as 12.
        mButton = button + 10;
        mClicks = clickCount;
    }
};

} // namespace

TEST(WidgetTest, ColorTableGrowsAndFallsBack)
{
    Widget w;
    w.SetColor(5, Color(1, 2, 3, 4));
    // Setting index 5 grows the table to 6 entries, and the skipped ones become opaque black.
    ASSERT_EQ(w.mColors.size(), 6u);
    for (int i = 0; i < 5; i++)
        ExpectColor(w.mColors[static_cast<size_t>(i)], 0, 0, 0, 255);
    ExpectColor(w.GetColor(5), 1, 2, 3, 4);
    // Reading past the end does not grow the table. It gives the caller's fallback, or opaque
    // black without one.
    ExpectColor(w.GetColor(7), 0, 0, 0, 255);
    ExpectColor(w.GetColor(7, Color(9, 9, 9, 9)), 9, 9, 9, 9);

    int rows[2][4] = {{10, 20, 30, 40}, {50, 60, 70, 80}};
    w.SetColors(rows, 2);
    // SetColors replaces the whole table, so it shrinks from 6 entries to 2.
    ASSERT_EQ(w.mColors.size(), 2u);
    ExpectColor(w.GetColor(1), 50, 60, 70, 80);
    int rgb[1][3] = {{1, 1, 1}};
    w.SetColors(rgb, 1);
    ASSERT_EQ(w.mColors.size(), 1u);
    // Rows of three values carry no alpha and get 255.
    ExpectColor(w.GetColor(0), 1, 1, 1, 255);
}

TEST(WidgetTest, ClickCountsBecomeButtons)
{
    struct Case {
        int clickCount, button, clicks;
    } cases[] = {{1, 0, 1}, {2, 0, 2}, {3, 2, 1}, {4, 0, 4}, {0, 0, 0}, {-2, 1, 2}};
    for (const Case& c : cases) {
        ClickSpy w;
        w.MouseDown(0, 0, c.clickCount);
        EXPECT_EQ(w.mButton, c.button) << c.clickCount;
        EXPECT_EQ(w.mClicks, c.clicks) << c.clickCount;
        w.MouseUp(0, 0, c.clickCount);
        EXPECT_EQ(w.mButton, c.button + 10) << c.clickCount;
    }
}

TEST(WidgetTest, LayoutAgainstSiblingAndParent)
{
    Widget parent, sibling, w;
    parent.Resize(100, 100, 300, 200);
    sibling.Resize(10, 20, 50, 30);
    w.Resize(0, 0, 40, 10);
    parent.AddWidget(&sibling);
    parent.AddWidget(&w);

    w.Layout(Kova::LAYOUT_BELOW | Kova::LAYOUT_ALIGN_LEFT, &sibling, 0, 5, 0, 0);
    EXPECT_EQ(w.GetRect().mX, 10);
    // Below the sibling: its top 20 plus its height 30 plus the offset 5.
    EXPECT_EQ(w.GetRect().mY, 55);
    // The parent as reference: its size, but position (0, 0).
    w.Layout(Kova::LAYOUT_BELOW | Kova::LAYOUT_ALIGN_LEFT, &parent, 0, 5, 0, 0);
    EXPECT_EQ(w.mX, 0);
    EXPECT_EQ(w.mY, 205);
    // Bits apply from low to high: the width is set before centring uses it.
    w.Layout(Kova::LAYOUT_SET_WIDTH | Kova::LAYOUT_CENTER_H | Kova::LAYOUT_SAME_HEIGHT, &parent, 3,
             0, 101, -50);
    EXPECT_EQ(w.mWidth, 101);
    // 300 - 101 = 199, which halves to 99, so x is 102. Centring with the old width of 40 would
    // give 133.
    EXPECT_EQ(w.mX, 3 + (300 - 101) / 2);
    // The parent's height of 200 plus the last argument, -50.
    EXPECT_EQ(w.mHeight, 150);
    w.Layout(Kova::LAYOUT_GROW_TO_RIGHT | Kova::LAYOUT_SET_LEFT, &sibling, 20, 0, 0, 0);
    EXPECT_EQ(w.mX, 20);
    // The sibling's right edge is 10 + 50 = 60, less the new left edge 20.
    EXPECT_EQ(w.mWidth, 40); // grow runs after the left edge moved
    Kova::TRect<int> before = w.GetRect();
    // These two bits select no rule, so the offsets of 1 have no effect.
    w.Layout(0x4 | 0x8, &sibling, 1, 1, 1, 1);
    EXPECT_EQ(w.GetRect().mX, before.mX);
    EXPECT_EQ(w.GetRect().mWidth, before.mWidth);
}

TEST(WidgetTest, DigitCounts)
{
    Widget w;
    struct Case {
        // A negative number counts as one digit. The last case is the largest 32-bit int, where a
        // power of ten raised past it would overflow.
        int n, digits;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {99999, 5}, {-5, 1}, {2147483647, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(w.GetNumDigits(c.n), c.digits) << c.n;
}

TEST(WidgetTest, CentredLinePlacement)
{
    TestFont font;
    // With one pixel per character, the string length is the line width.
    font.mCharWidth = 1;
    Kova::Graphics g(nullptr);
    g.SetFont(&font);
    g.SetClipRect(0, 0, 0, 0); // measure only
    Widget w;
    w.Resize(0, 0, 100, 20);
    Kova::TRect<int> r = w.WriteCenteredLine(&g, 30, KovaString(51, L'x'));
    // (100 - 51) / 2 is 24. The 30 passed in is the baseline, and the font's ascent of 10 puts the
    // top at 20.
    EXPECT_EQ(r.mX, 24);
    EXPECT_EQ(r.mY, 20);
    EXPECT_EQ(r.mWidth, 51);
    EXPECT_EQ(r.mHeight, 14);
    r = w.WriteCenteredLine(&g, 30, KovaString(151, L'x'));
    // (100 - 151) / 2 is -25, as division rounds toward zero, and the line sticks out on both
    // sides.
    EXPECT_EQ(r.mX, -25);
    r = w.WriteCenteredLine(&g, 30, KovaString(10, L'x'), Color(255, 255, 255), Color(0, 0, 0),
                            Kova::TPoint<int>(-2, 3));
    // The rectangle covers text and shadow. Text starts at 45 and the shadow 2 further left, so
    // the width is 10 + 2; the shadow's 3 downwards make the height 14 + 3 and leave the top
    // alone.
    EXPECT_EQ(r.mX, 45 - 2);
    EXPECT_EQ(r.mY, 20);
    EXPECT_EQ(r.mWidth, 12);
    EXPECT_EQ(r.mHeight, 17);
}

// Handing a widget the very font it holds must keep a valid copy, not free the font first.
TEST(WidgetTest, SettingTheHeldFontAgainKeepsAValidCopy)
{
    // Counts are compared with this baseline, so fonts alive elsewhere do not matter.
    int liveBefore = TestFont::sLive;
    {
        TestFont font;
        Kova::ButtonWidget button(1, nullptr);
        button.SetFont(&font);
        ASSERT_NE(button.mFont, nullptr);
        EXPECT_NE(button.mFont, &font);
        // The argument is the button's own copy, so the new copy must be made before the old one
        // is freed.
        button.SetFont(button.mFont);
        ASSERT_NE(button.mFont, nullptr);
        EXPECT_EQ(button.mFont->GetAscent(), 10);

        Kova::Dialog dialog(nullptr, nullptr, 1, false, L"h", L"l", L"", 0);
        dialog.SetHeaderFont(&font);
        dialog.SetHeaderFont(dialog.mHeaderFont);
        dialog.SetLinesFont(&font);
        dialog.SetLinesFont(dialog.mLinesFont);
        EXPECT_EQ(dialog.mHeaderFont->GetHeight(), 14);
        EXPECT_EQ(dialog.mLinesFont->GetHeight(), 14);
        // The four are the local font, the button's copy and the dialog's header and lines copies.
        // A replaced copy that was not freed would raise the count.
        EXPECT_EQ(TestFont::sLive, liveBefore + 4);
    }
    EXPECT_EQ(TestFont::sLive, liveBefore);
}
