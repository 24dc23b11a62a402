// The application's dialog table: opening and closing dialogs by id, pausing the board around
// modal ones, the message box, the profile dialogs, and the one dispatcher of every answer.
#include <algorithm>

#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "framework/util/Common.h"
#include "framework/widgets/DialogButton.h"
#include "framework/widgets/WidgetManager.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ProfileMgr.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvMessageBoxListener.h"
#include "game/board/Board.h"
#include "game/dialogs/CheatDialog.h"
#include "game/dialogs/ContinueDialog.h"
#include "game/dialogs/NewOptionsDialog.h"
#include "game/dialogs/ReanimationWidget.h"
#include "game/dialogs/TurvDialog.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/dialogs/UserDialog.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/GameSelector.h"
#include "game/menus/PurchaseDialog.h"
#include "game/menus/StoreScreen.h"
#include "game/minigames/ZenGarden.h"
#include "game/res/Resources.h"
#include "game/screens/CutScene.h"
#include "platform/DamagedFiles.h"

namespace {

// The cast cuts the fraction off instead of rounding, so sizes and positions built from it are
// whole pixels, and a sum of several results can fall just short of scaling the sum once.
int Scaled(float v) { return static_cast<int>(Kova::InvertAndScale(v)); }

// "reanim/zombie_paper.reanim", the pause dialog's reader.
constexpr ReanimationType kNewspaperZombieReanim = 30;

// The game dialog's first (yes) or second (no) button, when it has one.
TurvStoneButton* StoneButton(Kova::Dialog* dialog, bool first)
{
    // The cast yields null for a null dialog as well as for one of another class, so neither needs
    // a test of its own; callers must still check the returned button.
    auto* turv = dynamic_cast<TurvDialog*>(dialog);
    if (!turv)
        return nullptr;
    return first ? turv->mLeftButton : turv->mRightButton;
}

// Does nothing when the dialog is no TurvDialog, lacks that button or the label is null, so
// callers can pass optional labels straight through.
void Relabel(Kova::Dialog* dialog, bool first, const wchar_t* label)
{
    if (TurvStoneButton* button = StoneButton(dialog, first); button && label)
        button->SetLabel(label);
}

// At the size the dialog gave itself: its preferred height is the framework's, which knows
// nothing of the game frame's pieces and would cut them.
void CenterAtOwnSize(Kova::Dialog* dialog)
{
    CenterDialog(dialog, dialog->mWidth, dialog->mHeight);
}

} // namespace

// Answers act on release, in ButtonDepress; the press alone changes nothing.
void TurvApp::ButtonPress(int) {}

