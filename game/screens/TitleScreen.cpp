// The title screen's states, bar steering, pop-ups, start label and drawing.
#include "game/screens/TitleScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "framework/graphics/Graphics.h"
#include "framework/resources/ResourceManager.h"
#include "framework/text/Font.h"
#include "framework/util/Common.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/Reanimation.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelDrawing.h"
#include "game/effects/ZelMath.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/Log.h"

namespace {

// Takes the player from the company logo to the title picture and its loading bar, then hands over
// to the app. Update drives it all: it starts the loading thread, counts the states down, waits
// for mLoadingBarReady, and then moves the label, the bar and the pop-ups. The bar runs at a speed
// of its own that is steered towards the thread's progress, so it moves smoothly when progress
// jumps. Draw only shows what Update has set, apart from touching one preflight image a frame.
// mFirstBarUpdate and mLoadingFinished mark the points from which the bar may be drawn and a touch
// is accepted.
constexpr ReanimationType kSproutReanim = 0;
constexpr ReanimationType kZombieHeadReanim = 1;
constexpr float kPopUpRate = 18.0f;
// How long (real seconds) a scripted run's loading bar waits for the loading thread.
constexpr double kSimulatedLoadingLimitSeconds = 180.0;
// A device's frame while the loading thread works: the display shows the logo at this pace.
constexpr double kDeviceFrameSeconds = 1.0 / 30.0;

bool FramesSimulated()
{
    return platform::CurrentHost() && platform::CurrentHost()->FramesSimulated();
}

bool LoadingThreadRunning(const TurvApp& app)
{
    // A thread that could not be created counts as not running; otherwise the waits below would
    // last until their limit.
    return app.mLoadingThreadStarted && !app.mLoadingThreadCreateFailed &&
           !app.mLoadingThreadCompleted;
}

// Waits for a started loading thread to end, on the real clock (a scripted run's own clock
// stands still meanwhile), polling every pollMs; false once limitSeconds passed without its end.
bool LoadingThreadEnded(const TurvApp& app, double limitSeconds, unsigned pollMs)
{
    const int64_t started = platform::SystemClockNanos();
    while (LoadingThreadRunning(app)) {
        // The limit is tested before each sleep, so a wait can overrun it by about one poll.
        if (double(platform::SystemClockNanos() - started) / 1e9 >= limitSeconds)
            return false;
        Kova::Sleep(pollMs);
    }
    return true;
}

} // namespace

Kova::Image* TitleScreen::PreflightImage(int index)
{
    // Pointers to the globals: they are bound while the title shows.
    static Kova::Image** const images[kNumPreflightImages] = {
        &Kova::IMAGE_GORSEWICK_1,
        &Kova::IMAGE_GORSEWICK_2,
        &Kova::IMAGE_SEEDATLAS,
        &Kova::IMAGE_ZEDU,
        &Kova::IMAGE_SODROWS,
        &Kova::IMAGE_BOSS,
        &Kova::IMAGE_DIALOG,
        &Kova::IMAGE_PARTICLES,
        &Kova::IMAGE_CONVEYORBELT_BACKDROP,
        &Kova::IMAGE_CONVEYORBELT_BELT,
        &Kova::IMAGE_QUICKPLAY,
        &Kova::IMAGE_SPEECHBUBBLE,
        &Kova::IMAGE_GOODIES,
        &Kova::IMAGE_TRANSLATION_LOC,
        &Kova::IMAGE_TRANSLATION8888_LOC,
        &Kova::IMAGE_ZOMBIE_NOTE_SMALL,
        &Kova::IMAGE_REANIM_ZOMBIESWON,
        &Kova::IMAGE_SCARY_POT,
        &Kova::IMAGE_REANIM_BG1,
        &Kova::IMAGE_REANIM_BG2,
        &Kova::IMAGE_REANIM_BG3,
        &Kova::IMAGE_REANIM_BG4,
        &Kova::IMAGE_REANIM_DARKSKY,
        &Kova::IMAGE_REANIM_MAUSOLEUM,
        &Kova::IMAGE_REANIM_MINIGAMES,
        &Kova::IMAGE_REANIM_GRAVES,
        &Kova::IMAGE_REANIM_MIDDLE,
        &Kova::IMAGE_REANIM_FOREGROUND_TOMBSTONES,
    };
    // The table holds the addresses of the globals, so an image bound after the first call is
    // still found. An index out of range and an image not yet bound both give null.
    return index >= 0 && index < kNumPreflightImages ? *images[index] : nullptr;
}

