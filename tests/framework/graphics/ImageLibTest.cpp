// Image file readers: decoded pixels per format, extension probing, alpha companions, and damaged files.
#include "framework/graphics/ImageLib.h"
#include "tools/writers/FileOutput.h"
#include "tools/writers/GifWriter.h"
#include "tools/writers/JpegWriter.h"
#include "tools/writers/PngWriter.h"
#include "tools/writers/PvrWriter.h"
#include "tools/writers/TgaWriter.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

using ImageLib::Image;
using Bytes = std::vector<uint8_t>;
using Pixels = std::vector<uint32_t>;

// Gives each test a folder of its own and deletes it with everything inside when the object goes
// out of scope, so files from one test cannot satisfy a lookup in another.
class TempDir {
public:
    TempDir()
    {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // array and not a string literal.
        char pattern[] = "/tmp/kova-imagelib-XXXXXX";
        mPath = mkdtemp(pattern);
    }
    ~TempDir() { std::filesystem::remove_all(mPath); }
    std::string Path(const std::string& name) const { return mPath + "/" + name; }
    // Creates missing parent folders first, so names such as "images/tree.png" work, and returns
    // the full path so that the call can be nested inside Load.
    std::string Write(const std::string& name, const Bytes& bytes) const
    {
        std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
        EXPECT_TRUE(Writers::WriteWholeFile(Path(name), bytes));
        return Path(name);
    }

private:
    std::string mPath;
};

// GetImage returns a raw pointer that the caller owns. A failed load becomes an empty unique_ptr,
// which the tests check directly.
std::unique_ptr<Image> Load(const std::string& path, bool alpha = false)
{
    return std::unique_ptr<Image>(ImageLib::GetImage(path, alpha));
}

// Reads width * height words, row after row without padding. That holds for decoded pictures only:
// compressed PVR data is shorter, and its tests read a smaller range.
Pixels PixelsOf(const Image& image)
{
    return Pixels(image.mBits, image.mBits + size_t(image.mWidth) * size_t(image.mHeight));
}

// A small picture with distinct colours and alphas: 5 x 3.
Pixels Sample(int width = 5, int height = 3)
{
    // Red is in the lowest byte, then green, blue and alpha. At x = 4, y = 2 the pixel has red
    // 200, green 180, blue 80 and alpha 81. In wider pictures the sums outgrow a byte and spill
    // into the neighbouring channels, but the same size still gives the same pixels each time.
    Pixels p;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            p.push_back(uint32_t(x * 50) | uint32_t(y * 90) << 8 | uint32_t(200 - x * 30) << 16 |
                        uint32_t(255 - x * 40 - y * 7) << 24);
    return p;
}

// The same channel order without alpha: 0x0000FF is red. Rgb() adds the opaque alpha that the
// reader is expected to return.
const std::vector<uint32_t> kPalette = {0x0000FF, 0x00FF00, 0xFF0000, 0x123456};
constexpr uint32_t Rgb(uint32_t c) { return c | 0xFF000000; }

struct GifCase {
    const char* name;
    int width, height;
    Writers::GifOptions options;
};

// Returns palette indexes from 0 to 3. The plain form gives diagonal stripes, (row + column) % 4.
// The noisy form takes two bits of a generator with a fixed seed, so it compresses badly yet is
// the same on every run; its unsigned arithmetic wraps by definition.
Bytes GifIndexes(int width, int height, bool noisy)
{
    Bytes idx;
    uint32_t seed = 12345;
    for (int i = 0; i < width * height; ++i) {
        seed = seed * 1103515245 + 12345;
        idx.push_back(noisy ? uint8_t((seed >> 16) & 3) : uint8_t((i / width + i % width) % 4));
    }
    return idx;
}

