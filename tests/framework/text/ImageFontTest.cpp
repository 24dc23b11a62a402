// Layered fonts: active layers by point size and tags, metrics, kerning and spacing, and the
// pixels of layered text (a shadow under a main layer) drawn on the headless screen, from a
// description script and from its binary twin.
#include <gtest/gtest.h>

#include "framework/graphics/Graphics.h"
#include "framework/text/ImageFont.h"
#include "tests/support/FontFixture.h"
#include "tools/writers/FontWriter.h"

namespace {

using Kova::ImageFont;
using testsupport::PixelIs;
using testsupport::RegionIs;
using testsupport::RGBA;

const RGBA kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255}, kGreen{0, 255, 0, 255},
    kNone{0, 0, 0, 0};

// The cell size is fixed at 4 x 8 to match the blocks WriteLayeredFont() puts into glyphs.png, so
// a change to either needs the other. The advance is separate from the cell: 5 against 4 leaves
// one empty column after each glyph.
Writers::FontGlyph Glyph(char32_t ch, int x, int width)
{
    Writers::FontGlyph g;
    g.ch = ch;
    g.x = x;
    g.w = 4;
    g.h = 8;
    g.width = width;
    return g;
}

// Glyphs a and b, 4 x 8 cells advancing 5; a black shadow one pixel down and right under a
// white main layer that kerns a-b by 2; a green layer above, only with the tag GREEN.
Writers::FontDesc LayeredDesc()
{
    Writers::FontLayerDesc shadow;
    shadow.name = "SHADOW";
    shadow.glyphs = {Glyph('a', 0, 5), Glyph('b', 4, 5)};
    shadow.image = "glyphs.png";
    shadow.ascent = 8;
    shadow.colorMult[0] = shadow.colorMult[1] = shadow.colorMult[2] = 0;
    shadow.offsetX = shadow.offsetY = 1;
    shadow.baseOrder = 0;
    // Copies the finished shadow, so glyphs, image and ascent carry over. Whatever differs has to
    // be set again below, and new shared settings belong above this line.
    Writers::FontLayerDesc main = shadow;
    main.name = "MAIN";
    main.colorMult[0] = main.colorMult[1] = main.colorMult[2] = 255;
    main.offsetX = main.offsetY = 0;
    main.kerning = {{'a', 'b', 2}};
    main.baseOrder = 1;
    // Shows up in the line spacing the twin test expects: height 8 + 3 = 11.
    main.lineSpacingOffset = 3;
    Writers::FontLayerDesc green = main;
    green.name = "GREEN";
    green.glyphs = {Glyph('a', 0, 5)};
    // This layer has no b, so the a-b pair inherited from main is dropped.
    green.kerning.clear();
    green.colorMult[0] = green.colorMult[2] = 0;
    // Moves the copy clear of the main glyph: drawn at y 30, main fills rows 22-29 and green rows
    // 12-19.
    green.offsetY = -10;
    green.requiredTags = {"GREEN"};
    green.baseOrder = 2;
    Writers::FontDesc desc;
    desc.defaultPointSize = 8;
    // A has no glyph of its own; it borrows a's width, picture and kerning, so "Ab" measures like
    // "ab".
    desc.charMap = {{'A', 'a'}};
    desc.layers = {main, shadow, green}; // listed out of draw order on purpose
    return desc;
}

class ImageFontTest : public testsupport::FontTest {
protected:
    // Both descriptions come from the same LayeredDesc() and name the same image, so a difference
    // between the loaded fonts can only come from how each format is written or read.
    void WriteLayeredFont()
    {
        WriteGlyphImage("glyphs.png", 16, 8, {{0, 0, 4, 8}, {4, 0, 4, 8}});
        ASSERT_TRUE(Writers::WriteFontScript(Bundle("glyphs.txt"), LayeredDesc()));
        ASSERT_TRUE(Writers::WriteFontBinary(Bundle("glyphs.dat"), LayeredDesc()));
    }
    // Draws in white, so the colour multipliers of the layers alone decide what appears. The y is
    // the baseline: with an ascent of 8, text at y 30 starts at row 22.
    void Draw(ImageFont& font, const KovaString& text, int x, int y)
    {
        Kova::Graphics g(nullptr);
        g.SetFont(&font);
        g.SetColor(Kova::Color::White);
        g.DrawString(text, x, y);
    }
};

