// The dialog table: the dispatcher's answers by button id, the message box's listener and focus,
// the board paused under modal dialogs, and the profile dialogs' outcomes.
#include <gtest/gtest.h>

#include <cstdio>

#include "game/app/DialogIds.h"
#include "game/app/ProfileMgr.h"
#include "game/app/TurvCommon.h"
#include "game/app/TurvMessageBoxListener.h"
#include "game/dialogs/UserDialog.h"
#include "tests/game/board/BoardFixture.h"

namespace {

// Keeps each result in order, so an empty list means that the listener was never told.
struct Listener : TurvMessageBoxListener {
    void TurvMessageBoxDone(int result) override { mResults.push_back(result); }
    std::vector<int> mResults;
};

class DialogOutcomesTest : public BoardFixture {
protected:
    // Closes whatever a test left open, then frees it. This runs before the base fixture is
    // destroyed, while mApp can still be used. Ids without an open dialog do no harm, as
    // KillDialog() just returns false for them.
    ~DialogOutcomesTest() override
    {
        for (int id = 0; id < 62; ++id)
            mApp->KillDialog(id);
        mApp->ProcessSafeDeleteList();
    }
};

// A yes button has the id 2000 plus the dialog's id and gives 1000; a no button has 3000 plus the
// id and gives 1001. So 2049 is the yes of dialog 49 and 3028 the no of dialog 28. Other ids must
// neither close the box nor reach the listener.
TEST_F(DialogOutcomesTest, ButtonIdsMapToTheirDialogsAnswers)
{
    Listener listener;
    struct Case {
        int box;
        int button;
        bool closes;
        std::vector<int> heard;
    };
    // 12049 is the yes of dialog 10049, not of 49.
    const Case cases[] = {
        {49, 2049, true, {1000}}, {28, 3028, true, {1001}}, {49, 102, false, {}},
        {49, 1999, false, {}},    {49, 4049, false, {}},    {49, 12049, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // One listener serves all cases, so the results of the last case are dropped first.
        listener.mResults.clear();
        mApp->TurvMessageBox(c.box, L"header", L"lines", L"yes", L"no", 1, &listener, 0);
        ASSERT_NE(mApp->GetDialog(c.box), nullptr);
        mApp->ButtonDepress(c.button);
        EXPECT_EQ(mApp->GetDialog(c.box) == nullptr, c.closes);
        EXPECT_EQ(listener.mResults, c.heard);
        // A case that does not close its box leaves it open, and the next case may use the same
        // id. The listener is cleared by hand too, since such a box never got an answer.
        mApp->KillDialog(c.box);
        mApp->mMessageBoxListener = nullptr;
    }
    // A dialog without an outcome of its own is closed by either answer.
    mApp->DoDialog(DIALOG_NOT_RECOMMENDED, true, L"[DIALOG_WARNING]", L"", L"", 1);
    // 3016 is the no button of dialog 16. The KillDialog() below returns false because the dialog
    // is already gone.
    mApp->ButtonDepress(3016);
    EXPECT_EQ(mApp->GetDialog(DIALOG_NOT_RECOMMENDED), nullptr);
    EXPECT_FALSE(mApp->KillDialog(DIALOG_NOT_RECOMMENDED));
}

TEST_F(DialogOutcomesTest, TheMessageBoxGivesTheFocusBackToWhoHadIt)
{
    Listener listener;
    // A local widget, so it has to be removed from the manager at the end of the test, before it
    // is destroyed; the manager would otherwise keep a pointer to it.
    Kova::Widget other;
    mApp->mWidgetManager->AddWidget(&other);
    mApp->mWidgetManager->SetFocus(&other);
    mApp->TurvMessageBox(DIALOG_MESSAGE_BOX, L"h", L"l", L"[OK]", nullptr, 3, &listener, 17);
    Kova::Dialog* box = mApp->GetDialog(DIALOG_MESSAGE_BOX);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mHeaderGap, 17);
    EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, box);
    // The yes of dialog 49, the message box. The answer reaches the listener once, and the
    // application then forgets the listener.
    mApp->ButtonDepress(2049);
    EXPECT_EQ(listener.mResults, std::vector<int>{1000});
    EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, &other);
    EXPECT_EQ(mApp->mMessageBoxListener, nullptr);
    mApp->mWidgetManager->RemoveWidget(&other);
}

