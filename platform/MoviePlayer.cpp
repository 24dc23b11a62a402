// The movie stand-in's notifications.
#include "platform/MoviePlayer.h"

#include <cstdio>

#include "platform/Application.h"

namespace platform {

void MoviePlayer::Present(std::function<void(bool)> preloaded, std::function<void()> finished)
{
    std::printf("movie: cannot play %s on this host\n", mPath.c_str());
    PerformOnMainThread([preloaded] {
        if (preloaded)
            preloaded(true);
    });
    PerformOnMainThread([finished] {
        if (finished)
            finished();
    });
}

} // namespace platform
