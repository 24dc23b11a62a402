// GIF writer for fixtures: one image with a real LZW encoder, in the variants tests need.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Writers {

struct GifOptions {
    bool gif89 = true;
    bool localTable = false; // the colour table follows the image descriptor, with no global table
    int transparentIndex = -1; // a graphic-control block naming it, when 0 or more
    bool interlaced = false;
    bool comment = false;      // a comment and an application block before the image
    bool clearWhenFull = true; // false: keep coding with a full table, as some encoders do
};

// indexes: width x height colour indexes, rows from the top. palette: 0x00BBGGRR colours (at most 256).
std::vector<uint8_t> EncodeGif(int width, int height, const uint8_t* indexes,
                               const std::vector<uint32_t>& palette,
                               const GifOptions& options = {});

bool WriteGif(const std::string& path, int width, int height, const uint8_t* indexes,
              const std::vector<uint32_t>& palette, const GifOptions& options = {});

} // namespace Writers
