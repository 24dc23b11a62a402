// PVRTC 4 bits a pixel decoded in software: colours, modulation, the bilinear enlargement with
// its wrap, the twiddled block order, punch-through alpha, a file read through the PVR reader,
// and the generator's encoder.
#include "framework/graphics/PvrtcDecoder.h"
#include "framework/graphics/ImageLib.h"
#include "tools/writers/PvrWriter.h"
#include "tools/writers/PvrtcEncoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;

// Pixels as the decoder writes them: in memory red, green, blue, alpha.
uint32_t Px(int r, int g, int b, int a = 255)
{
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}

void PutBlock(Bytes& data, size_t index, uint32_t modulation, uint32_t colours)
{
    for (int i = 0; i < 4; ++i) {
        data[index * 8 + size_t(i)] = uint8_t(modulation >> (8 * i));
        data[index * 8 + 4 + size_t(i)] = uint8_t(colours >> (8 * i));
    }
}

// Opaque colour words written bit by bit: B 5:5:5 above bit 16, A 5:5:4 above the mode bit.
constexpr uint32_t kOpaque = 0x8000;
uint32_t OpaqueB(int r5, int g5, int b5) { return (kOpaque | r5 << 10 | g5 << 5 | b5) << 16; }
uint32_t OpaqueA(int r5, int g5, int b4) { return kOpaque | r5 << 10 | g5 << 5 | b4 << 1; }

// Modulation values 0, 1, 2, 3 across each row of a block.
constexpr uint32_t kRamp = 0xE4E4E4E4u;

TEST(PvrtcDecoder, ModulationMixesTheTwoColours)
{
    // Every block alike: the enlargement is flat, so each pixel is A and B mixed by its value.
    Bytes data(Kova::PvrtcDataSize(8, 8));
    for (size_t i = 0; i < 4; ++i)
        PutBlock(data, i, kRamp, OpaqueA(31, 0, 0) | OpaqueB(0, 0, 31));
    std::vector<uint32_t> px(64);
    ASSERT_TRUE(Kova::DecodePvrtc(data.data(), 8, 8, false, px.data()));
    const uint32_t row[4] = {Px(255, 0, 0), Px(159, 0, 96), Px(96, 0, 159), Px(0, 0, 255)};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(px[size_t(y) * 8 + x], row[x % 4]) << x << "," << y;
}

TEST(PvrtcDecoder, BlockColoursAreEnlargedBilinearlyAndWrap)
{
    // Two blocks across, stored in twiddled order: (0,0) 0, (0,1) 1, (1,0) 2, (1,1) 3. The left
    // column's A is black, the right column's white; modulation 0 shows A alone.
    Bytes data(Kova::PvrtcDataSize(8, 8));
    PutBlock(data, 0, 0, OpaqueA(0, 0, 0));
    PutBlock(data, 1, 0, OpaqueA(0, 0, 0));
    PutBlock(data, 2, 0, OpaqueA(31, 31, 15));
    PutBlock(data, 3, 0, OpaqueA(31, 31, 15));
    std::vector<uint32_t> px(64);
    ASSERT_TRUE(Kova::DecodePvrtc(data.data(), 8, 8, true, px.data()));
    // Each block's colour stands at its pixel 2; pixels 0, 1 and 7 lie between the edges.
    const int grey[8] = {128, 64, 0, 64, 128, 191, 255, 191};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(px[size_t(y) * 8 + x], Px(grey[x], grey[x], grey[x])) << x << "," << y;
    EXPECT_EQ(Kova::PvrtcBlockIndex(1, 0, 2, 2), 2u);
    EXPECT_EQ(Kova::PvrtcBlockIndex(0, 1, 2, 2), 1u);
    // A longer side's remaining bits go above the interleaved ones.
    EXPECT_EQ(Kova::PvrtcBlockIndex(3, 1, 4, 2), 4u + 2u + 1u);
}

