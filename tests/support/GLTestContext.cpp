// Headless GL test host, read-back, PNG output and colour comparison.
#include "tests/support/GLTestContext.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sys/stat.h>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/VertexBatch.h"
#include "platform/Application.h"
#include "platform/GLExtensions.h"
#include "platform/headless/HeadlessGL.h"
#include "platform/headless/PngFile.h"

namespace testsupport {

// Gives tests a GL screen without a window and lets them check its pixels. A context that was made
// successfully installs itself as the platform host, and Shared keeps one for each size.
// RendererTest and LandscapeScreen put the drawing between BeginFrame and EndFrame, then read the
// screen into a Frame. The comparisons fetch pixels through this method, which answers transparent
// black outside the frame.
RGBA Frame::At(int x, int y) const
{
    RGBA p;
    if (x < 0 || y < 0 || x >= width || y >= height)
        return p;
    const unsigned char* q = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p.r = q[0];
    p.g = q[1];
    p.b = q[2];
    p.a = q[3];
    return p;
}

std::vector<unsigned char> SolidPixels(int width, int height, RGBA c)
{
    return QuadrantPixels(width, height, c, c, c, c);
}

std::vector<unsigned char> QuadrantPixels(int width, int height, RGBA tl, RGBA tr, RGBA bl, RGBA br)
{
    std::vector<unsigned char> px(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The middle column and row count as right and bottom: at width 5, columns 0 and 1 are
            // left and 2 to 4 are right.
            const bool right = x >= width / 2, bottom = y >= height / 2;
            const RGBA& c = bottom ? (right ? br : bl) : (right ? tr : tl);
            unsigned char* q = &px[(static_cast<size_t>(y) * width + x) * 4];
            q[0] = static_cast<unsigned char>(c.r);
            q[1] = static_cast<unsigned char>(c.g);
            q[2] = static_cast<unsigned char>(c.b);
            q[3] = static_cast<unsigned char>(c.a);
        }
    return px;
}

std::vector<unsigned char> StripPixels(int cel, const std::vector<RGBA>& colours)
{
    const int width = cel * static_cast<int>(colours.size());
    std::vector<unsigned char> px;
    px.reserve(static_cast<size_t>(width) * cel * 4);
    for (int y = 0; y < cel; ++y)
        for (int x = 0; x < width; ++x) {
            // Each colour covers cel columns: with cel 4, x from 4 to 7 takes colours[1].
            const RGBA& c = colours[static_cast<size_t>(x / cel)];
            px.insert(px.end(), {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                 static_cast<unsigned char>(c.b), static_cast<unsigned char>(c.a)});
        }
    return px;
}

bool Near(RGBA p, RGBA e, int tolerance, bool checkAlpha)
{
    // The channels are ints, so a difference can go below zero before abs. The tolerance is
    // inclusive: with 2, an expected 255 accepts 253 but not 252.
    return std::abs(p.r - e.r) <= tolerance && std::abs(p.g - e.g) <= tolerance &&
           std::abs(p.b - e.b) <= tolerance && (!checkAlpha || std::abs(p.a - e.a) <= tolerance);
}

::testing::AssertionResult RegionIs(const Frame& frame, int x, int y, int width, int height, RGBA e,
                                    int tolerance, bool checkAlpha)
{
    // Without this check an empty region would pass with no pixel looked at, and pixels outside
    // the frame would read as transparent black, which could match the expected colour.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > frame.width ||
        y + height > frame.height)
        return ::testing::AssertionFailure()
               << "region (" << x << ", " << y << ", " << width << ", " << height
               << ") is not inside the " << frame.width << " x " << frame.height << " frame";
    for (int j = y; j < y + height; ++j) {
        for (int i = x; i < x + width; ++i) {
            const RGBA p = frame.At(i, j);
            if (!Near(p, e, tolerance, checkAlpha))
                return ::testing::AssertionFailure()
                       << "pixel (" << i << ", " << j << ") is (" << p.r << ", " << p.g << ", "
                       << p.b << ", " << p.a << "), expected (" << e.r << ", " << e.g << ", " << e.b
                       << ", " << e.a << ") in region (" << x << ", " << y << ", " << width << ", "
                       << height << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult PixelIs(const Frame& frame, int x, int y, RGBA expected, int tolerance,
                                   bool checkAlpha)
{
    return RegionIs(frame, x, y, 1, 1, expected, tolerance, checkAlpha);
}

GLTestContext::GLTestContext(int width, int height)
    : mWidth(width)
    , mHeight(height)
{
    // Saved before anything can fail, so the destructor has a host to put back.
    mPreviousHost = platform::CurrentHost();
    if (!CreateContext()) {
        mError = mGL->LastError();
        return;
    }
    if (!CreateSurface(width, height)) {
        mError = mGL->LastError();
        return;
    }
    platform::SetCurrentHost(this);
    mOk = true;
}

GLTestContext::~GLTestContext()
{
    // A context that failed was not installed, and another may have taken over since; in both
    // cases the current host is left alone.
    if (platform::CurrentHost() == this)
        platform::SetCurrentHost(mPreviousHost);
}

GLTestContext& GLTestContext::Shared(int width, int height)
{
    // Never destroyed: the renderer may hold its names until the process ends.
    static std::map<std::pair<int, int>, GLTestContext*> contexts;
    // A new size gets a null entry, which the reference lets the next lines fill. A context that
    // failed is kept too, so later calls report the same error instead of trying again.
    GLTestContext*& shared = contexts[{width, height}];
    if (shared == nullptr)
        shared = new GLTestContext(width, height);
    // Repeated on each call, because another context may have become current or been installed as
    // host in the meantime.
    if (shared->Ok()) {
        shared->MakeContextCurrent();
        platform::SetCurrentHost(shared);
    }
    return *shared;
}

Frame Landscape(const Frame& portrait)
{
    Frame land;
    land.width = portrait.height;
    land.height = portrait.width;
    land.rgba.resize(portrait.rgba.size());
    // A quarter turn: landscape (x, y) comes from portrait row x, column portrait.width - 1 - y.
    // With a 320 x 480 portrait, landscape (0, 0) is portrait (319, 0) and landscape (479, 319) is
    // portrait (0, 479).
    for (int y = 0; y < land.height; ++y)
        for (int x = 0; x < land.width; ++x)
            std::memcpy(&land.rgba[(size_t(y) * land.width + x) * 4],
                        &portrait.rgba[(size_t(x) * portrait.width + (portrait.width - 1 - y)) * 4],
                        4);
    return land;
}

Frame GLTestContext::ReadScreen()
{
    Frame f;
    ReadScreenInto(f);
    return f;
}

bool GLTestContext::ReadScreenInto(Frame& f)
{
    if (mGL->ReadFramebuffer(f.rgba, f.width, f.height))
        return true;
    // A caller may reuse its frame, so a failed read must not leave the previous picture in it.
    f = Frame();
    return false;
}

Frame GLTestContext::ReadFramebufferObject(unsigned framebuffer, int width, int height)
{
    Frame f;
    if (width <= 0 || height <= 0)
        return f;
    GLint old = 0, alignment = 4;
    // Both settings are put back after the read, so the code under test finds its framebuffer and
    // pack alignment as it left them.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &old);
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    platform::glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer);
    // The buffer has no room for row padding. At alignment 8, a row of 3 pixels would take 16
    // bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    f.width = width;
    f.height = height;
    f.rgba.resize(static_cast<size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, f.rgba.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    platform::glBindFramebufferOES(GL_FRAMEBUFFER_OES, old);
    return f;
}

std::string GLTestContext::SavePng(const Frame& frame, const std::string& name)
{
    if (frame.Empty())
        return std::string();
    const std::string dir = std::string(KOVA_TEST_BINARY_DIR) + "/test-frames";
    // The result is ignored because the folder usually exists already; if it cannot be made,
    // writing the PNG fails instead.
    mkdir(dir.c_str(), 0755);
    const std::string path = dir + "/" + name + ".png";
    // Written opaque: the screen's alpha means nothing to a viewer, and transparent black
    // would show as the viewer's background.
    std::vector<unsigned char> opaque(frame.rgba);
    for (size_t i = 3; i < opaque.size(); i += 4)
        opaque[i] = 255;
    if (!platform::WritePngFile(path, opaque.data(), frame.width, frame.height))
        return std::string();
    return path;
}

// Returns at once without calling the delegate: tests draw their frames themselves.
int GLTestContext::Run(platform::ApplicationDelegate&) { return 0; }

void RendererTest::SetUp()
{
    mCtx = &GLTestContext::Shared();
    ASSERT_TRUE(GLAvailable(*mCtx)); // the test body does not run
    Kova::SetWorldRotation(0);
    Kova::InitGraphics();
    Kova::BeginFrame();
}

void RendererTest::TearDown()
{
    // GoogleTest calls TearDown even when the assertion in SetUp failed, so the renderer is
    // touched only if there is a context.
    if (mCtx && mCtx->Ok()) {
        Kova::EndFrame();
        Kova::SwitchToMainContext();
    }
}

Frame RendererTest::Finish()
{
    Kova::EndFrame();
    return mCtx->ReadScreen();
}

::testing::AssertionResult LandscapeScreen::Start(int width, int height)
{
    // Width and height change places because the framebuffer is portrait: the default 480 x 320
    // screen uses the same shared 320 x 480 context as RendererTest.
    mCtx = &GLTestContext::Shared(height, width);
    ::testing::AssertionResult available = GLAvailable(*mCtx);
    if (!available)
        return available;
    Kova::SetWorldRotation(90);
    Kova::InitGraphics();
    return ::testing::AssertionSuccess();
}

void LandscapeScreen::Stop()
{
    // The rotation outlives this object, so it is undone for whatever draws next in the process.
    Kova::SetWorldRotation(0);
    Kova::InitGraphics();
}

Frame LandscapeScreen::Draw(const std::function<void(Kova::Graphics&)>& draw)
{
    Kova::BeginFrame();
    {
        // The inner scope destroys the Graphics before the frame ends.
        Kova::Graphics g;
        draw(g);
    }
    Kova::EndFrame();
    if (!mCtx->ReadScreenInto(mPortrait))
        return Frame();
    return Landscape(mPortrait);
}

} // namespace testsupport
