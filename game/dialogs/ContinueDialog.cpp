// The continue dialog: its two choices above the cancel button, and what each of them does.
#include "game/dialogs/ContinueDialog.h"

#include "framework/graphics/Image.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/board/Board.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/Resources.h"

namespace {

// Asks what to do with a loaded battle and carries out the answer. The constructor makes two
// buttons beyond the footer button of the base, the manager hooks attach and detach them, and
// Resize lays them out around the footer button. ButtonDepress then continues, opens a
// confirmation or leaves for a selector. The test below, true in adventure and quick play, picks
// both the wording and the route, so the two stay in step.
bool RestartsTheLevel(TurvApp* app) { return app->IsAdventureMode() || app->IsQuickPlayMode(); }

// A missing image counts as zero wide, so Resize can add up the pieces without testing each one.
int WidthOf(Kova::Image* image) { return image ? image->GetWidth() : 0; }

} // namespace

ContinueDialog::ContinueDialog(TurvApp* app)
    : TurvDialog(app, nullptr, 37, true, L"[CONTINUE_GAME_HEADER]", L"", L"[DIALOG_BUTTON_CANCEL]",
                 BUTTONS_FOOTER)
{
    // The base constructor gets an empty text because the wording depends on the mode; it is
    // filled in here, ahead of CalcSize.
    const bool restart = RestartsTheLevel(app);
    mLinesText = ZelStringTranslate(restart ? L"[CONTINUE_GAME_OR_RESTART]" : L"[CONTINUE_GAME]");
    mContinueButton = MakeButton(CONTINUE_BUTTON_ID, this, L"[CONTINUE_BUTTON]");
    mNewGameButton =
        MakeButton(NEW_GAME_BUTTON_ID, this, restart ? L"[RESTART_BUTTON]" : L"[NEW_GAME_BUTTON]");
    SetDialogTextOffsetY(10, 30);
    mTallBottom = true;
    CalcSize(Kova::InvertAndScale(50), Kova::InvertAndScale(70), 0);
}

ContinueDialog::~ContinueDialog()
{
    DeleteChild(mContinueButton);
    DeleteChild(mNewGameButton);
}

void ContinueDialog::AddedToManager(Kova::WidgetManager* manager)
{
    TurvDialog::AddedToManager(manager);
    AddWidget(mContinueButton);
    AddWidget(mNewGameButton);
}

void ContinueDialog::RemovedFromManager(Kova::WidgetManager* manager)
{
    TurvDialog::RemovedFromManager(manager);
    RemoveWidget(mContinueButton);
    RemoveWidget(mNewGameButton);
}

void ContinueDialog::Resize(int x, int y, int width, int height)
{
    // The base goes first: the footer rectangle read below is the one in force after this call,
    // and the last line of this method replaces it.
    TurvDialog::Resize(x, y, width, height);
    // One left cap, four middle pieces and one right cap: with caps of 20 and middles of 40 the
    // width is 20 + 160 + 20 = 200.
    const int w = WidthOf(Kova::IMAGE_BUTTON_LEFT) + 4 * WidthOf(Kova::IMAGE_BUTTON_MIDDLE) +
                  WidthOf(Kova::IMAGE_BUTTON_RIGHT);
    const int fx = mLeftButton->mX, fy = mLeftButton->mY;
    const int fw = mLeftButton->mWidth, fh = mLeftButton->mHeight;
    // The row sits one button height plus 2 pixels above the footer button and starts a little to
    // the left of it.
    mContinueButton->Resize(fx - Kova::InvertAndScale(20), fy - fh - 2, w, fh);
    // The subtracted w makes this button's right edge end InvertAndScale(24) beyond the footer's
    // old right edge.
    mNewGameButton->Resize(fx + fw - w + Kova::InvertAndScale(24), mContinueButton->mY, w, fh);
    mLeftButton->Resize(width / 2 - w / 2, fy, w, fh);
}

int ContinueDialog::GetPreferredHeight(int width)
{
    return Kova::Dialog::GetPreferredHeight(width) + Kova::InvertAndScale(40);
}

void ContinueDialog::ButtonDepress(int id)
{
    // Held in a local so that nothing after KillDialog has to read a member of this dialog.
    TurvApp* app = mApp;
    if (id == CONTINUE_BUTTON_ID) {
        // The save is erased on continuing unless the board's mLevelEndCountdown is exactly 1. The
        // profile is needed because its id is part of the file name.
        if (!(app->mBoard && app->mBoard->mLevelEndCountdown == 1) && app->mPlayerInfo)
            app->EraseFile(
                GetSavedGameName(app->mGameMode, static_cast<int>(app->mPlayerInfo->mId)));
        app->RestartLoopingSounds();
        app->KillDialog(mId);
        return;
    }
    // Starting over only opens the confirmation; this dialog stays open and the save is not
    // touched here.
    if (id == NEW_GAME_BUTTON_ID) {
        const bool restart = RestartsTheLevel(app);
        Kova::Dialog* dialog = app->DoDialog(
            DIALOG_START_OVER, true, restart ? L"[RESTART_LEVEL_HEADER]" : L"[NEW_GAME_HEADER]",
            restart ? L"[RESTART_LEVEL]" : L"[NEW_GAME]", L"", BUTTONS_OK_CANCEL);
        // DoDialog returns the framework's type, while the button to relabel belongs to
        // TurvDialog.
        auto* confirm = dynamic_cast<TurvDialog*>(dialog);
        if (confirm && confirm->mLeftButton)
            confirm->mLeftButton->SetLabel(restart ? L"[RESTART_BUTTON]" : L"[NEW_GAME_BUTTON]");
        dialog->mHeaderGap = Kova::InvertAndScale(30);
        // A minimum height for the Japanese new-game text: 150 becomes 170, and a taller dialog is
        // left alone.
        if (!restart && app->mLanguage == "ja" && dialog->mHeight <= 170)
            dialog->Resize(dialog->mX, dialog->mY, dialog->mWidth, 170);
        return;
    }
    // Every other id counts as cancel. Outside adventure, quick play and the zen garden the board
    // is killed before the selector opens.
    app->KillDialog(mId);
    if (RestartsTheLevel(app) || app->mGameMode == GAMEMODE_CHALLENGE_ZEN_GARDEN) {
        app->ShowGameSelector();
    } else {
        app->KillBoard();
        app->ShowGameSelectorQuickPlay(false);
    }
}
