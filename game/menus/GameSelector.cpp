// The main menu's stand-in: a dark green screen with the menu's name; a tap starts the adventure.
#include "game/menus/GameSelector.h"

#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"
#include "game/app/ProfileMgr.h"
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
        g->DrawString(L"Main menu: tap to play the adventure", mWidth / 10, mHeight / 2);
    }
}

void GameSelector::MouseDown(int, int, int)
{
    if (!mApp || !mApp->mProfileMgr)
        return;
    // The menu's new-profile dialog is not here yet: play as the first profile, or a new one.
    if (!mApp->mPlayerInfo) {
        PlayerInfo* profile = mApp->mProfileMgr->GetAnyProfile();
        if (!profile && (profile = mApp->mProfileMgr->AddProfile("Player")) != nullptr)
            mApp->mProfileMgr->Save();
        if (!profile)
            return;
        mApp->mPlayerInfo = profile;
    }
    mApp->PreNewGame(GAMEMODE_ADVENTURE, false);
}

void GameSelector::MoveToQuickplay(bool) { mOnQuickPlayPage = true; }

void GameSelector::ToggleGameButton(int id)
{
    if (id >= 0 && id < 32)
        mGameButtonHighlighted[id] = !mGameButtonHighlighted[id];
}
