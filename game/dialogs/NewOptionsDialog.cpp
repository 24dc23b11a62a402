// The options dialog: its controls in both forms, the volumes and vibration they set, and what
// its buttons and links lead to.
#include "game/dialogs/NewOptionsDialog.h"

#include <algorithm>
#include <array>

#include "framework/graphics/Image.h"
#include "framework/ios/PlatformServices.h"
#include "framework/text/Font.h"
#include "framework/widgets/HyperlinkWidget.h"
#include "game/app/DialogIds.h"
#include "game/app/GameMode.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/board/Board.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/effects/ZelFoley.h"
#include "game/effects/ZelStringFile.h"
#include "game/effects/ZelWrappedText.h"
#include "game/res/Resources.h"
#include "game/screens/AwardScreen.h"
#include "game/screens/CutScene.h"

namespace {

// The sound slider's full travel is this share of the full volume.
const double kSfxVolumeScale = static_cast<double>(0.65f);
// A pale slate blue: the dialog's paper is dark under its gold heading, and a darker blue
// would sink into it.
const Kova::Color kLabelColor(160, 164, 210);

// A tap on the link reaches the listener's ButtonDepress with this id. The label is translated
// here, so LabelWidth later measures the text that is drawn. The link gets no size or place until
// Resize.
Kova::HyperlinkWidget* MakeLink(int id, Kova::ButtonListener* listener, const wchar_t* key)
{
    auto* link = new Kova::HyperlinkWidget(id, listener);
    // A size up from the buttons' small font, which is hard to read and to hit under a finger;
    // the larger labels' font would leave the links no room between the check box and OK.
    if (Kova::FONT_DIDEDORIZAZEV14)
        link->SetFont(Kova::FONT_DIDEDORIZAZEV14);
    link->mColor = Kova::Color(255, 255, 136);
    link->mOverColor = Kova::Color(0, 0, 255);
    link->mLabel = ZelStringTranslate(key);
    link->mUnderlineSize = IAS(1);
    link->mUnderlineOffset = IAS(1);
    return link;
}

// Measures with the link's own font, so the tap area is as wide as the text. Without a font the
// width is 0.
int LabelWidth(Kova::HyperlinkWidget* link)
{
    return link->mFont ? link->mFont->StringWidth(link->mLabel) : 0;
}

int LinkHeight(Kova::HyperlinkWidget* link)
{
    return (link->mFont ? link->mFont->GetHeight() : 0) + IAS(8);
}

} // namespace

