// Preparing decoded 32-bit pixels for upload: premultiplying by alpha and packing to 16 bits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Kova {

// Each colour byte c of a pixel (red lowest, alpha highest) becomes c * alpha / 255.
void PremultiplyPixels(uint32_t* pixels, size_t count);

// Packs count pixels in place to 16-bit words at the start of the same buffer for format 2
// (RGBA4444), 3 (RGBA5551) or 4 (RGB565); formats 1, 10 and 12 stay as they are.
// False for any other format.
bool PackPixels(uint32_t* pixels, size_t count, int format);

} // namespace Kova
