// The landscape world turned onto the portrait framebuffer of the view, for both landscape
// orientations, and unturned (centred, partly off-screen).
#include <gtest/gtest.h>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/VertexBatch.h"
#include "tests/support/GLTestContext.h"
#include "tests/support/TestApp.h"

using namespace Kova;
using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

const RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kNone{0, 0, 0, 0};

struct Placement {
    float degrees;
    // Where the logical 20 x 10 red rectangle at the top left and the 20 x 10 green one at the
    // bottom right of the 480 x 320 world land in the 320 x 480 framebuffer (top row first).
    int redX, redY, redW, redH;
    int greenX, greenY, greenW, greenH;
};

class WorldRotationTest : public ::testing::TestWithParam<Placement> {};

TEST_P(WorldRotationTest, LandscapeWorldLandsOnThePortraitFramebuffer)
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    KOVA_REQUIRE_GL(ctx);
    testsupport::AppEnvironment env(480, 320, 3);
    testsupport::TestApp app;
    app.mWidth = 480;
    app.mHeight = 320;
    const Placement& p = GetParam();
    SetWorldRotation(p.degrees);
    InitGraphics();
    BeginFrame();
    {
        Graphics g;
        EXPECT_EQ(g.mClipRect.mWidth, 480);
        g.SetColor(Color(255, 0, 0));
        g.FillRect(0, 0, 20, 10);
        g.SetColor(Color(0, 255, 0));
        g.FillRect(460, 310, 20, 10);
    }
    EndFrame();
    testsupport::Frame f = ctx.ReadScreen();
    testsupport::GLTestContext::SavePng(f, "WorldRotation_" +
                                               std::to_string(static_cast<int>(p.degrees)));
    EXPECT_TRUE(RegionIs(f, p.redX, p.redY, p.redW, p.redH, kRed));
    EXPECT_TRUE(RegionIs(f, p.greenX, p.greenY, p.greenW, p.greenH, kGreen));
    SetWorldRotation(0);
    InitGraphics();
}

INSTANTIATE_TEST_SUITE_P(
    BothLandscapes, WorldRotationTest,
    ::testing::Values(
        // Home button on the right (90): the world's top left is the framebuffer's top right.
        Placement{90, 310, 0, 10, 20, 0, 460, 10, 20},
        // Home button on the left (-90): the world's top left is the framebuffer's bottom left.
        Placement{-90, 0, 460, 10, 20, 310, 0, 10, 20}));

// Unturned, the world is centred: 80 pixels of it fall outside on the left and right, and it
// leaves 80 pixels above and below.
TEST(WorldRotation, UnturnedWorldIsCentredOnTheFramebuffer)
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    KOVA_REQUIRE_GL(ctx);
    testsupport::AppEnvironment env(480, 320, 3);
    testsupport::TestApp app;
    app.mWidth = 480;
    app.mHeight = 320;
    SetWorldRotation(0);
    InitGraphics();
    BeginFrame();
    {
        Graphics g;
        g.SetColor(Color(255, 0, 0));
        g.FillRect(80, 0, 20, 10);
        g.SetColor(Color(0, 255, 0));
        g.FillRect(380, 310, 20, 10);
    }
    EndFrame();
    testsupport::Frame f = ctx.ReadScreen();
    EXPECT_TRUE(RegionIs(f, 0, 80, 20, 10, kRed));
    EXPECT_TRUE(RegionIs(f, 300, 390, 20, 10, kGreen));
    EXPECT_TRUE(RegionIs(f, 0, 0, 320, 80, kNone));
    InitGraphics();
}

} // namespace
