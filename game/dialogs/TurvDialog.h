// The game's dialog box over the framework's, with the least the application's dialog table
// needs of it: sizing around its text and the profile dialogs' name fields.
#pragma once

#include "framework/widgets/Dialog.h"

class TurvApp;

class TurvDialog : public Kova::Dialog {
public:
    TurvDialog(TurvApp* app, Kova::Image* buttonImage, int id, bool isModal,
               const KovaString& header, const KovaString& lines, const KovaString& footer,
               int buttonMode);

    // At least minWidth wide (and the extra width over the present one), tall enough for its
    // text at that width plus the extra height.
    void CalcSize(int extraX, int extraY, int minWidth);
    // The pause dialog hands keys to the board's typed codes first; in every dialog but dialog
    // 3, Space, Return and y press yes, and Escape and n press no where there is a no button.
    void KeyDown(Kova::KeyCode key) override;

    TurvApp* mApp;
};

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
