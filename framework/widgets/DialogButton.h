// Button drawn as a stretchable nine-part box cut from one component image; dialogs use it.
#pragma once

#include "framework/widgets/ButtonWidget.h"

namespace Kova {

class DialogButton : public ButtonWidget {
public:
    Image* mComponentImage;
    int mTranslateX = 1;
    int mTranslateY = 1;
    int mTextOffsetX = 0;
    int mTextOffsetY = 0;

    DialogButton(Image* componentImage, int id, ButtonListener* listener);

    void Draw(Graphics* g) override;
};

} // namespace Kova