// Turns a button id into a dialog and a yes or no, then lets that dialog's case act. A case that
// returns has dealt with its dialog itself; one that breaks falls through to the plain KillDialog
// at the end, which is how most refusals and dialogs without a case of their own are closed.
void TurvApp::ButtonDepress(int id)
{
    // These two ids answer a plant sale and name no dialog, so they are settled before the id is
    // decoded. Without a Zen garden the press is simply dropped.
    if (id == REZUV_ZEDU_BUTTON_YES || id == REZUV_ZEDU_BUTTON_NO) {
        if (mZenGarden)
            mZenGarden->DoPlantSale(id == REZUV_ZEDU_BUTTON_YES);
        return;
    }
    // A yes button carries its dialog's id plus 2000, a no button plus 3000: 2059 is yes to dialog
    // 59, 3002 is no to dialog 2. The remainder only picks the range; the subtraction works on the
    // full id, so 12059 means yes to dialog 10059. Ids outside both ranges are ignored.
    const int r = id % 10000;
    bool yes;
    int dialog;
    if (r >= 2000 && r <= 2999) {
        yes = true;
        dialog = id - 2000;
    } else if (r >= 3000 && r <= 3999) {
        yes = false;
        dialog = id - 3000;
    } else {
        return;
    }
    switch (dialog) {
    case DIALOG_OPTIONS:
        if (yes) {
            KillNewOptionsDialog();
            return;
        }
        break;
    case DIALOG_QUIT:
        if (yes) {
            KillDialog(DIALOG_QUIT);
            CloseRequestAsync();
            return;
        }
        break;
    case DIALOG_LEAVE_LEVEL:
        if (yes) {
            KillDialog(DIALOG_LEAVE_LEVEL);
            mBoardResult = BOARDRESULT_QUIT;
            // Leaving for the menu keeps the battle to come back to.
            if (mBoard)
                mBoard->TryToSaveGame();
            DoBackToMain(false);
            return;
        }
        break;
    case DIALOG_RESTART_LEVEL:
        FinishInGameRestartConfirmDialog(yes);
        return;
    // The box is closed before its listener hears the answer. The other way round, a box the
    // listener opened under the same id would be closed here at once.
    case DIALOG_REPICK_WARNING:
    case DIALOG_MESSAGE_BOX:
        KillDialog(dialog);
        FinishTurvDialogMessageBox(yes);
        return;
    case DIALOG_PROFILES:
        FinishUserDialog(yes);
        return;
    case DIALOG_NEW_PROFILE:
        FinishCreateUserDialog(yes);
        return;
    case DIALOG_DELETE_PROFILE:
        FinishConfirmDeleteUserDialog(yes);
        return;
    case DIALOG_RENAME_PROFILE:
        FinishRenameUserDialog(yes);
        return;
    case DIALOG_NEW_PROFILE_NAME_ERROR:
    case DIALOG_RENAME_PROFILE_NAME_ERROR:
        if (yes) {
            FinishNameError(dialog);
            return;
        }
        break;
    case DIALOG_DEVELOPER_LEVEL:
        FinishCheatDialog(yes);
        return;
    case DIALOG_START_OVER:
        if (yes) {
            FinishRestartConfirmDialog();
            return;
        }
        break;
    // Either button moves on to the next page of notices; when none are left, ShowFileNoticeBox
    // opens nothing and the sequence ends.
    case DIALOG_DAMAGED_FILES:
        KillDialog(dialog);
        ShowFileNoticeBox();
        return;
    // The open store handles both answers itself. If it is gone, the dialog is merely closed
    // below.
    case DIALOG_TREE_OF_WISDOM:
        if (StoreScreen* store = dynamic_cast<StoreScreen*>(GetDialog(DIALOG_STORE))) {
            store->FinishTreeOfWisdomDialog(yes);
            return;
        }
        break;
    // Both answers belong to the board's cut scene, which needs them to carry on; without one the
    // dialog is just closed.
    case DIALOG_SEED_SLOT_OFFER:
        if (mBoard && mBoard->mCutScene) {
            mBoard->mCutScene->FinishPacketUpgradeOffer(yes);
            return;
        }
        break;
    case DIALOG_PURCHASE:
        if (yes) {
            FinishPurchaseDialog();
            return;
        }
        break;
    default:
        break;
    }
    KillDialog(dialog);
}

Kova::Dialog* TurvApp::NewDialog(int id, bool isModal, const KovaString& header,
                                 const KovaString& lines, const KovaString& footer, int buttonMode)
{
    TurvDialog* dialog =
        new TurvDialog(this, nullptr, id, isModal, header, lines, footer, buttonMode);
    // The width has a floor and the height a ceiling. If Scaled left its numbers unchanged, a
    // dialog that sized itself to 300 by 400 would come out as 350 by 280. Callers that need the
    // dialog's own size centre it again afterwards.
    const int width = std::max(dialog->mWidth, Scaled(350));
    const int height = std::min(dialog->mHeight, Scaled(280));
    CenterDialog(dialog, width, height);
    return dialog;
}

// Translates header, lines and footer before the framework sees them, so callers may hand over
// bracketed string keys. The new dialog takes the focus only if nothing holds it; a caller that
// wants it regardless must call SetFocus afterwards, as TurvMessageBox does.
Kova::Dialog* TurvApp::DoDialog(int id, bool isModal, const KovaString& header,
                                const KovaString& lines, const KovaString& footer, int buttonMode)
{
    Kova::Dialog* dialog =
        Kova::KovaApp::DoDialog(id, isModal, ZelStringTranslate(header), ZelStringTranslate(lines),
                                ZelStringTranslate(footer), buttonMode);
    // Directly, without a focus notification.
    if (mWidgetManager->mFocusWidget == nullptr)
        mWidgetManager->mFocusWidget = dialog;
    return dialog;
}

