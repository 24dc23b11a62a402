// Base widget behaviour: state setters, colour table, mouse calls from touches, text helpers, layout.
#include "framework/widgets/Widget.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "framework/widgets/WidgetManager.h"

namespace Kova {

// Gives widgets their default behaviour, keeping geometry, visibility and colours locally and
// telling the WidgetManager about changes when there is one. A touch is cut to whole pixels and
// passed to the mouse handlers; for press and release the three-argument form decodes a button and
// calls the four-argument one, so a subclass may override either level. Move, the rectangle
// overload and Layout all end in the four-number Resize, which makes it the one place to catch
// geometry changes. WidgetRemovedHelper detaches a whole subtree from the manager, after which the
// null checks on mWidgetManager apply.
const TPoint<int> NO_TOUCH_MOUSE_POS(-1, -1);

// Static, so one switch covers all widgets; WriteString and WriteWordWrapped lend it to the
// Graphics for the length of a call.
bool Widget::mWriteColoredString = true;

Widget::Widget() {}

Widget::~Widget()
{
    // Callers remove widgets before deleting them; one that forgot must not stay in the tree.
    if (mParent != nullptr)
        mParent->RemoveWidget(this);
}

void Widget::OrderInManagerChanged() {}

void Widget::SetVisible(bool visible)
{
    if (mVisible == visible)
        return;
    mVisible = visible;
    if (mWidgetManager != nullptr)
        mWidgetManager->RehupMouse();
}

void Widget::SetColors(int (*rows)[3], int count)
{
    // Clearing first drops the entries of an earlier, longer table, so their indices read as the
    // fallback again.
    mColors.clear();
    for (int i = 0; i < count; i++)
        SetColor(i, Color(rows[i][0], rows[i][1], rows[i][2]));
}

void Widget::SetColors(int (*rows)[4], int count)
{
    mColors.clear();
    for (int i = 0; i < count; i++)
        SetColor(i, Color(rows[i][0], rows[i][1], rows[i][2], rows[i][3]));
}

void Widget::SetColor(int index, const Color& color)
{
    if (index < 0)
        return;
    // Grows the table to reach the index and fills the gap with default colours: setting index 4
    // on an empty table makes five entries. GetColor with a fallback then returns the default
    // colour for 0 to 3, not the fallback.
    if (static_cast<size_t>(index) >= mColors.size())
        mColors.resize(static_cast<size_t>(index) + 1, Color());
    mColors[static_cast<size_t>(index)] = color;
}

const Color& Widget::GetColor(int index)
{
    // Static because it is returned by reference. A reference into mColors, by contrast, holds
    // only until the table is next cleared or grown.
    static const Color kBlack;
    if (index < 0 || static_cast<size_t>(index) >= mColors.size())
        return kBlack;
    return mColors[static_cast<size_t>(index)];
}

Color Widget::GetColor(int index, const Color& fallback)
{
    if (index < 0 || static_cast<size_t>(index) >= mColors.size())
        return fallback;
    return mColors[static_cast<size_t>(index)];
}

void Widget::SetDisabled(bool disabled)
{
    if (mDisabled == disabled)
        return;
    mDisabled = disabled;
    if (mWidgetManager == nullptr)
        return;
    if (disabled) {
        // The mouse may be resting over the widget with no new event on its way, so enabling
        // replays the last known position through the manager.
        mWidgetManager->DisableWidget(this);
    } else if (Contains(mWidgetManager->mLastMouseX, mWidgetManager->mLastMouseY)) {
        mWidgetManager->MousePosition(mWidgetManager->mLastMouseX, mWidgetManager->mLastMouseY);
    }
}

void Widget::ShowFinger(bool) {}

void Widget::Resize(int x, int y, int width, int height)
{
    // An unchanged rectangle stops here, which spares RehupMouse when a layout is simply repeated.
    if (mX == x && mY == y && mWidth == width && mHeight == height)
        return;
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;
    if (mWidgetManager != nullptr)
        mWidgetManager->RehupMouse();
}

void Widget::Resize(const TRect<int>& rect) { Resize(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }

void Widget::Move(int x, int y) { Resize(x, y, mWidth, mHeight); }

bool Widget::WantsFocus() { return mWantsFocus; }

void Widget::DrawOverlay(Graphics*) {}

void Widget::DrawOverlay(Graphics* g, int) { DrawOverlay(g); }

void Widget::GotFocus() { mHasFocus = true; }

void Widget::LostFocus() { mHasFocus = false; }

void Widget::KeyChar(wchar_t) {}

void Widget::KeyDown(KeyCode key)
{
    if (key != KEYCODE_TAB || mWidgetManager == nullptr)
        return;
    // Shift reverses the direction. Where no neighbour is linked, the focus stays where it is.
    Widget* next = mWidgetManager->mKeyDown[KEYCODE_SHIFT] ? mTabPrev : mTabNext;
    if (next != nullptr)
        mWidgetManager->SetFocus(next);
}

void Widget::KeyUp(KeyCode) {}

void Widget::MouseEnter() {}

void Widget::MouseLeave() {}

void Widget::MouseMove(int, int) {}

void Widget::MouseDown(int x, int y, int clickCount)
{
    // The click count also carries the button: 3 means one click of button 2, a negative count
    // means button 1, and the rest go to button 0. So -2 becomes button 1 with 2 clicks, and a
    // triple click of button 0 cannot be expressed this way. MouseUp must decode it the same way.
    if (clickCount == 3)
        MouseDown(x, y, 2, 1);
    else if (clickCount < 0)
        MouseDown(x, y, 1, -clickCount);
    else
        MouseDown(x, y, 0, clickCount);
}

void Widget::MouseDown(int, int, int, int) {}

void Widget::MouseUp(int x, int y, int clickCount)
{
    if (clickCount == 3)
        MouseUp(x, y, 2, 1);
    else if (clickCount < 0)
        MouseUp(x, y, 1, -clickCount);
    else
        MouseUp(x, y, 0, clickCount);
}

void Widget::MouseUp(int, int, int, int) {}

void Widget::MouseDrag(int, int) {}

void Widget::MouseWheel(int) {}

void Widget::TouchBegan(_Touch* touch)
{
    MouseDown(static_cast<int>(touch->x), static_cast<int>(touch->y), 1);
}

void Widget::TouchMoved(_Touch* touch)
{
    MouseDrag(static_cast<int>(touch->x), static_cast<int>(touch->y));
}

void Widget::TouchEnded(_Touch* touch)
{
    MouseUp(static_cast<int>(touch->x), static_cast<int>(touch->y), 1);
}

void Widget::TouchesCanceled() {}

bool Widget::IsPointVisible(int, int) { return true; }

TRect<int> Widget::WriteCenteredLine(Graphics* g, int y, const KovaString& line)
{
    Font* font = g->GetFont();
    int width = font->StringWidth(line);
    // Centres in the widget's own coordinates; a line wider than the widget gets a negative x and
    // overhangs on both sides.
    int x = (mWidth - width) / 2;
    g->DrawString(line, x, y);
    // The y passed in is the baseline, so the top of the returned box lies one ascent above it.
    return TRect<int>(x, y - font->GetAscent(), width, font->GetHeight());
}

TRect<int> Widget::WriteCenteredLine(Graphics* g, int y, const KovaString& line, Color color,
                                     Color shadowColor, const TPoint<int>& shadowOffset)
{
    Font* font = g->GetFont();
    int width = font->StringWidth(line);
    int x = (mWidth - width) / 2;
    // The shadow goes first so that the text covers it where they overlap.
    g->SetColor(shadowColor);
    g->DrawString(line, x + shadowOffset.mX, y + shadowOffset.mY);
    g->SetColor(color);
    g->DrawString(line, x, y);
    // Returns the box around both text and shadow. An offset of (-2, 3) moves the left edge 2 to
    // the left and widens by 2, while the top stays and the height grows by 3.
    return TRect<int>(
        x + std::min(shadowOffset.mX, 0), y - font->GetAscent() + std::min(shadowOffset.mY, 0),
        width + std::abs(shadowOffset.mX), font->GetHeight() + std::abs(shadowOffset.mY));
}

int Widget::WriteString(Graphics* g, const KovaString& text, int x, int y, int width,
                        int justification, bool draw, int offset, int length)
{
    bool saved = g->mWriteColoredString;
    // The Graphics is shared with other drawing code, so its own flag is put back once the text is
    // written.
    g->mWriteColoredString = mWriteColoredString;
    int result = g->WriteString(text, x, y, width, justification, draw, offset, length, -1);
    g->mWriteColoredString = saved;
    return result;
}

int Widget::WriteWordWrapped(Graphics* g, const TRect<int>& rect, const KovaString& line,
                             int lineSpacing, int justification)
{
    bool saved = g->mWriteColoredString;
    g->mWriteColoredString = mWriteColoredString;
    int result =
        g->WriteWordWrapped(rect, line, lineSpacing, justification, nullptr, -1, nullptr, nullptr);
    g->mWriteColoredString = saved;
    return result;
}

int Widget::GetWordWrappedHeight(Graphics* g, int width, const KovaString& line, int lineSpacing)
{
    return g->GetWordWrappedHeight(width, line, lineSpacing, nullptr, -1);
}

int Widget::GetNumDigits(int number)
{
    int digits = 1;
    // Wider than int because the limit must pass the largest number: for 2000000000 it reaches
    // 10000000000, which would overflow an int. Zero skips the loop and counts as one digit.
    long long limit = 10;
    while (number >= limit) {
        digits++;
        limit *= 10;
    }
    return digits;
}

void Widget::WriteNumberFromStrip(Graphics* g, int number, int x, int y, Image* strip, int spacing)
{
    int digitWidth = strip->GetWidth() / 10;
    int digits = GetNumDigits(number);
    int divisor = 1;
    for (int i = 1; i < digits; i++)
        divisor *= 10;
    for (int i = 0; i < digits; i++) {
        // Takes digits from the left: 305 starts with divisor 100 and yields 3, 0 and 5.
        int digit = (number / divisor) % 10;
        divisor /= 10;
        // Each digit gets a fresh Graphics, so one digit's clip does not narrow the next one's.
        std::unique_ptr<Graphics> clipped(g->Create());
        clipped->ClipRect(x, y, digitWidth, strip->GetHeight());
        // Shifts the strip left until the wanted cell sits in the clip: with cells 12 wide, digit
        // 3 at x = 50 draws the strip at 14, and cell 3 starts at 50.
        clipped->DrawImage(strip, x - digitWidth * digit, y);
        x += digitWidth + spacing;
    }
}

bool Widget::Contains(int x, int y)
{
    // Takes a point in the same space as mX and mY. The right and bottom edges are exclusive, so
    // adjoining widgets never both claim a pixel and an empty widget contains nothing.
    return x >= mX && x < mX + mWidth && y >= mY && y < mY + mHeight;
}

TRect<int> Widget::GetInsetRect()
{
    return TRect<int>(mX + mMouseInsets.mLeft, mY + mMouseInsets.mTop,
                      mWidth - mMouseInsets.mLeft - mMouseInsets.mRight,
                      mHeight - mMouseInsets.mTop - mMouseInsets.mBottom);
}

void Widget::Layout(int flags, Widget* relativeTo, int leftPad, int topPad, int widthPad,
                    int heightPad)
{
    int relLeft = relativeTo->mX;
    int relTop = relativeTo->mY;
    // Children are placed relative to their parent's corner, so the parent counts as being at 0,
    // 0; a sibling's mX and mY can be used as they are.
    if (relativeTo == mParent) {
        relLeft = 0;
        relTop = 0;
    }
    int relWidth = relativeTo->mWidth;
    int relHeight = relativeTo->mHeight;
    int relRight = relLeft + relWidth;
    int relBottom = relTop + relHeight;

    int x = mX, y = mY, w = mWidth, h = mHeight;
    // Rules run in order of bit value, and each sees x, y, w and h as the earlier ones left them.
    // A flag above LAYOUT_CENTER_V would be ignored unless this bound moves too.
    for (int bit = 1; bit <= LAYOUT_CENTER_V; bit <<= 1) {
        if ((flags & bit) == 0)
            continue;
        switch (bit) {
        case LAYOUT_SAME_WIDTH:
            w = relWidth + widthPad;
            break;
        case LAYOUT_SAME_HEIGHT:
            h = relHeight + heightPad;
            break;
        case LAYOUT_SET_LEFT:
            x = leftPad;
            break;
        case LAYOUT_SET_TOP:
            y = topPad;
            break;
        case LAYOUT_SET_WIDTH:
            w = widthPad;
            break;
        case LAYOUT_SET_HEIGHT:
            h = heightPad;
            break;
        case LAYOUT_ABOVE:
            // Uses the height settled so far: a relative top of 100, padding of -5 and height of
            // 30 give y = 65.
            y = relTop + topPad - h;
            break;
        case LAYOUT_BELOW:
            y = relBottom + topPad;
            break;
        case LAYOUT_RIGHT_OF:
            x = relRight + leftPad;
            break;
        case LAYOUT_LEFT_OF:
            x = relLeft + leftPad - w;
            break;
        case LAYOUT_ALIGN_LEFT:
            x = relLeft + leftPad;
            break;
        case LAYOUT_ALIGN_RIGHT:
            x = relRight + leftPad - w;
            break;
        case LAYOUT_ALIGN_TOP:
            y = relTop + topPad;
            break;
        case LAYOUT_ALIGN_BOTTOM:
            y = relBottom + topPad - h;
            break;
        case LAYOUT_GROW_TO_RIGHT:
            // The grow rules keep x or y and change only the size, so the far edge lands on the
            // chosen line: right edge 200, padding -10 and x = 50 give a width of 140.
            w = relRight + widthPad - x;
            break;
        case LAYOUT_GROW_TO_LEFT:
            w = relLeft + widthPad - x;
            break;
        case LAYOUT_GROW_TO_TOP:
            h = relTop + heightPad - y;
            break;
        case LAYOUT_GROW_TO_BOTTOM:
            h = relBottom + heightPad - y;
            break;
        case LAYOUT_CENTER_H:
            x = relLeft + leftPad + (relWidth - w) / 2;
            break;
        case LAYOUT_CENTER_V:
            y = relTop + topPad + (relHeight - h) / 2;
            break;
        default:
            break;
        }
    }
    // Applied once at the end, so an overridden Resize sees only the final rectangle.
    Resize(x, y, w, h);
}

void Widget::DeferOverlay(int priority)
{
    if (mWidgetManager != nullptr)
        mWidgetManager->DeferOverlay(this, priority);
}

void Widget::WidgetRemovedHelper()
{
    WidgetManager* manager = mWidgetManager;
    if (manager == nullptr)
        return;
    // Children go first, while this widget is still attached; a child without a manager returns at
    // once.
    for (Widget* child : mWidgets)
        child->WidgetRemovedHelper();
    manager->DisableWidget(this);
    // Saved modal states may still name this widget as the one to return to; clearing them keeps a
    // pointer to a removed widget from being restored later.
    for (PreModalInfo& info : manager->mPreModalInfoList) {
        if (info.mPrevBaseModalWidget == this)
            info.mPrevBaseModalWidget = nullptr;
        if (info.mPrevFocusWidget == this)
            info.mPrevFocusWidget = nullptr;
    }
    // Called before the pointer is cleared, so an override can still reach the manager through
    // mWidgetManager.
    RemovedFromManager(manager);
    mWidgetManager = nullptr;
}

} // namespace Kova
