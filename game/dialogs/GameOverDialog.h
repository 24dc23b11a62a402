// The dialog of a lost level: try the level again, or go back to the menus by the button that
// lies outside the dialog, where the board's menu button was.
#pragma once

#include "game/dialogs/TurvDialog.h"

class GameOverDialog : public TurvDialog {
public:
    enum { MAIN_MENU_BUTTON_ID = 1 };

    TurvStoneButton* mMenuButton;

    // The flag changes nothing.
    GameOverDialog(const KovaString& lines, bool flag);
    ~GameOverDialog() override;

    void AddedToManager(Kova::WidgetManager* manager) override;
    void RemovedFromManager(Kova::WidgetManager* manager) override;
    // Handles both of its buttons itself.
    void ButtonDepress(int id) override;
};
