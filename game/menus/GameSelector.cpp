// The main menu's stand-in: a dark green screen with the menu's name.
#include "game/menus/GameSelector.h"

#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"
#include "game/app/TurvApp.h"
#include "game/res/Resources.h"
#include "platform/Log.h"

GameSelector::GameSelector(TurvApp* app)
    : mApp(app)
{
    platform::Log(platform::LogLevel::Info, "main menu reached");
}

void GameSelector::Draw(Kova::Graphics* g)
{
    g->SetColor(Kova::Color(20, 70, 30));
    g->FillRect(0, 0, mWidth, mHeight);
    if (Kova::FONT_PELLORAZEL12) {
        g->SetFont(Kova::FONT_PELLORAZEL12);
        g->SetColor(Kova::Color(255, 255, 255));
        g->DrawString(L"Main menu", mWidth / 10, mHeight / 2);
    }
}

void GameSelector::MoveToQuickplay(bool) { mOnQuickPlayPage = true; }

void GameSelector::ToggleGameButton(int id)
{
    if (id >= 0 && id < 32)
        mGameButtonHighlighted[id] = !mGameButtonHighlighted[id];
}
