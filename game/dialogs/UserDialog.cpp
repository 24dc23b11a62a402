// The profile list: its rows from the profile store, its buttons over OK and Cancel, and the
// changes the application makes to it after a rename or a deletion.
#include "game/dialogs/UserDialog.h"

#include <algorithm>

#include "framework/graphics/Image.h"
#include "framework/text/Font.h"
#include "game/app/LayoutConstants.h"
#include "game/app/PlayerInfo.h"
#include "game/app/ProfileMgr.h"
#include "game/app/TurvApp.h"
#include "game/app/TurvCommon.h"
#include "game/dialogs/TurvStoneButton.h"
#include "game/effects/ZelStringFile.h"
#include "game/res/Resources.h"

namespace {

// Fills a list with profile names and turns clicks on it and on the buttons into calls on the
// application. Profile rows come first and the create row last, so mNumUsers is both the number of
// profiles and the index of the create row, and the selection code tests against it. The list is
// filled only once, in the constructor, so a rename or deletion has to be followed by
// FinishRenameUser or FinishDeleteUser while the affected row is still selected.
int WidthOf(Kova::Image* image) { return image ? image->GetWidth() : 0; }
int TextWidth(Kova::Font* font, const KovaString& text)
{
    return font ? font->StringWidth(text) : 0;
}

} // namespace

UserDialog::UserDialog(TurvApp* app)
    : TurvDialog(app, nullptr, 29, true, L"[WHO_ARE_YOU]", L"", L"", BUTTONS_OK_CANCEL)
{
    mVerticalCenterText = false;
    mUserList = new Kova::ListWidget(0, Kova::FONT_DIDEDORIZAZEV14, this);
    mUserList->SetColors(gUserListWidgetColors, 5);
    mUserList->mJustify = 1;
    mUserList->mItemHeight = Kova::InvertAndScale(24);
    mRenameButton = MakeButton(RENAME_BUTTON_ID, this, L"[RENAME_BUTTON]");
    mDeleteButton = MakeButton(DELETE_BUTTON_ID, this, L"[DELETE_BUTTON]");

    std::string current;
    if (app && app->mPlayerInfo) {
        current = app->mPlayerInfo->mName;
        mUserList->AddLine(Kova::StringToWString(current), false);
        mUserList->SetSelect(0);
        ++mNumUsers;
    }
    // The current profile already has row 0, so the name test leaves it out here. Profiles beyond
    // five are still listed; the limit only decides about the create row.
    if (app && app->mProfileMgr)
        for (const auto& [name, profile] : app->mProfileMgr->mProfileMap)
            if (name != current || !app->mPlayerInfo) {
                mUserList->AddLine(Kova::StringToWString(name), false);
                ++mNumUsers;
            }
    if (mNumUsers < kMaxListedProfiles)
        AddCreateRow();
    mTallBottom = true;

    Kova::Font* font = Kova::FONT_VAVOZAVEVEVADED15;
    const int nameWidth = std::max(TextWidth(font, L"MMMMMMMMMMMM"),
                                   TextWidth(font, ZelStringTranslate(L"[CREATE_NEW_USER]")));
    // Gives both buttons the widths of OK and Cancel, which the sum below needs; until now they
    // are 0 wide. Their positions are provisional, because CalcSize leads to Resize, which places
    // them again.
    LayoutButtons(Kova::InvertAndScale(-3));
    const int frame = WidthOf(Kova::IMAGE_DIALOG_TOPLEFT) + WidthOf(Kova::IMAGE_DIALOG_TOPRIGHT);
    const int buttonWidth =
        frame + mRenameButton->mWidth + Kova::InvertAndScale(5) + mDeleteButton->mWidth;
    // This reaches UserDialog's own Resize, so the list and both buttons must exist by now, and
    // mTallBottom must be set.
    CalcSize(Kova::InvertAndScale(150), Kova::InvertAndScale(180),
             frame + std::max(nameWidth, buttonWidth));
    if (app && app->mLanguage == "ja")
        SetDialogTextOffsetY(5, 10);
}

UserDialog::~UserDialog()
{
    DeleteChild(mUserList);
    DeleteChild(mDeleteButton);
    DeleteChild(mRenameButton);
}

