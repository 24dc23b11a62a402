// The options dialog in its three settings (main menu, seed chooser, play): which controls show
// and where, the volumes and vibration its controls set, where its buttons lead, and the keys it
// passes on.
#include <gtest/gtest.h>

#include <array>

#include "framework/ios/PlatformServices.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "game/app/DialogIds.h"
#include "game/app/TypingCheck.h"
#include "game/dialogs/NewOptionsDialog.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/effects/ZelStringFile.h"
#include "tests/game/dialogs/DialogFixture.h"

namespace {

using Box = std::array<int, 4>;

// Opens the options dialog through the application's DoNewOptions and checks which controls show,
// where Rect finds them inside the dialog, and what its button, slider, check box and key handlers
// do to the application, the profile and the board. The dialog arranges itself by the mode, level
// and scene it finds when it opens, so tests that depend on these set them first. A killed dialog
// stays in memory until the safe-delete list is processed, and loops over several cases clear
// dialog, board and list before going on.
Box Rect(Kova::Widget* w) { return {w->mX, w->mY, w->mWidth, w->mHeight}; }

class NewOptionsDialogTest : public DialogFixture {
protected:
    // The application owns the dialog. The result is null when no options dialog is open under
    // that id.
    NewOptionsDialog* Open(bool fromMainMenu)
    {
        mApp->DoNewOptions(fromMainMenu);
        return dynamic_cast<NewOptionsDialog*>(mApp->GetDialog(DIALOG_OPTIONS));
    }
};

TEST_F(NewOptionsDialogTest, ControlsShownBySetting)
{
    struct Case {
        const char* name;
        int mode, level, scene;
        bool fromMenu;
        bool restart, mainMenu, almanac, links, tall;
        int height;
    };
    // The two plain rows in play differ only in the level, 20 against 3, so the almanac button
    // depends on it. Restart needs play and is still hidden in modes 42 and 43. The links belong
    // to the main menu alone, and the tall bottom goes with a height of 300 instead of 270.
    const Case cases[] = {
        {"main menu", 0, 20, SCENE_MENU, true, false, false, false, true, false, 270},
        {"seed chooser", 0, 20, SCENE_LEVEL_INTRO, false, false, true, false, false, false, 270},
        {"play", 0, 20, SCENE_PLAYING, false, true, true, true, false, true, 300},
        {"play before the almanac", 0, 3, SCENE_PLAYING, false, true, true, false, false, true,
         300},
        {"Zen garden", 43, 50, SCENE_PLAYING, false, false, true, true, false, true, 300},
        {"ice level", 42, 50, SCENE_PLAYING, false, false, true, true, false, true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The main menu is tested without a board, as there is none behind it.
        if (!c.fromMenu)
            SetUp(c.mode, c.level);
        // Needed for the main menu case, which skips SetUp and would otherwise keep the level of
        // an earlier state.
        mProfile.mLevel = c.level;
        mApp->mGameScene = GameScenes(c.scene);
        NewOptionsDialog* dialog = Open(c.fromMenu);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->mWidth, 420);
        EXPECT_EQ(dialog->mHeight, c.height);
        // Centred on a screen 480 wide, which puts it at x 30.
        EXPECT_EQ(dialog->mX, (480 - 420) / 2);
        EXPECT_EQ(dialog->mRestartButton->mVisible, c.restart);
        EXPECT_EQ(dialog->mMainMenuButton->mVisible, c.mainMenu);
        EXPECT_EQ(dialog->mAlmanacButton->mVisible, c.almanac);
        EXPECT_EQ(dialog->mCreditsLink->mVisible, c.links);
        EXPECT_EQ(dialog->mHelpLink->mVisible, c.links);
        EXPECT_TRUE(dialog->mBackToGameButton->mVisible);
        EXPECT_EQ(dialog->mBackToGameButton->mLabel,
                  ZelStringTranslate(c.fromMenu ? L"[DIALOG_BUTTON_OK]" : L"[BACK_TO_GAME]"));
        EXPECT_EQ(dialog->mTallBottom, c.tall);
        EXPECT_EQ(dialog->mMusicVolumeSlider->mParent, dialog);
        EXPECT_EQ(dialog->mWidgets.size(), 10u); // the nine controls and the animation child
        EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, dialog);
        EXPECT_EQ(dialog->mVersionText, Kova::GetBundleShortVersionString() + L"(" +
                                            std::to_wstring(Kova::GetBundleVersionInteger()) +
                                            L")");
        // The next case opens a dialog under the same id and may need to run without a board, so
        // both are removed and freed here.
        mApp->KillDialog(DIALOG_OPTIONS);
        mApp->KillBoard();
        mApp->ProcessSafeDeleteList();
    }
}