TEST(ImageReaders, DecodeEachFormatToExpectedPixels)
{
    TempDir dir;
    const Pixels sample = Sample();

    auto tga = Load(dir.Write("a.tga", Writers::EncodeTga(5, 3, sample.data())));
    ASSERT_TRUE(tga);
    EXPECT_EQ(PixelsOf(*tga), sample);
    Writers::TgaOptions withId;
    // The TGA header is 18 bytes and the id adds 10, so a reader that ignored the id length would
    // return shifted pixels.
    withId.idLength = 10; // pixels from byte 28
    withId.colourMapLength = 4;
    tga = Load(dir.Write("b.tga", Writers::EncodeTga(5, 3, sample.data(), withId)));
    ASSERT_TRUE(tga);
    EXPECT_EQ(PixelsOf(*tga), sample);

    // The expect function turns a source pixel into what should come back, since most PNG kinds
    // cannot store all four channels.
    struct PngCase {
        Writers::PngOptions::Kind kind;
        int depth;
        bool interlaced;
        std::function<uint32_t(uint32_t)> expect;
    };
    auto same = [](uint32_t p) { return p; };
    auto opaque = [](uint32_t p) { return p | 0xFF000000; };
    // Grey files are expected to carry the source's red channel, repeated here in all three colour
    // bytes.
    auto grey = [](uint32_t p) {
        uint32_t r = p & 0xFF;
        return r | r << 8 | r << 16 | 0xFF000000;
    };
    auto greyAlpha = [](uint32_t p) {
        uint32_t r = p & 0xFF;
        return r | r << 8 | r << 16 | (p & 0xFF000000);
    };
    // Not every combination is listed, but 16-bit depth and interlacing each appear with more than
    // one setup. The palette case must keep alpha as well as colour.
    const PngCase pngCases[] = {
        {Writers::PngOptions::kRGBA, 8, false, same},
        {Writers::PngOptions::kRGBA, 16, false, same},
        {Writers::PngOptions::kRGBA, 8, true, same},
        {Writers::PngOptions::kRGB, 8, false, opaque},
        {Writers::PngOptions::kRGB, 16, true, opaque},
        {Writers::PngOptions::kGrey, 8, false, grey},
        {Writers::PngOptions::kGrey, 16, false, grey},
        {Writers::PngOptions::kGreyAlpha, 8, false, greyAlpha},
        {Writers::PngOptions::kPalette, 8, false, same},
    };
    for (const PngCase& c : pngCases) {
        SCOPED_TRACE(testing::Message() << "png kind " << c.kind << " depth " << c.depth
                                        << " interlaced " << c.interlaced);
        Writers::PngOptions options;
        options.kind = c.kind;
        options.bitDepth = c.depth;
        options.interlaced = c.interlaced;
        // PNG interlacing works in 8 x 8 tiles, so 11 x 9 gives one full tile and partial ones on
        // both axes. Its 99 pixels also fit a palette of 256 entries.
        const Pixels big = Sample(11, 9);
        auto png = Load(dir.Write("c.png", Writers::EncodePng(11, 9, big.data(), options)));
        ASSERT_TRUE(png);
        ASSERT_EQ(png->mWidth, 11);
        ASSERT_EQ(png->mHeight, 9);
        Pixels expected;
        for (uint32_t p : big)
            expected.push_back(c.expect(p));
        EXPECT_EQ(PixelsOf(*png), expected);
    }

    // JPEG is lossy: two flat halves come back within a small tolerance away from their
    // border, always opaque.
    Pixels blocks(32 * 16);
    // The right half has a source alpha of 0, so the alpha check below fails if the reader does
    // anything but return opaque pixels.
    for (int i = 0; i < 32 * 16; ++i)
        blocks[size_t(i)] = (i % 32) < 16 ? 0xFF2040C0 : 0x00E0A010;
    auto jpeg = Load(dir.Write("d.jpg", Writers::EncodeJpeg(32, 16, blocks.data())));
    ASSERT_TRUE(jpeg);
    ASSERT_EQ(jpeg->mWidth, 32);
    ASSERT_EQ(jpeg->mHeight, 16);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const uint32_t got = jpeg->mBits[i];
        EXPECT_EQ(got >> 24, 0xFFu);
        // Columns 12 to 19, four on each side of the border at 16, are left out because JPEG may
        // smear colour across it.
        if (i % 32 >= 12 && i % 32 < 20)
            continue;
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(int((got >> shift) & 0xFF), int((blocks[i] >> shift) & 0xFF), 4)
                << "pixel " << i;
    }
}

TEST(ImageReaders, GifVariantsDecodeEveryPixel)
{
    TempDir dir;
    std::vector<GifCase> cases(7);
    cases[0] = {"plain", 6, 4, {}};
    cases[1] = {"gif87 local table", 6, 4, {}};
    cases[1].options.gif89 = false;
    cases[1].options.localTable = true;
    cases[2] = {"transparent", 6, 4, {}};
    cases[2].options.transparentIndex = 2;
    cases[3] = {"interlaced", 7, 10, {}};
    // A height of 10 is not a multiple of 8, so the four interlace passes have uneven row counts:
    // 2, 1, 2 and 5.
    cases[3].options.interlaced = true;
    cases[4] = {"extensions", 6, 4, {}};
    cases[4].options.comment = true;
    // 25600 noisy pixels are enough to fill the 4096-entry LZW code table. This case and the next
    // differ in what the writer does then: send a clear code, or carry on with the full table.
    cases[5] = {"table fills, clear", 160, 160, {}};
    cases[6] = {"table fills, no clear", 160, 160, {}};
    cases[6].options.clearWhenFull = false;
    for (const GifCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes idx = GifIndexes(c.width, c.height, c.width > 100);
        auto gif = Load(dir.Write(
            "a.gif", Writers::EncodeGif(c.width, c.height, idx.data(), kPalette, c.options)));
        ASSERT_TRUE(gif);
        ASSERT_EQ(gif->mWidth, c.width);
        ASSERT_EQ(gif->mHeight, c.height);
        for (size_t i = 0; i < idx.size(); ++i) {
            // A transparent pixel comes back as a zero word, not as its palette colour with alpha
            // 0.
            const uint32_t expected =
                int(idx[i]) == c.options.transparentIndex ? 0 : Rgb(kPalette[idx[i]]);
            // Stops at the first wrong pixel, since one bad code can spoil all the pixels after
            // it.
            ASSERT_EQ(gif->mBits[i], expected) << "pixel " << i;
        }
    }
}

