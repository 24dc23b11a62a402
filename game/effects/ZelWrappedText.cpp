// Wrapped, formatted text: the layout measures with the fonts and spacing that tags set as it
// goes, and colours change only as each line is drawn.
#include "game/effects/ZelWrappedText.h"

#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"
#include "game/effects/ZelStringFile.h"

namespace {

bool RightAligned(DrawStringJustification j)
{
    return j == DS_ALIGN_RIGHT || j == DS_ALIGN_RIGHT_VERTICAL_MIDDLE;
}

bool Centred(DrawStringJustification j)
{
    return j == DS_ALIGN_CENTER || j == DS_ALIGN_CENTER_VERTICAL_MIDDLE;
}

bool VerticallyCentred(DrawStringJustification j)
{
    return j >= DS_ALIGN_LEFT_VERTICAL_MIDDLE && j <= DS_ALIGN_CENTER_VERTICAL_MIDDLE;
}

// The index of the "}" that closes a tag opening at open, or npos.
size_t TagEnd(const KovaString& text, size_t open) { return text.find(L'}', open + 1); }

int AscentAboveBaseline(Kova::Font* font) { return font->GetAscent() - font->GetAscentPadding(); }

} // namespace

int ZelWriteString(Kova::Graphics* g, const KovaString& text, int x, int y,
                   ZelStringListFormat* format, int width, DrawStringJustification justification,
                   bool draw, int offset, int length)
{
    // mFormatFont is followed without a test, so it must be set even when the range is empty.
    Kova::Font* font = *format->mFormatFont;
    if (draw && (RightAligned(justification) || Centred(justification))) {
        // Measured on a copy, so that drawing starts from the format as it was passed in.
        ZelStringListFormat measuring = *format;
        // The measuring call passes draw as false, so it neither enters this branch again nor
        // touches the null graphics.
        const int measured = ZelWriteString(nullptr, text, x, y, &measuring, width, DS_ALIGN_LEFT,
                                            false, offset, length);
        // With width 200 and a measured 150, right alignment moves x by 50 and centring by 25.
        x += RightAligned(justification) ? width - measured : (width - measured) / 2;
    }
    const size_t size = text.size();
    const size_t start = offset < 0 ? 0 : size_t(offset);
    // For a text of 10 from offset 4, a length of 3 ends at 7, while -1 or 8 ends at 10; a start
    // past the end leaves the loop nothing to do.
    const size_t end =
        (length >= 0 && start + size_t(length) <= size) ? start + size_t(length) : size;
    KovaString segment;
    int drawnWidth = 0;
    bool lastWasCollapsedSpace = false;
    // Ends the pending run in the font and colour that are current, so it must run before a tag
    // changes them. The width is added with draw off too, which is what makes measuring work.
    auto flush = [&]() {
        if (segment.empty())
            return;
        if (draw)
            font->DrawString(g, x + drawnWidth, y, segment, format->mFormatColor, g->mClipRect);
        drawnWidth += font->StringWidth(segment);
        segment.clear();
    };
    for (size_t i = start; i < end; ++i) {
        const wchar_t c = text[i];
        if (c == L'{') {
            const size_t close = TagEnd(text, i);
            if (close != KovaString::npos) {
                flush();
                ZelWriteStringSetFormat(text.c_str() + i + 1, format);
                font = *format->mFormatFont;
                i = close;
            }
            // An unclosed "{" is neither drawn nor measured.
            continue;
        }
        if ((format->mFormatFlags & kZelFormatCollapseSpaces) != 0 &&
            CharIsSpaceInFormat(c, format)) {
            // The flag outlives a tag, so collapsed spaces on both sides of one still draw as a
            // single space.
            if (!lastWasCollapsedSpace)
                segment += L' ';
            lastWasCollapsedSpace = true;
            continue;
        }
        segment += c;
        lastWasCollapsedSpace = false;
    }
    flush();
    return drawnWidth;
}

int ZelWriteWordWrappedHelper(Kova::Graphics* g, const KovaString& text, int x, int y,
                              ZelStringListFormat* format, int width,
                              DrawStringJustification justification, bool draw, int offset,
                              int length, int textLength)
{
    // Cuts the range at the end of the text: offset 8 and length 5 in a text of 10 leave 2
    // characters, and offset 10 leaves none and gives -1. A length of 0 inside the text passes
    // through as an empty line.
    if (offset + length > textLength) {
        length = textLength - offset;
        if (length < 1)
            return -1;
    }
    return ZelWriteString(g, text, x, y, format, width, justification, draw, offset, length);
}

void GetWidowRange(const KovaString& text, int* first, int* last)
{
    *first = -1;
    *last = -1;
    // In "one two  six", with two spaces before the last word, the last space is at 8 and the run
    // begins at 7. Line feeds are not looked for.
    const size_t at = text.rfind(L' ');
    if (at == KovaString::npos)
        return;
    size_t runStart = at;
    while (runStart > 0 && text[runStart - 1] == L' ')
        --runStart;
    *first = int(runStart);
    *last = int(at);
}

