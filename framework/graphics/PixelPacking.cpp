// Premultiplication and 16-bit packing of decoded pixels.
#include "framework/graphics/PixelPacking.h"

#include <cstring>

namespace Kova {

// Rewrites 32-bit pixels in place in two independent passes, one scaling colours by alpha, the
// other narrowing pixels to 16 bits. Premultiplying truncates: colour 200 at alpha 128 becomes
// 100, and alpha itself is kept.
void PremultiplyPixels(uint32_t* pixels, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        const uint32_t a = p >> 24;
        const uint32_t r = (p & 0xFF) * a / 255;
        const uint32_t g = ((p >> 8) & 0xFF) * a / 255;
        const uint32_t b = ((p >> 16) & 0xFF) * a / 255;
        pixels[i] = r | g << 8 | b << 16 | a << 24;
    }
}

bool PackPixels(uint32_t* pixels, size_t count, int format)
{
    if (format == 1 || format == 10 || format == 12)
        return true;
    if (format < 2 || format > 4)
        return false;
    unsigned char* out = reinterpret_cast<unsigned char*>(pixels);
    // Word i is written after pixel i has been read, and never past it.
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        const uint32_t r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF, a = p >> 24;
        uint16_t word;
        // Low bits are dropped, not rounded. In format 3 the single alpha bit is set from alpha
        // 128 upwards; in format 4 pure red becomes 0xF800.
        if (format == 2)
            word = uint16_t((r >> 4) << 12 | (g >> 4) << 8 | (b >> 4) << 4 | (a >> 4));
        else if (format == 3)
            word = uint16_t((r >> 3) << 11 | (g >> 3) << 6 | (b >> 3) << 1 | (a >> 7));
        else
            word = uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
        // Copied as bytes, since the buffer's type is 32-bit words.
        memcpy(out + i * 2, &word, sizeof word);
    }
    return true;
}

} // namespace Kova
