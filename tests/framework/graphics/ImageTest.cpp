// Images and textures: padding, sub-images, filters, compressed uploads, clipping of
// transformed quads, triangle lists, animation timing and texture deletion.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/VertexBatch.h"
#include "tests/support/GLTestContext.h"

using namespace Kova;
using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

const RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kNone{0, 0, 0, 0};

std::unique_ptr<Image> Solid(int w, int h, RGBA c)
{
    auto px = testsupport::SolidPixels(w, h, c);
    return std::make_unique<Image>(PixelFormat_RGBA8888, w, h, px.data());
}

class ImageTest : public testsupport::RendererTest {};

TEST_F(ImageTest, TexturesArePaddedToPowersOfTwoWithoutANonPowerOfTwoExtension)
{
    struct Case {
        int w, h;
        const char* ext;
        float maxU, maxV;
        int texW, texH;
    } cases[] = {
        {100, 50, "", 0.78125f, 0.78125f, 128, 64},
        {10, 10, "GL_OES_texture_npot_x", 0.625f, 0.625f, 16, 16},
        {100, 50, "GL_APPLE_texture_2D_limited_npot", 1.0f, 1.0f, 100, 50},
        {100, 50, "GL_OES_texture_npot", 1.0f, 1.0f, 100, 50},
        {100, 50, nullptr, 1.0f, 1.0f, 100, 50}, // this GL's own (Mesa): any size
    };
    for (const Case& c : cases) {
        SetGLExtensionsOverride(c.ext);
        auto img = Solid(c.w, c.h, kRed);
        SetGLExtensionsOverride(nullptr);
        EXPECT_FLOAT_EQ(img->mMaxU, c.maxU) << c.w;
        EXPECT_FLOAT_EQ(img->mMaxV, c.maxV) << c.w;
        EXPECT_TRUE(img->mOwnsTexture);
        EXPECT_TRUE(img->mLinearFilter);
        // The picture sits in the texture's top-left corner: drawn whole, it is all red.
        Graphics g;
        g.DrawImage(img.get(), 0, 0);
        testsupport::Frame f = Finish();
        EXPECT_TRUE(RegionIs(f, 0, 0, c.w, c.h, kRed)) << c.w << "x" << c.h;
        EXPECT_TRUE(RegionIs(f, c.w, 0, 4, c.h, kNone));
        BeginFrame();
    }
}

TEST_F(ImageTest, SubImageSharesItsParentsTextureAndFilter)
{
    auto px = testsupport::QuadrantPixels(64, 64, kRed, kGreen, kBlue, kWhite);
    Image atlas(PixelFormat_RGBA8888, 64, 64, px.data());
    Image sub(&atlas, 32, 0, 16, 16);
    Image sibling(&atlas, 0, 32, 16, 16);
    float uL, uR, vT, vB;
    sub.GetUV(TRect<int>(0, 0, 16, 16), uL, uR, vT, vB);
    EXPECT_FLOAT_EQ(uL, 0.5f);
    EXPECT_FLOAT_EQ(uR, 0.75f);
    EXPECT_FLOAT_EQ(vT, 0.0f);
    EXPECT_FLOAT_EQ(vB, 0.25f);
    EXPECT_EQ(sub.mTexture, atlas.mTexture);
    EXPECT_FALSE(sub.mOwnsTexture);

    SetupDraw(&sub, 0, false); // nearest on the shared texture
    EXPECT_FALSE(atlas.mLinearFilter);
    EXPECT_FALSE(sub.mLinearFilter);
    GLint filter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, GL_NEAREST);
    sibling.mLinearFilter = true; // stale mirror on the sibling: the owner's state decides
    SetupDraw(&sibling, 0, false);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, GL_NEAREST);

    Graphics g;
    g.DrawImage(&sub, 100, 100);
    g.DrawImage(&sibling, 200, 100);
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 100, 100, 16, 16, kGreen));
    EXPECT_TRUE(RegionIs(f, 200, 100, 16, 16, kBlue));
}