// Returns false and leaves focus and pause alone when the framework closed nothing. That lets the
// opening methods call it first, without checking, to clear an earlier dialog of the same id.
bool TurvApp::KillDialog(int id)
{
    if (!Kova::KovaApp::KillDialog(id, true, true))
        return false;
    // Only when the last dialog has gone does the focus return to the game, to the board first and
    // otherwise to the main menu. While others remain, the caller decides which of them gets it.
    if (GetDialogCount() == 0) {
        if (mBoard)
            mWidgetManager->SetFocus(mBoard);
        else if (mGameSelector)
            mWidgetManager->SetFocus(mGameSelector);
    }
    // Asked after the dialog is gone, and not taken for granted: the board stays paused if
    // NeedPauseGame still finds a reason, for instance after one of several dialogs closes.
    if (mBoard && !NeedPauseGame())
        mBoard->Pause(false);
    return true;
}

// Counterpart of the resume in KillDialog. Both rely on NeedPauseGame, so a change to what counts
// as a reason to pause affects opening and closing alike.
void TurvApp::ModalOpen()
{
    if (mBoard && NeedPauseGame())
        mBoard->Pause(true);
}

void TurvApp::TurvMessageBox(int dialogId, const wchar_t* header, const wchar_t* lines,
                             const wchar_t* button1, const wchar_t* button2, int buttonMode,
                             TurvMessageBoxListener* listener, int headerGap)
{
    // Remembered before DoDialog, which may itself give the focus to the new box. There is a
    // single slot for this widget and for the listener, so one message box can await its answer at
    // a time, and the listener must stay alive until then.
    mMessageBoxFocusWidget = mWidgetManager->mFocusWidget;
    mMessageBoxListener = listener;
    Kova::Dialog* dialog = DoDialog(dialogId, true, header ? header : L"", lines ? lines : L"",
                                    button1 ? button1 : L"", buttonMode);
    Relabel(dialog, true, button1);
    Relabel(dialog, false, button2);
    // Zero keeps the gap the dialog chose for itself.
    if (headerGap != 0)
        dialog->mHeaderGap = headerGap;
    mWidgetManager->SetFocus(dialog);
}

void TurvApp::FinishTurvDialogMessageBox(bool yes)
{
    if (!mMessageBoxListener)
        return;
    // The slot is emptied before the call, so a listener that opens another message box from its
    // reply does not have the new registration wiped afterwards.
    TurvMessageBoxListener* listener = mMessageBoxListener;
    mMessageBoxListener = nullptr;
    listener->TurvMessageBoxDone(yes ? 1000 : 1001);
    // Runs after KillDialog, so this overrides the board or menu focus chosen there and returns to
    // the widget that had it before the box opened.
    if (mMessageBoxFocusWidget)
        mWidgetManager->SetFocus(mMessageBoxFocusWidget);
    mMessageBoxFocusWidget = nullptr;
}

void TurvApp::ShowFileNotices()
{
    // New notices go behind those still waiting, so they are shown in the order they came. With
    // none at all, ShowFileNoticeBox has nothing to loop over and no box appears.
    std::vector<platform::FileNotice> taken = platform::TakeFileNoticeList();
    mFileNotices.insert(mFileNotices.end(), taken.begin(), taken.end());
    // Those that come while a box is up follow it.
    if (GetDialog(DIALOG_DAMAGED_FILES) == nullptr)
        ShowFileNoticeBox();
}

