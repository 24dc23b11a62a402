// The almanac: a full-screen dialog (id 3) with an index page and a plant and a zombie page, each
// showing a gallery, a live specimen, its name and its description on a sheet of paper.
#pragma once

#include "framework/graphics/Color.h"
#include "framework/util/Rect.h"
#include "game/dialogs/TurvDialog.h"
#include "game/menus/AlmanacGalleries.h"
#include "game/objects/PlantDefinitions.h"
#include "game/zombies/ZombieDefinitions.h"

namespace Kova {
class ScrollWidget;
}
class AlmanacListener;
class GameButton;
class Plant;
class Zombie;

enum AlmanacPage : int {
    ALMANAC_PAGE_INDEX = 0,
    ALMANAC_PAGE_PLANTS = 1,
    ALMANAC_PAGE_ZOMBIES = 2,
};

// The galleries hold a pointer back to this dialog and call into it. A tap that hits an entry
// arrives at PlantSelected or ZombieSelected, and the zombie gallery reads the unlock state
// through GetProgress. The dialog therefore has to outlive both galleries.
class AlmanacDialog : public TurvDialog {
public:
    enum {
        ALMANAC_BUTTON_CLOSE = 0,
        ALMANAC_BUTTON_INDEX = 3,
    };

    // The galleries read this pointer without a null check, for HasSeedType and for the cache of
    // zombie pictures, so it must be set before they draw or take a touch.
    TurvApp* mApp;
    Kova::TRect<int> mPlantsButtonRect;
    Kova::TRect<int> mZombiesButtonRect;
    Kova::ScrollWidget* mPlantScrollWidget;
    Kova::ScrollWidget* mZombieScrollWidget;
    Kova::ScrollWidget* mDescriptionScrollWidget;
    // SetText gives this widget the height of its text, so the scrolling range has to be worked
    // out after the text is set.
    DescriptionWidget* mDescriptionWidget;
    PlantGalleryWidget* mPlantGallery;
    ZombieGalleryWidget* mZombieGallery;
    GameButton* mCloseButton;
    GameButton* mIndexButton;
    AlmanacPage mOpenPage;
    SeedType mSelectedSeed;
    ZombieType mSelectedZombie;
    Plant* mPlant;
    Zombie* mZombie;
    AlmanacListener* mListener;

    AlmanacDialog(TurvApp* app, AlmanacListener* listener);
    ~AlmanacDialog() override;

    void RemovedFromManager(Kova::WidgetManager* manager) override;
    void Update() override;
    void PostUpdate(double elapsed, int updateCount) override;
    void Draw(Kova::Graphics* g) override;
    void DrawOverlay(Kova::Graphics* g) override;
    using TurvDialog::MouseDown;
    using TurvDialog::MouseUp;
    void MouseDown(int x, int y, int clickCount) override;
    void MouseUp(int x, int y, int clickCount) override;

    void ShowPlant(SeedType seed);
    void ShowZombie(ZombieType zombie);
    void SetPage(AlmanacPage page);
    // Called by the plant gallery on release, with a seed that HasSeedType has just accepted.
    void PlantSelected(SeedType seed);
    // Called by the zombie gallery for a type that is shown, which does not mean it has a
    // description. A type that starts at the player's current level can be shown before its first
    // defeat, and a yeti may be a silhouette.
    void ZombieSelected(ZombieType zombie);
    void SetupPlant();
    void SetupZombie();
    void ClearPlantsAndZombies();
    void DrawIndex(Kova::Graphics* g);
    void DrawPlants(Kova::Graphics* g);
    void DrawZombies(Kova::Graphics* g);
    void DrawPaper(Kova::Graphics* g, const Kova::TRect<int>& rect, Kova::Color colour);

    bool ZombieHasDescription(ZombieType type);
    bool ZombieHasSilhouette(ZombieType type);
    // What the unlock rules read of the current profile.
    AlmanacProgress GetProgress();

    // The text the description widget holds now.
    const KovaString& DescriptionText() const;

private:
    void NewPlant(SeedType seed, int x, int y);
    void NewZombie(ZombieType type, float x, float y);
    void ShowDescription(const KovaString& text);
    bool ButtonHolds(GameButton* button, int x, int y) const;
};