TEST_F(ImageTest, PvrtcIsDecodedWhereTheGLLacksTheFormat)
{
    // Every block alike: colour A red, B blue (both opaque), modulation 3 (all of B) in the
    // first format-10 image and 0 (all of A) in the second, which is drawn in a 16 x 16 texture
    // made for an 8 x 8 picture when the GL has no non-power-of-two textures.
    auto blocks = [](int w, int h, uint8_t modulation) {
        std::vector<unsigned char> data(size_t(w) * h / 2);
        for (size_t i = 0; i < data.size(); i += 8) {
            std::fill_n(data.begin() + long(i), 4, modulation);
            const uint32_t colours = 0xFC00u | 0x801Fu << 16; // A red 5:5:4, B blue 5:5:5
            for (int b = 0; b < 4; ++b)
                data[i + 4 + size_t(b)] = uint8_t(colours >> (8 * b));
        }
        return data;
    };
    auto blue = blocks(16, 16, 0xFF), red = blocks(8, 8, 0);
    Image opaque(PixelFormat_PVRTC4, 16, 16, blue.data());
    SetGLExtensionsOverride("");
    Image padded(PixelFormat_PVRTC4Alpha, 8, 8, red.data());
    SetGLExtensionsOverride(nullptr);
    EXPECT_FLOAT_EQ(padded.mMaxU, 0.5f);
    std::vector<unsigned char> odd(100 * 100 / 2, 0xAB);
    Image refused(PixelFormat_PVRTC4, 100, 100, odd.data()); // no power of two: left blank
    Graphics g;
    g.DrawImage(&opaque, 0, 0);
    g.DrawImage(&padded, 40, 0);
    g.DrawImage(&refused, 0, 60);
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 0, 0, 16, 16, kBlue));
    EXPECT_TRUE(RegionIs(f, 40, 0, 8, 8, kRed));
    EXPECT_TRUE(RegionIs(f, 48, 0, 4, 8, kNone));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ImageTest, RefusedCompressedUploadLeavesABlankImage)
{
    // A GL that names the compressed format gets the blocks as they are; this one refuses them.
    SetGLExtensionsOverride("GL_IMG_texture_compression_pvrtc GL_OES_texture_npot");
    std::vector<unsigned char> pvrtc(256 * 256 / 2, 0xAB);
    Image exact(PixelFormat_PVRTC4Alpha, 256, 256, pvrtc.data());
    EXPECT_FLOAT_EQ(exact.mMaxU, 1.0f);
    std::vector<unsigned char> small(100 * 100 / 2, 0xAB);
    Image noStorage(static_cast<PixelFormat>(7), 8, 8, small.data());
    SetGLExtensionsOverride(nullptr);
    Graphics g;
    g.DrawImage(&exact, 0, 0);
    g.DrawImage(&noStorage, 200, 0);
    testsupport::Frame f = Finish();
    EXPECT_FALSE(f.Empty());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ImageTest, TransformedQuadsAreClippedIntoFans)
{
    auto img = Solid(20, 20, kRed);
    KovaTransform2D m;
    const TRect<int> clip(0, 0, 100, 100);
    struct Case {
        float x, y;
        int vertices;
    } cases[] = {
        {50, 50, 6},   // wholly inside: one quad
        {300, 300, 0}, // wholly outside: dropped
        {100, 50, 6},  // half out to the right: a clipped rectangle, 2 triangles
        {0, 0, 6},     // a corner out: still four corners after clipping
    };
    for (const Case& c : cases) {
        FlushGraphics();
        img->BltTransformed(&clip, Color::White, 0, TRect<int>(0, 0, 20, 20), m, true, c.x, c.y,
                            true);
        EXPECT_EQ(VertexCount, c.vertices) << c.x << "," << c.y;
    }
    // A quarter-turned-by-45-degrees quad across the left edge gives a five-sided polygon.
    FlushGraphics();
    KovaMatrix3 r;
    r.LoadIdentity();
    r.m00 = r.m11 = 0.70710678f;
    r.m01 = -0.70710678f;
    r.m10 = 0.70710678f;
    img->BltTransformed(&clip, Color::White, 0, TRect<int>(0, 0, 20, 20), r, true, 5, 50, true);
    EXPECT_EQ(VertexCount, 9);
    FlushGraphics();

    VertexList two;
    two.Push({0, 0, 0xFFFFFFFF, 0, 0});
    two.Push({10, 10, 0xFFFFFFFF, 0, 0});
    DrawPolyClipped(&clip, two);
    EXPECT_EQ(VertexCount, 0);
}

TEST_F(ImageTest, ClipEdgesAreHalfOpen)
{
    auto img = Solid(10, 10, kRed);
    KovaTransform2D m;
    const TRect<int> clip(10, 10, 50, 50);
    FlushGraphics();
    // Corners on the left and top edges are inside: the quad goes straight into the batch.
    img->BltTransformed(&clip, Color::White, 0, TRect<int>(0, 0, 10, 10), m, true, 10, 10, false);
    EXPECT_EQ(VertexCount, 6);
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 10, 10, 10, 10, kRed));
    BeginFrame();
    // Corners on x = left + width are outside: the quad is clipped to nothing visible there.
    img->BltTransformed(&clip, Color::White, 0, TRect<int>(0, 0, 10, 10), m, true, 55, 10, false);
    f = Finish();
    EXPECT_TRUE(RegionIs(f, 55, 10, 5, 10, kRed));
    EXPECT_TRUE(RegionIs(f, 60, 10, 5, 10, kNone));
}

TEST_F(ImageTest, TriangleCornerColoursReadAlphaZeroAsOpaque)
{
    auto img = Solid(16, 16, kWhite);
    const TriVertex tris[2][3] = {
        {{0, 0, 0, 0, 0x00FF0000}, {40, 0, 1, 0, 0x00FF0000}, {0, 40, 0, 1, 0x00FF0000}},
        {{100, 0, 0, 0, 0}, {140, 0, 1, 0, 0}, {100, 40, 0, 1, 0}},
    };
    Graphics g;
    g.SetColorizeImages(true);
    g.SetColor(Color(0, 0, 255));
    g.DrawTrianglesTex(img.get(), tris, 2);
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 2, 2, 10, 10, kRed));    // corner colour, opaque, untinted
    EXPECT_TRUE(RegionIs(f, 102, 2, 10, 10, kBlue)); // colour 0 takes the call's colour
}