TitleScreen::TitleScreen(TurvApp* app)
    : mApp(app)
    , mStartLabel(new Kova::HyperlinkWidget(0, this))
    , mTotalBarWidth(Kova::InvertAndScale(314.0f))
{
    mStartLabel->mColor = Kova::Color(218, 184, 33);
    mStartLabel->mOverColor = Kova::Color(250, 90, 15);
    mStartLabel->mUnderlineSize = 0;
    // The label stays hidden until FirstBarUpdate has given it text, font and place, and disabled
    // until loading has finished.
    mStartLabel->SetVisible(false);
    mStartLabel->SetDisabled(true);
}

TitleScreen::~TitleScreen()
{
    mApp->mResourceManager->DeleteResources("Init");
    mApp->mResourceManager->DeleteResources("LoadingBar");
    // The screen owns the label although the manager lists it too, so RemovedFromManager has to
    // run before this.
    delete mStartLabel;
}

void TitleScreen::AddedToManager(Kova::WidgetManager* manager)
{
    Kova::Widget::AddedToManager(manager);
    manager->AddWidget(mStartLabel);
}

void TitleScreen::RemovedFromManager(Kova::WidgetManager* manager)
{
    Kova::Widget::RemovedFromManager(manager);
    manager->RemoveWidget(mStartLabel);
}

// Runs once, from the first Update that finds mLoadingBarReady set, because it needs the bar's
// font and the string table.
void TitleScreen::FirstBarUpdate(float p)
{
    mFirstBarUpdate = false;
    ReanimatorEnsureDefinitionLoaded(kSproutReanim, true);
    ReanimatorEnsureDefinitionLoaded(kZombieHeadReanim, true);
    mStartLabel->mLabel = ZelStringTranslate(L"[LOADING]");
    mStartLabel->SetFont(Kova::FONT_PELLORAZEL12);
    const int dirtWidth = Kova::IMAGE_LOADBAR_DIRT ? Kova::IMAGE_LOADBAR_DIRT->GetWidth() : 0;
    const int labelHeight = Kova::InvertAndScale(mApp->mLanguage == "zh-Hans" ? 16 : 18);
    // The label gets the bar's left edge and full width, and DrawLoadingBar takes its own position
    // from the label.
    mStartLabel->Resize(mWidth / 2 - dirtWidth / 2, mStartLabel->mY,
                        static_cast<int>(mTotalBarWidth), labelHeight);
    mStartLabel->SetVisible(true);

    // Guesses the updates still needed from the pace so far. With p = 0.25 after 300 updates a
    // whole load takes 1200, so 900 remain and the bar moves 1/900 of its width per update. With
    // no progress yet 3000 is assumed, and the clamp keeps a very early or late reading from
    // giving an absurd speed.
    const float framesPerUnit = p > 0.000001f ? static_cast<float>(mUpdateCount) / p : 3000.0f;
    const float remaining = std::clamp((1.0f - p) * framesPerUnit, 100.0f, 3000.0f);
    mBarVel = mTotalBarWidth / remaining;
    // The cap keeps the divisor 1 - mBarStartProgress in Update at 0.1 or more, even if loading is
    // already done here.
    mBarStartProgress = std::min(p, 0.9f);
}

// Changes the speed, not the width, so the bar never jumps to its target.
void TitleScreen::SteerBarSpeed(float f)
{
    const float target = ZelAnimateCurveFloatTime(0, 1, f, 0, mTotalBarWidth, CURVE_QUAD);
    const float d = target - mCurBarWidth;
    const float k = mLoadingFinished
                        ? 0.0001f
                        : ZelAnimateCurveFloatTime(0, 1, f, 0.0001f, 0.00001f, CURVE_LINEAR);
    // The product keeps the sign of d and grows with its square: at k = 0.0001 a bar 20 behind
    // gains 0.04 of speed, and one 20 ahead loses 0.04. Small errors hardly change the pace.
    mBarVel += std::fabs(d) * d * k;
    // The lower bound stays above zero, so a bar that is ahead slows down but neither stops nor
    // runs back; AddPopUps relies on that.
    const float lowest = ZelAnimateCurveFloatTime(0, 1, f, 0.2f, 0.01f, CURVE_LINEAR);
    mBarVel = std::clamp(mBarVel, lowest, 2.0f);
    mPrevLoadingPercent = f;
}

