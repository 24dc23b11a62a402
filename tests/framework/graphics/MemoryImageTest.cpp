// Render-target images: texture sizes, clearing, target numbers, drawing into them and
// drawing them upright afterwards.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <thread>

#include "framework/graphics/DDImage.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/VertexBatch.h"
#include "tests/support/GLTestContext.h"

using namespace Kova;
using testsupport::GLTestContext;
using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

// Draws solid rectangles into offscreen images, reads the framebuffers back and compares whole
// regions with the colours here. Drawing is batched, so a target's pixels are read after its
// drawing context has been destroyed, and the screen's after Finish. The tests share global
// renderer state with the code they exercise: the current destination, the pending vertices and
// the running target number. They therefore compare target numbers relative to one another and put
// the main context back where a target was left current.
const RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kNone{0, 0, 0, 0};

class MemoryImageTest : public testsupport::RendererTest {};

TEST_F(MemoryImageTest, CreatePadsAndClearsToTransparentBlack)
{
    // The largest coordinates are image size over padded texture size: 100/128 and 50/64 both give
    // 0.78125, and 10/16 gives 0.625.
    struct Case {
        int w, h, format;
        int texW, texH, pixelFormat;
        float maxU, maxV;
    } cases[] = {
        {100, 50, 0, 128, 64, PixelFormat_RGBA4444, 0.78125f, 0.78125f},
        {10, 10, 1, 16, 16, PixelFormat_RGBA8888, 0.625f, 0.625f},
    };
    for (const Case& c : cases) {
        SetGLExtensionsOverride("GL_APPLE_texture_2D_limited_npot"); // targets pad regardless
        MemoryImage img;
        EXPECT_EQ(img.mTargetId, 0);
        img.Create(c.w, c.h, static_cast<PixelFormat>(c.format));
        // The override is global, so it comes off straight after Create and does not reach the
        // next test.
        SetGLExtensionsOverride(nullptr);
        EXPECT_EQ(img.mTextureWidth, c.texW);
        EXPECT_EQ(img.mTextureHeight, c.texH);
        EXPECT_EQ(img.mPixelFormat, c.pixelFormat);
        EXPECT_FLOAT_EQ(img.mMaxU, c.maxU);
        EXPECT_FLOAT_EQ(img.mMaxV, c.maxV);
        EXPECT_EQ(LastDrawTarget, img.mTargetId); // left as the current destination
        testsupport::Frame f =
            GLTestContext::ReadFramebufferObject(img.mFrameBuffer, c.texW, c.texH);
        EXPECT_TRUE(RegionIs(f, 0, 0, c.texW, c.texH, kNone, 0, true));
        // Create left this image as the destination, so the main one is put back before the image
        // goes out of scope.
        SwitchToMainContext();
    }
}

TEST_F(MemoryImageTest, TargetNumbersAreNeverReused)
{
    auto* first = new MemoryImage;
    first->Create(16, 16, PixelFormat_RGBA8888);
    MemoryImage second;
    second.Create(16, 16, PixelFormat_RGBA8888);
    EXPECT_EQ(second.mTargetId, first->mTargetId + 1);
    // Copied out because the object no longer exists when the third number is compared.
    const int firstId = first->mTargetId;
    delete first;
    MemoryImage third;
    third.Create(16, 16, PixelFormat_RGBA8888);
    // With n and n + 1 handed out, deleting n still gives the next image n + 2.
    EXPECT_EQ(third.mTargetId, firstId + 2);
    DDImage loaded;
    EXPECT_EQ(loaded.mTargetId, 0);
    EXPECT_EQ(loaded.mFrameBuffer, 0u);
}

