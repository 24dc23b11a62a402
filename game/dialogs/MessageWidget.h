// The board's one on-screen message at a time: tutorial advice, refusals, wave announcements,
// level titles and the huge-wave banner. Its style fixes both how long it stays and its look.
#pragma once

#include "framework/util/Common.h"

class TurvApp;

namespace Kova {
class Font;
class Graphics;
class Image;
} // namespace Kova

class MessageWidget {
public:
    // A countdown of this value never runs out: the message stays until it is cleared.
    static constexpr int kUntilCleared = 10000;
    // The label field of the saved battle holds this many characters and its terminator.
    static constexpr size_t kMaxLabelChars = 127;
    static constexpr int kNumStyles = 21;

    TurvApp* mApp;
    KovaString mLabel;
    // The countdown the current message started with.
    int mDisplayTime = 0;
    // Update steps left: 1..9999 counts down, kUntilCleared stays, 0 or less shows nothing.
    int mDuration = 0;
    int mMessageStyle = 0;
    // Not owned; shown with style 18 only.
    Kova::Image* mImage = nullptr;
    // Added to the message's y, in board logic units.
    int mOffsetY = 0;

    explicit MessageWidget(TurvApp* app);

    // Shows a new message at once, replacing any current one. A style outside 1..20 keeps the
    // countdown it finds.
    void SetLabel(const KovaString& text, int style, Kova::Image* image);
    void SetOffsetY(int offsetY);
    // Nothing is shown afterwards; the text and style stay.
    void ClearLabel();
    bool IsBeingDisplayed() const { return mDuration > 0; }
    // Counts down only while the application has a board that is not paused.
    void Update();
    // g is the board's graphics context, its origin at the board's position.
    void Draw(Kova::Graphics* g);
    static Kova::Font* GetFont();

    // A style's duration in update steps (kUntilCleared for the lasting ones); -1 for a style
    // outside 1..20, which keeps the countdown it finds.
    static int StyleDuration(int style);

private:
    void DrawHugeWave(Kova::Graphics* g);
};
