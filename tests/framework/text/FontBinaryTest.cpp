// The binary font form read as untrusted data (counts, order, truncation, image paths) and
// legacy fonts made from an image and a width table.
#include <gtest/gtest.h>

#include "platform/Log.h"

#include "framework/text/FontData.h"
#include "framework/text/ImageFont.h"
#include "tests/support/FontFixture.h"
#include "tools/writers/FileOutput.h"
#include "tools/writers/FontWriter.h"

namespace {

using Kova::FontData;

// The valid description that the tests here start from and damage. Widths follow the letters, a 1,
// b 2 and c 3, so a record found under the wrong character shows up.
Writers::FontDesc TwoLayers()
{
    Writers::FontLayerDesc layer;
    layer.name = "MAIN";
    for (char32_t c : {U'c', U'a', U'b'}) { // out of order; the writer sorts
        Writers::FontGlyph g;
        g.ch = c;
        g.width = static_cast<int>(c - 'a' + 1);
        layer.glyphs.push_back(g);
    }
    layer.kerning = {{'a', 'b', 3}, {'a', 'a', -1}};
    layer.ascent = 9;
    Writers::FontDesc desc;
    desc.defaultPointSize = 14;
    desc.charMap = {{'B', 'b'}, {'A', 'a'}};
    desc.layers = {layer, layer};
    // Both layers share a name, and only the ascents, 9 and 11, tell them apart.
    desc.layers[1].ascent = 11;
    return desc;
}

class FontBinaryTest : public testsupport::FontTest {
protected:
    bool LoadBytes(const std::vector<uint8_t>& bytes)
    {
        EXPECT_TRUE(Writers::WriteWholeFile(Bundle("f.dat"), bytes));
        // Each call starts with a new description, and it is kept after a failed load so that
        // tests can look at what was read.
        mFont = std::make_unique<FontData>();
        return mFont->LoadBinary(&mApp, Bundle("f.dat"));
    }
    std::unique_ptr<FontData> mFont;
};

TEST_F(FontBinaryTest, ReadsWhatTheWriterWrites)
{
    ASSERT_TRUE(LoadBytes(Writers::FontBinary(TwoLayers())));
    EXPECT_TRUE(mFont->mInitialized);
    EXPECT_EQ(mFont->mDefaultPointSize, 14);
    EXPECT_EQ(mFont->MapChar(L'A'), L'a');
    ASSERT_EQ(mFont->mFontLayerList.size(), 2u);
    // Both blocks are named MAIN: both stay, the name finds the second.
    EXPECT_EQ(mFont->mFontLayerMap.at("MAIN")->mAscent, 11);
    Kova::FontLayer& first = mFont->mFontLayerList.front();
    EXPECT_EQ(first.GetCharData(L'c')->mWidth, 3);
    // The writer was given no space; the layer has a record for it all the same, with width 0.
    EXPECT_EQ(first.GetCharData(L' ')->mWidth, 0);
    // The lookup takes the later character first: the pair written as a, b is found with b, a.
    EXPECT_EQ(first.LookupKerningInfo(L'b', L'a')->mOffset, 3);
    EXPECT_EQ(first.LookupKerningInfo(L'a', L'a')->mOffset, -1);

    // A description without layers is valid, not an error.
    Writers::FontDesc empty;
    EXPECT_TRUE(LoadBytes(Writers::FontBinary(empty)));
    EXPECT_TRUE(mFont->mFontLayerList.empty());
}

TEST_F(FontBinaryTest, UnsortedRecordsAreSortedBeforeSearching)
{
    std::vector<uint8_t> bytes = Writers::FontBinary(TwoLayers());
    // Swap the first two character records of the first layer (after magic, size, map of two,
    // layer count, name "MAIN", two empty tag lists and the record count).
    const size_t records = 4 + 4 + 4 + 8 + 2 + 2 + 4 + 2 + 2 + 2;
    // The sum above is 34 and a record takes 36 bytes, so bytes 34 to 69 trade places with 70 to
    // 105 and the order becomes b, a, c.
    std::swap_ranges(bytes.begin() + records, bytes.begin() + records + 36,
                     bytes.begin() + records + 36);
    ASSERT_TRUE(LoadBytes(bytes));
    Kova::FontLayer& first = mFont->mFontLayerList.front();
    ASSERT_NE(first.GetCharData(L'a'), nullptr);
    EXPECT_EQ(first.GetCharData(L'a')->mWidth, 1);
    EXPECT_EQ(first.GetCharData(L' ')->mWidth, 0);
}

TEST_F(FontBinaryTest, MalformedFilesFailWithoutReadingPastTheData)
{
    std::vector<uint8_t> good = Writers::FontBinary(TwoLayers());
    // Tries every shorter length, from no bytes at all to one byte short, so the data ends once
    // inside each field.
    for (size_t length = 0; length < good.size(); ++length) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + length);
        EXPECT_FALSE(LoadBytes(cut)) << length;
        EXPECT_FALSE(mFont->mInitialized) << length;
    }
    std::vector<uint8_t> bytes = good;
    // The closing magic comes after the layers, so this failure arrives when they have already
    // been added. A failed load is not rolled back, and mInitialized is what tells the two
    // outcomes apart.
    bytes.back() ^= 1; // closing magic
    EXPECT_FALSE(LoadBytes(bytes));
    EXPECT_EQ(mFont->mFontLayerList.size(), 2u); // the layers read stay

    bytes = good;
    bytes[0] ^= 1; // opening magic
    EXPECT_FALSE(LoadBytes(bytes));

    // Bytes 8 to 11 hold the character map's count, lowest byte first. The large values test the
    // 32-bit limits, two of them being negative when read as signed. 3 is just one more than the
    // entries present, so the layer data would be taken for a map entry.
    for (uint32_t count : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 3u}) {
        bytes = good;
        bytes[8] = count & 0xFF;
        bytes[9] = (count >> 8) & 0xFF;
        bytes[10] = (count >> 16) & 0xFF;
        bytes[11] = count >> 24;
        EXPECT_FALSE(LoadBytes(bytes)) << count;
    }
    // A record count far beyond the data.
    bytes = good;
    // This is byte 32, the two-byte count just before the records. Set to 65535 it asks for 65535
    // * 36 = 2359260 bytes.
    const size_t recordCount = 4 + 4 + 4 + 8 + 2 + 2 + 4 + 2 + 2;
    bytes[recordCount] = 0xFF;
    bytes[recordCount + 1] = 0xFF;
    EXPECT_FALSE(LoadBytes(bytes));
    // A name longer than the form allows.
    bytes = good;
    // Byte 23 is the high half of the name's length, which turns 4 into 256 + 4 = 260.
    bytes[4 + 4 + 4 + 8 + 2 + 1] = 0x01;
    EXPECT_FALSE(LoadBytes(bytes));
}