TEST_F(NewOptionsDialogTest, ControlsArePlacedBySetting)
{
    const int w = 420;
    mApp->mGameScene = SCENE_MENU;
    NewOptionsDialog* menu = Open(true);
    int h = menu->mHeight;
    EXPECT_EQ(Rect(menu->mBackToGameButton), (Box{w / 2 - 100, h - 50, 200, 32}));
    // The links' row starts below the vibration box, whose lower part the row h - 90 would
    // lie over.
    const int linksY = 150 + 45;
    // With a height of 270 the other row would be at 180, above the box's lower edge at 195. This
    // keeps the reason given above true if the height changes.
    EXPECT_GT(linksY, h - 90);
    EXPECT_EQ(menu->mCreditsLink->mX, w - 170);
    EXPECT_EQ(menu->mCreditsLink->mY, linksY);
    EXPECT_EQ(menu->mHelpLink->mY, linksY);
    // The fixture's font is 6 wide for each character, so the widths of both links follow from the
    // lengths of their labels.
    const int creditsWidth = 6 * int(menu->mCreditsLink->mLabel.size());
    const int helpWidth = 6 * int(menu->mHelpLink->mLabel.size());
    EXPECT_EQ(Rect(menu->mCreditsLink), (Box{w - 170, linksY, creditsWidth, 14 + 8}));
    // The help link is centred on a point 30 past the end of the credits link, hence half its own
    // width is taken off. Its place moves with the length of either label.
    EXPECT_EQ(menu->mHelpLink->mX, w - 170 + creditsWidth + 30 - helpWidth / 2);
    EXPECT_EQ(menu->mVersionTextY, 200);
    EXPECT_EQ(Rect(menu->mMusicVolumeSlider), (Box{244, 71, 135, 40}));
    EXPECT_EQ(Rect(menu->mSfxVolumeSlider), (Box{244, 108, 135, 40}));
    EXPECT_EQ(Rect(menu->mVibrateCheckbox), (Box{244, 150, 46, 45}));
    mApp->KillDialog(DIALOG_OPTIONS);

    SetUp(0, 20);
    mApp->mGameScene = SCENE_LEVEL_INTRO;
    NewOptionsDialog* chooser = Open(false);
    h = chooser->mHeight;
    // The two buttons are centred on the quarter lines of the dialog: 420 / 4 - 75 = 30 and 315 -
    // 75 = 240, both at y 270 - 50 = 220.
    EXPECT_EQ(Rect(chooser->mBackToGameButton), (Box{w / 4 - 75, h - 50, 150, 32}));
    EXPECT_EQ(Rect(chooser->mMainMenuButton), (Box{3 * w / 4 - 75, h - 50, 150, 32}));
    mApp->KillDialog(DIALOG_OPTIONS);

    // In play: back and restart above; main menu and the almanac below, or the main menu alone
    // in the middle.
    for (int level : {20, 3}) {
        SCOPED_TRACE(level);
        mProfile.mLevel = level;
        mApp->mGameScene = SCENE_PLAYING;
        NewOptionsDialog* play = Open(false);
        h = play->mHeight;
        // At a height of 300 the rows are at 221 and 254. The buttons are 32 high, which leaves
        // one pixel between the rows. The columns start at 105 - 80 = 25 and 315 - 84 = 231.
        EXPECT_EQ(Rect(play->mBackToGameButton), (Box{w / 4 - 80, h - 79, 160, 32}));
        EXPECT_EQ(Rect(play->mRestartButton), (Box{3 * w / 4 - 84, h - 79, 160, 32}));
        // At level 3 there is no almanac button to share the row with, so the main menu button
        // moves to 210 - 84 = 126.
        const int mainMenuX = level == 20 ? w / 4 - 80 : w / 2 - 84;
        EXPECT_EQ(Rect(play->mMainMenuButton), (Box{mainMenuX, h - 46, 160, 32}));
        if (level == 20) {
            EXPECT_EQ(Rect(play->mAlmanacButton), (Box{3 * w / 4 - 84, h - 46, 160, 32}));
        }
        EXPECT_EQ(play->mVersionTextY, 205);
        mApp->KillDialog(DIALOG_OPTIONS);
    }
}