TEST(ImageReaders, GifInterlacedRowsLandInPassOrder)
{
    TempDir dir;
    // Ten one-pixel rows written in file order, then marked interlaced: file row k belongs at
    // the k-th row the passes visit.
    std::vector<uint32_t> palette;
    // Each grey level is its row number times 0x101010, so a pixel's colour tells which file row
    // it came from.
    for (uint32_t i = 0; i < 16; ++i)
        palette.push_back(i * 0x101010);
    Bytes idx;
    for (uint8_t k = 0; k < 10; ++k)
        idx.push_back(k);
    Bytes gif = Writers::EncodeGif(1, 10, idx.data(), palette);
    // The signature takes 6 bytes and the screen descriptor 7, then 16 colours of 3 bytes follow:
    // the image descriptor is at 61. The check for its ',' guards the patch below against a change
    // in the writer's layout.
    const size_t descriptor = 13 + 16 * 3;
    ASSERT_EQ(gif[descriptor], ',');
    // Byte 9 of the descriptor holds the flags, and 0x40 is the interlace bit. Setting it by hand
    // tests the reader's row order apart from the writer's own interlacing.
    gif[descriptor + 9] |= 0x40;
    auto image = Load(dir.Write("i.gif", gif));
    ASSERT_TRUE(image);
    // The passes visit every 8th row from 0, every 8th from 4, every 4th from 2, then the odd
    // rows. File row 1 therefore belongs at row 8.
    const int order[10] = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(image->mBits[order[k]], Rgb(palette[size_t(k)])) << "file row " << k;
}

TEST(ImageReaders, GifIndexBeyondTableIsBounded)
{
    TempDir dir;
    // A two-colour table but indexes up to 3 (minimum code size 2).
    const Bytes idx = GifIndexes(6, 4, false);
    auto gif = Load(dir.Write("a.gif", Writers::EncodeGif(6, 4, idx.data(), {0x0000FF, 0x00FF00})));
    ASSERT_TRUE(gif);
    // Indexes 2 and 3 have no table entry and must come out as opaque black.
    for (size_t i = 0; i < idx.size(); ++i)
        EXPECT_EQ(gif->mBits[i], idx[i] < 2 ? Rgb(idx[i] ? 0x00FF00 : 0x0000FF) : 0xFF000000u);
}

TEST(ImageReaders, PvrKeepsDataAndReportsAlpha)
{
    TempDir dir;
    // The data is 4 bits per pixel, so 8 x 8 pixels take 32 bytes.
    Bytes data(8 * 8 / 2);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i * 7);
    // Type 13 reports alpha according to its mask, type 25 reports it even with a mask of 0, and
    // type 24 is refused with info left as it was.
    struct Case {
        int type;
        uint32_t mask;
        int info; // -1: rejected
    } cases[] = {{13, 0, 0}, {13, 0xFF, 1}, {25, 0, 1}, {24, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Writers::PvrOptions options;
        options.pixelType = c.type;
        options.alphaMask = c.mask;
        dir.Write("t.pvr", Writers::EncodePvr(8, 8, data, options));
        // Starts at -1 so that the check below can tell a value written by the reader from one
        // left untouched.
        ImageLib::compressImgInfor info = -1;
        std::unique_ptr<Image> pvr(ImageLib::GetImageExt(dir.Path("t"), info, true));
        EXPECT_EQ(info, c.info);
        if (c.info < 0) {
            EXPECT_FALSE(pvr);
            continue;
        }
        ASSERT_TRUE(pvr);
        EXPECT_EQ(pvr->mWidth, 8);
        EXPECT_EQ(pvr->mHeight, 8);
        // mBits holds the compressed bytes exactly as stored, so the 32 data bytes are compared
        // and not width * height pixels.
        EXPECT_EQ(Bytes(reinterpret_cast<uint8_t*>(pvr->mBits),
                        reinterpret_cast<uint8_t*>(pvr->mBits) + data.size()),
                  data);
    }
}

