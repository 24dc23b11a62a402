// The achievements page: its size, and its back button, which slides the menu home and keeps
// the page from scrolling until the slide has ended.
#include <gtest/gtest.h>

#include "game/menus/AchievementsWidget.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using AchievementsPage = MenuFixture;

TEST_F(AchievementsPage, TheBackButtonScrollsHomeAndLeavesThePage)
{
    GameSelector* menu = Show(5);
    Settle(menu);
    Kova::AchievementsWidget* page = menu->mAchievementsWidget;
    EXPECT_EQ(page->mHeight, Kova::HOLE_IMG_HEIGHT * 138 + Kova::CHINA_IMG_HEIGHT + 1);
    menu->ButtonDepress(3);
    Settle(menu);
    ASSERT_EQ(menu->mY, IAS(-320));

    // Scrolled down, a touch on the back button (drawn at the page's top).
    Kova::ScrollWidget* view = menu->mAchievementsScrollView;
    page->Move(0, -IAS(400));
    const Kova::TRect<int>& back = Kova::AchievementWidget_BackButton_Rect;
    page->MouseUp(back.mX + 2, IAS(400) + back.mY + 2, 1);
    EXPECT_EQ(menu->mSlideCounter, 0); // the back button's rectangle is the page's own top
    page->MouseDown(back.mX + 2, back.mY + 2, 1);
    page->MouseUp(back.mX + 2, back.mY + 2, 1);
    EXPECT_EQ(menu->mSlideCounter, GameSelector::kSlideSteps);
    EXPECT_FALSE(view->mScrollEnabled);
    for (int i = 0; i < GameSelector::kSlideSteps - 1; ++i)
        menu->Update();
    EXPECT_FALSE(view->mScrollEnabled);
    menu->Update();
    EXPECT_TRUE(view->mScrollEnabled);
    EXPECT_EQ(menu->mY, 0);
}

TEST_F(AchievementsPage, ATouchBelowTheFirstRowOfTheMenuSlidesHome)
{
    GameSelector* menu = Show(5);
    Settle(menu);
    menu->ButtonDepress(3);
    Settle(menu);
    menu->MouseDown(10, IAS(330), 1);
    EXPECT_EQ(menu->mSlideCounter, GameSelector::kSlideSteps);
    EXPECT_EQ(menu->mSlideTargetY, 0);
}

} // namespace
