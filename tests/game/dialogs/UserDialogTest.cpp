// The profile dialogs: the list's rows and selection, create, rename, delete and switch through
// their buttons and taps, the create row coming and going at five profiles, the deletion of the
// current and of the only profile, and the name field's limits, clean-up and errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ios/AppController.h"
#include "game/app/DialogIds.h"
#include "game/app/ProfileMgr.h"
#include "game/dialogs/TurvEditWidget.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/dialogs/UserDialog.h"
#include "game/effects/ZelStringFile.h"
#include "platform/TextField.h"
#include "tests/game/dialogs/DialogFixture.h"

namespace {

// Checks the profile list and name dialogs by acting on a live app: profiles go into the manager's
// map, the app opens a dialog, and row clicks and button ids are sent to it. Results are read back
// from places that must agree: the list's rows, the manager's map and the app's current profile.
// The rows reflect the map as the dialog opens, so profiles have to be set up before Open. Dialogs
// are looked up by id after a press, since a press can close one and open another.
const KovaString kCreateRow = L"New player";

class UserDialogTest : public DialogFixture {
protected:
    UserDialogTest()
    {
        // The current-profile pointer comes from the manager, so it is dropped before the map it
        // was looked up in is emptied.
        mApp->mPlayerInfo = nullptr;
        mApp->mProfileMgr->mProfileMap.clear();
        // The generated bundle's string table, as the game loads it.
        ZelStringListLoad(
            (testsupport::GeneratedBundleDir() + "en.lproj/properties/480x320/TurvStrings.txt")
                .c_str());
    }
    // The profiles, and the one of that name made current (none for an empty name).
    void Profiles(const std::vector<std::string>& names, const std::string& current)
    {
        // ASSERT_NE returns only from this helper, not from the calling test, so a failed add
        // skips the rest here, including the choice of the current profile.
        for (const std::string& name : names)
            ASSERT_NE(mApp->mProfileMgr->AddProfile(name), nullptr) << name;
        mApp->mPlayerInfo = current.empty() ? nullptr : mApp->mProfileMgr->GetProfile(current);
    }
    UserDialog* Open()
    {
        mApp->DoUserDialog();
        return dynamic_cast<UserDialog*>(mApp->GetDialog(DIALOG_PROFILES));
    }
    // Creating and renaming use the same dialog class under different ids, 30 and 32, so the id
    // tells which one is meant.
    NewUserDialog* NameDialog(int id) { return dynamic_cast<NewUserDialog*>(mApp->GetDialog(id)); }
    static std::vector<KovaString> Rows(UserDialog* d) { return d->mUserList->mLines; }
    // No current profile reads as an empty string, which lets tests compare names without a null
    // check.
    std::string Current() const { return mApp->mPlayerInfo ? mApp->mPlayerInfo->mName : ""; }
};

TEST_F(UserDialogTest, TheRowsListTheCurrentProfileFirstAndACreateRowBelowFive)
{
    struct Case {
        std::vector<std::string> profiles;
        std::string current;
        std::vector<KovaString> rows;
        int selected;
    };
    // The third case fixes the order as one that ignores case: by character code E would come
    // before b. It also has five profiles and so no create row. In the first, B leaves its sorted
    // place for row 0 and is selected; without a current profile the selection is -1.
    const Case cases[] = {
        {{"A", "B", "C"}, "B", {L"B", L"A", L"C", kCreateRow}, 0},
        {{"cy", "Al", "bob"}, "", {L"Al", L"bob", L"cy", kCreateRow}, -1},
        {{"E", "d", "C", "b", "A"}, "C", {L"C", L"A", L"b", L"d", L"E"}, 0},
        {{}, "", {kCreateRow}, -1},
    };
    for (const Case& c : cases) {
        // The last case's dialog is removed first, so the one checked below was built from this
        // case's profiles.
        mApp->KillDialog(DIALOG_PROFILES);
        mApp->mProfileMgr->mProfileMap.clear();
        Profiles(c.profiles, c.current);
        UserDialog* d = Open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Rows(d), c.rows) << c.current;
        EXPECT_EQ(d->mUserList->mSelectIdx, c.selected);
        EXPECT_EQ(d->mNumUsers, int(c.profiles.size()));
        EXPECT_EQ(d->mHeaderText, L"Who are you?");
    }
}

