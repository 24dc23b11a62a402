// A simple PVRTC 4-bits-a-pixel encoder.
#include "tools/writers/PvrtcEncoder.h"

#include "framework/graphics/PvrtcDecoder.h"

namespace Writers {
namespace {

// The index is the two-bit modulation value stored for a pixel, so the order of the entries is
// part of the format: value 1 mixes five parts of colour A with three of colour B.
constexpr int kWeights[4] = {0, 3, 5, 8}; // eighths of colour B, the ordinary mode

struct Sum {
    uint64_t r = 0, g = 0, b = 0, a = 0, n = 0;
    void Add(uint32_t p) { r += p & 255, g += p >> 8 & 255, b += p >> 16 & 255, a += p >> 24, ++n; }
    // 0xAARRGGBB, as the block colours are packed.
    uint32_t Mean(bool alpha) const
    {
        // An empty sum has no mean, and the division below would be by zero, so it gives
        // transparent or opaque black.
        if (n == 0)
            return alpha ? 0 : 0xFF000000u;
        // Adding half the count rounds to the nearest value: a sum of 7 over 2 pixels gives (7 +
        // 1) / 2 = 4.
        auto m = [&](uint64_t v) { return uint32_t((v + n / 2) / n); };
        return (alpha ? m(a) : 255u) << 24 | m(r) << 16 | m(g) << 8 | m(b);
    }
};

int Key(uint32_t p) { return int((p & 255) + (p >> 8 & 255) + (p >> 16 & 255) + (p >> 24)); }

int Channel(uint32_t argb, int shift) { return int(argb >> shift & 255); }

void PutWord(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

} // namespace

std::vector<uint8_t> EncodePvrtc(int width, int height, const uint32_t* pixels, bool alpha)
{
    if (!Kova::PvrtcSizeSupported(width, height))
        return {};
    const int side = Kova::kPvrtcBlockSide;
    const int blocksX = width / side, blocksY = height / side;
    std::vector<uint8_t> data(Kova::PvrtcDataSize(width, height));
    for (int by = 0; by < blocksY; ++by)
        for (int bx = 0; bx < blocksX; ++bx) {
            // A block's colours reach the pixels within a block's width of its centre
            // (pixel 2): they are chosen from that window, so that an edge between blocks
            // finds both its sides among the colours of the blocks beside it.
            auto at = [&](int i, int j) {
                // The mask wraps coordinates round the texture, which works for power-of-two sides
                // only: in the first block i = 0 gives -2, which is column 6 when the width is 8.
                const int x = (bx * side - 2 + i) & (width - 1);
                const int y = (by * side - 2 + j) & (height - 1);
                return pixels[size_t(y) * width + x];
            };
            constexpr int kWindow = 2 * Kova::kPvrtcBlockSide;
            Sum all;
            for (int j = 0; j < kWindow; ++j)
                for (int i = 0; i < kWindow; ++i)
                    all.Add(at(i, j));
            // This is the mean of Key over the window, rounded down. The smallest key cannot
            // exceed it, so low gets at least one pixel.
            const int mean = int((all.r + all.g + all.b + all.a) / all.n);
            Sum low, high;
            for (int j = 0; j < kWindow; ++j)
                for (int i = 0; i < kWindow; ++i) {
                    const uint32_t p = at(i, j);
                    (Key(p) <= mean ? low : high).Add(p);
                }
            const uint32_t a = low.Mean(alpha);
            // When every key in the window is equal, high stays empty and both colours become the
            // same.
            const uint32_t b = high.n ? high.Mean(alpha) : a;
            uint8_t* block = data.data() + Kova::PvrtcBlockIndex(bx, by, blocksX, blocksY) *
                                               Kova::kPvrtcBlockBytes;
            // The modulation word must start at zero because the second pass ORs each pixel's bits
            // into it.
            PutWord(block, 0);
            PutWord(block + 4, Kova::PvrtcPackColours(a, b, false));
        }
    // The colours each pixel is mixed from, once the decoder has enlarged them.
    std::vector<uint32_t> colourA(size_t(width) * height), colourB(colourA.size());
    // This has to wait until all blocks have their colours, since a pixel's enlarged colours also
    // depend on neighbouring blocks.
    Kova::DecodePvrtcEndpoints(data.data(), width, height, colourA.data(), colourB.data());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = size_t(y) * width + x;
            const uint32_t p = pixels[i];
            const int want[4] = {int(p & 255), int(p >> 8 & 255), int(p >> 16 & 255),
                                 alpha ? int(p >> 24) : 255};
            int best = 0;
            // A negative error means that no value has been tried yet. On a tie the lower
            // modulation value stays.
            long bestError = -1;
            for (int m = 0; m < 4; ++m) {
                long error = 0;
                const int shifts[4] = {16, 8, 0, 24};
                for (int c = 0; c < 4; ++c) {
                    // The 4 rounds the eighths to nearest: channels 0 and 255 with weight 3 give
                    // (765 + 4) / 8 = 96.
                    const int got = (Channel(colourA[i], shifts[c]) * (8 - kWeights[m]) +
                                     Channel(colourB[i], shifts[c]) * kWeights[m] + 4) /
                                    8;
                    error += long(got - want[c]) * (got - want[c]);
                }
                if (bestError < 0 || error < bestError) {
                    bestError = error;
                    best = m;
                }
            }
            uint8_t* block =
                data.data() + Kova::PvrtcBlockIndex(x / side, y / side, blocksX, blocksY) *
                                  Kova::kPvrtcBlockBytes;
            // Pixels go row by row, two bits each, from the lowest bit up: column 1 of row 2 has
            // bit 18, so byte 2, shifted by 2.
            const int bit = 2 * ((y % side) * side + x % side);
            block[bit / 8] |= uint8_t(best << (bit % 8));
        }
    return data;
}

} // namespace Writers
