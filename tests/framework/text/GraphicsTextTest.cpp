// Text operations of the drawing context: colour escapes, justification, word wrapping and
// long segments, through a font that records what it is asked to draw; and the nine-part
// image box on the headless screen.
#include <gtest/gtest.h>

#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "tests/support/GLTestContext.h"

namespace {

using testsupport::PixelIs;
using testsupport::RegionIs;
using testsupport::RGBA;

struct DrawCall {
    KovaString text;
    int x, y;
    int color; // packed
};

// Every character 10 pixels wide; ascent 8, height 10, line spacing 12.
class RecordingFont : public Kova::Font {
public:
    RecordingFont()
    {
        mAscent = 8;
        mHeight = 10;
        mLineSpacingOffset = 2;
    }
    int StringWidth(const KovaString& text) override { return 10 * static_cast<int>(text.size()); }
    int CharWidthKern(wchar_t, wchar_t) override { return 10; }
    void DrawString(Kova::Graphics*, int x, int y, const KovaString& text, const Kova::Color& color,
                    const Kova::TRect<int>&) override
    {
        calls.push_back({text, x, y, color.ToInt()});
    }
    Font* Duplicate() override { return new RecordingFont(*this); }
    std::vector<DrawCall> calls;
};

class GraphicsTextTest : public testsupport::RendererTest {
protected:
    void SetUp() override
    {
        RendererTest::SetUp();
        mG.ClearClipRect(); // the screen size is known once the shared context is up
        mG.SetFont(&mFont);
        mG.SetColor(Kova::Color::White);
    }
    std::vector<KovaString> Texts() const
    {
        std::vector<KovaString> out;
        for (const DrawCall& c : mFont.calls)
            out.push_back(c.text);
        return out;
    }
    RecordingFont mFont;
    Kova::Graphics mG{nullptr};
};

constexpr int kWhite = static_cast<int>(0xFFFFFFFF), kGreen = static_cast<int>(0xFF00FF00),
              kRed = static_cast<int>(0xFFFF0000);

TEST_F(GraphicsTextTest, ColourEscapes)
{
    EXPECT_EQ(mG.WriteString(L"ab^00FF00^cd", 0, 20, 0, -1), 40);
    ASSERT_EQ(mFont.calls.size(), 2u);
    EXPECT_EQ(mFont.calls[0].color, kWhite);
    EXPECT_EQ(mFont.calls[1].text, L"cd");
    EXPECT_EQ(mFont.calls[1].x, 20);
    EXPECT_EQ(mFont.calls[1].color, kGreen);
    EXPECT_EQ(mG.GetColor().ToInt(), kGreen);

    mG.SetColor(Kova::Color::White);
    mFont.calls.clear();
    mG.WriteString(L"a^FF0000^b^oldclr^c^^d", 0, 20, 0, -1);
    ASSERT_EQ(mFont.calls.size(), 3u);
    EXPECT_EQ(mFont.calls[1].color, kRed);
    EXPECT_EQ(mFont.calls[2].color, kWhite);
    EXPECT_EQ(mFont.calls[2].text, L"c^d");

    mFont.calls.clear();
    EXPECT_EQ(mG.WriteString(L"ab^12", 0, 20, 0, -1), 20); // a short escape ends the text
    EXPECT_EQ(Texts(), std::vector<KovaString>{L"ab"});

    mG.mWriteColoredString = false;
    EXPECT_EQ(mG.WriteString(L"a^00FF00^b", 0, 20, 0, -1), 100);
}

TEST_F(GraphicsTextTest, JustificationAndLongSegments)
{
    mG.WriteString(L"abcd", 0, 20, 101, 0);
    EXPECT_EQ(mFont.calls.at(0).x, 30);
    mG.WriteString(L"abcd", 0, 20, 101, 1);
    EXPECT_EQ(mFont.calls.at(1).x, 61);

    // A run longer than the shared segment buffer is written in pieces, not past its end.
    mFont.calls.clear();
    KovaString longText(10000, L'x');
    EXPECT_EQ(mG.WriteString(longText, 0, 20, 0, -1), 100000);
    size_t total = 0;
    int x = 0;
    for (const DrawCall& c : mFont.calls) {
        EXPECT_EQ(c.x, x);
        x += 10 * static_cast<int>(c.text.size());
        total += c.text.size();
    }
    EXPECT_EQ(total, longText.size());
}

TEST_F(GraphicsTextTest, WordWrapping)
{
    int lines = 0, widest = 0;
    int height = mG.WriteWordWrapped(Kova::TRect<int>(5, 10, 35, 200), L"ab  cd abcdefgh", -1, -1,
                                     &widest, -1, nullptr, &lines);
    EXPECT_EQ(Texts(), (std::vector<KovaString>{L"ab ", L"cd", L"abc", L"def", L"gh"}));
    // Breaks fall at the last space measured; spaces after a break start no line.
    EXPECT_EQ(mFont.calls[0].y, 18); // rect y + ascent
    EXPECT_EQ(mFont.calls[1].y, 30);
    EXPECT_EQ(mFont.calls[4].x, 5);
    EXPECT_EQ(lines, 5);
    EXPECT_EQ(height, 8 + 4 * 12 + 2);

    mFont.calls.clear();
    int last = 7;
    height = mG.WriteWordWrapped(Kova::TRect<int>(0, 0, 100, 200), L"a\n\nb\n", -1, -1, nullptr, -1,
                                 &last, nullptr);
    EXPECT_EQ(Texts(), (std::vector<KovaString>{L"a", L"b"}));
    EXPECT_EQ(mFont.calls[0].x, 7);  // the first line continues after the last width
    EXPECT_EQ(mFont.calls[1].y, 32); // the middle line is empty
    EXPECT_EQ(last, 0);
    EXPECT_EQ(height, 8 + 3 * 12 + 2);

    EXPECT_EQ(mG.GetWordWrappedHeight(100, L""), 8 - 12 + 2);
    EXPECT_EQ(mG.GetColor().ToInt(), kWhite);
}

class ImageBoxTest : public testsupport::RendererTest {};

TEST_F(ImageBoxTest, NinePartsTileWithoutStretching)
{
    // 30 x 30 source: red corners of 10 x 10, a blue left column inside each middle tile.
    std::vector<uint32_t> pixels(900, 0xFF00FF00);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            bool corner = (x < 10 || x >= 20) && (y < 10 || y >= 20);
            if (corner)
                pixels[y * 30 + x] = 0xFF0000FF;
            else if (x == 10 || y == 10)
                pixels[y * 30 + x] = 0xFFFF0000;
        }
    Kova::Image image(PixelFormat_RGBA8888, 30, 30, pixels.data());
    {
        Kova::Graphics g(nullptr);
        g.DrawImageBox(Kova::TRect<int>(0, 0, 30, 30), Kova::TRect<int>(20, 20, 100, 50), &image);
    }
    testsupport::Frame f = Finish();
    testsupport::GLTestContext::SavePng(f, "ImageBoxTest.NineParts");
    const RGBA red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    for (auto [x, y] : {std::pair{20, 20}, {110, 20}, {20, 60}, {110, 60}})
        EXPECT_TRUE(RegionIs(f, x, y, 10, 10, red)) << x << "," << y;
    // Tiles start every 10 pixels after the left corner: their blue first column repeats.
    for (int k = 0; k < 8; ++k)
        EXPECT_TRUE(PixelIs(f, 30 + 10 * k, 25, blue)) << k;
    EXPECT_TRUE(PixelIs(f, 31, 25, green));
    EXPECT_TRUE(PixelIs(f, 35, 45, green));
    EXPECT_TRUE(PixelIs(f, 120, 45, RGBA{0, 0, 0, 0}, 2, true)); // nothing past the box
}

} // namespace
