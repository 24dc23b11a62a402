// The name-entry dialog of the profiles: a new profile (dialog 30) or a new name for one
// (dialog 32). The name is typed in one field and confirmed with the keyboard's return key.
#pragma once

#include "framework/widgets/EditWidget.h"
#include "game/dialogs/TurvDialog.h"
#include "game/dialogs/TurvEditWidget.h"

class NewUserDialog : public TurvDialog, public Kova::EditListener {
public:
    // The longest name the field takes.
    static constexpr int kMaxNameChars = 11;

    TurvEditWidget* mNameWidget;

    NewUserDialog(TurvApp* app, bool isRename);
    ~NewUserDialog() override;

    void AddedToManager(Kova::WidgetManager* manager) override;
    void RemovedFromManager(Kova::WidgetManager* manager) override;
    void Draw(Kova::Graphics* g) override;
    using TurvDialog::Resize;
    void Resize(int x, int y, int width, int height) override;
    int GetPreferredHeight(int width) override;
    // The return key answers like a yes button of this dialog.
    void EditWidgetText(int id, const KovaString& text) override;
    // Letters, digits and the blank.
    bool AllowChar(int id, wchar_t c) override;

    void SetName(const KovaString& name);
    // The typed name without leading blanks, with runs of blanks made one and one trailing
    // blank removed.
    KovaString GetName() const;
};
