// The board's advice message: each style's duration, the countdown with and without the
// adaptive frame rate, a paused board, one message replacing another, and what is drawn at
// chosen moments (band, pulse, fade, survival flags, the huge-wave image, the message image).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/graphics/Graphics.h"
#include "game/board/SavedGameRecords.h"
#include "game/dialogs/MessageWidget.h"
#include "game/effects/ZelStringFile.h"
#include "game/objects/ObjectImage.h"
#include "game/res/Resources.h"
#include "tests/framework/widgets/WidgetTestHelpers.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/BoundImage.h"
#include "tests/support/GLTestContext.h"

using testsupport::BoundImage;
using testsupport::PixelIs;
using testsupport::RGBA;

namespace {

// Every string drawn, where and in which colour.
class RecordingFont : public widgettest::TestFont {
public:
    // One call of DrawString, with the point and colour exactly as the font received them. The
    // text is a copy, so it can be read after the drawing is over.
    struct Drawn {
        int x, y;
        KovaString text;
        Kova::Color color;
    };
    // Not owned. The vector has to outlive the font and every copy of it.
    std::vector<Drawn>* mLog;
    explicit RecordingFont(std::vector<Drawn>* log)
        : mLog(log)
    {
    }
    // Leaves no pixels, so the pixel checks see only the band and the images, while text is
    // checked through the log.
    void DrawString(Kova::Graphics*, int x, int y, const KovaString& text, const Kova::Color& color,
                    const Kova::TRect<int>&) override
    {
        mLog->push_back({x, y, text, color});
    }
    // The copy shares mLog, so text drawn through a duplicate still lands in the same list.
    Kova::Font* Duplicate() override { return new RecordingFont(*this); }
};

// Runs a message widget on the fixture's board with a recording font in place of the bundle's and
// the real string table loaded. Tests step the widget with Steps and read its fields; the drawing
// tests below build on the same setting.
class MessageWidgetTest : public BoardFixture {
protected:
    MessageWidgetTest()
        : mFont(&mDrawn)
        , mOldFont(Kova::FONT_VAVOZAVEVEVADED15)
    {
        Kova::FONT_VAVOZAVEVEVADED15 = &mFont;
        // The centred x values and scaled y values expected below are worked out for this screen
        // size, which is also the one in the string table's path.
        mApp->mWidth = 480;
        mApp->mHeight = 320;
        // The generated bundle's string table, as the game loads it.
        ZelStringListLoad(
            (testsupport::GeneratedBundleDir() + "en.lproj/properties/480x320/TurvStrings.txt")
                .c_str());
    }
    // The global outlives the fixture, so it must not be left pointing at mFont.
    ~MessageWidgetTest() override { Kova::FONT_VAVOZAVEVEVADED15 = mOldFont; }

    Board* Playing(int mode = 0)
    {
        Board* board = SetUp(mode, 5, 1);
        mApp->mGameScene = SCENE_PLAYING;
        // With the board at x 0 no offset of the board enters the expected places.
        board->mX = 0;
        return board;
    }
    static void Steps(MessageWidget& w, int n)
    {
        for (int i = 0; i < n; ++i)
            w.Update();
    }
    // The text of the drawn strings, joined.
    KovaString DrawnText() const
    {
        KovaString all;
        for (const auto& d : mDrawn)
            all += d.text;
        return all;
    }

