// Wrapped formatted text: where lines break (spaces, line feeds, overflowing words, the last
// word kept off a line of its own), heights, justification, tags and the colours they set as
// lines are drawn, measured with a recording font and drawn with an image font on the screen.
#include "game/effects/ZelWrappedText.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/ImageFont.h"
#include "game/effects/ZelStringFile.h"
#include "tests/support/FontFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::RegionIs;
using testsupport::RGBA;

namespace {

struct DrawnText {
    int x, y;
    std::wstring text;
    Kova::Color colour;
};

// Every character 10 wide but 'i', 2 wide; ascent 10 above 2 of padding, descent 4, lines
// 16 apart.
class RecordingFont : public Kova::Font {
public:
    RecordingFont()
    {
        mAscent = 10;
        mAscentPadding = 2;
        mHeight = 14;
        mLineSpacingOffset = 2;
    }
    int StringWidth(const KovaString& text) override
    {
        int width = 0;
        for (wchar_t c : text)
            width += c == L'i' ? 2 : 10;
        return width;
    }
    void DrawString(Kova::Graphics*, int x, int y, const KovaString& text, const Kova::Color& c,
                    const Kova::TRect<int>&) override
    {
        mDrawn.push_back({x, y, text, c});
    }
    Font* Duplicate() override { return new RecordingFont(*this); }

    std::vector<DrawnText> mDrawn;
};

const Kova::Color kInk(1, 2, 3, 255);
const Kova::Color kKeyword(143, 67, 27, 255);
constexpr int kTop = 8; // ascent minus padding: the first baseline below the rectangle's top
constexpr int kSpacing = 16;

class ZelWrappedTextTest : public testsupport::FontTest {
protected:
    void SetUp() override
    {
        FontTest::SetUp();
        mG.ClearClipRect();
    }
    void TearDown() override
    {
        ZelStringListSetColors(gZelDefaultStringFormats, 2);
        FontTest::TearDown();
    }
    // Lays out and draws in a rectangle at (20, 100); returns the height.
    int Wrap(const KovaString& text, int width, bool avoidWidows = false,
             DrawStringJustification j = DS_ALIGN_LEFT, int height = 0)
    {
        mFont.mDrawn.clear();
        return ZelDrawStringWrapped(&mG, text, Kova::TRect<int>(20, 100, width, height), &mFont,
                                    kInk, j, avoidWidows, true);
    }
    std::vector<std::wstring> Texts() const
    {
        std::vector<std::wstring> texts;
        for (const DrawnText& d : mFont.mDrawn)
            texts.push_back(d.text);
        return texts;
    }
    std::vector<int> Baselines() const
    {
        std::vector<int> ys;
        for (const DrawnText& d : mFont.mDrawn)
            ys.push_back(d.y - 100);
        return ys;
    }

    Kova::Graphics mG;
    RecordingFont mFont;
};

using Lines = std::vector<std::wstring>;

TEST_F(ZelWrappedTextTest, LinesBreakAtSpacesLineFeedsAndOverflowingCharacters)
{
    struct Case {
        const wchar_t* text;
        int width;
        Lines lines;
        std::vector<int> baselines;
    } cases[] = {
        {L"aaa bbb ccc", 100, {L"aaa bbb", L"ccc"}, {kTop, kTop + kSpacing}},
        // The break is the last space before the overflow; the spaces after it are skipped.
        {L"aaaa   bbb", 50, {L"aaaa ", L"bbb"}, {kTop, kTop + kSpacing}},
        {L"abcdefghijkl", 50, {L"abcde", L"fghij", L"kl"}, {kTop, kTop + 16, kTop + 32}},
        {L"abc", 5, {L"a", L"b", L"c"}, {kTop, kTop + 16, kTop + 32}},
        // Two line feeds leave an empty line that draws nothing.
        {L"ab\n\ncd", 100, {L"ab", L"cd"}, {kTop, kTop + 32}},
        {L"ab\n  cd", 100, {L"ab", L"  cd"}, {kTop, kTop + 16}}, // spaces after a line feed stay
        // Unclosed "{": not drawn, but its width reserved in the layout.
        {L"abcd{ef", 60, {L"abcde", L"f"}, {kTop, kTop + 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.text, c.text + wcslen(c.text)));
        Wrap(c.text, c.width);
        EXPECT_EQ(Texts(), c.lines);
        EXPECT_EQ(Baselines(), c.baselines);
    }
}

TEST_F(ZelWrappedTextTest, AvoidingWidowsKeepsTheLastTwoWordsTogether)
{
    Wrap(L"aaa bbb ccc", 100, false);
    EXPECT_EQ(Texts(), (Lines{L"aaa bbb", L"ccc"}));
    Wrap(L"aaa bbb ccc", 100, true);
    EXPECT_EQ(Texts(), (Lines{L"aaa", L"bbb ccc"}));
    // The last two words do not fit together: the second line is split where it overflows.
    Wrap(L"aaa bbb ccc", 60, true);
    EXPECT_EQ(Texts(), (Lines{L"aaa", L"bbb cc", L"c"}));
    Wrap(L"aaaa", 100, true); // no space: nothing to keep together
    EXPECT_EQ(Texts(), (Lines{L"aaaa"}));

    int first = 0, last = 0;
    GetWidowRange(L"ab  cd e", &first, &last);
    EXPECT_EQ(first, 6);
    EXPECT_EQ(last, 6);
    GetWidowRange(L"ab   cd", &first, &last);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 4);
    GetWidowRange(L"abcd", &first, &last);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(last, -1);
}

