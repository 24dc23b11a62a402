// Headless GL for tests: an EGL surfaceless GL ES 1 context with a portrait framebuffer,
// installed as the current platform host, plus reading frames back, writing them as PNG files
// for a person to look at, and comparing regions by colour.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessGLHost.h"

namespace Kova {
class Graphics;
}

namespace testsupport {

struct RGBA {
    int r = 0, g = 0, b = 0, a = 0;
};

// Pixels read back, top row first.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    RGBA At(int x, int y) const;
    bool Empty() const { return rgba.empty(); }
};

// A portrait frame drawn with the world rotated by 90 degrees, turned back to the landscape
// screen the game draws for.
Frame Landscape(const Frame& portrait);

// RGBA8888 pixel data for test images: one colour, or four quadrants (top-left, top-right,
// bottom-left, bottom-right).
std::vector<unsigned char> SolidPixels(int width, int height, RGBA color);
std::vector<unsigned char> QuadrantPixels(int width, int height, RGBA tl, RGBA tr, RGBA bl,
                                          RGBA br);
// Square cels of cel x cel pixels side by side, one colour each.
std::vector<unsigned char> StripPixels(int cel, const std::vector<RGBA>& colours);

// A pixel within `tolerance` of the colour in each of r, g, b (and a when checkAlpha). Scans of a
// whole frame use it: a failed PixelIs builds its message, which costs a thousand times more.
bool Near(RGBA pixel, RGBA expected, int tolerance = 2, bool checkAlpha = false);

// Every pixel of the rectangle within `tolerance` of the colour in each of r, g, b (and a
// when checkAlpha); the message names the first pixel that is not.
::testing::AssertionResult RegionIs(const Frame& frame, int x, int y, int width, int height,
                                    RGBA expected, int tolerance = 2, bool checkAlpha = false);
::testing::AssertionResult PixelIs(const Frame& frame, int x, int y, RGBA expected,
                                   int tolerance = 2, bool checkAlpha = false);

// The headless host of one test: owns the main context (current on the creating thread) and a
// framebuffer of width x height pixels, portrait.
class GLTestContext : public platform::HeadlessGLHost {
public:
    explicit GLTestContext(int width = 320, int height = 480);
    ~GLTestContext() override;

    // One 320 x 480 context for the whole test program, made current on the calling thread and
    // installed as the host. The renderer's GL state cache belongs to one context, so tests of
    // the renderer share this one rather than each making their own. A process that draws the
    // larger screen alone asks for its size.
    static GLTestContext& Shared(int width = 320, int height = 480);

    // False when no context could be made; Error() says why. Tests fail then.
    bool Ok() const { return mOk; }
    const std::string& Error() const { return mError; }

    // The main framebuffer, top row first.
    Frame ReadScreen();
    // The same into `frame`, whose buffer a caller reading many frames keeps: a fresh frame's
    // pages cost the sanitized allocator more than reading them back. False when none was read.
    bool ReadScreenInto(Frame& frame);
    // A framebuffer object's first width x height pixels in GL row order (row 0 first), which
    // is logical row order for render targets.
    static Frame ReadFramebufferObject(unsigned framebuffer, int width, int height);
    // Writes the frame, opaque, as <build dir>/test-frames/<name>.png; returns the path, empty on failure.
    static std::string SavePng(const Frame& frame, const std::string& name);

    // Host.
    int ScreenWidthPoints() const override { return mWidth; }
    int ScreenHeightPoints() const override { return mHeight; }
    float ScreenScale() const override { return 1.0f; }
    int Run(platform::ApplicationDelegate& delegate) override;

private:
    platform::Host* mPreviousHost = nullptr;
    int mWidth;
    int mHeight;
    bool mOk = false;
    std::string mError;
};

// Base of renderer tests: the shared context, the renderer set up for the screen with no
// world rotation, and a frame begun. Finish() ends the frame and reads the screen back.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Frame Finish();
    GLTestContext* mCtx = nullptr;
};

// The game's landscape screen on the shared context, for tests that draw as the game does:
// Start turns the world as the device is held (a failure without a context), Stop turns it
// back, Draw draws one frame with a fresh Graphics and reads it back as the landscape screen
// of width x height pixels.
class LandscapeScreen {
public:
    ::testing::AssertionResult Start(int width = 480, int height = 320);
    void Stop();
    Frame Draw(const std::function<void(Kova::Graphics&)>& draw);
    GLTestContext* mCtx = nullptr;

private:
    Frame mPortrait; // read back before it is turned, kept from frame to frame
};

// Success when the context was made; otherwise a failure saying why. A GL test without a
// context fails rather than skips, so a run where none could be made never passes silently.
template<typename Context>::testing::AssertionResult GLAvailable(const Context& ctx)
{
    if (ctx.Ok())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no headless GL: " << ctx.Error();
}

// Ends the current test with a failure when the headless context is not available.
#define KOVA_REQUIRE_GL(ctx) ASSERT_TRUE(::testsupport::GLAvailable(ctx))

} // namespace testsupport
