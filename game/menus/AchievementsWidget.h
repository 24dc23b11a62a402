// The achievements page of the main menu: a deep hole dug below the main page listing every
// achievement with its icon, title and description, and a back button at its top.
#pragma once

#include "framework/widgets/Widget.h"

class TurvApp;

namespace Kova {

class AchievementsWidget : public Widget {
public:
    static constexpr int kHoleTiles = 138;
    static constexpr int kNumAchievements = 31;

    TurvApp* mApp;

    explicit AchievementsWidget(TurvApp* app);
    ~AchievementsWidget() override;

    void Draw(Graphics* g) override;
    using Widget::MouseDown;
    using Widget::MouseUp;
    void MouseDown(int x, int y, int clickCount) override;
    void MouseUp(int x, int y, int clickCount) override;
    void CheckIfFoundChina();
};

} // namespace Kova
