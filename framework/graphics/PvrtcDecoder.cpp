// Software decoding of PVRTC 4 bits a pixel.
#include "framework/graphics/PvrtcDecoder.h"

#include <vector>

namespace Kova {
namespace {

// Turns compressed blocks into pixels in two stages: the shared walker first unpacks each block's
// two colours and modulation word into grids, then visits the pixels row by row and hands the
// interpolated colours to a callback. One public decoder mixes these colours into final pixels,
// the other stores them unmixed. The packing helpers go the opposite way, from 8-bit colours to a
// block's colour word.
struct Rgba {
    int r, g, b, a;
};

uint32_t Word(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A power of two shares no bit with the number below it: 8 & 7 is 0, while 12 & 11 is 8. Zero is
// ruled out separately.
bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// The expanders repeat the top bits in the low ones, so the full range is reached: 31 becomes 255
// and 16 becomes 132.
int Expand5(int v) { return v << 3 | v >> 2; }
int Expand4(int v) { return v * 17; }
int Expand3(int v) { return v << 5 | v << 2 | v >> 1; }
// A translucent colour's 3 alpha bits are the top of 4, the lowest one clear.
int ExpandAlpha(int v) { return Expand4(v << 1); }

// Scales 0-255 to the given number of bits, rounding to nearest: 128 in 5 bits is 4095 / 255 = 16.
int Reduce(int v, int bits) { return (v * ((1 << bits) - 1) + 127) / 255; }

// Colour B from the top half of a colour word; colour A (the lower half) has one bit less of
// blue, its lowest bit being the mode bit.
Rgba ColourB(uint32_t half)
{
    if (half & 0x8000)
        return {Expand5(half >> 10 & 31), Expand5(half >> 5 & 31), Expand5(half & 31), 255};
    return {Expand4(half >> 8 & 15), Expand4(half >> 4 & 15), Expand4(half & 15),
            ExpandAlpha(half >> 12 & 7)};
}

Rgba ColourA(uint32_t half)
{
    // Blue is shifted down by one more bit than in colour B, to drop the mode bit.
    if (half & 0x8000)
        return {Expand5(half >> 10 & 31), Expand5(half >> 5 & 31), Expand4(half >> 1 & 15), 255};
    return {Expand4(half >> 8 & 15), Expand4(half >> 4 & 15), Expand3(half >> 1 & 7),
            ExpandAlpha(half >> 12 & 7)};
}

uint32_t PackB(uint32_t argb)
{
    const int a = int(argb >> 24), r = int(argb >> 16 & 255), g = int(argb >> 8 & 255),
              b = int(argb & 255);
    // Only alpha 255 takes the opaque form. Alpha 254 is reduced to 7 in 3 bits and decodes as
    // 238.
    if (a == 255)
        return 0x8000u | uint32_t(Reduce(r, 5) << 10 | Reduce(g, 5) << 5 | Reduce(b, 5));
    return uint32_t(Reduce(a, 3) << 12 | Reduce(r, 4) << 8 | Reduce(g, 4) << 4 | Reduce(b, 4));
}

uint32_t PackA(uint32_t argb)
{
    const int a = int(argb >> 24), r = int(argb >> 16 & 255), g = int(argb >> 8 & 255),
              b = int(argb & 255);
    if (a == 255)
        return 0x8000u | uint32_t(Reduce(r, 5) << 10 | Reduce(g, 5) << 5 | Reduce(b, 4) << 1);
    // Blue moves up one bit, leaving bit 0 clear for the mode flag that PvrtcPackColours adds.
    return uint32_t(Reduce(a, 3) << 12 | Reduce(r, 4) << 8 | Reduce(g, 4) << 4 | Reduce(b, 3) << 1);
}

uint32_t ToArgb(const Rgba& c)
{
    return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}

// The block grid's colours, enlarged: calls out(x, y, A, B, block) for every pixel.
template<typename Out> bool ForEachPixel(const uint8_t* data, int width, int height, Out out)
{
    // Checked before any data is read; the wrapping masks below work only for power-of-two block
    // counts.
    if (!PvrtcSizeSupported(width, height))
        return false;
    const int blocksX = width / kPvrtcBlockSide, blocksY = height / kPvrtcBlockSide;
    // Each block is unpacked once here, as its colours are used by pixels of neighbouring blocks
    // too.
    std::vector<Rgba> a(size_t(blocksX) * blocksY), b(a.size());
    std::vector<uint32_t> modulation(a.size());
    std::vector<uint8_t> punch(a.size());
    for (int by = 0; by < blocksY; ++by)
        for (int bx = 0; bx < blocksX; ++bx) {
            const uint8_t* block =
                data + PvrtcBlockIndex(bx, by, blocksX, blocksY) * kPvrtcBlockBytes;
            const uint32_t colours = Word(block + 4);
            const size_t i = size_t(by) * blocksX + bx;
            modulation[i] = Word(block);
            punch[i] = colours & 1;
            a[i] = ColourA(colours & 0xFFFF);
            b[i] = ColourB(colours >> 16);
        }
    for (int y = 0; y < height; ++y) {
        // Each block's colour stands at pixel 2 of the block: pixels 0 and 1 lie between the
        // block above (or left) and this one.
        const int y0 = ((y - 2) >> 2 & (blocksY - 1)), y1 = (y0 + 1) & (blocksY - 1);
        // Distance in pixels below the upper block's colour. Row 0 wraps to the last block row
        // with weight 2, halfway; row 2 has weight 0 and uses its own block row alone; row 5 lies
        // 3 below block row 0.
        const int wy = (y + 2) & 3;
        const Rgba* rowA0 = &a[size_t(y0) * blocksX];
        const Rgba* rowA1 = &a[size_t(y1) * blocksX];
        const Rgba* rowB0 = &b[size_t(y0) * blocksX];
        const Rgba* rowB1 = &b[size_t(y1) * blocksX];
        for (int x = 0; x < width; ++x) {
            const int x0 = ((x - 2) >> 2 & (blocksX - 1)), x1 = (x0 + 1) & (blocksX - 1);
            const int wx = (x + 2) & 3;
            // The four weights add up to 16: wx 1 and wy 2 give 6, 2, 6 and 2. Adding 8 before the
            // shift by 4 therefore rounds to nearest.
            const int w00 = (4 - wx) * (4 - wy), w10 = wx * (4 - wy), w01 = (4 - wx) * wy,
                      w11 = wx * wy;
            auto mix = [&](const Rgba& p, const Rgba& q, const Rgba& r, const Rgba& t) {
                return Rgba{(p.r * w00 + q.r * w10 + r.r * w01 + t.r * w11 + 8) >> 4,
                            (p.g * w00 + q.g * w10 + r.g * w01 + t.g * w11 + 8) >> 4,
                            (p.b * w00 + q.b * w10 + r.b * w01 + t.b * w11 + 8) >> 4,
                            (p.a * w00 + q.a * w10 + r.a * w01 + t.a * w11 + 8) >> 4};
            };
            // Modulation comes from the block that contains the pixel, even where the colours come
            // from neighbours. Pixel (1, 2) of a block has its value at bit 18.
            const size_t own = size_t(y >> 2) * blocksX + size_t(x >> 2);
            out(x, y, mix(rowA0[x0], rowA0[x1], rowA1[x0], rowA1[x1]),
                mix(rowB0[x0], rowB0[x1], rowB1[x0], rowB1[x1]),
                int(modulation[own] >> (2 * ((y & 3) * 4 + (x & 3))) & 3), punch[own] != 0);
        }
    }
    return true;
}

} // namespace

bool PvrtcSizeSupported(int width, int height)
{
    return IsPowerOfTwo(width) && IsPowerOfTwo(height) && width >= kPvrtcMinSide &&
           height >= kPvrtcMinSide;
}

size_t PvrtcDataSize(int width, int height) { return size_t(width) * size_t(height) / 2; }

size_t PvrtcBlockIndex(int bx, int by, int blocksX, int blocksY)
{
    // The bits of x and y interleave (y in the lower of each pair) as far as the shorter side
    // goes; the longer side's remaining bits follow above.
    const int shorter = blocksX < blocksY ? blocksX : blocksY;
    // In a grid of 8 x 4 blocks, block (5, 1) gets 1 from y and 2 from x, and its remaining x
    // part, 5 / 4 = 1, adds 1 << 4, giving 19.
    size_t index = 0;
    int shift = 0;
    for (int bit = 1; bit < shorter; bit <<= 1, shift += 2) {
        if (by & bit)
            index |= size_t(1) << shift;
        if (bx & bit)
            index |= size_t(1) << (shift + 1);
    }
    // Always 0 for a square grid, where interleaving uses up both coordinates.
    const size_t rest = size_t(blocksX < blocksY ? by : bx) / size_t(shorter);
    return index | rest << shift;
}

uint32_t PvrtcPackColours(uint32_t colourA, uint32_t colourB, bool punchThrough)
{
    return PackB(colourB) << 16 | PackA(colourA) | (punchThrough ? 1u : 0u);
}

bool DecodePvrtcEndpoints(const uint8_t* data, int width, int height, uint32_t* colourA,
                          uint32_t* colourB)
{
    // The modulation value and mode are ignored. Each output that is given needs room for width x
    // height words.
    return ForEachPixel(data, width, height,
                        [&](int x, int y, const Rgba& a, const Rgba& b, int, bool) {
                            const size_t i = size_t(y) * width + x;
                            if (colourA)
                                colourA[i] = ToArgb(a);
                            if (colourB)
                                colourB[i] = ToArgb(b);
                        });
}

bool DecodePvrtc(const uint8_t* data, int width, int height, bool alpha, uint32_t* pixels)
{
    // Eighths of colour B by modulation value; the second row is for punch-through mode.
    static constexpr int kWeights[2][4] = {{0, 3, 5, 8}, {0, 4, 4, 8}};
    return ForEachPixel(data, width, height,
                        [&](int x, int y, const Rgba& a, const Rgba& b, int value, bool punch) {
                            uint32_t& pixel = pixels[size_t(y) * width + x];
                            // Without alpha there are no holes: value 2 falls through to the table
                            // and gives an opaque half-and-half mix.
                            if (punch && value == 2 && alpha) {
                                pixel = 0;
                                return;
                            }
                            const int w = kWeights[punch][value];
                            // Adding 4 rounds the eighths: 100 and 200 with weight 3 give 1104 >>
                            // 3 = 138.
                            const uint32_t r = uint32_t((a.r * (8 - w) + b.r * w + 4) >> 3);
                            const uint32_t g = uint32_t((a.g * (8 - w) + b.g * w + 4) >> 3);
                            const uint32_t bl = uint32_t((a.b * (8 - w) + b.b * w + 4) >> 3);
                            const uint32_t opacity =
                                alpha ? uint32_t((a.a * (8 - w) + b.a * w + 4) >> 3) : 255u;
                            // Red goes in the lowest byte here, unlike ToArgb, which puts blue
                            // there.
                            pixel = r | g << 8 | bl << 16 | opacity << 24;
                        });
}

} // namespace Kova