TEST_F(UserDialogTest, TheListIsLaidOutAboveRenameAndDeleteOverOkAndCancel)
{
    Profiles({"Ada"}, "Ada");
    UserDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->mTallBottom);
    EXPECT_FALSE(d->mVerticalCenterText);
    EXPECT_EQ(d->mUserList->mX, d->GetLeft() + 30);
    EXPECT_EQ(d->mUserList->mWidth, d->GetWidth() - 60);
    EXPECT_EQ(d->mUserList->mItemHeight, Kova::InvertAndScale(24));
    EXPECT_EQ(d->mUserList->mJustify, 1);
    // Rename must sit over the left button and Delete over the right one, with equal size and 3
    // pixels between them.
    for (auto [button, under] : {std::pair{d->mRenameButton, d->mLeftButton},
                                 std::pair{d->mDeleteButton, d->mRightButton}}) {
        // A dialog can be without these buttons, as the name dialog is, so the pointer is checked
        // before use.
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(button->mX, under->mX);
        EXPECT_EQ(button->mWidth, under->mWidth);
        EXPECT_EQ(button->mHeight, under->mHeight);
        EXPECT_EQ(button->mY + button->mHeight, under->mY - 3);
        EXPECT_EQ(button->mParent, d);
    }
    // Wide enough for twelve M of the header font (6 pixels each here) between the frame sides.
    EXPECT_GE(d->mWidth, 30 + 72 + 32);
}

TEST_F(UserDialogTest, SwitchingByOkOrADoubleTapAndCancelKeepingTheCurrentProfile)
{
    Profiles({"Ada", "Bo", "Cy"}, "Bo");
    UserDialog* d = Open();
    // With Bo current the rows are Bo, Ada, Cy and the create row, so row 2 is Cy. The last
    // argument is the number of taps: 1 only selects, 2 also confirms.
    d->ListClicked(0, 2, 1); // Cy
    EXPECT_EQ(d->GetSelName(), L"Cy");
    d->ButtonDepress(Kova::Dialog::ID_CANCEL);
    EXPECT_EQ(Current(), "Bo");
    EXPECT_EQ(mApp->GetDialog(DIALOG_PROFILES), nullptr);

    d = Open();
    d->ListClicked(0, 2, 1);
    d->ButtonDepress(Kova::Dialog::ID_OK);
    EXPECT_EQ(Current(), "Cy");
    EXPECT_EQ(mApp->GetDialog(DIALOG_PROFILES), nullptr);

    // Reopening puts the new current profile first: Cy, Ada, Bo.
    d = Open();
    EXPECT_EQ(Rows(d)[0], L"Cy");
    d->ListClicked(0, 1, 2); // a double tap on Ada
    EXPECT_EQ(Current(), "Ada");
    EXPECT_EQ(mApp->GetDialog(DIALOG_PROFILES), nullptr);
}

TEST_F(UserDialogTest, TheCreateRowOpensTheNewProfileDialogWhateverWasSelected)
{
    Profiles({"Ada", "Bo"}, "Ada");
    UserDialog* d = Open();
    // Two profiles fill rows 0 and 1, so row 2 is the create row.
    d->ListClicked(0, 2, 1);
    EXPECT_EQ(d->mUserList->mSelectIdx, 0) << "the create row is never selected";
    NewUserDialog* name = NameDialog(30);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->mHeaderText, L"New player");
    EXPECT_EQ(name->mX, mApp->mWidth / 2 - name->mWidth / 2);
    EXPECT_EQ(name->mY, Kova::InvertAndScale(20));
    name->SetName(L"Cy");
    // The button id is 2000 plus the dialog's id, here 30, and means yes; 3000 plus the id means
    // no, as in the delete test.
    mApp->ButtonDepress(2030);
    // Making a profile also makes it current and closes the list under the name dialog.
    EXPECT_EQ(Current(), "Cy");
    EXPECT_EQ(mApp->GetDialog(DIALOG_PROFILES), nullptr);
    EXPECT_EQ(mApp->GetDialog(DIALOG_NEW_PROFILE), nullptr);
    EXPECT_NE(mApp->mProfileMgr->GetProfile("Cy"), nullptr);
}