// All nine controls are made in both forms and the unwanted ones are hidden, so Controls, Resize
// and the destructor can use every pointer without a null test. BUTTONS_NONE is passed because the
// dialog brings its own buttons. They are attached in AddedToManager and placed in Resize.
NewOptionsDialog::NewOptionsDialog(TurvApp* app, bool fromMainMenu)
    : TurvDialog(app, nullptr, 2, true, L"[OPTIONS_DIALOG_TITLE]", L"", L"", BUTTONS_NONE)
    , mFromMainMenu(fromMainMenu)
    , mMusicOn(app->mMusicEnabled)
{
    mAlmanacButton = MakeButton(ALMANAC_BUTTON_ID, this, L"[VIEW_ALMANAC_BUTTON]");
    mRestartButton = MakeButton(RESTART_BUTTON_ID, this, L"[RESTART_LEVEL_BUTTON]");
    mMainMenuButton = MakeButton(MAIN_MENU_BUTTON_ID, this, L"[MAIN_MENU_BUTTON]");
    // Carries ID_YES, which has no case in ButtonDepress below, so its press is handled by
    // TurvDialog alone.
    mBackToGameButton = MakeButton(ID_YES, this, L"[BACK_TO_GAME]");

    mMusicVolumeSlider = new Kova::Slider(Kova::IMAGE_OPTIONS_SLIDERSLOT,
                                          Kova::IMAGE_OPTIONS_SLIDERKNOB2, MUSIC_SLIDER_ID, this);
    mMusicVolumeSlider->SetValue(std::clamp(app->GetMusicVolume(), 0.0, 1.0));
    mSfxVolumeSlider = new Kova::Slider(Kova::IMAGE_OPTIONS_SLIDERSLOT,
                                        Kova::IMAGE_OPTIONS_SLIDERKNOB2, SOUND_SLIDER_ID, this);
    // The inverse of the scaling in SliderVal: a stored volume of 0.65 puts the knob at 1.0, and
    // 0.325 puts it at 0.5. Change both together, or the knob will jump when the dialog is
    // reopened.
    mSfxVolumeSlider->SetValue(app->GetSfxVolume() / kSfxVolumeScale);
    mVibrateCheckbox =
        MakeNewCheckbox(VIBRATE_CHECKBOX_ID, this, app->mPlayerInfo && app->mPlayerInfo->mVibrate);

    mCreditsLink = MakeLink(CREDITS_LINK_ID, this, L"[OPTIONS_CREDITS_LINK]");
    mHelpLink = MakeLink(HELP_LINK_ID, this, L"[OPTIONS_HELP_LINK]");

    const bool seedChooser = app->mGameScene == SCENE_LEVEL_INTRO;
    if (fromMainMenu) {
        mRestartButton->SetVisible(false);
        mMainMenuButton->SetVisible(false);
        mBackToGameButton->SetLabel(L"[DIALOG_BUTTON_OK]");
    } else {
        // Only the form used during play has two rows of buttons at the bottom; the seed chooser
        // has one.
        mTallBottom = !seedChooser;
        mCreditsLink->SetVisible(false);
        mHelpLink->SetVisible(false);
    }
    const bool repick =
        app->mBoard && app->mBoard->mCutScene && app->mBoard->mCutScene->IsSurvivalRepick();
    // These tests only hide the button and never show it, so the hiding done above for the main
    // menu stands. In the seed chooser a survival repick is the exception that does not hide it.
    if (app->mGameMode == GAMEMODE_CHALLENGE_ICE_LEVEL ||
        app->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN || (seedChooser && !repick))
        mRestartButton->SetVisible(false);
    // Resize asks CanShowAlmanac too, to decide whether the main-menu button shares its row. The
    // two tests have to agree.
    mAlmanacButton->SetVisible(app->CanShowAlmanac() && !seedChooser && !fromMainMenu);

    // The build number follows in brackets: version 1.2 with bundle version 34 reads 1.2(34).
    mVersionText = Kova::StrFormat(L"%S(%d)", Kova::GetBundleShortVersionString().c_str(),
                                   Kova::GetBundleVersionInteger());
}

// The dialog owns its controls whether or not it was ever shown. RemovedFromManager only detaches
// them, so they are deleted here.
NewOptionsDialog::~NewOptionsDialog()
{
    for (Kova::Widget* control : Controls())
        DeleteChild(control);
}

// The one list used for attaching, detaching and deleting. A control left out of it would be
// neither shown nor freed, and adding one means raising the array size here and in the header.
std::array<Kova::Widget*, 9> NewOptionsDialog::Controls()
{
    return {mAlmanacButton,    mMainMenuButton,    mRestartButton,
            mBackToGameButton, mMusicVolumeSlider, mSfxVolumeSlider,
            mVibrateCheckbox,  mCreditsLink,       mHelpLink};
}

void NewOptionsDialog::AddedToManager(Kova::WidgetManager* manager)
{
    TurvDialog::AddedToManager(manager);
    for (Kova::Widget* control : Controls())
        AddWidget(control);
}

void NewOptionsDialog::RemovedFromManager(Kova::WidgetManager* manager)
{
    TurvDialog::RemovedFromManager(manager);
    for (Kova::Widget* control : Controls())
        RemoveWidget(control);
}

// Reads the scene at each call, so the answer follows a change of scene while the dialog exists.
bool NewOptionsDialog::InLevelPlay()
{
    return !mFromMainMenu && mApp->mGameScene != SCENE_LEVEL_INTRO;
}