TEST(ImageReaders, RefusesWhatTheyCannotDecode)
{
    TempDir dir;
    const Pixels sample = Sample();
    // Builds a TGA that is valid except for the one option the caller changes, overwriting x.tga
    // each time.
    auto tga = [&](auto change) {
        Writers::TgaOptions o;
        change(o);
        return dir.Write("x.tga", Writers::EncodeTga(5, 3, sample.data(), o));
    };
    EXPECT_FALSE(Load(tga([](Writers::TgaOptions& o) { o.descriptor = 0x08; }))); // bottom-up
    EXPECT_FALSE(Load(tga([](Writers::TgaOptions& o) { o.depth = 24; })));
    EXPECT_FALSE(Load(tga([](Writers::TgaOptions& o) { o.imageType = 10; }))); // run-length
    EXPECT_FALSE(Load(tga([](Writers::TgaOptions& o) { o.imageType = 1; })));  // colour-mapped

    const Bytes data(32);
    auto pvr = [&](int width, int height, auto change) {
        Writers::PvrOptions o;
        change(o);
        dir.Write("x.pvr", Writers::EncodePvr(width, height, data, o));
        ImageLib::compressImgInfor info = -1;
        std::unique_ptr<Image> image(ImageLib::GetImageExt(dir.Path("x.pvr"), info, false));
        // Counts a picture or a changed info as success, so expecting false demands that neither
        // came back.
        return image != nullptr || info != -1;
    };
    // The unchanged file must load; without this, the refusals below could have a cause other than
    // the altered field.
    EXPECT_TRUE(pvr(8, 8, [](Writers::PvrOptions&) {}));
    EXPECT_FALSE(pvr(16, 8, [](Writers::PvrOptions&) {})); // 64 bytes needed, 32 stored
    // 8 x 8 pixels need 32 bytes, so a size field of 16 contradicts the dimensions even though the
    // file holds enough data.
    EXPECT_FALSE(pvr(8, 8, [](Writers::PvrOptions& o) { o.dataSizeField = 16; }));
    EXPECT_FALSE(
        pvr(8, 8, [](Writers::PvrOptions& o) { o.dataSizeField = 64; })); // file ends first
    EXPECT_FALSE(pvr(8, 8, [](Writers::PvrOptions& o) { o.headerSize = 44; }));
    EXPECT_FALSE(pvr(0, 8, [](Writers::PvrOptions&) {}));

    const Bytes idx(4, 0);
    EXPECT_FALSE(Load(dir.Write("z.gif", Writers::EncodeGif(0, 4, idx.data(), kPalette))));
    Bytes notGif = Writers::EncodeGif(2, 2, idx.data(), kPalette);
    // Turns the signature into "GIF90a", which is neither of the two GIF versions, while the rest
    // of the file stays valid.
    notGif[3] = '9';
    notGif[4] = '0';
    EXPECT_FALSE(Load(dir.Write("y.gif", notGif)));
    EXPECT_FALSE(Load(dir.Path("missing.png")));
}

TEST(ImageReaders, ExtensionProbing)
{
    TempDir dir;
    const Pixels sample = Sample();
    const Pixels other = Sample(2, 2);
    const Bytes png = Writers::EncodePng(5, 3, sample.data());
    dir.Write("images/tree.png", png);
    dir.Write("images/leaf.jpg", Writers::EncodeJpeg(5, 3, sample.data()));
    dir.Write("images/rock.PNG", png);
    dir.Write("images/moss.pnx", png);
    // The content is a valid PNG, so a refusal can only come from the extension.
    dir.Write("images/bush.jp2", png);
    dir.Write("data.old/tree.png", png);
    // The PNG is 5 x 3 and the TGA of the same name 2 x 2, so the width shows which one was
    // picked.
    dir.Write("images/both.png", png);
    dir.Write("images/both.tga", Writers::EncodeTga(2, 2, other.data()));

    auto tree = Load(dir.Path("images/tree"));
    ASSERT_TRUE(tree);
    EXPECT_EQ(PixelsOf(*tree), sample);
    EXPECT_FALSE(Load(dir.Path("images/leaf.png"))); // an explicit extension tries only its format
    EXPECT_TRUE(Load(dir.Path("images/leaf")));
    EXPECT_TRUE(Load(dir.Path("images/rock.PNG"))); // case of the extension ignored
    EXPECT_TRUE(Load(dir.Path("images/moss.pnx")));
    EXPECT_FALSE(Load(dir.Path("images/bush.jp2")));
    EXPECT_FALSE(Load(dir.Path("images/tree.bmp")));
    EXPECT_TRUE(Load(dir.Path("data.old/tree"))); // the dot is in a folder name
    auto both = Load(dir.Path("images/both"));    // TGA comes first
    ASSERT_TRUE(both);
    EXPECT_EQ(both->mWidth, 2);

    // GetImageExt also loads ordinary pictures; info then stays at -1, which tells the caller that
    // the pixels are not compressed.
    ImageLib::compressImgInfor info = -1;
    std::unique_ptr<Image> fallback(ImageLib::GetImageExt(dir.Path("images/tree"), info, false));
    EXPECT_TRUE(fallback);
    EXPECT_EQ(info, -1);
}