// As many of the waiting notices as one box holds above its OK, one at least; the OK brings the
// rest.
void TurvApp::ShowFileNoticeBox()
{
    // Finds the page size by trial: it builds a real box with all notices, and while the text does
    // not fit, tries again with one fewer. With five waiting and room for three, boxes of five and
    // four are built and dropped, the third stays, and two notices wait for the OK.
    for (size_t count = mFileNotices.size(); count > 0; --count) {
        const std::vector<platform::FileNotice> page(mFileNotices.begin(),
                                                     mFileNotices.begin() + long(count));
        std::string lines;
        for (const platform::FileNotice& notice : page)
            lines += (lines.empty() ? "" : "\n") + notice.mSentence;
        // Removes the box of the previous round that proved too full, or on the first round any
        // left open under this id.
        KillDialog(DIALOG_DAMAGED_FILES);
        Kova::Dialog* dialog = DoDialog(DIALOG_DAMAGED_FILES, true,
                                        Kova::StringToWString(platform::FileNoticesTitle(page)),
                                        Kova::StringToWString(lines), L"[DIALOG_BUTTON_OK]", 3);
        auto* turv = dynamic_cast<TurvDialog*>(dialog);
        // A single notice is accepted even if it does not fit, otherwise the loop would end
        // without showing anything and the notice would never leave the list.
        if (count > 1 && turv && !turv->LinesFitAboveButtons())
            continue;
        // Erased only once the page is accepted; a rejected round must leave the list whole for
        // the next, smaller try.
        mFileNotices.erase(mFileNotices.begin(), mFileNotices.begin() + long(count));
        CenterAtOwnSize(dialog);
        mWidgetManager->SetFocus(dialog);
        return;
    }
}

void TurvApp::ConfirmQuit()
{
    Kova::Dialog* dialog = DoDialog(DIALOG_QUIT, true, ZelStringTranslate(L"[QUIT_HEADER]"),
                                    ZelStringTranslate(L"[QUIT_MESSAGE]"), L"", 2);
    // Only the first button is renamed; the second keeps the label it got from the button mode.
    // The yes comes back through ButtonDepress, which asks the program to close.
    Relabel(dialog, true, L"[QUIT_BUTTON]");
    CenterAtOwnSize(dialog);
}

void TurvApp::DoConfirmBackToMain()
{
    Kova::Dialog* dialog =
        DoDialog(DIALOG_LEAVE_LEVEL, true, L"[LEAVE_GAME_HEADER]", L"[LEAVE_GAME]", L"", 1);
    Relabel(dialog, true, L"[LEAVE_BUTTON]");
    Relabel(dialog, false, L"[DIALOG_BUTTON_CANCEL]");
    // Only at double scale are the buttons widened, by equal amounts on both sides so their
    // centres stay put. With a factor of exactly 2, a button at 100 that is 200 wide moves to 84
    // and becomes 232 wide, still centred on 200.
    if (Scaled(1) == 2) {
        for (Kova::DialogButton* button : {StoneButton(dialog, true), StoneButton(dialog, false)}) {
            if (button)
                button->Resize(button->mX - Scaled(8), button->mY, button->mWidth + Scaled(16),
                               button->mHeight);
        }
    }
    dialog->mHeaderGap = Scaled(30);
}

void TurvApp::DoPauseDialog()
{
    // Pauses outright, without asking NeedPauseGame, so the board stands still before the dialog
    // exists.
    if (mBoard)
        mBoard->Pause(true);
    Kova::Dialog* dialog = DoDialog(DIALOG_PAUSE, true, L"[GAME_PAUSED]", L"", L"[RESUME_GAME]", 3);
    Kova::Font* font = Kova::FONT_VAVOZAVEVEVADED15;
    // The text width is the widest of a fixed minimum, the header and the button label, so a long
    // translation widens the dialog instead of being cut. Without the font nothing can be measured
    // and the minimum stands.
    int w = Scaled(125);
    if (font)
        w = std::max({w, font->StringWidth(ZelStringTranslate(L"[GAME_PAUSED]")),
                      font->StringWidth(ZelStringTranslate(L"[RESUME_GAME]"))});
    dialog->mHeaderGap = Scaled(110);
    if (auto* turv = dynamic_cast<TurvDialog*>(dialog)) {
        // Placed relative to half the text width, which is why that width must be settled first.
        turv->mReanimation->AddReanimation(float(w / 2 - Scaled(12)), float(Scaled(30)),
                                           kNewspaperZombieReanim);
        // The corner pieces come on top of the text width: corners 40 wide each and a text width
        // of 125 give 205. A corner image that is not loaded counts as zero.
        const int frame =
            (Kova::IMAGE_DIALOG_TOPLEFT ? Kova::IMAGE_DIALOG_TOPLEFT->GetWidth() : 0) +
            (Kova::IMAGE_DIALOG_TOPRIGHT ? Kova::IMAGE_DIALOG_TOPRIGHT->GetWidth() : 0);
        turv->CalcSize(Scaled(20), Scaled(10), frame + w);
    }
    // Must follow CalcSize, because the size it centres by is the one just recalculated.
    CenterDialog(dialog, dialog->mWidth, dialog->mHeight);
}