TEST_F(ImageFontTest, ShadowKerningAndTagsDrawAsLayered)
{
    WriteLayeredFont();
    ImageFont font(&mApp, Bundle("glyphs.txt"));
    ASSERT_TRUE(font.mFontData->mInitialized);
    EXPECT_EQ(font.mActiveLayerList.size(), 2u); // the green layer waits for its tag
    EXPECT_EQ(font.StringWidth(L"ab"), 12);      // 5, then 5 + kerning 2
    EXPECT_EQ(font.StringWidth(L"Ab"), 12);      // A is mapped to a
    // Starts at a value no text can measure, so the 12 below must have been stored by the call.
    int width = -1;
    std::list<Kova::TRect<int>> rects;
    Kova::Graphics g(nullptr);
    font.DrawStringEx(&g, 10, 30, L"ab", Kova::Color::White, nullptr, &rects, &width);
    EXPECT_EQ(width, 12);
    // Two characters in each of the two active layers.
    EXPECT_EQ(rects.size(), 4u);

    // Tags compare without regard to case everywhere: one added twice goes with one removal.
    ImageFont tagged(font);
    // The tag goes on a copy. The original must stay without it, since the pixel checks expect no
    // green above its text.
    EXPECT_TRUE(tagged.AddTag("green"));
    EXPECT_TRUE(tagged.HasTag("green"));
    EXPECT_TRUE(tagged.HasTag("GREEN"));
    EXPECT_FALSE(tagged.AddTag("Green"));
    // Copied after the tag was added, so it starts out tagged. Removing the tag here must leave
    // the source alone, which is still drawn with green below.
    ImageFont untagged(tagged);
    EXPECT_TRUE(untagged.RemoveTag("green"));
    EXPECT_FALSE(untagged.HasTag("GREEN"));

    Draw(font, L"ab", 10, 30);
    // Starting at x 40 keeps it clear of "ab", which ends with its shadow at column 21.
    Draw(tagged, L"a", 40, 30);
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "ImageFontTest.Layered");

    // Main glyph a at x 10-13, rows 22-29, over its shadow at 11-14, 23-30.
    EXPECT_TRUE(RegionIs(f, 10, 22, 4, 8, kWhite, 2, true));
    // The shadow lies under the main glyph, so only its right column 14 and its bottom row 30 stay
    // visible.
    EXPECT_TRUE(RegionIs(f, 14, 23, 1, 8, kBlack, 2, true));
    EXPECT_TRUE(RegionIs(f, 11, 30, 4, 1, kBlack, 2, true));
    // Below the main glyph and left of the shadow, so neither layer reaches it.
    EXPECT_TRUE(PixelIs(f, 10, 30, kNone, 2, true));
    // Kerning moves b to 17; the two columns before it stay empty.
    EXPECT_TRUE(RegionIs(f, 15, 22, 2, 8, kNone, 2, true));
    // 10 + advance 5 + kerning 2 = 17.
    EXPECT_TRUE(RegionIs(f, 17, 22, 4, 8, kWhite, 2, true));
    EXPECT_TRUE(RegionIs(f, 21, 23, 1, 8, kBlack, 2, true));
    // Nothing green without the tag; with it, the green copy 10 rows up.
    EXPECT_TRUE(RegionIs(f, 10, 12, 4, 8, kNone, 2, true));
    EXPECT_TRUE(RegionIs(f, 40, 12, 4, 8, kGreen, 2, true));
    EXPECT_TRUE(RegionIs(f, 40, 22, 4, 8, kWhite, 2, true));
}

