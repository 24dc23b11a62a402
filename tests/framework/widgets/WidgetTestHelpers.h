// Small fixtures for the widget tests: a fixed-pitch font, widgets that log their calls, and a
// button listener that records what it was told.
#pragma once

#include <string>
#include <vector>

#include "framework/ios/KovaAppBridge.h"
#include "framework/text/Font.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"

namespace widgettest {

// Every character is 6 wide; ascent 10, height 14, line spacing 16. Draws nothing; counts copies
// and keeps track of how many of its kind are alive, so that tests see use-after-free and leaks.
class TestFont : public Kova::Font {
public:
    // Counts the TestFont objects alive in the whole process. Nothing here resets it, so compare
    // it with the value at the start of a test.
    static inline int sLive = 0;
    int mCharWidth = 6;

    TestFont()
    {
        // The line spacing of 16 is the height of 14 plus the offset of 2.
        mAscent = 10;
        mHeight = 14;
        mLineSpacingOffset = 2;
        sLive++;
    }
    // Written out because the implicit copy constructor would not add to sLive, while the
    // destructor would still take one off for the copy.
    TestFont(const TestFont& other)
        : Kova::Font(other)
        , mCharWidth(other.mCharWidth)
    {
        sLive++;
    }
    ~TestFont() override { sLive--; }

    int StringWidth(const KovaString& text) override
    {
        // There is no kerning: "abc" is 3 x 6 = 18 wide and an empty text is 0.
        return static_cast<int>(text.size()) * mCharWidth;
    }
    // Goes through the copy constructor, so the copy is counted and keeps a changed mCharWidth.
    // The caller owns it.
    Kova::Font* Duplicate() override { return new TestFont(*this); }
};

// A widget that appends "name:Event" lines to a shared log.
class LogWidget : public Kova::Widget {
public:
    std::string mName;
    // Not owned. It may be null, and then Note() drops the line; otherwise it must outlive the
    // widget. Widgets that share one log show the order of calls between them.
    std::vector<std::string>* mLog;
    // The positions are kept here because the "Down", "Drag" and "Up" lines carry none.
    std::vector<std::pair<int, int>> mDowns, mDrags, mUps;

    LogWidget(const std::string& name, std::vector<std::string>* log, int x = 0, int y = 0,
              int w = 0, int h = 0)
        : mName(name)
        , mLog(log)
    {
        Resize(x, y, w, h);
    }

    void Note(const std::string& what)
    {
        if (mLog != nullptr)
            mLog->push_back(mName + ":" + what);
    }
    void Update() override
    {
        Widget::Update();
        Note("Update");
    }
    // The mouse and touch handlers only record and do not call Widget's versions, unlike Update()
    // and the two focus handlers.
    void MouseEnter() override { Note("Enter"); }
    void MouseLeave() override { Note("Leave"); }
    void MouseMove(int x, int y) override
    {
        Note("Move(" + std::to_string(x) + "," + std::to_string(y) + ")");
    }
    void MouseDown(int x, int y, int, int) override
    {
        mDowns.emplace_back(x, y);
        Note("Down");
    }
    void MouseUp(int x, int y, int, int) override
    {
        mUps.emplace_back(x, y);
        Note("Up");
    }
    void MouseDrag(int x, int y) override
    {
        mDrags.emplace_back(x, y);
        Note("Drag");
    }
    void GotFocus() override
    {
        // Widget's own focus handling still runs, and the line is logged after it.
        Widget::GotFocus();
        Note("GotFocus");
    }
    void LostFocus() override
    {
        Widget::LostFocus();
        Note("LostFocus");
    }
    void TouchesCanceled() override { Note("Canceled"); }
};

// Keeps the calls as text in the order they came. Down ticks are only counted, so they put no
// entries between the others.
class RecordingButtonListener : public Kova::ButtonListener {
public:
    std::vector<std::string> mEvents;
    int mTicks = 0;

    void ButtonPress(int id) override { mEvents.push_back("Press(" + std::to_string(id) + ")"); }
    void ButtonPress(int id, int clickCount) override
    {
        mEvents.push_back("Press(" + std::to_string(id) + "," + std::to_string(clickCount) + ")");
        // The entry is already stored when the base version runs, so whatever that calls in turn
        // is recorded after it.
        Kova::ButtonListener::ButtonPress(id, clickCount);
    }
    void ButtonDepress(int id) override
    {
        mEvents.push_back("Depress(" + std::to_string(id) + ")");
    }
    void ButtonDownTick(int) override { mTicks++; }
    void ButtonMouseEnter(int id) override
    {
        mEvents.push_back("Enter(" + std::to_string(id) + ")");
    }
    void ButtonMouseLeave(int id) override
    {
        mEvents.push_back("Leave(" + std::to_string(id) + ")");
    }
    void ButtonMouseMove(int id, int, int) override
    {
        mEvents.push_back("Move(" + std::to_string(id) + ")");
    }
};

// The previous position equals the current one, so the touch has not moved. Fields not set here
// are zero.
inline _Touch MakeTouch(float x, float y, int phase = 0)
{
    _Touch t{};
    t.x = x;
    t.y = y;
    t.prevX = x;
    t.prevY = y;
    t.tapCount = 1;
    t.phase = phase;
    return t;
}

} // namespace widgettest