void TurvApp::DoNewOptions(bool fromMainMenu)
{
    // Modeless dialogs are finished first. This dialog does not go through DoDialog, so it is
    // centred, entered in the table and given the focus here by hand.
    FinishModelessDialogs();
    NewOptionsDialog* dialog = new NewOptionsDialog(this, fromMainMenu);
    const int width = Scaled(420);
    CenterDialog(dialog, width, dialog->GetPreferredHeight(width));
    AddDialog(DIALOG_OPTIONS, dialog);
    mWidgetManager->SetFocus(dialog);
}

void TurvApp::DoContinueDialog()
{
    ContinueDialog* dialog = new ContinueDialog(this);
    CenterAtOwnSize(dialog);
    AddDialog(DIALOG_CONTINUE, dialog);
}

void TurvApp::DoCheatDialog()
{
    KillDialog(DIALOG_DEVELOPER_LEVEL);
    CheatDialog* dialog = new CheatDialog(this);
    // At the size the dialog worked out for itself: its preferred height leaves no room for the
    // field, which would land above the frame.
    CenterDialog(dialog, dialog->mWidth, dialog->mHeight);
    AddDialog(DIALOG_DEVELOPER_LEVEL, dialog);
}

void TurvApp::FinishCheatDialog(bool ok)
{
    auto* dialog = dynamic_cast<CheatDialog*>(GetDialog(DIALOG_DEVELOPER_LEVEL));
    // A cancel never reaches ApplyCheat. An OK whose entry is rejected returns with the dialog
    // still open, so the entry can be corrected.
    if (!dialog || (ok && !dialog->ApplyCheat()))
        return;
    KillDialog(DIALOG_DEVELOPER_LEVEL);
    if (!ok)
        return;
    if (mMusic)
        mMusic->StopAllMusic();
    // Set before PreNewGame so that the change of game already finds the cheat as the board's
    // result; the false keeps it from trying to load a saved game.
    mBoardResult = BOARDRESULT_CHEAT;
    PreNewGame(mGameMode, false);
}

void TurvApp::DoUserDialog()
{
    KillDialog(DIALOG_PROFILES);
    UserDialog* dialog = new UserDialog(this);
    // Preselects the current profile, so confirming at once keeps it. With no profile the list's
    // own selection stands.
    if (mPlayerInfo)
        dialog->SetSelName(Kova::StringToWString(mPlayerInfo->mName));
    CenterAtOwnSize(dialog);
    AddDialog(DIALOG_PROFILES, dialog);
    mWidgetManager->SetFocus(dialog);
}

void TurvApp::DoCreateUserDialog()
{
    KillDialog(DIALOG_NEW_PROFILE);
    NewUserDialog* dialog = new NewUserDialog(this, false);
    // Centred across the screen but held near its top edge: with a screen 960 wide and a dialog
    // 400 wide, x is 280.
    dialog->Move(mWidth / 2 - dialog->mWidth / 2, Scaled(20));
    AddDialog(DIALOG_NEW_PROFILE, dialog);
}

void TurvApp::DoRenameUserDialog(const KovaString& name)
{
    KillDialog(DIALOG_RENAME_PROFILE);
    NewUserDialog* dialog = new NewUserDialog(this, true);
    dialog->Move(mWidth / 2 - dialog->mWidth / 2, Scaled(20));
    dialog->SetName(name);
    AddDialog(DIALOG_RENAME_PROFILE, dialog);
}

void TurvApp::DoConfirmDeleteUserDialog(const KovaString& name)
{
    KillDialog(DIALOG_DELETE_PROFILE);
    // Translated here and not left to DoDialog, because the name must go into the finished text;
    // the key itself holds no placeholder.
    KovaString warning = ZelStringTranslate(L"[DELETE_USER_WARNING]");
    const KovaString tag = L"{PLAYER_NAME}";
    // Each search resumes behind the inserted name. Without that, a name that itself contains the
    // placeholder would be replaced again and again without end. With the tag at 10 and the name
    // Ann, the next search starts at 13.
    for (size_t at = warning.find(tag); at != KovaString::npos;
         at = warning.find(tag, at + name.size()))
        warning.replace(at, tag.size(), name);
    Kova::Dialog* dialog =
        DoDialog(DIALOG_DELETE_PROFILE, true, L"[ARE_YOU_SURE]", warning, L"", 1);
    // Keeps a minimum height of 200, taken as it is and not passed through Scaled. The top left
    // corner stays, so the added height goes downwards.
    if (dialog->mHeight <= 200)
        dialog->Resize(dialog->mX, dialog->mY, dialog->mWidth, 200);
}