TEST_F(ImageFontTest, BinaryTwinGivesTheSameMetricsAndPixels)
{
    WriteLayeredFont();
    // Only the description changes its name; the image it refers to stays where it was.
    std::rename(Bundle("glyphs.txt").c_str(), Bundle("glyphs.TXT").c_str());
    ImageFont script(&mApp, Bundle("glyphs.TXT")); // extension compared ignoring case
    ImageFont binary(&mApp, Bundle("glyphs.dat"));
    ASSERT_TRUE(script.mFontData->mInitialized);
    ASSERT_TRUE(binary.mFontData->mInitialized);
    // With the tag, all three layers take part in the comparison; Prepare() runs before the
    // metrics are read.
    for (ImageFont* font : {&script, &binary}) {
        font->AddTag("GREEN");
        font->Prepare();
    }
    EXPECT_EQ(script.GetAscent(), binary.GetAscent());
    EXPECT_EQ(script.GetHeight(), binary.GetHeight());
    EXPECT_EQ(script.GetLineSpacing(), binary.GetLineSpacing());
    // Fixed values on one font are enough, as both were just found equal. The green layer's offset
    // of -10 does not raise the ascent.
    EXPECT_EQ(script.GetAscent(), 8);
    EXPECT_EQ(script.GetHeight(), 8);
    EXPECT_EQ(script.GetLineSpacing(), 11);
    // Covers the kerned pair, the same letters reversed, a repeated letter, the mapped A, and
    // characters without a glyph (space and x).
    for (const wchar_t* text : {L"ab", L"ba", L"aab", L"Ab x"})
        EXPECT_EQ(script.StringWidth(text), binary.StringWidth(text)) << text;
    EXPECT_EQ(script.GetDefaultPointSize(), binary.GetDefaultPointSize());

    Draw(script, L"abAb", 10, 40);
    Draw(binary, L"abAb", 10, 140);
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "ImageFontTest.Twin");
    // Counting drawn pixels as well keeps two blank areas from passing as equal. The four main
    // glyphs alone cover 4 x 32 = 128 pixels.
    int differing = 0, drawn = 0;
    // The window holds the whole text: x 10 to 33, from the green row 22 down to the shadow row
    // 40. The second copy lies exactly 100 rows lower.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            RGBA a = f.At(x, y), b = f.At(x, y + 100);
            differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
            drawn += a.a != 0;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(drawn, 100);
}

TEST_F(ImageFontTest, TrueTypeFontFromTheWriterIsReadable)
{
    const std::string ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Opened only to find out whether the font is installed, so that a missing one is reported
    // with the script that installs it.
    FILE* probe = fopen(ttf.c_str(), "rb");
    ASSERT_TRUE(probe) << "no " << ttf << " (scripts/install-deps.sh installs it)";
    fclose(probe);
    std::string error;
    // Writes the sans.txt and sans.dat loaded below. The folder is passed as Bundle("") without
    // its last character.
    ASSERT_TRUE(Writers::WriteTrueTypeFont(ttf, 16, Writers::FontAsciiChars(),
                                           Bundle("").substr(0, Bundle("").size() - 1), "sans", "",
                                           &error))
        << error;
    ImageFont script(&mApp, Bundle("sans.txt"));
    ImageFont binary(&mApp, Bundle("sans.dat"));
    ASSERT_TRUE(script.mFontData->mInitialized);
    ASSERT_TRUE(binary.mFontData->mInitialized);
    // Ends in AV, a pair that fonts commonly kern.
    const KovaString text = L"Hello, World! AV";
    EXPECT_GT(script.StringWidth(text), 100);
    EXPECT_EQ(script.StringWidth(text), binary.StringWidth(text));
    EXPECT_EQ(script.GetLineSpacing(), binary.GetLineSpacing());
    Draw(script, text, 10, 40);
    Draw(binary, text, 10, 80);
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "ImageFontTest.TrueType");
    int differing = 0, white = 0;
    // The baselines are 40 rows apart, so a window of 30 rows around each line does not reach into
    // the other's.
    for (int y = 20; y < 50; ++y)
        for (int x = 0; x < 200; ++x) {
            RGBA a = f.At(x, y), b = f.At(x, y + 40);
            differing += a.r != b.r || a.a != b.a;
            // Counts only bright, nearly opaque pixels, so blank or faint output fails the check
            // at the end.
            white += a.r > 200 && a.a > 200;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(white, 80);
}