TEST_F(FontBinaryTest, ImageNamesMustStayInTheBundle)
{
    WriteGlyphImage("g.png", 8, 8, {{0, 0, 4, 8}});
    Writers::FontDesc desc = TwoLayers();
    desc.layers.resize(1);
    desc.layers[0].image = "g.png";
    ASSERT_TRUE(LoadBytes(Writers::FontBinary(desc)));
    EXPECT_NE(mFont->mFontLayerList.front().GetImage(), nullptr);
    // The stored name is the full path in the bundle, not the name as the file gives it.
    EXPECT_EQ(mFont->mFontLayerList.front().mImageFileName, Bundle("g.png"));

    desc.layers[0].image = "missing.png"; // a missing image is no error
    EXPECT_TRUE(LoadBytes(Writers::FontBinary(desc)));
    EXPECT_EQ(mFont->mFontLayerList.front().GetImage(), nullptr);

    // Unlike a missing image, a name that leaves the bundle fails the whole load. The last one
    // enters x first and then climbs two levels.
    for (const char* bad : {"../g.png", "/etc/passwd", "x/../../g.png"}) {
        desc.layers[0].image = bad;
        EXPECT_FALSE(LoadBytes(Writers::FontBinary(desc))) << bad;
    }
}

TEST_F(FontBinaryTest, LegacyFontFromImageAndWidthTable)
{
    WriteGlyphImage("legacy.png", 32, 16, {});
    // The table opens with the width of the space and the ascent, followed by pairs of character
    // and width. The cells lie side by side in the image: A covers 0 to 9, so B starts at 10 and
    // is 12 wide. Their height is that of the image, 16.
    WriteText("legacy.txt", "8 20\nA 10\nB 12\n");
    bool isNew = false;
    Kova::SharedImageRef image =
        mApp.GetSharedImage(Bundle("legacy.png"), PixelFormat_RGBA8888, "", &isNew);
    ASSERT_NE(static_cast<Kova::Image*>(image), nullptr);
    Kova::ImageFont font(static_cast<Kova::Image*>(image), Bundle("legacy.txt"));
    FontData* data = font.mFontData;
    ASSERT_TRUE(data->mInitialized);
    Kova::FontLayer* layer = data->mFontLayerMap.at("MAIN");
    EXPECT_EQ(layer->GetCharData(L'B')->mImageRect.mX, 10);
    EXPECT_EQ(layer->GetCharData(L'B')->mImageRect.mWidth, 12);
    EXPECT_EQ(layer->GetCharData(L'B')->mImageRect.mHeight, 16);
    EXPECT_EQ(layer->GetCharData(L' ')->mWidth, 8);
    EXPECT_EQ(layer->mAscent, 20);
    // The table has capitals only, so a and b are mapped to A and B, and "ab" below measures 10 +
    // 12.
    EXPECT_EQ(data->mCharMap.size(), 2u);
    EXPECT_EQ(font.StringWidth(L"ab"), 22); // lower case drawn with the capitals
    // The font has already filled this description, and a second load into it is refused.
    EXPECT_FALSE(data->LoadLegacy(image, Bundle("legacy.txt")));

    // This table has a lower-case letter of its own, so no mapping to capitals is made.
    WriteText("mixed.txt", "4 4 a 3 A 5");
    Kova::ImageFont mixed(static_cast<Kova::Image*>(image), Bundle("mixed.txt"));
    EXPECT_TRUE(mixed.mFontData->mCharMap.empty());
    Kova::ImageFont missing(static_cast<Kova::Image*>(image), Bundle("none.txt"));
    EXPECT_FALSE(missing.mFontData->mInitialized);

    // Widths that add up beyond the integers refuse the table rather than wrap.
    WriteText("huge.txt", "8 20\nA 2147483000\nB 1000\nC 4\n");
    // The capture has to exist before the font, whose constructor loads the table and logs the
    // refusal.
    platform::LogCapture log;
    Kova::ImageFont huge(static_cast<Kova::Image*>(image), Bundle("huge.txt"));
    EXPECT_FALSE(huge.mFontData->mInitialized);
    EXPECT_TRUE(log.Contains("font table " + Bundle("huge.txt") + " not loaded")) << log.Text();
}

} // namespace
