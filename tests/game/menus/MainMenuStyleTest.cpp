// The main menu's layout record: where its buttons take their pictures and sizes, its pages'
// origins, and the one shared table that later menus reuse.
#include <gtest/gtest.h>

#include "game/app/LayoutConstants.h"
#include "game/menus/MainMenuStyle.h"
#include "game/res/Resources.h"
#include "tests/support/BoundImage.h"

namespace {

using testsupport::BoundImage;
using testsupport::RGBA;

// The bound pictures differ in size so that a number names its source: a width of 30 can come from
// OPTIONS2 alone, 40 from the classic button, 50 from the unlit adventure button.
TEST(MainMenuStyle, RowsTakeTheirSizesFromTheNamedPicture)
{
    // The rows are kept in a table that outlasts a MainMenuStyle. It is emptied before the first
    // style is built, or rows read by an earlier test would stand in for the pictures bound here.
    Kova::ResetButtonStyleTable();
    const RGBA c{10, 20, 30, 255};
    BoundImage options1(Kova::IMAGE_SELECTORSCREEN_OPTIONS1, 10, 11, c);
    BoundImage options2(Kova::IMAGE_SELECTORSCREEN_OPTIONS2, 30, 31, c);
    BoundImage classic(Kova::IMAGE_REANIM_BUTTON_CLASSIC, 40, 41, c);
    BoundImage adventure(Kova::IMAGE_REANIM_BUTTON_ADVENTURE, 50, 51, c);
    BoundImage adventureLit(Kova::IMAGE_REANIM_BUTTON_ADVENTURE_LIT, 52, 53, c);
    BoundImage bonusLit(Kova::IMAGE_REANIM_BUTTON_BOUNSGAMES_LIT, 5, 5, c);
    {
        Kova::MainMenuStyle style;
        const Kova::ButtonStyle* rows = style.mButtonStyles;
        // A row's index is its button's id, which lets other tests look up a button's pictures as
        // rows[id].
        for (int id = 0; id < Kova::MainMenuStyle::kNumButtons; ++id)
            EXPECT_EQ(rows[id].mId, id);
        EXPECT_EQ(rows[0].mImage, &adventure.Get());
        EXPECT_EQ(rows[0].mOverImage, &adventureLit.Get());
        EXPECT_EQ(rows[0].mDownImage, &adventureLit.Get());
        EXPECT_EQ(rows[0].mWidth, 50);
        EXPECT_EQ(rows[0].mX, IAS(710));
        EXPECT_EQ(rows[0].mY, IAS(6));
        // The options button measures its over picture.
        EXPECT_EQ(rows[1].mWidth, 30);
        EXPECT_EQ(rows[1].mHeight, 31);
        // The area placeholders have no pictures but the classic button's size.
        for (int id = 17; id <= 19; ++id) {
            EXPECT_EQ(rows[id].mImage, nullptr);
            EXPECT_EQ(rows[id].mWidth, 40);
            EXPECT_EQ(rows[id].mHeight, 41);
        }
        // Row 9 has no picture to measure either, but its width is a fixed layout number.
        EXPECT_EQ(rows[9].mImage, nullptr);
        EXPECT_EQ(rows[9].mWidth, IAS(210));
        EXPECT_EQ(rows[16].mOverImage, &bonusLit.Get());
        EXPECT_TRUE(rows[0].mLabel.empty());
        EXPECT_EQ(rows[0].mFont, nullptr);

        EXPECT_EQ(style.mLandscapeWidth, 4 * Kova::BOARD_WIDTH);
        EXPECT_EQ(style.mLandscapeHeight, 2 * Kova::BOARD_HEIGHT);
        const int x[] = {Kova::MAIN_MENU_ORIGIN_X, 0, 2 * Kova::BOARD_WIDTH,
                         Kova::QUICKPLAY_ORIGIN_X, Kova::MAIN_MENU_ORIGIN_X};
        const int y[] = {0, 0, 0, 0, Kova::BOARD_HEIGHT};
        for (int scene = 0; scene < Kova::MainMenuStyle::kNumScenes; ++scene) {
            EXPECT_EQ(style.mOriginX[scene], x[scene]);
            EXPECT_EQ(style.mOriginY[scene], y[scene]);
        }
        EXPECT_EQ(style.mTransitionLength, 75);
    }
    {
        // A later menu reuses the rows read the first time.
        BoundImage other(Kova::IMAGE_SELECTORSCREEN_OPTIONS2, 99, 99, c);
        // OPTIONS2 now measures 99 by 99, so a width of 30 shows that the second style did not
        // read the picture again.
        Kova::MainMenuStyle again;
        EXPECT_EQ(again.mButtonStyles[1].mWidth, 30);
        EXPECT_EQ(again.mButtonStyles[1].mOverImage, &options2.Get());
    }
    // The rows still point at images bound for this test alone, so they must not reach the next
    // one.
    Kova::ResetButtonStyleTable();
}

} // namespace