TEST(ImageReaders, AlphaCompanions)
{
    TempDir dir;
    Pixels colour(4, 0xFF102030);
    // Alpha is taken from the lowest byte, red: 0x11, 0xFF, 0x80 and 0. The top bytes differ from
    // these in the first and third pixels, so reading the companion's own alpha would be noticed.
    const Pixels alphaSource = {0x00000011, 0xFF0000FF, 0x12345680, 0x00000000};
    dir.Write("a/tree.tga", Writers::EncodeTga(2, 2, colour.data()));
    dir.Write("a/_tree.png", Writers::EncodePng(2, 2, alphaSource.data()));
    // The companion is found whether or not the name carries an extension, and whatever
    // format it has.
    for (const char* name : {"a/tree", "a/tree.tga"}) {
        SCOPED_TRACE(name);
        auto merged = Load(dir.Path(name), true);
        ASSERT_TRUE(merged);
        EXPECT_EQ(PixelsOf(*merged), (Pixels{0x11102030, 0xFF102030, 0x80102030, 0x00102030}));
    }
    // Without the alpha flag the companion is ignored and the colour file comes back unchanged.
    EXPECT_EQ(PixelsOf(*Load(dir.Path("a/tree"), false)), colour);

    // Only the alpha image: the compose colour with its alpha, by either name.
    dir.Write("b/_tree.png", Writers::EncodePng(2, 2, alphaSource.data()));
    // The underscore may stand before or after the name, and both spellings must be found.
    dir.Write("c/tree_.png", Writers::EncodePng(2, 2, alphaSource.data()));
    for (const char* name : {"b/tree", "c/tree"}) {
        SCOPED_TRACE(name);
        auto alphaOnly = Load(dir.Path(name), true);
        ASSERT_TRUE(alphaOnly);
        EXPECT_EQ(PixelsOf(*alphaOnly), (Pixels{0x11FFFFFF, 0xFFFFFFFF, 0x80FFFFFF, 0x00FFFFFF}));
    }
    // This is a global, so it is put back straight after the load and before the assertion, which
    // could otherwise leave the test with red still set for later ones.
    ImageLib::gAlphaComposeColor = 0x000000FF;
    auto red = Load(dir.Path("b/tree.png"), true);
    ImageLib::gAlphaComposeColor = 0x00FFFFFF;
    ASSERT_TRUE(red);
    // Pixel 2 has companion alpha 0x80, joined here with the compose colour 0x0000FF.
    EXPECT_EQ(red->mBits[2], 0x800000FFu);

    // A JPEG asked for by its full name takes the PNG companion's red channel as alpha.
    dir.Write("e/tree.jpg", Writers::EncodeJpeg(2, 2, colour.data()));
    dir.Write("e/_tree.png", Writers::EncodePng(2, 2, alphaSource.data()));
    auto jpeg = Load(dir.Path("e/tree.jpg"), true);
    ASSERT_TRUE(jpeg);
    // Only alpha is compared, because the JPEG's colours are not exact.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(jpeg->mBits[i] >> 24, alphaSource[size_t(i)] & 0xFF) << "pixel " << i;

    // An alpha image of another size is ignored.
    dir.Write("d/tree.tga", Writers::EncodeTga(2, 2, colour.data()));
    dir.Write("d/_tree.png", Writers::EncodePng(1, 1, alphaSource.data()));
    EXPECT_EQ(PixelsOf(*Load(dir.Path("d/tree"), true)), colour);
}

struct Fixture {
    const char* name;
    // The extension in this name decides which reader gets the bytes.
    std::string file;
    Bytes bytes;
    bool flipsAlwaysFail; // the format carries checksums over every byte
};

// Builds one valid file for each reader path. The 9 x 7 size leaves partial blocks and uneven
// interlace passes, and the second GIF adds transparency and a comment so that more kinds of block
// get damaged.
std::vector<Fixture> Fixtures()
{
    const Pixels sample = Sample(9, 7);
    const Bytes idx = GifIndexes(9, 7, true);
    Writers::GifOptions interlaced;
    interlaced.interlaced = true;
    interlaced.transparentIndex = 1;
    interlaced.comment = true;
    Writers::PngOptions palette;
    palette.kind = Writers::PngOptions::kPalette;
    palette.interlaced = true;
    Bytes pvrData(8 * 8 / 2, 0x5A);
    return {
        {"tga", "f.tga", Writers::EncodeTga(9, 7, sample.data()), false},
        {"png", "f.png", Writers::EncodePng(9, 7, sample.data()), true},
        {"png palette", "f.png", Writers::EncodePng(9, 7, sample.data(), palette), true},
        {"jpeg", "f.jpg", Writers::EncodeJpeg(9, 7, sample.data()), false},
        {"gif", "f.gif", Writers::EncodeGif(9, 7, idx.data(), kPalette), false},
        {"gif interlaced", "f.gif", Writers::EncodeGif(9, 7, idx.data(), kPalette, interlaced),
         false},
        {"pvr", "f.pvr", Writers::EncodePvr(8, 8, pvrData), false},
    };
}

