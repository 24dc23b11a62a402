// The title screen's states, bar steering and drawing.
#include "game/screens/TitleScreen.h"

#include <algorithm>
#include <cmath>

#include "framework/graphics/Graphics.h"
#include "framework/resources/ResourceManager.h"
#include "framework/text/Font.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/effects/ZelCurves.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/Resources.h"
#include "game/res/ZelResourceManager.h"
#include "platform/Log.h"

TitleScreen::TitleScreen(TurvApp* app)
    : mApp(app)
    , mTotalBarWidth(Kova::InvertAndScale(314.0f))
{
}

TitleScreen::~TitleScreen()
{
    mApp->mResourceManager->DeleteResources("Init");
    mApp->mResourceManager->DeleteResources("LoadingBar");
}

void TitleScreen::Update()
{
    Kova::Widget::Update();
    if (mApp->mShutdown)
        return;
    MarkDirty();
    if (mTitleState == 0) {
        if (mApp->mMusic)
            mApp->mMusic->MusicTitleScreenInit();
        mApp->StartLoadingThread();
        mTitleState = 1;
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
    if (!mLoadingBarReady)
        return;
    if (mNeedToUnpackLoadingAtlas) {
        Kova::UnpackLoadingAtlasImages(mApp->mResourceManager);
        mNeedToUnpackLoadingAtlas = false;
    }
    const float p = static_cast<float>(mApp->GetLoadingThreadProgress());
    if (mFirstBarUpdate) {
        mFirstBarUpdate = false;
        const int dirtWidth = Kova::IMAGE_LOADBAR_DIRT ? Kova::IMAGE_LOADBAR_DIRT->GetWidth() : 0;
        mLabelX = mWidth / 2 - dirtWidth / 2;
        mLabelVisible = true;
        const float framesPerUnit = p > 0.000001f ? static_cast<float>(mUpdateCount) / p : 3000.0f;
        const float remaining = std::clamp((1.0f - p) * framesPerUnit, 100.0f, 3000.0f);
        mBarVel = mTotalBarWidth / remaining;
        mBarStartProgress = std::min(p, 0.9f);
    }
    const float f = (p - mBarStartProgress) / (1.0f - mBarStartProgress);
    if (mTitleStateCounter > 10)
        mLabelY = ZelAnimateCurve(60, 10, mTitleStateCounter, Kova::InvertAndScale(390),
                                  Kova::InvertAndScale(284), CURVE_QUAD);
    else
        mLabelY = ZelAnimateCurve(10, 0, mTitleStateCounter, Kova::InvertAndScale(284),
                                  Kova::InvertAndScale(279), CURVE_BOUNCE);
    if (mTitleStateCounter > 0)
        return;

    mCurBarWidth += mBarVel;
    if (mLoadingFinished && mCurBarWidth > mTotalBarWidth) {
        if (mApp->mRestoreLocation == 1) {
            mApp->LoadingCompleted();
            return;
        }
        mClickToStart = true;
        mCurBarWidth = mTotalBarWidth;
    } else if (!mLoadingFinished) {
        mCurBarWidth = std::min(mCurBarWidth, 0.99f * mTotalBarWidth);
    }
    if (f > mPrevLoadingPercent + 0.01f || mLoadingFinished) {
        const float target = ZelAnimateCurveFloatTime(0, 1, f, 0, mTotalBarWidth, CURVE_QUAD);
        const float d = target - mCurBarWidth;
        const float k = mLoadingFinished
                            ? 0.0001f
                            : ZelAnimateCurveFloatTime(0, 1, f, 0.0001f, 0.00001f, CURVE_LINEAR);
        mBarVel += std::fabs(d) * d * k;
        const float lowest = ZelAnimateCurveFloatTime(0, 1, f, 0.2f, 0.01f, CURVE_LINEAR);
        mBarVel = std::clamp(mBarVel, lowest, 2.0f);
        mPrevLoadingPercent = f;
    }
    if (!mLoadingFinished && mApp->mLoadingThreadCompleted) {
        mLoadingFinished = true;
        platform::Log(platform::LogLevel::Info, "loading finished at %d %%",
                      static_cast<int>(mApp->GetLoadingThreadProgress() * 100.0 + 0.5));
    }
}

void TitleScreen::Draw(Kova::Graphics* g)
{
    if (!ZelLoadResources("LoadingBar", false) || !ZelLoadResources("LoadingBarFonts", false))
        return;
    Kova::Widget::Draw(g);
    if (mTitleState == 1) {
        g->SetColor(Kova::Color(0, 0, 0));
        g->FillRect(0, 0, mWidth, mHeight);
        int alpha = 255;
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
    if (!mLoadingBarReady) {
        g->SetColor(Kova::Color(0, 0, 0));
        g->FillRect(0, 0, mWidth, mHeight);
        return;
    }
    if (Kova::IMAGE_TITLESCREEN)
        g->DrawImage(Kova::IMAGE_TITLESCREEN, 0, 0);
    if (mFirstBarUpdate)
        return;
    if (Kova::IMAGE_WEX_LOGO) {
        const int y = mTitleStateCounter > 60
                          ? ZelAnimateCurve(100, 60, mTitleStateCounter, Kova::InvertAndScale(-150),
                                            Kova::InvertAndScale(10), CURVE_QUAD)
                          : ZelAnimateCurve(60, 50, mTitleStateCounter, Kova::InvertAndScale(10),
                                            Kova::InvertAndScale(15), CURVE_BOUNCE);
        g->DrawImage(Kova::IMAGE_WEX_LOGO, mWidth / 2 - Kova::IMAGE_WEX_LOGO->GetWidth() / 2, y);
    }
    const int x0 = mLabelX, y0 = mLabelY - Kova::InvertAndScale(30);
    if (Kova::IMAGE_LOADBAR_DIRT)
        g->DrawImage(Kova::IMAGE_LOADBAR_DIRT, x0, y0 + Kova::InvertAndScale(18));
    if (Kova::IMAGE_LOADBAR_GRASS) {
        if (mCurBarWidth >= mTotalBarWidth) {
            g->DrawImage(Kova::IMAGE_LOADBAR_GRASS, x0, y0);
        } else {
            Kova::Graphics clipped(*g);
            clipped.ClipRect(x0, y0, static_cast<int>(mCurBarWidth),
                             Kova::IMAGE_LOADBAR_GRASS->GetHeight());
            clipped.DrawImage(Kova::IMAGE_LOADBAR_GRASS, x0, y0);
        }
    }
    if (mLabelVisible && Kova::FONT_PELLORAZEL12) {
        const KovaString text =
            ZelStringTranslate(mClickToStart ? L"[CLICK_TO_START]" : L"[LOADING]");
        g->SetFont(Kova::FONT_PELLORAZEL12);
        g->SetColor(Kova::Color(218, 184, 33));
        const int width = Kova::FONT_PELLORAZEL12->StringWidth(text);
        g->DrawString(text, x0 + static_cast<int>(mTotalBarWidth) / 2 - width / 2,
                      mLabelY + Kova::FONT_PELLORAZEL12->GetAscent());
    }
}

void TitleScreen::MouseDown(int, int, int)
{
    if (!mLoadingFinished)
        return;
    mApp->PlaySample(Kova::SOUND_BUTTONCLICK);
    mApp->LoadingCompleted();
}