int ZelDrawStringWrappedHelper(Kova::Graphics* g, const KovaString& text,
                               const Kova::TRect<int>& rect, Kova::Font* font, Kova::Color colour,
                               DrawStringJustification justification, bool draw, bool avoidWidows)
{
    Kova::Font* callerFont = font;
    ZelStringListFormat format(L"", &callerFont, colour, 0, 0);
    Kova::Font* current = font;

    const int length = int(text.size());
    int position = 0;
    int lineStart = 0;
    int lineWidth = 0;
    wchar_t previous = 0;
    int breakPosition = -1;
    bool breakAtLineFeed = false;
    bool lastWasForcedBreak = false;
    int yOffset = AscentAboveBaseline(current);
    int lineSpacing = current->GetLineSpacing() + format.mLineSpacingOffset;
    int widowFirst = -1, widowLast = -1;
    if (avoidWidows)
        GetWidowRange(text, &widowFirst, &widowLast);

    auto drawLine = [&](int from, int count) {
        ZelWriteWordWrappedHelper(g, text, rect.mX, rect.mY + yOffset, &format, rect.mWidth,
                                  justification, draw, from, count, length);
    };

    while (position < length) {
        wchar_t c = text[position];
        lastWasForcedBreak = false;
        if (c == L'{') {
            const size_t close = TagEnd(text, size_t(position));
            if (close != KovaString::npos) {
                // Widths and spacing follow the tag at once; its colour waits for the drawing.
                const Kova::Color kept = format.mFormatColor;
                ZelWriteStringSetFormat(text.c_str() + position + 1, &format);
                // Restored because the line holding this tag is drawn later: drawLine meets the
                // tag again and sets the colour there, so text before it keeps the old one.
                format.mFormatColor = kept;
                const int oldAscent = AscentAboveBaseline(current);
                current = *format.mFormatFont;
                // A change of font moves the baseline of the line in progress: from an ascent of
                // 12 to 18 it drops by 6.
                yOffset += AscentAboveBaseline(current) - oldAscent;
                lineSpacing = current->GetLineSpacing() + format.mLineSpacingOffset;
                position = int(close) + 1;
                continue;
            }
        }
        if (CharIsSpaceInFormat(c, &format)) {
            // Spaces in the widow range are no break points, which ties the last word to the one
            // before it. Without a space in the text the range is -1 to -1 and rules nothing out.
            if (!avoidWidows || position < widowFirst || position > widowLast) {
                breakPosition = position;
                breakAtLineFeed = false;
            }
            c = L' ';
        } else if (c == L'\n') {
            // One past the limit, so the line feed goes through the same overflow branch as a full
            // line.
            lineWidth = rect.mWidth + 1;
            breakPosition = position;
            breakAtLineFeed = true;
            lastWasForcedBreak = true;
        }
        lineWidth += current->CharWidthKern(c, previous);
        previous = c;
        if (lineWidth <= rect.mWidth) {
            ++position;
            continue;
        }
        if (breakPosition >= 0) {
            drawLine(lineStart, breakPosition - lineStart);
            // Layout goes back to just after the break, and characters already measured beyond it
            // are measured again for the next line.
            position = breakPosition + 1;
            if (!breakAtLineFeed) {
                // Spaces left over at a soft wrap are dropped so the next line doesn't start
                // indented; after a line feed they stay.
                while (position < length && CharIsSpaceInFormat(text[position], &format))
                    ++position;
            }
        } else {
            // Every line holds at least one character; a word too long is split where it
            // overflows.
            if (position == lineStart)
                ++position;
            drawLine(lineStart, position - lineStart);
        }
        lineStart = position;
        lineWidth = 0;
        previous = 0;
        breakPosition = -1;
        yOffset += lineSpacing;
    }

    if (lineStart < length) {
        drawLine(lineStart, length - lineStart);
        yOffset += lineSpacing;
    } else if (lastWasForcedBreak) {
        // A trailing line feed adds an empty line.
        yOffset += lineSpacing;
    }
    // yOffset has moved one spacing past the last line, so that is taken back and the descent
    // added. Ascent 10, spacing 14, descent 3 and two lines give 10 + 28 + 3 - 14 = 27.
    return current->GetDescent() + yOffset - lineSpacing;
}

int ZelDrawStringWrapped(Kova::Graphics* g, const KovaString& text, const Kova::TRect<int>& rect,
                         Kova::Font* font, const Kova::Color& colour,
                         DrawStringJustification justification, bool avoidWidows, bool draw)
{
    const KovaString translated = ZelStringTranslate(text);
    Kova::TRect<int> placed = rect;
    // A first pass with draw off finds the height; a block of 60 in a rectangle of 100 moves down
    // by 20, and one of 120 moves up by 10. Only mY changes, so both passes wrap alike.
    if (VerticallyCentred(justification)) {
        const int height = ZelDrawStringWrappedHelper(g, translated, rect, font, colour,
                                                      justification, false, avoidWidows);
        placed.mY += (rect.mHeight - height) / 2;
    }
    return ZelDrawStringWrappedHelper(g, translated, placed, font, colour, justification, draw,
                                      avoidWidows);
}

void ZelDrawString(Kova::Graphics* g, const KovaString& text, int x, int y, Kova::Font* font,
                   Kova::Color colour, DrawStringJustification justification)
{
    const KovaString translated = ZelStringTranslate(text);
    if (RightAligned(justification))
        x -= font->StringWidth(translated);
    else if (Centred(justification))
        x -= font->StringWidth(translated) / 2;
    font->DrawString(g, x, y, translated, colour, g->mClipRect);
}
