// The least options dialog: its id, title and height.
#include "game/dialogs/NewOptionsDialog.h"

#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/effects/ZelStringFile.h"

NewOptionsDialog::NewOptionsDialog(TurvApp* app, bool fromMainMenu)
    : TurvDialog(app, nullptr, 2, true, ZelStringTranslate(L"[OPTIONS_DIALOG_TITLE]"), L"", L"",
                 Kova::Dialog::BUTTONS_NONE)
    , mFromMainMenu(fromMainMenu)
{
}

// The pause menu in a level is taller than the options page and the seed chooser's.
int NewOptionsDialog::GetPreferredHeight(int)
{
    const bool inLevel = !mFromMainMenu && mApp->mGameScene != SCENE_LEVEL_INTRO;
    return static_cast<int>(Kova::InvertAndScale(inLevel ? 300 : 270));
}
