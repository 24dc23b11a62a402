// The drawing context: state and clipping, and where rectangles, images, sub-images,
// colourised, additive, clipped, translated and scaled drawing land on the screen.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/VertexBatch.h"
#include "tests/support/GLTestContext.h"

using namespace Kova;
using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

// kNone is the value expected wherever nothing was drawn or a clear has wiped the drawing.
const RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kNone{0, 0, 0, 0};

// Red is top left, green top right, blue bottom left and white bottom right. With four different
// quarters, a flip, a shift or a wrong source rectangle shows up as a wrong colour.
std::unique_ptr<Image> Quadrants(int w, int h)
{
    auto px = testsupport::QuadrantPixels(w, h, kRed, kGreen, kBlue, kWhite);
    return std::make_unique<Image>(PixelFormat_RGBA8888, w, h, px.data());
}

void ExpectRect(const TRect<int>& r, int x, int y, int w, int h)
{
    EXPECT_EQ(r.mX, x);
    EXPECT_EQ(r.mY, y);
    EXPECT_EQ(r.mWidth, w);
    EXPECT_EQ(r.mHeight, h);
}

// Finish() comes from the base fixture and hands back the drawn screen as a Frame, so each test
// queues its drawing first and checks pixels afterwards.
class GraphicsTest : public testsupport::RendererTest {};

TEST_F(GraphicsTest, ClipRectanglesFollowTranslationAndIntersect)
{
    Graphics g;
    ExpectRect(g.mClipRect, 0, 0, 320, 480);
    g.Translate(10, 5);
    // SetClipRect takes coordinates before translation: (0, 0) under a translation of (10, 5) is
    // stored as (10, 5).
    g.SetClipRect(0, 0, 20, 20);
    ExpectRect(g.mClipRect, 10, 5, 20, 20);
    // On screen this spans x 25 to 125, and the current clip spans 10 to 30, so 25 to 30 remains,
    // 5 wide. Vertically the old 5 to 25 lies wholly inside, so the height stays 20.
    g.ClipRect(15, 0, 100, 100);
    ExpectRect(g.mClipRect, 25, 5, 5, 20);
    // With no overlap the clip becomes all zeros and does not keep the position of the rectangle
    // asked for.
    g.ClipRect(100, 100, 5, 5);
    ExpectRect(g.mClipRect, 0, 0, 0, 0);
    // SetClipRect replaces the empty clip, where ClipRect could only shrink it. Translation turns
    // this into (0, 0, 10, 10), and the next rectangle starts exactly at its right edge, x = 10.
    g.SetClipRect(TRect<int>(-10, -5, 10, 10));
    g.ClipRect(0, -5, 5, 10);
    ExpectRect(g.mClipRect, 10, 0, 0, 10); // touching rectangles: zero width at the edge
}

TEST_F(GraphicsTest, PushPopAndCopiesCarryTheWholeState)
{
    Graphics g;
    g.PushState();
    g.Translate(3, 4);
    g.SetColor(Color(1, 2, 3, 4));
    g.SetDrawMode(1);
    g.SetColorizeImages(true);
    // The scale origin is stored with the translation added: 1 + 3 gives the mScaleOrigX of 4
    // checked below.
    g.SetScale(2, 2, 1, 1);
    g.SetClipRect(0, 0, 5, 5);
    // A copy takes the current state but not the saved ones, so its own stack starts empty.
    Graphics copy(g);
    EXPECT_TRUE(copy.mStateStack.empty());
    EXPECT_EQ(copy.mTransX, 3.0f);
    EXPECT_EQ(copy.mScaleOrigX, 4.0f);
    EXPECT_EQ(copy.mDrawMode, 1);
    // One pop must undo every setter called since PushState, including scale, colour and clip.
    g.PopState();
    EXPECT_EQ(g.mTransX, 0.0f);
    EXPECT_EQ(g.mDrawMode, 0);
    EXPECT_FALSE(g.mColorizeImages);
    EXPECT_EQ(g.mScaleX, 1.0f);
    EXPECT_EQ(g.mColor.mAlpha, 255);
    ExpectRect(g.mClipRect, 0, 0, 320, 480);
    g.PopState(); // empty stack: nothing happens
    EXPECT_EQ(g.mTransX, 0.0f);
    // A default command carries opaque black, the same as a default Color.
    RenderCommand cmd;
    EXPECT_EQ(cmd.mColor.mAlpha, 255);
    EXPECT_EQ(cmd.mColor.mRed, 0);
}

