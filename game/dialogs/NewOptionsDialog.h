// The options dialog: the game's options page from the main menu, the pause menu in a level.
// Its sliders, check box, buttons and links come with the dialogs; until then it is the least the
// application's dialog table needs: the dialog under its id, sized as it asks.
#pragma once

#include "game/dialogs/TurvDialog.h"

class NewOptionsDialog : public TurvDialog {
public:
    NewOptionsDialog(TurvApp* app, bool fromMainMenu);

    int GetPreferredHeight(int width) override;

    bool mFromMainMenu;
};
