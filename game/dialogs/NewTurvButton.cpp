// The image button's look: the pressed, highlighted and disabled pictures and the label's place.
#include "game/dialogs/NewTurvButton.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "framework/widgets/ButtonWidget.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/Resources.h"

// The background colour serves as the tint of the pictures in Draw. White leaves them unchanged;
// another colour set later shades them.
NewTurvButton::NewTurvButton(Kova::Image* image, int id, Kova::ButtonListener* listener)
    : Kova::DialogButton(image, id, listener)
{
    SetColor(Kova::BUTTON_COLOR_BACKGROUND, Kova::Color::White);
}

// The translated text replaces the key, so Draw measures and shows mLabel as it stands.
void NewTurvButton::SetLabel(const KovaString& text) { mLabel = ZelStringTranslate(text); }

// Picks one look for the picture and label together, draws the picture, then the label on top.
void NewTurvButton::Draw(Kova::Graphics* g)
{
    if (mNoDraw)
        return;
    // Sliding the finger off the button ends the pressed look even though it is still held down.
    const bool pressed = mIsDown && mIsOver && !mDisabled;

    // Measured in the normal font even if the highlight font is drawn, so a highlight font of
    // another width is not centred anew.
    const Kova::TPoint<int> label =
        Kova::ButtonLabelPosition(mFont, mLabel, mLabelJustify, mWidth, mHeight);
    int labelX = mTextOffsetX + mTranslateX + label.mX;
    int labelY = mTextOffsetY + mTranslateY + label.mY;

    const Kova::Color tint = GetColor(Kova::BUTTON_COLOR_BACKGROUND);
    const bool colorize = g->GetColorizeImages();
    // The tint works only while colorizing is on. The context's earlier setting is put back after
    // the pictures, so later drawing is not tinted by accident.
    g->SetColorizeImages(true);
    g->SetColor(tint);
    const bool hasNormal = HaveButtonImage(mButtonImage, mNormalRect);
    const bool hasOver = HaveButtonImage(mOverImage, mOverRect);
    const bool hasDown = HaveButtonImage(mDownImage, mDownRect);
    Kova::Font* labelFont = mFont;
    int labelColor = Kova::BUTTON_COLOR_LABEL;
    // An inverted button swaps its looks: it shows the down picture at rest and the normal one
    // while pressed.
    if (pressed != mInverted) {
        const int x = mButtonOffsetX + mTranslateX, y = mButtonOffsetY + mTranslateY;
        // A missing down picture falls back to the over picture, then to the normal one.
        if (hasDown)
            DrawButtonImage(g, mDownImage, mDownRect, x, y);
        else if (hasOver)
            DrawButtonImage(g, mOverImage, mOverRect, x, y);
        else if (hasNormal)
            DrawButtonImage(g, mButtonImage, mNormalRect, x, y);
        labelFont = mHiliteFont ? mHiliteFont : mFont;
        labelColor = Kova::BUTTON_COLOR_LABEL_HILITE;
        labelX += mTextDownOffsetX;
        labelY += mTextDownOffsetY;
    } else {
        const int x = mButtonOffsetX, y = mButtonOffsetY;
        if (mDisabled && HaveButtonImage(mDisabledImage, mDisabledRect)) {
            DrawButtonImage(g, mDisabledImage, mDisabledRect, x, y);
        } else if (mOverAlpha > 0 && hasOver) {
            // During a fade the normal picture lies underneath and the over picture is blended
            // onto it: an mOverAlpha of 0.5 gives alpha 127. At 1 the over picture is drawn at
            // full strength, so the normal one is skipped.
            if (hasNormal && mOverAlpha < 1)
                DrawButtonImage(g, mButtonImage, mNormalRect, x, y);
            g->SetColor(Kova::Color(tint.mRed, tint.mGreen, tint.mBlue,
                                    static_cast<int>(mOverAlpha * 255)));
            DrawButtonImage(g, mOverImage, mOverRect, x, y);
        } else if ((mIsOver || mIsDown) && hasOver) {
            // Without a fade the over picture also stays while the button is held with the finger
            // off it.
            DrawButtonImage(g, mOverImage, mOverRect, x, y);
        } else if (hasNormal) {
            DrawButtonImage(g, mButtonImage, mNormalRect, x, y);
        }
        if (mIsOver) {
            labelFont = mHiliteFont ? mHiliteFont : mFont;
            labelColor = Kova::BUTTON_COLOR_LABEL_HILITE;
        }
    }
    g->SetColorizeImages(colorize);
    if (labelFont && !mLabel.empty()) {
        g->SetFont(labelFont);
        g->SetColor(GetColor(labelColor));
        g->DrawString(mLabel, labelX, labelY);
    }
}

// The constructor gets no picture; the pictures and the size are set directly afterwards. The
// position is left to the caller.
NewTurvButton* MakeNewButton(int id, Kova::ButtonListener* listener, const KovaString& label,
                             Kova::Font* font, Kova::Image* image, Kova::Image* overImage,
                             Kova::Image* downImage)
{
    auto* button = new NewTurvButton(nullptr, id, listener);
    Kova::Font* labelFont = font ? font : Kova::FONT_PELLORAZEL12;
    if (labelFont)
        button->SetFont(labelFont);
    button->SetLabel(label);
    button->mWidth = image ? image->GetWidth() : 0;
    button->mHeight = image ? image->GetHeight() : 0;
    button->mButtonImage = image;
    button->mOverImage = overImage;
    button->mDownImage = downImage;
    return button;
}
