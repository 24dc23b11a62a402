// The game's entry and exit as the platform layer calls them. Until the game's own application
// object stands, this runs the framework's minimal application: one full-screen widget that
// draws a lawn of rows, a line of text in the bundle's font and a mark where the player
// touches, with a tap sound, so a run shows the frame loop, drawing, fonts, touch input and
// sound working end to end.
#include "framework/ios/AppMain.h"
#include "framework/ios/PlatformServices.h"

#include <memory>

#include "framework/app/KovaAppBase.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/Graphics.h"
#include "framework/sound/SoundManager.h"
#include "framework/text/ImageFont.h"
#include "framework/widgets/Widget.h"
#include "framework/widgets/WidgetManager.h"
#include "game/effects/ZelDebug.h"
#include "game/res/Resources.h"

namespace {

class LawnWidget : public Kova::Widget {
public:
    void Draw(Kova::Graphics* g) override
    {
        g->SetColor(Kova::Color(40, 90, 40));
        g->FillRect(0, 0, mWidth, mHeight);
        const int rows = 5, cols = 9;
        const int cellW = mWidth * 8 / 10 / cols, cellH = mHeight * 8 / 10 / rows;
        const int left = mWidth / 10, top = mHeight / 10;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const bool light = (r + c) % 2 == 0;
                g->SetColor(light ? Kova::Color(110, 180, 70) : Kova::Color(90, 160, 60));
                g->FillRect(left + c * cellW, top + r * cellH, cellW, cellH);
            }
        if (mFont) {
            g->SetFont(mFont);
            g->SetColor(Kova::Color(255, 255, 255));
            g->DrawString(L"Turv: the framework is running. Touch the lawn.", left, top - 8);
        }
        if (mTouched) {
            g->SetColor(Kova::Color(250, 220, 60));
            g->FillRect(mTouchX - 8, mTouchY - 8, 16, 16);
        }
    }
    void MouseDown(int x, int y, int) override
    {
        Mark(x, y);
        if (mTouchSound >= 0)
            Kova::gKovaAppBase->PlaySample(mTouchSound);
    }
    void SetFont(Kova::Font* font) { mFont = font; }
    void SetTouchSound(int id) { mTouchSound = id; }
    void MouseDrag(int x, int y) override { Mark(x, y); }

private:
    void Mark(int x, int y)
    {
        mTouched = true;
        mTouchX = x;
        mTouchY = y;
    }
    Kova::Font* mFont = nullptr;
    int mTouchSound = -1;
    bool mTouched = false;
    int mTouchX = 0, mTouchY = 0;
};

class MinimalApp : public Kova::KovaApp {
public:
    void Init() override
    {
        Kova::KovaApp::Init();
        mLawn.Resize(0, 0, mWidth, mHeight);
        mFont =
            std::make_unique<Kova::ImageFont>(this, Kova::GetResourceDir("fonts/DejaVuSans16.txt"));
        mLawn.SetFont(mFont.get());
        mLawn.SetTouchSound(
            mSoundManager->LoadSound(Kova::GetResourceDir("sounds/SOUND_TAP2.wav")));
        mWidgetManager->AddWidget(&mLawn);
    }
    void Shutdown() override
    {
        mWidgetManager->RemoveWidget(&mLawn);
        Kova::KovaApp::Shutdown();
    }

private:
    LawnWidget mLawn;
    std::unique_ptr<Kova::ImageFont> mFont;
};

} // namespace

void AppMain()
{
    // The library's group loading binds each loaded group through this hook.
    gExtractResourcesByName = Kova::ExtractResourcesByName;
    Kova::KovaAppBase* app = new MinimalApp;
    app->Init();
    app->Start();
}

void AppExit()
{
    if (Kova::KovaAppBase* app = Kova::gKovaAppBase) {
        app->Shutdown();
        delete app;
    }
}
