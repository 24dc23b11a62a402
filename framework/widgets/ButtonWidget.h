// Push button that reports to a listener by id and draws from state images or as a bevel.
#pragma once

#include "framework/util/Point.h"
#include "framework/widgets/ButtonListener.h"
#include "framework/widgets/Widget.h"

namespace Kova {

enum {
    BUTTON_COLOR_LABEL = 0,
    BUTTON_COLOR_LABEL_HILITE = 1,
    BUTTON_COLOR_DARK_EDGE = 2,
    BUTTON_COLOR_LIGHT_EDGE = 3,
    BUTTON_COLOR_MEDIUM_EDGE = 4,
    BUTTON_COLOR_BACKGROUND = 5,
    NUM_BUTTON_COLORS = 6,
};

class ButtonWidget : public Widget {
public:
    int mId;
    KovaString mLabel;
    int mLabelJustify = 0;
    Font* mFont = nullptr;
    Image* mButtonImage = nullptr;
    Image* mOverImage = nullptr;
    Image* mDownImage = nullptr;
    Image* mDisabledImage = nullptr;
    TRect<int> mNormalRect;
    TRect<int> mOverRect;
    TRect<int> mDownRect;
    TRect<int> mDisabledRect;
    bool mInverted = false;
    bool mNoDraw = false;
    bool mNoFrame = false;
    ButtonListener* mListener;
    double mOverAlpha = 0.0;
    double mOverAlphaFadeOutSpeed = 0.0;
    double mOverAlphaFadeInSpeed = 0.0;

    ButtonWidget(int id, ButtonListener* listener);
    ~ButtonWidget() override;

    virtual void DrawButtonImage(Graphics* g, Image* image, const TRect<int>& source, int x, int y);
    virtual void SetFont(Font* font);
    virtual bool IsButtonDown();

    void Update() override;
    void Draw(Graphics* g) override;
    void SetDisabled(bool disabled) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseMove(int x, int y) override;
    using Widget::MouseDown;
    using Widget::MouseUp;
    void MouseDown(int x, int y, int button, int clickCount) override;
    void MouseUp(int x, int y, int button, int clickCount) override;

    bool HaveButtonImage(Image* image, const TRect<int>& rect) const;

private:
    void DrawBevel(Graphics* g, bool pressed);
    void FadeIn();
    void FadeOut();
};

// Keeps a private copy of a font in *slot. The copy is made before the old font is freed, so
// handing back the font already held is safe.
void ReplaceFontWithCopy(Font** slot, Font* font);

// Where a button's label starts, from the button's corner: justify 0 centres it, 1 aligns it
// right, anything else left; the baseline sits a little below the middle. (0, 0) without a font.
TPoint<int> ButtonLabelPosition(Font* font, const KovaString& label, int justify, int width,
                                int height);

} // namespace Kova