// The extra 30 units in play make room for the second row of buttons, which starts 33 units below
// the first.
int NewOptionsDialog::GetPreferredHeight(int) { return IAS(InLevelPlay() ? 300 : 270); }

// Brings the label and slider back in line when the music state changes outside this dialog. If
// music comes back at volume 0.5 while the knob is at 0, the knob moves to 0.5; a knob above 0 is
// left where the player put it.
void NewOptionsDialog::Update()
{
    TurvDialog::Update();
    if (mApp->mMusicEnabled) {
        if (mApp->GetMusicVolume() <= 0) {
            mMusicOn = false;
        } else if (mMusicVolumeSlider->mVal <= 0) {
            mMusicOn = true;
            mMusicVolumeSlider->SetValue(mApp->GetMusicVolume());
        }
    } else {
        // While music is off the knob is held at 0. A drag above 0.01 still gets through, because
        // SliderVal enables the music before the next update comes here.
        mMusicOn = false;
        mMusicVolumeSlider->SetValue(0);
    }
}

// The labels go over the dialog's own drawing, so the base is drawn first. They are right-aligned:
// each x is where the text ends, and longer translations grow to the left, away from the sliders.
void NewOptionsDialog::Draw(Kova::Graphics* g)
{
    TurvDialog::Draw(g);
    Kova::Font* font = Kova::FONT_VAVOZAVEVEVADED15;
    if (font) {
        ZelDrawString(
            g, ZelStringTranslate(mMusicOn ? L"[OPTIONS_MUSIC_VOLUME]" : L"[OPTIONS_MUSIC_OFF]"),
            Kova::NewOptionsDialog_MusicLabel_X,
            Kova::NewOptionsDialog_MusicLabel_Y + Kova::NewOptionsDialog_Music_Offset, font,
            kLabelColor, DS_ALIGN_RIGHT);
        ZelDrawString(g,
                      ZelStringTranslate(mApp->GetSfxVolume() <= 0 ? L"[OPTIONS_SOUND_FX_OFF]"
                                                                   : L"[OPTIONS_SOUND_FX]"),
                      Kova::NewOptionsDialog_FXLabel_X,
                      Kova::NewOptionsDialog_FXLabel_Y + Kova::NewOptionsDialog_FX_Offset, font,
                      kLabelColor, DS_ALIGN_RIGHT);
        ZelDrawString(
            g, ZelStringTranslate(L"[OPTIONS_VABRATION]"), Kova::NewOptionsDialog_VibrationLabel_X,
            Kova::NewOptionsDialog_VibrationLabel_Y + Kova::NewOptionsDialog_FullScreenOffset, font,
            kLabelColor, DS_ALIGN_RIGHT);
    }
    if (Kova::FONT_PICO129)
        ZelDrawString(g, mVersionText, mWidth / 2, mVersionTextY, Kova::FONT_PICO129, kLabelColor,
                      DS_ALIGN_CENTER);
}

