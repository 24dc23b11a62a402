// ctest-label: subsystem1
// Texture files (".tex", ".txz") against their writer, damaged files, and pixel preparation.
#include "framework/graphics/TextureFile.h"
#include "framework/graphics/PixelPacking.h"
#include "tools/writers/FileOutput.h"
#include "tools/writers/TextureFileWriter.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using Bytes = std::vector<uint8_t>;

// Encodes small textures with the writer, alters the bytes where a test needs damage, and puts
// them through ReadTextureFile from a temporary directory. A good file must return its format,
// size and exact pixels, and a bad one must fail with the right message. Reads inside a
// TextureDecodeScope share one decode buffer, while a compressed read outside it owns its pixels,
// so the tests also check where the pointer leads. The last test needs no files: it converts
// pixels in place and compares the resulting words.
class TextureFileTest : public testing::Test {
protected:
    TextureFileTest()
    {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/kova-texfile-XXXXXX";
        mDir = mkdtemp(pattern);
    }
    ~TextureFileTest() override { std::filesystem::remove_all(mDir); }
    // Calls without a name overwrite the same file, so two files needed at once must be given
    // different names. The check is an EXPECT because a fatal assertion cannot be used in a
    // function that returns a value.
    std::string Write(const Bytes& bytes, const char* name = "t")
    {
        const std::string path = mDir + "/" + name;
        EXPECT_TRUE(Writers::WriteWholeFile(path, bytes));
        return path;
    }
    bool Read(const std::string& path, bool compressed, Kova::TextureFileData& out)
    {
        // The path goes in twice: once to open the file and once as the name shown in messages.
        return Kova::ReadTextureFile(path, compressed, path, out);
    }
    // Gives 1, 14, 27 and so on, modulo 256. As 13 is odd, all 256 values occur before the pattern
    // repeats, so shifted or swapped bytes show up in a comparison.
    static Bytes Pixels(size_t n)
    {
        Bytes p(n);
        for (size_t i = 0; i < n; ++i)
            p[i] = uint8_t(i * 13 + 1);
        return p;
    }
    std::string mDir;
};

TEST_F(TextureFileTest, ReadsWhatTheWriterWrites)
{
    for (int format : {1, 2, 3, 4}) {
        for (bool compressed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "format " << format << " compressed " << compressed);
            // Odd sides catch code that assumes powers of two or padded rows: at four bytes a
            // pixel, 7 x 5 is exactly 140 bytes.
            const Bytes pixels = Pixels(size_t(7 * 5 * Writers::TextureBytesPerPixel(format)));
            Kova::TextureFileData data;
            ASSERT_TRUE(
                Read(Write(Writers::EncodeTextureFile(format, 7, 5, pixels.data(), compressed)),
                     compressed, data));
            EXPECT_EQ(data.format, format);
            EXPECT_EQ(data.width, 7);
            EXPECT_EQ(data.height, 5);
            ASSERT_EQ(data.size, pixels.size());
            EXPECT_EQ(Bytes(data.pixels, data.pixels + data.size), pixels);
        }
    }
}

TEST_F(TextureFileTest, FilesOfOneLoadShareTheDecodeBuffer)
{
    // 512 bytes against 24: the larger file is read first, so its block has room for the smaller
    // one.
    const Bytes large = Pixels(16 * 8 * 4), small = Pixels(3 * 2 * 4);
    const std::string largePath =
        Write(Writers::EncodeTextureFile(1, 16, 8, large.data(), true), "l");
    const std::string smallPath =
        Write(Writers::EncodeTextureFile(1, 3, 2, small.data(), true), "s");
    Kova::TextureFileData first, second, alone;
    {
        Kova::TextureDecodeScope scope;
        ASSERT_TRUE(Read(largePath, true, first));
        // Compared before the second read, which overwrites the same block.
        EXPECT_EQ(Bytes(first.pixels, first.pixels + first.size), large);
        ASSERT_TRUE(Read(smallPath, true, second));
        EXPECT_EQ(second.pixels, first.pixels); // the larger file's block serves the smaller
        // An empty owner means that the pixels belong to the shared buffer and are valid just as
        // long as it keeps them.
        EXPECT_FALSE(second.owned);
        ASSERT_EQ(second.size, small.size());
        EXPECT_EQ(Bytes(second.pixels, second.pixels + second.size), small);
        // Both results point into this buffer, so neither is used from here on.
        Kova::ReleaseTextureDecodeBuffer();
    }
    ASSERT_TRUE(Read(smallPath, true, alone)); // no load open: the pixels are the read's own
    EXPECT_EQ(alone.pixels, alone.owned.get());
    EXPECT_EQ(Bytes(alone.pixels, alone.pixels + alone.size), small);
}

