// The game's dialog box and the least forms of the profile dialogs.
#include "game/dialogs/TurvDialog.h"

#include <algorithm>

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
