// Push button events (press, release over it, down ticks, hover fades) and its two drawing styles.
#include "framework/widgets/ButtonWidget.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "framework/widgets/WidgetManager.h"

namespace Kova {

namespace {

// Turns the widget's mouse callbacks into listener events carrying the button id, and draws the
// button either as a bevelled box or from one image per state. mIsDown and mIsOver decide the down
// ticks and the pressed look. mOverAlpha holds the hover fade: Update moves it one step per call,
// the enter and leave handlers set its starting point, and Draw blends the over image with it. A
// state's picture can be an image of its own or a rectangle within the normal image.
int gButtonDefaultColors[NUM_BUTTON_COLORS][3] = {
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {132, 132, 132}, {212, 212, 212},
};

} // namespace

void ReplaceFontWithCopy(Font** slot, Font* font)
{
    // Duplicated before the old font is deleted, so passing the font already in the slot works.
    Font* copy = font != nullptr ? font->Duplicate() : nullptr;
    delete *slot;
    *slot = copy;
}

ButtonWidget::ButtonWidget(int id, ButtonListener* listener)
    : mId(id)
    , mListener(listener)
{
    mHasAlpha = true;
    SetColors(gButtonDefaultColors, NUM_BUTTON_COLORS);
}

// mFont is the duplicate made by SetFont, so the caller's font is not touched.
ButtonWidget::~ButtonWidget() { delete mFont; }

bool ButtonWidget::HaveButtonImage(Image* image, const TRect<int>& rect) const
{
    // A rectangle with a width counts as a picture even without an image, because DrawButtonImage
    // then cuts it from mButtonImage.
    return image != nullptr || rect.mWidth != 0;
}

void ButtonWidget::DrawButtonImage(Graphics* g, Image* image, const TRect<int>& source, int x,
                                   int y)
{
    // A state given only by a rectangle cuts from the normal image; a missing image draws nothing.
    if (source.mWidth != 0) {
        if (mButtonImage != nullptr)
            g->DrawImage(mButtonImage, x, y, source);
    } else if (image != nullptr) {
        g->DrawImage(image, x, y);
    }
}

void ButtonWidget::SetFont(Font* font) { ReplaceFontWithCopy(&mFont, font); }

bool ButtonWidget::IsButtonDown() { return mIsDown && mIsOver && !mDisabled; }

void ButtonWidget::FadeIn()
{
    // At a speed of 0.3 the alpha reaches 1.0 on the fourth update, clamped from about 1.2. A
    // speed of 0 leaves it alone, and Draw then relies on mIsOver.
    if (mOverAlphaFadeInSpeed > 0 && mOverAlpha < 1.0) {
        mOverAlpha += mOverAlphaFadeInSpeed;
        if (mOverAlpha > 1.0)
            mOverAlpha = 1.0;
    }
}

void ButtonWidget::FadeOut()
{
    if (mOverAlpha <= 0)
        return;
    // Without a fade-out speed the over image disappears in one step.
    if (mOverAlphaFadeOutSpeed > 0) {
        mOverAlpha -= mOverAlphaFadeOutSpeed;
        if (mOverAlpha < 0)
            mOverAlpha = 0;
    } else {
        mOverAlpha = 0;
    }
}

void ButtonWidget::Update()
{
    Widget::Update();
    if (mIsDown && mIsOver && mListener != nullptr)
        mListener->ButtonDownTick(mId);
    // The states are read again: the tick handler may have changed them.
    if (mIsDown && !mIsOver)
        return;
    // Not reached while the button is held with the pointer off it, so the fade stands still
    // during such a drag.
    if (mIsOver)
        FadeIn();
    else
        FadeOut();
}

void ButtonWidget::SetDisabled(bool disabled) { Widget::SetDisabled(disabled); }

void ButtonWidget::MouseEnter()
{
    // With no fade-in, alpha left from an unfinished fade-out is cleared; otherwise Draw would
    // keep showing the over image half faded instead of in full through mIsOver.
    if (mOverAlphaFadeInSpeed == 0 && mOverAlpha > 0)
        mOverAlpha = 0;
    if (mListener != nullptr)
        mListener->ButtonMouseEnter(mId);
}

void ButtonWidget::MouseLeave()
{
    // With no fade-out the alpha drops at once. With a fade-out but an alpha of 0, as when there
    // is no fade-in, it starts from 1.0 so that the over image has something to fade from.
    if (mOverAlphaFadeOutSpeed == 0 && mOverAlpha > 0)
        mOverAlpha = 0;
    else if (mOverAlphaFadeOutSpeed > 0 && mOverAlpha == 0)
        mOverAlpha = 1.0;
    if (mListener != nullptr)
        mListener->ButtonMouseLeave(mId);
}

void ButtonWidget::MouseMove(int x, int y)
{
    if (mListener != nullptr)
        mListener->ButtonMouseMove(mId, x, y);
}

void ButtonWidget::MouseDown(int, int, int, int clickCount)
{
    // Calls the two-argument ButtonPress, which by default forwards to the one with only the id,
    // so a listener may override either.
    if (mListener != nullptr)
        mListener->ButtonPress(mId, clickCount);
}

void ButtonWidget::MouseUp(int, int, int, int)
{
    // Letting go after dragging off the button, or while the manager lacks focus, reports nothing.
    if (mIsOver && mWidgetManager != nullptr && mWidgetManager->mHasFocus && mListener != nullptr)
        mListener->ButtonDepress(mId);
}

void ButtonWidget::DrawBevel(Graphics* g, bool pressed)
{
    int w = mWidth;
    int h = mHeight;
    // Pressed swaps the light and dark edges and moves the inner line to the top left.
    g->SetColor(GetColor(pressed ? BUTTON_COLOR_DARK_EDGE : BUTTON_COLOR_LIGHT_EDGE));
    // The top and left lines stop one pixel short, leaving the top right and bottom left corners
    // to the opposite edge colour.
    g->FillRect(0, 0, w - 1, 1);
    g->FillRect(0, 0, 1, h - 1);
    g->SetColor(GetColor(pressed ? BUTTON_COLOR_LIGHT_EDGE : BUTTON_COLOR_DARK_EDGE));
    g->FillRect(0, h - 1, w, 1);
    g->FillRect(w - 1, 0, 1, h);
    g->SetColor(GetColor(BUTTON_COLOR_MEDIUM_EDGE));
    if (pressed) {
        g->FillRect(1, 1, w - 3, 1);
        g->FillRect(1, 1, 1, h - 3);
    } else {
        g->FillRect(1, h - 2, w - 2, 1);
        g->FillRect(w - 2, 1, 1, h - 2);
    }
}

TPoint<int> ButtonLabelPosition(Font* font, const KovaString& label, int justify, int width,
                                int height)
{
    if (font == nullptr)
        return TPoint<int>(0, 0);
    // 0 centres, 1 aligns right and other values stay left: a label 40 wide on a width of 100 gets
    // x = 30, 60 or 0.
    int x = 0;
    const int labelWidth = font->StringWidth(label);
    if (justify == 0)
        x = (width - labelWidth) / 2;
    else if (justify == 1)
        x = width - labelWidth;
    const int ascent = font->GetAscent();
    // Integer arithmetic throughout: height 30 and ascent 12 give (29 + 12 - 2) / 2 = 19.
    return TPoint<int>(x, (height - 1 + ascent - ascent / 6) / 2);
}

void ButtonWidget::Draw(Graphics* g)
{
    if (mNoDraw)
        return;
    // The comparison works as an exclusive or: an inverted button looks pressed at rest and raised
    // while it is held.
    bool pressedLook = mInverted != (mIsDown && mIsOver && !mDisabled);

    const TPoint<int> label = ButtonLabelPosition(mFont, mLabel, mLabelJustify, mWidth, mHeight);
    const int fontX = label.mX;
    const int fontY = label.mY;
    g->SetFont(mFont);
    Color labelColor = GetColor(mIsOver ? BUTTON_COLOR_LABEL_HILITE : BUTTON_COLOR_LABEL);

    // An over or disabled image alone does not leave the box style, and is not drawn in it.
    if (mButtonImage == nullptr && mDownImage == nullptr) {
        if (!mNoFrame) {
            g->SetColor(GetColor(BUTTON_COLOR_BACKGROUND));
            g->FillRect(0, 0, mWidth, mHeight);
            DrawBevel(g, pressedLook);
        }
        int shift = pressedLook ? 1 : 0;
        g->SetColor(labelColor);
        g->DrawString(mLabel, fontX + shift, fontY + shift);
        return;
    }

    bool haveNormal = HaveButtonImage(mButtonImage, mNormalRect);
    bool haveOver = HaveButtonImage(mOverImage, mOverRect);
    if (!pressedLook) {
        if (mDisabled && HaveButtonImage(mDisabledImage, mDisabledRect)) {
            DrawButtonImage(g, mDisabledImage, mDisabledRect, 0, 0);
        } else if (mOverAlpha > 0 && haveOver) {
            // The normal image lies underneath only during the fade; at full alpha the over image
            // is drawn alone.
            if (haveNormal && mOverAlpha < 1.0)
                DrawButtonImage(g, mButtonImage, mNormalRect, 0, 0);
            g->SetColorizeImages(true);
            // The fade becomes the colour's alpha, truncated: 0.5 gives 127.
            g->SetColor(Color(255, 255, 255, static_cast<int>(mOverAlpha * 255)));
            DrawButtonImage(g, mOverImage, mOverRect, 0, 0);
            // Switched off again so that later images drawn through g are not tinted.
            g->SetColorizeImages(false);
        } else if ((mIsOver || mIsDown) && haveOver) {
            // Reached with an alpha of 0, so without fading the over image appears in full, also
            // while the button is held with the pointer off it.
            DrawButtonImage(g, mOverImage, mOverRect, 0, 0);
        } else if (haveNormal) {
            DrawButtonImage(g, mButtonImage, mNormalRect, 0, 0);
        }
        g->SetColor(labelColor);
        g->DrawString(mLabel, fontX, fontY);
    } else {
        // With no down picture, the press is shown by moving the over or normal picture one pixel
        // right and down, in step with the label.
        if (HaveButtonImage(mDownImage, mDownRect))
            DrawButtonImage(g, mDownImage, mDownRect, 0, 0);
        else if (haveOver)
            DrawButtonImage(g, mOverImage, mOverRect, 1, 1);
        else
            DrawButtonImage(g, mButtonImage, mNormalRect, 1, 1);
        g->SetColor(GetColor(BUTTON_COLOR_LABEL_HILITE));
        g->DrawString(mLabel, fontX + 1, fontY + 1);
    }
}

} // namespace Kova