TEST_F(MemoryImageTest, DrawingIntoATargetAndDrawingItUpright)
{
    MemoryImage target;
    target.Create(64, 32, PixelFormat_RGBA8888);
    {
        Graphics g(&target);
        EXPECT_EQ(g.mClipRect.mWidth, 64);
        EXPECT_EQ(g.mClipRect.mHeight, 32);
        g.SetColor(Color(255, 0, 0));
        // Different colours in opposite corners expose a flip on either axis. The second rectangle
        // ends exactly at the far edges: 54 + 10 = 64 and 27 + 5 = 32.
        g.FillRect(0, 0, 10, 5); // top-left
        g.SetColor(Color(0, 255, 0));
        g.FillRect(54, 27, 10, 5); // bottom-right
    }                              // destroying the context flushes into the target
    testsupport::Frame t = GLTestContext::ReadFramebufferObject(target.mFrameBuffer, 64, 32);
    EXPECT_TRUE(RegionIs(t, 0, 0, 10, 5, kRed));
    EXPECT_TRUE(RegionIs(t, 54, 27, 10, 5, kGreen));

    Graphics screen;
    screen.DrawImage(&target, 100, 100); // switches back to the screen by itself
    testsupport::Frame f = Finish();
    GLTestContext::SavePng(f, "MemoryImageTest.Upright");
    EXPECT_TRUE(RegionIs(f, 100, 100, 10, 5, kRed));
    // The image's origin lands on (100, 100), so its green corner moves from (54, 27) to (154,
    // 127).
    EXPECT_TRUE(RegionIs(f, 154, 127, 10, 5, kGreen));
    // Covers image pixels (20, 10) to (39, 19), which neither rectangle touched, so the cleared
    // part must leave no colour on the screen.
    EXPECT_TRUE(RegionIs(f, 120, 110, 20, 10, kNone));
}

// A frame nobody looks at leaves the screen as it was, yet what it draws into an image is there
// for the frames after it.
TEST_F(MemoryImageTest, UnseenFrameDrawsIntoImagesButNotOntoTheScreen)
{
    Graphics screen;
    screen.SetColor(Color(0, 255, 0));
    screen.FillRect(0, 0, 20, 20);
    // The green must reach the screen before the unseen frame begins; still pending, it could not
    // serve as the picture to be preserved.
    FlushGraphics();
    BeginFrame(false);
    MemoryImage target;
    target.Create(32, 32, PixelFormat_RGBA8888);
    {
        Graphics g(&target);
        g.SetColor(Color(255, 0, 0));
        g.FillRect(0, 0, 32, 32);
    }
    screen.DrawImage(&target, 100, 100);
    screen.SetColor(Color(255, 0, 0));
    screen.FillRect(0, 0, 20, 20);
    testsupport::Frame unseen = Finish();
    // Red was drawn over this same rectangle, so green proves that the frame neither cleared the
    // screen nor drew on it.
    EXPECT_TRUE(RegionIs(unseen, 0, 0, 20, 20, kGreen));
    EXPECT_TRUE(RegionIs(unseen, 100, 100, 32, 32, kNone));
    testsupport::Frame t = GLTestContext::ReadFramebufferObject(target.mFrameBuffer, 32, 32);
    EXPECT_TRUE(RegionIs(t, 0, 0, 32, 32, kRed));

    BeginFrame(true);
    // The image is not filled again here: its red comes from the unseen frame.
    screen.DrawImage(&target, 100, 100);
    testsupport::Frame seen = Finish();
    EXPECT_TRUE(RegionIs(seen, 0, 0, 20, 20, kNone)); // cleared
    EXPECT_TRUE(RegionIs(seen, 100, 100, 32, 32, kRed));
}

// Made on the loading thread's context, a target leaves the main thread's batch and its
// current destination alone.
TEST_F(MemoryImageTest, TargetMadeOnAWorkerContextKeepsTheMainBatch)
{
    Graphics g;
    g.SetColor(Color(255, 0, 0));
    g.FillRect(0, 0, 20, 20); // pending on the screen
    MemoryImage* made = nullptr;
    std::thread([&] {
        void* worker = mCtx->CreateWorkerContext();
        // A failed assertion leaves just the lambda, with the pointer still null; the null check
        // after the join then ends the test.
        ASSERT_TRUE(mCtx->MakeWorkerContextCurrent(worker));
        made = new MemoryImage;
        made->Create(32, 32, PixelFormat_RGBA8888);
        mCtx->MakeWorkerContextCurrent(nullptr);
        mCtx->DestroyWorkerContext(worker);
    }).join();
    ASSERT_NE(made, nullptr);
    // One rectangle is two triangles, six vertices, still waiting to be drawn to the screen.
    EXPECT_EQ(VertexCount, 6);
    EXPECT_EQ(LastDrawTarget, 0);
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 0, 0, 20, 20, kRed));
    delete made;
}

} // namespace