TEST_F(ZelWrappedTextTest, HeightsCountLinesAndATrailingLineFeedAndMeasuringDrawsNothing)
{
    const int one = kTop + 4; // ascent minus padding plus descent
    EXPECT_EQ(Wrap(L"", 100), one - kSpacing);
    EXPECT_TRUE(mFont.mDrawn.empty());
    EXPECT_EQ(Wrap(L"abc", 100), one);
    EXPECT_EQ(Wrap(L"abc\n", 100), one + kSpacing);
    EXPECT_EQ(Wrap(L"aaa bbb ccc", 50), one + 2 * kSpacing);

    mFont.mDrawn.clear();
    EXPECT_EQ(ZelDrawStringWrapped(nullptr, L"aaa bbb ccc", Kova::TRect<int>(0, 0, 50, 0), &mFont,
                                   kInk, DS_ALIGN_CENTER_VERTICAL_MIDDLE, false, false),
              one + 2 * kSpacing);
    EXPECT_TRUE(mFont.mDrawn.empty());

    // A format's line-spacing offset counts from the line in which its tag is laid out.
    ZelStringListFormat rows[] = {{L"WIDE", nullptr, Kova::Color(0, 0, 0, 0), 10, 0}};
    ZelStringListSetColors(rows, 1);
    EXPECT_EQ(Wrap(L"aaa {WIDE}bbb ccc", 50), one + 2 * (kSpacing + 10));
}

TEST_F(ZelWrappedTextTest, JustificationPlacesLinesAndCentresTheBlock)
{
    Wrap(L"abcd", 110, false, DS_ALIGN_RIGHT);
    EXPECT_EQ(mFont.mDrawn.at(0).x, 20 + 70);
    Wrap(L"ii", 11, false, DS_ALIGN_CENTER); // (11 - 4) / 2
    EXPECT_EQ(mFont.mDrawn.at(0).x, 23);
    const int one = kTop + 4;
    Wrap(L"ab", 100, false, DS_ALIGN_RIGHT_VERTICAL_MIDDLE, 101);
    EXPECT_EQ(mFont.mDrawn.at(0).x, 20 + 80);
    EXPECT_EQ(mFont.mDrawn.at(0).y, 100 + (101 - one) / 2 + kTop);
    // Taller than the rectangle: moved up, toward zero.
    Wrap(L"a\nb\nc", 100, false, DS_ALIGN_LEFT_VERTICAL_MIDDLE, 10);
    EXPECT_EQ(mFont.mDrawn.at(0).y, 100 + (10 - (one + 32)) / 2 + kTop);

    mFont.mDrawn.clear();
    ZelDrawString(&mG, L"abc", 100, 50, &mFont, kInk, DS_ALIGN_RIGHT);
    ZelDrawString(&mG, L"abc", 100, 50, &mFont, kInk, DS_ALIGN_CENTER);
    ZelDrawString(&mG, L"a{b}", 100, 50, &mFont, kInk, DS_ALIGN_LEFT); // no tags here
    ASSERT_EQ(mFont.mDrawn.size(), 3u);
    EXPECT_EQ(mFont.mDrawn[0].x, 70);
    EXPECT_EQ(mFont.mDrawn[1].x, 85);
    EXPECT_EQ(mFont.mDrawn[2].text, L"a{b}");
    EXPECT_EQ(mFont.mDrawn[2].y, 50);
}