void TitleScreen::AddPopUps(float previousWidth)
{
    for (int i = 0; i < kNumPopUps; ++i) {
        const float t = kPopUpPoints[i] * mTotalBarWidth;
        // The interval is open at its lower end, so a point reached exactly fires in that update
        // and not again in the next. On a bar 100 wide, the step from 31 to 33 fires the point at
        // 32.
        if (!(previousWidth < t && t <= mCurBarWidth))
            continue;
        const bool zombieHead = i == kNumPopUps - 1;
        float x = static_cast<float>(Kova::TitleScreen_ReanimStart_X) + t;
        float y = static_cast<float>(mStartLabel->mY - Kova::InvertAndScale(37));
        Reanimation* reanim =
            mApp->AddReanimation(x, y, 0, zombieHead ? kZombieHeadReanim : kSproutReanim, false);
        if (reanim) {
            reanim->mLoopType = REANIM_PLAY_ONCE_AND_HOLD;
            reanim->mAnimRate = kPopUpRate;
            // The second and fourth sprouts are mirrored, and the third is made larger and raised
            // a little, so that the row does not look stamped.
            if (i == 1 || i == 3)
                reanim->OverrideScale(-1.0f, 1.0f);
            if (i == 2) {
                y -= 5.0f;
                reanim->OverrideScale(1.1f, 1.2f);
            }
            if (zombieHead)
                x -= Kova::InvertAndScale(20.0f);
            // The offsets above are chosen after the reanimation was created, so its position is
            // set once more.
            reanim->SetPosition(x, y);
        }
        mApp->PlaySample(Kova::SOUND_LOADINGBAR_FLOWER);
        if (zombieHead)
            mApp->PlaySample(Kova::SOUND_LOADINGBAR_ZOMBIE);
    }
}

void TitleScreen::PaceFrameWhileLoading()
{
    // Simulated frames come as fast as they are drawn, and the frames before the bar's first
    // do not depend on the loading; drawn unpaced, they would take the machine from the
    // loading thread. Here, outside the drawing's graphics lock that the loading thread's
    // uploads take, each waits out a device's frame or the thread's end, once a frame.
    if (!FramesSimulated() || !LoadingThreadRunning(*mApp))
        return;
    const double clock = platform::ClockSeconds();
    // An unchanged clock means another update within the same frame, which must not wait again.
    if (clock == mPacedFrameClock)
        return;
    mPacedFrameClock = clock;
    // Running into the limit is the normal outcome here, so the result is ignored.
    LoadingThreadEnded(*mApp, kDeviceFrameSeconds, 2);
}