void TurvApp::FinishUserDialog(bool ok)
{
    UserDialog* dialog = dynamic_cast<UserDialog*>(GetDialog(DIALOG_PROFILES));
    if (!dialog)
        return;
    if (ok) {
        // When the selected name matches no profile, the current one is kept and the dialog still
        // closes.
        PlayerInfo* profile = mProfileMgr->GetProfile(Kova::WStringToString(dialog->GetSelName()));
        if (profile) {
            mPlayerInfo = profile;
            mWidgetManager->MarkAllDirty();
            if (mGameSelector)
                mGameSelector->SyncProfile(true);
        }
    }
    KillDialog(DIALOG_PROFILES);
}

void TurvApp::FinishCreateUserDialog(bool ok)
{
    NewUserDialog* dialog = dynamic_cast<NewUserDialog*>(GetDialog(DIALOG_NEW_PROFILE));
    if (!dialog)
        return;
    const std::string name = Kova::WStringToString(dialog->GetName());
    const bool anyProfile = mProfileMgr->GetAnyProfile() != nullptr;
    // An empty name counts as a cancel as long as some profile exists.
    if (ok && name.empty() && anyProfile) {
        KillDialog(DIALOG_NEW_PROFILE);
        return;
    }
    // With no profile at all, neither a cancel nor an empty name is accepted: the error box opens
    // over the name dialog, which stays up until a name is given.
    if (!anyProfile && (!ok || name.empty())) {
        Kova::Dialog* error = DoDialog(DIALOG_NEW_PROFILE_NAME_ERROR, true, L"[ENTER_YOUR_NAME]",
                                       L"[ENTER_NEW_USER]", L"[DIALOG_BUTTON_OK]", 3);
        error->mHeaderGap = Scaled(30);
        return;
    }
    if (!ok) {
        KillDialog(DIALOG_NEW_PROFILE);
        return;
    }
    PlayerInfo* profile = mProfileMgr->AddProfile(name);
    // The name dialog is left open beneath the error, so the player can change the name;
    // FinishNameError then returns to its text field.
    if (!profile) {
        DoDialog(DIALOG_NEW_PROFILE_NAME_ERROR, true, L"[NAME_CONFLICT]",
                 L"[ENTER_UNIQUE_PLAYER_NAME]", L"[DIALOG_BUTTON_OK]", 3);
        return;
    }
    mProfileMgr->Save();
    mPlayerInfo = profile;
    // The profile list closes as well, since the new profile has just become the current one and
    // nothing is left to choose.
    KillDialog(DIALOG_PROFILES);
    KillDialog(DIALOG_NEW_PROFILE);
    mWidgetManager->MarkAllDirty();
    mGameMode = GAMEMODE_ADVENTURE;
    if (mGameSelector) {
        mGameSelector->SyncProfile(true);
        mGameSelector->LowerSign();
    }
    ShowGameCenterLogin(true);
}

