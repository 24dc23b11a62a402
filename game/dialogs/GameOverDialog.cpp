// The game-over dialog: centred on the board, with the main-menu button at the board's menu
// button, which it hides together with the shovel.
#include "game/dialogs/GameOverDialog.h"

#include "framework/graphics/Image.h"
#include "game/app/DialogIds.h"
#include "game/app/LayoutConstants.h"
#include "game/app/TurvApp.h"
#include "game/board/Board.h"
#include "game/dialogs/GameButton.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/res/Resources.h"

// Shows the lost level's dialog with a retry button inside it and a main-menu button outside its
// box. The constructor sizes and centres the dialog before placing the outer button, whose
// position is derived from the dialog's own. It also changes the board, hiding the shovel and the
// board's menu button, and nothing here turns them back on: one answer kills the board, the other
// ends the level.
GameOverDialog::GameOverDialog(const KovaString& lines, bool)
    : TurvDialog(gTurvApp, nullptr, 17, true, L"[GAME_OVER]", lines, L"", BUTTONS_FOOTER)
{
    mLeftButton->SetLabel(L"[TRY_AGAIN]");
    // With no text the header gets extra room; the inset is changed before CalcSize so that it
    // enters the size.
    if (lines.empty())
        mContentInsets.mTop += Kova::InvertAndScale(15);
    CalcSize(Kova::InvertAndScale(30), Kova::InvertAndScale(20), 0);
    Resize((Kova::BOARD_WIDTH - mWidth) / 2, (Kova::BOARD_HEIGHT - mHeight) / 2, mWidth, mHeight);
    // The main-menu button lies outside the dialog's rectangle and would be cut off by clipping.
    mClip = false;

    mMenuButton = MakeButton(MAIN_MENU_BUTTON_ID, this, L"[MAIN_MENU_BUTTON]");
    const int screenX = Kova::Scale(635) - Kova::InvertAndScale(32);
    // Children are placed relative to the dialog, so its position is subtracted: with mY at 150
    // the child's y is -148, which is 2 on the screen.
    mMenuButton->Resize(screenX - mX, 2 - mY, Kova::InvertAndScale(163),
                        Kova::IMAGE_BUTTON_LEFT ? Kova::IMAGE_BUTTON_LEFT->GetHeight() : 0);

    if (mApp && mApp->mBoard) {
        mApp->mBoard->mShowShovel = false;
        // mBtnNoDraw also makes GameButton::IsMouseOver answer false, so the hidden button no
        // longer reports a hover under its replacement.
        if (mApp->mBoard->mMenuButton)
            mApp->mBoard->mMenuButton->mBtnNoDraw = true;
    }
}

GameOverDialog::~GameOverDialog() { DeleteChild(mMenuButton); }

void GameOverDialog::AddedToManager(Kova::WidgetManager* manager)
{
    TurvDialog::AddedToManager(manager);
    AddWidget(mMenuButton);
}

void GameOverDialog::RemovedFromManager(Kova::WidgetManager* manager)
{
    TurvDialog::RemovedFromManager(manager);
    RemoveWidget(mMenuButton);
}

void GameOverDialog::ButtonDepress(int id)
{
    TurvApp* app = mApp;
    if (id == MAIN_MENU_BUTTON_ID) {
        app->KillDialog(DIALOG_GAME_OVER);
        app->KillBoard();
        if (app->IsAdventureMode() || app->IsQuickPlayMode())
            app->ShowGameSelector();
        else
            app->ShowGameSelectorQuickPlay(false);
    } else if (id == ID_FOOTER) {
        app->KillDialog(DIALOG_GAME_OVER);
        app->EndLevel();
    }
}
