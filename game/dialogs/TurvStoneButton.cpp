// The stone-slab button: three tiled pieces, their pressed twins, and a centred label.
#include "game/dialogs/TurvStoneButton.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvCommon.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/Resources.h"

namespace {

// Paints a stone slab in its raised or pressed look with a label on top. A button's Draw only
// chooses the look; DrawStoneButton then paints the pieces through DrawStoneButtonBG and adds the
// text, so code without a button object gets the same slab.
const Kova::Color kStoneLabelColor(21, 175, 0);

int WidthOf(Kova::Image* image) { return image ? image->GetWidth() : 0; }

} // namespace

TurvStoneButton::TurvStoneButton(Kova::Image* image, int id, Kova::ButtonListener* listener)
    : Kova::DialogButton(image, id, listener)
{
    mHeight = 30;
}

void TurvStoneButton::SetLabel(const KovaString& text) { mLabel = ZelStringTranslate(text); }

void TurvStoneButton::Draw(Kova::Graphics* g)
{
    if (mNoDraw)
        return;
    // Sliding off a held button shows it raised again, and a disabled one does not look pressed.
    // mInverted swaps the two looks.
    const bool pressed = mIsDown && mIsOver && !mDisabled;
    DrawStoneButton(g, 0, 0, mWidth, mHeight, pressed != mInverted, mIsOver, mLabel);
}

void TurvStoneButton::DrawStoneButtonBG(Kova::Graphics* g, int x, int y, int width, int, // height
                                        bool pressedLook, bool)
{
    Kova::Image* left = pressedLook ? Kova::IMAGE_BUTTON_DOWN_LEFT : Kova::IMAGE_BUTTON_LEFT;
    Kova::Image* middle = pressedLook ? Kova::IMAGE_BUTTON_DOWN_MIDDLE : Kova::IMAGE_BUTTON_MIDDLE;
    Kova::Image* right = pressedLook ? Kova::IMAGE_BUTTON_DOWN_RIGHT : Kova::IMAGE_BUTTON_RIGHT;
    const int px = pressedLook ? x + 1 : x;
    const int leftWidth = WidthOf(left);
    // The middle takes what the caps leave: a width of 100 with caps of 20 leaves 60.
    const int middleWidth = width - leftWidth - WidthOf(right);
    if (left)
        g->DrawImage(left, px, y);
    if (middle)
        TileImageHorizontally(g, middle, px + leftWidth, y, middleWidth);
    if (right)
        g->DrawImage(right, px + leftWidth + middleWidth, y);
}

void DrawStoneButton(Kova::Graphics* g, int x, int y, int width, int height, bool pressedLook,
                     bool highlighted, const KovaString& label)
{
    TurvStoneButton::DrawStoneButtonBG(g, x, y, width, height, pressedLook, highlighted);
    Kova::Font* font = Kova::FONT_VAVOZAVEVEVADED15;
    if (font && !label.empty()) {
        const int shift = pressedLook ? 1 : 0;
        g->SetFont(font);
        g->SetColor(kStoneLabelColor);
        // A label 40 wide on a slab 100 wide starts at 30 + 1 = 31, and at 32 when pressed. The
        // pressed label also drops by one pixel, while the slab moves only sideways.
        g->DrawString(label, x + (width - font->StringWidth(label)) / 2 + 1 + shift,
                      y + height - Kova::InvertAndScale(11) + shift);
    }
    // Resets the colour so that later drawing with the same Graphics does not inherit the label's
    // green.
    g->SetColor(Kova::Color::White);
}

TurvStoneButton* MakeButton(int id, Kova::ButtonListener* listener, const KovaString& label)
{
    auto* button = new TurvStoneButton(nullptr, id, listener);
    button->SetLabel(label);
    button->mHeight = Kova::InvertAndScale(33);
    return button;
}
