// Abstract font: four vertical metrics and the measuring, drawing and copying operations that
// the drawing context, widgets and dialogs use.
#pragma once

#include "framework/graphics/Color.h"
#include "framework/util/Common.h"
#include "framework/util/Rect.h"

namespace Kova {

class Graphics;

class Font {
public:
    Font()
        : mAscent(0)
        , mAscentPadding(0)
        , mHeight(0)
        , mLineSpacingOffset(0)
    {
    }
    Font(const Font& other) = default;
    virtual ~Font() {}

    virtual int GetAscent() { return mAscent; }
    virtual int GetAscentPadding() { return mAscentPadding; }
    virtual int GetDescent() { return mHeight - mAscent; }
    virtual int GetHeight() { return mHeight; }
    virtual int GetLineSpacingOffset() { return mLineSpacingOffset; }
    virtual int GetLineSpacing() { return mHeight + mLineSpacingOffset; }

    virtual int StringWidth(const KovaString& text);
    virtual int CharWidth(wchar_t ch);
    // The base font knows no kerning.
    virtual int CharWidthKern(wchar_t ch, wchar_t prevCh);
    // x is the pen start, y the baseline.
    virtual void DrawString(Graphics* g, int x, int y, const KovaString& text, const Color& color,
                            const TRect<int>& clipRect);
    // A new copy, owned by the caller.
    virtual Font* Duplicate() = 0;

    int mAscent;
    int mAscentPadding;
    int mHeight;
    int mLineSpacingOffset;
};

} // namespace Kova
