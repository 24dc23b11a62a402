// The list widget: rows, linked columns, sorting, highlight and line-based scrolling.
#include "framework/widgets/ListWidget.h"

#include <algorithm>
#include <cmath>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"
#include "framework/widgets/WidgetManager.h"

namespace Kova {

namespace {

// Stores rows as parallel vectors of text and colour and keeps linked columns in step by walking
// the chain for each insertion, removal, sort, selection or highlight change. Positions and page
// sizes are counted in rows, with fractions, and Draw and MouseDown turn them into pixels through
// RowHeight and a 4-pixel margin. Text is set per column: AddLine puts a placeholder in the other
// columns, which SetLine then fills. The scrollbar's maximum follows the row count of the list on
// which the change was called.
int gListWidgetColors[6][3] = {
    {255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {0, 192, 0}, {0, 0, 128}, {255, 255, 255},
};

// After a row is gone, an index that pointed at it points at nothing and later ones move up.
void ShiftForRemoval(int32_t* index, int removed)
{
    if (*index == removed)
        *index = -1;
    else if (*index > removed)
        --*index;
}

} // namespace

// The row height is taken from the font once, here; without a font it stays -1 and RowHeight
// measures on demand.
ListWidget::ListWidget(int id, Font* font, ListListener* listener)
    : mId(id)
    , mFont(font)
    , mListener(listener)
    , mItemHeight(font != nullptr ? font->GetHeight() : -1)
{
    SetColors(gListWidgetColors, 6);
}

ListWidget::~ListWidget() = default;

// Climbs to the head through mParentList, then collects downwards through mChildList, so the
// result is the same whichever column is asked. An unlinked list yields just itself.
std::vector<ListWidget*> ListWidget::Chain()
{
    ListWidget* head = this;
    // Bounded walks, so that a mislinked table cannot loop forever.
    for (int guard = 0; head->mParentList != nullptr && guard < 1024; ++guard)
        head = head->mParentList;
    std::vector<ListWidget*> chain;
    for (ListWidget* l = head; l != nullptr && chain.size() < 1024; l = l->mChildList)
        chain.push_back(l);
    return chain;
}

int ListWidget::RowHeight()
{
    if (mItemHeight != -1)
        return mItemHeight;
    return mFont != nullptr ? mFont->GetHeight() : 0;
}

// Builds the key from this column and those below it, never from its parents. Padding makes
// numbers sort by value: with mSortPadWidth 3, "7" becomes "007" and comes before "012". An index
// outside this column adds nothing to the key.
KovaString ListWidget::GetSortKey(int index)
{
    KovaString key;
    if (index >= 0 && index < GetLineCount()) {
        key = mLines[static_cast<size_t>(index)];
        if (static_cast<int>(key.size()) < mSortPadWidth)
            key.insert(0, static_cast<size_t>(mSortPadWidth) - key.size(), L'0');
    }
    if (mChildList != nullptr)
        return mSortChildFirst ? mChildList->GetSortKey(index) + key
                               : key + mChildList->GetSortKey(index);
    return key;
}

// Sorts a list of row numbers by keys computed once beforehand, then rebuilds the columns in that
// order. The key starts at the list it is called on, but the whole chain is reordered, so calling
// it on a child sorts the table by that child's column.
void ListWidget::Sort(bool ascending)
{
    const int n = GetLineCount();
    std::vector<int> index(static_cast<size_t>(n));
    std::vector<KovaString> keys(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        index[static_cast<size_t>(k)] = k;
        keys[static_cast<size_t>(k)] = GetSortKey(k);
    }
    // Each pass carries the last key in order up to position p. Ascending, the keys c, a, b end as
    // a, b, c with the row numbers 1, 2, 0. Equal keys are not swapped, so ties keep their earlier
    // order.
    for (int p = n - 1; p >= 1; --p) {
        for (int j = 0; j < p; ++j) {
            const KovaString& a = keys[static_cast<size_t>(j)];
            const KovaString& b = keys[static_cast<size_t>(j) + 1];
            if (ascending ? (b < a) : (a < b)) {
                std::swap(keys[static_cast<size_t>(j)], keys[static_cast<size_t>(j) + 1]);
                std::swap(index[static_cast<size_t>(j)], index[static_cast<size_t>(j) + 1]);
            }
        }
    }
    for (ListWidget* l : Chain()) {
        std::vector<KovaString> lines;
        std::vector<Color> colors;
        for (int i : index) {
            // A column with fewer rows than the sorted one skips the row numbers it lacks.
            if (i < static_cast<int>(l->mLines.size())) {
                lines.push_back(l->mLines[static_cast<size_t>(i)]);
                colors.push_back(l->mLineColors[static_cast<size_t>(i)]);
            }
        }
        l->mLines.swap(lines);
        l->mLineColors.swap(colors);
        l->MarkDirty();
    }
}

KovaString ListWidget::GetStringAt(int index)
{
    if (index < 0 || index >= GetLineCount())
        return KovaString();
    return mLines[static_cast<size_t>(index)];
}

// Returns the row where the line went. A sorted insertion stops before the first greater line, so
// it relies on the rows being in ascending order already, and an equal line goes after its twins.
int ListWidget::AddLine(const KovaString& line, bool sorted)
{
    int at = GetLineCount();
    if (sorted) {
        for (int i = 0; i < GetLineCount(); ++i) {
            if (line < mLines[static_cast<size_t>(i)]) {
                at = i;
                break;
            }
        }
    }
    const Color color = GetColor(2);
    for (ListWidget* l : Chain()) {
        // A shorter column gets its placeholder at its end instead of an insertion past it.
        const size_t pos = std::min(static_cast<size_t>(at), l->mLines.size());
        l->mLines.insert(l->mLines.begin() + static_cast<std::ptrdiff_t>(pos),
                         l == this ? line : KovaString(L"-"));
        l->mLineColors.insert(l->mLineColors.begin() + static_cast<std::ptrdiff_t>(pos), color);
        l->MarkDirty();
    }
    if (mScrollbar != nullptr)
        mScrollbar->SetMaxValue(GetLineCount());
    return at;
}

void ListWidget::SetLine(int index, const KovaString& line)
{
    if (index < 0 || index >= GetLineCount())
        return;
    mLines[static_cast<size_t>(index)] = line;
    MarkDirty();
}

int ListWidget::GetLineCount() { return static_cast<int>(mLines.size()); }

int ListWidget::GetLineIdx(const KovaString& line)
{
    for (size_t i = 0; i < mLines.size(); ++i)
        if (mLines[i] == line)
            return static_cast<int>(i);
    return -1;
}

// Recolours the first row with this text; when there is none, the index is -1 and SetLineColor
// ignores it.
void ListWidget::SetColor(const KovaString& line, const Color& color)
{
    SetLineColor(GetLineIdx(line), color);
}

// Changes an entry of the widget's palette, not a row; SetLineColor is the one for rows.
void ListWidget::SetColor(int index, const Color& color) { Widget::SetColor(index, color); }

void ListWidget::SetLineColor(int index, const Color& color)
{
    if (index < 0 || index >= GetLineCount())
        return;
    for (ListWidget* l : Chain()) {
        if (index < static_cast<int>(l->mLineColors.size()))
            l->mLineColors[static_cast<size_t>(index)] = color;
        l->MarkDirty();
    }
}

void ListWidget::RemoveLine(int index)
{
    if (index < 0 || index >= GetLineCount())
        return;
    for (ListWidget* l : Chain()) {
        if (index < static_cast<int>(l->mLines.size())) {
            // Text and colour must go together, because Draw reads both with the same row index.
            l->mLines.erase(l->mLines.begin() + index);
            l->mLineColors.erase(l->mLineColors.begin() + index);
        }
        // Left alone, the indices would point past the end or at the next row.
        ShiftForRemoval(&l->mHiliteIdx, index);
        ShiftForRemoval(&l->mSelectIdx, index);
        l->MarkDirty();
    }
    if (mScrollbar != nullptr)
        mScrollbar->SetMaxValue(GetLineCount());
}

// Resets highlight and selection in the whole chain without calling ListHiliteChanged.
void ListWidget::RemoveAll()
{
    for (ListWidget* l : Chain()) {
        l->mLines.clear();
        l->mLineColors.clear();
        l->mHiliteIdx = -1;
        l->mSelectIdx = -1;
        l->MarkDirty();
    }
    if (mScrollbar != nullptr)
        mScrollbar->SetMaxValue(GetLineCount());
}

int ListWidget::GetOptimalWidth()
{
    int widest = 0;
    if (mFont != nullptr)
        for (const KovaString& line : mLines)
            widest = std::max(widest, mFont->StringWidth(line));
    return widest + 16;
}

// The extra 8 pixels are the margins of 4 above and below: three rows of 20 need 68.
int ListWidget::GetOptimalHeight() { return RowHeight() * GetLineCount() + 8; }

// Travels only downwards, so the head must receive it for the whole table to scroll; columns above
// the receiver keep their position.
void ListWidget::ScrollPosition(int id, double position)
{
    if (mChildList != nullptr)
        mChildList->ScrollPosition(id, position);
    mPosition = position;
    MarkDirty();
}

// The index is not checked: one that matches no row, such as -1, simply shows no selection.
void ListWidget::SetSelect(int index)
{
    for (ListWidget* l : Chain()) {
        l->mSelectIdx = index;
        l->MarkDirty();
    }
}

void ListWidget::RemovedFromManager(WidgetManager* manager)
{
    Widget::RemovedFromManager(manager);
    if (mListener != nullptr)
        mListener->ListClosed(mId);
}

// Once this list has moved in the order, its child and scrollbar are put back in front of it. The
// application's widget manager is preferred, and the list's own is the fallback.
void ListWidget::OrderInManagerChanged()
{
    Widget::OrderInManagerChanged();
    WidgetManager* manager = gKovaAppBase != nullptr && gKovaAppBase->mWidgetManager != nullptr
                                 ? gKovaAppBase->mWidgetManager
                                 : mWidgetManager;
    if (manager == nullptr)
        return;
    if (mChildList != nullptr)
        manager->PutInfront(mChildList, this);
    if (mScrollbar != nullptr)
        manager->PutInfront(mScrollbar, this);
}

void ListWidget::Resize(int x, int y, int width, int height)
{
    Widget::Resize(x, y, width, height);
    const int h0 = RowHeight();
    // Rows that fit between the margins, fraction included: a height of 118 with rows of 20 gives
    // 110 / 20 = 5.5. A box too low for more than one row counts as a page of 1.
    mPageSize = (h0 > 0 && h0 + 8 < height) ? (height - 8) / static_cast<double>(h0) : 1.0;
    if (mScrollbar != nullptr)
        mScrollbar->SetPageSize(mPageSize);
}

void ListWidget::MouseLeave()
{
    for (ListWidget* l : Chain()) {
        const int old = l->mHiliteIdx;
        l->mHiliteIdx = -1;
        // Columns that had no highlight stay silent.
        if (old != -1 && l->mListener != nullptr)
            l->mListener->ListHiliteChanged(l->mId, old, -1);
        l->MarkDirty();
    }
}

void ListWidget::MouseDown(int, int y, int clickCount)
{
    const int h0 = RowHeight();
    int row = -1;
    if (h0 > 0) {
        // At position 2.5 with rows of 20, y = 50 gives 2.3 + 2.5 = 4.8, so row 4. Truncation goes
        // towards zero, so at position 0 a click in the top margin still hits row 0.
        row = static_cast<int>(std::trunc((y - 4) / static_cast<double>(h0) + mPosition));
        if (row < 0 || row >= GetLineCount())
            row = -1;
    }
    if (row != mHiliteIdx) {
        for (ListWidget* l : Chain()) {
            const int old = l->mHiliteIdx;
            l->mHiliteIdx = row;
            if (old != row && l->mListener != nullptr)
                l->mListener->ListHiliteChanged(l->mId, old, row);
            l->MarkDirty();
        }
    }
    // Highlight changes go to the listener of each affected column, but the click itself goes only
    // to the listener of the column that was hit.
    if (mHiliteIdx != -1 && mListener != nullptr)
        mListener->ListClicked(mId, mHiliteIdx, clickCount);
}

void ListWidget::MouseWheel(int delta)
{
    if (mScrollbar == nullptr || delta == 0)
        return;
    // A positive delta moves five rows towards the start.
    mScrollbar->SetValue(mScrollbar->mValue + (delta > 0 ? -5 : 5));
}

void ListWidget::Draw(Graphics* g)
{
    g->SetColor(GetColor(0));
    g->FillRect(0, 0, mWidth, mHeight);
    if (mFont != nullptr) {
        // Two copies of the context carry separate clips: text stays inside the margins while the
        // row band spans the full width. The outline is drawn later through the original,
        // unclipped by either.
        Graphics text(*g);
        text.ClipRect(4, 4, mWidth - 8, mHeight - 8);
        text.SetFont(mFont);
        Graphics band(*g);
        band.ClipRect(0, 4, mWidth, mHeight - 8);
        const int h0 = RowHeight();
        const int offset = mItemHeight != -1 ? (mItemHeight - mFont->GetHeight()) / 2 : 0;
        const int first = static_cast<int>(mPosition);
        // One row more than the whole page is included, so rows cut by the top and bottom edges
        // are drawn: position 2.5 with a page of 5 covers rows 2 to 8.
        const int last = std::min(first + static_cast<int>(mPageSize) + 1, GetLineCount() - 1);
        for (int i = std::max(first, 0); i <= last; ++i) {
            const int y = static_cast<int>((i - mPosition) * h0) + 4;
            if (i == mSelectIdx || (i == mHiliteIdx && mHiliteBackground)) {
                band.SetColor(GetColor(4));
                band.FillRect(0, y, mWidth, h0);
            }
            // Highlight beats selection, and selection beats the row's own colour. The size check
            // lets a palette without a sixth entry keep the row colour.
            Color color = mLineColors[static_cast<size_t>(i)];
            if (i == mHiliteIdx)
                color = GetColor(3);
            else if (i == mSelectIdx && mColors.size() > 5)
                color = GetColor(5);
            const KovaString& line = mLines[static_cast<size_t>(i)];
            const int width = mFont->StringWidth(line);
            const int x = mJustify == 0   ? 4
                          : mJustify == 1 ? (mWidth - width) / 2
                                          : mWidth - width - 4;
            text.SetColor(color);
            text.DrawString(line, x, y + offset + mFont->GetAscent());
        }
    }
    if (mDrawOutline) {
        g->SetColor(GetColor(1));
        g->DrawRect(0, 0, mWidth - 1, mHeight - 1);
    }
}

} // namespace Kova
