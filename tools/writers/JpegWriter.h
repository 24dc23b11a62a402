// JPEG writer for fixtures, on libjpeg's compressor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Writers {

enum class JpegColours {
    kRGB,  // YCbCr in the file, as cameras and most tools write
    kCMYK, // inverted CMYK with an Adobe marker, as print tools write
    kYCCK, // the same inks stored as YCCK
};

// Pixels as in the PNG writer (red in the lowest byte); alpha is dropped. Empty on failure.
std::vector<uint8_t> EncodeJpeg(int width, int height, const uint32_t* pixels, int quality = 95,
                                JpegColours colours = JpegColours::kRGB);

bool WriteJpeg(const std::string& path, int width, int height, const uint32_t* pixels,
               int quality = 95);

} // namespace Writers
