// The vertex batch: colour handling, room checks, encodings and the renderer's small services.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include "framework/graphics/VertexBatch.h"
#include "tests/support/GLTestContext.h"

using namespace Kova;
using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

// Drives the vertex batch through its free functions and checks it in two ways: by reading its
// shared state, such as VertexCount and ColorsCount, and by comparing regions of a finished frame.
// The fixture calls SetupDraw once the renderer is up; a test then goes through BeginPrimitive and
// AddVertex to FlushGraphics or Finish. The state is global, so tests empty the batch and put
// changed settings back before they end.
class VertexBatchTest : public testsupport::RendererTest {
protected:
    void SetUp() override
    {
        RendererTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so it has to be asked
        // for here before anything is drawn.
        if (!HasFatalFailure())
            SetupDraw(nullptr, 0, true);
    }
};

TEST_F(VertexBatchTest, FirstVertexSetsBatchColourAndMixedColoursFillTheArray)
{
    const uint32_t a = 0xFF0000FF, b = 0xFF00FF00;
    FlushGraphics();
    EXPECT_EQ(GetCurrentPrimitive(), 0xFFFFFFFFu); // empty flush still resets the primitive
    BeginPrimitive(3, GL_TRIANGLES);
    AddVertex(0, 0, a, 0, 0);
    EXPECT_EQ(GlobalColor, a);
    // While the colours agree, GlobalColor alone holds them and the colour array stays empty.
    EXPECT_EQ(ColorsCount, 0);
    AddVertex(10, 0, a, 0, 0);
    AddVertex(0, 10, b, 0, 0);
    // The third vertex is the first to differ, so the two before it get their colour written into
    // the array as well: the count jumps from 0 to 3.
    ASSERT_EQ(ColorsCount, 3);
    EXPECT_EQ(VertexColors[0], a);
    EXPECT_EQ(VertexColors[1], a);
    EXPECT_EQ(VertexColors[2], b);
    EXPECT_EQ(GlobalColor, a);
    FlushGraphics();
    EXPECT_EQ(VertexCount, 0);
    EXPECT_EQ(ColorsCount, 0);
    EXPECT_EQ(GlobalColor, a);
}

TEST_F(VertexBatchTest, BeginPrimitiveFlushesOnlyWhenTheRunWouldNotFit)
{
    struct Case {
        int pending;
        // 8090 + 6 = 8096 vertices still fit, 8091 + 6 = 8097 do not.
        bool flushes;
    } cases[] = {{8090, false}, {8091, true}};
    for (const Case& c : cases) {
        BeginPrimitive(c.pending, GL_TRIANGLES);
        for (int i = 0; i < c.pending; ++i)
            AddVertex(-10, -10, 0xFFFFFFFF, 0, 0);
        BeginPrimitive(6, GL_TRIANGLES);
        EXPECT_EQ(VertexCount, c.flushes ? 0 : c.pending) << c.pending;
        FlushGraphics();
    }
    // One pending vertex and two more would fit easily, so only the change of primitive can cause
    // this flush.
    BeginPrimitive(3, GL_TRIANGLES);
    AddVertex(0, 0, 0xFFFFFFFF, 0, 0);
    BeginPrimitive(2, GL_LINES); // a change of primitive always flushes
    EXPECT_EQ(VertexCount, 0);
    EXPECT_EQ(GetCurrentPrimitive(), static_cast<unsigned>(GL_LINES));
    FlushGraphics();
}

// More vertices than the arrays hold, in one run: whole triangles are drawn as the arrays fill
// and the unfinished one carries over, so every quad lands and nothing is written past the end.
TEST_F(VertexBatchTest, OverfullRunFlushesWholeTrianglesInsteadOfOverrunning)
{
    const int quads = 1400; // 8400 vertices
    BeginPrimitive(quads * 6, GL_TRIANGLES);
    int maxSeen = 0;
    for (int q = 0; q < quads; ++q) {
        // Forty quads of 8 pixels fill the 320-pixel width, and 1400 quads make 35 rows, 280
        // pixels high. The last quad, 1399, lies at column 39, row 34: (312, 272).
        const float x = static_cast<float>(q % 40) * 8, y = static_cast<float>(q / 40) * 8;
        const uint32_t c = q == quads - 1 ? 0xFF00FF00 : 0xFF0000FF; // last quad green
        AddVertex(x, y, c, 0, 0);
        AddVertex(x + 8, y, c, 0, 0);
        AddVertex(x, y + 8, c, 0, 0);
        AddVertex(x + 8, y, c, 0, 0);
        AddVertex(x, y + 8, c, 0, 0);
        AddVertex(x + 8, y + 8, c, 0, 0);
        maxSeen = std::max(maxSeen, static_cast<int>(VertexCount));
    }
    EXPECT_LE(maxSeen, MAX_BATCH_VERTICES);
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 0, 0, 320, 8, RGBA{255, 0, 0, 255}));
    const int last = quads - 1;
    EXPECT_TRUE(RegionIs(f, (last % 40) * 8, (last / 40) * 8, 8, 8, RGBA{0, 255, 0, 255}));
    // The quad that straddled the flush (vertices 8094-8099) is whole.
    const int straddle = 8094 / 6;
    // Quad 1349 lies at column 29, row 33: (232, 264). The 8094 vertices before it make 2698 whole
    // triangles, so its own first vertices are the ones carried over.
    EXPECT_TRUE(RegionIs(f, (straddle % 40) * 8, (straddle / 40) * 8, 8, 8, RGBA{255, 0, 0, 255}));
}

