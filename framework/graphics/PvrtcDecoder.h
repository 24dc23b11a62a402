// Software decoding of PVRTC 4 bits a pixel, for GLs without the compressed format.
//
// The data is a grid of 8-byte blocks, one per 4 x 4 pixels, in twiddled (Morton) order. A block
// holds a 32-bit word of 2-bit modulation values (pixel (x, y) of the block at bits 2 (4y + x))
// and a 32-bit word with two colours, A (bits 1-15) and B (bits 16-31), and a mode bit (bit 0).
// Each colour is opaque (top bit set; 5:5:5 for B, 5:5:4 for A) or translucent (3-bit alpha and
// 4:4:4 for B, 4:4:3 for A). The colours A of all blocks form a low-resolution picture that is
// enlarged four times bilinearly, each block's colour standing at pixel (2, 2) of its block and
// the picture wrapping at its edges; the colours B likewise. A pixel is then A and B mixed by its
// modulation value: 0, 3/8, 5/8 or all of B; in the punch-through mode (mode bit set) 0, 1/2,
// 1/2 with alpha 0, or all of B.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Kova {

constexpr int kPvrtcBlockSide = 4;
constexpr int kPvrtcBlockBytes = 8;
constexpr int kPvrtcMinSide = 8; // two blocks a side, the least the format defines

// True for sides the decoder takes: powers of two of at least kPvrtcMinSide.
bool PvrtcSizeSupported(int width, int height);

// Bytes of one level of width x height pixels.
size_t PvrtcDataSize(int width, int height);

// The place of block (bx, by) in the data, in blocks, for a grid of blocksX x blocksY.
size_t PvrtcBlockIndex(int bx, int by, int blocksX, int blocksY);

// The 32-bit word of a block's colours from A and B (0xAARRGGBB, reduced to the format's bits;
// a colour with alpha 255 is stored opaque) and the punch-through mode.
uint32_t PvrtcPackColours(uint32_t colourA, uint32_t colourB, bool punchThrough);

// The enlarged colours A and B of every pixel (0xAARRGGBB, 8 bits a channel), without
// modulation; either output may be null. False for an unsupported size.
bool DecodePvrtcEndpoints(const uint8_t* data, int width, int height, uint32_t* colourA,
                          uint32_t* colourB);

// Decodes PvrtcDataSize(width, height) bytes into width x height 32-bit pixels laid out as the
// texture upload takes them (in memory red, green, blue, alpha). Without alpha every pixel is
// opaque. A punch-through pixel is all zero (the premultiplied transparent). False for an
// unsupported size.
bool DecodePvrtc(const uint8_t* data, int width, int height, bool alpha, uint32_t* pixels);

} // namespace Kova