TEST_F(GraphicsTest, FillsAndOutlinesLandOnTranslatedPixels)
{
    Graphics g;
    g.SetColor(Color(255, 0, 0));
    g.Translate(10, 20);
    g.FillRect(0, 0, 30, 10);
    g.SetColor(Color(0, 255, 0));
    g.DrawRect(100, 100, 10, 10);
    g.SetColor(Color(0, 0, 255, 0));
    g.FillRect(200, 0, 50, 50); // transparent: no vertices
    // The filled rectangle is 6 vertices and the outline 24, as much as four filled rectangles.
    // The count is taken while both are still pending.
    EXPECT_EQ(VertexCount, 6 + 24);
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "GraphicsTest.Fills");
    EXPECT_TRUE(RegionIs(f, 10, 20, 30, 10, kRed));
    // The one-pixel strips on both sides catch a fill that is shifted or one pixel too wide.
    EXPECT_TRUE(RegionIs(f, 9, 20, 1, 10, kNone));
    EXPECT_TRUE(RegionIs(f, 40, 20, 1, 10, kNone));
    // The outline covers 11 x 11 pixels, hollow inside.
    EXPECT_TRUE(RegionIs(f, 110, 120, 11, 1, kGreen));
    // The bottom edge sits at y + height, 120 + 10 = 130, not one pixel before it, and the right
    // edge likewise at x = 120.
    EXPECT_TRUE(RegionIs(f, 110, 130, 11, 1, kGreen));
    EXPECT_TRUE(RegionIs(f, 110, 121, 1, 9, kGreen));
    EXPECT_TRUE(RegionIs(f, 120, 121, 1, 9, kGreen));
    EXPECT_TRUE(RegionIs(f, 111, 121, 9, 9, kNone));
}

TEST_F(GraphicsTest, ImagesDrawWholeClippedAndAsSubRectangles)
{
    auto img = Quadrants(100, 100);
    Graphics g;
    g.DrawImage(img.get(), 0, 0);
    // A second context brings its own clip but draws to the same screen, so g stays unclipped.
    Graphics clipped;
    clipped.SetClipRect(150, 50, 50, 50);
    clipped.DrawImage(img.get(), 100, 0); // only its bottom-right quarter shows
    g.DrawImage(img.get(), 220, 0, TRect<int>(50, 0, 50, 50)); // the green quarter
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "GraphicsTest.Images");
    EXPECT_TRUE(RegionIs(f, 0, 0, 50, 50, kRed));
    EXPECT_TRUE(RegionIs(f, 50, 0, 50, 50, kGreen));
    EXPECT_TRUE(RegionIs(f, 0, 50, 50, 50, kBlue));
    EXPECT_TRUE(RegionIs(f, 50, 50, 50, 50, kWhite));
    EXPECT_TRUE(RegionIs(f, 150, 50, 50, 50, kWhite));
    EXPECT_TRUE(RegionIs(f, 100, 0, 50, 50, kNone));
    EXPECT_TRUE(RegionIs(f, 100, 50, 50, 50, kNone));
    EXPECT_TRUE(RegionIs(f, 220, 0, 50, 50, kGreen));
    // The piece ends at 220 + 50 = 270; colour beyond that would mean the source width was
    // ignored.
    EXPECT_TRUE(RegionIs(f, 270, 0, 10, 50, kNone));
}

