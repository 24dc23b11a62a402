// The view's framebuffer and the pool of worker GL contexts.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "framework/ios/PlatformServices.h"
#include "platform/GLExtensions.h"
#include "tests/support/GLTestContext.h"

namespace {

TEST(PlatformServicesGL, RetiredWorkerContextsAreReusedAndReleasedAtAHundred)
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    KOVA_REQUIRE_GL(ctx);
    EXPECT_EQ(Kova::GetMainFrameBuffer(), ctx.Framebuffer());

    void* a = Kova::CreateGLContext();
    ASSERT_NE(a, nullptr);
    Kova::DestroyGLContext(a);
    EXPECT_EQ(Kova::CreateGLContext(), a); // the parked one comes back

    // Fill the pool: the hundredth retirement releases every parked context.
    std::vector<void*> made{a};
    for (int i = 1; i < 100; ++i)
        made.push_back(Kova::CreateGLContext());
    EXPECT_EQ(std::set<void*>(made.begin(), made.end()).size(), 100u);
    for (void* c : made)
        Kova::DestroyGLContext(c);
    void* fresh = Kova::CreateGLContext();
    ASSERT_NE(fresh, nullptr);
    Kova::DestroyGLContext(fresh);
    Kova::DestroyGLContext(nullptr); // ignored
    ctx.MakeContextCurrent();
}

TEST(PlatformServicesGL, CurrentContextOnAWorkerThread)
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    KOVA_REQUIRE_GL(ctx);
    bool currentInside = false, currentAfter = true;
    std::thread([&] {
        void* c = Kova::CreateGLContext();
        Kova::SetCurrentGLContext(c);
        currentInside = platform::IsGLContextCurrent();
        Kova::DestroyGLContext(c); // current here: released from the thread first
        currentAfter = platform::IsGLContextCurrent();
    }).join();
    EXPECT_TRUE(currentInside);
    EXPECT_FALSE(currentAfter);
    EXPECT_TRUE(ctx.IsContextCurrent());
}

// A retired worker lets go of its GL context while parked; handed out again, the same handle
// is made current in the same share group, where the texture it made before is still there.
TEST(PlatformServicesGL, AParkedWorkerComesBackInTheSameShareGroup)
{
    testsupport::GLTestContext& ctx = testsupport::GLTestContext::Shared();
    KOVA_REQUIRE_GL(ctx);
    void* first = nullptr;
    GLuint texture = 0;
    std::thread([&] {
        first = Kova::CreateGLContext();
        Kova::SetCurrentGLContext(first);
        const GLubyte green[4 * 4 * 4] = {0, 255, 0, 255};
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, green);
        glFinish();
        Kova::DestroyGLContext(first);
    }).join();
    ASSERT_NE(texture, 0u);
    EXPECT_TRUE(ctx.IsContextCurrent());
    EXPECT_EQ(glIsTexture(texture), GL_TRUE);

    bool current = false, shared = false;
    void* again = nullptr;
    std::thread([&] {
        again = Kova::CreateGLContext();
        Kova::SetCurrentGLContext(again);
        current = platform::IsGLContextCurrent();
        shared = glIsTexture(texture) == GL_TRUE;
        Kova::DestroyGLContext(again);
    }).join();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(current);
    EXPECT_TRUE(shared);
    glDeleteTextures(1, &texture);
    ctx.MakeContextCurrent();
}

} // namespace
