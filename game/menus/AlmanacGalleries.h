// The pieces inside the almanac: the plant gallery of seed packets, the zombie gallery of windows,
// the description text, and the rules that decide which zombies the player may look at.
#pragma once

#include <cstdint>

#include "framework/widgets/Widget.h"
#include "game/objects/PlantDefinitions.h"
#include "game/zombies/ZombieDefinitions.h"

class AlmanacDialog;

// What the unlock rules read of the player: the adventure level, how often the adventure has
// been finished, whether yetis can appear, and the defeated flags of this run.
struct AlmanacProgress {
    int mLevel = 1;
    int mFinishedCount = 0;
    bool mCanSpawnYetis = false;
    const bool* mDefeated = nullptr;
};

bool AlmanacZombieIsShown(ZombieType type, const AlmanacProgress& progress);
bool AlmanacZombieHasDescription(ZombieType type, const AlmanacProgress& progress);
bool AlmanacZombieHasSilhouette(ZombieType type, const AlmanacProgress& progress);

// Draws the image with its corner at (x, y) when it is loaded.
void AlmanacDrawImage(Kova::Graphics* g, Kova::Image* image, int x, int y);

struct ZombieOffset {
    int32_t mX;
    int32_t mY;
};
// A zombie's picture inside its gallery window, by type, in 480 x 320 layout units.
extern const ZombieOffset ZombieOffsets[NUM_ZOMBIE_TYPES];

class PlantGalleryWidget : public Kova::Widget {
public:
    AlmanacDialog* mDialog;

    explicit PlantGalleryWidget(AlmanacDialog* dialog);
    ~PlantGalleryWidget() override;

    void GetSeedPosition(SeedType seed, int& x, int& y);
    SeedType SeedHitTest(int x, int y);
    using Kova::Widget::MouseUp;
    void MouseUp(int x, int y, int clickCount) override;
    void Draw(Kova::Graphics* g) override;
};

class ZombieGalleryWidget : public Kova::Widget {
public:
    static constexpr int kGalleryTypes = 26;
    // The side of an entry's square, in screen units.
    static constexpr int kEntrySide = 76;

    AlmanacDialog* mDialog;

    explicit ZombieGalleryWidget(AlmanacDialog* dialog);
    ~ZombieGalleryWidget() override;

    ZombieType GetZombieType(int index);
    void GetZombiePosition(ZombieType type, int& x, int& y);
    bool ZombieIsShown(ZombieType type);
    ZombieType ZombieHitTest(int x, int y);
    using Kova::Widget::MouseUp;
    void MouseUp(int x, int y, int clickCount) override;
    void Draw(Kova::Graphics* g) override;
};

class DescriptionWidget : public Kova::Widget {
public:
    KovaString mText;

    DescriptionWidget();
    ~DescriptionWidget() override;

    void SetText(KovaString& text);
    void Draw(Kova::Graphics* g) override;
};
