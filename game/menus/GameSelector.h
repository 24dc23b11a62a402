// The main menu. Until the menus stand, a plain screen that shows the game reached it.
#pragma once

#include "framework/widgets/Widget.h"

class TurvApp;

class GameSelector : public Kova::Widget {
public:
    TurvApp* mApp;

    explicit GameSelector(TurvApp* app);
    void Draw(Kova::Graphics* g) override;
};
