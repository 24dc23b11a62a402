// A box of text lines in one font, with a highlighted and a selected row; lists can be linked
// side by side into the columns of one table that move together.
#pragma once

#include <vector>

#include "framework/widgets/ScrollbarWidget.h"

namespace Kova {

// Receives row clicks, highlight changes and the closing of a list, each with the id of the list
// concerned, through hooks that do nothing unless overridden. ListWidget calls them from its mouse
// handlers and on leaving its manager, and it takes its scroll position as a ScrollListener.
class ListListener {
public:
    virtual ~ListListener() = default;
    virtual void ListClicked(int id, int index, int clickCount)
    {
        (void)id;
        (void)index;
        (void)clickCount;
    }
    virtual void ListClosed(int id) { (void)id; }
    virtual void ListHiliteChanged(int id, int oldIndex, int newIndex)
    {
        (void)id;
        (void)oldIndex;
        (void)newIndex;
    }
};

class ListWidget : public Widget, public ScrollListener {
public:
    int32_t mId;
    Font* mFont;
    ScrollbarWidget* mScrollbar = nullptr;
    // 0 aligns left, 1 centres, and other values align right.
    int32_t mJustify = 0;
    std::vector<KovaString> mLines;
    // One entry per row of mLines; both vectors must change together.
    std::vector<Color> mLineColors;
    // First visible row; the fraction is the part of it scrolled off the top.
    double mPosition = 0;
    double mPageSize = 0;
    // -1 means no row, here and in mSelectIdx.
    int32_t mHiliteIdx = -1;
    int32_t mSelectIdx = -1;
    ListListener* mListener;
    // Links must agree in both directions, since the chain is found by climbing parents and then
    // following children.
    ListWidget* mParentList = nullptr;
    ListWidget* mChildList = nullptr;
    bool mSortChildFirst = false;
    bool mDrawOutline = true;
    // Shorter sort keys are filled with leading zeros to this width; 0 turns padding off.
    int32_t mSortPadWidth = 0;
    // Row height in pixels, or -1 to use the font's height.
    int32_t mItemHeight;
    bool mHiliteBackground = false;

    ListWidget(int id, Font* font, ListListener* listener);
    ~ListWidget() override;

    virtual KovaString GetSortKey(int index);
    virtual void Sort(bool ascending);
    virtual KovaString GetStringAt(int index);
    virtual int AddLine(const KovaString& line, bool sorted);
    virtual void SetLine(int index, const KovaString& line);
    virtual int GetLineCount();
    virtual int GetLineIdx(const KovaString& line);
    virtual void SetColor(const KovaString& line, const Color& color);
    virtual void SetLineColor(int index, const Color& color);
    virtual void RemoveLine(int index);
    virtual void RemoveAll();
    virtual int GetOptimalWidth();
    virtual int GetOptimalHeight();
    void ScrollPosition(int id, double position) override;
    virtual void SetSelect(int index);

    void RemovedFromManager(WidgetManager* manager) override;
    void Draw(Graphics* g) override;
    void OrderInManagerChanged() override;
    void SetColor(int index, const Color& color) override;
    void Resize(int x, int y, int width, int height) override;
    void Resize(const TRect<int>& rect) override { Widget::Resize(rect); }
    void MouseLeave() override;
    void MouseDown(int x, int y, int clickCount) override;
    // Overriding one MouseDown overload would hide the other in this class, so both are declared.
    void MouseDown(int x, int y, int button, int clickCount) override
    {
        Widget::MouseDown(x, y, button, clickCount);
    }
    void MouseWheel(int delta) override;

private:
    // The lists of this one's table, from the head.
    std::vector<ListWidget*> Chain();
    int RowHeight();
};

} // namespace Kova
