// The grid of small seed packets shown by the seed chooser and the imitater dialog: four to a
// row, one place per seed type, owned seeds as packets and unowned ones as silhouettes. A tap on
// a place reports its seed type to the listener; the grid keeps no seed state of its own.
#pragma once

#include "framework/widgets/Widget.h"
#include "game/objects/PlantDefinitions.h"

class TurvApp;

class SeedPacketsWidgetListener {
public:
    virtual ~SeedPacketsWidgetListener() = default;
    virtual void SeedSelected(SeedType seed) { (void)seed; }
};

class SeedPacketsWidget : public Kova::Widget {
public:
    TurvApp* mApp;
    int mRows = 0;
    bool mImitater = false;
    SeedPacketsWidgetListener* mListener;

    SeedPacketsWidget(TurvApp* app, int rows, bool imitater, SeedPacketsWidgetListener* listener);
    ~SeedPacketsWidget() override;

    void UpdateSeedPacketsWidget(int rows, bool imitater);
    // The place of a seed in the grid's own coordinates.
    static void GetSeedPosition(SeedType seed, int& x, int& y);
    void Draw(Kova::Graphics* g) override;
    void DrawPackets(Kova::Graphics* g, bool drawCost, bool drawFaces);
    void MouseUp(int x, int y, int clickCount) override;
};