void TitleScreen::Update()
{
    PaceFrameWhileLoading();
    Kova::Widget::Update();
    if (mApp->mShutdown)
        return;
    MarkDirty();
    if (mTitleState == 0) {
        if (mApp->mMusic)
            mApp->mMusic->MusicTitleScreenInit();
        mApp->StartLoadingThread();
        mTitleState = 1;
        // The code runs on into the countdown, so this first update already counts as one of the
        // logo's 200.
        mTitleStateDuration = mTitleStateCounter = 200;
    }
    ++mUpdateCount;
    if (mTitleStateCounter > 0)
        --mTitleStateCounter;
    if (mTitleState == 1) {
        if (mTitleStateCounter == 0) {
            mTitleState = 3;
            mTitleStateDuration = mTitleStateCounter = 100;
        }
        return;
    }
    // The bar and all that follows it (its speed, the pop-ups, the start, a resumed battle)
    // follow the loading thread; simulated frames wait for it at the bar's first frame, so every
    // run sees loading end there however fast the machine loads.
    if (mFirstBarUpdate && FramesSimulated() &&
        !LoadingThreadEnded(*mApp, kSimulatedLoadingLimitSeconds, 20)) {
        // A hung thread can be neither joined nor stopped: the run ends here, and fails.
        platform::Log(platform::LogLevel::Error,
                      "the loading thread did not finish within %d s; the run stops",
                      int(kSimulatedLoadingLimitSeconds));
        std::_Exit(EXIT_FAILURE);
    }
    // The countdown above goes on while this waits. If the bar's resources come late, the label's
    // rise is partly or wholly over by its first update, and it appears further up or already in
    // place.
    if (!mLoadingBarReady.load(std::memory_order_acquire))
        return;
    if (mNeedToUnpackLoadingAtlas) {
        Kova::UnpackLoadingAtlasImages(mApp->mResourceManager);
        mNeedToUnpackLoadingAtlas = false;
    }
    const float p = static_cast<float>(mApp->GetLoadingThreadProgress());
    if (mFirstBarUpdate)
        FirstBarUpdate(p);
    // Rescales the progress so that the bar starts empty wherever loading stood: with a start of
    // 0.5, a progress of 0.75 gives 0.5.
    const float f = (p - mBarStartProgress) / (1.0f - mBarStartProgress);
    // The label waits below the screen, rises and settles with a bounce.
    const int labelY = mTitleStateCounter > 10
                           ? ZelAnimateCurve(60, 10, mTitleStateCounter, Kova::InvertAndScale(390),
                                             Kova::InvertAndScale(284), CURVE_QUAD)
                           : ZelAnimateCurve(10, 0, mTitleStateCounter, Kova::InvertAndScale(284),
                                             Kova::InvertAndScale(279), CURVE_BOUNCE);
    mStartLabel->Resize(mStartLabel->mX, labelY, static_cast<int>(mTotalBarWidth),
                        mStartLabel->mHeight);
    // The bar stands still until the label has settled, and the end of loading is not acted on
    // before then either.
    if (mTitleStateCounter > 0)
        return;

    if (mApp->mEffectSystem)
        mApp->mEffectSystem->Update();
    const float previousWidth = mCurBarWidth;
    mCurBarWidth += mBarVel;
    if (mLoadingFinished && mCurBarWidth > mTotalBarWidth) {
        // With this value the game goes on without waiting for a touch. The return keeps the rest
        // of the update from running after the handover.
        if (mApp->mRestoreLocation == 1) {
            mApp->LoadingCompleted();
            return;
        }
        mStartLabel->mLabel = ZelStringTranslate(L"[CLICK_TO_START]");
        mCurBarWidth = mTotalBarWidth;
    } else if (!mLoadingFinished) {
        // Until loading is finished the bar stops at 99 percent, so a full bar always means that
        // the game is ready.
        mCurBarWidth = std::min(mCurBarWidth, 0.99f * mTotalBarWidth);
    }
    // While loading, the speed is corrected only after a gain of more than one hundredth since the
    // last correction, for example from 0.40 to above 0.41. Once loading is finished it is
    // corrected in every update.
    if (f > mPrevLoadingPercent + 0.01f || mLoadingFinished)
        SteerBarSpeed(f);
    // Comes after the bar's movement, so the bar can fill in the next update at the earliest. From
    // here on MouseDown accepts a touch, even if the bar is still short of its end.
    if (!mLoadingFinished && mApp->mLoadingThreadCompleted) {
        mLoadingFinished = true;
        mStartLabel->SetDisabled(false);
        mStartLabel->SetVisible(true);
        platform::Log(platform::LogLevel::Info, "loading finished at %d %%",
                      static_cast<int>(mApp->GetLoadingThreadProgress() * 100.0 + 0.5));
    }
    AddPopUps(previousWidth);
}

void TitleScreen::PreflightNextImage(Kova::Graphics* g)
{
    if (mPreflightIndex >= kNumPreflightImages)
        return;
    Kova::Image* image = PreflightImage(mPreflightIndex);
    // The index stays where it is, so the same image is tried again in the next frame and the
    // later ones wait behind it.
    if (image == nullptr)
        return;
    g->DrawImage(image, 0, 0, Kova::TRect<int>(0, 0, 1, 1));
    ++mPreflightIndex;
}

void TitleScreen::DrawLoadingBar(Kova::Graphics* g)
{
    const int x0 = mStartLabel->mX, y0 = mStartLabel->mY - Kova::InvertAndScale(30);
    if (Kova::IMAGE_LOADBAR_DIRT)
        g->DrawImage(Kova::IMAGE_LOADBAR_DIRT, x0, y0 + Kova::InvertAndScale(18));
    if (Kova::IMAGE_LOADBAR_GRASS == nullptr)
        return;
    if (mCurBarWidth >= mTotalBarWidth) {
        g->DrawImage(Kova::IMAGE_LOADBAR_GRASS, x0, y0);
        return;
    }
    // The clip goes on a copy, so that the cap, drawn through g below, is not cut off at the bar's
    // edge.
    Kova::Graphics clipped(*g);
    clipped.ClipRect(x0, y0, static_cast<int>(mCurBarWidth),
                     Kova::IMAGE_LOADBAR_GRASS->GetHeight());
    clipped.DrawImage(Kova::IMAGE_LOADBAR_GRASS, x0, y0);

    Kova::Image* cap = Kova::IMAGE_REANIM_LOAD_SODROLLCAP;
    if (cap == nullptr)
        return;
    // The cap rolls along the bar's front edge and shrinks as it goes.
    const float a = 0.94f * mCurBarWidth;
    // One full turn for every 180 units of travel: at a = 90 this is minus pi, half a turn.
    const float rotation = (a / -180.0f) * 2.0f * std::numbers::pi_v<float>;
    const float s =
        ZelAnimateCurveFloatTime(0, mTotalBarWidth, mCurBarWidth, 1.0f, 0.5f, CURVE_LINEAR);
    Kova::KovaMatrix3 matrix;
    // The 35 * (1 - s) in the vertical term lowers the cap as it shrinks, so that it stays on the
    // ground: at s = 0.5 it sits 17.5 units lower than at full size.
    ZelScaleRotateTransformMatrix(matrix, static_cast<float>(x0) + Kova::InvertAndScale(11.0f) + a,
                                  static_cast<float>(y0) - Kova::InvertAndScale(3.0f) -
                                      Kova::InvertAndScale(35.0f) * s + Kova::InvertAndScale(35.0f),
                                  rotation, s, s);
    ZelBltMatrix(g, cap, matrix, g->mClipRect, Kova::Color::White, g->GetDrawMode(),
                 Kova::TRect<int>(0, 0, cap->GetWidth(), cap->GetHeight()));
}

