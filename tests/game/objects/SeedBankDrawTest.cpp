// The seed bank on the headless screen: the bank and its sun counter draw in the bank's own
// frame, so a bank moved away from the corner (the level intro's slide) draws where it stands.
#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"
#include "game/objects/SeedBank.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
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

// A picture of the bank's: the belt's backdrop fills the bank's column (upper interface); the sun
// counter's picture stands at (UISunBankPositionX, bank x) in the bank's frame (lower
// interface), so it comes in diagonally while the bank slides in.
struct BankPicture {
    const char* what;
    int mode; // 21 has a conveyor belt, 0 a sun counter
    Kova::Image*& picture;
    int w, h;
    bool upper;
};

BankPicture Belt() { return {"Belt", 21, Kova::IMAGE_CONVEYORBELT_BACKDROP, 62, 300, true}; }
BankPicture Sun() { return {"Sun", 0, Kova::IMAGE_RAVO_SUNBANK, 50, 30, false}; }

class SeedBankDraw : public BoardFixture {
protected:
    using BoardFixture::SetUp;
    void SetUp() override
    {
        ASSERT_TRUE(mScreen.Start());
        mOldFont = Kova::FONT_DIDEDORIZAZEV14;
        Kova::FONT_DIDEDORIZAZEV14 = &mFont;
    }
    void TearDown() override
    {
        Kova::FONT_DIDEDORIZAZEV14 = mOldFont;
        mScreen.Stop();
    }
    // The interface layer that draws the picture, with the picture bound in one colour.
    testsupport::Frame Drawn(Board* board, const BankPicture& p, const std::string& name)
    {
        BoundImage picture(p.picture, p.w, p.h, kPicture);
        const testsupport::Frame f = mScreen.Draw([&](Kova::Graphics& g) {
            if (p.upper)
                board->DrawUITop(&g);
            else
                board->DrawUIBottom(&g);
        });
        testsupport::GLTestContext::SavePng(f, "SeedBankDraw." + name);
        return f;
    }

    testsupport::LandscapeScreen mScreen;
    SilentFont mFont;
    Kova::Font* mOldFont = nullptr;
};

TEST_F(SeedBankDraw, BankAndSunCounterDrawWhereTheBankStands)
{
    const struct {
        BankPicture picture;
        int bankX, bankY;
    } cases[] = {{Belt(), 0, 0}, {Belt(), -30, 40}, {Sun(), 0, 0}, {Sun(), -30, 40}};
    for (const auto& c : cases) {
        const BankPicture& p = c.picture;
        const std::string what = std::string(p.what) + (c.bankX == 0 ? "AtRest" : "SlidingIn");
        Board* board = SetUp(p.mode, 4, 1);
        mApp->mGameScene = SCENE_PLAYING;
        ASSERT_EQ(board->HasConveyorBeltSeedBank(), p.upper) << what;
        board->mSeedBank->Move(c.bankX, c.bankY);
        const testsupport::Frame f = Drawn(board, p, what);
        const int left = c.bankX + (p.upper ? 0 : Kova::UISunBankPositionX);
        const int top = c.bankY + (p.upper ? 0 : c.bankX);
        const int right = left + p.w, probeY = top + 2;
        EXPECT_TRUE(PixelIs(f, right - 2, probeY, kPicture)) << what;
        EXPECT_FALSE(PixelIs(f, right + 1, probeY, kPicture)) << what;
        if (top >= 2) {
            EXPECT_FALSE(PixelIs(f, right - 2, top - 2, kPicture)) << what;
        }
    }
}

TEST_F(SeedBankDraw, NothingOfTheBankDrawsBeforeTheIntroHasLoadedItsPictures)
{
    for (const BankPicture& p : {Belt(), Sun()}) {
        for (const bool preloaded : {false, true}) {
            const std::string what =
                std::string(p.what) + (preloaded ? "IntroPreloaded" : "IntroBeforePreload");
            Board* board = SetUp(p.mode, 4, 1);
            ASSERT_NE(board->mCutScene, nullptr);
            mApp->mGameScene = SCENE_LEVEL_INTRO;
            board->mCutScene->mResourcesPreloaded = preloaded;
            board->mSeedBank->Move(0, 0);
            const testsupport::Frame f = Drawn(board, p, what);
            const int x = p.upper ? 10 : Kova::UISunBankPositionX + 10;
            EXPECT_EQ(PixelIs(f, x, 10, kPicture), preloaded) << what;
        }
    }
}

} // namespace
