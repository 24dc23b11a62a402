// Pixels of the small controls: the image-less check box, the slider's tiled three-part track
// and the stretched three-slice image.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/widgets/Checkbox.h"
#include "framework/widgets/ScrollWidget.h"
#include "framework/widgets/Slider.h"
#include "tests/support/GLTestContext.h"

using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

// Draws the check box, the slider track and the stretched bar with the real renderer and compares
// blocks of the finished frame with flat colours. Test images are built from columns of one colour
// each, so the colour found at a place tells which part of the image was drawn there. Widgets are
// sized at 0, 0 and moved by DrawAt, while the bar takes its frame position directly. Finish ends
// the drawing and gives the frame to check.
const RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kGrey{80, 80, 80, 255}, kYellow{255, 255, 0, 255};

// An image whose columns take the given colours, each `repeat` pixels wide.
std::unique_ptr<Kova::Image> Columns(const std::vector<RGBA>& colours, int repeat, int height)
{
    const int width = static_cast<int>(colours.size()) * repeat;
    std::vector<unsigned char> px;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            // With three colours and a repeat of 10, x = 17 gives index 1, the second colour.
            const RGBA& c = colours[static_cast<size_t>(x / repeat)];
            px.insert(px.end(), {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                 static_cast<unsigned char>(c.b), static_cast<unsigned char>(c.a)});
        }
    return std::make_unique<Kova::Image>(PixelFormat_RGBA8888, width, height, px.data());
}

class ControlsDrawTest : public testsupport::RendererTest {
protected:
    void DrawAt(Kova::Widget& w, int x, int y)
    {
        Kova::Graphics g;
        g.Translate(x, y);
        w.Draw(&g);
    }
};

TEST_F(ControlsDrawTest, CheckBoxWithoutImages)
{
    Kova::Checkbox off(nullptr, nullptr, 1, nullptr), on(nullptr, nullptr, 2, nullptr);
    off.Resize(0, 0, 20, 20);
    on.Resize(0, 0, 20, 20);
    // The mark is set from code, so no manager or touch is needed to draw the checked look.
    on.SetChecked(true, false);
    DrawAt(off, 10, 10);
    DrawAt(on, 50, 10);
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "ControlsDrawTest.CheckBox");
    EXPECT_TRUE(RegionIs(f, 10, 10, 20, 1, kWhite));
    EXPECT_TRUE(RegionIs(f, 10, 10, 1, 20, kWhite));
    // Starting two pixels in keeps the check of the fill clear of the white edges.
    EXPECT_TRUE(RegionIs(f, 12, 12, 16, 16, kGrey));
    EXPECT_TRUE(RegionIs(f, 55, 15, 1, 1, kYellow)); // on the diagonal
    EXPECT_TRUE(RegionIs(f, 60, 13, 1, 1, kGrey));   // between the arms of the cross
}

TEST_F(ControlsDrawTest, SliderTrackTilesItsMiddleThirdWithinTheCaps)
{
    auto track = Columns({kRed, kGreen, kBlue}, 10, 10);
    // With a null thumb image only the track is drawn, so nothing covers the tiles.
    Kova::Slider slider(track.get(), nullptr, 1, nullptr);
    slider.Resize(0, 0, 95, 10);
    DrawAt(slider, 0, 100);
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 0, 100, 10, 10, kRed));
    // The caps take 10 pixels each and leave 95 - 20 = 75, which is seven and a half green tiles.
    // The last tile must be cut short, or green would run on into the blue cap at 85.
    EXPECT_TRUE(RegionIs(f, 10, 100, 75, 10, kGreen));
    EXPECT_TRUE(RegionIs(f, 85, 100, 10, 10, kBlue));
}

TEST_F(ControlsDrawTest, ThreeSliceStretchesOnlyTheMiddleColumn)
{
    // Five columns of one pixel give caps of two columns and a single green one in the middle.
    // Drawn 20 wide, the caps keep their size and the green fills 20 - 4 = 16 pixels, from x 12 to
    // 27.
    auto bar = Columns({kRed, kRed, kGreen, kBlue, kBlue}, 1, 4);
    Kova::Graphics g;
    Kova::DrawHorizontalStretchableImage(&g, bar.get(), Kova::TRect<int>(10, 200, 20, 4));
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 10, 200, 2, 4, kRed));
    // The renderer filters stretched images, so only the middle of the run is pure green.
    EXPECT_TRUE(RegionIs(f, 19, 200, 2, 4, kGreen, 20));
    // The right cap starts at 10 + 20 - 2 = 28 and must stay two pixels wide.
    EXPECT_TRUE(RegionIs(f, 28, 200, 2, 4, kBlue));
}

} // namespace