void UserDialog::AddCreateRow()
{
    mUserList->AddLine(ZelStringTranslate(L"[CREATE_NEW_USER]"), false);
}

void UserDialog::AddedToManager(Kova::WidgetManager* manager)
{
    TurvDialog::AddedToManager(manager);
    AddWidget(mUserList);
    AddWidget(mDeleteButton);
    AddWidget(mRenameButton);
}

void UserDialog::RemovedFromManager(Kova::WidgetManager* manager)
{
    TurvDialog::RemovedFromManager(manager);
    RemoveWidget(mUserList);
    RemoveWidget(mDeleteButton);
    RemoveWidget(mRenameButton);
}

int UserDialog::GetPreferredHeight(int width)
{
    return Kova::Dialog::GetPreferredHeight(width) + Kova::InvertAndScale(190);
}

void UserDialog::Resize(int x, int y, int width, int height)
{
    TurvDialog::Resize(x, y, width, height);
    // Five rows of 24 take 120 of the 130 units, before scaling.
    mUserList->Resize(GetLeft() + 30, GetTop() + Kova::InvertAndScale(-20), GetWidth() - 60,
                      Kova::InvertAndScale(130));
    LayoutButtons(3);
}

void UserDialog::LayoutButtons(int gap)
{
    // Reads the bounds of OK and Cancel, so TurvDialog::Resize must have placed them first. With
    // OK at y 300 and 40 high, a gap of 3 puts the rename button at 257.
    const std::pair<TurvStoneButton*, TurvStoneButton*> pairs[] = {{mRenameButton, mLeftButton},
                                                                   {mDeleteButton, mRightButton}};
    for (const auto& [button, under] : pairs)
        if (button && under)
            button->Resize(under->mX, under->mY - gap - under->mHeight, under->mWidth,
                           under->mHeight);
}

void UserDialog::ButtonDepress(int id)
{
    TurvDialog::ButtonDepress(id);
    const KovaString name = GetSelName();
    if (name.empty() || !mApp)
        return;
    if (id == RENAME_BUTTON_ID)
        mApp->DoRenameUserDialog(name);
    else if (id == DELETE_BUTTON_ID)
        mApp->DoConfirmDeleteUserDialog(name);
}

void UserDialog::ListClicked(int, int index, int clickCount)
{
    // With three profiles, rows 0 to 2 are names and row 3 creates one. A single click is enough
    // there, and the earlier selection stays.
    if (index == mNumUsers) {
        if (mApp)
            mApp->DoCreateUserDialog();
        return;
    }
    mUserList->SetSelect(index);
    if (clickCount == 2 && mApp)
        mApp->FinishUserDialog(true);
}

KovaString UserDialog::GetSelName()
{
    const int selected = mUserList->mSelectIdx;
    if (selected < 0 || selected >= mNumUsers)
        return KovaString();
    return mUserList->GetStringAt(selected);
}

void UserDialog::SetSelName(const KovaString& name)
{
    // The upper bound keeps a name that equals the create row's label from selecting that row.
    const int row = mUserList->GetLineIdx(name);
    if (row >= 0 && row < mNumUsers)
        mUserList->SetSelect(row);
}

void UserDialog::FinishRenameUser(const KovaString& name)
{
    const int selected = mUserList->mSelectIdx;
    if (selected >= 0 && selected < mNumUsers)
        mUserList->SetLine(selected, name);
}

void UserDialog::FinishDeleteUser()
{
    const int selected = mUserList->mSelectIdx;
    if (selected < 0 || selected >= mNumUsers)
        return;
    mUserList->RemoveLine(selected);
    // A single line left over is the create row, which must not become the selected profile.
    if (mUserList->GetLineCount() > 1)
        mUserList->SetSelect(std::max(selected - 1, 0));
    --mNumUsers;
    // The create row was absent at five profiles and returns at four; below that it is already
    // there. Deleting row 2 of five selects row 1 and puts the create row at index 4, equal to
    // mNumUsers again.
    if (mNumUsers == kMaxListedProfiles - 1)
        AddCreateRow();
}
