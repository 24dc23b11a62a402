// The continue dialog over a loaded battle and the game-over dialog of a lost level: their texts
// by mode, their layout, and where each of their buttons leads.
#include <gtest/gtest.h>

#include <fstream>

#include "framework/ios/PlatformServices.h"
#include "framework/util/Common.h"
#include "game/app/DialogIds.h"
#include "game/app/TurvCommon.h"
#include "game/dialogs/ContinueDialog.h"
#include "game/dialogs/GameOverDialog.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/effects/ZelStringFile.h"
#include "game/menus/GameSelector.h"
#include "tests/game/dialogs/DialogFixture.h"

namespace {

// Each test puts a board up with Playing, opens one of the two dialogs over it, presses buttons by
// id and reads the result from the app: which dialogs are left, whether there is a board, where
// the selector stands. The save file counts only by being there or not.
class ContinueAndGameOverTest : public DialogFixture {
protected:
    // Gives null when no dialog has that id or it is of another class. The board has to exist
    // first, since the dialog opens over it.
    ContinueDialog* OpenContinue(int mode)
    {
        Playing(mode, 5, 1);
        mApp->DoContinueDialog();
        return dynamic_cast<ContinueDialog*>(mApp->GetDialog(DIALOG_CONTINUE));
    }
    // The name follows the app's current mode, so ask for it only after OpenContinue has set that
    // mode up.
    std::string SaveFile() { return GetSavedGameName(mApp->mGameMode, 7); }
    void WriteSave()
    {
        // An ofstream creates no folders: without this the open would fail silently and no file
        // would appear.
        Kova::MkDir(Kova::GetDocumentsDir() + "userdata");
        // The unnamed stream closes at the end of the statement, so the file is complete before a
        // button is pressed.
        std::ofstream(SaveFile()) << "battle";
    }
};

TEST_F(ContinueAndGameOverTest, TheContinueDialogOffersRestartOrANewGameByMode)
{
    struct Case {
        int mode;
        const wchar_t* lines;
        const wchar_t* second;
    };
    // Two modes for each wording; the adventure, mode 0, is among those that restart a level.
    const Case cases[] = {
        {0, L"[CONTINUE_GAME_OR_RESTART]", L"[RESTART_BUTTON]"},
        {75, L"[CONTINUE_GAME_OR_RESTART]", L"[RESTART_BUTTON]"},
        {3, L"[CONTINUE_GAME]", L"[NEW_GAME_BUTTON]"},
        {20, L"[CONTINUE_GAME]", L"[NEW_GAME_BUTTON]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ContinueDialog* dialog = OpenContinue(c.mode);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->mLinesText, ZelStringTranslate(c.lines));
        EXPECT_EQ(dialog->mContinueButton->mLabel, ZelStringTranslate(L"[CONTINUE_BUTTON]"));
        EXPECT_EQ(dialog->mNewGameButton->mLabel, ZelStringTranslate(c.second));
        EXPECT_EQ(dialog->mLeftButton->mLabel, ZelStringTranslate(L"[DIALOG_BUTTON_CANCEL]"));
        EXPECT_TRUE(dialog->mTallBottom);

        // The two choices side by side above the footer, all three the caps and four tiles
        // wide, the footer centred.
        const int w = 24 + 4 * 16;
        // w is 24 + 64 = 88, so the footer starts 44 left of the dialog's middle.
        TurvStoneButton* footer = dialog->mLeftButton;
        EXPECT_EQ(footer->mWidth, w);
        EXPECT_EQ(footer->mX, dialog->mWidth / 2 - w / 2);
        EXPECT_EQ(dialog->mContinueButton->mY, footer->mY - footer->mHeight - 2);
        EXPECT_EQ(dialog->mNewGameButton->mY, dialog->mContinueButton->mY);
        EXPECT_LT(dialog->mContinueButton->mX + w, dialog->mNewGameButton->mX + w);
        EXPECT_EQ(dialog->mContinueButton->mParent, dialog);
        mApp->KillDialog(DIALOG_CONTINUE);
    }
}

TEST_F(ContinueAndGameOverTest, ContinuingErasesTheSaveUnlessTheLevelIsEnding)
{
    // With 0 the save must be gone afterwards, with 1 it must remain. The file is written anew
    // each round because the first round erases it.
    for (int countdown : {0, 1}) {
        SCOPED_TRACE(countdown);
        ContinueDialog* dialog = OpenContinue(0);
        WriteSave();
        // Set after OpenContinue, which makes the board, and before the press, which acts on the
        // value.
        mApp->mBoard->mLevelEndCountdown = countdown;
        dialog->ButtonDepress(ContinueDialog::CONTINUE_BUTTON_ID);
        EXPECT_EQ(mApp->GetDialog(DIALOG_CONTINUE), nullptr);
        EXPECT_NE(mApp->mBoard, nullptr);
        EXPECT_EQ(mApp->FileExists(SaveFile()), countdown == 1);
        // The press closed the dialog from inside its own handler, so the list is emptied only
        // here, after that handler has returned; dialog is not used again.
        mApp->ProcessSafeDeleteList();
    }
}

TEST_F(ContinueAndGameOverTest, StartingOverAsksFirstAndCancellingLeavesTheSave)
{
    struct Case {
        int mode;
        const wchar_t* header;
        const wchar_t* yes;
        bool toMainPage; // else the quick-play page, without the board
    };
    // Mode 43 shows that wording and destination are separate choices: it asks about a new game as
    // mode 5 does, yet leaves for the main page as mode 0 does.
    const Case cases[] = {
        {0, L"[RESTART_LEVEL_HEADER]", L"[RESTART_BUTTON]", true},
        {43, L"[NEW_GAME_HEADER]", L"[NEW_GAME_BUTTON]", true},
        {5, L"[NEW_GAME_HEADER]", L"[NEW_GAME_BUTTON]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ContinueDialog* dialog = OpenContinue(c.mode);
        dialog->ButtonDepress(ContinueDialog::NEW_GAME_BUTTON_ID);
        auto* confirm = dynamic_cast<TurvDialog*>(mApp->GetDialog(DIALOG_START_OVER));
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->mHeaderText, ZelStringTranslate(c.header));
        EXPECT_EQ(confirm->mLeftButton->mLabel, ZelStringTranslate(c.yes));
        EXPECT_EQ(confirm->mHeaderGap, 30);
        EXPECT_NE(mApp->GetDialog(DIALOG_CONTINUE), nullptr); // stays beneath
        // Answers the question with cancel. The very same continue dialog must survive, as the
        // pointer is used again below.
        mApp->ButtonDepress(3039);
        EXPECT_EQ(mApp->GetDialog(DIALOG_START_OVER), nullptr);
        ASSERT_EQ(mApp->GetDialog(DIALOG_CONTINUE), dialog);

        // Written only now, so the last file check is about the footer button alone.
        WriteSave();
        dialog->ButtonDepress(Kova::Dialog::ID_FOOTER);
        EXPECT_EQ(mApp->GetDialog(DIALOG_CONTINUE), nullptr);
        EXPECT_EQ(mApp->mBoard, nullptr);
        ASSERT_NE(mApp->mGameSelector, nullptr);
        // The selector's x is minus the quick-play origin when it shows that page; for the other
        // modes it must be anything else.
        EXPECT_EQ((mApp->mGameSelector->mX == -Kova::QUICKPLAY_ORIGIN_X), !c.toMainPage);
        EXPECT_TRUE(mApp->FileExists(SaveFile()));
        mApp->ProcessSafeDeleteList();
    }
}

TEST_F(ContinueAndGameOverTest, TheGameOverDialogSitsOnTheBoardAndHidesItsButtons)
{
    for (const wchar_t* lines : {L"", L"Eaten"}) {
        SCOPED_TRACE(lines);
        Board* board = Playing(0);
        // Switched on first, so that finding it off below proves the dialog did it.
        board->mShowShovel = true;
        auto* dialog = new GameOverDialog(lines, false);
        mApp->AddDialog(DIALOG_GAME_OVER, dialog);
        EXPECT_FALSE(board->mShowShovel);
        EXPECT_TRUE(board->mMenuButton->mBtnNoDraw);
        EXPECT_EQ(dialog->mHeaderText, ZelStringTranslate(L"[GAME_OVER]"));
        EXPECT_EQ(dialog->mLeftButton->mLabel, ZelStringTranslate(L"[TRY_AGAIN]"));
        EXPECT_EQ(dialog->mRightButton, nullptr);
        EXPECT_EQ(dialog->mX, (Kova::BOARD_WIDTH - dialog->mWidth) / 2);
        EXPECT_EQ(dialog->mY, (Kova::BOARD_HEIGHT - dialog->mHeight) / 2);
        // Clipping has to be off because the menu button lies outside the dialog's own rectangle.
        EXPECT_FALSE(dialog->mClip);
        // The main-menu button at the board's menu button, outside the dialog.
        TurvStoneButton* menu = dialog->mMenuButton;
        EXPECT_EQ(menu->mParent, dialog);
        // A child's position is relative to its dialog, so the sum gives the place on the board.
        // With the dialog at y 100 the button's own y would be -98.
        EXPECT_EQ(menu->mX + dialog->mX, Kova::Scale(635) - 32);
        EXPECT_EQ(menu->mY + dialog->mY, 2);
        EXPECT_EQ(menu->mWidth, 163);
        EXPECT_EQ(menu->mHeight, 32);
        // Without a body the header starts 15 lower: the content top inset grows.
        EXPECT_EQ(dialog->mContentInsets.mTop, lines[0] ? 15 : 30);
        // Kept now because the dialog must not be read once it is killed.
        const int height = dialog->mHeight;
        mApp->KillDialog(DIALOG_GAME_OVER);
        if (lines[0]) {
            GameOverDialog empty(L"", false);
            GameOverDialog plain(L"", false);
            plain.mContentInsets.mTop = 15;
            // The size is worked out again after the inset is put back to 15, so the two heights
            // differ by the inset alone, 30 - 15 = 15.
            plain.CalcSize(30, 20, 0);
            EXPECT_EQ(empty.mHeight, plain.mHeight + 15);
            // The body must add more height than the 15 it saves on the inset.
            EXPECT_GT(height, empty.mHeight);
        }
        mApp->ProcessSafeDeleteList();
    }
}

TEST_F(ContinueAndGameOverTest, GameOverButtonsTryAgainOrLeave)
{
    struct Case {
        int mode;
        int button;
        bool newBoard;
        bool quickPlayPage;
    };
    // Only trying again gives a new board; the menu button leads to the quick-play page from mode
    // 5 and not from modes 0 and 80.
    const Case cases[] = {
        {0, Kova::Dialog::ID_FOOTER, true, false},
        {0, GameOverDialog::MAIN_MENU_BUTTON_ID, false, false},
        {80, GameOverDialog::MAIN_MENU_BUTTON_ID, false, false},
        {5, GameOverDialog::MAIN_MENU_BUTTON_ID, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.button);
        Board* lost = Playing(c.mode, 5, 1);
        auto* dialog = new GameOverDialog(L"", false);
        mApp->AddDialog(DIALOG_GAME_OVER, dialog);
        dialog->ButtonDepress(99); // no such button: nothing
        ASSERT_EQ(mApp->GetDialog(DIALOG_GAME_OVER), dialog);
        dialog->ButtonDepress(c.button);
        EXPECT_EQ(mApp->GetDialog(DIALOG_GAME_OVER), nullptr);
        EXPECT_EQ(mApp->mBoard != nullptr, c.newBoard);
        // The old pointer is only compared, never followed, since its board may be gone. It holds
        // for a new board and for none.
        EXPECT_NE(mApp->mBoard, lost);
        if (!c.newBoard) {
            ASSERT_NE(mApp->mGameSelector, nullptr);
            EXPECT_EQ((mApp->mGameSelector->mX == -Kova::QUICKPLAY_ORIGIN_X), c.quickPlayPage);
        }
        // Trying again leaves a board behind, which must go before the next case sets up its own.
        mApp->KillBoard();
        mApp->ProcessSafeDeleteList();
    }
}

} // namespace
