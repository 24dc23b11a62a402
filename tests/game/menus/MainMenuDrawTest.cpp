// The main menu drawn on the headless screen with the generated bundle's fonts: the welcome
// sign, once down, carries the player's name on its plank; the level digits' dash has a rim.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/ResourceBinding.h"
#include "game/res/Resources.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/game/res/BundleGroups.h"
#include "tests/support/GLTestContext.h"

namespace {

class MainMenuDrawTest : public MenuFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mScreen.Start());
        ASSERT_TRUE(testsupport::LoadBundleGroups(*mApp, {"LoadingFonts"}));
        ZelStringListLoad(
            (testsupport::GeneratedBundleDir() + "en.lproj/properties/480x320/TurvStrings.txt")
                .c_str());
    }
    void TearDown() override
    {
        testsupport::ReleaseBundleGroups();
        mScreen.Stop();
    }

    testsupport::LandscapeScreen mScreen;
};

TEST_F(MainMenuDrawTest, TheLoweredSignShowsThePlayersName)
{
    mProfile.mName = "Alexandra";
    GameSelector* menu = Show(5, 3);
    ASSERT_NE(menu, nullptr);
    Settle(menu);
    for (int i = 0; i < 200 && menu->mSignState != GameSelector::SIGN_DOWN; ++i)
        menu->Update();
    ASSERT_EQ(menu->mSignState, GameSelector::SIGN_DOWN);
    ASSERT_EQ(menu->mX, -Kova::MAIN_MENU_ORIGIN_X);
    // The menu is drawn where the widget manager draws it: at its place on the screen.
    const testsupport::Frame f = mScreen.Draw([&](Kova::Graphics& g) {
        g.mTransX = float(menu->mX);
        g.mTransY = float(menu->mY);
        menu->Draw(&g);
    });
    testsupport::GLTestContext::SavePng(f, "MainMenuDrawTest.Sign");
    // The name's cream ink, and where it lies.
    int count = 0, left = f.width, right = -1, top = f.height, bottom = -1;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const testsupport::RGBA p = f.At(x, y);
            if (p.r > 200 && p.g > 190 && p.b > 130 && p.r - p.b > 25) {
                ++count;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    ASSERT_GT(count, 40);
    // On the sign's plank, which hangs from the screen's top left (76 to 286 across the sign,
    // whose origin lies 70 left of the main page).
    EXPECT_GE(left, 6);
    EXPECT_LE(right, 216);
    EXPECT_GE(top, 0);
    EXPECT_LE(bottom, 60);
}

// The dash between the level digits is a thin white bar on the adventure button's light stone:
// it reads by the digits' dark rim around it.
TEST_F(MainMenuDrawTest, TheLevelDashHasTheDigitsRim)
{
    ASSERT_TRUE(testsupport::LoadBundleGroups(*mApp, {"LoadingImages"}));
    GameSelector* menu = Show(15);
    ASSERT_NE(menu, nullptr);
    Settle(menu);
    ASSERT_FALSE(menu->mHideLevelNumber);
    ASSERT_EQ(menu->mX, -Kova::MAIN_MENU_ORIGIN_X);
    const testsupport::Frame f = mScreen.Draw([&](Kova::Graphics& g) {
        g.mTransX = float(menu->mX);
        g.mTransY = float(menu->mY);
        menu->Draw(&g);
        menu->DrawOverlay(&g); // where the level number is drawn
    });
    // "2-5": the dash at (324, 29), 3 wide and 1 high, on the main page.
    const testsupport::RGBA white{255, 255, 255, 255}, rim{51, 31, 10, 255};
    for (int x = 324; x < 327; ++x) {
        EXPECT_TRUE(testsupport::PixelIs(f, x, 29, white)) << x;
        EXPECT_TRUE(testsupport::PixelIs(f, x, 28, rim)) << x;
        EXPECT_TRUE(testsupport::PixelIs(f, x, 30, rim)) << x;
    }
    EXPECT_TRUE(testsupport::PixelIs(f, 323, 29, rim));
    EXPECT_TRUE(testsupport::PixelIs(f, 327, 29, rim));
}

} // namespace
