// Screen size and start orientation of the simulated device.
#include "platform/Screen.h"

#include <algorithm>
#include <atomic>

namespace platform {

namespace {
std::atomic<int> gWidth{320};
std::atomic<int> gHeight{480};
std::atomic<int> gOrientation{3};
} // namespace

int ScreenWidth() { return gWidth; }
int ScreenHeight() { return gHeight; }

void SetScreenSize(int width, int height)
{
    gWidth = std::min(width, height);
    gHeight = std::max(width, height);
}

int StartupOrientation() { return gOrientation; }
void SetStartupOrientation(int orientation) { gOrientation = orientation; }

} // namespace platform
