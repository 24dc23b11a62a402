// Underlined text button.
#pragma once

#include "framework/widgets/ButtonWidget.h"

namespace Kova {

// Adds to the button one label colour per hover state and an underline whose first row lies
// mUnderlineOffset pixels below the baseline.
class HyperlinkWidget : public ButtonWidget {
public:
    Color mColor{255, 255, 255};
    Color mOverColor{255, 255, 255};
    int mUnderlineSize = 1;
    int mUnderlineOffset = 3;

    HyperlinkWidget(int id, ButtonListener* listener);

    void Draw(Graphics* g) override;
    void MouseEnter() override;
    void MouseLeave() override;
};

} // namespace Kova
