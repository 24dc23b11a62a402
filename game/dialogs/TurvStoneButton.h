// The game's stone-slab dialog button and the slab drawing that the board's owner-drawn buttons
// share with it.
#pragma once

#include "framework/util/Common.h"
#include "framework/widgets/DialogButton.h"

namespace Kova {
class ButtonListener;
class Graphics;
class Image;
} // namespace Kova

class TurvStoneButton : public Kova::DialogButton {
public:
    TurvStoneButton(Kova::Image* image, int id, Kova::ButtonListener* listener);

    // The label is a string-table key or plain text.
    void SetLabel(const KovaString& text);
    void Draw(Kova::Graphics* g) override;

    // The three slab pieces without a label; the pressed look shifts them one pixel right.
    static void DrawStoneButtonBG(Kova::Graphics* g, int x, int y, int width, int height,
                                  bool pressedLook, bool highlighted);
};

// A slab with its label centred on it; the label keeps its colour in every state.
void DrawStoneButton(Kova::Graphics* g, int x, int y, int width, int height, bool pressedLook,
                     bool highlighted, const KovaString& label);

// A new stone button IAS(33) high and 0 wide, labelled with the translated text; the caller
// owns, places and sizes it.
TurvStoneButton* MakeButton(int id, Kova::ButtonListener* listener, const KovaString& label);
