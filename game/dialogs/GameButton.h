// The game's owner-drawn button: not a widget; the screen that owns it places it, polls it once
// per update, draws it and asks whether the finger is on it. It looks like a stone slab or is
// drawn from images. Also the stone slab drawing shared with the dialogs' stone buttons.
#pragma once

#include "framework/graphics/Color.h"
#include "framework/util/Common.h"
#include "framework/util/Rect.h"

namespace Kova {
class Graphics;
class Font;
class Image;
class KovaAppBase;
class Widget;
} // namespace Kova

// The label colours of a new button; only the first two are read.
extern const Kova::Color gGameButtonColors[6];

class GameButton {
public:
    Kova::KovaAppBase* mApp;
    // The widget in whose coordinates the rectangle lies; null for screen coordinates.
    Kova::Widget* mParentWidget = nullptr;
    int mX = 0;
    int mY = 0;
    int mWidth = 0;
    int mHeight = 0;
    bool mIsOver = false;
    bool mIsPressed = false;
    bool mDisabled = false;
    Kova::Color mColors[6];
    int mId;
    KovaString mLabel;
    // 0 centred, 1 right-aligned, anything else left-aligned.
    int mLabelJustify = 0;
    Kova::Font* mFont = nullptr;
    Kova::Image* mButtonImage = nullptr;
    Kova::Image* mOverImage = nullptr;
    Kova::Image* mDownImage = nullptr;
    Kova::Image* mDisabledImage = nullptr;
    Kova::Image* mOverOverlayImage = nullptr;
    Kova::TRect<int> mNormalRect;
    Kova::TRect<int> mOverRect;
    Kova::TRect<int> mDownRect;
    Kova::TRect<int> mDisabledRect;
    bool mInverted = false;
    bool mBtnNoDraw = false;
    double mOverAlpha = 0;
    double mOverAlphaSpeed = 0;
    double mOverAlphaFadeInSpeed = 0;
    bool mDrawStoneButton = false;
    int mTextOffsetX = 0;
    int mTextOffsetY = 0;
    int mButtonOffsetX = 0;
    int mButtonOffsetY = 0;

    explicit GameButton(int id);
    ~GameButton();
    GameButton(const GameButton&) = delete;
    GameButton& operator=(const GameButton&) = delete;

    // Translates the text.
    void SetLabel(const KovaString& text);
    // Keeps a copy of the font (null clears it).
    void SetFont(Kova::Font* font);
    void SetDisabled(bool disabled) { mDisabled = disabled; }
    void Resize(int x, int y, int width, int height);
    // Polls the pointer; the owner calls it once per update step.
    void Update();
    void Draw(Kova::Graphics* g);
    bool IsMouseOver();
    bool HaveButtonImage(Kova::Image* image, const Kova::TRect<int>& rect);
    void DrawButtonImage(Kova::Graphics* g, Kova::Image* image, const Kova::TRect<int>& rect, int x,
                         int y);
};

// A stone slab of three pieces with a centred label; the pressed look uses the lowered pieces
// one pixel to the right. The highlighted flag changes nothing.
void DrawStoneButton(Kova::Graphics* g, int x, int y, int width, int height, bool pressedLook,
                     bool highlighted, const KovaString& label);
