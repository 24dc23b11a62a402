// The stone and image buttons as made by MakeButton and MakeNewButton: their size, label, font
// and images, and a stone button that was never sized taking no touch.
#include <gtest/gtest.h>

#include <memory>

#include "game/dialogs/NewTurvButton.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/effects/ZelStringFile.h"
#include "tests/game/dialogs/DialogFixture.h"

namespace {

using ButtonsTest = DialogFixture;

TEST_F(ButtonsTest, MakeButtonGivesAnUnsizedStoneButton)
{
    widgettest::RecordingButtonListener listener;
    // The listener is declared before the button, so it is destroyed after it and the button's
    // pointer to it never dangles.
    std::unique_ptr<TurvStoneButton> button(MakeButton(7, &listener, L"[TRY_AGAIN]"));
    EXPECT_EQ(button->mId, 7);
    EXPECT_EQ(button->mListener, &listener);
    EXPECT_EQ(button->mLabel, ZelStringTranslate(L"[TRY_AGAIN]"));
    EXPECT_EQ(button->mHeight, 33);
    EXPECT_EQ(button->mWidth, 0);
    // The point's y of 10 lies within the height of 33, so only the zero width can rule it out.
    EXPECT_FALSE(button->Contains(0, 10)); // nothing to touch until its owner sizes it
    button->SetLabel(L"plain");
    EXPECT_EQ(button->mLabel, L"plain");
}

TEST_F(ButtonsTest, MakeNewButtonTakesItsImagesSizeAndACopyOfItsFont)
{
    Kova::Image normal, over, down;
    normal.mWidth = 90;
    normal.mHeight = 40;
    widgettest::TestFont other;
    other.mCharWidth = 9;
    struct Case {
        Kova::Font* font;
        Kova::Image* image;
        int charWidth, width, height;
    };
    // With no font given, the label font is a copy of FONT_PELLORAZEL12, expected at 6 a
    // character, so "ab" measures 12; with `other` it measures 18. With no normal image the size
    // stays 0 by 0, even though over and down images are passed.
    const Case cases[] = {{nullptr, &normal, 6, 90, 40}, {&other, nullptr, 9, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charWidth);
        std::unique_ptr<NewTurvButton> button(
            MakeNewButton(3, nullptr, L"[MAIN_MENU_BUTTON]", c.font, c.image, &over, &down));
        // Fatal on null, because the width check below dereferences the font.
        ASSERT_NE(button->mFont, nullptr);
        EXPECT_NE(button->mFont, c.font ? c.font : Kova::FONT_PELLORAZEL12); // a copy
        EXPECT_EQ(button->mFont->StringWidth(L"ab"), 2 * c.charWidth);
        EXPECT_EQ(button->mLabel, ZelStringTranslate(L"[MAIN_MENU_BUTTON]"));
        EXPECT_EQ(button->mWidth, c.width);
        EXPECT_EQ(button->mHeight, c.height);
        EXPECT_EQ(button->mButtonImage, c.image);
        EXPECT_EQ(button->mOverImage, &over);
        EXPECT_EQ(button->mDownImage, &down);
        EXPECT_EQ(button->mComponentImage, nullptr);
        EXPECT_EQ(button->mHiliteFont, nullptr);
        const Kova::Color tint = button->GetColor(Kova::BUTTON_COLOR_BACKGROUND);
        // With channels of at most 255, the sum reaches 1020 only when all four are full: opaque
        // white.
        EXPECT_EQ(tint.mRed + tint.mGreen + tint.mBlue + tint.mAlpha, 4 * 255);
    }
}

} // namespace
