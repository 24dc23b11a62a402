// The board's one on-screen message at a time: tutorial advice, refusals, wave announcements,
// level titles and the huge-wave banner. Its style fixes both how long it stays and its look.
#pragma once

#include <cstdint>

#include "framework/util/Common.h"

class TurvApp;

namespace Kova {
class Font;
class Graphics;
class Image;
} // namespace Kova

// A message's style fixes how long it stays and its look (place, band behind the text, colour,
// pulse); styles of one look differ in how long they stay.
enum MessageStyle : int32_t {
    // The neutral style, also the style after a message ends.
    MESSAGE_STYLE_NONE = 0,
    MESSAGE_STYLE_ADVICE = 1,
    MESSAGE_STYLE_TUTORIAL_LEVEL_1 = 2, // stays until cleared
    MESSAGE_STYLE_TUTORIAL_LEVEL_2 = 3,
    MESSAGE_STYLE_TUTORIAL_LEVEL_2_REMINDER = 4,
    MESSAGE_STYLE_TUTORIAL_LEVEL_2_STAYS = 5, // stays until cleared
    // The lower, narrower band: hints and refusals.
    MESSAGE_STYLE_HINT_LONG = 6,
    MESSAGE_STYLE_HINT = 7,
    MESSAGE_STYLE_HINT_STAYS = 8, // stays until cleared
    MESSAGE_STYLE_MODE_ADVICE = 9,
    MESSAGE_STYLE_UNLOCKED = 10,
    MESSAGE_STYLE_ADVICE_LONG_SPARE = 11,
    MESSAGE_STYLE_ADVICE_LONG = 12,
    MESSAGE_STYLE_LAST_STAND = 13,
    // No band, fades out at the end, the survival flag count underneath.
    MESSAGE_STYLE_HOUSE_BANNER = 14,
    // No text: the huge-wave image instead.
    MESSAGE_STYLE_HUGE_WAVE = 15,
    // Placed by the slot machine's layout.
    MESSAGE_STYLE_SLOT_MACHINE = 16,
    MESSAGE_STYLE_ZEN_GARDEN_TUTORIAL = 17,
    // Draws the message image beside the text.
    MESSAGE_STYLE_IMAGE = 18,
    MESSAGE_STYLE_RAISED_LONG = 19,
    MESSAGE_STYLE_ZEN_GARDEN_NEED = 20,
};

class MessageWidget {
public:
    // A countdown of this value never runs out: the message stays until it is cleared.
    static constexpr int kUntilCleared = 10000;
    // The label field of the saved battle holds this many characters and its terminator.
    static constexpr size_t kMaxLabelChars = 127;
    static constexpr int kNumStyles = 21;
    // The slot machine's line: how far above the machine's frame it ends, and its plate's
    // margin about it (units of the small screen).
    static constexpr int kSlotLineGap = 3;
    static constexpr int kSlotLinePad = 4;

    TurvApp* mApp;
    KovaString mLabel;
    // The countdown the current message started with.
    int mDisplayTime = 0;
    // Update steps left: 1..9999 counts down, kUntilCleared stays, 0 or less shows nothing.
    int mDuration = 0;
    int mMessageStyle = MESSAGE_STYLE_NONE;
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
