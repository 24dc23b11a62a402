// The game's image button: normal, over, down and disabled pictures with a label, used by the
// menus, the award screen, the credits, the rating prompt, the coin shop and the Zen garden.
#pragma once

#include "framework/util/Common.h"
#include "framework/widgets/DialogButton.h"

namespace Kova {
class ButtonListener;
class Font;
class Graphics;
class Image;
} // namespace Kova

class NewTurvButton : public Kova::DialogButton {
public:
    // The label's font while the finger is on the button; not owned, may be null.
    Kova::Font* mHiliteFont = nullptr;
    int mTextDownOffsetX = 0;
    int mTextDownOffsetY = 0;
    int mButtonOffsetX = 0;
    int mButtonOffsetY = 0;

    NewTurvButton(Kova::Image* image, int id, Kova::ButtonListener* listener);

    // The label is a string-table key or plain text.
    void SetLabel(const KovaString& text);
    void Draw(Kova::Graphics* g) override;
};

// A new image button as large as its normal image (0 x 0 without one), its label translated, in
// a copy of the font (FONT_PELLORAZEL12 when none is given); the caller owns it.
NewTurvButton* MakeNewButton(int id, Kova::ButtonListener* listener, const KovaString& label,
                             Kova::Font* font, Kova::Image* image, Kova::Image* overImage,
                             Kova::Image* downImage);
