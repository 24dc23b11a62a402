// The owner-drawn game button: pointer polling, the stone and image looks, and the stone slab.
#include "game/dialogs/GameButton.h"

#include <algorithm>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvCommon.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/Resources.h"

namespace {

} // namespace

// Runs a button that is not a widget and so receives no events. Update polls the manager's pointer
// state into mIsOver, mIsPressed and the fade value mOverAlpha, and Draw turns those into a stone
// slab or an image look, so Update has to run first for the picture to be current. A press is not
// reported to anyone; the owner asks IsMouseOver. In the colours, entry 0 is the resting label and
// entry 1 the highlighted or pressed one.
const Kova::Color gGameButtonColors[6] = {
    Kova::Color(0, 0, 0),       Kova::Color(0, 0, 0),       Kova::Color(0, 0, 0),
    Kova::Color(255, 255, 255), Kova::Color(132, 132, 132), Kova::Color(212, 212, 212),
};

GameButton::GameButton(int id)
    : mApp(Kova::gKovaAppBase)
    , mId(id)
{
    for (int i = 0; i < 6; ++i)
        mColors[i] = gGameButtonColors[i];
}

// Only the font is deleted, as SetFont stores a duplicate; the images are merely pointed to.
GameButton::~GameButton() { delete mFont; }

void GameButton::SetLabel(const KovaString& text) { mLabel = ZelStringTranslate(text); }

void GameButton::SetFont(Kova::Font* font)
{
    delete mFont;
    mFont = font ? font->Duplicate() : nullptr;
}

void GameButton::Resize(int x, int y, int width, int height)
{
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;
}

void GameButton::Update()
{
    Kova::WidgetManager* manager = mApp ? mApp->mWidgetManager : nullptr;
    if (manager == nullptr)
        return;
    // The pointer is moved into the parent's coordinates, where the button's rectangle lies: a
    // pointer at 130 over a parent at 100 becomes 30.
    int px = manager->mLastMouseX;
    int py = manager->mLastMouseY;
    if (mParentWidget) {
        px -= mParentWidget->mX;
        py -= mParentWidget->mY;
    }
    // The right and bottom edges are exclusive: x 10 and width 50 cover 10 to 59.
    mIsOver = px >= mX && px < mX + mWidth && py >= mY && py < mY + mHeight;
    // This is set wherever the pointer is; Draw combines it with mIsOver before showing a press.
    mIsPressed = (manager->mDownButtons & (1u | 4u)) != 0;
    const bool focused = manager->mFocusWidget != nullptr && manager->mFocusWidget == mParentWidget;
    // While a dialog is open, only a button whose parent widget has the focus responds. A button
    // without a parent never counts as focused here.
    if (!focused && mApp->GetDialogCount() >= 1) {
        mIsOver = false;
        mIsPressed = false;
    }
    // Fading out waits until the button is neither hovered nor pressed, and without a speed it
    // drops to 0 at once. Fading in needs a positive speed: 0.25 reaches 1 in four updates.
    if (!mIsPressed && !mIsOver && mOverAlpha > 0) {
        mOverAlpha = mOverAlphaSpeed > 0 ? std::max(0.0, mOverAlpha - mOverAlphaSpeed) : 0.0;
    } else if (mIsOver && mOverAlphaFadeInSpeed > 0 && mOverAlpha < 1) {
        mOverAlpha = std::min(1.0, mOverAlpha + mOverAlphaFadeInSpeed);
    }
}

bool GameButton::IsMouseOver() { return mIsOver && !mDisabled && !mBtnNoDraw; }

bool GameButton::HaveButtonImage(Kova::Image* image, const Kova::TRect<int>& rect)
{
    // A rectangle with a width is enough without an image, since DrawButtonImage then cuts that
    // cell out of mButtonImage.
    return image != nullptr || rect.mWidth != 0;
}

