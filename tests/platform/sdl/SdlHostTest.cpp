// The window host loads SDL2 only when it opens a window, and without a display it refuses
// with SDL's own reason.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Options.h"
#include "platform/sdl/SdlHost.h"
#include "platform/sdl/SdlLibrary.h"

namespace {

TEST(SdlHostTest, OpeningAWindowLoadsSdlAndAMissingDisplayIsAClearRefusal)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1); // no window system: no GL context either
    platform::Options o;
    {
        platform::SdlHost host(o); // made and destroyed without opening: SDL is not needed
    }
    platform::SdlHost host(o);
    std::string error;
    EXPECT_FALSE(host.Open(error));
    EXPECT_TRUE(platform::SdlLoaded());
    EXPECT_EQ(error.rfind("cannot ", 0), 0u) << error;
    EXPECT_GT(error.size(), 30u) << error; // SDL's reason follows
}

} // namespace
