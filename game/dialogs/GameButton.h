// The board's stone-style button. Until the game's controls exist it is the least the board
// asks: a labelled rectangle with its states.
#pragma once

#include "framework/util/Common.h"

namespace Kova {
class Graphics;
}

class GameButton {
public:
    int mId;
    int mX = 0;
    int mY = 0;
    int mWidth = 0;
    int mHeight = 0;
    bool mIsOver = false;
    bool mIsPressed = false;
    bool mDisabled = false;
    bool mBtnNoDraw = false;
    bool mDrawStoneButton = false;
    KovaString mLabel;

    explicit GameButton(int id);
    void SetLabel(const KovaString& key);
    void Resize(int x, int y, int width, int height);
    void Update();
    void Draw(Kova::Graphics* g);
    bool IsMouseOver();
};
