// The least profile dialogs: OK and cancel over a name.
#include "game/dialogs/UserDialog.h"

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
