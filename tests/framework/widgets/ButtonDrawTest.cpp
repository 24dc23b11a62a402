// Pixels of buttons: state looks cut from one image, the inverted and disabled looks, the
// plain bevel raised and pressed, and a dialog button's box moving while pressed.
#include <gtest/gtest.h>

#include <memory>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/ButtonWidget.h"
#include "framework/widgets/DialogButton.h"
#include "tests/support/GLTestContext.h"

using Kova::ButtonWidget;
using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

// Draws buttons with the real renderer and compares blocks of pixels in the finished frame with
// flat colours. Each test sets the state flags directly instead of sending touches, draws its
// buttons at separate places in one frame, then calls Finish once and checks that frame. Flat
// colours make the source of a pixel plain: red and blue are the two halves of the button sheet,
// green is the separate disabled image.
const RGBA kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kFace{212, 212, 212, 255}, kNone{0, 0, 0, 0};

class ButtonDrawTest : public testsupport::RendererTest {
protected:
    std::unique_ptr<Kova::Image> MakeImage(int w, int h, RGBA top, RGBA bottom)
    {
        // Giving each colour twice turns the four quadrants into two bands. A 100 by 80 image has
        // the top colour in rows 0 to 39 and the bottom colour in rows 40 to 79.
        auto px = testsupport::QuadrantPixels(w, h, top, top, bottom, bottom);
        return std::make_unique<Kova::Image>(PixelFormat_RGBA8888, w, h, px.data());
    }
    void DrawAt(Kova::Widget& w, int x, int y)
    {
        // The widgets are sized at 0, 0, so this translation alone decides where their pixels land
        // in the frame.
        Kova::Graphics g;
        g.Translate(x, y);
        w.Draw(&g);
    }
};

} // namespace

TEST_F(ButtonDrawTest, StateLooksFromOneImage)
{
    auto sheet = MakeImage(100, 80, kRed, kBlue);
    auto disabledLook = MakeImage(100, 40, kGreen, kGreen);
    auto make = [&] {
        auto b = std::make_unique<ButtonWidget>(1, nullptr);
        b->Resize(0, 0, 100, 40);
        // The button gets a raw pointer, so the test keeps sheet alive until the drawing is done.
        // The normal look is cut from the red half and the down look from the blue half.
        b->mButtonImage = sheet.get();
        b->mNormalRect = Kova::TRect<int>(0, 0, 100, 40);
        b->mDownRect = Kova::TRect<int>(0, 40, 100, 40);
        return b;
    };
    auto idle = make();
    auto pressed = make();
    pressed->mIsDown = pressed->mIsOver = true;
    auto inverted = make();
    // Inverting alone, with no press, must show the down look, hence blue below.
    inverted->mInverted = true;
    auto disabledPlain = make();
    // Without a disabled image the button falls back to its normal red look.
    disabledPlain->mDisabled = true;
    auto disabledImage = make();
    disabledImage->mDisabled = true;
    disabledImage->mDisabledImage = disabledLook.get();

    DrawAt(*idle, 0, 0);
    DrawAt(*pressed, 0, 50);
    DrawAt(*inverted, 0, 100);
    DrawAt(*disabledPlain, 0, 150);
    DrawAt(*disabledImage, 0, 200);
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "ButtonDrawTest.StateLooks");
    EXPECT_TRUE(RegionIs(f, 0, 0, 100, 40, kRed));
    EXPECT_TRUE(RegionIs(f, 0, 50, 100, 40, kBlue));
    EXPECT_TRUE(RegionIs(f, 0, 100, 100, 40, kBlue));
    EXPECT_TRUE(RegionIs(f, 0, 150, 100, 40, kRed));
    EXPECT_TRUE(RegionIs(f, 0, 200, 100, 40, kGreen));
    EXPECT_TRUE(RegionIs(f, 0, 40, 100, 10, kNone, 2, true));
}

TEST_F(ButtonDrawTest, PlainBevelRaisedAndPressed)
{
    ButtonWidget raised(1, nullptr), pressed(2, nullptr);
    raised.Resize(0, 0, 40, 20);
    pressed.Resize(0, 0, 40, 20);
    pressed.mIsDown = pressed.mIsOver = true;
    DrawAt(raised, 10, 10);
    DrawAt(pressed, 10, 60);
    testsupport::Frame f = Finish();
    // Raised: light top and left, dark bottom and right.
    EXPECT_TRUE(RegionIs(f, 10, 10, 39, 1, kWhite));
    // The light edges are one pixel short, 39 and 19, because the dark edges run the full 40 and
    // 20 and own the corners at the top right and bottom left.
    EXPECT_TRUE(RegionIs(f, 10, 10, 1, 19, kWhite));
    EXPECT_TRUE(RegionIs(f, 10, 29, 40, 1, kBlack));
    EXPECT_TRUE(RegionIs(f, 49, 10, 1, 20, kBlack));
    EXPECT_TRUE(RegionIs(f, 12, 12, 30, 10, kFace));
    // Pressed: the edges swap.
    EXPECT_TRUE(RegionIs(f, 10, 60, 39, 1, kBlack));
    EXPECT_TRUE(RegionIs(f, 10, 60, 1, 19, kBlack));
    EXPECT_TRUE(RegionIs(f, 10, 79, 40, 1, kWhite));
    EXPECT_TRUE(RegionIs(f, 49, 60, 1, 20, kWhite));
    EXPECT_TRUE(RegionIs(f, 13, 63, 30, 10, kFace));
}

TEST_F(ButtonDrawTest, WholeImageDialogButtonBoxMovesWhilePressed)
{
    auto box = MakeImage(30, 30, kRed, kRed);
    Kova::DialogButton idle(box.get(), 1, nullptr), down(box.get(), 2, nullptr);
    idle.Resize(0, 0, 60, 30);
    down.Resize(0, 0, 60, 30);
    down.mIsDown = down.mIsOver = true;
    DrawAt(idle, 10, 10);
    DrawAt(down, 10, 60);
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 10, 10, 60, 30, kRed));
    EXPECT_TRUE(RegionIs(f, 9, 10, 1, 30, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 11, 61, 60, 30, kRed)); // shifted one right and down
    // The row and column the box moved away from must stay unpainted, which tells a shift from a
    // box that merely grew.
    EXPECT_TRUE(RegionIs(f, 10, 60, 60, 1, kNone, 2, true));
}