TEST_F(GraphicsTest, ColourisedAndAdditiveDrawing)
{
    auto px = testsupport::SolidPixels(20, 20, kWhite);
    Image solid(PixelFormat_RGBA8888, 20, 20, px.data());
    Graphics g;
    g.SetColor(Color(0, 255, 0, 255));
    g.DrawImage(&solid, 0, 0); // not colourised: drawn white
    g.SetColorizeImages(true);
    g.DrawImage(&solid, 30, 0); // tinted green
    g.SetColor(Color(255, 255, 255, 128));
    g.DrawImage(&solid, 60, 0); // half transparent over black
    g.SetColorizeImages(false);
    g.SetColor(Color(128, 0, 0));
    g.FillRect(90, 0, 20, 20);
    // Draw mode 1 adds to the pixels already there instead of covering them.
    g.SetDrawMode(1);
    g.SetColor(Color(0, 0, 128));
    g.FillRect(90, 0, 20, 20); // adds blue onto the red
    g.SetColor(Color(128, 0, 0));
    g.FillRect(90, 0, 20, 20); // and more red
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 0, 0, 20, 20, kWhite));
    EXPECT_TRUE(RegionIs(f, 30, 0, 20, 20, kGreen));
    // White at alpha 128 over black gives about 128 per channel; the allowance of 3 absorbs
    // rounding in the blend.
    EXPECT_TRUE(RegionIs(f, 60, 0, 20, 20, RGBA{128, 128, 128, 255}, 3));
    // Red sums to 128 + 128 = 256 and is held at 255, while blue was added once and stays 128.
    EXPECT_TRUE(RegionIs(f, 90, 0, 20, 20, RGBA{255, 0, 128, 255}, 3));
}

TEST_F(GraphicsTest, OpaquePicturesReplaceWhatIsUnderThemAndTheRestStillBlend)
{
    auto bluePx = testsupport::SolidPixels(20, 20, kBlue);
    Image opaque(PixelFormat_RGBA8888, 20, 20, bluePx.data());
    auto halfPx = testsupport::SolidPixels(20, 20, RGBA{0, 64, 0, 128}); // premultiplied
    // Index 3 is the alpha byte of the first pixel. That pixel differs from the rest, so the
    // checks on this picture start one pixel in from its edge.
    halfPx[3] = 255; // one opaque pixel does not make the picture opaque
    Image half(PixelFormat_RGBA8888, 20, 20, halfPx.data());
    // mOpaque is set from the pixels when the image is built, and it takes just one translucent
    // pixel to clear it.
    EXPECT_TRUE(opaque.mOpaque);
    EXPECT_FALSE(half.mOpaque);
    Graphics g;
    g.SetColor(Color(200, 0, 0));
    g.FillRect(0, 0, 100, 20);
    g.DrawImage(&opaque, 0, 0);
    g.DrawImage(&half, 20, 0);
    g.DrawImage(&opaque, 40, 0);
    g.DrawImage(&half, 40, 0); // right after an unblended draw
    g.SetColorizeImages(true);
    g.SetColor(Color(255, 255, 255, 128));
    g.DrawImage(&opaque, 60, 0); // an opaque picture drawn translucent
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 0, 0, 20, 20, kBlue));
    // Premultiplied blending keeps 200 * (255 - 128) / 255, about 100, of the red below and adds
    // the picture's green of 64 as it is.
    EXPECT_TRUE(RegionIs(f, 21, 1, 18, 18, RGBA{100, 64, 0, 255}, 3));
    // About half of the blue below must survive. If blending stayed off after the opaque draw, the
    // result would be plain (0, 64, 0).
    EXPECT_TRUE(RegionIs(f, 41, 1, 18, 18, RGBA{0, 64, 128, 255}, 3));
    // The colour's alpha of 128 makes this draw translucent although the picture is opaque, so
    // mOpaque alone must not switch blending off.
    EXPECT_TRUE(RegionIs(f, 60, 0, 20, 20, RGBA{100, 0, 128, 255}, 3));
}