void TitleScreen::Draw(Kova::Graphics* g)
{
    if (!ZelLoadResources("LoadingBar", false) || !ZelLoadResources("LoadingBarFonts", false))
        return;
    g->SetLinearBlend(true);
    Kova::Widget::Draw(g);
    if (mTitleState == 1) {
        g->SetColor(Kova::Color(0, 0, 0));
        g->FillRect(0, 0, mWidth, mHeight);
        int alpha = 255;
        // The fade takes up the last 50 counts; at 25 the logo is about half opaque.
        if (mTitleStateCounter < mTitleStateDuration - 50)
            alpha = ZelAnimateCurve(50, 0, mTitleStateCounter, 255, 0, CURVE_LINEAR);
        if (Kova::IMAGE_OSTREL_LOGO) {
            g->SetColorizeImages(true);
            g->SetColor(Kova::Color(255, 255, 255, alpha));
            g->DrawImage(Kova::IMAGE_OSTREL_LOGO,
                         mWidth / 2 - Kova::IMAGE_OSTREL_LOGO->GetWidth() / 2,
                         mHeight / 2 - Kova::IMAGE_OSTREL_LOGO->GetHeight() / 2);
            g->SetColorizeImages(false);
        }
        return;
    }
    // The logo's time can run out before the bar's resources are in; the screen stays black in
    // between.
    if (!mLoadingBarReady.load(std::memory_order_acquire)) {
        g->SetColor(Kova::Color(0, 0, 0));
        g->FillRect(0, 0, mWidth, mHeight);
        return;
    }
    // Comes before the title picture, which then paints over the touched pixel.
    PreflightNextImage(g);
    if (Kova::IMAGE_TITLESCREEN)
        g->DrawImage(Kova::IMAGE_TITLESCREEN, 0, 0);
    // Shares the label's countdown: the logo drops in until 60 and has settled by 50, while the
    // label starts to rise at 60.
    if (!mFirstBarUpdate && Kova::IMAGE_WEX_LOGO) {
        const int y = mTitleStateCounter > 60
                          ? ZelAnimateCurve(100, 60, mTitleStateCounter, Kova::InvertAndScale(-150),
                                            Kova::InvertAndScale(10), CURVE_QUAD)
                          : ZelAnimateCurve(60, 50, mTitleStateCounter, Kova::InvertAndScale(10),
                                            Kova::InvertAndScale(15), CURVE_BOUNCE);
        g->DrawImage(Kova::IMAGE_WEX_LOGO, mWidth / 2 - Kova::IMAGE_WEX_LOGO->GetWidth() / 2, y);
    }
    // The bar has no place before its first update has placed the label.
    if (!mFirstBarUpdate)
        DrawLoadingBar(g);
    if (mApp->mEffectSystem && mApp->mEffectSystem->mReanimationHolder) {
        Reanimation* reanim = nullptr;
        while (mApp->mEffectSystem->mReanimationHolder->mReanimations.IterateNext(reanim))
            reanim->Draw(g);
    }
}

void TitleScreen::MouseDown(int, int, int)
{
    // Any point of the screen will do, not just the label.
    if (!mLoadingFinished)
        return;
    mApp->PlaySample(Kova::SOUND_BUTTONCLICK);
    mApp->LoadingCompleted();
}

void TitleScreen::ButtonPress(int) { mApp->PlaySample(Kova::SOUND_BUTTONCLICK); }

void TitleScreen::ButtonDepress(int id)
{
    // Id 0 is the one the constructor gave the start label, which cannot be pressed while it is
    // disabled.
    if (id == 0)
        mApp->LoadingCompleted();
}