void TurvApp::FinishRenameUserDialog(bool ok)
{
    UserDialog* users = dynamic_cast<UserDialog*>(GetDialog(DIALOG_PROFILES));
    NewUserDialog* dialog = dynamic_cast<NewUserDialog*>(GetDialog(DIALOG_RENAME_PROFILE));
    // A rename needs both dialogs: the list supplies the old name, the entry dialog the new one.
    // If either is missing, or on cancel, nothing is renamed.
    if (!ok || !users || !dialog) {
        KillDialog(DIALOG_RENAME_PROFILE);
        if (users)
            mWidgetManager->SetFocus(users);
        return;
    }
    const std::string oldName = Kova::WStringToString(users->GetSelName());
    const std::string newName = Kova::WStringToString(dialog->GetName());
    if (newName.empty()) {
        KillDialog(DIALOG_RENAME_PROFILE);
        mWidgetManager->SetFocus(users);
        return;
    }
    // Must be found out before the rename, after which the old name no longer leads to the
    // profile.
    const bool wasCurrent = mPlayerInfo && mProfileMgr->GetProfile(oldName) == mPlayerInfo;
    if (!mProfileMgr->RenameProfile(oldName, newName)) {
        DoDialog(DIALOG_RENAME_PROFILE_NAME_ERROR, true, L"[NAME_CONFLICT]",
                 L"[ENTER_UNIQUE_PLAYER_NAME]", L"[DIALOG_BUTTON_OK]", 3);
        return;
    }
    mProfileMgr->Save();
    // Looked up afresh under the new name, so nothing depends on the old pointer surviving the
    // rename.
    if (wasCurrent)
        mPlayerInfo = mProfileMgr->GetProfile(newName);
    users->FinishRenameUser(Kova::StringToWString(newName));
    mWidgetManager->MarkAllDirty();
    KillDialog(DIALOG_RENAME_PROFILE);
    mWidgetManager->SetFocus(users);
}

void TurvApp::FinishConfirmDeleteUserDialog(bool yes)
{
    KillDialog(DIALOG_DELETE_PROFILE);
    UserDialog* users = dynamic_cast<UserDialog*>(GetDialog(DIALOG_PROFILES));
    if (!users)
        return;
    mWidgetManager->SetFocus(users);
    if (!yes)
        return;
    // Copied as a string, and the pointer is dropped below before DeleteProfile runs, so that
    // mPlayerInfo is never left pointing at a deleted profile.
    const std::string current = mPlayerInfo ? mPlayerInfo->mName : std::string();
    const std::string selected = Kova::WStringToString(users->GetSelName());
    if (selected == current)
        mPlayerInfo = nullptr;
    mProfileMgr->DeleteProfile(selected);
    users->FinishDeleteUser();
    // Reached with no profile when the current one was deleted. The successor is the one the list
    // now selects, otherwise whichever the manager offers, and the list is then set to match it.
    if (!mPlayerInfo) {
        mPlayerInfo = mProfileMgr->GetProfile(Kova::WStringToString(users->GetSelName()));
        if (!mPlayerInfo)
            mPlayerInfo = mProfileMgr->GetAnyProfile();
        if (mPlayerInfo)
            users->SetSelName(Kova::StringToWString(mPlayerInfo->mName));
    }
    mProfileMgr->Save();
    // The last profile is gone, so a new one is demanded at once; FinishCreateUserDialog does not
    // let that dialog go without a name.
    if (!mPlayerInfo)
        DoCreateUserDialog();
    mGameMode = GAMEMODE_ADVENTURE;
    mWidgetManager->MarkAllDirty();
}

void TurvApp::FinishNameError(int id)
{
    KillDialog(id);
    // The error's id tells which name dialog raised it. Focus goes to its text field and not to
    // the dialog, so typing can continue straight away.
    NewUserDialog* owner = dynamic_cast<NewUserDialog*>(GetDialog(
        id == DIALOG_NEW_PROFILE_NAME_ERROR ? DIALOG_NEW_PROFILE : DIALOG_RENAME_PROFILE));
    if (owner)
        mWidgetManager->SetFocus(owner->mNameWidget);
}

// The quick-play strip unlocks its entry before the money is taken.
void TurvApp::FinishPurchaseDialog()
{
    PurchaseItemDialog* dialog = dynamic_cast<PurchaseItemDialog*>(GetDialog(DIALOG_PURCHASE));
    if (!dialog) {
        KillDialog(DIALOG_PURCHASE);
        return;
    }
    PurchaseItemDialog::MeetRequirementsDialog(dialog->GetItem());
    // The strip is touched only for a purchase started from quick play that names a pack, and only
    // while the menu and its quick-play widget exist.
    if (dialog->mFromQuickPlay && dialog->mPack && mGameSelector && mGameSelector->mQuickPlayWidget)
        mGameSelector->mQuickPlayWidget->UnlockStoreItem(dialog->mPack);
    // Comes last because the steps above still read the dialog.
    dialog->PurchasePendingItem();
}