void NewOptionsDialog::Resize(int x, int y, int w, int h)
{
    TurvDialog::Resize(x, y, w, h);
    // The button picture sets the height of every button; the widths are given per form below.
    const int buttonHeight = Kova::IMAGE_BUTTON_LEFT ? Kova::IMAGE_BUTTON_LEFT->GetHeight() : 0;
    mMusicVolumeSlider->Resize(IAS(244), IAS(66) + IAS(5), IAS(135), IAS(40));
    mSfxVolumeSlider->Resize(IAS(244), IAS(93) + IAS(15), IAS(135), IAS(40));
    mVibrateCheckbox->Resize(IAS(244), IAS(125) + IAS(25), IAS(46), IAS(45));

    if (mFromMainMenu) {
        mBackToGameButton->Resize(w / 2 - IAS(200) / 2, h - IAS(50), IAS(200), buttonHeight);
        // The links' row starts below the check box (the row h - IAS(90) would lie over the
        // box's lower part, so that a tap there could land on either).
        const int linksY = std::max(h - IAS(90), mVibrateCheckbox->mY + mVibrateCheckbox->mHeight);
        // With h at 270 units, h - 90 is 180, but the check box ends at 150 + 45 = 195, so the
        // links start at 195.
        mCreditsLink->Resize(w - IAS(170), linksY, LabelWidth(mCreditsLink),
                             LinkHeight(mCreditsLink));
        // Where one unit is two pixels the gap is 90 pixels; at other scales it is IAS(30).
        const int gap = IAS(1) == 2 ? IAS(45) : IAS(30);
        // The gap runs from the end of the credits link to the middle of the help link, not to its
        // left edge. With the credits ending at 300, a gap of 30 and a help label 40 wide, x is
        // 310 and the middle 330. A longer help label therefore narrows the space between the two.
        mHelpLink->Resize(mCreditsLink->mX + mCreditsLink->mWidth + gap - LabelWidth(mHelpLink) / 2,
                          linksY, LabelWidth(mHelpLink), LinkHeight(mHelpLink));
        mVersionTextY = Kova::NewOptionsDialog_Version_Low_Y;
    } else if (mApp->mGameScene == SCENE_LEVEL_INTRO) {
        mBackToGameButton->Resize(w / 4 - IAS(150) / 2, h - IAS(50), IAS(150), buttonHeight);
        mMainMenuButton->Resize(3 * w / 4 - IAS(150) / 2, h - IAS(50), IAS(150), buttonHeight);
        mVersionTextY = Kova::NewOptionsDialog_Version_Low_Y;
    } else {
        // Two rows, with columns centred on the quarters of the width; the right column sits 4
        // units further left.
        const int upper = h - IAS(79), lower = h - IAS(46);
        mBackToGameButton->Resize(w / 4 - IAS(80), upper, IAS(160), buttonHeight);
        mRestartButton->Resize(3 * w / 4 - IAS(80) - IAS(4), upper, IAS(160), buttonHeight);
        if (mApp->CanShowAlmanac()) {
            mMainMenuButton->Resize(w / 4 - IAS(80), lower, IAS(160), buttonHeight);
            mAlmanacButton->Resize(3 * w / 4 - IAS(80) - IAS(4), lower, IAS(160), buttonHeight);
        } else {
            // Without the almanac button the main-menu button has the lower row to itself and
            // moves to the middle.
            mMainMenuButton->Resize(w / 2 - IAS(80) - IAS(4), lower, IAS(160), buttonHeight);
        }
        mVersionTextY = Kova::NewOptionsDialog_Version_High_Y;
    }
}

// The choice is kept in the player's record; with no player it is not stored. The click sounds
// either way.
void NewOptionsDialog::CheckboxChecked(int id, bool checked)
{
    mApp->PlaySample(Kova::SOUND_BUTTONCLICK);
    if (id == VIBRATE_CHECKBOX_ID && mApp->mPlayerInfo)
        mApp->mPlayerInfo->mVibrate = checked;
}

void NewOptionsDialog::SliderVal(int id, double value)
{
    if (id == MUSIC_SLIDER_ID) {
        if (value > 0.01 && !mApp->mMusicEnabled)
            mApp->EnableMusic(true);
        else if (value < 0.01 && mApp->mMusicEnabled)
            mApp->EnableMusic(false);
        // Read back from the application after the switch, so the label shows the state that
        // really resulted.
        mMusicOn = mApp->mMusicEnabled;
        mApp->SetMusicVolume(value);
        if (mApp->mFoley)
            mApp->mFoley->RehookupSoundWithMusicVolume();
    } else if (id == SOUND_SLIDER_ID) {
        // Full travel gives 0.65 and half travel 0.325; the constructor divides by the same
        // factor.
        mApp->SetSfxVolume(value * kSfxVolumeScale);
        if (mApp->mFoley)
            mApp->mFoley->RehookupSoundWithMusicVolume();
        // The click lets the player hear the new loudness, so it comes after the volume is set. It
        // is held back during a drag, which would otherwise set off a click at each movement.
        if (!mSfxVolumeSlider->mDragging)
            mApp->PlaySample(Kova::SOUND_BUTTONCLICK);
    }
}

