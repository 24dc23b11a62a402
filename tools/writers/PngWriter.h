// PNG writer on libpng: writes 8-bit RGBA pixels as any PNG colour type the game's reader accepts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Writers {

struct PngOptions {
    enum Kind { kRGBA, kRGB, kGrey, kGreyAlpha, kPalette };
    Kind kind = kRGBA;
    int bitDepth = 8;        // 8, or 16 for the non-palette kinds (each byte repeated)
    bool interlaced = false; // Adam7
};

// Pixels are width x height words with red in the lowest byte and alpha in the highest (in memory:
// red, green, blue, alpha). kRGB drops alpha, the grey kinds keep red as the grey level, kPalette
// builds a table (with transparency) of at most 256 distinct colours. Empty on failure.
std::vector<uint8_t> EncodePng(int width, int height, const uint32_t* pixels,
                               const PngOptions& options = {});

bool WritePng(const std::string& path, int width, int height, const uint32_t* pixels,
              const PngOptions& options = {});

} // namespace Writers
