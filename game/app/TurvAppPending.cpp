// Least forms of application operations that the scenes and the board call before their own
// modules exist: they do nothing.
#include "game/app/TurvApp.h"
#include "game/res/ZelResourceManager.h"

void TurvApp::DoContinueDialog() {}
void TurvApp::DoPauseDialog() {}
void TurvApp::ShowGameCenterLogin(bool) {}
void TurvApp::CheckConditionsToRate() {}
void TurvApp::RezuvZeduDie() {}
void TurvApp::UpdateRezuvZedu(bool) {}

// The board's resource groups are loaded whole when asked; the in-game images come later.
void TurvApp::LoadInGameImages(GameMode, bool) {}

void TurvApp::DelayLoadBackgroundResource(const std::string& group)
{
    if (mLoadedBackgroundGroup == group)
        return;
    if (ZelLoadResources(group, false))
        mLoadedBackgroundGroup = group;
}
