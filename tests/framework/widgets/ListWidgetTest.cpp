// List widget: row hit testing, sorted insertion, sorting, linked tables and removal.
#include "framework/widgets/ListWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/widgets/WidgetManager.h"
#include "tests/framework/widgets/WidgetTestHelpers.h"

using widgettest::MakeTouch;
using widgettest::TestFont;

namespace {

// Checks how a list maps touches to rows, keeps rows sorted, moves linked lists together and keeps
// its indices right when rows go away. The log writes each callback as a short string, so tests
// can compare the order of highlight, click and close reports. A highlight entry reads "hilite id
// from>to", with -1 for no row. Most tests call the list directly; the hit test also goes through
// a manager to cover real touches.
struct ListLog : Kova::ListListener {
    std::vector<std::string> calls;
    void ListClicked(int id, int index, int clicks) override
    {
        calls.push_back("click " + std::to_string(id) + " " + std::to_string(index) + " " +
                        std::to_string(clicks));
    }
    void ListClosed(int id) override { calls.push_back("closed " + std::to_string(id)); }
    void ListHiliteChanged(int id, int from, int to) override
    {
        calls.push_back("hilite " + std::to_string(id) + " " + std::to_string(from) + ">" +
                        std::to_string(to));
    }
};

std::vector<KovaString> Rows(Kova::ListWidget& l) { return l.mLines; }

class ListWidgetTest : public ::testing::Test {
protected:
    TestFont font;
    ListLog log;
    // The list holds pointers to the font and the log, so both are declared before it and outlive
    // it.
    Kova::ListWidget list{1, &font, &log};

    // Rows are appended as given, without sorting. Tests of sorted insertion must therefore pass
    // them already in order.
    void Fill(std::initializer_list<const wchar_t*> rows)
    {
        for (const wchar_t* r : rows)
            list.AddLine(r, false);
    }
};

TEST_F(ListWidgetTest, PageSizeAndRowsUnderATouch)
{
    // The row height is set before Resize, which works out the page size: (100 - 8) / 20 = 4.6
    // rows. The fraction is kept.
    list.mItemHeight = 20;
    list.Resize(0, 0, 100, 100);
    EXPECT_DOUBLE_EQ(list.mPageSize, 4.6);
    Fill({L"a", L"b", L"c", L"d", L"e", L"f", L"g"});

    Kova::WidgetManager manager(nullptr);
    manager.Resize(480, 320);
    manager.AddWidget(&list);
    // Rows start 4 pixels down and are 20 high: 23 gives 19 / 20, row 0; 24 gives 20 / 20, row 1;
    // 99 gives 95 / 20, row 4. A touch at 2, above the first row, still counts as row 0.
    const std::vector<std::pair<float, int>> cases = {{2, 0}, {23, 0}, {24, 1}, {99, 4}};
    for (const auto& [y, row] : cases) {
        _Touch t = MakeTouch(10, y, 0);
        manager.TouchBegan(&t);
        EXPECT_EQ(list.mHiliteIdx, row) << y;
        _Touch e = MakeTouch(10, y, 3);
        manager.TouchEnded(&e); // the pointer leaves: the highlight clears
        EXPECT_EQ(list.mHiliteIdx, -1);
    }
    // The highlight is reported before the click, so a listener handling the click already sees
    // the row highlighted.
    EXPECT_EQ(log.calls[0], "hilite 1 -1>0");
    EXPECT_EQ(log.calls[1], "click 1 0 1");
    EXPECT_EQ(log.calls[2], "hilite 1 0>-1");

    // Below the rows: the highlight clears and nothing is clicked.
    list.ScrollPosition(0, 5.0);
    list.MouseDown(10, 4, 1); // row 5
    log.calls.clear();
    // (60 - 4) / 20 is 2.8, plus the scroll position of 5 is 7.8. That is index 7, one past the
    // last row.
    list.MouseDown(10, 60, 1); // row 7 of 7
    EXPECT_EQ(list.mHiliteIdx, -1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"hilite 1 5>-1"}));
    manager.RemoveWidget(&list);
    EXPECT_EQ(log.calls.back(), "closed 1");
}

TEST_F(ListWidgetTest, SortedInsertionAndSorting)
{
    EXPECT_EQ(list.AddLine(L"Bob", true), 0); // empty list
    list.RemoveAll();
    Fill({L"Al", L"Cy"});
    // The return value is the index where the row landed, here between Al and Cy.
    EXPECT_EQ(list.AddLine(L"Bob", true), 1);
    EXPECT_EQ(list.AddLine(L"Al", true), 1); // after the existing Al
    EXPECT_EQ(list.AddLine(L"Zed", true), 4);
    EXPECT_EQ(Rows(list), (std::vector<KovaString>{L"Al", L"Al", L"Bob", L"Cy", L"Zed"}));

    list.RemoveAll();
    Fill({L"b", L"A", L"a"});
    list.Sort(true);
    EXPECT_EQ(Rows(list), (std::vector<KovaString>{L"A", L"a", L"b"}));
    // The descending order is the exact reverse of the ascending one, so a and A change places
    // too.
    list.Sort(false);
    EXPECT_EQ(Rows(list), (std::vector<KovaString>{L"b", L"a", L"A"}));

    list.RemoveAll();
    // Sort keys are padded with zeros to this width, so numbers compare by value: "007" comes
    // before "012", whereas plain text would put "12" before "7".
    list.mSortPadWidth = 3;
    Fill({L"12", L"7"});
    EXPECT_EQ(list.GetSortKey(1), L"007");
    list.SetLineColor(1, Kova::Color(1, 2, 3));
    list.Sort(true);
    EXPECT_EQ(Rows(list), (std::vector<KovaString>{L"7", L"12"}));
    EXPECT_EQ(list.mLineColors[0].mBlue, 3); // colours travel with their rows
}