TEST_F(VertexBatchTest, VertexRecordsUseFixedPointThatWraps)
{
    SetupDraw(nullptr, 0, true);
    BeginPrimitive(3, GL_TRIANGLES);
    AddVertex(1.5f, -2.25f, 0xFFFFFFFF, 0, 0);
    AddVertex(2048.0f, 0, 0xFFFFFFFF, 0, 0);
    // Positions are kept in sixteenths of a pixel: 1.5 * 16 = 24 and -2.25 * 16 = -36.
    EXPECT_EQ(Vertices[0].x, 24);
    EXPECT_EQ(Vertices[0].y, -36);
    EXPECT_EQ(Vertices[1].x, -32768); // 2048 logical pixels wrap in 16 bits
    // Drops the two vertices, so the flush has nothing to draw.
    VertexCount = 0;
    FlushGraphics();
}

TEST(RendererServices, PowersOfTwoExtensionsAndFullScreenClip)
{
    const int in[] = {-5, 0, 1, 2, 17, 64, 65};
    // Zero and negative input give 1, and an exact power of two gives itself.
    const int out[] = {1, 1, 1, 2, 32, 64, 128};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(GetClosestPowerOf2Above(in[i]), out[i]) << in[i];

    // The first name contains a shorter one that is asked for below: only a whole entry between
    // spaces may match, not a prefix or two entries at once.
    SetGLExtensionsOverride("GL_APPLE_texture_2D_limited_npot_x GL_OES_a GL_OES_b");
    EXPECT_FALSE(IsGLExtensionSupported("GL_APPLE_texture_2D_limited_npot"));
    EXPECT_TRUE(IsGLExtensionSupported("GL_OES_a"));
    EXPECT_TRUE(IsGLExtensionSupported("GL_OES_b"));
    EXPECT_FALSE(IsGLExtensionSupported("GL_OES"));
    EXPECT_FALSE(IsGLExtensionSupported(""));
    EXPECT_FALSE(IsGLExtensionSupported("GL_OES_a GL_OES_b"));
    SetGLExtensionsOverride(nullptr);
}

TEST_F(VertexBatchTest, FullScreenClipIsTheWholeCurrentTarget)
{
    int w = 0, h = 0;
    GetCurrentRenderTargetSize(w, h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 480);
    // Same size but one pixel lower: the position counts too, not just the size.
    TRect<int> whole(0, 0, w, h), shifted(0, 1, w, h);
    EXPECT_TRUE(IsFullScreenClip(&whole));
    EXPECT_FALSE(IsFullScreenClip(&shifted));
}

TEST_F(VertexBatchTest, WorldRotationTakesEffectAtTheNextFrameStart)
{
    SetWorldRotation(180);
    EXPECT_EQ(GetWorldRotation(), 180.0f);
    // The angle reads back at once, but drawing uses it only from this call on.
    BeginFrame();
    SetupDraw(nullptr, 0, true);
    BeginPrimitive(6, GL_TRIANGLES);
    const float q[6][2] = {{0, 0}, {10, 0}, {0, 10}, {10, 0}, {0, 10}, {10, 10}};
    for (auto& p : q)
        AddVertex(p[0], p[1], 0xFFFFFFFF, 0, 0);
    testsupport::Frame f = Finish();
    // Turned half round the centre, the top-left square lands in the bottom-right corner.
    EXPECT_TRUE(RegionIs(f, 310, 470, 10, 10, RGBA{255, 255, 255, 255}));
    EXPECT_TRUE(RegionIs(f, 0, 0, 10, 10, RGBA{0, 0, 0, 0}));
    // The rotation is global and would turn what later tests draw.
    SetWorldRotation(0);
}

} // namespace