TEST_F(TextureFileTest, RefusesBadHeadersAndSizes)
{
    const Bytes pixels = Pixels(32 * 16 * 2);
    Bytes good = Writers::EncodeTextureFile(3, 32, 16, pixels.data(), false);
    // Eight header bytes, then 32 * 16 pixels of two bytes each.
    ASSERT_EQ(good.size(), 8u + 1024u);
    Kova::TextureFileData data;
    // The unaltered file must load, so that the refusals below can be put down to the altered
    // bytes. It also fills "data", which the last checks expect to find emptied.
    EXPECT_TRUE(Read(Write(good), false, data));

    Bytes longer = good;
    longer.push_back(0);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Read(Write(longer), false, data));
    EXPECT_NE(
        testing::internal::GetCapturedStdout().find("LoadTexImage - invalid file " + mDir + "/t\n"),
        std::string::npos);

    // Alters a copy, so the good file stays intact for the next case.
    auto changed = [&](size_t at, uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    EXPECT_FALSE(Read(Write(Bytes(good.begin(), good.begin() + 8)), false, data)); // header only
    Bytes zeroWidth = good;
    // The width is stored in bytes 2 and 3, and both must be cleared to make it zero.
    zeroWidth[2] = zeroWidth[3] = 0;
    EXPECT_FALSE(Read(Write(zeroWidth), false, data));
    Bytes swapped = good;
    std::swap(swapped[0], swapped[1]); // magic 0x750A
    EXPECT_FALSE(Read(Write(swapped), false, data));
    testing::internal::CaptureStdout();
    // Byte 6 holds the format, and 7 is not one the reader knows.
    EXPECT_FALSE(Read(Write(changed(6, 7)), false, data));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unsupported pixel format!\n");
    EXPECT_FALSE(Read(mDir + "/missing", false, data));
    // The same object held pixels after the first read; a failed read must not leave old ones
    // behind.
    EXPECT_FALSE(data.pixels);
    EXPECT_EQ(data.size, 0u);
}

