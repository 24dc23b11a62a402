// Word-wrapped text with format tags in braces, laid out in a rectangle with the option of
// keeping the last word of a text off a line of its own; and one translated, justified line.
#pragma once

#include "framework/graphics/Color.h"
#include "framework/util/Common.h"
#include "framework/util/Rect.h"
#include "game/effects/ZelStringFormat.h"

namespace Kova {
class Font;
class Graphics;
} // namespace Kova

// Horizontal placement, and for wrapped text also vertical: 3..5 centre the block in the
// rectangle. Other values place text like 0.
enum DrawStringJustification : int {
    DS_ALIGN_LEFT = 0,
    DS_ALIGN_RIGHT = 1,
    DS_ALIGN_CENTER = 2,
    DS_ALIGN_LEFT_VERTICAL_MIDDLE = 3,
    DS_ALIGN_RIGHT_VERTICAL_MIDDLE = 4,
    DS_ALIGN_CENTER_VERTICAL_MIDDLE = 5,
};

// Returns the height of the text block. With draw off nothing is drawn and g may be null.
int ZelDrawStringWrapped(Kova::Graphics* g, const KovaString& text, const Kova::TRect<int>& rect,
                         Kova::Font* font, const Kova::Color& colour,
                         DrawStringJustification justification, bool avoidWidows, bool draw);
// Justified about (x, y), y being the baseline; no tags, no wrapping.
void ZelDrawString(Kova::Graphics* g, const KovaString& text, int x, int y, Kova::Font* font,
                   Kova::Color colour, DrawStringJustification justification);

// The layout's parts, open to tests.
int ZelDrawStringWrappedHelper(Kova::Graphics* g, const KovaString& text,
                               const Kova::TRect<int>& rect, Kova::Font* font, Kova::Color colour,
                               DrawStringJustification justification, bool draw, bool avoidWidows);
// -1 when the range starts at or past the end of the text.
int ZelWriteWordWrappedHelper(Kova::Graphics* g, const KovaString& text, int x, int y,
                              ZelStringListFormat* format, int width,
                              DrawStringJustification justification, bool draw, int offset,
                              int length, int textLength);
// One line from offset: a negative length, or one passing the end, runs to the end. Tags in
// the range are applied to format, which keeps the last of them. Returns the width drawn.
int ZelWriteString(Kova::Graphics* g, const KovaString& text, int x, int y,
                   ZelStringListFormat* format, int width, DrawStringJustification justification,
                   bool draw, int offset, int length);
// first and last bound the run of spaces before the text's last word; both -1 without a space.
void GetWidowRange(const KovaString& text, int* first, int* last);
