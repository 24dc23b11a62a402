// The zombie gallery drawn on the headless GL screen: blanks for types not yet shown, windows
// with their pictures for the others, and the yeti's picture darkened while it is a silhouette.
#include <gtest/gtest.h>

#include "framework/graphics/Graphics.h"
#include "game/app/DialogIds.h"
#include "game/app/ReanimatorCache.h"
#include "game/menus/AlmanacDialog.h"
#include "game/menus/AlmanacGalleries.h"
#include "game/menus/ZombieDefeated.h"
#include "game/res/Resources.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/support/BoundImage.h"
#include "tests/support/GLTestContext.h"

namespace {

using testsupport::BoundImage;
using testsupport::PixelIs;
using testsupport::RGBA;

// The three colours share no value, so a sampled pixel tells which bound image covered it. The
// picture is pure white, so a tint laid over it shows as the tint itself.
const RGBA kBlank{220, 40, 40, 255}, kWindow{0, 0, 200, 255}, kPicture{255, 255, 255, 255};

class AlmanacDrawTest : public BoardFixture {
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp keeps the test body from running, so nothing is drawn when
        // the screen fails to start. The last call clears the defeat flags, which are global and
        // may have been set by another test.
        ASSERT_TRUE(mScreen.Start());
        mApp->mReanimatorCache = &mCache;
        AlmanacInitForPlayer();
    }
    // The order matters: the dialog is killed and the delete list worked off while the cache and
    // the screen still exist. Only then is the app's pointer cleared, since the cache is a member
    // that dies with this fixture.
    void TearDown() override
    {
        mApp->KillDialog(DIALOG_ALMANAC);
        mApp->ProcessSafeDeleteList();
        mApp->mReanimatorCache = nullptr;
        mScreen.Stop();
    }

    testsupport::LandscapeScreen mScreen;
    ReanimatorCache mCache;
};

TEST_F(AlmanacDrawTest, TheYetiIsADarkenedPictureAndUnmetTypesAreBlanks)
{
    // Past the yeti's level on the first pass: the yeti is a silhouette, the imp not yet met.
    mProfile.mLevel = 45;
    BoundImage blank(Kova::IMAGE_ALMANAC_ZOMBIEBLANK, 60, 60, kBlank);
    BoundImage window(Kova::IMAGE_ALMANAC_ZOMBIEWINDOW, 60, 60, kWindow);
    BoundImage yeti(Kova::IMAGE_CACHED_ZOMBIE_19, 30, 30, kPicture);
    BoundImage digger(Kova::IMAGE_CACHED_ZOMBIE_17, 30, 30, kPicture);
    AlmanacDialog* dialog = mApp->DoAlmanacDialog(SEED_NONE, ZOMBIE_YETI, nullptr);
    ZombieGalleryWidget* gallery = dialog->mZombieGallery;
    ASSERT_TRUE(dialog->ZombieHasSilhouette(ZOMBIE_YETI));
    constexpr int kDown = 300; // the lower part of the gallery, where these types sit
    // The whole gallery is shifted up, so gallery row 350 lands on frame row 50. Positions from
    // GetZombiePosition are in gallery coordinates and need kDown taken off before they are
    // sampled.
    const testsupport::Frame f = mScreen.Draw([&](Kova::Graphics& g) {
        g.Translate(0, -kDown);
        gallery->Draw(&g);
    });
    testsupport::GLTestContext::SavePng(f, "AlmanacDrawTest.ZombieGallery");

    int x = 0;
    int y = 0;
    gallery->GetZombiePosition(ZOMBIE_IMP, x, y);
    EXPECT_TRUE(PixelIs(f, x + 10, y - kDown + 10, kBlank));

    gallery->GetZombiePosition(ZOMBIE_YETI, x, y);
    y -= kDown;
    // This point lies inside the window but up and left of the picture, so it shows the bare
    // window colour.
    EXPECT_TRUE(PixelIs(f, x + 7, y + 8, kWindow));
    const int yetiX = x + ZombieOffsets[ZOMBIE_YETI].mX;
    const int yetiY = y + ZombieOffsets[ZOMBIE_YETI].mY;
    // The pixel has no red or green and three quarters of the window's blue (200 * 3 / 4 = 150),
    // so the white picture adds no light of its own and only dims the window behind it.
    EXPECT_TRUE(PixelIs(f, yetiX + 15, yetiY + 15, RGBA{0, 0, 150, 255}, 4));

    gallery->GetZombiePosition(ZOMBIE_DIGGER, x, y);
    y -= kDown;
    // The digger is fully shown, so its picture keeps its own white with no darkening.
    EXPECT_TRUE(PixelIs(f, x + ZombieOffsets[ZOMBIE_DIGGER].mX + 10,
                        y + ZombieOffsets[ZOMBIE_DIGGER].mY + 10, kPicture));
}

TEST_F(AlmanacDrawTest, EveryPageDrawsItsPaperInThePagesColour)
{
    mProfile.mLevel = 30;
    BoundImage paper(Kova::IMAGE_ALMANAC_PAPER, 30, 30, kPicture);
    AlmanacDialog* dialog = mApp->DoAlmanacDialog(SEED_NONE, ZOMBIE_NONE, nullptr);
    const Kova::TRect<int>& text = Kova::AlmanacDescriptionScrollRect;
    struct Page {
        AlmanacPage page;
        RGBA paper;
    };
    // The paper is bound as plain white, so the middle of the description area reads as the page's
    // tint. The index page expects black there because the white paper does not show on it.
    for (const Page& p : {Page{ALMANAC_PAGE_INDEX, RGBA{0, 0, 0, 255}},
                          Page{ALMANAC_PAGE_PLANTS, RGBA{253, 186, 117, 255}},
                          Page{ALMANAC_PAGE_ZOMBIES, RGBA{171, 159, 207, 255}}}) {
        SCOPED_TRACE(p.page);
        dialog->SetPage(p.page);
        const testsupport::Frame f = mScreen.Draw([&](Kova::Graphics& g) {
            dialog->Draw(&g);
            dialog->DrawOverlay(&g);
        });
        EXPECT_TRUE(PixelIs(f, text.mX + text.mWidth / 2, text.mY + text.mHeight / 2, p.paper));
    }
}

} // namespace
