// A simple PVRTC 4-bits-a-pixel encoder: per block, the means of the darker and of the lighter
// pixels its colours reach as colours A and B, then for every pixel the modulation value that
// comes closest to it between the enlarged colours the decoder will see.
#pragma once

#include <cstdint>
#include <vector>

namespace Writers {

// pixels: width x height words, red in the lowest byte (as the PNG writer takes them),
// premultiplied; sides as Kova::PvrtcSizeSupported takes them. Without alpha the colours are
// stored opaque. Empty for an unsupported size.
std::vector<uint8_t> EncodePvrtc(int width, int height, const uint32_t* pixels, bool alpha);

} // namespace Writers
