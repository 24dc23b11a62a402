// The profile list (dialog 29): one row per profile, the current one first and selected, and a
// row that creates a new profile while there are fewer than five. OK switches to the selected
// profile; two further buttons rename or delete it.
#pragma once

#include "framework/widgets/ListWidget.h"
#include "game/dialogs/NewUserDialog.h"
#include "game/dialogs/TurvDialog.h"

class TurvStoneButton;

class UserDialog : public TurvDialog, public Kova::ListListener {
public:
    // With this many profiles the create row is gone.
    static constexpr int kMaxListedProfiles = 5;
    enum { RENAME_BUTTON_ID = 0, DELETE_BUTTON_ID = 1 };

    Kova::ListWidget* mUserList;
    TurvStoneButton* mRenameButton;
    TurvStoneButton* mDeleteButton;
    // The rows that hold profiles; the create row is not counted.
    int mNumUsers = 0;

    explicit UserDialog(TurvApp* app);
    ~UserDialog() override;

    void AddedToManager(Kova::WidgetManager* manager) override;
    void RemovedFromManager(Kova::WidgetManager* manager) override;
    using TurvDialog::Resize;
    void Resize(int x, int y, int width, int height) override;
    int GetPreferredHeight(int width) override;
    void ButtonDepress(int id) override;
    void ListClicked(int id, int index, int clickCount) override;

    // The selected profile row's name; empty when nothing or the create row is selected.
    KovaString GetSelName();
    // Selects the profile row of that name, if there is one.
    void SetSelName(const KovaString& name);
    void FinishRenameUser(const KovaString& name);
    // Removes the selected row and selects the one above it.
    void FinishDeleteUser();

private:
    // The rename button over OK and the delete button over Cancel, gap pixels above them.
    void LayoutButtons(int gap);
    void AddCreateRow();
};