TEST_F(UserDialogTest, RenameAndDeleteButtonsActOnTheSelectedProfile)
{
    Profiles({"Ada", "Bo", "Cy"}, "Ada");
    UserDialog* d = Open();
    d->ListClicked(0, 1, 1); // Bo
    d->ButtonDepress(UserDialog::RENAME_BUTTON_ID);
    NewUserDialog* rename = NameDialog(32);
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->mHeaderText, L"Rename player");
    EXPECT_EQ(rename->GetName(), L"Bo");
    rename->SetName(L"Dee");
    mApp->ButtonDepress(2032);
    EXPECT_EQ(mApp->GetDialog(DIALOG_RENAME_PROFILE), nullptr);
    // A renamed profile keeps its row: sorted anew, Dee would come after Cy.
    EXPECT_EQ(Rows(d), (std::vector<KovaString>{L"Ada", L"Dee", L"Cy", kCreateRow}));
    EXPECT_EQ(mApp->mProfileMgr->GetProfile("Bo"), nullptr);
    EXPECT_NE(mApp->mProfileMgr->GetProfile("Dee"), nullptr);
    EXPECT_EQ(Current(), "Ada");

    // The list dialog is still open with row 1 selected, so Delete now means Dee.
    d->ButtonDepress(UserDialog::DELETE_BUTTON_ID);
    Kova::Dialog* confirm = mApp->GetDialog(DIALOG_DELETE_PROFILE);
    ASSERT_NE(confirm, nullptr);
    EXPECT_NE(confirm->mLinesText.find(L"Dee"), KovaString::npos);
    mApp->ButtonDepress(3031); // no
    EXPECT_NE(mApp->mProfileMgr->GetProfile("Dee"), nullptr);
    d->ButtonDepress(UserDialog::DELETE_BUTTON_ID);
    mApp->ButtonDepress(2031);
    EXPECT_EQ(mApp->mProfileMgr->GetProfile("Dee"), nullptr);
    EXPECT_EQ(Rows(d), (std::vector<KovaString>{L"Ada", L"Cy", kCreateRow}));
    EXPECT_EQ(d->mUserList->mSelectIdx, 0) << "the row above the deleted one";
    EXPECT_EQ(d->mNumUsers, 2);
    EXPECT_EQ(Current(), "Ada");

    // With the create row selected, or nothing, neither button does anything.
    d->mUserList->SetSelect(2);
    EXPECT_EQ(d->GetSelName(), L"");
    d->mUserList->SetSelect(-1);
    for (int id : {int(UserDialog::RENAME_BUTTON_ID), int(UserDialog::DELETE_BUTTON_ID)})
        d->ButtonDepress(id);
    EXPECT_EQ(mApp->GetDialog(DIALOG_DELETE_PROFILE), nullptr);
    EXPECT_EQ(mApp->GetDialog(DIALOG_RENAME_PROFILE), nullptr);
}

TEST_F(UserDialogTest, DeletingOneOfFiveBringsTheCreateRowBack)
{
    Profiles({"A", "B", "C", "D", "E"}, "C");
    UserDialog* d = Open();
    EXPECT_EQ(d->mUserList->GetLineCount(), 5);
    // Nothing was clicked: C is current and so already selected in row 0.
    d->ButtonDepress(UserDialog::DELETE_BUTTON_ID);
    mApp->ButtonDepress(2031);
    // The current profile went: the row that moved up to its place is selected and current.
    EXPECT_EQ(Rows(d), (std::vector<KovaString>{L"A", L"B", L"D", L"E", kCreateRow}));
    EXPECT_EQ(d->GetSelName(), L"A");
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(d->mNumUsers, 4);
}

TEST_F(UserDialogTest, DeletingTheOnlyProfileLeavesTheCreateRowAndAsksForANewOne)
{
    Profiles({"Solo"}, "Solo");
    UserDialog* d = Open();
    d->ButtonDepress(UserDialog::DELETE_BUTTON_ID);
    mApp->ButtonDepress(2031);
    EXPECT_EQ(Rows(d), std::vector<KovaString>{kCreateRow});
    // The create row is the only one left and cannot be selected, so there is no selection instead
    // of row 0.
    EXPECT_EQ(d->mUserList->mSelectIdx, -1);
    EXPECT_EQ(d->mNumUsers, 0);
    EXPECT_EQ(mApp->mPlayerInfo, nullptr);
    EXPECT_NE(NameDialog(30), nullptr);
}

TEST_F(UserDialogTest, NameErrorsForAnEmptyOrTakenName)
{
    Profiles({"Ada"}, "Ada");
    mApp->DoCreateUserDialog();
    // Blanks alone are cleaned away, so this counts as an empty name.
    NameDialog(30)->SetName(L"   ");
    mApp->ButtonDepress(2030); // empty with a current profile: only closes
    EXPECT_EQ(mApp->GetDialog(DIALOG_NEW_PROFILE), nullptr);
    EXPECT_EQ(mApp->GetDialog(DIALOG_NEW_PROFILE_NAME_ERROR), nullptr);

    mApp->DoCreateUserDialog();
    // Names that differ only in case clash, so ADA is refused next to Ada.
    NameDialog(30)->SetName(L"ADA");
    mApp->ButtonDepress(2030);
    Kova::Dialog* clash = mApp->GetDialog(DIALOG_NEW_PROFILE_NAME_ERROR);
    ASSERT_NE(clash, nullptr);
    EXPECT_EQ(clash->mHeaderText, L"Name taken");
    // Closes the error dialog only: the name dialog stays open beneath and gets the focus back,
    // ready for another try.
    mApp->ButtonDepress(2033);
    EXPECT_EQ(mApp->GetDialog(DIALOG_NEW_PROFILE_NAME_ERROR), nullptr);
    ASSERT_NE(NameDialog(30), nullptr);
    EXPECT_EQ(mApp->mWidgetManager->mFocusWidget, NameDialog(30)->mNameWidget);
    mApp->KillDialog(DIALOG_NEW_PROFILE);

    // With no current profile to fall back on, an empty name is an error rather than a way to
    // close the dialog.
    mApp->mPlayerInfo = nullptr;
    mApp->mProfileMgr->mProfileMap.clear();
    mApp->DoCreateUserDialog();
    mApp->ButtonDepress(2030); // no name and no profile
    Kova::Dialog* empty = mApp->GetDialog(DIALOG_NEW_PROFILE_NAME_ERROR);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->mHeaderText, L"Enter your name:");
    EXPECT_NE(NameDialog(30), nullptr);
}