TEST(AnimInfo, ComputeBuildsPingPongMapsAndDelays)
{
    AnimInfo pingPong;
    pingPong.mAnimType = 2;
    pingPong.mFrameDelay = 5;
    pingPong.Compute(4, 20, 0);
    EXPECT_EQ(pingPong.mFrameMap, (std::vector<int32_t>{0, 1, 2, 3, 2, 1}));
    EXPECT_EQ(pingPong.mNumCels, 6);
    EXPECT_EQ(pingPong.mPerFrameDelay, (std::vector<int32_t>{20, 5, 5, 5, 5, 5}));
    EXPECT_EQ(pingPong.mTotalAnimTime, 45);

    AnimInfo once;
    once.mAnimType = 1;
    once.mFrameDelay = 4;
    once.Compute(3, 0, 0);
    EXPECT_EQ(once.mNumCels, 3);
    EXPECT_TRUE(once.mPerFrameDelay.empty());
    EXPECT_EQ(once.mTotalAnimTime, 12);

    AnimInfo last;
    last.mFrameDelay = 0;
    last.Compute(0, 0, 7);
    EXPECT_EQ(last.mFrameDelay, 1);
    EXPECT_EQ(last.mNumCels, 1);
    EXPECT_EQ(last.mTotalAnimTime, 7);

    // Delays that add up beyond the int32 range give the largest total, not a negative one.
    AnimInfo slow;
    slow.mPerFrameDelay = {INT32_MAX, INT32_MAX, 5};
    slow.Compute(3, 0, 0);
    EXPECT_EQ(slow.mTotalAnimTime, INT32_MAX);
    AnimInfo many;
    many.mFrameDelay = INT32_MAX;
    many.Compute(4, 0, 0);
    EXPECT_EQ(many.mTotalAnimTime, INT32_MAX);

    // A cel count past the bound is cut to it.
    AnimInfo huge;
    huge.mAnimType = 2;
    huge.Compute(200000000, 0, 3);
    EXPECT_EQ(huge.mNumCels, 2 * AnimInfo::kMaxCels - 2);
    EXPECT_EQ(huge.mPerFrameDelay.size(), size_t(2 * AnimInfo::kMaxCels - 2));
}

TEST(VertexListTest, GrowsPastItsInsideStorage)
{
    VertexList list;
    for (int i = 0; i < 250; ++i)
        list.Push({static_cast<float>(i), 0, 0, 0, 0});
    EXPECT_EQ(list.Count(), 250);
    EXPECT_GE(list.Room(), 250);
    EXPECT_EQ(list[249].x, 249.0f);
    EXPECT_EQ(list[0].x, 0.0f);
}

TEST(ImageQueries, CelSizeAndEmptyImage)
{
    Image img;
    img.mWidth = 100;
    img.mNumCols = 3;
    img.mHeight = 10;
    EXPECT_EQ(img.GetCelWidth(), 33);
    EXPECT_EQ(img.GetCelHeight(), 10);
    EXPECT_EQ(img.mTexture, 0xFFFFFFFFu);
    EXPECT_FALSE(img.mOwnsTexture);
}

// An image destroyed on a thread without a GL context (here: the loading thread after its
// context is gone) leaves its texture for the next frame start to delete.
TEST_F(ImageTest, TextureOfAnImageDestroyedWithoutContextIsDeletedLater)
{
    Image* img = Solid(8, 8, kRed).release();
    const GLuint texture = img->mTexture;
    ASSERT_TRUE(glIsTexture(texture));
    std::thread([img] { delete img; }).join();
    EXPECT_TRUE(glIsTexture(texture));
    BeginFrame();
    EXPECT_FALSE(glIsTexture(texture));
}

// Textures made on a worker context that shares with the main one draw on the main one.
TEST_F(ImageTest, TextureMadeOnAWorkerContextDrawsOnTheMainContext)
{
    testsupport::GLTestContext& ctx = *mCtx;
    Image* made = nullptr;
    std::thread([&] {
        void* worker = ctx.CreateWorkerContext();
        ASSERT_NE(worker, nullptr);
        ASSERT_TRUE(ctx.MakeWorkerContextCurrent(worker));
        made = Solid(16, 16, kGreen).release();
        glFinish();
        ctx.MakeWorkerContextCurrent(nullptr);
        ctx.DestroyWorkerContext(worker);
    }).join();
    ASSERT_NE(made, nullptr);
    Graphics g;
    g.DrawImage(made, 30, 30);
    testsupport::Frame f = Finish();
    EXPECT_TRUE(RegionIs(f, 30, 30, 16, 16, kGreen));
    delete made;
}

} // namespace