void GameButton::DrawButtonImage(Kova::Graphics* g, Kova::Image* image,
                                 const Kova::TRect<int>& rect, int x, int y)
{
    const int dx = mButtonOffsetX + x;
    const int dy = mButtonOffsetY + y;
    // Zero width means the whole image is drawn. Otherwise the image argument is ignored and the
    // rectangle is taken from mButtonImage.
    if (rect.mWidth == 0) {
        if (image)
            g->DrawImage(image, dx, dy);
    } else if (mButtonImage) {
        g->DrawImage(mButtonImage, dx, dy, rect);
    }
}

void GameButton::Draw(Kova::Graphics* g)
{
    if (mBtnNoDraw)
        return;
    const bool pressed = mIsPressed && mIsOver && !mDisabled;
    // mInverted swaps the two looks: an inverted button appears lowered at rest and raised while
    // pressed.
    const bool pressedLook = pressed != mInverted;
    const bool highlighted = mIsOver && !mDisabled;
    // The slab is drawn at mX, mY directly, so this branch leaves before the translation below,
    // which has to be undone at the end.
    if (mDrawStoneButton) {
        DrawStoneButton(g, mX, mY, mWidth, mHeight, pressedLook, highlighted, mLabel);
        return;
    }
    g->Translate(mX, mY);
    const Kova::TPoint<int> label =
        Kova::ButtonLabelPosition(mFont, mLabel, mLabelJustify, mWidth, mHeight);
    const int labelX = mTextOffsetX + label.mX;
    const int labelY = mTextOffsetY + label.mY;
    if (mFont)
        g->SetFont(mFont);
    // Without a down image the hover or normal image stands in, shifted by one pixel to show the
    // press; the label shifts likewise.
    if (pressedLook) {
        if (HaveButtonImage(mDownImage, mDownRect))
            DrawButtonImage(g, mDownImage, mDownRect, 0, 0);
        else if (HaveButtonImage(mOverImage, mOverRect))
            DrawButtonImage(g, mOverImage, mOverRect, 1, 1);
        else if (HaveButtonImage(mButtonImage, mNormalRect))
            DrawButtonImage(g, mButtonImage, mNormalRect, 1, 1);
        g->SetColor(mColors[1]);
        if (mFont)
            g->DrawString(mLabel, labelX + 1, labelY + 1);
    } else {
        if (mDisabled && HaveButtonImage(mDisabledImage, mDisabledRect)) {
            DrawButtonImage(g, mDisabledImage, mDisabledRect, 0, 0);
        } else if (mOverAlpha > 0 && HaveButtonImage(mOverImage, mOverRect)) {
            // The normal image is needed underneath only while the hover image is partly
            // transparent. At mOverAlpha 0.5 the hover image gets alpha 127.
            if (HaveButtonImage(mButtonImage, mNormalRect) && mOverAlpha < 1)
                DrawButtonImage(g, mButtonImage, mNormalRect, 0, 0);
            const bool colorize = g->GetColorizeImages();
            g->SetColorizeImages(true);
            g->SetColor(Kova::Color(255, 255, 255, int(mOverAlpha * 255)));
            DrawButtonImage(g, mOverImage, mOverRect, 0, 0);
            g->SetColorizeImages(colorize);
        } else if (highlighted && HaveButtonImage(mOverImage, mOverRect)) {
            DrawButtonImage(g, mOverImage, mOverRect, 0, 0);
        } else if (HaveButtonImage(mButtonImage, mNormalRect)) {
            DrawButtonImage(g, mButtonImage, mNormalRect, 0, 0);
        }
        g->SetColor(highlighted ? mColors[1] : mColors[0]);
        if (mFont)
            g->DrawString(mLabel, labelX, labelY);
    }
    if (highlighted && mOverOverlayImage) {
        // The overlay adds its light to what is already drawn; the mode is then set to normal so
        // later drawing is unaffected.
        g->SetDrawMode(Kova::DRAW_MODE_ADDITIVE);
        DrawButtonImage(g, mOverOverlayImage, mNormalRect, 0, 0);
        g->SetDrawMode(Kova::DRAW_MODE_NORMAL);
    }
    g->Translate(-mX, -mY);
}
