// The modal dialog (id 50) opened from the seed chooser's imitater button: a grid of the seeds
// the imitater can copy; a tap on one sends an imitater packet copying it to the bank.
#pragma once

#include "game/dialogs/TurvDialog.h"
#include "game/screens/SeedPacketsWidget.h"

namespace Kova {
class ScrollWidget;
}

class ImitaterDialog : public TurvDialog, public SeedPacketsWidgetListener {
public:
    static constexpr int kRows = 10;

    SeedPacketsWidget* mSeedPacketsWidget;
    Kova::ScrollWidget* mScrollWidget;

    ImitaterDialog();
    ~ImitaterDialog() override;

    void Draw(Kova::Graphics* g) override;
    void DrawOverlay(Kova::Graphics* g) override;
    void SeedSelected(SeedType seed) override;
};