// Goes through GetImageExt because that accepts PVR as well as the ordinary formats. The info
// value is dropped, as the callers only ask whether a picture came back.
std::unique_ptr<Image> LoadAny(const std::string& path)
{
    ImageLib::compressImgInfor info = -1;
    return std::unique_ptr<Image>(ImageLib::GetImageExt(path, info, false));
}

TEST(ImageReaders, DamagedFilesFailWithoutStrayAccess)
{
    TempDir dir;
    for (const Fixture& f : Fixtures()) {
        SCOPED_TRACE(f.name);
        auto whole = LoadAny(dir.Write(f.file, f.bytes));
        ASSERT_TRUE(whole);
        const size_t pixels = size_t(whole->mWidth) * size_t(whole->mHeight);
        // The PVR holds 32 bytes, which is 8 words; reading its 64 pixels as words would run past
        // the buffer.
        const Pixels expected(whole->mBits, whole->mBits + (f.file == "f.pvr" ? 8 : pixels));

        // Every cut loses data the picture needs, except GIF's trailer and closing blocks,
        // which the reader never reaches once the last row is decoded.
        const size_t slack = f.file == "f.gif" ? 3 : 0;
        // Tries every shorter length, starting with an empty file.
        for (size_t length = 0; length < f.bytes.size(); ++length) {
            auto cut =
                LoadAny(dir.Write(f.file, Bytes(f.bytes.begin(), f.bytes.begin() + long(length))));
            // For the last three lengths of a GIF either outcome is accepted, but a picture that
            // does load must match the whole one.
            if (length + slack < f.bytes.size()) {
                EXPECT_FALSE(cut) << "cut at " << length << " of " << f.bytes.size();
            } else if (cut) {
                EXPECT_EQ(Pixels(cut->mBits, cut->mBits + expected.size()), expected);
            }
        }

        for (size_t at = 0; at < f.bytes.size(); ++at) {
            // 0xFF changes the byte completely, while 0x01 moves a size or count by just one,
            // which a range check can more easily miss.
            for (uint8_t mask : {uint8_t(0xFF), uint8_t(0x01)}) {
                Bytes flipped = f.bytes;
                flipped[at] ^= mask;
                auto damaged = LoadAny(dir.Write(f.file, flipped));
                if (f.flipsAlwaysFail) {
                    EXPECT_FALSE(damaged) << "flip at " << at;
                } else if (damaged) {
                    // Without checksums a flipped byte may simply give other colours or
                    // dimensions, so little can be asked of the picture beyond a positive width.
                    EXPECT_GT(damaged->mWidth, 0);
                }
            }
        }
    }
}

TEST(ImageReaders, TgaFromOtherToolsShowsItsOwnColours)
{
    TempDir dir;
    // A 2 x 1 file as standard tools write it: each pixel blue, green, red, alpha.
    Bytes file = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 32, 0x28};
    // The second pixel must load as 0x40FF8000, with red in the lowest byte. Copying the four
    // bytes unchanged on a little-endian machine would give 0x400080FF, with red and blue swapped.
    file.insert(file.end(), {0x00, 0x00, 0xFF, 0xFF,   // opaque red
                             0xFF, 0x80, 0x00, 0x40}); // blue, half green, alpha 0x40
    auto tga = Load(dir.Write("std.tga", file));
    ASSERT_TRUE(tga);
    EXPECT_EQ(PixelsOf(*tga), (Pixels{0xFF0000FF, 0x40FF8000}));

    // The writer makes the same bytes from the same colours.
    const Pixels colours = {0xFF0000FF, 0x40FF8000};
    // Fixed bytes tie down both directions. A reader and writer that shared the same wrong channel
    // order would still pass a round trip.
    EXPECT_EQ(Writers::EncodeTga(2, 1, colours.data()), file);
}

