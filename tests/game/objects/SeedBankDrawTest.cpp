// The seed bank on the headless screen: the bank and its sun counter draw in the bank's own
// frame, so a bank moved away from the corner (the level intro's slide) draws where it stands.
#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/BoundImage.h"
#include "tests/support/GLTestContext.h"

using testsupport::BoundImage;
using testsupport::PixelIs;
using testsupport::RGBA;

namespace {

// Draws no text, so that only the pictures are on the screen.
class SilentFont : public Kova::Font {
public:
    Kova::Font* Duplicate() override { return new SilentFont(*this); }
};

const RGBA kPicture{230, 120, 30, 255};

class SeedBankDraw : public BoardFixture {
protected:
    using BoardFixture::SetUp;
    void SetUp() override { ASSERT_TRUE(mScreen.Start()); }
    void TearDown() override { mScreen.Stop(); }

    testsupport::LandscapeScreen mScreen;
};

TEST_F(SeedBankDraw, BankAndSunCounterDrawWhereTheBankStands)
{
    SilentFont font;
    Kova::Font* const oldFont = Kova::FONT_DIDEDORIZAZEV14;
    Kova::FONT_DIDEDORIZAZEV14 = &font;
    // The belt's backdrop fills the bank's column; the sun counter's picture stands at
    // (UISunBankPositionX, bank x) in the bank's frame, so it comes in diagonally.
    const struct {
        const char* what;
        int mode; // 21 has a conveyor belt, 0 a sun counter
        Kova::Image*& picture;
        int w, h;
        bool upper; // drawn by the upper interface (the bank), else by the lower (the sun)
        int bankX, bankY;
    } cases[] = {
        {"BeltAtRest", 21, Kova::IMAGE_CONVEYORBELT_BACKDROP, 62, 300, true, 0, 0},
        {"BeltSlidingIn", 21, Kova::IMAGE_CONVEYORBELT_BACKDROP, 62, 300, true, -30, 40},
        {"SunAtRest", 0, Kova::IMAGE_RAVO_SUNBANK, 50, 30, false, 0, 0},
        {"SunSlidingIn", 0, Kova::IMAGE_RAVO_SUNBANK, 50, 30, false, -30, 40},
    };
    for (const auto& c : cases) {
        Board* board = SetUp(c.mode, 4, 1);
        mApp->mGameScene = SCENE_PLAYING;
        ASSERT_EQ(board->HasConveyorBeltSeedBank(), c.upper) << c.what;
        BoundImage picture(c.picture, c.w, c.h, kPicture);
        board->mSeedBank->Move(c.bankX, c.bankY);
        const testsupport::Frame f = mScreen.Draw([&](Kova::Graphics& g) {
            if (c.upper)
                board->DrawUITop(&g);
            else
                board->DrawUIBottom(&g);
        });
        testsupport::GLTestContext::SavePng(f, std::string("SeedBankDraw.") + c.what);
        const int left = c.bankX + (c.upper ? 0 : Kova::UISunBankPositionX);
        const int top = c.bankY + (c.upper ? 0 : c.bankX);
        const int right = left + c.w, probeY = top + 2;
        EXPECT_TRUE(PixelIs(f, right - 2, probeY, kPicture)) << c.what;
        EXPECT_FALSE(PixelIs(f, right + 1, probeY, kPicture)) << c.what;
        if (top >= 2) {
            EXPECT_FALSE(PixelIs(f, right - 2, top - 2, kPicture)) << c.what;
        }
    }
    Kova::FONT_DIDEDORIZAZEV14 = oldFont;
}

} // namespace