TEST_F(NewOptionsDialogTest, SlidersAndTheCheckBoxSetVolumesAndVibration)
{
    mApp->SetSfxVolume(0.5525);
    mApp->SetMusicVolume(0.4);
    mApp->EnableMusic(true);
    NewOptionsDialog* dialog = Open(true);
    // The whole length of the sound slider stands for volumes from 0 to 0.65, so 0.5525 shows as
    // 0.85. The divisor is a float widened to double, not exactly 0.65, so the exact comparison
    // needs the same constant and plain 0.85 is only met within 1e-6.
    EXPECT_DOUBLE_EQ(dialog->mSfxVolumeSlider->mVal, 0.5525 / double(0.65f));
    EXPECT_NEAR(dialog->mSfxVolumeSlider->mVal, 0.85, 1e-6);
    EXPECT_DOUBLE_EQ(dialog->mMusicVolumeSlider->mVal, 0.4);
    EXPECT_TRUE(dialog->mMusicOn);

    // The other direction: the slider's far end is the volume 0.65 and not 1.
    dialog->SliderVal(NewOptionsDialog::SOUND_SLIDER_ID, 1.0);
    EXPECT_DOUBLE_EQ(mApp->GetSfxVolume(), double(0.65f));

    // The music slider at 0 switches music off, and the label follows; exactly 0.01 changes
    // nothing; above it music is on again.
    dialog->SliderVal(NewOptionsDialog::MUSIC_SLIDER_ID, 0.0);
    EXPECT_FALSE(mApp->mMusicEnabled);
    EXPECT_FALSE(dialog->mMusicOn);
    dialog->SliderVal(NewOptionsDialog::MUSIC_SLIDER_ID, 0.01);
    EXPECT_FALSE(mApp->mMusicEnabled);
    // Moves the slider without telling the dialog, so it disagrees with the music, which is still
    // off. The next Update has to settle this in favour of the music's state.
    dialog->mMusicVolumeSlider->SetValue(0.7);
    dialog->Update(); // music off elsewhere: the slider shows 0
    EXPECT_EQ(dialog->mMusicVolumeSlider->mVal, 0.0);
    // Calls the handler alone, so the volume changes while the slider's own value stays at 0 until
    // Update.
    dialog->SliderVal(NewOptionsDialog::MUSIC_SLIDER_ID, 0.5);
    EXPECT_TRUE(mApp->mMusicEnabled);
    EXPECT_TRUE(dialog->mMusicOn);
    EXPECT_DOUBLE_EQ(mApp->GetMusicVolume(), 0.5);
    dialog->Update(); // on again with the slider at 0: it shows the volume
    EXPECT_DOUBLE_EQ(dialog->mMusicVolumeSlider->mVal, 0.5);

    mProfile.mVibrate = false;
    dialog->CheckboxChecked(NewOptionsDialog::VIBRATE_CHECKBOX_ID, true);
    EXPECT_TRUE(mProfile.mVibrate);
    dialog->CheckboxChecked(NewOptionsDialog::VIBRATE_CHECKBOX_ID, false);
    EXPECT_FALSE(mProfile.mVibrate);
    mApp->EnableMusic(false);
}

TEST_F(NewOptionsDialogTest, TheRestartConfirmationNamesTheKindOfLevel)
{
    struct Case {
        int mode;
        const wchar_t* header;
        const wchar_t* lines;
    };
    // Modes 50, 16 and 3 each have their own wording; modes 0 and 80 share the plain one for
    // levels.
    const Case cases[] = {
        {50, L"[RESTART_PUZZLE_HEADER]", L"[RESTART_PUZZLE_BODY]"},
        {16, L"[RESTART_CHALLENGE_HEADER]", L"[RESTART_CHALLENGE_BODY]"},
        {3, L"[RESTART_SURVIVAL_HEADER]", L"[RESTART_SURVIVAL_BODY]"},
        {0, L"[RESTART_LEVEL_HEADER]", L"[RESTART_LEVEL_BODY]"},
        {80, L"[RESTART_LEVEL_HEADER]", L"[RESTART_LEVEL_BODY]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Playing(c.mode, 20);
        NewOptionsDialog* options = Open(false);
        options->ButtonDepress(NewOptionsDialog::RESTART_BUTTON_ID);
        auto* confirm = dynamic_cast<TurvDialog*>(mApp->GetDialog(DIALOG_RESTART_LEVEL));
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->mHeaderText, ZelStringTranslate(c.header));
        EXPECT_EQ(confirm->mLinesText, ZelStringTranslate(c.lines));
        EXPECT_EQ(confirm->mLeftButton->mLabel, ZelStringTranslate(L"[RESTART_LABEL]"));
        EXPECT_EQ(confirm->mRightButton->mLabel, ZelStringTranslate(L"[DIALOG_BUTTON_CANCEL]"));
        EXPECT_EQ(confirm->mHeaderGap, 40);
        // The confirmation opens on top of the options dialog and does not replace it, so that
        // cancelling can return to it.
        EXPECT_EQ(mApp->GetDialog(DIALOG_OPTIONS), options);
        // Closes the confirmation alone; the options dialog has to be the same object as before
        // and not a new one.
        mApp->ButtonDepress(3023);
        EXPECT_EQ(mApp->GetDialog(DIALOG_RESTART_LEVEL), nullptr);
        EXPECT_EQ(mApp->GetDialog(DIALOG_OPTIONS), options);
        mApp->KillDialog(DIALOG_OPTIONS);
        mApp->KillBoard();
        mApp->ProcessSafeDeleteList();
    }

    // In Japanese the confirmation is at least 170 high; without a board nothing opens.
    Playing(0, 20);
    mApp->mLanguage = "ja";
    Open(false)->ButtonDepress(NewOptionsDialog::RESTART_BUTTON_ID);
    ASSERT_NE(mApp->GetDialog(DIALOG_RESTART_LEVEL), nullptr);
    EXPECT_GE(mApp->GetDialog(DIALOG_RESTART_LEVEL)->mHeight, 170);
    mApp->KillDialog(DIALOG_RESTART_LEVEL);
    mApp->KillDialog(DIALOG_OPTIONS);
    mApp->KillBoard();
    Open(true)->ButtonDepress(NewOptionsDialog::RESTART_BUTTON_ID);
    EXPECT_EQ(mApp->GetDialog(DIALOG_RESTART_LEVEL), nullptr);
}