TEST_F(UserDialogTest, TheNameIsCleanedOfLeadingDoubledAndTrailingBlanks)
{
    mApp->DoCreateUserDialog();
    NewUserDialog* d = NameDialog(30);
    ASSERT_NE(d, nullptr);
    struct Case {
        const wchar_t* typed;
        const wchar_t* name;
    };
    // Runs of blanks shrink to one and those at the ends go. Only blanks are treated so: the tab
    // in the middle stays here, although AllowChar below refuses it as typed input.
    const Case cases[] = {
        {L"  Ada  Lee ", L"Ada Lee"},
        {L"     ", L""},
        {L"Bo ", L"Bo"},
        {L"Bo  ", L"Bo"},
        {L" x", L"x"},
        {L"", L""},
        {L"A\tB", L"A\tB"},
        {L"Cy   Do", L"Cy Do"},
    };
    for (const Case& c : cases) {
        d->SetName(c.typed);
        EXPECT_EQ(d->GetName(), c.name) << '"' << Kova::WStringToString(c.typed) << '"';
    }
    struct Char {
        wchar_t c;
        bool allowed;
    };
    for (const Char& c : {Char{L'a', true}, Char{L'Z', true}, Char{L'7', true}, Char{L' ', true},
                          Char{L'/', false}, Char{L'.', false}, Char{L'\\', false},
                          Char{L'-', false}, Char{L'\t', false}, Char{L'\0', false}})
        EXPECT_EQ(d->AllowChar(0, c.c), c.allowed) << int(c.c);
    EXPECT_EQ(d->mNameWidget->mMaxChars, 11);
    EXPECT_TRUE(d->mNameWidget->mReturnKeyAlwaysEnabled);
    EXPECT_EQ(d->mNameWidget->mAutoCapitalizationType, Kova::AUTO_CAPITALIZATION_WORDS);
    // No buttons: the line says how the name is confirmed.
    EXPECT_EQ(d->mLinesText, L"Type, then press Return.");
    EXPECT_EQ(d->mLeftButton, nullptr);
}

TEST_F(UserDialogTest, ANameTypedInTheFieldAndReturnedMakesTheProfile)
{
    // The platform text field is shared by the whole process, so it is reset before and after the
    // test.
    platform::TextField::Shared().Reset();
    // The global points at this local object, so it is set back to null before the object goes out
    // of scope.
    Kova::AppController controller;
    Kova::gAppController = &controller;
    controller.setUpTextField();

    mApp->DoCreateUserDialog();
    NewUserDialog* d = NameDialog(30);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(mApp->mWidgetManager->mFocusWidget, d->mNameWidget);
    ASSERT_TRUE(platform::TextField::Shared().IsFirstResponder());
    // Typed one key at a time: refused characters and those past the eleventh are dropped.
    for (char c : std::string("  Bob/  Smith-Jones"))
        platform::TextField::Shared().TypeText(std::string(1, c));
    // The slash is dropped, which leaves two blanks, Bob, two blanks and Smit: 2 + 3 + 2 + 4 = 11
    // characters. The extra blanks are still there because cleaning comes later, when the name is
    // taken.
    EXPECT_EQ(d->mNameWidget->mText, L"  Bob  Smit");
    platform::TextField::Shared().PressKey("return");
    // Return acts as the yes button, and cleaning turns the field's text into Bob Smit.
    EXPECT_EQ(Current(), "Bob Smit");
    EXPECT_EQ(mApp->GetDialog(DIALOG_NEW_PROFILE), nullptr);

    mApp->mWidgetManager->SetFocus(nullptr);
    Kova::gAppController = nullptr;
    platform::TextField::Shared().Reset();
}

} // namespace