TEST_F(GraphicsTest, ScaleStretchesFromItsOrigin)
{
    auto img = Quadrants(10, 10);
    Graphics g;
    g.SetFastStretch(true); // nearest: edges stay sharp
    g.SetScale(2, 2, 0, 0);
    // The position is scaled as well as the size: 10 * 2 = 20 and 5 * 2 = 10.
    g.DrawImage(img.get(), 10, 10, TRect<int>(0, 0, 5, 5)); // red quarter into (20, 20, 10, 10)
    g.SetScale(0.5f, 0.5f, 0, 0);
    g.DrawImage(img.get(), 200, 200);       // 5 x 5 at (100, 100)
    g.DrawImage(img.get(), 200, 0, 30, 30); // explicit size ignores the scale
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 20, 20, 10, 10, kRed));
    EXPECT_TRUE(RegionIs(f, 19, 20, 1, 10, kNone));
    EXPECT_TRUE(RegionIs(f, 30, 20, 1, 10, kNone));
    // The picture shrinks to 100 to 105 with its colour border at 102.5, so only the first two
    // pixels of each axis are certain to be red.
    EXPECT_TRUE(RegionIs(f, 100, 100, 2, 2, kRed));
    EXPECT_TRUE(RegionIs(f, 106, 106, 2, 2, kNone));
    EXPECT_TRUE(RegionIs(f, 200, 0, 15, 15, kRed));
    EXPECT_TRUE(RegionIs(f, 215, 15, 15, 15, kWhite));
}

TEST_F(GraphicsTest, MirroredAndCelDrawing)
{
    auto img = Quadrants(20, 20);
    Graphics g;
    g.DrawImageMirror(img.get(), 0, 0, TRect<int>(0, 0, 20, 20), true); // green now on the left
    Graphics clipped;
    clipped.SetClipRect(43, 0, 100, 100);
    // Cutting 3 columns on the left removes source columns from the right.
    clipped.DrawImageMirror(img.get(), 40, 0, TRect<int>(0, 0, 20, 10), true);
    // The source rectangle runs from column 10 to 30 in a picture 20 wide, and the whole draw is
    // dropped rather than trimmed.
    g.DrawImageMirror(img.get(), 80, 0, TRect<int>(10, 0, 20, 10), false); // past the edge
    // Two rows and two columns make four cels of 10 x 10, numbered from 0 to 3. The form with two
    // numbers takes column first, then row, so (0, 1) is the bottom left.
    img->mNumRows = 2;
    img->mNumCols = 2;
    g.DrawImageCel(img.get(), 100, 0, 3);    // white
    g.DrawImageCel(img.get(), 120, 0, 4);    // no such cel
    g.DrawImageCel(img.get(), 140, 0, 0, 1); // blue
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 0, 0, 10, 10, kGreen));
    EXPECT_TRUE(RegionIs(f, 10, 0, 10, 10, kRed));
    EXPECT_TRUE(RegionIs(f, 0, 10, 10, 10, kWhite));
    // Mirrored, green covers 40 to 50 and red 50 to 60. The clip at 43 leaves 7 columns of green
    // and all of the red.
    EXPECT_TRUE(RegionIs(f, 43, 0, 7, 10, kGreen));
    EXPECT_TRUE(RegionIs(f, 50, 0, 10, 10, kRed));
    EXPECT_TRUE(RegionIs(f, 40, 0, 3, 10, kNone));
    EXPECT_TRUE(RegionIs(f, 80, 0, 20, 10, kNone));
    EXPECT_TRUE(RegionIs(f, 100, 0, 10, 10, kWhite));
    EXPECT_TRUE(RegionIs(f, 120, 0, 10, 10, kNone));
    EXPECT_TRUE(RegionIs(f, 140, 0, 10, 10, kBlue));
}