// Fonts without images measure and lay out like any other.
class FontMeasureTest : public testsupport::FontTest {
protected:
    // The returned pointer belongs to mFont and is valid until the next Load() or the end of the
    // test. The check inside is an EXPECT because an ASSERT cannot return from a function that
    // gives back a value.
    ImageFont* Load(const std::string& script)
    {
        WriteText("m.txt", script);
        mFont = std::make_unique<ImageFont>(&mApp, Bundle("m.txt"));
        EXPECT_TRUE(mFont->mFontData->mInitialized);
        return mFont.get();
    }
    std::unique_ptr<ImageFont> mFont;
};

TEST_F(FontMeasureTest, WidestLayerSpacingAndKerning)
{
    ImageFont* font = Load("SetDefaultPointSize 10; CreateLayer A; CreateLayer B;"
                           "LayerSetCharWidths A ('a' 'b') (10 4); LayerSetCharWidths B ('a') (12);"
                           "LayerSetSpacing A 2; LayerSetKerningPairs A ('ab' 'ba') (-3 7);");
    // The widest layer decides: A has 10 for this letter, B has 12.
    EXPECT_EQ(font->CharWidth(L'a'), 12);
    // Layer A gets only 10 + 2 + 10 = 22, since spacing is added between characters and not after
    // the last.
    EXPECT_EQ(font->StringWidth(L"aa"), 24);        // B: 12 + 12, no spacing on B
    // The second argument is the character before, so b after a uses the pair 'ab'. Layer B has no
    // b and adds nothing.
    EXPECT_EQ(font->CharWidthKern(L'b', L'a'), 3);  // 4 + 2 - 3
    EXPECT_EQ(font->CharWidthKern(L'a', L'b'), 19); // A: 10 + 2 + 7 beats B's 12
    EXPECT_EQ(font->CharWidth(L'z'), 0);
    EXPECT_EQ(font->GetDefine(L"nothing"), L"");
}

TEST_F(FontMeasureTest, PointSizeRangesScaleAndPool)
{
    ImageFont* font =
        Load("SetDefaultPointSize 10; CreateLayer SMALL; CreateLayer BIG;"
             "LayerPointRange SMALL 0 10; LayerPointRange BIG 11 -1; LayerSetPointSize BIG 20;"
             "LayerSetAscent SMALL 7; LayerSetAscent BIG 15; LayerSetHeight BIG 30;"
             "LayerSetCharWidths SMALL ('a') (6); LayerSetCharWidths BIG ('a') (10);");
    // The default size 10 is the last one in SMALL's range, as both ends count.
    EXPECT_EQ(font->GetAscent(), 7);
    EXPECT_EQ(font->CharWidth(L'a'), 6);
    // Only BIG covers 40: its upper bound of -1 sets no limit.
    font->SetPointSize(40);
    std::string printed = Printed([&] { font->Prepare(); });
    EXPECT_EQ(printed, "**** UNSUPPORTED ****\n"); // the big layer would need scaled glyphs
    // The ascent stays at the layer's own 15, while the width below grows with the point size.
    EXPECT_EQ(font->GetAscent(), 15);
    EXPECT_EQ(font->CharWidth(L'a'), 20); // 10 * 40 / 20
    // Below the start of both ranges, so no layer is active and everything measures zero.
    font->SetPointSize(-5);
    font->Prepare();
    EXPECT_EQ(font->GetAscent(), 0);
    EXPECT_EQ(font->StringWidth(L"aaa"), 0);

    font->SetPointSize(10);
    font->SetScale(1.5);
    // Run inside Printed() with the text ignored, as only the scaled metrics matter here.
    Printed([&] { font->Prepare(); });
    EXPECT_EQ(font->GetAscent(), 11); // 7 * 1.5 rounded
    EXPECT_EQ(font->CharWidth(L'a'), 9);

    // Beyond the pool of queued glyphs nothing more is drawn or counted.
    font->SetScale(1.0);
    // There is no Prepare() after the scale change: 6 per glyph below instead of 9 shows that
    // DrawStringEx picks it up itself.
    KovaString longText(5000, L'a');
    int width = 0;
    Kova::Graphics g(nullptr);
    font->DrawStringEx(&g, 0, 0, longText, Kova::Color::White, nullptr, nullptr, &width);
    // All 5000 characters would give 30000; the pool of 4096 stops at 24576.
    EXPECT_EQ(width, 4096 * 6);
    font->DrawStringEx(&g, 0, 0, L"", Kova::Color::White, nullptr, nullptr, &width);
    EXPECT_EQ(width, 0);
}