TEST_F(DialogOutcomesTest, ModalDialogsPauseTheBoardAndThePauseDialogIsReplaced)
{
    Board* board = SetUp(1);
    mApp->DoPauseDialog();
    Kova::Dialog* first = mApp->GetDialog(DIALOG_PAUSE);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(board->mPaused);
    // A second call puts a new dialog in place of the first, so the count stays at one. The old
    // pointer is only compared from here on, not followed.
    mApp->DoPauseDialog();
    EXPECT_NE(mApp->GetDialog(DIALOG_PAUSE), first);
    EXPECT_EQ(mApp->GetDialogCount(), 1);
    // 2019 is the yes of dialog 19, the pause dialog. Closing it resumes the board and hands it
    // the focus.
    mApp->ButtonDepress(2019);
    EXPECT_EQ(mApp->GetDialog(DIALOG_PAUSE), nullptr);
    EXPECT_FALSE(board->mPaused);
    EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, board);

    // The seed-slot offer alone needs no pause; with a second dialog it does.
    mApp->DoDialog(DIALOG_SEED_SLOT_OFFER, true, L"[UPGRADE_DIALOG_BODY]", L"", L"", 1);
    EXPECT_FALSE(mApp->NeedPauseGame());
    EXPECT_FALSE(board->mPaused);
    mApp->DoDialog(DIALOG_NOT_RECOMMENDED, true, L"", L"", L"", 1);
    EXPECT_TRUE(mApp->NeedPauseGame());
    EXPECT_TRUE(board->mPaused);
    // Only the offer is left now, so the pause ends at once: the need for it is judged again when
    // a dialog closes, not just when one opens.
    mApp->KillDialog(DIALOG_NOT_RECOMMENDED);
    EXPECT_FALSE(board->mPaused);
    // The offer is still open, so the next dialog makes two, the same pair that paused the board
    // above. Only the game mode differs.
    mApp->mGameMode = GAMEMODE_CHALLENGE_ZEN_GARDEN;
    mApp->DoDialog(DIALOG_NOT_RECOMMENDED, true, L"", L"", L"", 1);
    EXPECT_FALSE(mApp->NeedPauseGame()); // the Zen garden never pauses for a dialog
}

TEST_F(DialogOutcomesTest, LeavingTheLevelAndTheQuitConfirmation)
{
    SetUp(1);
    mApp->DoConfirmBackToMain();
    ASSERT_NE(mApp->GetDialog(DIALOG_LEAVE_LEVEL), nullptr);
    mApp->ButtonDepress(3022); // cancel
    EXPECT_EQ(mApp->GetDialog(DIALOG_LEAVE_LEVEL), nullptr);
    EXPECT_NE(mApp->mBoard, nullptr);
    // Yes leaves for the menu with the battle saved.
    const std::string saved =
        GetSavedGameName(mApp->mGameMode, static_cast<int>(mApp->mPlayerInfo->mId));
    // Removes a file left from before, so that finding one afterwards proves that this exit wrote
    // it.
    std::remove(saved.c_str());
    mApp->mGameScene = SCENE_PLAYING;
    mApp->DoConfirmBackToMain();
    mApp->ButtonDepress(2022);
    EXPECT_EQ(mApp->mBoard, nullptr);
    FILE* file = std::fopen(saved.c_str(), "rb");
    EXPECT_NE(file, nullptr);
    // EXPECT_NE lets the test go on after a failure, so the file may be null here.
    if (file)
        std::fclose(file);
    std::remove(saved.c_str());
    mApp->ConfirmQuit();
    // The yes of dialog 13 sets a request to close; the application object is still there to be
    // checked.
    mApp->ButtonDepress(2013);
    EXPECT_EQ(mApp->GetDialog(DIALOG_QUIT), nullptr);
    EXPECT_TRUE(mApp->mCloseRequested);
}

class ProfileDialogsTest : public DialogOutcomesTest {
protected:
    // Starts without a current profile, which the first steps of the test depend on.
    ProfileDialogsTest() { mApp->mPlayerInfo = nullptr; }
    // Gives null if the dialog is not open or is of another type. The test uses the result
    // unchecked, so the dialog must be open at each call.
    NewUserDialog* NameDialog(int id) { return dynamic_cast<NewUserDialog*>(mApp->GetDialog(id)); }
};

