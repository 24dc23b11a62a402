// The simulated device's screen: its size in pixels (portrait) and the interface orientation
// the application starts in. Set by the host from its options.
#pragma once

namespace platform {

// Portrait pixels: width is the shorter side. Default 320 x 480.
int ScreenWidth();
int ScreenHeight();
// Either order is accepted; the shorter side becomes the width.
void SetScreenSize(int width, int height);

// 1 portrait, 2 upside down, 3 and 4 the two landscapes. Default 3.
int StartupOrientation();
void SetStartupOrientation(int orientation);

} // namespace platform