// The base class sees every id first. ID_YES and ID_NO have no case here and are dealt with only
// there.
void NewOptionsDialog::ButtonDepress(int id)
{
    TurvDialog::ButtonDepress(id);
    switch (id) {
    case ALMANAC_BUTTON_ID:
        mApp->DoAlmanacDialog(SeedType(-1), ZombieType(-1), nullptr);
        break;
    case RESTART_BUTTON_ID:
        ConfirmRestart();
        break;
    case MAIN_MENU_BUTTON_ID:
        LeaveToMainMenu();
        break;
    case CREDITS_LINK_ID:
        mApp->KillNewOptionsDialog();
        mApp->KillGameSelector();
        mApp->ShowCreditScreen();
        break;
    case HELP_LINK_ID:
        mApp->KillNewOptionsDialog();
        mApp->KillGameSelector();
        mApp->ShowAwardScreen(AwardType(2), false, true);
        break;
    default:
        break;
    }
}

// Only asks the question; nothing is restarted here. The answer belongs to the dialog opened under
// DIALOG_RESTART_LEVEL. Without a board there is nothing to restart and no dialog opens.
void NewOptionsDialog::ConfirmRestart()
{
    if (!mApp->mBoard)
        return;
    const wchar_t* header = L"[RESTART_LEVEL_HEADER]";
    const wchar_t* body = L"[RESTART_LEVEL_BODY]";
    if (mApp->IsPuzzleMode()) {
        header = L"[RESTART_PUZZLE_HEADER]";
        body = L"[RESTART_PUZZLE_BODY]";
    } else if (mApp->IsChallengeMode()) {
        header = L"[RESTART_CHALLENGE_HEADER]";
        body = L"[RESTART_CHALLENGE_BODY]";
    } else if (mApp->IsSurvivalMode()) {
        header = L"[RESTART_SURVIVAL_HEADER]";
        body = L"[RESTART_SURVIVAL_BODY]";
    }
    Kova::Dialog* dialog =
        mApp->DoDialog(DIALOG_RESTART_LEVEL, true, header, body, L"", BUTTONS_YES_NO);
    // Gives the Japanese text a minimum height of 170, in plain pixels and not scaled units: 150
    // becomes 170, while 200 stays.
    if (mApp->mLanguage == "ja" && dialog->mHeight <= 170)
        dialog->Resize(dialog->mX, dialog->mY, dialog->mWidth, 170);
    // DoDialog returns the framework's dialog type, and the two buttons are reached through
    // TurvDialog. Only their labels change, so they still answer as yes and no.
    if (auto* confirm = dynamic_cast<TurvDialog*>(dialog)) {
        if (confirm->mLeftButton)
            confirm->mLeftButton->SetLabel(L"[RESTART_LABEL]");
        if (confirm->mRightButton)
            confirm->mRightButton->SetLabel(L"[DIALOG_BUTTON_CANCEL]");
    }
    dialog->mHeaderGap = IAS(40);
}

// Asks first when the board has something to save or a survival repick is under way. Otherwise,
// and also with no board, it leaves at once, with the result set to quit before the board is left.
void NewOptionsDialog::LeaveToMainMenu()
{
    Board* board = mApp->mBoard;
    if (board &&
        (board->NeedSaveGame() || (board->mCutScene && board->mCutScene->IsSurvivalRepick()))) {
        mApp->DoConfirmBackToMain();
        return;
    }
    mApp->mBoardResult = BOARDRESULT_QUIT;
    mApp->DoBackToMain(false);
}

void NewOptionsDialog::KeyDown(Kova::KeyCode key)
{
    // The board sees every key, including the ones that go on to answer the dialog below.
    if (mApp->mBoard)
        mApp->mBoard->DoTypingCheck(key);
    if (key == Kova::KEYCODE_SPACE || key == Kova::KEYCODE_RETURN)
        ButtonDepress(ID_YES);
    else if (key == Kova::KEYCODE_ESCAPE)
        ButtonDepress(ID_NO);
}
