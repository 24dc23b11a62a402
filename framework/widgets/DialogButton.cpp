// Nine-part box button: the box follows the state rectangles, the label shifts while pressed.
#include "framework/widgets/DialogButton.h"

#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"

namespace Kova {

namespace {

int gDialogButtonColors[NUM_BUTTON_COLORS][3] = {
    {255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255}, {132, 132, 132}, {212, 212, 212},
};

} // namespace

DialogButton::DialogButton(Image* componentImage, int id, ButtonListener* listener)
    : ButtonWidget(id, listener)
    , mComponentImage(componentImage)
{
    mShowFingerOnHover = true;
    SetColors(gDialogButtonColors, NUM_BUTTON_COLORS);
}

void DialogButton::Draw(Graphics* g)
{
    if (mNoDraw)
        return;
    if (mComponentImage == nullptr) {
        ButtonWidget::Draw(g);
        return;
    }
    if (mFont == nullptr && !mLabel.empty())
        return;

    bool down = IsButtonDown();
    TRect<int> dest(0, 0, mWidth, mHeight);
    if (mNormalRect.mWidth == 0) {
        if (down)
            g->Translate(mTranslateX, mTranslateY);
        g->DrawImageBox(dest, mComponentImage);
    } else {
        if (mDisabled && mDisabledRect.mWidth > 0 && mDisabledRect.mHeight > 0) {
            g->DrawImageBox(mDisabledRect, dest, mComponentImage);
        } else if (down) {
            g->DrawImageBox(mDownRect, dest, mComponentImage);
        } else if (mOverAlpha > 0) {
            if (mOverAlpha < 1.0)
                g->DrawImageBox(mNormalRect, dest, mComponentImage);
            g->SetColorizeImages(true);
            g->SetColor(Color(255, 255, 255, static_cast<int>(mOverAlpha * 255)));
            g->DrawImageBox(mOverRect, dest, mComponentImage);
            g->SetColorizeImages(false);
        } else if (mIsOver) {
            g->DrawImageBox(mOverRect, dest, mComponentImage);
        } else {
            g->DrawImageBox(mNormalRect, dest, mComponentImage);
        }
        if (down)
            g->Translate(mTranslateX, mTranslateY);
    }

    if (mFont != nullptr) {
        g->SetFont(mFont);
        g->SetColor(GetColor(mIsOver ? BUTTON_COLOR_LABEL_HILITE : BUTTON_COLOR_LABEL));
        int ascent = mFont->GetAscent();
        int x = mTextOffsetX + (mWidth - mFont->StringWidth(mLabel)) / 2;
        int y = mTextOffsetY + (mHeight - 1 + ascent - mFont->GetAscentPadding() - ascent / 6) / 2;
        g->DrawString(mLabel, x, y);
    }
    if (down)
        g->Translate(-mTranslateX, -mTranslateY);
}

} // namespace Kova
