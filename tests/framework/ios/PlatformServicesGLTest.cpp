// The view's framebuffer and the pool of worker GL contexts.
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

} // namespace
