// The developer level dialog: a field in which a level code is typed to jump to any adventure
// level or game mode.
#pragma once

#include "framework/widgets/EditWidget.h"
#include "game/dialogs/TurvDialog.h"

class TurvEditWidget;

class CheatDialog : public TurvDialog, public Kova::EditListener {
public:
    TurvEditWidget* mLevelEditWidget;

    explicit CheatDialog(TurvApp* app);
    ~CheatDialog() override;

    void AddedToManager(Kova::WidgetManager* manager) override;
    void RemovedFromManager(Kova::WidgetManager* manager) override;
    void Draw(Kova::Graphics* g) override;
    using TurvDialog::Resize;
    void Resize(int x, int y, int width, int height) override;
    int GetPreferredHeight(int width) override;
    // Return in the field answers like the OK button.
    void EditWidgetText(int id, const KovaString& text) override;
    // Digits, '-', c, C, f and F only.
    bool AllowChar(int id, wchar_t c) override;

    // Applies the typed code: "C<mode>", "F<area>-<level>", "F<level>", "<area>-<level>" or
    // "<level>", read from the start of the text. False, with the error dialog (36) open, for a
    // code that is none of these or names no level.
    bool ApplyCheat();
};
