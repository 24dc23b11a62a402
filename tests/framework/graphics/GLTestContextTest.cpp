// The headless GL harness itself: a pixel test without a context fails, never skips.
#include "tests/support/GLTestContext.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

namespace {

struct NoContext {
    bool Ok() const { return false; }
    std::string Error() const { return "no display device"; }
};

TEST(GLTestContextTest, TestsWithoutAContextFail)
{
    EXPECT_FATAL_FAILURE(
        {
            static const NoContext none;
            KOVA_REQUIRE_GL(none);
        },
        "no headless GL: no display device");
    // And this run has one, so the pixel tests ran.
    KOVA_REQUIRE_GL(testsupport::GLTestContext::Shared());
}

} // namespace
