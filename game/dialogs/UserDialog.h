// The least forms of the profile dialogs that the application's dialog table needs: the profile
// list's selected name and the new-profile and rename dialogs' name.
#pragma once

#include "game/dialogs/TurvDialog.h"

// The profile list: the selected profile's name.
class UserDialog : public TurvDialog {
public:
    explicit UserDialog(TurvApp* app);

    KovaString GetSelName() const { return mSelName; }
    void SetSelName(const KovaString& name) { mSelName = name; }
    void FinishRenameUser(const KovaString& name) { mSelName = name; }
    void FinishDeleteUser() { mSelName.clear(); }

    KovaString mSelName;
};

// The new-profile and rename dialogs: one name field.
class NewUserDialog : public TurvDialog {
public:
    NewUserDialog(TurvApp* app, bool isRename);

    KovaString GetName() const { return mName; }
    void SetName(const KovaString& name) { mName = name; }

    bool mIsRename;
    KovaString mName;
};
