// The credits screen: the movie for a player who has finished the adventure, the two-column
// credits text read section by section from the string table, and its two buttons.
#include "game/screens/CreditScreen.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/ios/PlatformServices.h"
#include "framework/text/Font.h"
#include "framework/widgets/ButtonWidget.h"
#include "game/app/LayoutConstants.h"
#include "game/app/Music.h"
#include "game/app/TurvApp.h"
#include "game/dialogs/NewTurvButton.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/effects/ZelStringFile.h"
#include "game/effects/ZelWrappedText.h"
#include "game/res/Resources.h"
#include "platform/Clock.h"

namespace {

// A section text of a lone "-" stands for an empty line.
KovaString SectionText(const KovaString& key)
{
    KovaString text = ZelStringTranslate(key);
    // The lone space keeps the section non-empty, so it still takes its place in the scroll.
    return text == L"-" ? KovaString(L" ") : text;
}

constexpr int kHeadingHeight = 29;
constexpr int kReplayDelay = 50;

} // namespace

CreditScreen::CreditScreen(TurvApp* app)
    : mApp(app)
{
    mMainMenuButton = MakeButton(CREDITS_BUTTON_MAIN_MENU, this, L"[CREDITS_MAIN_MENU_BUTTON]");
    mMainMenuButton->Resize(Kova::CreditScreen_MainMenu);
    mMainMenuButton->SetVisible(false);

    mReplayButton =
        MakeNewButton(CREDITS_BUTTON_REPLAY, this, L"[CREDITS_REPLAY_BUTTON]",
                      Kova::FONT_DIDEDORIZAZEV14, Kova::IMAGE_CREDITS_PLAYBUTTON, nullptr, nullptr);
    mReplayButton->mTextDownOffsetX = 1;
    mReplayButton->mTextDownOffsetY = 1;
    mReplayButton->mTextOffsetX = Kova::CreditScreen_ReplayButton_TextOffset.mX;
    mReplayButton->mTextOffsetY = Kova::CreditScreen_ReplayButton_TextOffset.mY;
    mReplayButton->SetColor(Kova::BUTTON_COLOR_LABEL, Kova::Color(255, 255, 255));
    mReplayButton->SetColor(Kova::BUTTON_COLOR_LABEL_HILITE, Kova::Color(213, 159, 43));
    mReplayButton->Resize(Kova::CreditScreen_ReplayButton);
    mReplayButton->SetVisible(false);

    // The string table is numbered from 1 and the arrays from 0. Reading stops at the first
    // missing role, so a gap in the numbering hides all later sections, and nothing past
    // kMaxSections is read.
    for (int i = 1; i <= kMaxSections; ++i) {
        const KovaString role = Kova::StrFormat(L"[CREDITS_ROLES%d]", i);
        if (!ZelStringListExists(role))
            break;
        mRoles[mSectionCount] = SectionText(role);
        mNames[mSectionCount] = SectionText(Kova::StrFormat(L"[CREDITS_NAMES%d]", i));
        ++mSectionCount;
    }
    // Measuring needs the sections loaded above and the font. Without the font a two-column
    // section measures as nothing but the gap below it.
    mCreditsHeight = GetCreditsHeight();
    RestartScroll();

    // Without a finished adventure no movie will call VideoFinished, so the text and the main-menu
    // button are made ready here.
    if (mApp == nullptr || !mApp->HasFinishedAdventure()) {
        mMovieShowing = false;
        mMoviePending = false;
        mMainMenuButton->SetVisible(true);
        const int screenWidth = mApp != nullptr ? mApp->mWidth : Kova::BOARD_WIDTH;
        mMainMenuButton->Move(screenWidth / 2 - mMainMenuButton->mWidth / 2, mMainMenuButton->mY);
    } else {
        if (mApp->mMusic != nullptr)
            mApp->mMusic->StopAllMusic();
        mMovieShowing = true;
        mMoviePending = true;
    }
    mUpdatesSinceMovie = 0;
}

CreditScreen::~CreditScreen()
{
    // The buttons belong to the screen for its whole life. RemovedFromManager only detaches them.
    delete mMainMenuButton;
    delete mReplayButton;
}

void CreditScreen::AddedToManager(Kova::WidgetManager* manager)
{
    Kova::Widget::AddedToManager(manager);
    AddWidget(mMainMenuButton);
    AddWidget(mReplayButton);
}

void CreditScreen::RemovedFromManager(Kova::WidgetManager* manager)
{
    Kova::Widget::RemovedFromManager(manager);
    RemoveWidget(mMainMenuButton);
    RemoveWidget(mReplayButton);
}

