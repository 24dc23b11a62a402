// The layout constants at both resolutions, the unit conversions' truncation, and the pick of
// the resolution type from the physical screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"

namespace {

// The start-up of the larger screen changes the constants for the rest of the process, so it
// runs in a child process of its own.
void StartAtType1()
{
    std::string language;
    Kova::InitializeConstants(1, language);
    Kova::scaleLayoutConstants(2);
}

#define CHILD_EXPECT(cond)                                                                         \
    if (!(cond)) {                                                                                 \
        fprintf(stderr, "failed: %s\n", #cond);                                                    \
        std::exit(1);                                                                              \
    }

TEST(LayoutConstantsTest, ConversionsAtTheSmallScreenTruncateTowardZero)
{
    std::string language;
    Kova::InitializeConstants(0, language);
    EXPECT_EQ(Kova::InvertAndScale(37), 37);
    EXPECT_EQ(Kova::Inverse(8), 14); // 1.8749999 x 8 = 14.999999
    EXPECT_EQ(Kova::Scale(15), 8);
    EXPECT_EQ(Kova::Scale(-1), 0);
    EXPECT_FLOAT_EQ(Kova::INVSCALE, 1.8749999f);
    EXPECT_EQ(Kova::NEW_USER_DIALOG_HEIGHT, 200);
    EXPECT_EQ(Kova::ZOMBIE_DISCO_SPOTLIGHT_Y[Kova::CURRENTRESOLUTION - 1], 480);
    EXPECT_EQ(Kova::ACHIEVEMENTS_ORIGIN_X, Kova::MAIN_MENU_ORIGIN_X);
}

TEST(LayoutConstantsTest, TheLargeScreenDoublesTheLayoutSetOnceAfterItsOverrides)
{
    EXPECT_EXIT(
        {
            StartAtType1();
            CHILD_EXPECT(Kova::InvertAndScale(37) == 74);
            CHILD_EXPECT(Kova::SCALE == 0.53333336f * 2.0f);
            CHILD_EXPECT(Kova::INVSCALE == 1.0f / 0.53333336f / 2.0f);
            CHILD_EXPECT(Kova::BOARD_WIDTH == 960 && Kova::BOARD_HEIGHT == 640);
            CHILD_EXPECT(Kova::BackBufferSize.mX == 640 && Kova::BackBufferSize.mY == 960);
            CHILD_EXPECT(Kova::BOARD_IMAGE_BACKGROUND2_GAMEOVER_MASK_X == -30);
            CHILD_EXPECT(Kova::BOARD_IMAGE_BACKGROUND2_GAMEOVER_MASK_Y == 222);
            CHILD_EXPECT(
                Kova::TurvDialog_Insets.mLeft == 60 && Kova::TurvDialog_Insets.mTop == 30 &&
                Kova::TurvDialog_Insets.mRight == 72 && Kova::TurvDialog_Insets.mBottom == 40);
            CHILD_EXPECT(Kova::NEW_USER_DIALOG_HEIGHT == 0);
            CHILD_EXPECT(Kova::StoreScreen_PrevButton_X == 314);
            CHILD_EXPECT(Kova::ZOMBIE_DISCO_SPOTLIGHT_Y[Kova::CURRENTRESOLUTION - 1] == 510);
            CHILD_EXPECT(Kova::UIMenuButtonPosition.mX == 780);
            CHILD_EXPECT(Kova::AwardScreen_ClayTablet.mWidth == 836);
            CHILD_EXPECT(Kova::Almanac_Text_Scale == 1.6f);
            CHILD_EXPECT(Kova::ACHIEVEMENTS_ORIGIN_X == 960);
            // Battle-logic units stay; the constants the battle compares with logic positions
            // (the sky sun's spread, the dancers' limits) are doubled with the layout set.
            CHILD_EXPECT(Kova::DOZI_XMIN == 140 && Kova::DOZI_YMIN == 80);
            CHILD_EXPECT(Kova::PC_BOARD_WIDTH == 800 && Kova::BOARD_OFFSET == 119);
            CHILD_EXPECT(Kova::AlmanacZombiePosition.mX == 640);
            CHILD_EXPECT(Kova::Board_SunCoinRange == 550);
            CHILD_EXPECT(Kova::Zombie_Dancer_Dance_Limit_X == 1400);
            CHILD_EXPECT(Kova::ZOMBIE_BACKUP_DANCER_RISE_HEIGHT == -290);
            CHILD_EXPECT(Kova::TARGET_RESOLUTION_HEIGHT[1] == 640);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(LayoutConstantsTest, ResolutionPick)
{
    struct Case {
        int width, height;
        int type, logicalWidth, logicalHeight;
    } cases[] = {
        {480, 320, 0, 480, 320},  // inside type 0's window
        {960, 640, 1, 960, 640},  // inside type 1's window
        {320, 480, 0, 480, 320},  // upright: no window holds 0.667, the tie goes to type 0
        {640, 960, 1, 960, 640},  // upright at twice the size: nearest height
        {1136, 640, 1, 960, 640}, // too wide: the aspect is clamped into the window
    };
    for (const Case& c : cases) {
        int w = c.width, h = c.height;
        EXPECT_EQ(TurvApp::PickResolution(w, h), c.type) << c.width << "x" << c.height;
        EXPECT_EQ(w, c.logicalWidth) << c.width << "x" << c.height;
        EXPECT_EQ(h, c.logicalHeight) << c.width << "x" << c.height;
    }
}

} // namespace
