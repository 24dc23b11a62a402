// The developer level dialog: the code it starts with, the codes it reads and refuses, and the
// characters its field takes.
#include <gtest/gtest.h>

#include "game/app/DialogIds.h"
#include "game/app/TurvApp.h"
#include "game/dialogs/CheatDialog.h"
#include "game/dialogs/TurvEditWidget.h"
#include "game/dialogs/TurvStoneButton.h"
#include "tests/game/dialogs/DialogFixture.h"

namespace {

class CheatDialogTest : public DialogFixture {
protected:
    CheatDialog* Open()
    {
        mApp->DoCheatDialog();
        return dynamic_cast<CheatDialog*>(mApp->GetDialog(DIALOG_DEVELOPER_LEVEL));
    }
};

TEST_F(CheatDialogTest, TheFieldStartsWithTheCurrentModeOrStage)
{
    struct Case {
        int mode, level, finished;
        const wchar_t* code;
    };
    const KovaString stage = TurvApp::GetStageString(24); // "3-4" in the string table
    const Case cases[] = {{12, 5, 0, L"C12"}, {0, 24, 1, L"F"}, {0, 24, 0, L""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        mApp->mGameMode = GameMode(c.mode);
        mProfile.mLevel = c.level;
        mProfile.mFinishedAdventure = c.finished;
        CheatDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->mLevelEditWidget->mText, c.mode ? KovaString(c.code) : c.code + stage);
        EXPECT_EQ(dialog->mLevelEditWidget->mParent, dialog);
        EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, dialog->mLevelEditWidget);
        EXPECT_FALSE(dialog->mVerticalCenterText);
        EXPECT_NE(dialog->mRightButton, nullptr);
        mApp->KillDialog(DIALOG_DEVELOPER_LEVEL);
    }
}

TEST_F(CheatDialogTest, TheFieldLiesInTheDialogAboveTheButtons)
{
    // Opened at the size it works out for itself, not at its shorter preferred height, which
    // put the field above the frame; the field sits in the room left above the button row.
    CheatDialog alone(mApp.get());
    CheatDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->mWidth, alone.mWidth);
    EXPECT_EQ(dialog->mHeight, alone.mHeight);
    const TurvEditWidget* field = dialog->mLevelEditWidget;
    ASSERT_NE(dialog->mLeftButton, nullptr);
    EXPECT_GT(field->mY, dialog->mContentInsets.mTop);
    EXPECT_LE(field->mY + field->mHeight, dialog->mLeftButton->mY);
    EXPECT_GE(field->mX, 0);
    EXPECT_LE(field->mX + field->mWidth, dialog->mWidth);
}

TEST_F(CheatDialogTest, CodesSetTheModeOrTheLevel)
{
    struct Case {
        const wchar_t* code;
        bool applied;
        int mode, level, finished;
    };
    // Before each code: mode 7, level 9, adventure not finished twice over.
    const Case cases[] = {
        {L"C200", true, 121, 9, 2},
        {L"c-5", true, 0, 9, 2},
        {L"C17", true, 17, 9, 2},
        {L"F3-4", true, 0, 24, 1},
        {L"f12", true, 0, 12, 1},
        {L"3-4", true, 0, 24, 0},
        {L"12abc", true, 0, 12, 0},
        {L"7-", true, 0, 7, 0},
        {L"F0", false, 7, 9, 2},
        {L"0", false, 7, 9, 2},
        {L"1-0", false, 7, 9, 2},
        {L"C", false, 7, 9, 2},
        {L"", false, 7, 9, 2},
        {L"-", false, 7, 9, 2},
        {L"5-10", true, 0, 50, 0},
        {L"F50", true, 0, 50, 1},
        {L"1", true, 0, 1, 0},
        {L"C71", true, 71, 9, 2},
        // Beyond the adventure's 50 levels, and the unused mode 70: refused, nothing saved.
        {L"99", false, 7, 9, 2},
        {L"9-9", false, 7, 9, 2},
        {L"6-1", false, 7, 9, 2},
        {L"F51", false, 7, 9, 2},
        {L"2147483647", false, 7, 9, 2},
        {L"99999999999", false, 7, 9, 2},
        {L"C70", false, 7, 9, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        mApp->mGameMode = GAMEMODE_SURVIVAL_HARD_STAGE_2;
        mProfile.mLevel = 9;
        mProfile.mFinishedAdventure = 2;
        CheatDialog* dialog = Open();
        dialog->mLevelEditWidget->mText = c.code;
        EXPECT_EQ(dialog->ApplyCheat(), c.applied);
        EXPECT_EQ(mApp->mGameMode, c.mode);
        EXPECT_EQ(mProfile.mLevel, c.level);
        EXPECT_EQ(mProfile.mFinishedAdventure, c.finished);
        EXPECT_EQ(mApp->GetDialog(DIALOG_DEVELOPER_LEVEL_ERROR) != nullptr, !c.applied);
        mApp->KillDialog(DIALOG_DEVELOPER_LEVEL_ERROR);
        mApp->KillDialog(DIALOG_DEVELOPER_LEVEL);
    }
}

TEST_F(CheatDialogTest, TheAnswersReachTheApplication)
{
    Playing(0, 3);
    CheatDialog* dialog = Open();
    Board* before = mApp->mBoard;
    dialog->mLevelEditWidget->mText = L"0";
    // Return in the field is the OK button: a refused code leaves the dialog open.
    dialog->EditWidgetText(0, dialog->mLevelEditWidget->mText);
    EXPECT_EQ(mApp->GetDialog(DIALOG_DEVELOPER_LEVEL), dialog);
    ASSERT_NE(mApp->GetDialog(DIALOG_DEVELOPER_LEVEL_ERROR), nullptr);
    mApp->ButtonDepress(2036);
    EXPECT_EQ(mApp->GetDialog(DIALOG_DEVELOPER_LEVEL_ERROR), nullptr);

    dialog->mLevelEditWidget->mText = L"2-1";
    mApp->ButtonDepress(2035);
    EXPECT_EQ(mApp->GetDialog(DIALOG_DEVELOPER_LEVEL), nullptr);
    EXPECT_EQ(mProfile.mLevel, 11);
    EXPECT_EQ(mApp->mBoardResult, BOARDRESULT_NONE); // handed to the new board, then cleared
    EXPECT_NE(mApp->mBoard, before);

    dialog = Open();
    dialog->mLevelEditWidget->mText = L"5";
    mApp->ButtonDepress(3035); // cancel
    EXPECT_EQ(mApp->GetDialog(DIALOG_DEVELOPER_LEVEL), nullptr);
    EXPECT_EQ(mProfile.mLevel, 11);
}

TEST_F(CheatDialogTest, TheFieldTakesOnlyCodeCharactersUpToTwelve)
{
    CheatDialog* dialog = Open();
    for (wchar_t c : KovaString(L"0123456789-cCfF"))
        EXPECT_TRUE(dialog->AllowChar(0, c)) << char(c);
    for (wchar_t c : KovaString(L"aBx +.%"))
        EXPECT_FALSE(dialog->AllowChar(0, c)) << char(c);
    EXPECT_EQ(dialog->mLevelEditWidget->mMaxChars, 12);
}

} // namespace