TEST_F(NewOptionsDialogTest, LeavingAsksFirstOnlyWhenTheLevelNeedsSaving)
{
    Playing(0, 20);
    Open(false)->ButtonDepress(NewOptionsDialog::MAIN_MENU_BUTTON_ID);
    // The question comes first: until it is answered the board has to stay as it is.
    EXPECT_NE(mApp->GetDialog(DIALOG_LEAVE_LEVEL), nullptr);
    EXPECT_NE(mApp->mBoard, nullptr);
    // Closes the question and the options but keeps the board, which the second half uses again in
    // another scene.
    mApp->KillDialog(DIALOG_LEAVE_LEVEL);
    mApp->KillDialog(DIALOG_OPTIONS);

    // In the seed chooser nothing needs saving: straight to the menu.
    mApp->mGameScene = SCENE_LEVEL_INTRO;
    Open(false)->ButtonDepress(NewOptionsDialog::MAIN_MENU_BUTTON_ID);
    EXPECT_EQ(mApp->GetDialog(DIALOG_LEAVE_LEVEL), nullptr);
    // Leaving closes the dialog, drops the board, records that the player quit and brings up the
    // game selector.
    EXPECT_EQ(mApp->GetDialog(DIALOG_OPTIONS), nullptr);
    EXPECT_EQ(mApp->mBoard, nullptr);
    EXPECT_EQ(mApp->mBoardResult, BOARDRESULT_QUIT);
    EXPECT_NE(mApp->mGameSelector, nullptr);
}

TEST_F(NewOptionsDialogTest, KeysGoToTheBoardFirstThenAnswerTheDialog)
{
    Board* board = Playing(0, 20);
    // The old check is deleted before its slot is taken over, or it would leak. The short word
    // "qx" then lets two key presses show that keys reach the board, since completing it flips
    // mMustacheMode.
    delete mApp->mTypingChecks[1];
    mApp->mTypingChecks[1] = new TypingCheck("qx");
    for (Kova::KeyCode answer : {Kova::KEYCODE_ESCAPE, Kova::KEYCODE_RETURN, Kova::KEYCODE_SPACE}) {
        SCOPED_TRACE(answer);
        NewOptionsDialog* dialog = Open(false);
        // Read anew in each round, because every completed word flips the mode again.
        const bool mustache = board->mMustacheMode;
        dialog->KeyDown(static_cast<Kova::KeyCode>('q'));
        dialog->KeyDown(static_cast<Kova::KeyCode>('x'));
        EXPECT_NE(board->mMustacheMode, mustache);
        // Letters are passed on without answering the dialog; only the key sent next closes it.
        EXPECT_EQ(mApp->GetDialog(DIALOG_OPTIONS), dialog);
        dialog->KeyDown(answer);
        EXPECT_EQ(mApp->GetDialog(DIALOG_OPTIONS), nullptr);
        // The application has already let go of the dialog, but it is freed only by the call
        // below, so its result can still be read here. Escape gives 1001, while Return and Space
        // both give 1000.
        EXPECT_EQ(dialog->mResult, answer == Kova::KEYCODE_ESCAPE ? 1001 : 1000);
        mApp->ProcessSafeDeleteList();
    }
}

} // namespace
