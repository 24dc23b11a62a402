// TGA writer for fixtures: 32-bit uncompressed files, with the header fields tests need to vary.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Writers {

struct TgaOptions {
    int idLength = 0;      // bytes of ID field after the header (filled with 'I')
    int imageType = 2;     // 2 uncompressed true-colour
    int descriptor = 0x28; // 8 alpha bits, first row at the top
    int depth = 32;
    int colourMapLength = 0; // entries of a 24-bit colour map written before the pixels
};

// Pixels are words with red in the lowest byte and alpha in the highest; each is stored as the
// format has it (blue, green, red, alpha), rows as given.
std::vector<uint8_t> EncodeTga(int width, int height, const uint32_t* pixels,
                               const TgaOptions& options = {});

bool WriteTga(const std::string& path, int width, int height, const uint32_t* pixels,
              const TgaOptions& options = {});

} // namespace Writers
