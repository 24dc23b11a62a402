// The credits screen: its sections from the string table, their heights, the scroll and its
// restart, the movie for a player who has finished the adventure and the rising replay button.
#include <gtest/gtest.h>

#include <vector>

#include "framework/graphics/Graphics.h"
#include "framework/widgets/ButtonWidget.h"
#include "game/app/LayoutConstants.h"
#include "game/dialogs/NewTurvButton.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/Resources.h"
#include "game/screens/CreditScreen.h"
#include "tests/framework/widgets/WidgetTestHelpers.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/FakeClock.h"

namespace {

class CreditScreenTest : public BoardFixture {
protected:
    CreditScreenTest()
    {
        // Roles for 1 to 3 only: the names key of 4 must not make a fourth section.
        ZelStringListReadItems(L"[CREDITS_ROLES1] ^Heading\n[CREDITS_NAMES1] -\n"
                               L"[CREDITS_ROLES2] Role\n[CREDITS_NAMES2] Someone\n"
                               L"[CREDITS_ROLES3] -\n[CREDITS_NAMES3] -\n"
                               L"[CREDITS_NAMES4] Nobody\n");
    }
};

TEST_F(CreditScreenTest, SectionsRunWhileTheirRoleKeysExist)
{
    CreditScreen screen(mApp.get());
    ASSERT_EQ(screen.mSectionCount, 3);
    EXPECT_EQ(screen.mRoles[0], L"^Heading");
    EXPECT_EQ(screen.mNames[0], L" ");
    EXPECT_EQ(screen.mNames[1], L"Someone");
    EXPECT_EQ(screen.mRoles[2], L" ");
    ASSERT_EQ(screen.mSectionHeights.size(), 3u);
    // A heading is 29 high plus the gap; the credits are the sum of their sections.
    EXPECT_EQ(screen.mSectionHeights[0], 29 + Kova::InvertAndScale(10));
    int sum = 0;
    for (int height : screen.mSectionHeights) {
        EXPECT_GE(height, Kova::InvertAndScale(10));
        sum += height;
    }
    EXPECT_EQ(screen.mCreditsHeight, sum);
}

TEST_F(CreditScreenTest, TheTextScrollsUpAndStartsAgainFromBelow)
{
    mProfile.mFinishedAdventure = 0;
    CreditScreen screen(mApp.get());
    EXPECT_FALSE(screen.mMovieShowing);
    EXPECT_FALSE(screen.mMoviePending);
    EXPECT_TRUE(screen.mMainMenuButton->mVisible);
    EXPECT_EQ(screen.mMainMenuButton->mX, mApp->mWidth / 2 - screen.mMainMenuButton->mWidth / 2);
    EXPECT_FLOAT_EQ(screen.mScrollY, float(Kova::BOARD_HEIGHT));
    for (int i = 0; i < 100; ++i)
        screen.Update();
    // 25 pixels per 100 updates, a second at 100 updates a second.
    EXPECT_FLOAT_EQ(screen.mScrollY, float(Kova::BOARD_HEIGHT) - 25);
    screen.mScrollY = -(float(screen.mCreditsHeight) + 120);
    screen.Update();
    EXPECT_FLOAT_EQ(screen.mScrollY, float(Kova::BOARD_HEIGHT));
    // Without the movie no replay button ever comes.
    screen.mDrawnOnce = true;
    for (int i = 0; i < 60; ++i)
        screen.Update();
    EXPECT_FALSE(screen.mReplayButton->mVisible);
}

TEST_F(CreditScreenTest, AfterTheMovieTheReplayButtonRisesFiftyUpdatesLater)
{
    mProfile.mFinishedAdventure = 1;
    CreditScreen screen(mApp.get());
    EXPECT_TRUE(screen.mMovieShowing);
    EXPECT_TRUE(screen.mMoviePending);
    EXPECT_FALSE(screen.mMainMenuButton->mVisible);
    screen.Update();
    EXPECT_TRUE(screen.mMoviePending); // not before the first draw
    screen.mDrawnOnce = true;
    screen.Update();
    EXPECT_FALSE(screen.mMoviePending);
    // The movie fails to load: straight to the text, counting afresh.
    screen.VideoLoaded(false);
    EXPECT_FALSE(screen.mMovieShowing);
    EXPECT_TRUE(screen.mMainMenuButton->mVisible);
    EXPECT_EQ(screen.mUpdatesSinceMovie, 0);
    for (int i = 0; i < 49; ++i)
        screen.Update();
    EXPECT_FALSE(screen.mReplayButton->mVisible);
    screen.Update();
    ASSERT_TRUE(screen.mReplayButton->mVisible);
    EXPECT_EQ(screen.mReplayButton->mY, Kova::CreditScreen_ReplayButton.mY + 45);
    for (int i = 0; i < 20; ++i)
        screen.Update();
    EXPECT_EQ(screen.mReplayButton->mY, Kova::InvertAndScale(277));
    screen.VideoFinished();
    EXPECT_FALSE(screen.mReplayButton->mVisible);
    EXPECT_EQ(screen.mUpdatesSinceMovie, 0);
}

TEST_F(CreditScreenTest, TheLargeLayoutScrollsByTheFrameClockWithoutWaitingInTheDraw)
{
    testsupport::FakeClock clock(50.0);
    const int oldScale = Kova::SCALEUPMULTIPLIER;
    Kova::SCALEUPMULTIPLIER = 2;
    mProfile.mFinishedAdventure = 0;
    CreditScreen screen(mApp.get());
    Kova::Graphics g;
    // The draw reads the clock but never waits on it: the fake clock stands still meanwhile.
    screen.Draw(&g);
    EXPECT_EQ(clock.Now(), 50.0);
    EXPECT_EQ(screen.mWholeScrollY, Kova::BOARD_HEIGHT - 1);
    // One pixel per 0.02 s whatever the frame rate: a second of 30 frames moves 50 pixels.
    for (int frame = 0; frame < 30; ++frame) {
        clock.Advance(1.0 / 30);
        screen.Draw(&g);
    }
    EXPECT_NEAR(screen.mWholeScrollY, Kova::BOARD_HEIGHT - 51, 1);
    EXPECT_FLOAT_EQ(screen.mScrollY, float(screen.mWholeScrollY));
    // A stalled frame does not make the text jump.
    const int before = screen.mWholeScrollY;
    clock.Advance(10.0);
    screen.Draw(&g);
    EXPECT_LE(before - screen.mWholeScrollY, 5);
    Kova::SCALEUPMULTIPLIER = oldScale;
}

// The replay label is drawn its layout offset away from the middle of the button, and one pixel
// further right and down while pressed.
TEST_F(CreditScreenTest, TheReplayLabelStandsAtItsOffsetAndMovesWhenPressed)
{
    struct Drawn {
        int x, y;
    };
    struct RecordingFont : widgettest::TestFont {
        std::vector<Drawn>* mLog;
        explicit RecordingFont(std::vector<Drawn>* log)
            : mLog(log)
        {
        }
        void DrawString(Kova::Graphics*, int x, int y, const KovaString&, const Kova::Color&,
                        const Kova::TRect<int>&) override
        {
            mLog->push_back({x, y});
        }
        Kova::Font* Duplicate() override { return new RecordingFont(*this); }
    };
    std::vector<Drawn> drawn;
    RecordingFont font(&drawn);
    Kova::Font* const oldFont = Kova::FONT_DIDEDORIZAZEV14;
    Kova::FONT_DIDEDORIZAZEV14 = &font;
    {
        CreditScreen screen(mApp.get());
        NewTurvButton* button = screen.mReplayButton;
        const Kova::TPoint<int> middle = Kova::ButtonLabelPosition(
            button->mFont, button->mLabel, button->mLabelJustify, button->mWidth, button->mHeight);
        const Kova::TPoint<int> offset = Kova::CreditScreen_ReplayButton_TextOffset;
        ASSERT_NE(offset.mX, 0);
        Kova::Graphics g;
        for (const bool pressed : {false, true}) {
            SCOPED_TRACE(pressed);
            button->mIsDown = button->mIsOver = pressed;
            drawn.clear();
            button->Draw(&g);
            ASSERT_EQ(drawn.size(), 1u);
            const int down = pressed ? 1 : 0;
            EXPECT_EQ(drawn[0].x, middle.mX + offset.mX + button->mTranslateX + down);
            EXPECT_EQ(drawn[0].y, middle.mY + offset.mY + button->mTranslateY + down);
        }
    }
    Kova::FONT_DIDEDORIZAZEV14 = oldFont;
}

} // namespace
