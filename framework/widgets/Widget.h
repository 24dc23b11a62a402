// Base class of every screen, dialog and control: visibility, input states, colours, text helpers.
#pragma once

#include <vector>

#include "framework/graphics/Color.h"
#include "framework/util/Common.h"
#include "framework/util/Insets.h"
#include "framework/widgets/KeyCodes.h"
#include "framework/widgets/WidgetContainer.h"

namespace Kova {

// Adds to a tree node what a screen element needs: visibility and input state, handlers for
// pointer, touch, key and focus events, and helpers for colour, text and layout. The traversals in
// WidgetContainer read mVisible and mMouseVisible to decide what is drawn and hit. WidgetManager
// sets mIsOver or mIsDown before it calls the matching enter, leave or touch handler, so an
// override already sees the new state. Positions are relative to the parent, and touches arrive in
// the widget's own coordinates.
class Font;
class Image;

// The pointer position that means no touch is down.
extern const TPoint<int> NO_TOUCH_MOUSE_POS;

// Each value is a separate bit, so flags can be joined with | for Layout: LAYOUT_BELOW |
// LAYOUT_SAME_WIDTH is 0x201.
enum {
    LAYOUT_SAME_WIDTH = 0x1,
    LAYOUT_SAME_HEIGHT = 0x2,
    LAYOUT_SET_LEFT = 0x10,
    LAYOUT_SET_TOP = 0x20,
    LAYOUT_SET_WIDTH = 0x40,
    LAYOUT_SET_HEIGHT = 0x80,
    LAYOUT_ABOVE = 0x100,
    LAYOUT_BELOW = 0x200,
    LAYOUT_RIGHT_OF = 0x400,
    LAYOUT_LEFT_OF = 0x800,
    LAYOUT_ALIGN_LEFT = 0x1000,
    LAYOUT_ALIGN_RIGHT = 0x2000,
    LAYOUT_ALIGN_TOP = 0x4000,
    LAYOUT_ALIGN_BOTTOM = 0x8000,
    LAYOUT_GROW_TO_RIGHT = 0x10000,
    LAYOUT_GROW_TO_LEFT = 0x20000,
    LAYOUT_GROW_TO_TOP = 0x40000,
    LAYOUT_GROW_TO_BOTTOM = 0x80000,
    LAYOUT_CENTER_H = 0x100000,
    LAYOUT_CENTER_V = 0x200000,
};

class Widget : public WidgetContainer {
public:
    // When false, the widget and its whole subtree are neither drawn nor hit-tested; updates still
    // run.
    bool mVisible = true;
    // When false, the widget itself cannot be hit, but its children still can.
    bool mMouseVisible = true;
    // A disabled widget still takes the hit: the manager's HitTest then returns null instead of
    // looking at what lies beneath.
    bool mDisabled = false;
    bool mHasFocus = false;
    bool mIsDown = false;
    bool mIsOver = false;
    bool mHasTransparencies = false;
    std::vector<Color> mColors;
    Insets mMouseInsets;
    bool mShowFingerOnHover = false;
    bool mWantsFocus = false;
    Widget* mTabPrev = nullptr;
    Widget* mTabNext = nullptr;

    static bool mWriteColoredString;

    Widget();
    ~Widget() override;

    virtual void OrderInManagerChanged();
    virtual void SetVisible(bool visible);
    // The row type picks the overload: rows of three ints come here, rows of four go to the next
    // one.
    virtual void SetColors(int (*rows)[3], int count);
    virtual void SetColors(int (*rows)[4], int count);
    virtual void SetColor(int index, const Color& color);
    virtual const Color& GetColor(int index);
    virtual Color GetColor(int index, const Color& fallback);
    virtual void SetDisabled(bool disabled);
    virtual void ShowFinger(bool on);
    virtual void Resize(int x, int y, int width, int height);
    virtual void Resize(const TRect<int>& rect);
    virtual void Move(int x, int y);
    virtual bool WantsFocus();
    virtual void DrawOverlay(Graphics* g);
    // The manager calls this overload when it draws deferred overlays, lowest priority first.
    virtual void DrawOverlay(Graphics* g, int priority);
    virtual void GotFocus();
    virtual void LostFocus();
    virtual void KeyChar(wchar_t ch);
    virtual void KeyDown(KeyCode key);
    virtual void KeyUp(KeyCode key);
    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual void MouseMove(int x, int y);
    virtual void MouseDown(int x, int y, int clickCount);
    virtual void MouseDown(int x, int y, int button, int clickCount);
    virtual void MouseUp(int x, int y, int clickCount);
    virtual void MouseUp(int x, int y, int button, int clickCount);
    virtual void MouseDrag(int x, int y);
    virtual void MouseWheel(int delta);
    virtual void TouchBegan(_Touch* touch);
    virtual void TouchMoved(_Touch* touch);
    virtual void TouchEnded(_Touch* touch);
    virtual void TouchesCanceled();
    // Takes local coordinates. Returning false lets the point fall through to the siblings below.
    virtual bool IsPointVisible(int x, int y);
    virtual TRect<int> WriteCenteredLine(Graphics* g, int y, const KovaString& line);
    virtual TRect<int> WriteCenteredLine(Graphics* g, int y, const KovaString& line, Color color,
                                         Color shadowColor, const TPoint<int>& shadowOffset);
    virtual int WriteString(Graphics* g, const KovaString& text, int x, int y, int width,
                            int justification, bool draw, int offset, int length);
    virtual int WriteWordWrapped(Graphics* g, const TRect<int>& rect, const KovaString& line,
                                 int lineSpacing, int justification);
    virtual int GetWordWrappedHeight(Graphics* g, int width, const KovaString& line,
                                     int lineSpacing);
    virtual int GetNumDigits(int number);
    virtual void WriteNumberFromStrip(Graphics* g, int number, int x, int y, Image* strip,
                                      int spacing);
    virtual bool Contains(int x, int y);
    // The hit test compares this with a point in the parent's coordinates, so an override must not
    // return a rectangle based at the widget's own origin.
    virtual TRect<int> GetInsetRect();

    int Left() { return mX; }
    int Top() { return mY; }
    int Width() { return mWidth; }
    int Height() { return mHeight; }

    void Layout(int layoutFlags, Widget* relativeTo, int leftPad = 0, int topPad = 0,
                int widthPad = 0, int heightPad = 0);
    void DeferOverlay(int priority = 0);
    // RemoveWidget calls this while the widget is still in its parent's list and mParent is still
    // set.
    void WidgetRemovedHelper();
};

} // namespace Kova