    // Declared before mFont, which keeps its address, so that it is destroyed after the font.
    std::vector<RecordingFont::Drawn> mDrawn;
    RecordingFont mFont;
    Kova::Font* mOldFont;
};

TEST_F(MessageWidgetTest, EachStyleSetsItsDuration)
{
    Playing();
    MessageWidget w(mApp.get());
    struct Case {
        int style;
        int duration;
    };
    // Durations are in steps. The 10000 of style 2 is the value that AMessageCountsDownAndEnds
    // finds unchanged after 20000 steps.
    const Case cases[] = {{1, 500},   {2, 10000}, {5, 10000}, {6, 1500},  {7, 500},
                          {8, 10000}, {11, 1500}, {13, 500},  {14, 250},  {15, 750},
                          {16, 300},  {17, 1500}, {18, 250},  {19, 1500}, {20, 500}};
    for (const Case& c : cases) {
        // Nothing is cleared between the cases, so each style also has to overwrite the countdown
        // left by the one before.
        w.SetLabel(L"Hello", c.style, nullptr);
        EXPECT_EQ(w.mDuration, c.duration) << c.style;
        EXPECT_EQ(w.mDisplayTime, c.duration) << c.style;
        EXPECT_EQ(w.mMessageStyle, c.style);
        EXPECT_TRUE(w.IsBeingDisplayed());
    }
    // Styles without a duration keep the countdown they find.
    for (int style : {0, 21, -4}) {
        // Style 6 starts at 1500 and ten steps leave 1490. The next label takes that remainder as
        // its countdown and as its whole display time, so mDisplayTime becomes 1490 and not 1500.
        w.SetLabel(L"Keep", 6, nullptr);
        Steps(w, 10);
        w.SetLabel(L"Other", style, nullptr);
        EXPECT_EQ(w.mDuration, 1490) << style;
        EXPECT_EQ(w.mDisplayTime, 1490) << style;
        EXPECT_EQ(w.mLabel, L"Other");
    }
}

TEST_F(MessageWidgetTest, AMessageCountsDownAndEnds)
{
    Playing();
    MessageWidget w(mApp.get());
    Kova::Image picture;
    w.SetLabel(L"Go", 18, &picture);
    w.SetOffsetY(-30);
    // Style 18 lasts 250 steps, so one is left here. The last step brings the count to 0 and also
    // resets the style, the image and the offset.
    Steps(w, 249);
    EXPECT_TRUE(w.IsBeingDisplayed());
    EXPECT_EQ(w.mImage, &picture);
    Steps(w, 1);
    EXPECT_FALSE(w.IsBeingDisplayed());
    EXPECT_EQ(w.mDuration, 0);
    EXPECT_EQ(w.mMessageStyle, 0);
    EXPECT_EQ(w.mImage, nullptr);
    EXPECT_EQ(w.mOffsetY, 0);
    EXPECT_EQ(w.mLabel, L"Go"); // the text stays
    // A finished message stays at 0 and does not count on into negative numbers.
    Steps(w, 5);
    EXPECT_EQ(w.mDuration, 0);

    // A lasting message never counts down.
    w.SetLabel(L"Stay", 2, nullptr);
    Steps(w, 20000);
    EXPECT_EQ(w.mDuration, 10000);
    // Clearing only stops the display. Unlike a message that runs out, it keeps its style as well
    // as its text.
    w.ClearLabel();
    EXPECT_FALSE(w.IsBeingDisplayed());
    EXPECT_EQ(w.mLabel, L"Stay");
    EXPECT_EQ(w.mMessageStyle, 2);
}

TEST_F(MessageWidgetTest, TheAdaptiveFrameRateEndsAMessageBelowZero)
{
    Playing(1); // a survival mode
    mApp->mAdaptiveFrameRate = true;
    MessageWidget w(mApp.get());
    w.SetLabel(L"Fast", 1, nullptr);
    // Each step takes 3 here: 500 - 166 * 3 = 2, and the next step gives -1 without touching 0.
    // The end of a message therefore has to be tested as zero or less, not as exactly zero.
    Steps(w, 166);
    EXPECT_EQ(w.mDuration, 2);
    Steps(w, 1);
    EXPECT_EQ(w.mDuration, -1);
    EXPECT_FALSE(w.IsBeingDisplayed());
    EXPECT_EQ(w.mMessageStyle, 0);
}

TEST_F(MessageWidgetTest, NothingCountsDownOnAPausedBoardOrWithoutOne)
{
    Board* board = Playing();
    MessageWidget w(mApp.get());
    w.SetLabel(L"Wait", 1, nullptr);
    board->mPaused = true;
    Steps(w, 600);
    EXPECT_EQ(w.mDuration, 500);
    board->mPaused = false;
    Steps(w, 1);
    EXPECT_EQ(w.mDuration, 499);
    // The widget was made from the application, not from the board, so it must stand the board's
    // going away in the middle of a message; the count just stops at 499.
    mApp->KillBoard();
    Steps(w, 600);
    EXPECT_EQ(w.mDuration, 499);
}

TEST_F(MessageWidgetTest, ANewMessageReplacesTheOldAndStyleZeroShowsNothingNew)
{
    Playing();
    MessageWidget w(mApp.get());
    // Style 0 brings no duration and a new widget has none to keep, so the label is set and
    // translated but not shown.
    w.SetLabel(L"[NEW_USER]", 0, nullptr);
    EXPECT_EQ(w.mLabel, L"New player"); // translated
    EXPECT_FALSE(w.IsBeingDisplayed());
    w.SetLabel(L"First", 6, nullptr);
    // This leaves 1400 of the first message's 1500 steps. They must be dropped and not added to
    // the second message's 500.
    Steps(w, 100);
    w.SetLabel(L"Second", 7, nullptr);
    EXPECT_EQ(w.mLabel, L"Second");
    EXPECT_EQ(w.mDuration, 500);
    EXPECT_EQ(w.mDisplayTime, 500);
    // A label longer than the saved battle keeps is cut.
    w.SetLabel(KovaString(300, L'x'), 1, nullptr);
    EXPECT_EQ(w.mLabel.size(), MessageWidget::kMaxLabelChars);
}

TEST_F(MessageWidgetTest, TheStoredBlockKeepsTheFieldsAtTheirPlaces)
{
    Playing();
    MessageWidget w(mApp.get());
    Kova::Image picture;
    w.SetLabel(L"Ab", 18, &picture);
    w.mDuration = -1; // ended under the adaptive frame rate
    w.mOffsetY = -30;
    std::vector<unsigned char> out;
    ObjectImageSync writer(out);
    SyncAdviceRecord(writer, w);
    ASSERT_EQ(out.size(), kStoredAdviceSize);
    // Reads four bytes as a little-endian signed number. The top byte is made unsigned before its
    // shift by 24, because a byte of 0x80 or more, as in -1, would not fit a signed int.
    auto word = [&](size_t at) {
        return int32_t(out[at] | out[at + 1] << 8 | out[at + 2] << 16 |
                       uint32_t(out[at + 3]) << 24);
    };
    // Pairs of byte offset and expected value. A character takes four bytes, so the two letters
    // are at 4 and 8 and the text's closing zero at 12. Display time, countdown and style follow
    // at 516, 520 and 524, the image slot is at 1048 and the vertical offset at 1568. Saved games
    // depend on these places, so a field must not move.
    const std::pair<size_t, int32_t> fields[] = {
        {0, 0},    {4, L'A'},  {8, L'b'},   {12, 0},   {516, 250}, {520, -1},
        {524, 18}, {1040, -1}, {1044, 100}, {1048, 0}, {1564, 0},  {1568, -30},
    };
    for (auto [at, value] : fields)
        EXPECT_EQ(word(at), value) << at;

    // Read back: the image slot is never taken as a reference; an ended countdown is fine.
    out[1048] = 0x44;
    MessageWidget back(mApp.get());
    // Starts with an image set, so that the null expected below proves that reading clears the
    // slot and does not just leave it alone.
    back.mImage = &picture;
    ObjectImageSync reader(out.data(), out.size());
    SyncAdviceRecord(reader, back);
    EXPECT_EQ(back.mLabel, L"Ab");
    EXPECT_EQ(back.mDisplayTime, 250);
    EXPECT_EQ(back.mDuration, -1);
    EXPECT_EQ(back.mMessageStyle, 18);
    EXPECT_EQ(back.mOffsetY, -30);
    EXPECT_EQ(back.mImage, nullptr);
    EXPECT_TRUE(AdviceRecordValid(back));
    // These lie one step outside the range 0 to 20 at either end.
    for (int style : {-1, 21}) {
        back.mMessageStyle = style;
        EXPECT_FALSE(AdviceRecordValid(back)) << style;
    }
}

// Adds a real screen to the message fixture. Each test draws the widget into a frame, then checks
// bands and images by their pixels and text by the strings in mDrawn.
class MessageWidgetDrawTest : public MessageWidgetTest {
protected:
    // This override hides the board fixture's SetUp with arguments inside this class, so tests
    // here get their board from Playing, which the base class defines. If the assertion fails, the
    // test's body is skipped but TearDown still runs.
    void SetUp() override { ASSERT_TRUE(mScreen.Start()); }
    void TearDown() override { mScreen.Stop(); }
    // The widget drawn over a white screen.
    testsupport::Frame Draw(MessageWidget& w, const std::string& name)
    {
        // Keeps only the strings of this one drawing, which the checks on the size of mDrawn rely
        // on.
        mDrawn.clear();
        const testsupport::Frame f = mScreen.Draw([&](Kova::Graphics& g) {
            // On white, half-transparent black comes out as 127, and whatever the widget leaves
            // alone stays 255.
            g.SetColor(Kova::Color(255, 255, 255));
            g.FillRect(0, 0, 480, 320);
            w.Draw(&g);
        });
        testsupport::GLTestContext::SavePng(f, name);
        return f;
    }
    testsupport::LandscapeScreen mScreen;
};

const RGBA kWhite{255, 255, 255, 255};
const RGBA kHalfBlack{127, 127, 127, 255};

TEST_F(MessageWidgetDrawTest, BandedStylesDrawAHalfBlackBandAndPulsingText)
{
    Board* board = Playing();
    MessageWidget w(mApp.get());
    struct Case {
        int style;
        int bandTop; // Scale(y) - 30
        int bandHeight;
    };
    const Case cases[] = {{1, 223, 60}, {6, 251, 40}, {17, 244, 40}, {19, 170, 60}};
    for (const Case& c : cases) {
        w.SetLabel(L"Plant here", c.style, nullptr);
        std::vector<int> alphas;
        // The pulse follows the board's main counter and not the widget's countdown, so the
        // counter is set by hand and the widget is never stepped. Only the range of the alphas and
        // some change among them are checked, not the curve.
        for (int counter : {0, 20, 40, 60}) {
            board->mMainCounter = counter;
            const testsupport::Frame f = Draw(w, "MessageWidgetTest.Band");
            // Rows just outside and just inside the band. For style 1 it covers 223 to 282, so
            // rows 221 and 284 are white and rows 224 and 281 are dark; x 5 and 475 show that it
            // reaches almost from edge to edge.
            EXPECT_TRUE(PixelIs(f, 240, c.bandTop - 2, kWhite)) << c.style;
            EXPECT_TRUE(PixelIs(f, 5, c.bandTop + 1, kHalfBlack)) << c.style;
            EXPECT_TRUE(PixelIs(f, 475, c.bandTop + c.bandHeight - 2, kHalfBlack)) << c.style;
            EXPECT_TRUE(PixelIs(f, 240, c.bandTop + c.bandHeight + 1, kWhite)) << c.style;
            ASSERT_EQ(mDrawn.size(), 1u) << c.style;
            const auto& text = mDrawn[0];
            EXPECT_EQ(text.text, L"Plant here");
            EXPECT_EQ(text.color.mRed, 253);
            EXPECT_EQ(text.color.mGreen, 245);
            EXPECT_EQ(text.color.mBlue, 173);
            EXPECT_EQ(text.x, (480 - 60) / 2); // centred, 6 a character
            EXPECT_GT(text.y, c.bandTop);
            EXPECT_LT(text.y, c.bandTop + c.bandHeight);
            alphas.push_back(text.color.mAlpha);
        }
        for (int a : alphas) {
            EXPECT_GE(a, 192);
            EXPECT_LE(a, 255);
        }
        EXPECT_NE(*std::min_element(alphas.begin(), alphas.end()),
                  *std::max_element(alphas.begin(), alphas.end()))
            << "the text pulses with the board's counter";
    }
}

TEST_F(MessageWidgetDrawTest, StyleFourteenFadesOverItsLastStepsAndNothingIsDrawnWhenOver)
{
    Playing();
    MessageWidget w(mApp.get());
    w.SetLabel(L"Wave", 14, nullptr);
    struct Case {
        int left;
        int alpha;
    };
    // The alpha is 15 for each step left, up to 255: 1 * 15 = 15, 16 * 15 = 240, and 17 * 15 is
    // already the full 255, so the fade shows only from 16 steps down.
    for (const Case& c : {Case{250, 255}, Case{17, 255}, Case{16, 240}, Case{1, 15}}) {
        w.mDuration = c.left;
        const testsupport::Frame f = Draw(w, "MessageWidgetTest.Fade");
        ASSERT_EQ(mDrawn.size(), 1u);
        EXPECT_EQ(mDrawn[0].color.mAlpha, c.alpha) << c.left;
        EXPECT_EQ(mDrawn[0].color.mRed, 255);
        EXPECT_EQ(mDrawn[0].x, (480 - 24) / 2);
        // The baseline at the style's y: Scale(535) = 285, no band.
        EXPECT_EQ(mDrawn[0].y, 285);
        EXPECT_TRUE(PixelIs(f, 5, 284, kWhite));
    }
    // Both ends of a countdown are tried, because the adaptive frame rate can leave -1 where the
    // plain one leaves 0.
    w.mDuration = 0;
    Draw(w, "MessageWidgetTest.Over");
    EXPECT_TRUE(mDrawn.empty());
    w.mDuration = -1;
    Draw(w, "MessageWidgetTest.Over");
    EXPECT_TRUE(mDrawn.empty());
}

TEST_F(MessageWidgetDrawTest, StyleFourteenShowsTheFlagsCompletedInSurvival)
{
    Board* board = Playing(1); // a survival mode
    ASSERT_NE(board->mChallenge, nullptr);
    board->mChallenge->mSurvivalStage = 2;
    // Two finished stages' waves divided by the waves for one flag. Asking the board for both
    // numbers keeps the test right if the mode's waves change.
    const int flags = board->GetNumWavesPerSurvivalStage() * 2 / board->GetNumWavesPerFlag();
    MessageWidget w(mApp.get());
    w.SetLabel(L"Wave", 14, nullptr);
    // Ten steps left give an alpha of 10 * 15 = 150, so the second line is expected to fade
    // together with the first.
    w.mDuration = 10;
    Draw(w, "MessageWidgetTest.Flags");
    ASSERT_EQ(mDrawn.size(), 2u);
    EXPECT_EQ(mDrawn[1].text, L"Completed " + std::to_wstring(flags) + L" flags");
    EXPECT_EQ(mDrawn[1].y, 285 + 26);
    EXPECT_EQ(mDrawn[1].color.mRed, 224);
    EXPECT_EQ(mDrawn[1].color.mAlpha, 150);
    // Before any stage is finished there are no flags to report, and only the message itself is
    // drawn.
    board->mChallenge->mSurvivalStage = 0;
    Draw(w, "MessageWidgetTest.Flags");
    EXPECT_EQ(mDrawn.size(), 1u);
}

TEST_F(MessageWidgetDrawTest, TheHugeWaveStyleZoomsItsImageAndDrawsNoText)
{
    Playing();
    const RGBA red{250, 0, 0, 255};
    BoundImage approaching(Kova::IMAGE_APPROACHING, 40, 20, red);
    MessageWidget w(mApp.get());
    w.SetLabel(L"Huge wave", 15, nullptr);
    // Centre (265, 154); at first five times as large and faint, after 100 steps whole.
    testsupport::Frame f = Draw(w, "MessageWidgetTest.HugeWaveStart");
    EXPECT_TRUE(mDrawn.empty());
    // At five times its size the image reaches 100 to either side of the centre, so the point 60
    // to the right is covered now but not later, when it reaches only 20. The colour is red
    // blended thinly over white, with a tolerance of 4 for rounding.
    EXPECT_TRUE(PixelIs(f, 265 + 60, 154, RGBA{253, 155, 155, 255}, 4));
    // Well past the 100 steps of the zoom, so the image has its own size and full colour.
    w.mDuration -= 150;
    f = Draw(w, "MessageWidgetTest.HugeWaveWhole");
    EXPECT_TRUE(mDrawn.empty());
    EXPECT_TRUE(PixelIs(f, 265, 154, red));
    EXPECT_TRUE(PixelIs(f, 265 + 60, 154, kWhite));
    // Close to the corner of the 40 x 20 image, whose halves are 20 and 10: it shows that the
    // image did not shrink below its size.
    EXPECT_TRUE(PixelIs(f, 265 + 17, 154 + 7, red));
}

TEST_F(MessageWidgetDrawTest, StyleEighteenDrawsItsImageBesideTheBand)
{
    Playing();
    const RGBA green{0, 200, 0, 255};
    Kova::Image* picture = nullptr;
    // Puts an 8 x 8 image into picture, so it has to come before the label that uses picture, and
    // it must live until the last drawing.
    BoundImage bound(picture, 8, 8, green);
    MessageWidget w(mApp.get());
    w.SetLabel(L"Look", 18, picture);
    // Band top Scale(466) - 30 = 218; the image 10 above it at x 10.
    testsupport::Frame f = Draw(w, "MessageWidgetTest.Image");
    // The image covers x 10 to 17 and y 208 to 215: row 210 is in it, row 206 is above it and row
    // 225 is already in the band.
    EXPECT_TRUE(PixelIs(f, 12, 210, green));
    EXPECT_TRUE(PixelIs(f, 12, 206, kWhite));
    EXPECT_TRUE(PixelIs(f, 12, 225, kHalfBlack));
    // The same image under another style is not drawn.
    w.SetLabel(L"Look", 17, picture);
    f = Draw(w, "MessageWidgetTest.NoImage");
    EXPECT_FALSE(PixelIs(f, 12, 210, green));
}

} // namespace
