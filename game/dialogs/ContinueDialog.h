// The dialog shown over a loaded saved battle: continue it, start over (restart or a new game),
// or cancel back to the menus.
#pragma once

#include "game/dialogs/TurvDialog.h"

class ContinueDialog : public TurvDialog {
public:
    enum { CONTINUE_BUTTON_ID = 0, NEW_GAME_BUTTON_ID = 1 };

    TurvStoneButton* mContinueButton;
    // Restart in adventure and quick play, a new game in the other modes.
    TurvStoneButton* mNewGameButton;

    explicit ContinueDialog(TurvApp* app);
    ~ContinueDialog() override;

    void AddedToManager(Kova::WidgetManager* manager) override;
    void RemovedFromManager(Kova::WidgetManager* manager) override;
    using TurvDialog::Resize;
    void Resize(int x, int y, int width, int height) override;
    int GetPreferredHeight(int width) override;
    // Handles every button itself: the battle goes on, is started over or is left.
    void ButtonDepress(int id) override;
};