TEST_F(ProfileDialogsTest, CreatingRenamingAndDeletingProfiles)
{
    // Without any profile the player cannot leave the new-profile dialog.
    mApp->DoCreateUserDialog();
    // The no of dialog 30 is refused: error dialog 33 opens and the new-profile dialog stays.
    // Answering the error with 2033 puts the focus back in the name field.
    mApp->ButtonDepress(3030);
    EXPECT_NE(mApp->GetDialog(DIALOG_NEW_PROFILE_NAME_ERROR), nullptr);
    EXPECT_NE(mApp->GetDialog(DIALOG_NEW_PROFILE), nullptr);
    mApp->ButtonDepress(2033);
    EXPECT_EQ(mApp->GetDialog(DIALOG_NEW_PROFILE_NAME_ERROR), nullptr);
    EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, NameDialog(30)->mNameWidget);

    NameDialog(30)->SetName(L"Ada");
    // Set to something other than adventure, so that the change back made by creating a profile
    // can be seen.
    mApp->mGameMode = GAMEMODE_SURVIVAL_NORMAL_STAGE_5;
    mApp->ButtonDepress(2030);
    ASSERT_NE(mApp->mPlayerInfo, nullptr);
    EXPECT_EQ(mApp->mPlayerInfo->mName, "Ada");
    EXPECT_EQ(mApp->mGameMode, GAMEMODE_ADVENTURE);
    EXPECT_EQ(mApp->GetDialog(DIALOG_NEW_PROFILE), nullptr);

    // The second profile becomes the current one, which the renaming and deleting below rely on.
    mApp->DoCreateUserDialog();
    NameDialog(30)->SetName(L"Bo");
    mApp->ButtonDepress(2030);
    mApp->DoCreateUserDialog();
    NameDialog(30)->SetName(L"aDA"); // taken, whatever the case
    mApp->ButtonDepress(2030);
    EXPECT_NE(mApp->GetDialog(DIALOG_NEW_PROFILE_NAME_ERROR), nullptr);
    EXPECT_NE(mApp->GetDialog(DIALOG_NEW_PROFILE), nullptr);
    // Both are closed without an answer, so no third profile is made.
    mApp->KillDialog(DIALOG_NEW_PROFILE_NAME_ERROR);
    mApp->KillDialog(DIALOG_NEW_PROFILE);

    // Renaming Bo (current) to a name that differs from Ada's only in case is refused.
    mApp->DoUserDialog();
    // This dialog stays open through the steps below, so the test can check that its selection
    // follows the renaming.
    auto* users = dynamic_cast<UserDialog*>(mApp->GetDialog(DIALOG_PROFILES));
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(users->GetSelName(), L"Bo");
    mApp->DoRenameUserDialog(L"Bo");
    NameDialog(32)->SetName(L"ADA");
    mApp->ButtonDepress(2032);
    EXPECT_NE(mApp->GetDialog(DIALOG_RENAME_PROFILE_NAME_ERROR), nullptr);
    // The yes of dialog 34 closes only the error. Rename dialog 32 is still open and takes another
    // name.
    mApp->ButtonDepress(2034);
    NameDialog(32)->SetName(L"Cy");
    mApp->ButtonDepress(2032);
    EXPECT_EQ(mApp->GetDialog(DIALOG_RENAME_PROFILE), nullptr);
    EXPECT_EQ(mApp->mPlayerInfo->mName, "Cy");
    EXPECT_EQ(users->GetSelName(), L"Cy");

    // Deleting the current profile makes another current.
    mApp->DoConfirmDeleteUserDialog(L"Cy");
    EXPECT_GE(mApp->GetDialog(DIALOG_DELETE_PROFILE)->mHeight, 200);
    // The yes of dialog 31 confirms. Ada is the only profile left, so she becomes current.
    mApp->ButtonDepress(2031);
    ASSERT_NE(mApp->mPlayerInfo, nullptr);
    EXPECT_EQ(mApp->mPlayerInfo->mName, "Ada");
    EXPECT_EQ(mApp->mProfileMgr->GetProfile("Cy"), nullptr);

    // Deleting the only one leaves none and asks for a new one.
    users->SetSelName(L"Ada");
    mApp->DoConfirmDeleteUserDialog(L"Ada");
    mApp->ButtonDepress(2031);
    // The state is as at the start of the test: no current profile, and the new-profile dialog
    // open.
    EXPECT_EQ(mApp->mPlayerInfo, nullptr);
    EXPECT_NE(mApp->GetDialog(DIALOG_NEW_PROFILE), nullptr);
    EXPECT_EQ(mApp->mGameMode, GAMEMODE_ADVENTURE);
}

} // namespace
