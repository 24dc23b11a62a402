// The movie stand-in's notifications.
#include "platform/MoviePlayer.h"

#include <cstdio>

#include "platform/Application.h"
#include "platform/Log.h"

namespace platform {

void MoviePlayer::Present(std::function<void(bool)> preloaded, std::function<void()> finished)
{
    Log(LogLevel::Info, "movie: cannot play %s on this host", mPath.c_str());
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