TEST_F(GraphicsTest, FractionalPositionsClipInDoublePrecision)
{
    auto img = Quadrants(10, 10);
    Graphics g;
    g.SetClipRect(5, 0, 100, 100);
    // Clip at 5: source x (int)(5 - 0.4) = 4, width (int)(5.4 + 0.5) = 5, drawn at 5.0.
    g.DrawImageF(img.get(), 0.4f, 0.0f);
    testsupport::Frame f = Finish();
    // Source columns 4 to 8 land on x 5 to 9. Column 4 is the last red one, so red is 1 wide and
    // green 4.
    EXPECT_TRUE(RegionIs(f, 5, 0, 1, 5, kRed));
    EXPECT_TRUE(RegionIs(f, 6, 0, 4, 5, kGreen));
    EXPECT_TRUE(RegionIs(f, 4, 0, 1, 5, kNone));
}

TEST_F(GraphicsTest, LinesIgnoreTheClipAndPolygonsAreClipped)
{
    Graphics g;
    g.SetClipRect(0, 0, 10, 10);
    g.SetColor(Color(255, 255, 255));
    g.DrawLine(50, 50, 150, 50);
    Graphics poly;
    poly.SetClipRect(200, 200, 20, 20);
    poly.SetColor(Color(255, 0, 0, 0)); // alpha 0 fills opaquely
    // The square reaches past the clip on all four sides, so only the 20 x 20 clip area may be
    // filled.
    const TPoint<int> square[] = {{190, 190}, {240, 190}, {240, 240}, {190, 240}};
    poly.PolyFill(square, 4);
    poly.PolyFill(square, 2); // too few points
    testsupport::Frame f = Finish();
    // A line on a pixel boundary may light the row on either side.
    EXPECT_TRUE(RegionIs(f, 60, 50, 80, 1, kWhite, 2) || RegionIs(f, 60, 49, 80, 1, kWhite, 2));
    EXPECT_TRUE(RegionIs(f, 200, 200, 20, 20, kRed));
    EXPECT_TRUE(RegionIs(f, 190, 190, 10, 50, kNone));
    EXPECT_TRUE(RegionIs(f, 220, 200, 20, 20, kNone));
}

// Vertices drawn before a clear are flushed before it, so they cannot reappear on top.
TEST_F(GraphicsTest, ClearWipesEarlierPendingDrawing)
{
    Graphics g;
    g.SetColor(Color(255, 0, 0));
    g.FillRect(0, 0, 50, 50);
    g.Clear();
    // Drawing after the clear must still appear, which shows that the clear is carried out in
    // order with the fills.
    g.SetColor(Color(0, 255, 0));
    g.FillRect(60, 0, 10, 10);
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 0, 0, 50, 50, kNone));
    EXPECT_TRUE(RegionIs(f, 60, 0, 10, 10, kGreen));
}

TEST_F(GraphicsTest, LongTriangleListsAreSplitIntoRunsThatFit)
{
    auto px = testsupport::SolidPixels(16, 16, kWhite);
    Image img(PixelFormat_RGBA8888, 16, 16, px.data());
    // The std::array elements lie one after another in memory, which lets the call below view them
    // as an array of TriVertex[3].
    std::vector<std::array<TriVertex, 3>> tris(6000);
    for (int i = 0; i < 6000; ++i) {
        // Triangles are laid out 100 to a row in steps of 3 pixels, so 6000 of them fill 60 rows,
        // an area of 300 x 180.
        const float x = static_cast<float>(i % 100) * 3, y = static_cast<float>(i / 100) * 3;
        tris[i] = {TriVertex{x, y, 0, 0, 0}, TriVertex{x + 3, y, 1, 0, 0},
                   TriVertex{x, y + 3, 0, 1, 0}};
    }
    Graphics g;
    g.DrawTrianglesTex(&img, reinterpret_cast<const TriVertex(*)[3]>(tris.data()), 6000);
    // Earlier runs have already drawn 6000 - 604 = 5396 triangles; only the remainder is still
    // pending.
    EXPECT_EQ(VertexCount, 604 * 3); // the last run
    testsupport::Frame f = Finish();
    // Triangle 5999 has column 99 and row 59, so its corner is at (297, 177).
    EXPECT_TRUE(RegionIs(f, 297, 177, 1, 1, kWhite)); // the last triangle
    EXPECT_TRUE(RegionIs(f, 0, 0, 1, 1, kWhite));
}

} // namespace