TEST(ImageReaders, ExplicitExtensionFallsBackToTheReadersOwnSpelling)
{
    TempDir dir;
    const Pixels sample = Sample();
    dir.Write("images/tree.png", Writers::EncodePng(5, 3, sample.data()));
    // The fallback goes towards lower case only: leaf.jpg must not find leaf.JPG. This case needs
    // a file system that tells the two names apart.
    dir.Write("images/leaf.JPG", Writers::EncodeJpeg(5, 3, sample.data()));
    struct Case {
        const char* name;
        bool loads;
    } cases[] = {
        {"images/tree.png", true},
        {"images/tree.PNG", true}, // missing as written: the lower-case name is tried
        {"images/tree.Png", true},
        {"images/leaf.JPG", true},  // present as written
        {"images/leaf.jpg", false}, // no such file in either spelling
        {"images/tree.jpg", false}, // another format is still not probed
        {"images/tree.pnx", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Load(dir.Path(c.name)) != nullptr, c.loads) << c.name;
}

TEST(ImageReaders, JpegWarningsOnlyFailWhenDataEndsEarly)
{
    TempDir dir;
    // The picture is large enough for more than 1000 bytes of JPEG, so the 100 bytes cut off later
    // end inside the scan and not in the headers.
    const Pixels sample = Sample(64, 64);
    const Bytes clean = Writers::EncodeJpeg(64, 64, sample.data());
    ASSERT_GT(clean.size(), 1000u);
    // The file must end with the marker 0xFF 0xD9, because the extra bytes are inserted just
    // before its last two bytes.
    ASSERT_EQ(clean[clean.size() - 2], 0xFF);
    ASSERT_EQ(clean[clean.size() - 1], 0xD9);

    // Bytes between the scan and the end marker: libjpeg warns of extraneous data and the
    // picture is whole.
    Bytes extraneous = clean;
    // None of the inserted bytes is 0xFF, so they cannot be mistaken for the start of a marker.
    extraneous.insert(extraneous.end() - 2, {0x00, 0x12, 0x34});
    platform::LogCapture log;
    auto loaded = Load(dir.Write("extra.jpg", extraneous));
    ASSERT_TRUE(loaded);
    auto reference = Load(dir.Write("clean.jpg", clean));
    ASSERT_TRUE(reference);
    // The comparison is with the undamaged JPEG's decoded pixels and not with the sample, which
    // lossy compression has altered.
    EXPECT_EQ(PixelsOf(*loaded), PixelsOf(*reference));

    // Data that stops inside the scan is damage: refused, with the file and the reason.
    const std::string cut = dir.Write("cut.jpg", Bytes(clean.begin(), clean.end() - 100));
    // Drops the messages of the earlier loads, so the checks below see only what the cut file
    // caused.
    log.Clear();
    EXPECT_FALSE(Load(cut));
    EXPECT_TRUE(log.Contains(cut)) << log.Text();
    // These words are libjpeg's own warning text for data that ends early.
    EXPECT_TRUE(log.Contains("Premature end")) << log.Text();
}

TEST(ImageReaders, CmykAndYcckJpegsLoadAsRgb)
{
    TempDir dir;
    // Eight colours, each 8 pixels wide, fill the 64 columns, so every band lines up with a JPEG
    // block. Primaries, grey, black and white would expose inverted inks or a neglected black
    // channel.
    const Pixels colours = {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFF808080,
                            0xFF000000, 0xFFFFFFFF, 0xFF3060C0, 0xFF20E0A0};
    Pixels picture;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 64; ++x)
            picture.push_back(colours[size_t(x / 8)]);
    for (Writers::JpegColours kind : {Writers::JpegColours::kCMYK, Writers::JpegColours::kYCCK}) {
        SCOPED_TRACE(kind == Writers::JpegColours::kCMYK ? "CMYK" : "YCCK");
        auto jpeg =
            Load(dir.Write("inks.jpg", Writers::EncodeJpeg(64, 16, picture.data(), 95, kind)));
        ASSERT_TRUE(jpeg);
        ASSERT_EQ(jpeg->mWidth, 64);
        // The middle of each colour band, away from the block edges.
        for (size_t band = 0; band < colours.size(); ++band) {
            // Samples row 8 at column band * 8 + 4, so band 2 is read at x = 20.
            const uint32_t got = jpeg->mBits[8 * 64 + band * 8 + 4];
            EXPECT_EQ(got >> 24, 0xFFu);
            for (int shift : {0, 8, 16})
                EXPECT_NEAR(int((got >> shift) & 0xFF), int((colours[band] >> shift) & 0xFF), 8)
                    << "band " << band << " shift " << shift;
        }
    }
}

