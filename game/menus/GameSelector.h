// The main menu. Until the menus stand, a plain screen that shows the game reached it; a tap
// starts the adventure, as the menu's adventure button will.
#pragma once

#include "framework/widgets/Widget.h"

class TurvApp;

class GameSelector : public Kova::Widget {
public:
    TurvApp* mApp;
    // The quick-play page: the highlighted strip button (0 none) and the wooden sign.
    int mHighlightedQuickPlayButton = 0;
    bool mSignLowered = false;
    bool mOnQuickPlayPage = false;
    bool mGameButtonHighlighted[32] = {};

    explicit GameSelector(TurvApp* app);
    void Draw(Kova::Graphics* g) override;
    void MouseDown(int x, int y, int clickCount) override;
    void MoveToQuickplay(bool fadeIn);
    void ToggleGameButton(int id);
};