void CreditScreen::RestartScroll()
{
    // Both positions start at the bottom edge of the board and must be reset together: the 960 x
    // 640 layout scrolls by the whole number, the other by the float.
    mScrollY = float(Kova::BOARD_HEIGHT);
    mWholeScrollY = Kova::BOARD_HEIGHT;
}

void CreditScreen::Update()
{
    Kova::Widget::Update();
    mScrollY -= Kova::InvertAndScale(0.25f);
    // The text starts over once its end is 120 scaled units above the top. At scale 1 a height of
    // 1000 wraps below -1120.
    if (mScrollY < -(float(mCreditsHeight) + Kova::InvertAndScale(120.0f)))
        RestartScroll();
    // Waiting for the first Draw puts the black background up before the movie starts. Clearing
    // the pending flag keeps later updates from starting it again.
    if (mDrawnOnce && mMoviePending && mApp != nullptr) {
        mApp->LostFocus();
        mApp->PlayMovie(Kova::GetResourceDir("/video/credits.mp4"), MOVIESCALINGMODE(0),
                        MOVIECONTROLMODE(0), Kova::Color::Black);
        mMoviePending = false;
    }
    if (mDrawnOnce && mApp != nullptr && mApp->HasFinishedAdventure()) {
        // The equality makes this happen once per count, and VideoFinished starts the count again.
        // At scale 1 a button resting at 277 drops to 327 and, beginning in this same update,
        // rises by 5 an update, so it is back at 277 after ten.
        if (++mUpdatesSinceMovie == kReplayDelay) {
            mReplayButton->SetVisible(true);
            mReplayButton->Move(mReplayButton->mX, mReplayButton->mY + 50);
        }
        if (mReplayButton->mVisible)
            mReplayButton->Move(mReplayButton->mX,
                                std::max(Kova::InvertAndScale(277), mReplayButton->mY - 5));
    }
    MarkDirty();
}

void CreditScreen::Draw(Kova::Graphics* g)
{
    g->SetLinearBlend(true);
    g->SetColor(Kova::Color::Black);
    g->FillRect(0, 0, mWidth, mHeight);
    if (!mMovieShowing)
        DrawCredits(g);
    mDrawnOnce = true;
}

void CreditScreen::DrawCredits(Kova::Graphics* g)
{
    const Kova::TRect<int> visible(0, 0, Kova::InvertAndScale(480), Kova::InvertAndScale(320));
    const bool doubleLayout = Kova::InvertAndScale(1.0f) != 1.0f;
    if (doubleLayout) {
        // The whole position is copied to mScrollY so that the wrap test in Update sees it. The
        // copy also discards the quarter step Update took, leaving the frame clock in charge of
        // the speed.
        mWholeScrollY -= WholePixelsDue();
        mScrollY = float(mWholeScrollY);
    }
    // Clipping a copy leaves the caller's graphics state as it was.
    Kova::Graphics clipped(*g);
    clipped.ClipRect(0, 0, mWidth, Kova::CreditScreen_TextClip);
    int y = doubleLayout ? mWholeScrollY : int(mScrollY);
    for (int i = 0; i < mSectionCount && i < int(mSectionHeights.size()); ++i) {
        const Kova::TRect<int> section(0, y, Kova::InvertAndScale(480), mSectionHeights[i]);
        // Sections off the screen are skipped, but y still advances by their stored height so that
        // those below keep their place.
        if (section.Intersects(visible))
            DrawSection(&clipped, mRoles[i], mNames[i], y);
        y += mSectionHeights[i];
    }
    if (doubleLayout)
        Kova::Graphics::FlushGraphics();
}

int CreditScreen::WholePixelsDue()
{
    // The text keeps a steady speed of one pixel per 0.02 s of the frame clock, whatever the
    // frame rate, without holding the frame back; a stalled frame (a pause, the background)
    // moves it at most a few pixels rather than jumping.
    const int64_t now = platform::ClockNanos();
    // The first draw counts as coming one pixel's time after an earlier one, rather than measuring
    // from an unset clock.
    if (mLastDrawNanos < 0)
        mLastDrawNanos = now - int64_t(kSecondsPerPixel * 1e9);
    // The 0.1 s cap allows about 5 pixels in a draw, and the lower bound stops a clock that steps
    // back from reversing the scroll.
    const double elapsed = std::clamp(double(now - mLastDrawNanos) * 1e-9, 0.0, kMaxStepSeconds);
    mLastDrawNanos = now;
    mPixelSeconds += elapsed;
    const int pixels = int(mPixelSeconds / kSecondsPerPixel);
    // The remainder carries over, so uneven frames lose no time. A frame of 0.033 s gives 1 pixel
    // and leaves 0.013 s; the next makes 0.046 s, giving 2 pixels and leaving 0.006 s.
    mPixelSeconds -= pixels * kSecondsPerPixel;
    return pixels;
}