TEST(PvrtcDecoder, TranslucentColoursAndPunchThrough)
{
    // A: alpha 7 of 7 (0xEE in 4-bit steps), red 15, green 0, blue 0; B: alpha 0, all 0.
    const uint32_t a = 7 << 12 | 15 << 8, b = 0;
    Bytes data(Kova::PvrtcDataSize(8, 8));
    for (size_t i = 0; i < 4; ++i)
        PutBlock(data, i, kRamp, a | b << 16 | 1); // punch-through mode
    std::vector<uint32_t> px(64);
    ASSERT_TRUE(Kova::DecodePvrtc(data.data(), 8, 8, true, px.data()));
    EXPECT_EQ(px[0], Px(255, 0, 0, 0xEE));
    EXPECT_EQ(px[1], Px(128, 0, 0, 0x77)); // halfway
    EXPECT_EQ(px[2], 0u);                  // punched through
    EXPECT_EQ(px[3], 0u);                  // all of B: transparent black
    // Decoded as opaque, the same data keeps its colours and drops the alpha.
    ASSERT_TRUE(Kova::DecodePvrtc(data.data(), 8, 8, false, px.data()));
    EXPECT_EQ(px[0], Px(255, 0, 0));
    EXPECT_EQ(px[2], Px(128, 0, 0));
}

TEST(PvrtcDecoder, RefusesSidesThatAreNoPowerOfTwoOrTooSmall)
{
    Bytes data(512);
    std::vector<uint32_t> px(1024);
    const std::pair<int, int> sizes[] = {{4, 8}, {8, 4}, {24, 8}, {0, 8}, {8, -8}};
    for (auto [w, h] : sizes)
        EXPECT_FALSE(Kova::DecodePvrtc(data.data(), w, h, true, px.data())) << w << "x" << h;
    EXPECT_TRUE(Kova::DecodePvrtc(data.data(), 32, 16, true, px.data()));
}

TEST(PvrtcDecoder, AFileReadByThePvrReaderDecodesToItsKnownPixels)
{
    Bytes blocks(Kova::PvrtcDataSize(8, 8));
    for (size_t i = 0; i < 4; ++i)
        PutBlock(blocks, i, kRamp, OpaqueA(31, 0, 0) | OpaqueB(0, 0, 31));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kova-pvrtc-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(Writers::WritePvr((dir / "ramp.pvr").string(), 8, 8, blocks));
    ImageLib::compressImgInfor info = -1;
    std::unique_ptr<ImageLib::Image> file(
        ImageLib::GetImageExt((dir / "ramp").string(), info, true));
    std::filesystem::remove_all(dir);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(info, 0);
    std::vector<uint32_t> px(64);
    ASSERT_TRUE(Kova::DecodePvrtc(reinterpret_cast<const uint8_t*>(file->GetBits()), file->mWidth,
                                  file->mHeight, info == 1, px.data()));
    EXPECT_EQ(px[8 * 5 + 1], Px(159, 0, 96));
    EXPECT_EQ(px[8 * 7 + 7], Px(0, 0, 255));
}

TEST(PvrtcEncoder, DecodedPicturesStayCloseToTheirSource)
{
    // Flat quarters of red, translucent green, clear and white, with a grey diagonal: the
    // decoder's pixels lie close to the source, sharp edges between blocks included.
    const int w = 32, h = 16;
    std::vector<uint32_t> src(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p = x < 16 ? (y < 8 ? Px(255, 0, 0) : Px(0, 128, 0, 128))
                                : (y < 8 ? 0u : Px(255, 255, 255));
            if (x == y + 8)
                p = Px(128, 128, 128, 255);
            src[size_t(y) * w + x] = p;
        }
    const Bytes data = Writers::EncodePvrtc(w, h, src.data(), true);
    ASSERT_EQ(data.size(), Kova::PvrtcDataSize(w, h));
    std::vector<uint32_t> out(src.size());
    ASSERT_TRUE(Kova::DecodePvrtc(data.data(), w, h, true, out.data()));
    long total = 0;
    for (size_t i = 0; i < src.size(); ++i)
        for (int c = 0; c < 32; c += 8)
            total += std::abs(int(src[i] >> c & 255) - int(out[i] >> c & 255));
    EXPECT_LT(double(total) / double(src.size() * 4), 16.0);
    // Inside the flat parts every channel comes back within a few steps.
    for (auto [x, y] : {std::pair{5, 3}, std::pair{24, 4}, std::pair{6, 12}, std::pair{25, 12}})
        for (int c = 0; c < 32; c += 8) {
            const size_t i = size_t(y) * w + x;
            EXPECT_LE(std::abs(int(src[i] >> c & 255) - int(out[i] >> c & 255)), 24)
                << x << "," << y << " channel " << c / 8;
        }
    EXPECT_TRUE(Writers::EncodePvrtc(24, 16, src.data(), true).empty());
}

} // namespace
