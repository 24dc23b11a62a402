// The trail ribbon on the headless screen: its width about the points, alpha along its length,
// and an end whose alpha comes to 0 drawn transparent rather than opaque.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "game/effects/Trail.h"
#include "tests/game/effects/ParticleFixture.h"
#include "tests/support/FontFixture.h"

#include <memory>

using testsupport::PixelIs;
using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

class TrailDrawTest : public testsupport::FontTest {};

TEST_F(TrailDrawTest, RibbonFadesAlongItsLengthToATransparentEnd)
{
    std::vector<unsigned char> white = testsupport::SolidPixels(8, 8, RGBA{255, 255, 255, 255});
    Kova::Image image(PixelFormat_RGBA8888, 8, 8, white.data());
    particletest::TestParticleDef tracks; // keeps the nodes of the tracks below
    TrailDefinition def{};
    def.mImage = &image;
    def.mMaxPoints = 10;
    def.mMinPointDistance = 1;
    tracks.Set(def.mTrailDuration, 100);
    tracks.Set(def.mWidthOverLength, 5);
    tracks.Set(def.mWidthOverTime, 1);
    tracks.Ramp(def.mAlphaOverLength, 0, 1); // 1 at the oldest point, 0 at the newest
    tracks.Set(def.mAlphaOverTime, 1);
    TrailHolder holder;
    holder.InitializeHolder();
    Trail* trail = holder.AllocTrailFromDef(0, &def);
    trail->AddPoint(40, 200);
    trail->AddPoint(140, 200);
    trail->AddPoint(240, 200);
    Kova::Graphics g;
    g.ClearClipRect();
    trail->Draw(&g);
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "TrailDrawTest.Ribbon");

    // Five either side of the points, nothing beyond.
    EXPECT_TRUE(RegionIs(f, 42, 196, 4, 8, RGBA{250, 250, 250, 255}, 12));
    EXPECT_TRUE(PixelIs(f, 140, 207, RGBA{0, 0, 0, 0}, 2, true));
    EXPECT_TRUE(PixelIs(f, 140, 192, RGBA{0, 0, 0, 0}, 2, true));
    EXPECT_TRUE(PixelIs(f, 244, 200, RGBA{0, 0, 0, 0}, 2, true));
    EXPECT_TRUE(PixelIs(f, 140, 200, RGBA{128, 128, 128, 255}, 12));
    // Near the newest point only a trace is left; an opaque end would be nearly white here.
    const RGBA end = f.At(236, 200);
    EXPECT_LT(end.r + end.g + end.b, 30) << end.r;
}

} // namespace