TEST_F(TextureFileTest, RefusalsNameTheFileAndTheReason)
{
    const Bytes pixels = Pixels(4 * 4 * 4);
    const Bytes good = Writers::EncodeTextureFile(1, 4, 4, pixels.data(), false);
    const Bytes packed = Writers::EncodeTextureFile(1, 4, 4, pixels.data(), true);
    Bytes longer = good;
    longer.push_back(0);
    // Takes the bytes by value and returns them, so calls can be nested: the zero height case
    // clears bytes 4 and 5 one after the other.
    auto changed = [](Bytes b, size_t at, uint8_t value) {
        b[at] = value;
        return b;
    };
    // Each row breaks one property of a good file, so the reason logged can be tied to a single
    // check. A zlib stream ends in a four-byte checksum, so cutting three bytes damages it even if
    // the pixels before it are complete.
    struct Case {
        const char* name;
        Bytes bytes;
        bool compressed;
        const char* reason;
    } cases[] = {
        {"header only", Bytes(good.begin(), good.begin() + 8), false, "shorter than its header"},
        {"magic", changed(good, 0, 0x76), false, "not a texture file"},
        {"zero height", changed(changed(good, 4, 0), 5, 0), false, "no pixels"},
        {"format 9", changed(good, 6, 9), false, "unsupported pixel format"},
        {"one byte more", longer, false, "its size does not match its header"},
        {"stream cut", Bytes(packed.begin(), packed.end() - 3), true, "damaged compressed pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write(c.bytes);
        // A new capture for each case, so a message from an earlier one cannot satisfy the check.
        platform::LogCapture log;
        Kova::TextureFileData data;
        EXPECT_FALSE(Read(path, c.compressed, data));
        EXPECT_TRUE(log.Contains("texture file " + path + " not loaded: " + c.reason))
            << log.Text();
    }
}

TEST_F(TextureFileTest, DamagedFilesFail)
{
    const Bytes pixels = Pixels(9 * 6 * 4);
    for (bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "txz" : "tex");
        const Bytes file = Writers::EncodeTextureFile(1, 9, 6, pixels.data(), compressed);
        Kova::TextureFileData data;
        // Tries each proper prefix, from the empty file to one byte short of the whole.
        for (size_t length = 0; length < file.size(); ++length)
            EXPECT_FALSE(
                Read(Write(Bytes(file.begin(), file.begin() + long(length))), compressed, data))
                << length;
        // The zlib stream checks every byte; raw pixels carry no check, so only header flips count there.
        const size_t flips = compressed ? file.size() : 8;
        for (size_t at = 0; at < flips; ++at) {
            // One mask inverts the whole byte; the other changes its lowest bit, the smallest
            // error a value can have.
            for (uint8_t mask : {uint8_t(0xFF), uint8_t(0x01)}) {
                Bytes flipped = file;
                flipped[at] ^= mask;
                testing::internal::CaptureStdout();
                // The result is kept so that the capture can end before the check, which may print
                // a message of its own.
                const bool read = Read(Write(flipped), compressed, data);
                testing::internal::GetCapturedStdout();
                EXPECT_FALSE(read) << "flip at " << at;
            }
        }
    }

    // A stream that inflates to more or fewer bytes than the header says.
    const Bytes small = Writers::EncodeTextureFile(1, 9, 5, pixels.data(), true);
    Bytes claimsMore = small;
    // Byte 4 is the low byte of the height. The stream holds 9 * 5 * 4 = 180 bytes, but a height
    // of 6 claims 216.
    claimsMore[4] = 6;
    Kova::TextureFileData data;
    EXPECT_FALSE(Read(Write(claimsMore), true, data));
    Bytes claimsLess = small;
    // A height of 4 claims 144 bytes, fewer than the 180 in the stream.
    claimsLess[4] = 4;
    EXPECT_FALSE(Read(Write(claimsLess), true, data));
}

TEST(PixelPacking, PremultipliesAndPacks)
{
    // From the top byte down: alpha 128, blue 255, green 128, red 64. Each colour is multiplied by
    // 128/255, so green 128 gives 64.25, stored as 64.
    uint32_t p[1] = {0x80FF8040};
    Kova::PremultiplyPixels(p, 1);
    EXPECT_EQ(p[0], 0x80804020u); // alpha 128: blue 128, green 64, red 32

    // The middle pixel has red 16, green 32, blue 64 and alpha 128. Format 2 keeps the top four
    // bits of each: 1, 2, 4, 8, or 0x1248. Format 3 keeps five bits of each colour (2, 4, 8) and
    // one of alpha (1). Format 4 keeps six of green, 32 >> 2 = 8, and has no alpha.
    const uint32_t source[3] = {0xFFFFFFFF, 0x80402010, 0x00000000};
    struct Case {
        int format;
        uint16_t expected[3];
    } cases[] = {
        {2, {0xFFFF, 0x1248, 0x0000}},
        {3, {0xFFFF, uint16_t(2 << 11 | 4 << 6 | 8 << 1 | 1), 0x0000}},
        {4, {0xFFFF, uint16_t(2 << 11 | 8 << 5 | 8), 0x0000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Packing overwrites its input, so each format starts from a fresh copy.
        uint32_t buffer[3] = {source[0], source[1], source[2]};
        ASSERT_TRUE(Kova::PackPixels(buffer, 3, c.format));
        uint16_t words[3];
        // The packed pixels lie close together at the start of the buffer: three 16-bit words in
        // the first 6 of its 12 bytes. Copying them out avoids reading 32-bit objects through a
        // 16-bit pointer.
        memcpy(words, buffer, sizeof words);
        EXPECT_EQ(words[0], c.expected[0]);
        EXPECT_EQ(words[1], c.expected[1]);
        EXPECT_EQ(words[2], c.expected[2]);
    }
    uint32_t untouched[1] = {0x12345678};
    // Format 1 is already the 32-bit layout: the call succeeds and changes nothing.
    EXPECT_TRUE(Kova::PackPixels(untouched, 1, 1));
    EXPECT_EQ(untouched[0], 0x12345678u);
    EXPECT_FALSE(Kova::PackPixels(untouched, 1, 7));
}

} // namespace
