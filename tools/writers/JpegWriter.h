// JPEG writer for fixtures, on libjpeg's compressor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Writers {

// Pixels as in the PNG writer (red in the lowest byte); alpha is dropped. Empty on failure.
std::vector<uint8_t> EncodeJpeg(int width, int height, const uint32_t* pixels, int quality = 95);

bool WriteJpeg(const std::string& path, int width, int height, const uint32_t* pixels,
               int quality = 95);

} // namespace Writers
