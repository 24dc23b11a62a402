// The board's advice line. Until the game's controls exist it is the least the board asks: the
// shown text, its style and its remaining time.
#pragma once

#include "framework/util/Common.h"

class TurvApp;

namespace Kova {
class Graphics;
class Image;
} // namespace Kova

class MessageWidget {
public:
    TurvApp* mApp;
    KovaString mLabel;
    int mMessageStyle = 0;
    int mDuration = 0;
    int mOffsetY = 0;
    Kova::Image* mImage = nullptr;

    explicit MessageWidget(TurvApp* app);
    void SetLabel(const KovaString& text, int style, Kova::Image* image);
    void ClearLabel();
    void SetOffsetY(int offsetY);
    void Update();
    void Draw(Kova::Graphics* g);
};
