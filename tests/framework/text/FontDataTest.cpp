// Font description scripts: every command's checks and effects, the exact messages printed
// for a failing command, and the result of a load.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/text/FontData.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "tests/support/FontFixture.h"

namespace {

using Kova::FontData;
using Kova::FontLayer;

class FontDataTest : public testsupport::FontTest {
protected:
    // Loads the script as font.txt into a fresh description; returns what was printed.
    std::string Load(const std::string& script, bool* result = nullptr)
    {
        WriteText("font.txt", script);
        // A description that has loaded refuses another script, so each call makes a new one. It
        // stays in mFont for the test to inspect.
        mFont = std::make_unique<FontData>();
        return Printed([&] {
            bool ok = mFont->Load(&mApp, Bundle("font.txt"));
            if (result)
                *result = ok;
        });
    }
    // Layers are filed under their names in capitals, whatever the script wrote, so tests ask for
    // "MAIN". An unknown name throws.
    FontLayer* Layer(const std::string& name) { return mFont->mFontLayerMap.at(name); }
    std::unique_ptr<FontData> mFont;
};

TEST_F(FontDataTest, FailingCommandsPrintTheirMessage)
{
    // Some of these sit right at a limit. In a 16 pixel wide image the rectangle at 12 ends at 16
    // and fits, while the one at 13 ends at 17. The spans starting at 2147483000 reach 2147483700
    // after 600 and 100, past the largest int, and the negative ones pass the smallest. An ascent
    // has to be a written number: neither '3' nor a name defined as 3 will do.
    struct Case {
        const char* script;
        // A bar separates messages when one command prints several: for LayerSetAscent B 3 the
        // unknown layer is reported first, then the parameter.
        const char* messages; // printed messages in order, one per line of "FontData: Error"
    } cases[] = {
        {"Bogus 1;", "Unknown Command"},
        {"CreateLayer;", "Invalid Number of Parameters"},
        {"CreateLayer A; LayerSetAscent B 3;", "Undefined Layer|Invalid Paramater Type"},
        {"CreateLayer A; Define X 3; LayerSetAscent A X;", "Invalid Paramater Type"},
        {"CreateLayer A; LayerSetAscent A '3';", "Invalid Paramater Type"},
        {"CreateLayer A; LayerSetDrawMode A 2;", "Invalid Paramater Type"},
        {"CreateLayer A; LayerSetDrawMode A -1;", "Invalid Paramater Type"},
        {"CreateLayer A; LayerSetOffset A (1 2 3);", "Invalid Paramater Type"},
        {"CreateLayer A; LayerSetCharWidths A ('a' 'b') (3);", "List Size Mismatch"},
        {"CreateLayer A; LayerSetKerningPairs A ('a') (1);", "Invalid Paramater Type"},
        {"CreateLayer A; LayerSetImageMap A ('a') ((0 0 1 1));", "Layer image not set"},
        {"CreateLayer A; LayerSetImage A 'missing.png';", "Failed to Load Image"},
        {"CreateLayer A; LayerSetImage A '../img.png';", "Failed to Load Image"},
        {"CreateLayer A; LayerSetImage A '/tmp/img.png';", "Failed to Load Image"},
        {"CreateLayer A; LayerSetImage A 'img.png';"
         "LayerSetImageMap A ('a' 'b') ((12 0 4 8) (13 0 4 8));",
         "Image rectangle out of bounds"},
        {"CreateLayer A; LayerSetColorMult A (1 1 1);", "Invalid Paramater Type"},
        {"CreateLayer A; LayerSetColorMult A (1e30 1 1 1);", "Invalid Paramater Type"},
        {"CreateLayer A; LayerSetColorAdd A (0 -0.5 0 1);", "Invalid Paramater Type"},
        {"CreateLayer A; LayerSetColorAdd A (0 0 2 1);", "Invalid Paramater Type"},
        {"CreateHorzSpanRectList R (2147483000 0 1 1) (600 100);", "Invalid Paramater Type"},
        {"CreateHorzSpanRectList R (-2147483000 0 1 1) (-600 -100);", "Invalid Paramater Type"},
        {"CreateLayer A; LayerSetImage A 'img.png';"
         "LayerSetImageMap A ('a') ((1 0 2147483647 8));",
         "Image rectangle out of bounds"},
        {"SetCharMap ('a' 'bc') ('A' 'B');", "Invalid Paramater Type"},
        {"SetCharMap ('a') ('A' 'B');", "List Size Mismatch"},
        {"Define 3x 1;", "Invalid Paramater Type"},
        {"Define X (a);", "Unable to Dereference \"a\""},
        {"CreateLayer A; LayerSetExInfo A ('k') ();", "List Size Mismatch"},
    };
    // Has to be there before the first load; the rectangle cases are measured against its 16 by 8
    // pixels.
    WriteGlyphImage("img.png", 16, 8, {});
    for (const Case& c : cases) {
        // Starts as true, so the false checked below must have been set by the load.
        bool ok = true;
        std::string printed = Load(c.script, &ok);
        EXPECT_FALSE(ok) << c.script;
        EXPECT_FALSE(mFont->mInitialized) << c.script;
        std::string expected;
        std::string messages = c.messages;
        // Cuts the messages at the bars. For "a|b" the first pass takes 0 to 1 and moves to 2, the
        // second finds no bar and takes the rest, and start becomes 4, past the size of 3, which
        // ends the loop.
        for (size_t start = 0; start <= messages.size();) {
            size_t bar = messages.find('|', start);
            if (bar == std::string::npos)
                bar = messages.size();
            expected += "FontData: Error: Font Descriptor Error in " + Bundle("font.txt") + "\r\n" +
                        messages.substr(start, bar - start);
            expected += "|";
            start = bar + 1;
        }
        // Compare the message parts only; positions are checked below.
        std::string got;
        // Collects each message from its prefix up to " on Line " and continues from there. If
        // that text is missing, end is npos: the rest of the output is taken and the next search
        // finds nothing, so the loop still ends.
        for (size_t at = 0; (at = printed.find("FontData: Error: ", at)) != std::string::npos;) {
            size_t end = printed.find(" on Line ", at);
            got += printed.substr(at, end - at) + "|";
            at = end;
        }
        EXPECT_EQ(got, expected) << c.script << "\n" << printed;
    }
}

TEST_F(FontDataTest, MessagesNameTheLineAndCommand)
{
    std::string printed = Load("\n\nCreateLayer A;\n  LayerSetAscent A x;\n");
    EXPECT_EQ(printed, "FontData: Error: Font Descriptor Error in " + Bundle("font.txt") +
                           "\r\nInvalid Paramater Type on Line 4:\r\n\r\nLayerSetAscent A x\n");
    mFont = std::make_unique<FontData>();
    // No command was being read when the file failed to open, so this message has neither line nor
    // command.
    printed = Printed([&] { EXPECT_FALSE(mFont->Load(&mApp, Bundle("none.txt"))); });
    EXPECT_EQ(printed, "FontData: Error: Font Descriptor Error in " + Bundle("none.txt") +
                           "\r\nUnable to open file: " + Bundle("none.txt") + "\n");
}

TEST_F(FontDataTest, CommandsFillTheDescription)
{
    WriteGlyphImage("img.png", 16, 24, {});
    bool ok = false;
    // Order matters in this script. W is defined twice and the later value counts, the layers
    // exist before commands name them, the image is set before its rectangles, and the copy is
    // made after main is filled. Command and layer names are written in mixed case on purpose.
    std::string printed =
        Load("setdefaultpointsize 12;"
             "Define W (3 4); Define W (5 6 7); CreateHorzSpanRectList R (0 0 10 20) (3 4 5);"
             "SetCharMap ('b' 'a') ('B' 'A');"
             "CreateLayer Main; CreateLayer Two; CreateLayer main;"
             "LayerSetImage MAIN 'img.png';"
             "LayerSetCharOffsets main ('a' 'b' 'c') ((0 -2) (1 1) (0 0));"
             "LayerSetImageMap main ('a' 'b' 'c') R; LayerSetCharWidths main ('a' 'b' 'c') W;"
             "LayerSetCharOrders main ('c') (-200);"
             "LayerSetKerningPairs main ('AV' 'AB') (-1 65537);"
             "LayerSetColorMult main (1 0.5 0 1); LayerSetColorAdd main 0x40FF0000;"
             "LayerSetExInfo main ('k' 'k') ('first' 'second'); LayerRequireTags main ('bold');"
             "LayerSetBaseOrder main 7; CreateLayerFrom Copy main; LayerSetAlphaCorrection Copy 0;",
             &ok);
    // The repeated CreateLayer prints its message, checked below, but does not make the load fail.
    EXPECT_TRUE(ok) << printed;
    EXPECT_TRUE(mFont->mInitialized);
    EXPECT_NE(printed.find("Layer Already Exists"), std::string::npos);
    EXPECT_EQ(mFont->mDefaultPointSize, 12);
    EXPECT_EQ(mFont->mFontLayerList.size(), 4u); // the duplicate name still adds a layer

    // The widths 3, 4 and 5 are laid end to end from x = 0, which gives 0, 3 and 7. Only position
    // and height come from the first rectangle; its width of 10 plays no part.
    EXPECT_EQ(Kova::DescParser::DataElementToString(mFont->Dereference(L"r"), true),
              L"((0, 0, 3, 20), (3, 0, 4, 20), (7, 0, 5, 20))");
    ASSERT_EQ(mFont->mCharMap.size(), 2u);
    // The script lists b before a; the map is kept sorted by source character.
    EXPECT_EQ(mFont->mCharMap[0].mSrcChar, 'a');
    EXPECT_EQ(mFont->MapChar(L'b'), L'B');
    // A character without an entry maps to itself.
    EXPECT_EQ(mFont->MapChar(L'z'), L'z');

    FontLayer* main = Layer("MAIN");
    EXPECT_EQ(main->mBaseOrder, 7);
    // A new layer's order is its place in the list, counted from 0.
    EXPECT_EQ(Layer("TWO")->mBaseOrder, 1);
    ASSERT_EQ(main->mCharData.size(), 4u); // space, a, b, c
    EXPECT_EQ(main->mCharData[0].mChar, ' ');
    Kova::CharData* b = main->GetCharData(L'b');
    EXPECT_EQ(b->mImageRect.mX, 3);
    EXPECT_EQ(b->mImageRect.mHeight, 20);
    // From the second definition of W; the first has only two widths for three characters.
    EXPECT_EQ(b->mWidth, 6);
    EXPECT_EQ(b->mOffset.mY, 1);
    EXPECT_EQ(main->GetCharData(L'c')->mOrder, -200);
    // All three rectangles are 20 high, and b has the largest offset, 1.
    EXPECT_EQ(main->mDefaultHeight, 21); // tallest rectangle plus its offset
    ASSERT_NE(main->LookupKerningInfo(L'V', L'A'), nullptr);
    EXPECT_EQ(main->LookupKerningInfo(L'V', L'A')->mOffset, -1);
    // The pair AV says nothing about VA.
    EXPECT_EQ(main->LookupKerningInfo(L'A', L'V'), nullptr);
    // 65537 is 0x10001, and its low 16 bits are 1.
    EXPECT_EQ(main->LookupKerningInfo(L'B', L'A')->mOffset, 1); // truncated to 16 bits
    // The key holds the first character in the upper 16 bits and the second in the lower: 0x41 for
    // A, 0x42 for B.
    EXPECT_EQ(main->mKerningData[0].mKey, 0x00410042u);         // sorted: AB before AV
    // 0.5 * 255 is 127.5, and the fraction is cut off rather than rounded.
    EXPECT_EQ(main->mColorMult.mGreen, 127);
    // A colour may also be one packed number with alpha in the top byte: 0x40 is 64, followed by
    // FF for red.
    EXPECT_EQ(main->mColorAdd.mAlpha, 64);
    EXPECT_EQ(main->mColorAdd.mRed, 255);
    // The key is given twice, and the first value stays.
    EXPECT_EQ(main->mExtendedInfo.at(L"k"), L"first");
    // Tags are stored in capitals, like layer names.
    EXPECT_EQ(main->mRequiredTags, std::vector<std::string>{"BOLD"});
    EXPECT_EQ(main->mImageFileName, Bundle("img.png"));

    FontLayer* copy = Layer("COPY");
    EXPECT_EQ(copy->mBaseOrder, 3); // its own place, not the source's order
    EXPECT_EQ(copy->mCharData.size(), 4u);
    // The copy has its own settings, so the change made to it leaves main as it was, while both
    // use the same image.
    EXPECT_FALSE(copy->mUseAlphaCorrection);
    EXPECT_TRUE(main->mUseAlphaCorrection);
    EXPECT_EQ(copy->GetImage(), main->GetImage());

    // A loaded description refuses another load.
    EXPECT_FALSE(mFont->Load(&mApp, Bundle("font.txt")));
    EXPECT_EQ(mFont->mFontLayerList.size(), 4u);
}

TEST_F(FontDataTest, CharacterRecordsAreFixedByTheFirstList)
{
    FontLayer layer(nullptr);
    EXPECT_EQ(layer.GetCharData(L'a'), nullptr);
    // The first list creates the records, sorted and with a space added, so index 1 is a although
    // b was given first.
    layer.SetLayerCharacterMap({L"b", L"a"});
    ASSERT_EQ(layer.mCharData.size(), 3u);
    EXPECT_EQ(layer.mCharData[1].mChar, 'a');
    // A later list adds nothing, so x has no record and looking it up gives null.
    layer.SetLayerCharacterMap({L"x"});
    EXPECT_EQ(layer.mCharData.size(), 3u);
    EXPECT_EQ(layer.GetCharData(L'x'), nullptr);

    FontLayer spaced(nullptr);
    // A space that is already in the list is not added a second time.
    spaced.SetLayerCharacterMap({L" ", L"a"});
    EXPECT_EQ(spaced.mCharData.size(), 2u);
    FontLayer empty(nullptr);
    // Even an empty list leaves the one record for the space.
    empty.SetLayerCharacterMap({});
    EXPECT_EQ(empty.mCharData.size(), 1u);
}

TEST_F(FontDataTest, ImageNamesResolveAgainstTheScriptsFolder)
{
    for (const char* folder : {"img", "fonts"})
        std::filesystem::create_directories(Bundle(folder));
    // Only these two images exist, one in a folder next to the script's and one beside the script
    // itself.
    WriteGlyphImage("img/g.png", 8, 8, {});
    WriteGlyphImage("fonts/beside.png", 8, 8, {});
    // The names are worked out from fonts, where the script is. There is no folder sub, yet
    // "./sub/../beside.png" loads, so the dots are resolved in the text before the disk is
    // touched. "../img/../../g.png" goes to img, back to the bundle, and then out of it, and is
    // refused.
    struct Case {
        const char* name;
        const char* resolved; // in the bundle; null when refused
    } cases[] = {
        {"../img/g.png", "img/g.png"},
        {"beside.png", "fonts/beside.png"},
        {"./sub/../beside.png", "fonts/beside.png"},
        {"../fonts/../img/g.png", "img/g.png"},
        {"../../g.png", nullptr},
        {"../img/../../g.png", nullptr},
        {"/tmp/g.png", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText("fonts/f.txt", std::string("CreateLayer A; LayerSetImage A '") + c.name + "';");
        mFont = std::make_unique<FontData>();
        platform::LogCapture log; // takes the printed error too
        const bool ok = mFont->Load(&mApp, Bundle("fonts/f.txt"));
        if (c.resolved) {
            EXPECT_TRUE(ok) << log.Text();
            EXPECT_EQ(Layer("A")->mImageFileName, Bundle(c.resolved));
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(log.Contains("Failed to Load Image")) << log.Text();
            EXPECT_TRUE(log.Contains(Bundle("fonts/f.txt"))) << log.Text();
            EXPECT_TRUE(log.Contains(std::string("image ") + c.name + " refused")) << log.Text();
        }
    }

    // A script outside the bundle reaches no further up than its own folder.
    std::string path;
    EXPECT_FALSE(Kova::ResolveFontImagePath("../x.png", "/nowhere/fonts/f.txt", &path));
    EXPECT_TRUE(Kova::ResolveFontImagePath("x.png", "/nowhere/fonts/f.txt", &path));
    EXPECT_EQ(path, "/nowhere/fonts/x.png");
    // With a relative script path the name may climb as far as the folder that path starts from:
    // one step up from fonts gives x.png, a second would leave it.
    EXPECT_TRUE(Kova::ResolveFontImagePath("../x.png", "fonts/f.txt", &path));
    EXPECT_EQ(path, "x.png");
    EXPECT_FALSE(Kova::ResolveFontImagePath("../../x.png", "fonts/f.txt", &path));
}

TEST(FontPathTest, ImagePathsStayInsideTheBundle)
{
    // Only a whole path part of two dots climbs; dots within a name, as in "a..b.png" or "..a",
    // are ordinary characters.
    for (const char* good : {"a.png", "fonts/a.png", "./a.png", "a..b.png", "..a/b.png"})
        EXPECT_TRUE(Kova::IsContainedFontPath(good)) << good;
    // A backslash counts as a separator here as well, so it can neither start a path nor hide a
    // climb. "x/.." stays inside but names no file, and the empty name is refused too.
    for (const char* bad :
         {"", "/etc/a.png", "../a.png", "x/../../a.png", "x/..", "\\a.png", "x\\..\\a.png"})
        EXPECT_FALSE(Kova::IsContainedFontPath(bad)) << bad;
}

// A bundle named from the working folder by a path that climbs (turv --bundle ../b) still gives
// its scripts their images, and still holds them inside it.
TEST(FontPathTest, ARelativeBundleAboveTheWorkingFolderKeepsItsImages)
{
    // The bundle folder is shared by the whole process, so it is saved here and put back at the
    // end. The checks between are EXPECT, which go on after a failure and so always reach the
    // restoring call.
    const std::string before = platform::BundleDir();
    platform::SetBundleDir("../b/bundle");
    std::string path;
    // The dots that begin the bundle's own path are kept; only the climb out of fonts is resolved.
    EXPECT_TRUE(Kova::ResolveFontImagePath("../img/g.png", "../b/bundle/fonts/f.txt", &path));
    EXPECT_EQ(path, "../b/bundle/img/g.png");
    EXPECT_TRUE(Kova::ResolveFontImagePath("g.png", "../b/bundle/zh/fonts/f.txt", &path));
    EXPECT_EQ(path, "../b/bundle/zh/fonts/g.png");
    // The first step up reaches the bundle and the second leaves it for ../b, so this is refused
    // although the bundle's own path also begins with dots.
    EXPECT_FALSE(Kova::ResolveFontImagePath("../../g.png", "../b/bundle/fonts/f.txt", &path));
    platform::SetBundleDir(before);
}

} // namespace