int CreditScreen::DrawSection(Kova::Graphics* g, const KovaString& role, const KovaString& names,
                              int y)
{
    Kova::Font* font = Kova::FONT_DIDEDORIZAZEV14;
    int height = 0;
    // A leading '^' marks a heading: the rest of the role is centred on one line and the names are
    // ignored.
    if (!role.empty() && role[0] == L'^') {
        if (g != nullptr && font != nullptr)
            ZelDrawString(g, role.substr(1), Kova::BOARD_WIDTH / 2, y + Kova::InvertAndScale(20),
                          font, Kova::Color::White, DS_ALIGN_CENTER);
        height = kHeadingHeight;
    } else if (font != nullptr) {
        const bool draw = g != nullptr;
        // The font is shared, so the extra line spacing must be taken off again after both
        // columns. A return in between would leave it on for other text.
        font->mLineSpacingOffset += 5;
        const int left = ZelDrawStringWrapped(
            g, L"{CREDITS1}" + role,
            Kova::TRect<int>(Kova::CreditScreen_LeftText_X, y,
                             Kova::CreditScreen_LeftRight_Text_Width, Kova::BOARD_HEIGHT),
            font, Kova::Color::White, DS_ALIGN_RIGHT, false, draw);
        const int right = ZelDrawStringWrapped(
            g, L"{CREDITS2}" + names,
            Kova::TRect<int>(Kova::CreditScreen_RightText_X, y,
                             Kova::CreditScreen_LeftRight_Text_Width, Kova::BOARD_HEIGHT),
            font, Kova::Color::White, DS_ALIGN_LEFT, false, draw);
        font->mLineSpacingOffset -= 5;
        // The taller column sets the height. At scale 1, columns of 40 and 60 from y 100 return
        // 178, with the gap of 18.
        height = std::max(left, right);
    }
    return y + height + Kova::InvertAndScale(18);
}

int CreditScreen::GetCreditsHeight()
{
    mSectionHeights.clear();
    int y = 0;
    for (int i = 0; i < mSectionCount; ++i) {
        const int start = y;
        // Taking 8 off narrows the gap to 10 at scale 1, so a heading stores 39. DrawCredits steps
        // by these stored heights and ignores what DrawSection returns.
        y = DrawSection(nullptr, mRoles[i], mNames[i], y) - Kova::InvertAndScale(8);
        mSectionHeights.push_back(y - start);
    }
    return y;
}

void CreditScreen::MouseUp(int, int, int) {}

void CreditScreen::ButtonPress(int id)
{
    if (mApp == nullptr)
        return;
    // Pressing only plays a sound; the action waits for the release in ButtonDepress.
    if (id == CREDITS_BUTTON_MAIN_MENU)
        mApp->PlaySample(Kova::SOUND_GRAVEBUTTON);
    else if (id == CREDITS_BUTTON_REPLAY)
        mApp->PlaySample(Kova::SOUND_TAP);
}

void CreditScreen::ButtonDepress(int id)
{
    // The screen's deletion is deferred, so it may go on running after its own kill.
    TurvApp* app = mApp;
    if (app == nullptr)
        return;
    if (id == CREDITS_BUTTON_MAIN_MENU) {
        app->KillCreditScreen();
        app->DoBackToMain(true);
    } else if (id == CREDITS_BUTTON_REPLAY) {
        app->KillCreditScreen();
        app->ShowCreditScreen();
    }
}

void CreditScreen::VideoLoaded(bool ok)
{
    mMovieShowing = false;
    // A movie that failed to load is treated as finished, which brings up the text, music and menu
    // button.
    if (!ok)
        VideoFinished();
}

void CreditScreen::VideoFinished()
{
    // Pairs with the LostFocus call made in Update before the movie.
    if (mApp != nullptr)
        mApp->GotFocus();
    mMovieShowing = false;
    // Updates during the movie may already have brought the button up, so it is hidden and its
    // delay begins again from zero.
    mReplayButton->SetVisible(false);
    mMainMenuButton->SetVisible(true);
    if (mApp != nullptr && mApp->mMusic != nullptr)
        mApp->mMusic->MakeSureMusicIsPlaying(MUSIC_TUNE_DAY);
    RestartScroll();
    mUpdatesSinceMovie = 0;
    Kova::SetIdleTimerDisabled(false);
    // The idle timer ends up disabled, so the device does not sleep while the text scrolls
    // untouched.
    Kova::SetIdleTimerDisabled(true);
}
