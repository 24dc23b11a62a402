// The options dialog (2): the options page from the main menu, the pause menu in a level. Both
// have the music and sound volumes, the vibration switch and the version; the page adds the
// credits and help links, the pause menu restart, main-menu and almanac buttons.
#pragma once

#include <array>

#include "framework/widgets/Checkbox.h"
#include "framework/widgets/Slider.h"
#include "game/dialogs/TurvDialog.h"

namespace Kova {
class HyperlinkWidget;
}

class NewOptionsDialog : public TurvDialog,
                         public Kova::SliderListener,
                         public Kova::CheckboxListener {
public:
    enum {
        HELP_LINK_ID = 0,
        MAIN_MENU_BUTTON_ID = 1,
        RESTART_BUTTON_ID = 2,
        MUSIC_SLIDER_ID = 4,
        SOUND_SLIDER_ID = 5,
        VIBRATE_CHECKBOX_ID = 6,
        CREDITS_LINK_ID = 8,
        ALMANAC_BUTTON_ID = 9,
    };

    Kova::Slider* mMusicVolumeSlider;
    Kova::Slider* mSfxVolumeSlider;
    Kova::Checkbox* mVibrateCheckbox;
    KovaString mVersionText;
    int mVersionTextY = 0;
    TurvStoneButton* mAlmanacButton;
    TurvStoneButton* mMainMenuButton;
    TurvStoneButton* mRestartButton;
    TurvStoneButton* mBackToGameButton;
    Kova::HyperlinkWidget* mCreditsLink;
    Kova::HyperlinkWidget* mHelpLink;
    bool mFromMainMenu;
    // Follows the application's music state, not the slider.
    bool mMusicOn;

    NewOptionsDialog(TurvApp* app, bool fromMainMenu);
    ~NewOptionsDialog() override;

    void AddedToManager(Kova::WidgetManager* manager) override;
    void RemovedFromManager(Kova::WidgetManager* manager) override;
    void Update() override;
    void Draw(Kova::Graphics* g) override;
    using TurvDialog::Resize;
    void Resize(int x, int y, int width, int height) override;
    int GetPreferredHeight(int width) override;
    void ButtonDepress(int id) override;
    void CheckboxChecked(int id, bool checked) override;
    void SliderVal(int id, double value) override;
    // While a board exists the key goes to its typed codes first; Space and Return answer yes,
    // Escape no.
    void KeyDown(Kova::KeyCode key) override;

private:
    // The nine controls, children of the dialog while it is shown.
    std::array<Kova::Widget*, 9> Controls();
    // True in a level outside the seed chooser.
    bool InLevelPlay();
    void ConfirmRestart();
    void LeaveToMainMenu();
};
