// The game's dialog box and the least forms of the profile dialogs.
#include "game/dialogs/TurvDialog.h"

#include <algorithm>

#include "game/app/TurvApp.h"
#include "game/board/Board.h"

TurvDialog::TurvDialog(TurvApp* app, Kova::Image* buttonImage, int id, bool isModal,
                       const KovaString& header, const KovaString& lines, const KovaString& footer,
                       int buttonMode)
    : Kova::Dialog(nullptr, buttonImage, id, isModal, header, lines, footer, buttonMode)
    , mApp(app)
{
}

void TurvDialog::CalcSize(int extraX, int extraY, int minWidth)
{
    const int width = std::max(minWidth, mWidth + extraX);
    Resize(mX, mY, width, GetPreferredHeight(width) + extraY);
}

UserDialog::UserDialog(TurvApp* app)
    : TurvDialog(app, nullptr, 29, true, L"", L"", L"", Kova::Dialog::BUTTONS_OK_CANCEL)
{
}

NewUserDialog::NewUserDialog(TurvApp* app, bool isRename)
    : TurvDialog(app, nullptr, isRename ? 32 : 30, true, L"", L"", L"",
                 Kova::Dialog::BUTTONS_OK_CANCEL)
    , mIsRename(isRename)
{
}

void TurvDialog::KeyDown(Kova::KeyCode key)
{
    if (mId == 19 && mApp && mApp->mBoard)
        mApp->mBoard->DoTypingCheck(key);
    if (mId == 3)
        return;
    if (key == Kova::KEYCODE_SPACE || key == Kova::KEYCODE_RETURN || key == 121 || key == 89)
        ButtonDepress(ID_YES);
    else if (mNoButton && (key == Kova::KEYCODE_ESCAPE || key == 110 || key == 78))
        ButtonDepress(ID_NO);
}