// A few hundred bytes must not make a reader allocate for a huge claimed picture.
TEST(ImageReaders, PicturesLargerThanTheLargestTextureAreRefusedFirst)
{
    TempDir dir;
    // One pixel more than the 4096 limit. Pictures only one pixel high or wide go over the limit
    // while staying small.
    const Pixels row(4097, 0xFF336699);
    const Bytes idx(4097, 1);
    // Returns a copy of a valid file with only its stored size changed. JPEG wants height first
    // with the high byte leading, so 30000 (0x7530) is stored as 75 30. GIF wants width first with
    // the low byte leading, so 60000 (0xEA60) is stored as 60 EA.
    auto withSize = [](Bytes bytes, size_t at, int width, int height, bool bigEndian) {
        const uint8_t w[2] = {uint8_t(width), uint8_t(width >> 8)};
        const uint8_t h[2] = {uint8_t(height), uint8_t(height >> 8)};
        if (bigEndian) {
            bytes[at] = h[1], bytes[at + 1] = h[0], bytes[at + 2] = w[1], bytes[at + 3] = w[0];
        } else {
            bytes[at] = w[0], bytes[at + 1] = w[1], bytes[at + 2] = h[0], bytes[at + 3] = h[1];
        }
        return bytes;
    };
    const Bytes smallJpeg = Writers::EncodeJpeg(8, 8, row.data());
    size_t sof = 0;
    // Looks for the 0xFF 0xC0 marker that opens the frame header, starting after the two-byte
    // start marker.
    for (size_t i = 2; i + 1 < smallJpeg.size(); ++i)
        if (smallJpeg[i] == 0xFF && smallJpeg[i + 1] == 0xC0) {
            sof = i + 5; // marker, length, precision: then height and width
            break;
        }
    // Zero means the marker was not found; stopping here keeps the patch from overwriting the
    // start of the file.
    ASSERT_NE(sof, 0u);
    const Bytes smallGif = Writers::EncodeGif(2, 2, idx.data(), kPalette);
    // 13 + 12 + 5 = 30: the last 5 bytes are the ',' and two bytes each for left and top.
    const size_t gifSize = 13 + 4 * 3 + 5; // header, screen, table, then left and top
    struct Case {
        const char* name;
        std::string file;
        Bytes bytes;
        bool loads;
    } cases[] = {
        {"png at the limit", "a.png", Writers::EncodePng(4096, 1, row.data()), true},
        {"png one wider", "b.png", Writers::EncodePng(4097, 1, row.data()), false},
        {"tga one taller", "c.tga", Writers::EncodeTga(1, 4097, row.data()), false},
        {"gif claiming 60000 x 60000", "d.gif", withSize(smallGif, gifSize, 60000, 60000, false),
         false},
        {"jpeg claiming 30000 x 30000", "e.jpg", withSize(smallJpeg, sof, 30000, 30000, true),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write(c.file, c.bytes);
        platform::LogCapture log;
        // The 4096-wide picture must load, so the limit itself is still allowed.
        EXPECT_EQ(Load(path) != nullptr, c.loads);
        if (!c.loads) {
            EXPECT_TRUE(log.Contains(path)) << log.Text();
            // The logged reason has to be the size. The patched files hold far too little data and
            // would also fail later on, so a failed load alone would prove nothing.
            EXPECT_TRUE(log.Contains("larger than 4096x4096")) << log.Text();
        }
    }
}

TEST(ImageReaders, EveryRefusalNamesTheFileAndTheReason)
{
    TempDir dir;
    const Pixels sample = Sample();
    Writers::TgaOptions bottomUp;
    bottomUp.descriptor = 0x08;
    Bytes badPng = Writers::EncodePng(5, 3, sample.data());
    // The 8-byte signature, 4 of length, 4 of type and 4 of width come first, so byte 20 is the
    // top byte of the height. The reason expected is the checksum, not the enormous height.
    badPng[20] ^= 0xFF; // inside the header chunk: its checksum fails
    Writers::PvrOptions pvrType;
    pvrType.pixelType = 24;
    const Bytes idx(4, 0);
    // Each reason is a piece of text that must appear in the log. The hand-written GIF is a
    // 13-byte header for a 1 x 1 screen followed at once by the ';' trailer, so it is well formed
    // but contains no picture.
    struct Case {
        const char* file;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"a.tga", Writers::EncodeTga(5, 3, sample.data(), bottomUp), "descriptor 0x08"},
        {"b.tga", Bytes(10, 0), "shorter than its header"},
        {"c.png", badPng, "CRC"},
        {"d.jpg", Bytes{0xFF, 0xD8, 0xFF, 0x00}, "JPEG"},
        {"e.gif", Bytes{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'}, "no image"},
        {"f.gif", Writers::EncodeGif(0, 4, idx.data(), kPalette), "no pixels"},
        {"g.pvr", Writers::EncodePvr(8, 8, Bytes(32), pvrType), "pixel type 24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir.Write(c.file, c.bytes);
        // A new capture for each case keeps one file's message from satisfying the check for
        // another.
        platform::LogCapture log;
        EXPECT_FALSE(LoadAny(path));
        // Pins the start of the message with the full path, so every reader has to report a
        // refusal in the same form.
        EXPECT_TRUE(log.Contains("image " + path + " not loaded: ")) << log.Text();
        EXPECT_TRUE(log.Contains(c.reason)) << log.Text();
    }
    // A file that is not there is no refusal: probing tries names that do not exist.
    platform::LogCapture log;
    EXPECT_FALSE(LoadAny(dir.Path("missing")));
    // Nothing at all may be logged, or each lookup that tries several extensions would fill the
    // log with names that were never expected to exist.
    EXPECT_EQ(log.Text(), "");
}

} // namespace