TEST_F(FontMeasureTest, GlyphColoursAndDrawOrders)
{
    // A glyph's list is 128 + base order + its own order, held within 0 to 255. For TOP, b gives
    // 128 + 1 - 200 = -71, so 0, and c gives 128 + 1 + 500 = 629, so 255.
    ImageFont* font =
        Load("CreateLayer TOP; CreateLayer LOW; LayerSetBaseOrder TOP 1; LayerSetBaseOrder LOW 0;"
             "LayerSetCharWidths TOP ('a' 'b' 'c') (1 1 1); LayerSetCharWidths LOW ('a') (1);"
             "LayerSetCharOrders TOP ('b' 'c') (-200 500);"
             "LayerSetColorMult TOP (1 1 1 0.5); LayerSetColorAdd LOW (0.4 0 0 0);");
    Kova::Graphics g(nullptr);
    font->DrawStringEx(&g, 0, 0, L"abc", Kova::Color(200, 10, 10, 255), nullptr, nullptr, nullptr);
    using Kova::gRenderHead;
    // a: TOP in list 129, LOW in list 128 (drawn first, underneath); b in 0, c in 255.
    ASSERT_NE(gRenderHead[128], nullptr);
    // The added 0.4 is 0.4 * 255 = 102.
    EXPECT_EQ(gRenderHead[128]->mColor.mRed, 255); // 200 + 102, capped
    EXPECT_EQ(gRenderHead[128]->mColor.mGreen, 10);
    ASSERT_NE(gRenderHead[129], nullptr);
    // The multiplier 0.5 becomes 127, as 127.5 is cut and not rounded.
    EXPECT_EQ(gRenderHead[129]->mColor.mAlpha, 127); // 255 * 127 / 255
    EXPECT_EQ(gRenderHead[129]->mColor.mRed, 200);
    ASSERT_NE(gRenderHead[0], nullptr);
    // With every advance 1, the x position tells the glyphs apart: b stands at 1 and c at 2.
    EXPECT_EQ(gRenderHead[0]->mDest[0], 1);
    ASSERT_NE(gRenderHead[255], nullptr);
    EXPECT_EQ(gRenderHead[255]->mDest[0], 2);
}

TEST_F(FontMeasureTest, FontsThatDidNotLoadMeasureNothing)
{
    // A name without an extension, one with an image extension, and a missing file for each of the
    // two description formats.
    for (const char* name : {"none", "m.png", "missing.txt", "missing.dat"}) {
        ImageFont font(&mApp, Bundle(name));
        EXPECT_FALSE(font.mFontData->mInitialized) << name;
        EXPECT_EQ(font.StringWidth(L"abc"), 0) << name;
        EXPECT_EQ(font.GetHeight(), 0) << name;
        Kova::Graphics g(nullptr);
        // Even a font that did not load must store a width, so -1 has to turn into 0.
        int width = -1;
        font.DrawStringEx(&g, 0, 0, L"abc", Kova::Color::White, nullptr, nullptr, &width);
        EXPECT_EQ(width, 0);
    }
}

} // namespace
