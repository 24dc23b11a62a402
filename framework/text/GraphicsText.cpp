// Text and nine-part image-box drawing of the drawing context: single lines with colour
// escapes and justification, word-wrapped blocks, and tiled frames.
#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"

namespace Kova {

namespace {

// Holds the text between colour escapes while a line is written.
constexpr int kSharedCharBufSize = 4096;
// One buffer serves all WriteString calls, so the measuring pass has to finish before the drawing
// pass starts filling it.
wchar_t SharedCharBuf[kSharedCharBufSize];

int HexDigit(wchar_t c)
{
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return 0;
}

// The colour of the escape starting at text[i] (a caret and seven more characters).
Color EscapeColor(const KovaString& text, size_t i, int startColor, int alpha)
{
    // The letter o is no hex digit, so it marks the named form. Otherwise three digit pairs follow
    // the caret: ^FF8000^ gives 255, 128 and 0.
    if (text[i + 1] == L'o') {
        if (text.compare(i + 1, 6, L"oldclr") == 0)
            return Color(startColor & 0xFFFFFF, alpha);
        return Color(0, 0, 0, alpha);
    }
    int rgb[3];
    for (int k = 0; k < 3; ++k)
        rgb[k] = HexDigit(text[i + 1 + 2 * k]) * 16 + HexDigit(text[i + 2 + 2 * k]);
    return Color(rgb[0], rgb[1], rgb[2], alpha);
}

int WriteWordWrappedHelper(Graphics* g, const KovaString& text, int x, int y, int width,
                           int justification, bool draw, int offset, int length, int startColor,
                           int maxChars)
{
    // Offset 10, length 8 and limit 15 write 5 characters. Limit 10 leaves none and returns -1, as
    // an empty line does.
    if (offset + length > maxChars)
        length = maxChars - offset;
    if (length <= 0)
        return -1;
    return g->WriteString(text, x, y, width, justification, draw, offset, length, startColor);
}

} // namespace

void Graphics::DrawString(const wchar_t* text, int x, int y) { DrawString(KovaString(text), x, y); }

void Graphics::DrawString(const KovaString& text, int x, int y)
{
    if (!mFont)
        return;
    // y is the baseline. With ascent 20 and a clip from 0 to 100, baseline 119 is drawn but 120 is
    // skipped, as its top would start at 100.
    int ty = static_cast<int>(y + mTransY);
    if (ty >= mClipRect.mY && ty - mFont->GetAscent() < mClipRect.mY + mClipRect.mHeight)
        mFont->DrawString(this, x, y, text, mColor, mClipRect);
}

// Returns the width written. Drawing leaves mColor at the last escape's colour, so a caller that
// needs the old one must restore it.
int Graphics::WriteString(const KovaString& text, int x, int y, int width, int justification,
                          bool draw, int offset, int length, int startColor)
{
    if (startColor == -1)
        startColor = mColor.ToInt();
    if (draw && (justification == 0 || justification == 1)) {
        // Justification -1 stops further recursion and draw false keeps mColor unchanged. For
        // width 200 and measured 80, x moves by 60 when centred, 120 when right-aligned.
        int measured = WriteString(text, x, y, width, -1, false, offset, length, -1);
        x += justification == 0 ? (width - measured) / 2 : width - measured;
    }
    int size = static_cast<int>(text.size());
    int end = length < 0 ? size : std::min(offset + length, size);
    int advance = 0;
    int used = 0;
    // Draws and measures the collected segment; a run too long for the buffer is written in
    // pieces rather than past its end.
    auto flush = [&]() {
        KovaString segment(SharedCharBuf, used);
        if (draw)
            DrawString(segment, x + advance, y);
        advance += mFont->StringWidth(segment);
        used = 0;
    };
    auto append = [&](wchar_t c) {
        if (used == kSharedCharBufSize - 1)
            flush();
        SharedCharBuf[used++] = c;
    };
    for (int i = std::max(offset, 0); i < end;) {
        wchar_t c = text[i];
        if (c != L'^' || !mWriteColoredString) {
            append(c);
            ++i;
        } else if (i + 1 < end && text[i + 1] == L'^') {
            append(L'^');
            i += 2;
        } else if (i > end - 8) {
            // An escape takes eight characters. With end 20, one at index 12 still fits; one at 13
            // is cut off and ends the output.
            break;
        } else {
            Color escape = EscapeColor(text, i, startColor, mColor.mAlpha);
            // The collected text belongs to the old colour and DrawString reads mColor, so it must
            // go out before the colour changes.
            flush();
            if (draw)
                mColor = escape;
            i += 8;
        }
    }
    flush();
    return advance;
}

int Graphics::WriteWordWrapped(const TRect<int>& rect, const KovaString& text, int lineSpacing,
                               int justification, int* maxWidth, int maxChars, int* lastWidth,
                               int* lineCount)
{
    // An escape's colour carries from one line into the next, so the colour is restored once at
    // the end rather than per line.
    Color savedColor = mColor;
    int startColor = mColor.ToInt();
    // Opaque white as 0xFFFFFFFF equals -1, which WriteString takes as the current colour. Without
    // the top byte it is 0xFFFFFF, and EscapeColor ignores that byte anyway.
    if ((static_cast<unsigned>(startColor) >> 24) == 0xFF)
        startColor &= 0xFFFFFF;
    int size = static_cast<int>(text.size());
    if (maxChars < 0)
        maxChars = size;
    int y0 = mFont->GetAscent() - mFont->GetAscentPadding();
    if (lineSpacing == -1)
        lineSpacing = mFont->GetLineSpacing();
    // lastWidth carries an indent in, so text can continue on a line already begun; it counts
    // toward the first line's width.
    int x0 = lastWidth ? *lastWidth : 0;

    int p = 0, w = x0, breakPos = -1, lineStart = 0, widest = 0, wraps = 0;
    wchar_t prev = 0;
    auto record = [&](int r) {
        if (maxWidth && r > *maxWidth)
            *maxWidth = r;
        if (lastWidth)
            *lastWidth = r;
        widest = std::max(widest, r);
    };
    while (p < size) {
        wchar_t c = text[p];
        if (c == L'^' && mWriteColoredString && p + 1 < size && text[p + 1] != L'^') {
            p += 8;
            continue;
        }
        if (c == L'^' && mWriteColoredString && p + 1 < size) {
            // A doubled caret prints as one, so the pair adds one character width.
            ++p;
        } else if (c == L' ') {
            breakPos = p;
        } else if (c == L'\n') {
            breakPos = p;
            ++p;
            // Pushes the width past the limit so a newline ends the line through the same branch
            // as an overflow.
            w = rect.mWidth + 1;
        }
        w += mFont->CharWidthKern(c, prev);
        if (w <= rect.mWidth) {
            ++p;
            prev = c;
            continue;
        }
        if (p < maxChars)
            ++wraps;
        if (breakPos >= 0) {
            int baseline = rect.mY + y0;
            int ty = static_cast<int>(baseline + mTransY);
            // Lines outside the clip are laid out but not written. The helper's -1 is ignored
            // here, so a blank line does not stop the loop.
            if (ty >= mClipRect.mY && ty < mClipRect.mY + mClipRect.mHeight + lineSpacing)
                WriteWordWrappedHelper(this, text, rect.mX + x0, baseline, rect.mWidth,
                                       justification, true, lineStart, breakPos - lineStart,
                                       startColor, maxChars);
            if (w + x0 < 0)
                break;
            widest = std::max(widest, w + x0);
            p = breakPos + 1;
            // Spaces after a wrap are dropped, but those after a newline stay as indentation.
            if (c != L'\n')
                while (p < size && text[p] == L' ')
                    ++p;
        } else {
            // Even when a single character is too wide, one is taken, or the loop would never
            // advance.
            if (p <= lineStart)
                ++p;
            int r = WriteWordWrappedHelper(this, text, rect.mX + x0, rect.mY + y0, rect.mWidth,
                                           justification, true, lineStart, p - lineStart,
                                           startColor, maxChars);
            if (r < 0)
                break;
            record(r);
        }
        y0 += lineSpacing;
        lineStart = p;
        breakPos = -1;
        w = 0;
        prev = 0;
        x0 = 0;
    }
    if (lineStart < size) {
        int r = WriteWordWrappedHelper(this, text, rect.mX + x0, rect.mY + y0, rect.mWidth,
                                       justification, true, lineStart, size - lineStart, startColor,
                                       maxChars);
        if (r >= 0) {
            record(r);
            y0 += lineSpacing;
        }
    } else if (size > 0 && text[size - 1] == L'\n') {
        // A closing newline adds an empty line. With ascent 10, spacing 14, descent 3 and no
        // padding, "a" returns 13 and "a" plus newline returns 27.
        y0 += lineSpacing;
        if (lastWidth)
            *lastWidth = 0;
    }
    mColor = savedColor;
    if (maxWidth)
        *maxWidth = widest;
    if (lineCount)
        *lineCount = wraps + 1;
    return y0 - lineSpacing + mFont->GetDescent();
}

// Runs the real layout on a scratch context, so the height follows the same wrapping steps as
// drawing and this context keeps its state.
int Graphics::GetWordWrappedHeight(int width, const KovaString& text, int lineSpacing,
                                   int* maxWidth, int maxChars)
{
    Graphics scratch(nullptr);
    scratch.SetFont(mFont);
    scratch.SetClipRect(0, 0, 0, 0);
    return scratch.WriteWordWrapped(TRect<int>(0, 0, width, 0), text, lineSpacing, -1, maxWidth,
                                    maxChars, nullptr, nullptr);
}

void Graphics::DrawImageBox(const TRect<int>& src, const TRect<int>& dest, Image* image)
{
    // Corners are a third of the source, rounded down, and the middle takes the rest: 32 wide
    // splits into 10, 12 and 10.
    int cw = src.mWidth / 3, ch = src.mHeight / 3;
    int mw = src.mWidth - 2 * cw, mh = src.mHeight - 2 * ch;
    // mw and mh divide below, so an empty source must return first.
    if (mw == 0 || mh == 0)
        return;
    int sx = src.mX, sy = src.mY, dx = dest.mX, dy = dest.mY;
    int dw = dest.mWidth, dh = dest.mHeight;
    DrawImage(image, dx, dy, TRect<int>(sx, sy, cw, ch));
    DrawImage(image, dx + dw - cw, dy, TRect<int>(sx + cw + mw, sy, cw, ch));
    DrawImage(image, dx, dy + dh - ch, TRect<int>(sx, sy + ch + mh, cw, ch));
    DrawImage(image, dx + dw - cw, dy + dh - ch, TRect<int>(sx + cw + mw, sy + ch + mh, cw, ch));

    // Rounded up so the tiles cover the gap: for dw 100, cw 10 and mw 12, the 80 between the
    // corners needs 7 tiles, and the clip trims the extra 4.
    int columns = (dw - 2 * cw + mw - 1) / mw;
    int rows = (dh - 2 * ch + mh - 1) / mh;
    {
        // The clip is set on a copy, so this context's own clip stays as it was.
        Graphics edges(*this);
        edges.ClipRect(dx + cw, dy, dw - 2 * cw, dh);
        for (int k = 0; k < columns; ++k) {
            edges.DrawImage(image, dx + cw + k * mw, dy, TRect<int>(sx + cw, sy, mw, ch));
            edges.DrawImage(image, dx + cw + k * mw, dy + dh - ch,
                            TRect<int>(sx + cw, sy + ch + mh, mw, ch));
        }
    }
    {
        Graphics edges(*this);
        edges.ClipRect(dx, dy + ch, dw, dh - 2 * ch);
        for (int k = 0; k < rows; ++k) {
            edges.DrawImage(image, dx, dy + ch + k * mh, TRect<int>(sx, sy + ch, cw, mh));
            edges.DrawImage(image, dx + dw - cw, dy + ch + k * mh,
                            TRect<int>(sx + cw + mw, sy + ch, cw, mh));
        }
    }
    Graphics centre(*this);
    centre.ClipRect(dx + cw, dy + ch, dw - 2 * cw, dh - 2 * ch);
    for (int k = 0; k < columns; ++k)
        for (int j = 0; j < rows; ++j)
            centre.DrawImage(image, dx + cw + k * mw, dy + ch + j * mh,
                             TRect<int>(sx + cw, sy + ch, mw, mh));
}

void Graphics::DrawImageBox(const TRect<int>& dest, Image* image)
{
    DrawImageBox(TRect<int>(0, 0, image->GetWidth(), image->GetHeight()), dest, image);
}

} // namespace Kova
