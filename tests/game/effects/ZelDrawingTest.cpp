// The drawing helpers on the headless screen: scaled and mirrored images and cels, sizes
// rounded away from zero, and image-font text placed by a matrix alone.
#include "game/effects/ZelDrawing.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/ImageFont.h"
#include "game/effects/ZelMath.h"
#include "tests/support/FontFixture.h"

#include <gtest/gtest.h>

#include <memory>

using testsupport::PixelIs;
using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

const RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kNone{0, 0, 0, 0};

class ZelDrawingTest : public testsupport::FontTest {
protected:
    void SetUp() override
    {
        FontTest::SetUp();
        mG.ClearClipRect();
        mPixels = testsupport::QuadrantPixels(8, 8, kRed, kGreen, kBlue, kWhite);
        mImage = std::make_unique<Kova::Image>(PixelFormat_RGBA8888, 8, 8, mPixels.data());
    }
    std::vector<unsigned char> mPixels;
    std::unique_ptr<Kova::Image> mImage;
    Kova::Graphics mG;
};

TEST_F(ZelDrawingTest, ScaledImagesKeepTheirCornerOrCentreAndMirrorWhenNegative)
{
    mG.Translate(0, 10);
    ZelDrawImageScaledF(&mG, mImage.get(), 10, 10, 1, 2);  // one axis of 1 takes the matrix
    ZelDrawImageScaledF(&mG, mImage.get(), 50, 10, -1, 1); // mirrored left of x 50
    ZelDrawImageCenterScaledF(&mG, mImage.get(), 80, 10, 2, 2);
    mImage->mNumCols = mImage->mNumRows = 2; // four 4 x 4 cells
    ZelDrawImageCelScaledF(&mG, mImage.get(), 10, 60, 1, 1, 2, 2);
    ZelDrawImageCelCenterScaledF(&mG, mImage.get(), 40, 60, 1, 3, 3);
    ZelDrawImageCelScaled(&mG, mImage.get(), 60, 60, 0, 1, 2.5f, 1.25f);
    ZelDrawImageCelF(&mG, mImage.get(), 100, 60, 0, 1);
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "ZelDrawingTest.Scaled");

    EXPECT_TRUE(RegionIs(f, 10, 20, 4, 8, kRed));
    EXPECT_TRUE(RegionIs(f, 14, 28, 4, 8, kWhite));
    EXPECT_TRUE(RegionIs(f, 46, 20, 4, 4, kRed));
    EXPECT_TRUE(RegionIs(f, 42, 20, 4, 4, kGreen));
    EXPECT_TRUE(PixelIs(f, 50, 20, kNone, 2, true));
    // About the centre (84, 24) of the unscaled place: 76..92.
    EXPECT_TRUE(RegionIs(f, 76, 16, 8, 8, kRed));
    EXPECT_TRUE(RegionIs(f, 84, 24, 8, 8, kWhite));
    EXPECT_TRUE(RegionIs(f, 10, 70, 8, 8, kWhite));
    // Always the first row: cell 1 is green, scaled about (42, 72).
    EXPECT_TRUE(RegionIs(f, 36, 66, 12, 12, kGreen));
    // 4 x 2.5 = 10 and 4 x 1.25 = 5 pixels.
    EXPECT_TRUE(PixelIs(f, 64, 72, kBlue, 40));
    EXPECT_TRUE(PixelIs(f, 70, 72, kNone, 2, true));
    EXPECT_TRUE(PixelIs(f, 65, 75, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 100, 70, 4, 4, kBlue));
}

TEST_F(ZelDrawingTest, CelSizesRoundAwayFromZero)
{
    auto px = testsupport::SolidPixels(8, 4, kRed);
    Kova::Image strip(PixelFormat_RGBA8888, 8, 4, px.data());
    strip.mNumCols = 2;
    ZelDrawImageCelScaled(&mG, &strip, 20, 20, 1, 0, 3.125f, 1); // 12.5 -> 13
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 20, 20, 11, 4, kRed));
    EXPECT_GT(f.At(32, 21).a, 100); // drawn, though filtered against the texture's edge
    EXPECT_TRUE(PixelIs(f, 33, 21, kNone, 2, true));
    EXPECT_EQ(FloatRoundToInt(4 * -3.125f), -13);
}

TEST_F(ZelDrawingTest, MatrixTextIgnoresTheTranslationAndRestoresColourAndMode)
{
    // Blue pushed past 255 stops there.
    Kova::ImageFont font(&mApp, WriteBlockFont("glyphs", 4, 8, 5, [](Writers::FontDesc& desc) {
        desc.layers[0].colorAdd[2] = 200;
    }));

    Kova::KovaMatrix3 m;
    ZelScaleTransformMatrix(m, 50, 50, 2, 1);
    mG.Translate(30, 30);
    mG.SetColor(Kova::Color(9, 8, 7, 6));
    mG.SetDrawMode(1);
    ZelDrawStringMatrix(&mG, &font, m, L"a?a", Kova::Color(255, 0, 100, 255));
    EXPECT_EQ(mG.GetColor().mRed, 9);
    EXPECT_EQ(mG.GetDrawMode(), 1);
    mG.SetDrawMode(0);
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "ZelDrawingTest.Text");
    // The unknown '?' neither draws nor moves the pen: the second a follows 5 on, doubled.
    const RGBA magenta{255, 0, 255, 255};
    EXPECT_TRUE(RegionIs(f, 50, 42, 8, 8, magenta, 3));
    EXPECT_TRUE(RegionIs(f, 58, 42, 2, 8, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 60, 42, 8, 8, magenta, 3));
    EXPECT_TRUE(RegionIs(f, 80, 72, 8, 8, kNone, 2, true));
}

} // namespace