TEST_F(ZelWrappedTextTest, TagsAreNotDrawnAndSetColoursAsLinesDrawOnIntoLaterLines)
{
    Wrap(L"ab {KEYWORD}cd ef", 50, false, DS_ALIGN_CENTER);
    ASSERT_EQ(mFont.mDrawn.size(), 3u);
    EXPECT_EQ(mFont.mDrawn[0].text, L"ab ");
    EXPECT_FALSE(mFont.mDrawn[0].colour != kInk);
    EXPECT_EQ(mFont.mDrawn[1].text, L"cd");
    EXPECT_FALSE(mFont.mDrawn[1].colour != kKeyword);
    EXPECT_EQ(mFont.mDrawn[1].x, mFont.mDrawn[0].x + 30);
    EXPECT_EQ(mFont.mDrawn[0].x, 20); // centred: "ab cd" fills the line
    EXPECT_EQ(mFont.mDrawn[2].text, L"ef");
    EXPECT_FALSE(mFont.mDrawn[2].colour != kKeyword);

    struct Case {
        const wchar_t* text;
        Kova::Color second;
    } cases[] = {
        {L"a{NOPE}b", kInk},
        {L"a{NORMALX}b", Kova::Color(40, 50, 90, 255)},
        {L"a{keyword}b", kInk},
    };
    for (const Case& c : cases) {
        Wrap(c.text, 200);
        EXPECT_EQ(Texts(), (Lines{L"a", L"b"}));
        EXPECT_FALSE(mFont.mDrawn.at(1).colour != c.second);
    }
    ZelStringListSetColors(nullptr, 0);
    Wrap(L"a{KEYWORD}b", 200);
    EXPECT_EQ(Texts(), (Lines{L"a", L"b"}));
    EXPECT_FALSE(mFont.mDrawn.at(1).colour != kInk);

    // Under a collapsing format line feeds are spaces and runs of spaces draw as one.
    ZelStringListFormat rows[] = {
        {L"FLOW", nullptr, Kova::Color(0, 0, 0, 0), 0, kZelFormatCollapseSpaces}};
    ZelStringListSetColors(rows, 1);
    Wrap(L"{FLOW}a  b\nc", 200);
    EXPECT_EQ(Texts(), (Lines{L"a b c"}));
    Wrap(L"{FLOW}aaa\nbbb", 50);
    EXPECT_EQ(Texts(), (Lines{L"aaa", L"bbb"}));
}

TEST_F(ZelWrappedTextTest, TranslatesKeysBeforeLayingOut)
{
    gStringProperties.Set("WRAPTEST_GREETING", L"hello there");
    Wrap(L"[WRAPTEST_GREETING]", 60);
    EXPECT_EQ(Texts(), (Lines{L"hello", L"there"}));
}

// The pixel check: an image font whose one glyph is a white block takes each tag's colour.
TEST_F(ZelWrappedTextTest, ColourTagsTintTheGlyphsOnTheScreen)
{
    Kova::ImageFont font(&mApp, WriteBlockFont("wrapglyphs", 6, 8, 8));

    ZelStringListFormat rows[] = {
        {L"GREEN", nullptr, Kova::Color(0, 255, 0, 255), 0, 0},
        {L"BLUE", nullptr, Kova::Color(0, 0, 255, 255), 0, 0},
    };
    ZelStringListSetColors(rows, 2);
    // Lines of two blocks: "a a" then "{GREEN}a a" wraps to the third line.
    const int height =
        ZelDrawStringWrapped(&mG, L"a {GREEN}a a {BLUE}a", Kova::TRect<int>(10, 20, 24, 200), &font,
                             Kova::Color(255, 0, 0, 255), DS_ALIGN_LEFT, false, true);
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "ZelWrappedTextTest.Colours");
    const int lineSpacing = font.GetLineSpacing();
    EXPECT_GT(height, lineSpacing);
    const int top = 20 + font.GetAscent() - font.GetAscentPadding() - 8;
    EXPECT_TRUE(RegionIs(f, 10, top, 6, 8, RGBA{255, 0, 0, 255}, 3));
    EXPECT_TRUE(RegionIs(f, 26, top, 6, 8, RGBA{0, 255, 0, 255}, 3));
    EXPECT_TRUE(RegionIs(f, 10, top + lineSpacing, 6, 8, RGBA{0, 255, 0, 255}, 3));
    EXPECT_TRUE(RegionIs(f, 26, top + lineSpacing, 6, 8, RGBA{0, 0, 255, 255}, 3));
    EXPECT_TRUE(RegionIs(f, 16, top, 10, 8, RGBA{0, 0, 0, 0}, 2, true));
}

} // namespace