TEST_F(ListWidgetTest, LinkedTablesMoveTogether)
{
    ListLog otherLog;
    Kova::ListWidget second(2, &font, &otherLog);
    // The link is two plain pointers, and both must be set for changes to travel in either
    // direction.
    list.mChildList = &second;
    second.mParentList = &list;
    list.Resize(0, 0, 100, 100);
    second.Resize(100, 0, 100, 100);
    list.AddLine(L"x", false);
    list.AddLine(L"y", false);
    // The child never gets an AddLine of its own, yet it ends up with two rows matching the
    // parent's.
    second.SetLine(0, L"2");
    second.SetLine(1, L"1");
    EXPECT_EQ(Rows(second), (std::vector<KovaString>{L"2", L"1"}));

    // A press on either list highlights the same row in both, but only the list that was pressed
    // reports the click.
    second.MouseDown(5, 20, 1); // row 1 in both
    EXPECT_EQ(list.mHiliteIdx, 1);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"hilite 1 -1>1"}));
    EXPECT_EQ(otherLog.calls, (std::vector<std::string>{"hilite 2 -1>1", "click 2 1 1"}));

    // Sorting by the child's column first reorders both.
    list.mSortChildFirst = true;
    list.Sort(true);
    EXPECT_EQ(Rows(list), (std::vector<KovaString>{L"y", L"x"}));
    EXPECT_EQ(Rows(second), (std::vector<KovaString>{L"1", L"2"}));

    list.SetSelect(0);
    EXPECT_EQ(second.mSelectIdx, 0);
    // Leaving the child clears the highlight in the parent too.
    second.MouseLeave();
    EXPECT_EQ(list.mHiliteIdx, -1);
    EXPECT_EQ(second.mHiliteIdx, -1);
}

TEST_F(ListWidgetTest, RemovingARowKeepsHighlightAndSelectionOnTheirRows)
{
    Fill({L"a", L"b", L"c", L"d"});
    // The field is written directly, which sets up a highlight without a touch.
    list.mHiliteIdx = 2;
    list.SetSelect(3);
    // Taking out row 1 shifts the rows behind it, so the highlight goes from 2 to 1 and the
    // selection from 3 to 2.
    list.RemoveLine(1);
    EXPECT_EQ(list.GetStringAt(list.mHiliteIdx), L"c");
    EXPECT_EQ(list.GetStringAt(list.mSelectIdx), L"d");
    list.RemoveLine(list.GetLineIdx(L"d")); // the selected row itself
    EXPECT_EQ(list.mSelectIdx, -1);
    // The highlighted row lies before the removed one, so its index does not change.
    EXPECT_EQ(list.mHiliteIdx, 1);
    // Missing or out-of-range rows are ignored.
    list.RemoveLine(list.GetLineIdx(L"zz"));
    list.RemoveLine(7);
    EXPECT_EQ(Rows(list), (std::vector<KovaString>{L"a", L"c"}));
    // Colours are kept in a list parallel to the rows and must shrink with it, or later rows would
    // take the wrong colour.
    EXPECT_EQ(list.mLineColors.size(), 2u);
}

TEST_F(ListWidgetTest, ScrollBarFollowsTheRows)
{
    Kova::ScrollbarWidget bar;
    // The bar is attached before Resize so that it receives the page size; afterwards its maximum
    // follows the row count.
    list.mScrollbar = &bar;
    list.mItemHeight = 20;
    list.Resize(0, 0, 100, 100);
    EXPECT_DOUBLE_EQ(bar.mPageSize, 4.6);
    Fill({L"a", L"b", L"c"});
    EXPECT_DOUBLE_EQ(bar.mMaxValue, 3);
    list.RemoveLine(0);
    EXPECT_DOUBLE_EQ(bar.mMaxValue, 2);
    // One wheel step moves the bar's value by 5, and a positive step goes towards the start.
    bar.mValue = 10;
    list.MouseWheel(1);
    EXPECT_DOUBLE_EQ(bar.mValue, 5);
    list.MouseWheel(-1);
    EXPECT_DOUBLE_EQ(bar.mValue, 10);
    EXPECT_EQ(list.GetOptimalWidth(), 6 + 16);
    // Two rows remain, at 20 each, plus the same 8 pixels that the page size leaves out.
    EXPECT_EQ(list.GetOptimalHeight(), 2 * 20 + 8);
}

} // namespace
