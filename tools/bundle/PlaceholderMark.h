// The mark every placeholder picture carries, so that a screenshot showing one can be found: a
// checker of pure magenta squares over the picture, a colour no drawn picture uses.
#pragma once

#include <cstdint>

namespace Bundle {

constexpr uint32_t kPlaceholderMark = 0xFFFF00FFu; // ARGB
constexpr int kPlaceholderMarkSquare = 4;          // at 480x320, times the layout factor

// A few marked pixels could be a blend's accident; a placeholder shows many.
constexpr int kLeastMarkedPixels = 12;

// True for a screenshot pixel of the mark, allowing for a little blending at its edges.
constexpr bool IsPlaceholderMark(int r, int g, int b) { return r >= 235 && g <= 24 && b >= 235; }

} // namespace Bundle
